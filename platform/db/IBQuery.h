#pragma once
// TIBQuery: a select over Database in Transaction, with persistent fields bound to its
// result columns by name. Open prepares and runs the SQL and fetches the first row,
// which the fields read; Close releases the cursor and leaves transaction and
// connection as they are. Nothing but a select is ever run.

#include "IBComponent.h"
#include "IBDatabase.h"

#include <memory>
#include <string_view>
#include <vector>

class TIBStatement;
class TIBStringField;
class TIBTransaction;

class TIBQuery : public TIBComponent {
public:
    explicit TIBQuery(TComponent* owner);
    ~TIBQuery() override;
    const char* ClassName() const override { return "TIBQuery"; }

    // Changing either closes an open query first.
    TIBDatabase* Database() const { return database_; }
    void SetDatabase(TIBDatabase* database);
    // When none is set, the database's DefaultTransaction.
    TIBTransaction* Transaction() const { return transaction_; }
    void SetTransaction(TIBTransaction* transaction);
    // The lines of the statement, joined by "\n" at the next Open.
    TStringList& SQL() { return sql_; }
    const TStringList& SQL() const { return sql_; }

    // Raises, leaving the query closed: EIBClientError without a connected database or an
    // active transaction of that database, or for a statement that is no select;
    // EIBInterBaseError for what the server reports (a missing table...); EDatabaseError
    // when a field has no column of its name or the column is no CHAR or VARCHAR.
    void Open();
    // Raises EIBInterBaseError when the library refuses to release the cursor; the query
    // is closed all the same.
    void Close();
    bool Active() const { return statement_ != nullptr; }
    void SetActive(bool active);
    bool Eof() const { return !hasRow_; }  // no current row: closed, or the select gave none

    // The fields whose DataSet is this query, in the order they were given to it.
    std::vector<TIBStringField*> Fields() const;
    TIBStringField* FindField(std::string_view fieldName) const;  // case-insensitive

protected:
    void Notification(TIBComponent* gone) override;

private:
    friend class TIBDatabase;
    friend class TIBTransaction;
    friend class TIBStringField;

    TIBTransaction* OpenTransaction() const { return openTransaction_; }
    TIBTransaction* EffectiveTransaction() const;
    void CheckCanOpen(TIBTransaction* transaction) const;
    std::vector<int> BindColumns(const TIBStatement& statement) const;
    void ForceClose() noexcept;
    // The fetched row, or nullptr when the query is closed or has no row.
    const TIBStatement* CurrentRow() const { return hasRow_ ? statement_.get() : nullptr; }
    std::string ErrorPrefix() const;

    TIBDatabase* database_ = nullptr;
    TIBTransaction* transaction_ = nullptr;
    TStringList sql_;
    std::unique_ptr<TIBStatement> statement_;
    TIBTransaction* openTransaction_ = nullptr;
    bool hasRow_ = false;
};
