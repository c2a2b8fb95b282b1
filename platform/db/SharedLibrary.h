#pragma once
// The operating system's part of loading the client library. Each system has one
// implementation file (ClientLibrary_linux.cpp here).

#include <string>

namespace SharedLibrary {

const char* ClientFileName();                     // the client library's file name on this system
void* Open(const std::string& fileName);          // nullptr when it cannot be loaded
void* Symbol(void* library, const char* name);    // nullptr when the library lacks it
// Makes sure the embedded engine has a lock folder this user may write (FIREBIRD_LOCK);
// Open does it first. Programs that link the client library directly call it themselves.
void EnsureUsableLockFolder();

}  // namespace SharedLibrary
