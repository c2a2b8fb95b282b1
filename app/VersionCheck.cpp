// The check: attach to the database the path names, read its schema version and
// show which releases work with it, or the upgrade tool to run.
#include "u_Pelodix.h"

#include "ConnectionSettings.h"
#include "rtl/FloatConvert.h"
#include "rtl/Strings.h"
#include "ui/Application.h"
#include "ui/MessageBox.h"

// Keys are matched as exact text, so trailing zeros count: "1.60" matches, "1.6" would not. An
// entry added here needs its partner at the same index in ReleaseRanges.
const std::array<const char*, 42> BaseVersions = {
    "1.010", "1.030", "1.032", "1.040", "1.045", "1.050", "1.60", "1.65", "1.66", "1.67", "1.69",
    "1.70", "1.80", "1.82", "1.83", "1.84", "1.85", "1.86", "1.88", "1.920", "1.921", "2.00",
    "2.01", "2.05", "3.00", "3.02", "3.15", "3.16", "3.17", "3.18", "3.23", "3.26", "3.27",
    "3.28", "3.30", "3.32", "3.33", "3.34", "3.35", "3.37", "3.40 à 3.57", "4.010",
};

const std::array<const char*, 42> ReleaseRanges = {
    "1.0.0.203 et 204", "1.0.1.27", "1.0.1.34", "1.0.1.114", "1.0.1.196 à 1.5.0.20", "1.5.0.22",
    "1.6.0.2 à 1.6.0.12", "1.6.5.1", "1.6.5.2", "1.6.5.5", "1.6.6.0 et 1.6.6.1", "1.6.6.5 à 1.6.7.0",
    "1.7.0.0 à 1.7.0.2", "1.7.0.5 à 1.7.0.7", "1.7.0.8", "1.7.0.10", "1.7.0.11", "1.7.0.12 à 1.7.0.14",
    "1.7.0.16", "1.7.0.20 et 1.7.0.21", "1.7.0.22", "2.0.0.0 et 2.0.0.1", "2.0.0.2 à 2.0.0.4",
    "2.0.0.7 à 2.0.0.18", "2.1.0.0", "2.1.0.2", "2.1.5.0", "2.1.5.1 à 2.1.5.7", "2.1.5.8 à 04.2.3.10",
    "04.2.3.15 à 04.7.4.39", "04.8.6.42", "04.8.7.51 à 04.8.23.93", "04.8.24.95 à 04.8.27.104",
    "04.8.28.105 à 04.9.9.124", "04.9.13.129 à 04.9.19.217", "04.9.21.141 à 04.10.4.166",
    "04.10.4.167 à 04.10.4.169", "04.10.5.170 à 04.10.5.174", "04.10.6.176", "04.10.7.180",
    "04.10.9.181 à 05.407", "05.411 à 06.420",
};

namespace {

// Held, like the converted version, in extended precision.
constexpr long double UpgradeThreshold = 4.01L;
// Both bounds are inclusive. The L suffix matters: 3.4 and 3.57 have no exact binary form, so
// double constants could shut out a version lying exactly on a bound.
constexpr long double RangeLow = 3.4L;
constexpr long double RangeHigh = 3.57L;

const char* const Heading = "Votre base de donnée est en version";
const char* const Verdict = "Elle doit fonctionner avec";
const char* const UpgradeVerdict = "Utilisez la dernière version de";
const char* const UpgradeTool = "passebase4.exe";
// Must stay identical to its entry in BaseVersions, or versions in the range find no releases.
const char* const RangeKey = "3.40 à 3.57";

// The version read as a number with the user's decimal separator, read anew at each check.
long double VersionValue(const std::string& version)
{
    // With a comma as separator, "3.35" is converted as "3,35".
    return StrToFloat(DecimalSeparator() == ',' ? ReplaceAll(version, ".", ",") : version);
}

}  // namespace

void TSplash::GoodBtn3Click(TComponent*)
{
    BasePath = edPath->Text();
    // Cleared first, so a failed check does not leave an earlier result on show.
    for (TLabel* label : {Label1, Label2, Label4, Label5})
        label->SetCaption("");

    // A finished check leaves the database connected; that connection is dropped here, before the
    // new path and parameters are set.
    ibd_BASE->SetConnected(false);
    ibd_BASE->SetDatabaseName(BasePath);
    ibd_BASE->Params() = {"user_name=SYSDBA", "password=" + ConnectionPassword(), "lc_ctype=ISO8859_1"};
    try {
        ibd_BASE->SetConnected(true);
        IBT_BASE->SetActive(true);
        IBQDLL->Open();
    } catch (...) {
        // Whatever failed, the user is told to check the path; the error's text is dropped.
        Application->MessageBox("Impossible de se connecter à la base : " + BasePath + "\r\nVérifier le chemin de la base.",
                                Application->Title(), MB_OK);
        // BasePath already holds the new path here, while BaseVersion still has the text of the
        // last successful read.
        return;
    }

    // Copied before Close, while the query still stands on its row.
    BaseVersion = IBQDLLVER_VERSION->AsString();
    IBQDLL->Close();

    Label4->SetCaption(Heading);
    Label2->SetCaption(BaseVersion);
    Label1->SetCaption(Verdict);

    const long double value = VersionValue(BaseVersion);
    // Strictly above: 4.01 itself keeps the normal verdict and is looked up in the table.
    if (value > UpgradeThreshold) {
        Label1->SetCaption(UpgradeVerdict);
        Label5->SetCaption(UpgradeTool);
    }
    if (value >= RangeLow && value <= RangeHigh)
        BaseVersion = RangeKey;

    // A version with no key leaves Label5 as set so far: the upgrade tool above the threshold,
    // otherwise empty.
    for (std::size_t i = 0; i < BaseVersions.size(); ++i) {
        if (BaseVersion == BaseVersions[i]) {
            Label5->SetCaption(ReleaseRanges[i]);
            break;
        }
    }

    for (TLabel* label : {Label1, Label2, Label4, Label5})
        label->SetVisible(true);
    Splash->Repaint();
}
