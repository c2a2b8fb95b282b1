#include "SharedLibrary.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace {

// A folder of this user's alone: made if missing, refused if someone else's or open to others.
bool PrivateFolder(const std::string& path)
{
    if (mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    return lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == getuid() &&
           (info.st_mode & 077) == 0;
}

}  // namespace

namespace SharedLibrary {

// The embedded engine keeps its lock files in FIREBIRD_LOCK, else in /tmp/firebird, which
// the server package makes for its own group: a user outside that group could open no
// local database. Such a user gets a lock folder of their own. A database stays held by
// the one process that has it open whatever the lock folder, so nothing is shared unsafely.
void EnsureUsableLockFolder()
{
    if (std::getenv("FIREBIRD_LOCK"))
        return;
    const char* standard = "/tmp/firebird";
    struct stat info {};
    if (stat(standard, &info) != 0 || access(standard, W_OK | X_OK) == 0)
        return;   // missing (the engine makes it) or usable
    std::string folder;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        folder = std::string(runtime) + "/pelodix-firebird";
    if (folder.empty() || !PrivateFolder(folder))
        folder = "/tmp/pelodix-firebird-" + std::to_string(getuid());
    if (PrivateFolder(folder))
        setenv("FIREBIRD_LOCK", folder.c_str(), 0);
}

const char* ClientFileName() { return "libfbclient.so.2"; }

void* Open(const std::string& fileName)
{
    EnsureUsableLockFolder();
    return dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* Symbol(void* library, const char* name) { return dlsym(library, name); }

}  // namespace SharedLibrary
