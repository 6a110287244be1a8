// The MariaDB engine: its addresses, read without a server, and against the
// server that CELDORA_TEST_MARIADB names (tools/integration.sh starts one and
// sets it) the shared behaviour and what is the server's own. Without the
// variable the tests that need the server skip and say why.

#include "platform/mariadb/Mariadb.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/common/Guion.h"
#include "tests/platform/common/ComportamientoMotor.h"

namespace celdora::platform::pruebas {
namespace {

constexpr const char* kSinServidor =
    "CELDORA_TEST_MARIADB no está definida: estas pruebas necesitan un servidor (tools/integration.sh)";

std::string Entorno(const char* nombre) {
    const char* valor = std::getenv(nombre);
    return valor == nullptr ? std::string() : std::string(valor);
}

// Drops and creates the test database, once per test program, through the
// administrator's address (CELDORA_TEST_MARIADB_ADMIN, or the test address
// itself) without a default database, since it may not exist yet.
void ReiniciarBaseDePrueba(const std::string& url) {
    static bool hecho = false;
    if (hecho) return;
    std::string admin = Entorno("CELDORA_TEST_MARIADB_ADMIN");
    DestinoMariadb destino = LeerUrlMariadb(admin.empty() ? url : admin);
    destino.base.clear();
    const std::string base = LeerUrlMariadb(url).base;
    ASSERT_FALSE(base.empty()) << "CELDORA_TEST_MARIADB must name the test database";
    auto motor = AbrirMotorMariadb(destino);
    motor->Ejecutar("DROP DATABASE IF EXISTS `" + base + "`");
    motor->Ejecutar("CREATE DATABASE `" + base + "` CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci");
    hecho = true;
}

ContextoMotor Mariadb() {
    ContextoMotor ctx;
    const std::string url = Entorno("CELDORA_TEST_MARIADB");
    if (url.empty()) {
        ctx.porQueNo = kSinServidor;
        return ctx;
    }
    ReiniciarBaseDePrueba(url);
    ctx.abrir = [url] { return AbrirMariadb(url); };
    ctx.claveAutomatica = "INT AUTO_INCREMENT PRIMARY KEY";
    ctx.binario = "LONGBLOB";
    ctx.textoLargo = "LONGTEXT";
    ctx.uuid = "[0-9a-f]{8}-[0-9a-f-]{27}";
    ctx.funcionDesconocida = 1305;  // ER_SP_DOES_NOT_EXIST
    ctx.columnaDesconocida = 1054;  // ER_BAD_FIELD_ERROR
    ctx.marcasDeMas = 2034;      // CR_INVALID_PARAMETER_NO
    ctx.transaccionDoble = 0;    // a second begin and a lone commit pass silently
    return ctx;
}

INSTANTIATE_TEST_SUITE_P(Mariadb, ComportamientoMotor, ::testing::Values(Manejador{"mariadb", &Mariadb}),
                         NombreDeManejador);

TEST(LeerUrlMariadb, ReadsEveryPartAndDecodesUserPasswordAndSocket) {
    struct Caso {
        const char* url;
        DestinoMariadb esperado;  // usuario, clave, servidor, puerto, base, socket
    };
    const Caso casos[] = {
        {"mariadb://ana%40norte:p%3Aa%2Fs%25@db.example.mx:3310/celdora_test",
         {"ana@norte", "p:a/s%", "db.example.mx", 3310, "celdora_test", ""}},
        {"mariadb://celdora@localhost/empresa?socket=/run/my%20sql/s.sock",
         {"celdora", "", "localhost", 3306, "empresa", "/run/my sql/s.sock"}},
        // An "@" left unencoded in the password still ends at the last "@".
        {"mariadb://u:p@ss@servidor/b", {"u", "p@ss", "servidor", 3306, "b", ""}},
    };
    for (const Caso& caso : casos) {
        const DestinoMariadb leido = LeerUrlMariadb(caso.url);
        const DestinoMariadb& e = caso.esperado;
        EXPECT_EQ(std::tie(leido.usuario, leido.clave, leido.servidor, leido.puerto, leido.base, leido.socket),
                  std::tie(e.usuario, e.clave, e.servidor, e.puerto, e.base, e.socket))
            << caso.url;
    }
}

TEST(LeerUrlMariadb, RefusesAMalformedAddressWithoutRepeatingThePassword) {
    for (const char* url : {"postgres://u:secreto@h/b", "mariadb://u:secreto@h:99999/b", "mariadb://u:secr%zzeto@h/b",
                            "mariadb://u:secreto@h/b?ssl=1", "mariadb://u:secreto@/b"}) {
        const Fault falla = FallaDe([&] { LeerUrlMariadb(url); });
        EXPECT_EQ(falla.number, 3001) << url;
        EXPECT_NE(falla.description.find("MariaDB address"), std::string::npos) << url;
        EXPECT_EQ(falla.description.find("secr"), std::string::npos) << url << ": " << falla.description;
    }
}

// The server's own behaviour, on the shared suite's connection to the test
// database; skipped without a server.
class MariadbTest : public ComportamientoMotor {
protected:
    // A table of the test's own, created anew.
    void Tabla(const std::string& nombre, const std::string& columnas) {
        Ejecutar("DROP TABLE IF EXISTS " + nombre);
        Ejecutar("CREATE TABLE " + nombre + " (" + columnas + ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4");
    }
};

INSTANTIATE_TEST_SUITE_P(Mariadb, MariadbTest, ::testing::Values(Manejador{"mariadb", &Mariadb}),
                         NombreDeManejador);

TEST_P(MariadbTest, ARefusedConnectionRaisesTheServersNumberAndMessage) {
    DestinoMariadb malaClave = LeerUrlMariadb(Entorno("CELDORA_TEST_MARIADB"));
    malaClave.clave = "no-es-la-clave";
    const Fault falla = FallaDe([&] { AbrirMotorMariadb(malaClave); });
    EXPECT_EQ(falla.number, 1045) << falla.description;  // ER_ACCESS_DENIED_ERROR
    EXPECT_NE(falla.description.find("Access denied for user 'celdora'"), std::string::npos) << falla.description;
    EXPECT_EQ(falla.description.find("no-es-la-clave"), std::string::npos);
}

TEST_P(MariadbTest, AScriptRunsEachStatementAndNamesTheOneThatFails) {
    Ejecutar("DROP TABLE IF EXISTS guion");
    EjecutarGuionPorPartes(*cnn,
                           "-- the table\n"
                           "CREATE TABLE guion (a INT, b VARCHAR(10));\n"
                           "  -- a comment that ends in a semicolon;\n"
                           "INSERT INTO guion VALUES (1, '1;3');\r\n"
                           "INSERT INTO guion\n"
                           "  -- between the lines of a statement\n"
                           "  VALUES (2, 'x');\n"
                           "\n"
                           "INSERT INTO guion VALUES (3, 'sin fin')\n");
    EXPECT_EQ(Valor("SELECT Count(*) FROM guion"), Variant::Long(3));

    const Fault falla = FallaDe([&] {
        EjecutarGuionPorPartes(*cnn, "INSERT INTO guion VALUES (10, 'a');\n  INSERT INTO nada\n  VALUES (1);\n"
                                     "INSERT INTO guion VALUES (20, 'b');\n");
    });
    EXPECT_EQ(falla.number, 1146);  // ER_NO_SUCH_TABLE
    EXPECT_NE(falla.description.find("nada' doesn't exist"), std::string::npos) << falla.description;
    EXPECT_NE(falla.description.find("(in the statement that begins: INSERT INTO nada)"), std::string::npos)
        << falla.description;
    EXPECT_EQ(Valor("SELECT Sum(a) FROM guion"), Variant(16.0));  // 10 ran, 20 did not
}

}  // namespace
}  // namespace celdora::platform::pruebas
