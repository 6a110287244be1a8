#pragma once

// The server engine: opening a MariaDB (or MySQL) database as one of our
// connections, from an address of the form
//
//   mariadb://user:password@host:port/database
//   mariadb://user@localhost/database?socket=/path/to/socket
//
// "mysql://" is accepted as well. The password, the port (3306) and the
// database are optional; user, password and socket are percent-decoded, so a
// password holding "@", ":" or "/" is written %40, %3A, %2F.

#include <memory>
#include <string>

#include "platform/common/ConexionMotor.h"
#include "platform/common/Motor.h"

namespace celdora::platform {

struct DestinoMariadb {
    std::string usuario;
    std::string clave;
    std::string servidor;
    unsigned int puerto = 3306;
    std::string base;    // "" connects without a default database
    std::string socket;  // "" unless the address names one
};

// Reads an address; one that is not of the form above raises Fault 3001
// saying what is wrong with it (never repeating the password).
DestinoMariadb LeerUrlMariadb(const std::string& url);

// Connects with utf8mb4, autocommit on, strict mode for the session and
// UPDATE counting the rows it matched. A connection the server refuses, or a
// server that cannot be reached, raises a Fault with the client library's
// number and message.
std::unique_ptr<Motor> AbrirMotorMariadb(const DestinoMariadb& destino);
std::shared_ptr<ConexionMotor> AbrirMariadb(const std::string& url);

}  // namespace celdora::platform
