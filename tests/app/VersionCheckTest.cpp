// The check against real databases: each outcome, under both decimal separators.
#include "MainWindowFixture.h"

namespace {

// Runs the check on a newly made database for each row of a table of outcomes, then compares the
// four labels, the error box and the row count. Outcomes() builds the table, with most cases once
// per decimal separator, and Found() fills in the common case. Two kinds of rule meet in the rows:
// bounds compare the version as a number, so it must convert under the current separator, while
// keys compare its text exactly.
const char* const Heading = "Votre base de donnée est en version";
const char* const Verdict = "Elle doit fonctionner avec";
const char* const UpgradeVerdict = "Utilisez la dernière version de";

// One database and what the window must show for it. A row of nullopt is a null, and an empty list
// is a table without rows.
struct Outcome {
    const char* name;
    char separator;
    std::string columnType;
    fbtest::VersionRows rows;
    std::string label4, label2, label1, label5;
    bool shown;           // the four labels made visible
    std::string report;   // the default error box's text, or empty
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Outcome.
void PrintTo(const Outcome& outcome, std::ostream* out)
{
    *out << outcome.name << " (separator '" << outcome.separator << "')";
}

std::string ConversionError(const std::string& text)
{
    return "'" + text + "' n'est pas une valeur en virgule flottante correcte.";
}

// A version that converts to a number: labels shown, no report. An empty label5 means that no key
// and no range matched.
Outcome Found(const char* name, char separator, const char* version, const char* label5,
              std::string columnType = "VARCHAR(10)")
{
    return {name, separator, columnType, {version}, Heading, version, Verdict, label5, true, ""};
}

std::vector<Outcome> Outcomes()
{
    std::vector<Outcome> outcomes;
    for (char sep : {'.', ','}) {
        const std::string s(1, sep);
        outcomes.push_back({"upgrade", sep, "VARCHAR(10)", {"4.011"}, Heading, "4.011", UpgradeVerdict, "passebase4.exe", true, ""});
        // 4.010 and 4.01 are the same number but not the same text, so only the first is found as
        // a key.
        outcomes.push_back(Found("key 4.010", sep, "4.010", "05.411 à 06.420"));
        outcomes.push_back(Found("4.01 is not above", sep, "4.01", ""));
        // Both ends of the range count, and they compare as numbers: 3.4 equals 3.40, and 3.570
        // equals 3.57.
        for (const char* v : {"3.4", "3.40", "3.45", "3.57", "3.570"})
            outcomes.push_back(Found("range", sep, v, "04.10.9.181 à 05.407"));
        outcomes.push_back(Found("key 3.37", sep, "3.37", "04.10.7.180"));
        outcomes.push_back(Found("below the range, no key", sep, "3.39", ""));
        outcomes.push_back(Found("above the range, no key", sep, "3.571", ""));
        outcomes.push_back(Found("1.6 is no key", sep, "1.6", ""));
        outcomes.push_back(Found("key 1.60", sep, "1.60", "1.6.0.2 à 1.6.0.12"));
        outcomes.push_back(Found("leading blank", sep, " 3.35", ""));
        outcomes.push_back(Found("padded CHAR(10)", sep, "3.35", "04.10.6.176", "CHAR(10)"));
        // Without a row the version is an empty text, which fails to convert after the captions
        // are set but before the labels are shown.
        outcomes.push_back({"no row", sep, "VARCHAR(10)", {}, Heading, "", Verdict, "", false, ConversionError("")});
        outcomes.push_back({"null", sep, "VARCHAR(10)", {std::nullopt}, Heading, "", Verdict, "", false, ConversionError("")});
        // The range key has 11 characters: a field of 10 cannot hold it.
        outcomes.push_back({"range key stored", sep, "VARCHAR(20)", {"3.40 à 3.57"}, "", "", "", "", false,
                            "Size Mismatch - Field VER_VERSION size is too small for data."});
        outcomes.push_back({"letters", sep, "VARCHAR(10)", {"abc"}, Heading, "abc", Verdict, "", false, ConversionError("abc")});
        outcomes.push_back({"too long", sep, "VARCHAR(20)", {"3.351234567"}, "", "", "", "", false,
                            "Size Mismatch - Field VER_VERSION size is too small for data."});
        // CHAR pads 3.35 to 20 characters, so even a short version is over the limit, while the
        // padded CHAR(10) above fits and loses its blanks.
        outcomes.push_back({"CHAR(20)", sep, "CHAR(20)", {"3.35"}, "", "", "", "", false,
                            "Size Mismatch - Field VER_VERSION size is too small for data."});
    }
    outcomes.push_back({"comma under point", '.', "VARCHAR(10)", {"3,35"}, Heading, "3,35", Verdict, "", false, ConversionError("3,35")});
    outcomes.push_back(Found("comma under comma: a number, no key", ',', "3,35", ""));
    outcomes.push_back(Found("key 3.35 under comma", ',', "3.35", "04.10.6.176"));
    return outcomes;
}

}  // namespace

class VersionOutcomeTest : public MainWindowTest, public ::testing::WithParamInterface<Outcome> {};

TEST_P(VersionOutcomeTest, LabelsAndReport)
{
    const Outcome& outcome = GetParam();
    // Replaces the '.' that SetUp chose; the next test's SetUp sets it again.
    SetDecimalSeparator(outcome.separator);
    const std::string path = Database(outcome.columnType, outcome.rows);
    Check(path);

    EXPECT_EQ(Splash->Label4->Caption(), outcome.label4);
    EXPECT_EQ(Splash->Label2->Caption(), outcome.label2);
    EXPECT_EQ(Splash->Label1->Caption(), outcome.label1);
    EXPECT_EQ(Splash->Label5->Caption(), outcome.label5);
    for (TLabel* label : {Splash->Label1, Splash->Label2, Splash->Label4, Splash->Label5})
        EXPECT_EQ(label->Visible(), outcome.shown) << label->Name();
    if (outcome.report.empty()) {
        EXPECT_TRUE(probe_.Boxes().empty());
    } else {
        ASSERT_EQ(probe_.Boxes().size(), 1u);
        const ShownBox& box = probe_.Boxes().front();
        EXPECT_EQ(box.title, "Pelodrix");
        EXPECT_EQ(box.text, outcome.report);
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, std::vector<std::string>{"OK"});
    }
    EXPECT_EQ(Splash->BasePath, path);

    // Nothing was written, also once the window has let the database go.
    CloseWindow();
    // Only the number of rows is compared. Splash is null by now and must not be used.
    EXPECT_EQ(fbtest::ReadVersionRows(path).size(), outcome.rows.size());
}

INSTANTIATE_TEST_SUITE_P(All, VersionOutcomeTest, ::testing::ValuesIn(Outcomes()),
                         [](const ::testing::TestParamInfo<Outcome>& info) {
                             // The index keeps the names unique, since the looped cases occur
                             // under both separators. Index 1, "key 4.010", becomes 1_key_4_010.
                             std::string name = std::to_string(info.index) + "_" + info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });
