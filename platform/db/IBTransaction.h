#pragma once
// TIBTransaction: a transaction on its DefaultDatabase, started with no transaction
// parameters (the server's defaults). Ending it, by Commit, Rollback or its database's
// disconnect, closes the queries that were opened in it first.

#include "IBComponent.h"
#include "IBHandle.h"

class TIBDatabase;

enum TTransactionAction { TARollback, TACommit };

class TIBTransaction : public TIBComponent {
public:
    using TIBComponent::TIBComponent;
    ~TIBTransaction() override;  // ends an active transaction by its default action
    const char* ClassName() const override { return "TIBTransaction"; }

    TIBDatabase* DefaultDatabase() const { return defaultDatabase_; }
    // Raises EIBClientError when changed while active.
    void SetDefaultDatabase(TIBDatabase* database);
    // How the transaction ends when its database disconnects or it is destroyed.
    TTransactionAction DefaultAction() const { return defaultAction_; }
    void SetDefaultAction(TTransactionAction action) { defaultAction_ = action; }

    bool Active() const { return handle_ != TISCHandle{}; }
    // True starts it (EIBClientError without a connected database, EIBInterBaseError when
    // the library refuses); False rolls it back.
    void SetActive(bool active);
    void StartTransaction();
    void Commit();
    void Rollback();

    TISCHandle Handle() const { return handle_; }  // for the queries and for tests

protected:
    void Notification(TIBComponent* gone) override;

private:
    friend class TIBDatabase;
    void EndByDefaultAction();
    void ForceEnd() noexcept;
    void CloseQueries();
    void End(bool commit);

    TIBDatabase* defaultDatabase_ = nullptr;
    TTransactionAction defaultAction_ = TACommit;
    TISCHandle handle_{};
};
