#pragma once
// The main window: the database path, the check of its schema version against the
// built-in tables, and the result.

#include "db/IBDatabase.h"
#include "db/IBQuery.h"
#include "db/IBStringField.h"
#include "db/IBTransaction.h"
#include "ui/Edit.h"
#include "ui/FlatButton.h"
#include "ui/Form.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/OpenDialog.h"
#include "ui/Panel.h"
#include "u_comp_TGoodBtn.h"

#include <array>
#include <string>

class TSplash : public TForm {
public:
    explicit TSplash(TComponent* owner);
    const char* ClassName() const override { return "TSplash"; }
    const char* FormResource() const override { return ":/app/forms/TSplash.dfm"; }

    // The window's components, bound by name from its form data.
    TPanel* Panel1 = nullptr;
    TImage* Image1 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel3 = nullptr;
    TGoodBtn* GoodBtn1 = nullptr;
    TGoodBtn* GoodBtn3 = nullptr;
    TPanel* Panel4 = nullptr;
    TPanel* Panel5 = nullptr;
    TPanel* Panel6 = nullptr;
    TPanel* Panel7 = nullptr;
    TPanel* Panel9 = nullptr;
    TPanel* Panel8 = nullptr;
    TPanel* Panel10 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label10 = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    TIBDatabase* ibd_BASE = nullptr;
    TIBQuery* IBQDLL = nullptr;
    TIBTransaction* IBT_BASE = nullptr;
    TIBStringField* IBQDLLVER_VERSION = nullptr;
    TLabel* Label1 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TPanel* Panel11 = nullptr;
    TEdit* edPath = nullptr;
    TFlatButton* btnBrowse = nullptr;
    TLabel* Label6 = nullptr;

    // Event handlers.
    void GoodBtn1Click(TComponent* sender);
    void GoodBtn3Click(TComponent* sender);
    void btnBrowseClick(TComponent* sender);
    void edPathKeyPress(TComponent* sender, char& key);

    // Written by the check only: the path and the version text of the latest check
    // (the version replaced by the range key when it falls in the range).
    std::string BasePath;
    std::string BaseVersion;
};

// The main window, from the moment it exists; emptied if building it fails.
extern TSplash* Splash;

// Database version keys and the releases that work with each, aligned by index.
extern const std::array<const char*, 42> BaseVersions;
extern const std::array<const char*, 42> ReleaseRanges;
