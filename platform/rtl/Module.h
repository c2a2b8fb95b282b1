#pragma once
// Where the program file lies and where it is loaded: the last-chance report names
// the file and gives raise addresses relative to its load address; the open-file
// dialog starts in its folder.

#include <cstdint>
#include <string>

std::string ProgramFilePath();                       // full path of the running program
std::string ProgramFileName();                       // what follows the last '/'
std::string ProgramFolder();                         // path cut at the last '/'; the root stays "/"
std::uintptr_t AddressInProgram(const void* address);  // address minus the program's load address
