#include "SharedLibrary.h"

#include <dlfcn.h>

namespace SharedLibrary {

const char* ClientFileName() { return "libfbclient.so.2"; }

void* Open(const std::string& fileName) { return dlopen(fileName.c_str(), RTLD_NOW | RTLD_LOCAL); }

void* Symbol(void* library, const char* name) { return dlsym(library, name); }

}  // namespace SharedLibrary
