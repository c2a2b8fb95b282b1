/*
 * Starts and ends a transaction on the default database, with a nonzero handle_ as the sole mark
 * of being active. Both ways of ending close the queries opened in the transaction before the
 * library ends it. End reports a refusal and leaves the transaction active; ForceEnd, which the
 * destructor uses, cannot raise and clears the handle whatever happens.
 */
#include "IBTransaction.h"

#include "ClientLibrary.h"
#include "IBDatabase.h"
#include "IBError.h"
#include "IBQuery.h"
#include "rtl/Exceptions.h"

TIBTransaction::~TIBTransaction() { ForceEnd(); }

void TIBTransaction::SetDefaultDatabase(TIBDatabase* database)
{
    if (database == defaultDatabase_)
        return;
    // End and ForceEnd take the client library from defaultDatabase_, so it must stay the database
    // the transaction was started on.
    if (Active())
        throw EIBClientError("Cannot change the database of an active transaction");
    defaultDatabase_ = database;
    FreeNotification(database);
}

void TIBTransaction::SetActive(bool active)
{
    if (active == Active())
        return;
    if (active)
        StartTransaction();
    else
        Rollback();
}

void TIBTransaction::StartTransaction()
{
    if (Active())
        throw EIBClientError("Transaction is active");
    if (!defaultDatabase_)
        throw EIBClientError("No databases are listed in transaction component");
    if (!defaultDatabase_->Connected())
        throw EIBClientError("Cannot perform operation -- DB is not open");
    const TClientLibrary& client = defaultDatabase_->Client();
    ISC_STATUS_ARRAY status;
    TISCHandle database = defaultDatabase_->Handle();
    TISCHandle handle{};
    // One database, an empty parameter block: the server's default transaction.
    if (client.start_transaction(status, &handle, 1, &database, 0, static_cast<const char*>(nullptr)))
        RaiseInterBaseError(client, status);
    // Stored only after success, so a failed start leaves the transaction inactive.
    handle_ = handle;
}

void TIBTransaction::Commit() { End(true); }

void TIBTransaction::Rollback() { End(false); }

void TIBTransaction::EndByDefaultAction() { End(defaultAction_ == TACommit); }

void TIBTransaction::CloseQueries()
{
    // A linked query may be closed or opened in another transaction; those are left alone. If
    // Close raises, End stops before its library call and the transaction stays active.
    for (TIBQuery* query : Linked<TIBQuery>())
        if (query->OpenTransaction() == this)
            query->Close();
}

void TIBTransaction::End(bool commit)
{
    if (!Active())
        throw EIBClientError("Transaction is not active");
    CloseQueries();
    const TClientLibrary& client = defaultDatabase_->Client();
    ISC_STATUS_ARRAY status;
    // The library gets a copy, and handle_ is cleared only after success, so Rollback can still be
    // tried when a commit is refused.
    TISCHandle handle = handle_;
    const auto end = commit ? client.commit_transaction : client.rollback_transaction;
    if (end(status, &handle))
        RaiseInterBaseError(client, status);
    handle_ = {};
}

void TIBTransaction::ForceEnd() noexcept
{
    if (!Active())
        return;
    for (TIBQuery* query : Linked<TIBQuery>())
        if (query->OpenTransaction() == this)
            query->ForceClose();
    const TClientLibrary& client = defaultDatabase_->Client();
    ISC_STATUS_ARRAY status;
    // A refused commit falls through to a rollback; with TARollback the commit is not attempted.
    const bool committed = defaultAction_ == TACommit && client.commit_transaction(status, &handle_) == 0;
    if (!committed)
        client.rollback_transaction(status, &handle_);
    handle_ = {};
}

void TIBTransaction::Notification(TIBComponent* gone)
{
    if (gone == defaultDatabase_)
        defaultDatabase_ = nullptr;
}
