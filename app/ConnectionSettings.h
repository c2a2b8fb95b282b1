#pragma once
// The one setting of the program: the password the check connects with as SYSDBA.
// It comes from the environment variable PELODIX_DB_PASSWORD when that is set, else
// the built-in default. It is handed to the client library only, never shown or logged.

#include <string>

std::string ConnectionPassword();
