#pragma once
// The main window's four database components, made and configured as its form data
// makes them, with the database steps of the version check (disconnect, name and
// parameters, connect, start, open, read, close) as the main window runs them.

#include "db/IBDatabase.h"
#include "db/IBQuery.h"
#include "db/IBStringField.h"
#include "db/IBTransaction.h"

#include <string>

struct CheckComponents {
    TComponent form{nullptr};
    TIBDatabase* ibd_BASE;
    TIBQuery* IBQDLL;
    TIBStringField* IBQDLLVER_VERSION;
    TIBTransaction* IBT_BASE;

    CheckComponents()
    {
        // Form-data order; the references to IBT_BASE, listed later, are settled last.
        ibd_BASE = new TIBDatabase(&form);
        ibd_BASE->SetName("ibd_BASE");
        ibd_BASE->Params() = {""};
        ibd_BASE->SetLoginPrompt(false);
        IBQDLL = new TIBQuery(&form);
        IBQDLL->SetName("IBQDLL");
        IBQDLL->SetDatabase(ibd_BASE);
        IBQDLL->SQL() = {"Select * from T_VERSION_BASE"};
        IBQDLLVER_VERSION = new TIBStringField(&form);
        IBQDLLVER_VERSION->SetName("IBQDLLVER_VERSION");
        IBQDLLVER_VERSION->SetParentComponent(IBQDLL);
        IBQDLLVER_VERSION->SetFieldName("VER_VERSION");
        IBQDLLVER_VERSION->SetOrigin("\"T_VERSION_BASE\".\"VER_VERSION\"");
        IBQDLLVER_VERSION->SetRequired(true);
        IBQDLLVER_VERSION->SetSize(10);
        IBT_BASE = new TIBTransaction(&form);
        IBT_BASE->SetName("IBT_BASE");
        IBT_BASE->SetDefaultDatabase(ibd_BASE);
        ibd_BASE->SetDefaultTransaction(IBT_BASE);
        IBQDLL->SetTransaction(IBT_BASE);
    }

    // Steps 3 to 6: disconnect, name the database, set the parameters, connect, start
    // the transaction, open the query.
    void Attach(const std::string& path, const std::string& lcCtype = "ISO8859_1")
    {
        ibd_BASE->SetConnected(false);
        ibd_BASE->SetDatabaseName(path);
        ibd_BASE->Params().clear();
        ibd_BASE->Params().push_back("user_name=SYSDBA");
        ibd_BASE->Params().push_back("password=quiltbird");
        ibd_BASE->Params().push_back("lc_ctype=" + lcCtype);
        ibd_BASE->SetConnected(true);
        IBT_BASE->SetActive(true);
        IBQDLL->Open();
    }

    // Steps 3 to 7: the version text; the query is closed unless reading it raised.
    std::string Check(const std::string& path, const std::string& lcCtype = "ISO8859_1")
    {
        Attach(path, lcCtype);
        std::string version = IBQDLLVER_VERSION->AsString();
        IBQDLL->Close();
        return version;
    }
};
