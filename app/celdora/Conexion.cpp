#include "app/celdora/Conexion.h"

#include <filesystem>

#include "app/celdora/Opciones.h"
#include "platform/mariadb/Mariadb.h"
#include "platform/odbc/Odbc.h"
#include "platform/sqlite/Sqlite.h"
#include "value/Text.h"

namespace celdora::app {

namespace {

constexpr const char* kSqlite = "sqlite:";

// The scheme of a URL: the letters before its first ":".
std::optional<std::string> Esquema(const std::string& url) {
    const auto dos = url.find(':');
    if (dos == std::string::npos || dos == 0) return std::nullopt;
    return url.substr(0, dos);
}

}  // namespace

std::optional<std::string> RutaSqlite(const std::string& url) {
    const std::optional<std::string> esquema = Esquema(url);
    if (!esquema || !EqualText(*esquema, "sqlite")) return std::nullopt;
    return url.substr(std::string(kSqlite).size());
}

std::shared_ptr<platform::ConexionMotor> AbrirConexion(const std::string& url) {
    const std::optional<std::string> esquema = Esquema(url);
    if (!esquema) {
        throw ErrorDeUso{"URL de conexión sin esquema: " + url +
                         " (use sqlite:RUTA, mariadb://usuario:clave@servidor:puerto/base u odbc:CADENA)"};
    }
    // A server is opened as it is named; it is never created here.
    if (EqualText(*esquema, "mariadb") || EqualText(*esquema, "mysql")) return platform::AbrirMariadb(url);
    if (EqualText(*esquema, "odbc")) return platform::AbrirOdbc(url.substr(std::string("odbc:").size()));
    const std::optional<std::string> ruta = RutaSqlite(url);
    if (!ruta) throw ErrorDeUso{"esquema de conexión no soportado: " + *esquema + " (en " + url + ")"};
    if (ruta->empty()) throw ErrorDeUso{"falta la ruta del archivo en " + url};

    std::error_code ec;
    if (!std::filesystem::is_regular_file(*ruta, ec)) {
        throw ErrorDeHerramienta{"no existe la base de datos " + *ruta +
                                 " (se crea una de demostración con: celdora demo " + *ruta + ")"};
    }
    return platform::AbrirSqlite(*ruta);
}

}  // namespace celdora::app
