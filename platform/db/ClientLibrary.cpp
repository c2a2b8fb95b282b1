/*
 * Opens a client library by file name, fills a table of typed entry points from it and keeps one
 * finished table for each file name. The two public getters and the test override take the same
 * mutex, which guards both the cache and the override, so a load that is under way finishes before
 * another caller looks.
 */
#include "ClientLibrary.h"

#include "SharedLibrary.h"
#include "rtl/Exceptions.h"

#include <map>
#include <memory>
#include <mutex>

namespace {

std::mutex libraryMutex;
std::string testFileName;  // guarded by libraryMutex

template <typename Function>
void Bind(Function& entry, void* library, const std::string& fileName, const char* name)
{
    entry = reinterpret_cast<Function>(SharedLibrary::Symbol(library, name));
    if (!entry)
        throw EIBClientError("Entry point " + std::string(name) + " not found in " + fileName);
}

std::unique_ptr<TClientLibrary> Load(const std::string& fileName)
{
    void* library = SharedLibrary::Open(fileName);
    if (!library)
        throw EIBClientError("InterBase library " + fileName +
                             " not found in the path. Please install InterBase to use this functionality");
    // The library is never unloaded: the engine it brings keeps threads of its own.
    auto client = std::make_unique<TClientLibrary>();
    client->fileName = fileName;
    Bind(client->attach_database, library, fileName, "isc_attach_database");
    Bind(client->detach_database, library, fileName, "isc_detach_database");
    Bind(client->database_info, library, fileName, "isc_database_info");
    Bind(client->start_transaction, library, fileName, "isc_start_transaction");
    Bind(client->commit_transaction, library, fileName, "isc_commit_transaction");
    Bind(client->rollback_transaction, library, fileName, "isc_rollback_transaction");
    Bind(client->dsql_allocate_statement, library, fileName, "isc_dsql_allocate_statement");
    Bind(client->dsql_prepare, library, fileName, "isc_dsql_prepare");
    Bind(client->dsql_describe, library, fileName, "isc_dsql_describe");
    Bind(client->dsql_sql_info, library, fileName, "isc_dsql_sql_info");
    Bind(client->dsql_execute, library, fileName, "isc_dsql_execute");
    Bind(client->dsql_fetch, library, fileName, "isc_dsql_fetch");
    Bind(client->dsql_free_statement, library, fileName, "isc_dsql_free_statement");
    Bind(client->interpret, library, fileName, "fb_interpret");
    return client;
}

// The caller must already hold libraryMutex, which is not recursive and so cannot be locked again
// here.
std::string FileNameLocked() { return testFileName.empty() ? SharedLibrary::ClientFileName() : testFileName; }

}  // namespace

const TClientLibrary& LoadClientLibrary()
{
    // Callers keep the address of a table, so an entry is not replaced once it is filled; another
    // file name adds a table beside it.
    static std::map<std::string, std::unique_ptr<TClientLibrary>> loaded;
    std::lock_guard lock(libraryMutex);
    const std::string fileName = FileNameLocked();
    // If Load raises, the entry stays in the map as a null pointer. The test is therefore on the
    // pointer, not on the key, and the next call loads again.
    auto& client = loaded[fileName];
    if (!client)
        client = Load(fileName);
    return *client;
}

std::string ClientLibraryFileName()
{
    std::lock_guard lock(libraryMutex);
    return FileNameLocked();
}

void SetClientLibraryFileNameForTesting(std::string fileName)
{
    std::lock_guard lock(libraryMutex);
    testFileName = std::move(fileName);
}
