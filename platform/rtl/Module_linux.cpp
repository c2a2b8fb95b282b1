/*
 * Finds the program's path through /proc/self/exe and its load address through the dynamic
 * linker's link map. When the link cannot be read, path, name and folder are all empty.
 */
#include "Module.h"

#include <dlfcn.h>
#include <link.h>

#include <filesystem>

std::string ProgramFilePath()
{
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

std::string ProgramFileName()
{
    const std::string path = ProgramFilePath();
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name.
    return path.substr(path.find_last_of('/') + 1);
}

std::string ProgramFolder()
{
    const std::string path = ProgramFilePath();
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return std::string();
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::uintptr_t AddressInProgram(const void* address)
{
    // The first entry of the link map is the program itself.
    const auto* program = static_cast<const link_map*>(nullptr);
    // A null name asks dlopen for the program itself.
    void* self = dlopen(nullptr, RTLD_NOW | RTLD_NOLOAD);
    if (self && dlinfo(self, RTLD_DI_LINKMAP, &program) == 0 && program)
        return reinterpret_cast<std::uintptr_t>(address) - program->l_addr;
    // Without a link map the address is given unchanged.
    return reinterpret_cast<std::uintptr_t>(address);
}
