/*
 * Ties the form's fields and handlers to the names they are published under, and carries the
 * user's path to the check. Browsing writes the chosen file into edPath and clicks GoodBtn3, while
 * Enter in the edit clicks the same button, so both routes end in GoodBtn3Click, which reads the
 * path back from edPath.
 */
#include "u_Pelodix.h"

#include "rtl/Module.h"
#include "rtl/Strings.h"
#include "ui/ClassRegistry.h"

TSplash* Splash = nullptr;

namespace {

// The comma expression yields a value for the constant, so the registration runs during static
// initialization, before main creates the form.
const bool registered = (RegisterClass("TSplash", "TForm"), true);

}  // namespace

TSplash::TSplash(TComponent* owner) : TForm(owner)
{
    PublishField("Panel1", Panel1);
    PublishField("Image1", Image1);
    PublishField("Panel2", Panel2);
    PublishField("Panel3", Panel3);
    PublishField("GoodBtn1", GoodBtn1);
    PublishField("GoodBtn3", GoodBtn3);
    PublishField("Panel4", Panel4);
    PublishField("Panel5", Panel5);
    PublishField("Panel6", Panel6);
    PublishField("Panel7", Panel7);
    PublishField("Panel9", Panel9);
    PublishField("Panel8", Panel8);
    PublishField("Panel10", Panel10);
    PublishField("Label2", Label2);
    PublishField("Label3", Label3);
    PublishField("Label10", Label10);
    PublishField("OpenDialog1", OpenDialog1);
    PublishField("ibd_BASE", ibd_BASE);
    PublishField("IBQDLL", IBQDLL);
    PublishField("IBT_BASE", IBT_BASE);
    PublishField("IBQDLLVER_VERSION", IBQDLLVER_VERSION);
    PublishField("Label1", Label1);
    PublishField("Label4", Label4);
    PublishField("Label5", Label5);
    PublishField("Panel11", Panel11);
    PublishField("edPath", edPath);
    PublishField("btnBrowse", btnBrowse);
    PublishField("Label6", Label6);

    // The handlers capture this, so they must not be called once the form is gone.
    PublishMethod("GoodBtn1Click", TNotifyEvent([this](TComponent* sender) { GoodBtn1Click(sender); }));
    PublishMethod("GoodBtn3Click", TNotifyEvent([this](TComponent* sender) { GoodBtn3Click(sender); }));
    PublishMethod("btnBrowseClick", TNotifyEvent([this](TComponent* sender) { btnBrowseClick(sender); }));
    PublishMethod("edPathKeyPress", TKeyPressEvent([this](TComponent* sender, char& key) { edPathKeyPress(sender, key); }));
}

void TSplash::GoodBtn1Click(TComponent*)
{
    Close();
}

void TSplash::btnBrowseClick(TComponent*)
{
    OpenDialog1->SetInitialDir(ProgramFolder());
    // Cancelling leaves edPath as it was and starts no check.
    if (!OpenDialog1->Execute())
        return;
    const std::string chosen = Trim(OpenDialog1->FileName());
    if (chosen.empty())
        return;
    edPath->SetText(chosen);
    // The text must be set before this click, because the check takes its path from edPath.
    Splash->GoodBtn3->PerformClick();
}

void TSplash::edPathKeyPress(TComponent*, char& key)
{
    if (key == '\r')
        Splash->GoodBtn3->PerformClick();
}
