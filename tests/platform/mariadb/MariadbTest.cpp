// The MariaDB engine: its addresses, read without a server, and against the
// server that CELDORA_TEST_MARIADB names (tools/integration.sh starts one and
// sets it) the shared behaviour and what is the server's own. Without the
// variable the tests that need the server skip and say why.

#include "platform/mariadb/Mariadb.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/common/FechaTexto.h"
#include "platform/common/Guion.h"
#include "tests/platform/common/ComportamientoMotor.h"
#include "value/Date.h"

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
    ctx.isnullDeDos = 1582;         // ER_WRONG_PARAMCOUNT_TO_NATIVE_FCT
    ctx.funcionDesconocida = 1305;  // ER_SP_DOES_NOT_EXIST
    ctx.textoFuncionDesconocida = "does not exist";
    ctx.columnaDesconocida = 1054;  // ER_BAD_FIELD_ERROR
    ctx.rechazaTextoLargo = true;
    ctx.marcasDeMas = 2034;      // CR_INVALID_PARAMETER_NO
    ctx.transaccionDoble = 0;    // a second begin and a lone commit pass silently
    ctx.comentarioTrasElFin = false;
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
        {"MySQL://root@127.0.0.1/empresa", {"root", "", "127.0.0.1", 3306, "empresa", ""}},
        {"mariadb://celdora@localhost/empresa?socket=/run/my%20sql/s.sock",
         {"celdora", "", "localhost", 3306, "empresa", "/run/my sql/s.sock"}},
        {"mariadb://u:p@[::1]:3307/", {"u", "p", "::1", 3307, "", ""}},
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
    for (const char* url : {"postgres://u:secreto@h/b", "mariadb://u:secreto@h:99999/b", "mariadb://u:secreto@h:/b",
                            "mariadb://u:secreto@h:33a/b", "mariadb://u:secr%zzeto@h/b", "mariadb://u:secreto@h/b%4",
                            "mariadb://u:secreto@h/b?ssl=1", "mariadb://u:secreto@/b", "mariadb://u:secreto@[::1/b"}) {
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
    const DestinoMariadb destino = LeerUrlMariadb(Entorno("CELDORA_TEST_MARIADB"));
    EXPECT_EQ(Valor("SELECT DATABASE()"), Variant(destino.base));
    DestinoMariadb malaClave = destino;
    malaClave.clave = "no-es-la-clave";
    DestinoMariadb otraBase = destino;
    otraBase.base = destino.base + "_no_existe";
    DestinoMariadb sinServidor = destino;
    sinServidor.servidor = "127.0.0.1";
    sinServidor.puerto = 1;
    const std::tuple<DestinoMariadb, long, const char*> casos[] = {
        {malaClave, 1045, "Access denied for user 'celdora'"},  // ER_ACCESS_DENIED_ERROR
        {otraBase, 1049, "Unknown database"},                   // ER_BAD_DB_ERROR
        {sinServidor, 2002, "Can't connect"}};                  // CR_CONNECTION_ERROR
    for (const auto& [destinoMalo, numero, texto] : casos) {
        const Fault falla = FallaDe([&] { AbrirMotorMariadb(destinoMalo); });
        EXPECT_EQ(falla.number, numero) << falla.description;
        EXPECT_NE(falla.description.find(texto), std::string::npos) << falla.description;
        EXPECT_EQ(falla.description.find("no-es-la-clave"), std::string::npos);
    }
}

// Every type the schema uses, read back through a prepared statement and,
// where the server cannot prepare one, as text: both give the same values.
TEST_P(MariadbTest, ValuesRoundTripWithTheirTypesPreparedOrAsText) {
    Tabla("tipos",
          "Sys_PK INT AUTO_INCREMENT PRIMARY KEY, t_bool SMALLINT, t_tiny TINYINT, t_small SMALLINT, t_int INT, "
          "t_medium MEDIUMINT, t_big BIGINT, t_bigchico BIGINT, t_negativo BIGINT, t_uint INT UNSIGNED, "
          "t_double DOUBLE, t_float FLOAT, t_dec DECIMAL(12,4), t_fecha DATETIME, t_dia DATE, t_hora TIME, "
          "t_texto VARCHAR(100), t_blob BLOB, t_bits BIT(12)");
    const Date fecha{DateSerial(2026, 10, 5).serial + TimeSerial(10, 15, 7).serial};
    const std::string acentos = "Nota de Crédito — Año Ñandú 😀";
    Ejecutar("INSERT INTO tipos (t_bool, t_tiny, t_small, t_int, t_medium, t_big, t_bigchico, t_negativo, t_uint, "
             "t_double, t_float, t_dec, t_fecha, t_dia, t_hora, t_texto, t_blob, t_bits) "
             "VALUES (?,?,?,?,?,5000000000,?,-9000000000,4000000000,?,?,?,?,?,'36:00:00',?,?,b'101000000001')",
             {true, Variant::Integer(-7), Variant::Integer(-32768), Variant::Long(2147483647),
              Variant::Long(-8388608), Variant::Long(42), 0.1, 0.5, Currency{12345678}, fecha,
              Variant(DateSerial(2026, 2, 28)), acentos, Bytes{0x00, 0xFF, 0x27}});
    Ejecutar("INSERT INTO tipos (t_texto) VALUES (?)", {Variant::Null()});

    const std::string consulta = "SELECT x.*, t_small + 1 AS siguiente FROM Tipos x ORDER BY Sys_PK";
    const Resultado r = Ejecutar(consulta);
    const Resultado comoTexto = Ejecutar("EXECUTE IMMEDIATE '" + consulta + "'");
    ASSERT_EQ(comoTexto.columnas.size(), r.columnas.size());
    for (std::size_t i = 0; i < r.columnas.size(); ++i) {
        EXPECT_EQ(comoTexto.columnas[i].nombre, r.columnas[i].nombre);
        EXPECT_EQ(comoTexto.columnas[i].tablaBase, r.columnas[i].tablaBase);
        EXPECT_EQ(comoTexto.columnas[i].columnaBase, r.columnas[i].columnaBase);
    }
    // The base of a column read through a table's alias is the table in lower case.
    EXPECT_EQ(r.columnas[3].tablaBase, "tipos");
    EXPECT_EQ(r.columnas[3].columnaBase, "t_small");
    EXPECT_EQ(r.columnas[19].tablaBase, "");
    EXPECT_EQ(comoTexto.filas, r.filas);
    ASSERT_EQ(r.filas.size(), 2u);
    // A true boolean is -1; a BIGINT or an unsigned INT beyond 32 bits a
    // Double; a TIME of 36 hours 1.5 days.
    EXPECT_EQ(std::vector<Variant>(r.filas[0].begin() + 1, r.filas[0].end()),
              (std::vector<Variant>{Variant::Integer(-1), Variant::Integer(-7), Variant::Integer(-32768),
                                    Variant::Long(2147483647), Variant::Long(-8388608), 5000000000.0,
                                    Variant::Long(42), -9000000000.0, 4000000000.0, 0.1, 0.5, 1234.5678,
                                    r.filas[0][13], r.filas[0][14], Date{1.5}, acentos, Bytes{0x00, 0xFF, 0x27},
                                    Variant::Long(0xA01), Variant::Long(-32767)}));
    ASSERT_EQ(r.filas[0][13].Type(), VarType::Date);
    EXPECT_EQ(TextoDeFecha(r.filas[0][13].AsDate()), "2026-10-05 10:15:07");
    ASSERT_EQ(r.filas[0][14].Type(), VarType::Date);
    EXPECT_EQ(TextoDeFecha(r.filas[0][14].AsDate()), "2026-02-28 00:00:00");
    for (std::size_t i = 1; i < r.filas[1].size(); ++i) EXPECT_TRUE(r.filas[1][i].IsNull()) << i;

    // The server holds the text as utf8mb4, not as bytes read in another
    // character set: é is C3 A9 and the emoji one character of four bytes.
    EXPECT_EQ(Valor("SELECT HEX(SUBSTRING(t_texto, 11, 1)) FROM tipos WHERE Sys_PK=1"), Variant("C3A9"));
    EXPECT_EQ(Valor("SELECT CHAR_LENGTH(t_texto) FROM tipos WHERE Sys_PK=1"), Variant::Long(29));
    // A text glued into the statement arrives the same way.
    EXPECT_EQ(Valor("SELECT Count(*) FROM tipos WHERE t_texto='" + acentos + "'"), Variant::Long(1));

    // Dates written as text, the functions of the dialect, aggregates.
    const Resultado d = Ejecutar(
        "SELECT CAST('2026-11-18 10:30:00' AS DATETIME) AS f, Year('2026-11-18 10:30:00') AS y, "
        "Month('2026-11-18 10:30:00') AS m, TIME('06:00:00') AS h, Count(*) AS n, Sum(t_int) AS s FROM tipos");
    ASSERT_EQ(d.filas[0][0].Type(), VarType::Date);
    EXPECT_EQ(TextoDeFecha(d.filas[0][0].AsDate()), "2026-11-18 10:30:00");
    // SUM of integers is a DECIMAL.
    EXPECT_EQ(std::vector<Variant>(d.filas[0].begin() + 1, d.filas[0].end()),
              (std::vector<Variant>{Variant::Long(2026), Variant::Long(11), Date{0.25}, Variant::Long(2),
                                    2147483647.0}));

    const Resultado cambio = Ejecutar("EXECUTE IMMEDIATE 'UPDATE tipos SET t_small=t_small'");
    EXPECT_FALSE(cambio.tieneFilas);
    EXPECT_EQ(cambio.afectadas, 2);
    // Such a statement cannot take parameters: the server's refusal stands.
    EXPECT_EQ(FallaDe([&] { Ejecutar("EXECUTE IMMEDIATE 'SELECT ?'", {Variant::Long(1)}); }).number, 1295);
}

TEST_P(MariadbTest, KeysAndTheServersRefusals) {
    Tabla("claves", "Sys_PK INT AUTO_INCREMENT PRIMARY KEY, uf_Nombre VARCHAR(50) NOT NULL");
    Tabla("compuesta", "uf_Anio INT, uf_Mes INT, uf_Valor INT, PRIMARY KEY (uf_Mes, uf_Anio)");
    Ejecutar("INSERT INTO claves (uf_Nombre) VALUES ('a'), ('b')");
    Ejecutar("INSERT INTO claves (uf_Nombre) VALUES (?)", {"c"});
    EXPECT_EQ(cnn->motor().UltimaClave(), 3);
    Ejecutar("UPDATE claves SET uf_Nombre='z'");
    Ejecutar("INSERT INTO compuesta VALUES (2026, 10, 1)");
    EXPECT_EQ(cnn->motor().UltimaClave(), 3);  // a statement that generated no key leaves it
    EXPECT_EQ(cnn->motor().ClavePrimaria("Claves"), std::vector<std::string>{"Sys_PK"});
    EXPECT_EQ(cnn->motor().ClavePrimaria("compuesta"), (std::vector<std::string>{"uf_Mes", "uf_Anio"}));

    const Fault nulo = FallaDe([&] { Ejecutar("INSERT INTO claves (uf_Nombre) VALUES (?)", {Variant::Null()}); });
    EXPECT_EQ(nulo.number, 1048);  // ER_BAD_NULL_ERROR
    EXPECT_NE(nulo.description.find("Column 'uf_Nombre' cannot be null"), std::string::npos) << nulo.description;
    EXPECT_EQ(Valor("SELECT Count(*) FROM claves"), Variant::Long(3));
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
    EXPECT_EQ(Valor("SELECT b FROM guion WHERE a=1"), Variant("1;3"));

    const Fault falla = FallaDe([&] {
        EjecutarGuionPorPartes(*cnn, "INSERT INTO guion VALUES (10, 'a');\n  INSERT INTO nada\n  VALUES (1);\n"
                                     "INSERT INTO guion VALUES (20, 'b');\n");
    });
    EXPECT_EQ(falla.number, 1146);  // ER_NO_SUCH_TABLE
    EXPECT_NE(falla.description.find("nada' doesn't exist"), std::string::npos) << falla.description;
    EXPECT_NE(falla.description.find("(in the statement that begins: INSERT INTO nada)"), std::string::npos)
        << falla.description;
    EXPECT_EQ(Valor("SELECT Sum(a) FROM guion"), Variant(16.0));  // 10 ran, 20 did not
    ConexionMotor cerrada;
    EXPECT_EQ(FallaDe([&] { EjecutarGuionPorPartes(cerrada, "SELECT 1;"); }).number, 3704);
}

}  // namespace
}  // namespace celdora::platform::pruebas
