#include "platform/mariadb/Mariadb.h"

#include <gtest/gtest.h>

#include "tests/platform/mariadb/ServidorPrueba.h"

namespace celdora::platform {
namespace {

using pruebas::FallaDe;

// The address is read without a server.
TEST(LeerUrlMariadb, ReadsEveryPartAndDecodesUserPasswordAndSocket) {
    const DestinoMariadb completo =
        LeerUrlMariadb("mariadb://ana%40norte:p%3Aa%2Fs%25@db.example.mx:3310/celdora_test");
    EXPECT_EQ(completo.usuario, "ana@norte");
    EXPECT_EQ(completo.clave, "p:a/s%");
    EXPECT_EQ(completo.servidor, "db.example.mx");
    EXPECT_EQ(completo.puerto, 3310u);
    EXPECT_EQ(completo.base, "celdora_test");
    EXPECT_EQ(completo.socket, "");

    const DestinoMariadb minimo = LeerUrlMariadb("MySQL://root@127.0.0.1/empresa");
    EXPECT_EQ(minimo.usuario, "root");
    EXPECT_EQ(minimo.clave, "");
    EXPECT_EQ(minimo.puerto, 3306u);
    EXPECT_EQ(minimo.base, "empresa");

    const DestinoMariadb socket = LeerUrlMariadb("mariadb://celdora@localhost/empresa?socket=/run/my%20sql/s.sock");
    EXPECT_EQ(socket.servidor, "localhost");
    EXPECT_EQ(socket.socket, "/run/my sql/s.sock");

    const DestinoMariadb sinBase = LeerUrlMariadb("mariadb://u:p@[::1]:3307/");
    EXPECT_EQ(sinBase.servidor, "::1");
    EXPECT_EQ(sinBase.puerto, 3307u);
    EXPECT_EQ(sinBase.base, "");

    // An "@" left unencoded in the password still ends at the last "@".
    const DestinoMariadb arroba = LeerUrlMariadb("mariadb://u:p@ss@servidor/b");
    EXPECT_EQ(arroba.clave, "p@ss");
    EXPECT_EQ(arroba.servidor, "servidor");
}

TEST(LeerUrlMariadb, RefusesAMalformedAddressWithoutRepeatingThePassword) {
    for (const char* url : {"postgres://u:secreto@h/b", "mariadb://u:secreto@h:99999/b", "mariadb://u:secreto@h:/b",
                            "mariadb://u:secreto@h:33a/b", "mariadb://u:secr%zzeto@h/b", "mariadb://u:secreto@h/b%4",
                            "mariadb://u:secreto@h/b?ssl=1", "mariadb://u:secreto@/b", "mariadb://u:secreto@[::1/b"}) {
        const Fault falla = FallaDe([&] { LeerUrlMariadb(url); });
        EXPECT_EQ(falla.number, 3001) << url;
        EXPECT_NE(falla.description.find("MariaDB address"), std::string::npos) << url;
        EXPECT_EQ(falla.description.find("secr"), std::string::npos) << url << ": " << falla.description;
    }
}

class AbrirMariadbTest : public pruebas::ConServidor {};

TEST_F(AbrirMariadbTest, ARefusedConnectionRaisesTheServersNumberAndMessage) {
    DestinoMariadb destino = LeerUrlMariadb(url);

    DestinoMariadb malaClave = destino;
    malaClave.clave = "no-es-la-clave";
    const Fault denegado = FallaDe([&] { AbrirMotorMariadb(malaClave); });
    EXPECT_EQ(denegado.number, 1045);  // ER_ACCESS_DENIED_ERROR
    EXPECT_NE(denegado.description.find("Access denied for user 'celdora'"), std::string::npos)
        << denegado.description;
    EXPECT_EQ(denegado.description.find("no-es-la-clave"), std::string::npos);

    DestinoMariadb otraBase = destino;
    otraBase.base = destino.base + "_no_existe";
    const Fault sinBase = FallaDe([&] { AbrirMotorMariadb(otraBase); });
    EXPECT_EQ(sinBase.number, 1049);  // ER_BAD_DB_ERROR
    EXPECT_NE(sinBase.description.find("Unknown database"), std::string::npos) << sinBase.description;

    DestinoMariadb sinServidor = destino;
    sinServidor.servidor = "127.0.0.1";
    sinServidor.puerto = 1;
    const Fault inalcanzable = FallaDe([&] { AbrirMotorMariadb(sinServidor); });
    EXPECT_EQ(inalcanzable.number, 2002);  // CR_CONNECTION_ERROR
    EXPECT_NE(inalcanzable.description.find("Can't connect"), std::string::npos) << inalcanzable.description;
}

TEST_F(AbrirMariadbTest, AnOpenConnectionAnswersUntilClosed) {
    EXPECT_EQ(cnn->State(), 1);
    EXPECT_EQ(cnn->Execute("SELECT DATABASE()")->Fields(0).Value(), Variant(LeerUrlMariadb(url).base));
    cnn->Close();
    EXPECT_EQ(cnn->State(), 0);
    EXPECT_EQ(FallaDe([&] { cnn->Execute("SELECT 1"); }).number, 3704);
}

}  // namespace
}  // namespace celdora::platform
