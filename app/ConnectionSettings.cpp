/*
 * Looks up the environment at each call; a variable set but empty yields an empty password.
 */
#include "ConnectionSettings.h"

#include <cstdlib>

std::string ConnectionPassword()
{
    if (const char* password = std::getenv("PELODIX_DB_PASSWORD"))
        return password;
    return "quiltbird";
}
