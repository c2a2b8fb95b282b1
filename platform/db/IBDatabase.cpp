/*
 * Attaches to a database and detaches from it, and takes the dependent queries and transactions
 * down first. A nonzero handle_ is what counts as connected, so it is set only after a successful
 * attach and cleared only after a detach. There are two ways down: Disconnect raises what the
 * library refuses, while ForceDisconnect, used by the destructor, ignores it.
 */
#include "IBDatabase.h"

#include "ClientLibrary.h"
#include "IBError.h"
#include "IBParams.h"
#include "IBQuery.h"
#include "IBText.h"
#include "IBTransaction.h"
#include "rtl/Exceptions.h"

#include <QFile>
#include <QString>

#include <filesystem>
#include <limits>
#include <system_error>

namespace {

// The client library resolves symbolic links by recursion without a bound, so a loop of
// links anywhere in a local path crashes it (Firebird 3.0.11). Such a path is refused
// here, as the system refuses it. A name with a ':' goes to a server and is not looked at.
void CheckNoLinkLoop(const QByteArray& path)
{
    if (path.contains(':'))
        return;
    std::error_code error;
    static_cast<void>(std::filesystem::status(std::filesystem::path(path.toStdString()), error));
    // Only a loop is refused here; other errors, such as a missing file, are left for the attach
    // to report.
    if (error == std::errc::too_many_symbolic_link_levels)
        throw EIBClientError("Cannot open \"" + QFile::decodeName(path).toStdString() + "\": " + error.message());
}

}  // namespace

TIBDatabase::TIBDatabase(TComponent* owner) : TIBComponent(owner), client_(&LoadClientLibrary()) {}

TIBDatabase::~TIBDatabase() { ForceDisconnect(); }

void TIBDatabase::SetDatabaseName(const std::string& name)
{
    // Setting the same name again is accepted even while connected, because this test comes before
    // the connection check.
    if (name == databaseName_)
        return;
    if (Connected())
        throw EIBClientError("Cannot change the name of a connected database");
    databaseName_ = name;
}

void TIBDatabase::SetDefaultTransaction(TIBTransaction* transaction)
{
    if (transaction == defaultTransaction_)
        return;
    defaultTransaction_ = transaction;
    FreeNotification(transaction);
}

void TIBDatabase::SetConnected(bool connected)
{
    if (connected == Connected())
        return;
    if (connected)
        Connect();
    else
        Disconnect();
}

void TIBDatabase::Connect()
{
    if (databaseName_.empty())
        throw EIBClientError("Database name is missing");
    if (loginPrompt_)
        throw EIBClientError("No login dialog is offered: set LoginPrompt to False");
    const std::string block = DatabaseParameterBlock(params_);
    const QByteArray path = QFile::encodeName(QString::fromUtf8(databaseName_));
    // The attach call takes the length as a short, so a path of 32768 bytes or more would not fit.
    // The limit applies to the encoded bytes, not to characters.
    if (path.size() > std::numeric_limits<short>::max())
        throw EIBClientError("Database name is too long");
    CheckNoLinkLoop(path);
    const bool utf8Connection = IsUtf8CharacterSetName(DatabaseParameter(params_, "lc_ctype"));
    ISC_STATUS_ARRAY status;
    TISCHandle handle{};
    if (client_->attach_database(status, short(path.size()), path.constData(), &handle, short(block.size()),
                                 block.data()))
        RaiseInterBaseError(*client_, status);
    // Both members change only after the attach has succeeded, so a refused connect leaves them as
    // they were.
    handle_ = handle;
    utf8Connection_ = utf8Connection;
}

void TIBDatabase::CloseQueries()
{
    // Links outlast a change of database, so a linked query may by now belong to another one and
    // must be left alone.
    for (TIBQuery* query : Linked<TIBQuery>())
        if (query->Database() == this)
            query->Close();
}

void TIBDatabase::Disconnect()
{
    // Queries close before their transactions end, and both before the detach, since each depends
    // on the next. An exception at any step skips the detach and leaves handle_ set.
    CloseQueries();
    for (TIBTransaction* transaction : Linked<TIBTransaction>())
        if (transaction->DefaultDatabase() == this && transaction->Active())
            transaction->EndByDefaultAction();
    ISC_STATUS_ARRAY status;
    // The library gets a copy of the handle, so handle_ is untouched if the detach is refused.
    TISCHandle handle = handle_;
    if (client_->detach_database(status, &handle))
        RaiseInterBaseError(*client_, status);
    handle_ = {};
}

void TIBDatabase::ForceDisconnect() noexcept
{
    if (!Connected())
        return;
    // The same order as in Disconnect, but with calls that do not report failure, as a destructor
    // must not throw.
    for (TIBQuery* query : Linked<TIBQuery>())
        if (query->Database() == this)
            query->ForceClose();
    for (TIBTransaction* transaction : Linked<TIBTransaction>())
        if (transaction->DefaultDatabase() == this)
            transaction->ForceEnd();
    ISC_STATUS_ARRAY status;
    client_->detach_database(status, &handle_);
    handle_ = {};
}

void TIBDatabase::Notification(TIBComponent* gone)
{
    // Queries that rely on the default transaction then get null from it and refuse to open.
    if (gone == defaultTransaction_)
        defaultTransaction_ = nullptr;
}
