#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/common/ConexionMotor.h"

namespace celdora::app {

// The path of a "sqlite:PATH" URL; nothing for a URL of another scheme.
std::optional<std::string> RutaSqlite(const std::string& url);

// Opens the company database a URL names: "sqlite:PATH" for an existing
// SQLite file, "mariadb://user:password@host:port/database" (or mysql://, or
// "?socket=PATH" for a local socket) for a MariaDB or MySQL server, and
// "odbc:CONNECTION-STRING" for any ODBC driver. A SQLite file is never
// created here, so a mistyped path is an error rather than an empty company. Raises ErrorDeUso for a URL
// without a scheme or with one not supported yet, ErrorDeHerramienta for a
// file that does not exist, and the engine's Fault for one that cannot be
// opened as a database.
std::shared_ptr<platform::ConexionMotor> AbrirConexion(const std::string& url);

}  // namespace celdora::app
