#pragma once
// Firebird databases for tests, made with the real client library and its embedded
// engine (linked directly here, not loaded like the components do).
//
//   TempFolder folder;                                       // removed with its content
//   auto path = MakeVersionDatabase(folder.File("v.fdb"), "CHAR(10)", {"3.35", std::nullopt});
//   ... run the code under test on path ...
//   EXPECT_EQ(ReadVersionRows(path), (VersionRows{"3.35      ", std::nullopt}));
//
// What to know:
// - Text given and returned is UTF-8; the helpers connect with lc_ctype=UTF8 and the
//   databases' default character set is ISO8859_1 (unless asked otherwise), so "à" is
//   stored as the byte 0xE0, as in the application's databases.
// - The page size is never altered: the engine hangs on such a header (design.md §7).
// - Linking this file sets the embedded engine's lock folder (FIREBIRD_LOCK, when not set
//   already) before main: a folder of the user's own under the temporary folder, shared by
//   the test programs that run side by side, as /tmp/firebird would be, but writable
//   whoever runs them. Programs that a test starts inherit it. The engine reads it once,
//   at its first use in the process.
// - A database is held exclusively by the process that has it attached; every helper
//   detaches before it returns, so another process (the program) may open it at once.
// - Non-ASCII paths need a UTF-8 locale in the process (the test main's QApplication
//   sets one up).
// - Every failure throws std::runtime_error with the client library's text.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fbtest {

// A new, empty folder under the system's temporary folder (or under `parent`), removed
// with all it holds when the object goes. Path() is UTF-8 and has no trailing "/".
class TempFolder {
public:
    TempFolder() : TempFolder(std::string()) {}
    explicit TempFolder(const std::string& parent);
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(std::string_view name) const;       // Path() + "/" + name
    std::string MakeFolder(std::string_view name) const;  // creates Path()/name, returns it

private:
    std::string path_;
};

// The values of T_VERSION_BASE's version column, one per row; nullopt is NULL.
using VersionRows = std::vector<std::optional<std::string>>;

struct VersionDatabase {
    // SQL type of the column ("VARCHAR(10)", "CHAR(10)", "INTEGER"...); empty: no table.
    std::string columnType = "VARCHAR(10)";
    VersionRows rows;                         // inserted in this order
    std::string columnName = "VER_VERSION";
    std::string characterSet = "ISO8859_1";   // the database's default character set
};

// Creates the database file `path` (which must not exist yet) holding table
// T_VERSION_BASE with the one column and rows of `spec`. Returns `path`.
std::string MakeVersionDatabase(const std::string& path, const VersionDatabase& spec);
std::string MakeVersionDatabase(const std::string& path, const std::string& columnType, const VersionRows& rows,
                                const std::string& columnName = "VER_VERSION");

// Every row of T_VERSION_BASE, the column cast to text, in storage order (the order of
// insertion for the databases made here). CHAR values keep their padding. Judge "nothing
// was written" on these rows: an attach that only reads still rewrites header counters.
VersionRows ReadVersionRows(const std::string& path, const std::string& columnName = "VER_VERSION");

// Runs each statement (DDL or DML) in a transaction of its own, for set-ups that the
// helpers above do not cover: more tables, more columns, other values.
void ExecuteStatements(const std::string& path, const std::vector<std::string>& statements);

// A file with exactly these bytes (a text file, a truncated copy, random bytes...).
void WriteFile(const std::string& path, std::string_view bytes);
// A file's bytes, to show that a file was left byte-identical.
std::string ReadFile(const std::string& path);

// The lock folder this process's embedded engine uses (FIREBIRD_LOCK).
std::string FirebirdLockFolder();

}  // namespace fbtest
