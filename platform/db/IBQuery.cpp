/*
 * Runs one select statement and ties its columns to the linked string fields. Open checks the
 * database and transaction, prepares the joined SQL, matches the fields, executes and fetches the
 * first row, and only then stores the result in the query. Closing clears the statement, the row
 * flag and the field columns together. Changing the database or transaction closes the query
 * first.
 */
#include "IBQuery.h"

#include "IBStatement.h"
#include "IBStringField.h"
#include "IBText.h"
#include "IBTransaction.h"
#include "rtl/Exceptions.h"

#include <algorithm>
#include <cctype>

namespace {

std::string JoinLines(const TStringList& lines)
{
    std::string text;
    for (const std::string& line : lines) {
        // The separator depends on the text so far, so empty lines at the start add nothing: "",
        // "a", "b" gives "a\nb".
        if (!text.empty())
            text += '\n';
        text += line;
    }
    return text;
}

bool SameName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::toupper((unsigned char)x) == std::toupper((unsigned char)y);
    });
}

bool IsTextColumn(const XSQLVAR& column)
{
    // The low bit of sqltype only says whether the column may be null, so it is masked off before
    // the type is compared.
    const int type = column.sqltype & ~1;
    return type == SQL_TEXT || type == SQL_VARYING;
}

// The field type the column would make, in the words of the classic error message.
const char* FieldTypeName(const XSQLVAR& column)
{
    switch (column.sqltype & ~1) {
    // A negative scale marks a decimal number stored as an integer: 1234 with scale -2 means
    // 12.34.
    case SQL_SHORT: return column.sqlscale < 0 ? "BCD" : "SmallInt";
    case SQL_LONG: return column.sqlscale < 0 ? "BCD" : "Integer";
    case SQL_INT64: return column.sqlscale < 0 ? "BCD" : "Largeint";
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return "Float";
    case SQL_TIMESTAMP: return "DateTime";
    case SQL_TYPE_DATE: return "Date";
    case SQL_TYPE_TIME: return "Time";
    case SQL_BLOB: return "Blob";
    case SQL_BOOLEAN: return "Boolean";
    default: return "Unknown";
    }
}

// The first match wins when two columns share a name; -1 means that there is none.
int FindColumn(const TIBStatement& statement, std::string_view name)
{
    for (int index = 0; index < statement.ColumnCount(); ++index)
        if (SameName(statement.ColumnName(index), name))
            return index;
    return -1;
}

}  // namespace

TIBQuery::TIBQuery(TComponent* owner) : TIBComponent(owner) {}

TIBQuery::~TIBQuery() { ForceClose(); }

void TIBQuery::SetDatabase(TIBDatabase* database)
{
    if (database == database_)
        return;
    // Closing comes before the pointer changes, so the open statement ends while its old database
    // is still set. If Close raises, the old assignment stays.
    Close();
    database_ = database;
    FreeNotification(database);
}

void TIBQuery::SetTransaction(TIBTransaction* transaction)
{
    if (transaction == transaction_)
        return;
    Close();
    transaction_ = transaction;
    FreeNotification(transaction);
}

TIBTransaction* TIBQuery::EffectiveTransaction() const
{
    // The query's own transaction takes precedence; without one the result may be null, which
    // CheckCanOpen reports.
    if (transaction_ || !database_)
        return transaction_;
    return database_->DefaultTransaction();
}

std::string TIBQuery::ErrorPrefix() const { return Name().empty() ? std::string() : Name() + ": "; }

// The order matters: each pointer is tested for null before a later check uses it.
void TIBQuery::CheckCanOpen(TIBTransaction* transaction) const
{
    if (!database_)
        throw EIBClientError(ErrorPrefix() + "Database not assigned");
    if (!database_->Connected())
        throw EIBClientError(ErrorPrefix() + "Cannot perform operation -- DB is not open");
    if (!transaction)
        throw EIBClientError(ErrorPrefix() + "Transaction not assigned");
    if (transaction->DefaultDatabase() != database_)
        throw EIBClientError(ErrorPrefix() + "The transaction is not on the query's database");
    if (!transaction->Active())
        throw EIBClientError(ErrorPrefix() + "Transaction is not active");
}

std::vector<int> TIBQuery::BindColumns(const TIBStatement& statement) const
{
    std::vector<int> columns;
    // The result holds one column index per field, in the order of Fields(), and Open relies on
    // that order. Columns without a field are ignored.
    for (const TIBStringField* field : Fields()) {
        const int index = FindColumn(statement, field->FieldName());
        if (index < 0)
            throw EDatabaseError(ErrorPrefix() + "Field '" + field->FieldName() + "' not found");
        if (!IsTextColumn(statement.Column(index)))
            throw EDatabaseError(ErrorPrefix() + "Type mismatch for field '" + field->FieldName() +
                                 "', expecting: String actual: " + FieldTypeName(statement.Column(index)));
        columns.push_back(index);
    }
    return columns;
}

void TIBQuery::Open()
{
    if (Active())
        return;
    TIBTransaction* transaction = EffectiveTransaction();
    CheckCanOpen(transaction);
    auto statement = std::make_unique<TIBStatement>(database_->Client(), database_->Handle(), transaction->Handle());
    statement->Prepare(Utf8ToDatabaseText(JoinLines(sql_), database_->Utf8Connection()));
    // A query only reads: anything else is refused before it runs.
    if (!statement->IsSelect())
        throw EIBClientError(ErrorPrefix() + "The SQL statement is not a select statement");
    // Fields are matched after the prepare, which makes the columns known, but before the execute,
    // so a wrong field raises without running the statement.
    const std::vector<int> columns = BindColumns(*statement);
    statement->Execute();
    const bool hasRow = statement->Fetch();

    // Everything that can be refused by the library has happened by now; until here the statement
    // was a local, so an exception frees it and leaves the query closed.
    statement_ = std::move(statement);
    hasRow_ = hasRow;
    // The transaction in use is remembered separately, because it may have come from the
    // database's default, which can change while the query is open.
    openTransaction_ = transaction;
    FreeNotification(transaction);
    const auto fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->column_ = columns[i];
}

void TIBQuery::Close()
{
    if (!Active())
        return;
    // The statement is moved out so that ForceClose does not destroy it. The query's state is then
    // cleared before Free runs, and stays cleared if Free raises.
    auto statement = std::move(statement_);
    ForceClose();
    statement->Free();
}

void TIBQuery::ForceClose() noexcept
{
    statement_.reset();
    hasRow_ = false;
    openTransaction_ = nullptr;
    // -1 marks a field as bound to no column, so no index from the old result survives.
    for (TIBStringField* field : Fields())
        field->column_ = -1;
}

void TIBQuery::SetActive(bool active)
{
    if (active)
        Open();
    else
        Close();
}

std::vector<TIBStringField*> TIBQuery::Fields() const
{
    auto fields = Linked<TIBStringField>();
    // A field that has moved to another query may still be linked here, so the link alone does not
    // prove that it belongs to this one.
    std::erase_if(fields, [this](const TIBStringField* field) { return field->DataSet() != this; });
    return fields;
}

TIBStringField* TIBQuery::FindField(std::string_view fieldName) const
{
    for (TIBStringField* field : Fields())
        if (SameName(field->FieldName(), fieldName))
            return field;
    return nullptr;
}

void TIBQuery::Notification(TIBComponent* gone)
{
    if (gone == database_)
        database_ = nullptr;
    if (gone == transaction_)
        transaction_ = nullptr;
    // This can be the same component as transaction_ or a default taken from the database, so it
    // needs its own test.
    if (gone == openTransaction_)
        openTransaction_ = nullptr;
}
