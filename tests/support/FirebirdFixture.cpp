/*
 * Gives tests an embedded Firebird to work with: a usable lock folder, temporary folders, and
 * small databases written and read back through the client library. The lock folder is settled
 * once per process and put in the environment, which has to happen before the engine is first
 * used. The database helpers open a Connection, run SQL through it and let its destructor detach
 * when they return or throw. Connection starts a transaction for each statement and turns client
 * library errors into exceptions that carry the SQL and the library's text.
 */
#include "FirebirdFixture.h"

#include <ibase.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>

namespace fbtest {
namespace {

// ---- The lock folder -------------------------------------------------------------------

// The user's own lock folder, shared by all the user's test processes as /tmp/firebird is
// shared by default (the engine is made for that), but writable whoever runs the tests.
// Kept between runs, so that a crashed test leaves nothing behind. When the name is taken
// by something that is not the user's folder, a folder of the process's own is used.
std::string MakeLockFolder()
{
    const auto temp = std::filesystem::temp_directory_path();
    const std::string shared = (temp / ("pelodix-firebird-lock-" + std::to_string(getuid()))).string();
    struct stat info;
    // A folder that already exists is as good as a new one, hence EEXIST. lstat does not follow a
    // symbolic link, so a link under this name fails S_ISDIR even when it points to a folder of
    // the same user.
    if ((mkdir(shared.c_str(), 0700) == 0 || errno == EEXIST) && lstat(shared.c_str(), &info) == 0 &&
        S_ISDIR(info.st_mode) && info.st_uid == getuid())
        return shared;
    std::string own = (temp / "pelodix-firebird-lock-XXXXXX").string();
    // mkdtemp replaces the X's inside own itself, so the string returned is the real name of the
    // new folder.
    return mkdtemp(own.data()) ? own : std::string();  // else the engine's /tmp/firebird
}

const std::string& ProcessLockFolder()
{
    // A local static is initialised at the first call, whichever source file makes it, and later
    // calls return the same string. Static objects of other files can therefore use it before
    // lockFolderReady is initialised.
    static const std::string folder = [] {
        // A variable that is set but empty counts as not set.
        if (const char* set = std::getenv("FIREBIRD_LOCK"); set && *set)
            return std::string(set);
        std::string made = MakeLockFolder();
        // When no folder could be made, the variable is left as it is and the empty string is what
        // later callers get.
        if (!made.empty())
            setenv("FIREBIRD_LOCK", made.c_str(), 1);
        return made;
    }();
    return folder;
}

// Set before main, so that it is in place before any attach of the process.
[[maybe_unused]] const bool lockFolderReady = (ProcessLockFolder(), true);

// ---- A connection through the client library ----------------------------------------

[[noreturn]] void Fail(const std::string& what, const ISC_STATUS* status)
{
    std::string text = what;
    char line[1024];
    // fb_interpret moves its pointer on to the next message of the vector and gives 0 after the
    // last, so one error can add several lines.
    while (fb_interpret(line, sizeof line, &status) > 0)
        text += std::string("\n  ") + line;
    throw std::runtime_error(text);
}

std::string Quoted(const std::string& text, char quote)
{
    // A quote inside the text is doubled, as SQL asks: O'Neil with a single quote becomes
    // 'O''Neil'.
    std::string quoted(1, quote);
    for (char c : text) {
        quoted += c;
        if (c == quote)
            quoted += c;
    }
    return quoted + quote;
}

std::string Dpb()
{
    // The block is a version byte followed by items, each being a code byte, a length byte and the
    // value without a terminator. The user name gives its code, 6, then the six letters of SYSDBA.
    // One length byte limits a value to 255 bytes.
    std::string dpb(1, char(isc_dpb_version1));
    for (auto [item, value] : {std::pair{isc_dpb_user_name, "SYSDBA"}, {isc_dpb_password, "quiltbird"},
                               {isc_dpb_lc_ctype, "UTF8"}}) {
        dpb += char(item);
        dpb += char(std::strlen(value));
        dpb += value;
    }
    return dpb;
}

class Connection {
public:
    static Connection Create(const std::string& path, const std::string& characterSet)
    {
        Connection connection;
        const std::string sql = "CREATE DATABASE " + Quoted(path, '\'') +
                                " USER 'SYSDBA' PASSWORD 'quiltbird' SET NAMES 'UTF8' DEFAULT CHARACTER SET " +
                                characterSet;
        ISC_STATUS_ARRAY status;
        // CREATE DATABASE runs outside a transaction, so a null handle is passed. The call stores
        // the handle of the new, already attached database in db_.
        isc_tr_handle none = 0;
        if (isc_dsql_execute_immediate(status, &connection.db_, &none, 0, sql.c_str(), SQL_DIALECT_V6, nullptr))
            Fail("Cannot create " + path, status);
        return connection;
    }

    explicit Connection(const std::string& path)
    {
        const std::string dpb = Dpb();
        ISC_STATUS_ARRAY status;
        if (isc_attach_database(status, short(path.size()), path.c_str(), &db_, short(dpb.size()), dpb.data()))
            Fail("Cannot attach " + path, status);
    }
    // The source is left with 0, which its destructor skips, so the database is detached once, by
    // the object that took the handle over.
    Connection(Connection&& other) noexcept : db_(std::exchange(other.db_, 0)) {}
    ~Connection()
    {
        ISC_STATUS_ARRAY status;
        if (db_)
            isc_detach_database(status, &db_);
    }

    void Execute(const std::string& sql)
    {
        ISC_STATUS_ARRAY status;
        isc_tr_handle tr = Start();
        if (isc_dsql_execute_immediate(status, &db_, &tr, 0, sql.c_str(), SQL_DIALECT_V6, nullptr)) {
            // The rollback gets a status vector of its own: sharing one would overwrite the error
            // of the statement before Fail can report it.
            ISC_STATUS_ARRAY ignored;
            isc_rollback_transaction(ignored, &tr);
            Fail("Cannot run " + sql, status);
        }
        if (isc_commit_transaction(status, &tr))
            Fail("Cannot commit " + sql, status);
    }

    // Every row of a select of one VARCHAR column.
    VersionRows SelectText(const std::string& sql)
    {
        ISC_STATUS_ARRAY status;
        isc_tr_handle tr = Start();
        isc_stmt_handle stmt = 0;
        // XSQLDA has room for one column built in, which is enough here, so nothing has to be
        // allocated for a larger descriptor.
        XSQLDA out{};
        out.version = SQLDA_VERSION1;
        out.sqln = 1;
        // Prepare also describes the result: sqld is its number of columns, and the lowest bit of
        // sqltype says that NULL is possible, so it is masked off before the type is compared. A
        // CHAR or INTEGER column is refused, which is why ReadVersionRows casts.
        if (isc_dsql_allocate_statement(status, &db_, &stmt) ||
            isc_dsql_prepare(status, &tr, &stmt, 0, sql.c_str(), SQL_DIALECT_V6, &out) || out.sqld != 1 ||
            (out.sqlvar[0].sqltype & ~1) != SQL_VARYING)
            Fail("Cannot prepare " + sql, status);
        // A VARCHAR arrives as a two-byte length followed by the text, and sqllen counts the text
        // alone. For VARCHAR(10) in UTF-8 that is 40 bytes, so the buffer has 42.
        std::vector<char> buffer(std::size_t(out.sqlvar[0].sqllen) + 2);
        short indicator = 0;
        out.sqlvar[0].sqldata = buffer.data();
        out.sqlvar[0].sqlind = &indicator;
        if (isc_dsql_execute(status, &tr, &stmt, SQLDA_VERSION1, nullptr))
            Fail("Cannot run " + sql, status);
        VersionRows rows;
        ISC_STATUS fetched;
        while ((fetched = isc_dsql_fetch(status, &stmt, SQLDA_VERSION1, &out)) == 0) {
            unsigned short length;
            std::memcpy(&length, buffer.data(), sizeof length);
            // The indicator has a meaning for nullable columns, where a negative value marks NULL.
            // The text is cut at the length read above, as the buffer may still hold the end of a
            // longer row.
            if ((out.sqlvar[0].sqltype & 1) && indicator < 0)
                rows.push_back(std::nullopt);
            else
                rows.push_back(std::string(buffer.data() + 2, length));
        }
        // 100 is the client library's code for the end of the rows; another nonzero value is an
        // error.
        if (fetched != 100)
            Fail("Cannot fetch " + sql, status);
        isc_dsql_free_statement(status, &stmt, DSQL_drop);
        if (isc_commit_transaction(status, &tr))
            Fail("Cannot commit " + sql, status);
        return rows;
    }

private:
    Connection() = default;

    isc_tr_handle Start()
    {
        ISC_STATUS_ARRAY status;
        isc_tr_handle tr = 0;
        if (isc_start_transaction(status, &tr, 1, &db_, 0, static_cast<const char*>(nullptr)))
            Fail("Cannot start a transaction", status);
        return tr;
    }

    isc_db_handle db_ = 0;
};

}  // namespace

// ---- Folders and files ---------------------------------------------------------------

TempFolder::TempFolder(const std::string& parent)
{
    // Repeated here for folders made during static initialisation, possibly before this file's
    // own.
    ProcessLockFolder();
    const std::filesystem::path base = parent.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(parent);
    std::string pattern = (base / "pelodix-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make a temporary folder: " + std::string(std::strerror(errno)));
    path_ = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::File(std::string_view name) const { return path_ + "/" + std::string(name); }

std::string TempFolder::MakeFolder(std::string_view name) const
{
    const std::string folder = File(name);
    std::filesystem::create_directories(folder);
    return folder;
}

void WriteFile(const std::string& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    // A file that could not be opened ends here too, because writing to it puts the stream in a
    // failed state.
    if (!file)
        throw std::runtime_error("Cannot write " + path);
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string FirebirdLockFolder() { return ProcessLockFolder(); }

// ---- Databases -----------------------------------------------------------------------

std::string MakeVersionDatabase(const std::string& path, const VersionDatabase& spec)
{
    Connection connection = Connection::Create(path, spec.characterSet);
    if (spec.columnType.empty())
        return path;
    // Execute commits the table before the first INSERT is prepared in another transaction. The
    // column name and type go into the SQL unquoted, so they must be valid SQL as given.
    connection.Execute("CREATE TABLE T_VERSION_BASE (" + spec.columnName + " " + spec.columnType + ")");
    // Values are sent as quoted text whatever the column's type; for an INTEGER column the engine
    // converts them.
    for (const auto& row : spec.rows)
        connection.Execute("INSERT INTO T_VERSION_BASE (" + spec.columnName + ") VALUES (" +
                           (row ? Quoted(*row, '\'') : "NULL") + ")");
    return path;
}

std::string MakeVersionDatabase(const std::string& path, const std::string& columnType, const VersionRows& rows,
                                const std::string& columnName)
{
    return MakeVersionDatabase(path, {.columnType = columnType, .rows = rows, .columnName = columnName});
}

VersionRows ReadVersionRows(const std::string& path, const std::string& columnName)
{
    // The temporary Connection lives until the end of this statement, so the database is detached
    // before the caller gets the rows. 8191 characters of up to 4 bytes make 32764 bytes, just
    // within the 32765 that a VARCHAR may have.
    return Connection(path).SelectText("SELECT CAST(" + columnName + " AS VARCHAR(8191)) FROM T_VERSION_BASE");
}

void ExecuteStatements(const std::string& path, const std::vector<std::string>& statements)
{
    // One connection serves the whole list. When a statement fails, the exception skips the rest,
    // but the ones before it stay committed.
    Connection connection(path);
    for (const std::string& statement : statements)
        connection.Execute(statement);
}

}  // namespace fbtest
