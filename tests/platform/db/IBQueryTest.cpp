// Reading the version through the components as the main window configures them:
// what AsString gives for each kind of column and value, and how opening fails.
#include "CheckComponents.h"
#include "DbTestHelpers.h"
#include "support/FirebirdFixture.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

using namespace fbtest;

namespace {

const char* const sizeMismatch = "Size Mismatch - Field VER_VERSION size is too small for data";

// One stored value and what reading it gives. A row without an error is read through Check and
// compared with expected; in a row with an error, expected is not used.
struct ReadCase {
    const char* name;
    VersionDatabase database;
    std::string expected;              // the text read, when it reads
    const char* error = nullptr;       // or the EIBClientError that AsString raises
    std::string lcCtype = "ISO8859_1";
};

// The field takes 10 characters, counted as characters and not as bytes: "3.40 à 3.5" has 10 and
// passes, "3.40 à 3.57" has 11 and is refused. What counts is the value delivered, not the
// declared width, so VARCHAR(20) holding ten characters passes, while CHAR(20) holding "3.35"
// arrives padded to 20 and fails. A null has no data to measure and reads as empty even in
// CHAR(20).
const ReadCase readCases[] = {
    {"Varchar", {"VARCHAR(10)", {"3.35"}}, "3.35"},
    {"VarcharKeepsItsBlanks", {"VARCHAR(10)", {" 3.35 "}}, " 3.35 "},
    {"CharLosesItsPadding", {"CHAR(10)", {"3.35"}}, "3.35"},
    {"CharKeepsLeadingBlanks", {"CHAR(10)", {" 3.35"}}, " 3.35"},
    {"CharFull", {"CHAR(10)", {"1234567890"}}, "1234567890"},
    {"CharLongerThanTheField", {"CHAR(20)", {"3.35"}}, "", sizeMismatch},
    {"VarcharOf20Holding11", {"VARCHAR(20)", {"12345678901"}}, "", sizeMismatch},
    {"VarcharOf20Holding10", {"VARCHAR(20)", {"1234567890"}}, "1234567890"},
    {"Null", {"VARCHAR(10)", {std::nullopt}}, ""},
    {"NullInALongChar", {"CHAR(20)", {std::nullopt}}, ""},
    {"NoRows", {"VARCHAR(10)", {}}, ""},
    {"FirstRowOnly", {"VARCHAR(10)", {"1.60", "3.35"}}, "1.60"},
    {"Latin1ReadAsUtf8", {"VARCHAR(10)", {"3.40 à 3.5"}}, "3.40 à 3.5"},  // 10 characters, 11 UTF-8 bytes
    {"Latin1TooLong", {"VARCHAR(20)", {"3.40 à 3.57"}}, "", sizeMismatch},
    {"Utf8Column", {.columnType = "CHAR(10)", .rows = {"àé"}, .characterSet = "UTF8"}, "àé"},
    {"Utf8Connection", {"CHAR(10)", {"àé"}}, "àé", nullptr, "UTF8"},
    {"Utf8ConnectionVarchar", {"VARCHAR(12)", {"àààààààààà"}}, "àààààààààà", nullptr, "UTF8"},
    {"Utf8ConnectionTooLong", {"VARCHAR(12)", {"ààààààààààà"}}, "", sizeMismatch, "UTF8"},
};

class IBQueryRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(IBQueryRead, ReadsTheFirstRowAndWritesNothing)
{
    const ReadCase& c = GetParam();
    TempFolder folder;
    const std::string path = MakeVersionDatabase(folder.File("v.fdb"), c.database);
    // The rows are read before the components exist and again after they are destroyed. Destroying
    // them commits, so anything the check had written would show in the second reading.
    const VersionRows before = ReadVersionRows(path);
    {
        CheckComponents window;
        if (c.error) {
            // Attach is used instead of Check, so that opening is known to succeed and the error
            // can only come from AsString.
            window.Attach(path, c.lcCtype);
            EXPECT_EQ(MessageOf<EIBClientError>([&] { window.IBQDLLVER_VERSION->AsString(); }), c.error);
            EXPECT_TRUE(window.IBQDLL->Active());  // stays open until the next check
        } else {
            EXPECT_EQ(window.Check(path, c.lcCtype), c.expected);
            // A successful check closes the query, but leaves the transaction and the connection
            // open, as the two expectations after this branch show.
            EXPECT_FALSE(window.IBQDLL->Active());
        }
        EXPECT_TRUE(window.IBT_BASE->Active());
        EXPECT_TRUE(window.ibd_BASE->Connected());
    }
    EXPECT_EQ(ReadVersionRows(path), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, IBQueryRead, ::testing::ValuesIn(readCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One table layout on which opening fails. The message also selects the exception type: with a
// text it is EDatabaseError from the components, with null it is EIBInterBaseError from the
// server.
struct OpenFailure {
    const char* name;
    VersionDatabase database;
    const char* message;  // EDatabaseError's message; nullptr: the server's error
};

// An empty column type makes a database without the table, which the server reports. The other
// rows have the table, but its column does not suit the field by name or by type.
const OpenFailure openFailures[] = {
    {"MissingTable", {"", {}}, nullptr},
    {"MissingColumn", {.columnType = "VARCHAR(10)", .rows = {"3.35"}, .columnName = "VER_OTHER"},
     "IBQDLL: Field 'VER_VERSION' not found"},
    {"IntegerColumn", {"INTEGER", {"335"}}, "IBQDLL: Type mismatch for field 'VER_VERSION', expecting: String actual: Integer"},
    {"TextBlobColumn", {"BLOB SUB_TYPE TEXT", {"3.35"}}, "IBQDLL: Type mismatch for field 'VER_VERSION', expecting: String actual: Blob"},
};

class IBQueryOpenFailure : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(IBQueryOpenFailure, LeavesTheQueryClosedAndTheRestOpen)
{
    const OpenFailure& c = GetParam();
    TempFolder folder;
    const std::string path = MakeVersionDatabase(folder.File("v.fdb"), c.database);
    CheckComponents window;
    if (c.message) {
        EXPECT_EQ(MessageOf<EDatabaseError>([&] { window.Attach(path); }), c.message);
    } else {
        const std::string message = MessageOf<EIBInterBaseError>([&] { window.Attach(path); });
        // The server's report holds more than this, so only the part that names the table is
        // looked for.
        EXPECT_NE(message.find("Table unknown\nT_VERSION_BASE"), std::string::npos) << message;
    }
    // A failure while opening must not leave the query half open, and it must not take down the
    // transaction or the connection that it ran in.
    EXPECT_FALSE(window.IBQDLL->Active());
    EXPECT_TRUE(window.IBT_BASE->Active());
    EXPECT_TRUE(window.ibd_BASE->Connected());
    // After the failed open the field reads as empty and does not raise.
    EXPECT_EQ(window.IBQDLLVER_VERSION->AsString(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, IBQueryOpenFailure, ::testing::ValuesIn(openFailures),
                         [](const auto& info) { return std::string(info.param.name); });

class IBQuery : public ::testing::Test {
protected:
    // Only the folder is shared. Each test makes its own window as a local, which is destroyed
    // before the folder.
    TempFolder folder;
};

TEST_F(IBQuery, FixedCharKeepsThePadding)
{
    const std::string path = MakeVersionDatabase(folder.File("v.fdb"), "CHAR(10)", {"3.35"});
    CheckComponents window;
    // Without this setting the trailing blanks of a CHAR column are cut off. With it "3.35" keeps
    // the six blanks that fill the column up to 10 characters.
    window.IBQDLLVER_VERSION->SetFixedChar(true);
    EXPECT_EQ(window.Check(path), "3.35      ");
}

TEST_F(IBQuery, RunsNothingButASelect)
{
    const std::string path = MakeVersionDatabase(folder.File("v.fdb"), "VARCHAR(10)", {"3.35"});
    CheckComponents window;
    window.Attach(path);
    // The query is closed first, so that Open below has to start afresh with the new statement.
    window.IBQDLL->Close();
    window.IBQDLL->SQL() = {"delete from T_VERSION_BASE"};
    EXPECT_EQ(MessageOf<EIBClientError>([&] { window.IBQDLL->Open(); }),
              "IBQDLL: The SQL statement is not a select statement");
    EXPECT_FALSE(window.IBQDLL->Active());
    // Disconnecting commits, so a delete that had run in spite of the error would leave the table
    // empty in the next line.
    window.ibd_BASE->SetConnected(false);
    EXPECT_EQ(ReadVersionRows(path), VersionRows{"3.35"});
}

TEST_F(IBQuery, CloseReleasesTheCursorOnly)
{
    const std::string path = MakeVersionDatabase(folder.File("v.fdb"), "VARCHAR(10)", {"3.35"});
    CheckComponents window;
    window.Attach(path);
    // Opening already stands on the first row, so no separate step is needed before reading the
    // field.
    EXPECT_FALSE(window.IBQDLL->Eof());
    window.IBQDLL->Close();
    EXPECT_FALSE(window.IBQDLL->Active());
    // A closed query reports its end, so a loop that runs until Eof stops at once.
    EXPECT_TRUE(window.IBQDLL->Eof());
    EXPECT_EQ(window.IBQDLLVER_VERSION->AsString(), "");  // a closed query has no row
    EXPECT_TRUE(window.IBT_BASE->Active());
    EXPECT_TRUE(window.ibd_BASE->Connected());
    window.IBQDLL->Open();  // and opens again in the same transaction
    EXPECT_EQ(window.IBQDLLVER_VERSION->AsString(), "3.35");
}

TEST_F(IBQuery, RefusesToOpenWithoutWhatItNeeds)
{
    const std::string path = MakeVersionDatabase(folder.File("v.fdb"), "VARCHAR(10)", {"3.35"});
    CheckComponents window;
    // The window's references are set but nothing is connected, so the state of the database is
    // reported before that of the transaction.
    EXPECT_EQ(MessageOf<EIBClientError>([&] { window.IBQDLL->Open(); }),
              "IBQDLL: Cannot perform operation -- DB is not open");
    window.ibd_BASE->SetDatabaseName(path);
    window.ibd_BASE->Params() = {"user_name=SYSDBA", "password=quiltbird", "lc_ctype=ISO8859_1"};
    window.ibd_BASE->SetConnected(true);
    // Connecting the database does not start the transaction; that takes a step of its own.
    EXPECT_EQ(MessageOf<EIBClientError>([&] { window.IBQDLL->Open(); }), "IBQDLL: Transaction is not active");
    // The database is still connected here, but the query no longer refers to it, and that gives a
    // different message from a closed one.
    window.IBQDLL->SetDatabase(nullptr);
    EXPECT_EQ(MessageOf<EIBClientError>([&] { window.IBQDLL->Open(); }), "IBQDLL: Database not assigned");
    EXPECT_FALSE(window.IBQDLL->Active());
}

TEST_F(IBQuery, WithoutATransactionUsesTheDatabaseDefault)
{
    const std::string path = MakeVersionDatabase(folder.File("v.fdb"), "VARCHAR(10)", {"3.35"});
    CheckComponents window;
    // The database's default transaction steps in, so the query opens and reads as usual.
    window.IBQDLL->SetTransaction(nullptr);
    EXPECT_EQ(window.Check(path), "3.35");
}

TEST_F(IBQuery, FieldsAreBoundByName)
{
    CheckComponents window;
    // None of this needs a connection: the field belongs to the query from the time the window is
    // built.
    EXPECT_EQ(window.IBQDLL->Fields(), std::vector<TIBStringField*>{window.IBQDLLVER_VERSION});
    // The lookup ignores case, and a name that is not found gives a null pointer instead of an
    // exception.
    EXPECT_EQ(window.IBQDLL->FindField("ver_version"), window.IBQDLLVER_VERSION);
    EXPECT_EQ(window.IBQDLL->FindField("OTHER"), nullptr);
}

}  // namespace
