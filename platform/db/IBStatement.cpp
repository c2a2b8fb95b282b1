/*
 * Takes one SQL statement through the client library and owns the memory its output row lands in.
 * Prepare creates the handle, obtains the column descriptions and gives each column a slot in row_
 * and indicators_; Execute and Fetch need that done first. Each Fetch writes into the same slots,
 * and the column readers look at them in place, so a view from TextValue holds its value until the
 * next Fetch and must not outlive the object. A failed library call becomes an exception, except
 * in the destructor.
 */
#include "IBStatement.h"

#include "IBError.h"
#include "rtl/Exceptions.h"

#include <cstring>
#include <limits>
#include <type_traits>

static_assert(std::is_same_v<TISCHandle, FB_API_HANDLE>);

namespace {

constexpr unsigned short sqlDialect = 3;
// The library returns this from dsql_fetch when the rows run out. It is nonzero but no error, so
// Fetch tests for it before treating the result as a failure.
constexpr ISC_STATUS endOfCursor = 100;

// An XSQLDA ends in an array of column descriptions, so its size depends on the column count. The
// returned bytes own what sqlda points to and must be kept as long as it is used.
std::unique_ptr<std::byte[]> NewSqlda(int columns, XSQLDA*& sqlda)
{
    auto memory = std::make_unique<std::byte[]>(XSQLDA_LENGTH(columns));
    sqlda = new (memory.get()) XSQLDA{};
    sqlda->version = SQLDA_VERSION1;
    sqlda->sqln = ISC_SHORT(columns);
    return memory;
}

int BufferSize(const XSQLVAR& column)
{
    // Bit 0 of sqltype is the nullable flag, not part of the type. The sqllen of a VARCHAR leaves
    // out its two-byte length prefix: 40 bytes of text need a buffer of 42.
    const int type = column.sqltype & ~1;
    return column.sqllen + (type == SQL_VARYING ? int(sizeof(ISC_USHORT)) : 0);
}

}  // namespace

TIBStatement::TIBStatement(const TClientLibrary& client, TISCHandle database, TISCHandle transaction)
    : client_(client), database_(database), transaction_(transaction)
{
}

TIBStatement::~TIBStatement()
{
    if (handle_) {
        ISC_STATUS_ARRAY status;
        client_.dsql_free_statement(status, &handle_, DSQL_drop);
    }
}

void TIBStatement::Prepare(const std::string& sql)
{
    if (sql.size() > std::numeric_limits<unsigned short>::max())
        throw EIBClientError("The SQL statement is longer than 65535 bytes");
    ISC_STATUS_ARRAY status;
    if (client_.dsql_allocate_statement(status, &database_, &handle_))
        RaiseInterBaseError(client_, status);
    sqldaMemory_ = NewSqlda(4, sqlda_);
    if (client_.dsql_prepare(status, &transaction_, &handle_, (unsigned short)sql.size(), sql.data(),
                             sqlDialect, sqlda_))
        RaiseInterBaseError(client_, status);
    // sqld is the real column count even when the descriptor was too small. A select of six
    // columns does not fit the four tried first, so it is described again with room for six.
    if (sqlda_->sqld > sqlda_->sqln)
        Describe();
    AllocateRow();
}

void TIBStatement::Describe()
{
    sqldaMemory_ = NewSqlda(sqlda_->sqld, sqlda_);
    ISC_STATUS_ARRAY status;
    if (client_.dsql_describe(status, &handle_, SQLDA_VERSION1, sqlda_))
        RaiseInterBaseError(client_, status);
}

void TIBStatement::AllocateRow()
{
    constexpr int align = int(sizeof(std::max_align_t));
    std::vector<int> offsets;
    int size = 0;
    for (int i = 0; i < ColumnCount(); ++i) {
        offsets.push_back(size);
        // Rounds up so that each slot starts at an aligned offset: where align is 32, a buffer of
        // 42 bytes takes 64.
        size += (BufferSize(Column(i)) + align - 1) / align * align;
    }
    // Both vectors get their final size before any address is taken, since growing them later
    // would leave sqldata and sqlind dangling.
    row_.assign(std::size_t(size / align), std::max_align_t{});
    indicators_.assign(std::size_t(ColumnCount()), 0);
    auto* base = reinterpret_cast<char*>(row_.data());
    for (int i = 0; i < ColumnCount(); ++i) {
        sqlda_->sqlvar[i].sqldata = base + offsets[std::size_t(i)];
        sqlda_->sqlvar[i].sqlind = &indicators_[std::size_t(i)];
    }
}

bool TIBStatement::IsSelect() const
{
    const char items[] = {isc_info_sql_stmt_type};
    char answer[16] = {};
    ISC_STATUS_ARRAY status;
    // The library wants a pointer to a modifiable handle, which a const method cannot give for
    // handle_, so it gets a copy.
    auto handle = handle_;
    if (client_.dsql_sql_info(status, &handle, sizeof items, items, sizeof answer, answer))
        RaiseInterBaseError(client_, status);
    // isc_info_sql_stmt_type, a two-byte length, then the type in that many bytes (all
    // little-endian).
    if (answer[0] != isc_info_sql_stmt_type)
        return false;
    // Length bytes 4, 0 give 4, and value bytes 1, 0, 0, 0 then give type 1. The unsigned casts
    // stop a byte above 127 from being sign-extended.
    const int length = (unsigned char)answer[1] | (unsigned char)answer[2] << 8;
    long type = 0;
    for (int i = 0; i < length && i < 4; ++i)
        type |= long((unsigned char)answer[3 + i]) << (8 * i);
    return type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
}

void TIBStatement::Execute()
{
    ISC_STATUS_ARRAY status;
    if (client_.dsql_execute(status, &transaction_, &handle_, SQLDA_VERSION1, nullptr))
        RaiseInterBaseError(client_, status);
}

bool TIBStatement::Fetch()
{
    ISC_STATUS_ARRAY status;
    const ISC_STATUS result = client_.dsql_fetch(status, &handle_, SQLDA_VERSION1, sqlda_);
    if (result == endOfCursor)
        return false;
    if (result)
        RaiseInterBaseError(client_, status);
    return true;
}

void TIBStatement::Free()
{
    if (!handle_)
        return;
    ISC_STATUS_ARRAY status;
    const ISC_STATUS result = client_.dsql_free_statement(status, &handle_, DSQL_drop);
    // Cleared before the result is looked at, so that after a refusal neither a second Free nor
    // the destructor passes the handle to the library again.
    handle_ = 0;
    if (result)
        RaiseInterBaseError(client_, status);
}

int TIBStatement::ColumnCount() const { return sqlda_ ? sqlda_->sqld : 0; }

const XSQLVAR& TIBStatement::Column(int index) const { return sqlda_->sqlvar[index]; }

std::string_view TIBStatement::ColumnName(int index) const
{
    const XSQLVAR& column = Column(index);
    return {column.aliasname, std::size_t(column.aliasname_length)};
}

bool TIBStatement::IsNull(int index) const
{
    const XSQLVAR& column = Column(index);
    // The indicator counts only for a nullable column, whose sqltype is odd; a negative value
    // there means NULL.
    return (column.sqltype & 1) && *column.sqlind < 0;
}

std::string_view TIBStatement::TextValue(int index) const
{
    const XSQLVAR& column = Column(index);
    if ((column.sqltype & ~1) == SQL_VARYING) {
        // A VARCHAR buffer holds a two-byte count, then the text; bytes after the count's end may
        // be left over from an earlier row.
        ISC_USHORT length;
        std::memcpy(&length, column.sqldata, sizeof length);
        return {column.sqldata + sizeof length, length};
    }
    return {column.sqldata, std::size_t(column.sqllen)};
}
