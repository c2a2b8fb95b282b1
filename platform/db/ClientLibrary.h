#pragma once
// The Firebird client library, loaded at run time. The components reach it only through
// this table of entry points, so that the program starts without the library and says
// so when a database component is first created.

#include <ibase.h>

#include <string>

struct TClientLibrary {
    std::string fileName;  // the file that was loaded, as it was asked for

    decltype(&::isc_attach_database) attach_database = nullptr;
    decltype(&::isc_detach_database) detach_database = nullptr;
    decltype(&::isc_database_info) database_info = nullptr;
    decltype(&::isc_start_transaction) start_transaction = nullptr;
    decltype(&::isc_commit_transaction) commit_transaction = nullptr;
    decltype(&::isc_rollback_transaction) rollback_transaction = nullptr;
    decltype(&::isc_dsql_allocate_statement) dsql_allocate_statement = nullptr;
    decltype(&::isc_dsql_prepare) dsql_prepare = nullptr;
    decltype(&::isc_dsql_describe) dsql_describe = nullptr;
    decltype(&::isc_dsql_sql_info) dsql_sql_info = nullptr;
    decltype(&::isc_dsql_execute) dsql_execute = nullptr;
    decltype(&::isc_dsql_fetch) dsql_fetch = nullptr;
    decltype(&::isc_dsql_free_statement) dsql_free_statement = nullptr;
    decltype(&::fb_interpret) interpret = nullptr;
};

// The client library, loaded on the first call and kept for the life of the process.
// Raises EIBClientError naming the file when it cannot be loaded, or when it lacks an
// entry point; a later call tries again.
const TClientLibrary& LoadClientLibrary();

// The file that LoadClientLibrary loads: the system's client library ("libfbclient.so.2",
// "gds32.dll") unless a test has named another one.
std::string ClientLibraryFileName();

// Test seam, not a user setting: the file tried from now on, so that a test can see the
// failure for a library that is not there. An empty name restores the system's. A library
// loaded before stays loaded and serves the components created before.
void SetClientLibraryFileNameForTesting(std::string fileName);
