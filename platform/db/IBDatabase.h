#pragma once
// TIBDatabase: one connection to a Firebird database through the client library.
//
// Creating the first one loads the client library (not the engine: that waits for the
// first attach). Connected := True builds the parameter block from Params and attaches;
// Connected := False closes the queries open on it, ends its active transactions by
// their default action and detaches. Destroying it disconnects the same way, ignoring
// refusals, and leaves no component pointing at it.

#include "IBComponent.h"
#include "IBHandle.h"

#include <string>
#include <vector>

struct TClientLibrary;
class TIBTransaction;

using TStringList = std::vector<std::string>;

class TIBDatabase : public TIBComponent {
public:
    // Raises EIBClientError when the client library cannot be loaded.
    explicit TIBDatabase(TComponent* owner);
    ~TIBDatabase() override;
    const char* ClassName() const override { return "TIBDatabase"; }

    // UTF-8; handed to the library in the system's file-name encoding. Raises
    // EIBClientError when changed while connected.
    const std::string& DatabaseName() const { return databaseName_; }
    void SetDatabaseName(const std::string& name);
    // "name=value" lines (user_name, password, lc_ctype), read at the next connect.
    TStringList& Params() { return params_; }
    const TStringList& Params() const { return params_; }
    // No login dialog is offered: connecting with LoginPrompt True raises EIBClientError.
    bool LoginPrompt() const { return loginPrompt_; }
    void SetLoginPrompt(bool loginPrompt) { loginPrompt_ = loginPrompt; }
    TIBTransaction* DefaultTransaction() const { return defaultTransaction_; }
    void SetDefaultTransaction(TIBTransaction* transaction);

    bool Connected() const { return handle_ != TISCHandle{}; }
    // Raises EIBClientError (no name, LoginPrompt True, a Params line it cannot pass, a
    // local path through a loop of symbolic links) or EIBInterBaseError (the library
    // refused the attach, a commit or the detach; the component stays as it was).
    void SetConnected(bool connected);

    // For the other components and for tests.
    const TClientLibrary& Client() const { return *client_; }
    TISCHandle Handle() const { return handle_; }
    // Whether text of this connection is UTF-8 (lc_ctype UTF8) rather than ISO 8859-1.
    bool Utf8Connection() const { return utf8Connection_; }

protected:
    void Notification(TIBComponent* gone) override;

private:
    void Connect();
    void Disconnect();
    void ForceDisconnect() noexcept;
    void CloseQueries();

    const TClientLibrary* client_;
    std::string databaseName_;
    TStringList params_;
    bool loginPrompt_ = true;
    TIBTransaction* defaultTransaction_ = nullptr;
    TISCHandle handle_{};
    bool utf8Connection_ = false;
};
