// Makes one sample database per outcome of the version check, and a README.txt saying what
// the window shows for each, so that a newcomer has something to check:
//
//   make-samples FOLDER     (FOLDER is made when missing; the samples in it are replaced)
//
// The databases are made through the client library's embedded engine, as SYSDBA, with
// ISO8859_1 as their default character set, like the application's own databases.
#include "db/SharedLibrary.h"

#include <ibase.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Sample {
    const char* file;
    const char* column;                 // type of VER_VERSION; nullptr: no table T_VERSION_BASE
    std::optional<const char*> value;   // the one row's VER_VERSION; none: the table has no row
    const char* shows;                  // what the window shows after "Ouvrir  Base"
};

const Sample kSamples[] = {
    {"upgrade.fdb", "VARCHAR(10) NOT NULL", "4.011",
     "above 4.01: \"Utilisez la dernière version de\" \"passebase4.exe\""},
    {"range.fdb", "VARCHAR(10) NOT NULL", "3.45",
     "between 3.4 and 3.57: \"Elle doit fonctionner avec\" \"04.10.9.181 à 05.407\""},
    {"key.fdb", "VARCHAR(10) NOT NULL", "3.35",
     "a version of the table: \"Elle doit fonctionner avec\" \"04.10.6.176\""},
    {"nokey.fdb", "VARCHAR(10) NOT NULL", "3.39",
     "a number the table does not know: \"Elle doit fonctionner avec\" and no release below"},
    {"notanumber.fdb", "VARCHAR(10) NOT NULL", "abc",
     "no number: the version, then the error box \"'abc' n'est pas une valeur en virgule flottante correcte.\""},
    {"empty.fdb", "VARCHAR(10)", std::nullopt,
     "no row: an empty version, then the error box \"'' n'est pas une valeur en virgule flottante correcte.\""},
    {"toolong.fdb", "VARCHAR(20) NOT NULL", "04.10.6.176",
     "11 characters, more than the field's 10: empty labels and the error box "
     "\"Size Mismatch - Field VER_VERSION size is too small for data.\""},
    {"nottable.fdb", nullptr, std::nullopt,
     "no table T_VERSION_BASE: \"Impossible de se connecter à la base : \" with the path, "
     "then \"Vérifier le chemin de la base.\""},
};

[[noreturn]] void Raise(const std::string& what, const ISC_STATUS* status)
{
    std::string text = what;
    char line[1024];
    while (fb_interpret(line, sizeof line, &status) > 0)
        text += std::string("\n  ") + line;
    throw std::runtime_error(text);
}

void AddItem(std::string& dpb, char item, const std::string& value)
{
    dpb += item;
    dpb += char(value.size());
    dpb += value;
}

// The database parameter block of a new database: owner, connection character set, default
// character set and SQL dialect 3.
std::string CreationParameters()
{
    std::string dpb(1, char(isc_dpb_version1));
    AddItem(dpb, isc_dpb_user_name, "SYSDBA");
    AddItem(dpb, isc_dpb_lc_ctype, "ISO8859_1");
    AddItem(dpb, isc_dpb_set_db_charset, "ISO8859_1");
    AddItem(dpb, isc_dpb_sql_dialect, std::string("\3\0\0\0", 4));
    return dpb;
}

// Each statement commits on its own: a table is usable only once its creation is committed.
void Run(isc_db_handle& db, const std::string& sql)
{
    ISC_STATUS_ARRAY status{};
    isc_tr_handle tr = 0;
    if (isc_start_transaction(status, &tr, 1, &db, 0, nullptr) ||
        isc_dsql_execute_immediate(status, &db, &tr, 0, sql.c_str(), SQL_DIALECT_V6, nullptr) ||
        isc_commit_transaction(status, &tr)) {
        ISC_STATUS_ARRAY ignored;
        if (tr)
            isc_rollback_transaction(ignored, &tr);
        Raise("cannot run " + sql, status);
    }
}

std::vector<std::string> Statements(const Sample& sample)
{
    if (!sample.column)
        return {"CREATE TABLE T_OTHER (ID INTEGER)"};
    std::vector<std::string> statements{std::string("CREATE TABLE T_VERSION_BASE (VER_VERSION ") +
                                        sample.column + ")"};
    if (sample.value)
        statements.push_back(std::string("INSERT INTO T_VERSION_BASE VALUES ('") + *sample.value + "')");
    return statements;
}

void Make(const fs::path& path, const Sample& sample)
{
    fs::remove(path);
    const std::string name = path.string();
    const std::string dpb = CreationParameters();
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    if (isc_create_database(status, short(name.size()), name.c_str(), &db, short(dpb.size()), dpb.data(), 0))
        Raise("cannot create " + name, status);
    try {
        for (const std::string& sql : Statements(sample))
            Run(db, sql);
    } catch (...) {
        isc_detach_database(status, &db);
        throw;
    }
    if (isc_detach_database(status, &db))
        Raise("cannot detach " + name, status);
}

void WriteReadme(const fs::path& folder)
{
    std::ofstream readme(folder / "README.txt", std::ios::trunc);
    readme << "Sample databases for Pelodix, one per outcome of the version check.\n"
              "Type or pick one of these paths in the window and press \"Ouvrir  Base\".\n"
              "bash tools/run.sh makes them again (build/tools/make-samples samples) and starts it.\n\n";
    for (const Sample& sample : kSamples) {
        readme << sample.file << "\n    VER_VERSION: ";
        if (!sample.column)
            readme << "no table T_VERSION_BASE";
        else
            readme << sample.column << ", " << (sample.value ? "\"" + std::string(*sample.value) + "\"" : "no row");
        readme << "\n    shows: " << sample.shows << "\n";
    }
    readme << "\nA path where there is no database at all shows the same message as nottable.fdb.\n";
    if (!readme.flush())
        throw std::runtime_error("cannot write " + (folder / "README.txt").string());
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    SharedLibrary::EnsureUsableLockFolder();
    try {
        const fs::path folder = fs::absolute(argv[1]).lexically_normal();
        // The client library reads "host:path" in a name with a colon, and would go to a server.
        if (folder.string().find(':') != std::string::npos)
            throw std::runtime_error("a folder whose path holds ':' would name a server: " + folder.string());
        fs::create_directories(folder);
        for (const Sample& sample : kSamples)
            Make(folder / sample.file, sample);
        WriteReadme(folder);
        std::printf("%zu sample databases and README.txt in %s\n", std::size(kSamples), folder.c_str());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "make-samples: %s\n", error.what());
        return 1;
    }
    return 0;
}
