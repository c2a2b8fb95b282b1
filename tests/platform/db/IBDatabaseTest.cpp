// Connecting and disconnecting: what each failure raises and leaves, what a disconnect
// ends, paths in the system's encoding, and the client library loaded at run time.
#include "CheckComponents.h"
#include "DbTestHelpers.h"
#include "support/FirebirdFixture.h"
#include "db/ClientLibrary.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <ibase.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace fbtest;

namespace {

// Runs an insert in the component's transaction, through the library directly: the only
// way to see whether that transaction was committed or rolled back.
void InsertThrough(TIBTransaction& transaction, const std::string& value)
{
    // The component's handles are copied into locals because the library takes their addresses.
    // The value goes between quotes as it is, so it must hold no quote itself.
    ISC_STATUS_ARRAY status;
    isc_db_handle db = transaction.DefaultDatabase()->Handle();
    isc_tr_handle tr = transaction.Handle();
    const std::string sql = "INSERT INTO T_VERSION_BASE VALUES ('" + value + "')";
    // A length of 0 tells the library that the statement ends at its null character. A failed
    // ASSERT leaves only this function, so the calling test goes on and fails again at its row
    // comparison.
    ASSERT_EQ(isc_dsql_execute_immediate(status, &db, &tr, 0, sql.c_str(), SQL_DIALECT_V6, nullptr), 0);
}

// Asks the library for the number of the component's current attachment. Returns -1 when the call
// fails or the answer does not begin with the item asked for, so callers check that the number is
// above 0.
int AttachmentId(const TIBDatabase& database)
{
    ISC_STATUS_ARRAY status;
    isc_db_handle db = database.Handle();
    // The request is a list of item codes closed by isc_info_end.
    const char items[] = {isc_info_attachment_id, isc_info_end};
    char answer[32] = {};
    if (isc_database_info(status, &db, sizeof items, items, sizeof answer, answer) || answer[0] != isc_info_attachment_id)
        return -1;
    // An answer is the item code in one byte, the length in two bytes with the low byte first,
    // then the value. A four-byte number has 4, 0 at offsets 1 and 2, and its value is read from
    // offset 3.
    const short length = short(isc_vax_integer(answer + 1, 2));
    return int(isc_vax_integer(answer + 3, length));
}

// Tells whether the engine library is mapped into this process, by looking for its file name in
// the process's own memory map. If the map cannot be opened the text stays empty and the result is
// false.
bool EngineLoaded()
{
    std::ifstream maps("/proc/self/maps");
    std::stringstream text;
    text << maps.rdbuf();
    return text.str().find("libEngine12.so") != std::string::npos;
}

// Runs one (disabled) test of this program alone in a new process and expects it to pass.
void RunAloneInAFreshProcess(const QString& test)
{
    QProcess probe;
    // Both output channels are merged so that a failure below prints all that the child wrote.
    probe.setProcessChannelMode(QProcess::MergedChannels);
    // The filter alone would still skip a test whose name starts with DISABLED_, hence the first
    // argument. The program path comes from QCoreApplication, so an application object must exist.
    probe.start(QCoreApplication::applicationFilePath(), {"--gtest_also_run_disabled_tests", "--gtest_filter=" + test});
    // The child gets 60 seconds. After that the assertion fails and the destructor of QProcess
    // kills it.
    ASSERT_TRUE(probe.waitForFinished(60000));
    const QString output = QString::fromUtf8(probe.readAll());
    // A crash in the child shows up here, as an exit status other than NormalExit, and not as a
    // crash of the whole test run.
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(probe.exitCode(), 0) << output.toStdString();
    // A filter that matches no test can also end with exit code 0, so the output has to say that
    // one test passed. Renaming a probe without changing its caller fails here.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

class IBDatabase : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the window goes first and detaches before the
    // folder object is destroyed. Keep the folder declared above the window.
    TempFolder folder;
    CheckComponents window;
};

// One path that cannot be opened as a database. An empty text and a null pointer differ in
// contents: the first writes a file of zero bytes, the second writes nothing.
struct ConnectFailure {
    const char* name;
    const char* contents;  // written to the file; nullptr: no file
    const char* fileName;
};

const ConnectFailure connectFailures[] = {
    {"NoFile", nullptr, "missing.fdb"},
    {"TextFile", "This is no database.\n", "text.fdb"},
    {"EmptyFile", "", "empty.fdb"},
    {"Folder", nullptr, ""},  // the folder itself
};

class IBDatabaseConnectFailure : public ::testing::TestWithParam<ConnectFailure> {};

TEST_P(IBDatabaseConnectFailure, RaisesTheLibrarysTextAndLeavesTheFileAlone)
{
    const ConnectFailure& c = GetParam();
    TempFolder folder;
    // An empty fileName picks the path of the folder, so the Folder row tries to attach to a
    // directory.
    const std::string path = *c.fileName ? folder.File(c.fileName) : folder.Path();
    if (c.contents)
        WriteFile(path, c.contents);
    CheckComponents window;
    // The exception type matters: EIBInterBaseError carries the library's own report, while
    // EIBClientError is what the components raise themselves.
    const std::string message = MessageOf<EIBInterBaseError>([&] { window.Attach(path); });
    EXPECT_NE(message.find("\n"), std::string::npos) << message;  // the library's lines
    EXPECT_NE(message.find(path), std::string::npos) << message;
    // Attach fails at the connect step, so no transaction may have been started either.
    EXPECT_FALSE(window.ibd_BASE->Connected());
    EXPECT_FALSE(window.IBT_BASE->Active());
    if (c.contents) {
        // Only the TextFile and EmptyFile rows get here. A failed attach must not have written a
        // header or anything else into the user's file.
        EXPECT_EQ(ReadFile(path), c.contents);
    }
}

// The row names become part of the test names, as in
// Cases/IBDatabaseConnectFailure.RaisesTheLibrarysTextAndLeavesTheFileAlone/NoFile, so they must
// be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, IBDatabaseConnectFailure, ::testing::ValuesIn(connectFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IBDatabase, EmptyPathRaisesBeforeTheLibrary)
{
    // EIBClientError shows that the component itself refused the empty name and the library was
    // not asked.
    EXPECT_EQ(MessageOf<EIBClientError>([&] { window.Attach(""); }), "Database name is missing");
    EXPECT_FALSE(window.ibd_BASE->Connected());
}

TEST_F(IBDatabase, MissingFileMessageIsTheLibrarys)
{
    const std::string path = folder.File("missing.fdb");
    // The whole text is compared here, with its line breaks, while the parameterised test above
    // looks only for parts of it.
    EXPECT_EQ(MessageOf<EIBInterBaseError>([&] { window.Attach(path); }),
              "I/O error during \"open\" operation for file \"" + path +
                  "\"\nError while trying to open file\nNo such file or directory");
}

TEST_F(IBDatabase, ACheckAfterAFailureWorks)
{
    // Each failure below stops at a later stage than the one before and so leaves more open.
    // Checking the good file after each one shows that a new check first ends whatever the last
    // one left.
    const std::string good = MakeVersionDatabase(folder.File("good.fdb"), "VARCHAR(10)", {"3.35"});
    const std::string noTable = MakeVersionDatabase(folder.File("notable.fdb"), "", {});
    const std::string tooLong = MakeVersionDatabase(folder.File("toolong.fdb"), "CHAR(20)", {"3.35"});
    EXPECT_THROW(window.Attach(folder.File("missing.fdb")), EIBInterBaseError);
    EXPECT_EQ(window.Check(good), "3.35");
    EXPECT_THROW(window.Attach(noTable), EIBInterBaseError);  // connected, transaction active
    EXPECT_EQ(window.Check(good), "3.35");
    // The field takes 10 characters, and a CHAR(20) value comes with its padding, so "3.35" counts
    // as 20 characters and is refused.
    EXPECT_THROW(window.Check(tooLong), EIBClientError);  // the query stays open
    EXPECT_EQ(window.Check(good), "3.35");
}

TEST_F(IBDatabase, TwoChecksOfOnePathAttachTwice)
{
    const std::string path = MakeVersionDatabase(folder.File("v.fdb"), "CHAR(10)", {"3.35"});
    EXPECT_EQ(window.Check(path), "3.35");
    // The check leaves the database connected, so the attachment can still be asked for its
    // number.
    const int first = AttachmentId(*window.ibd_BASE);
    EXPECT_EQ(window.Check(path), "3.35");
    const int second = AttachmentId(*window.ibd_BASE);
    // A failed query gives -1 and is caught here. A greater second number shows that the second
    // check made a new attachment instead of keeping the first one.
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
}

TEST_F(IBDatabase, DisconnectClosesTheQueryCommitsAndDetaches)
{
    const std::string path = MakeVersionDatabase(folder.File("v.fdb"), "VARCHAR(10)", {"3.35"});
    window.Attach(path);  // query left open, as after a size mismatch
    // The row is inserted but not committed, so what is found in the file afterwards tells how the
    // disconnect ended the transaction.
    InsertThrough(*window.IBT_BASE, "9.99");
    window.ibd_BASE->SetConnected(false);
    EXPECT_FALSE(window.IBQDLL->Active());
    EXPECT_FALSE(window.IBT_BASE->Active());
    EXPECT_FALSE(window.ibd_BASE->Connected());
    // Had the disconnect rolled back, only "3.35" would be here.
    EXPECT_EQ(ReadVersionRows(path), (VersionRows{"3.35", "9.99"}));
    window.ibd_BASE->SetConnected(false);  // not connected: nothing
}

TEST_F(IBDatabase, DeactivatingTheTransactionRollsBack)
{
    const std::string path = MakeVersionDatabase(folder.File("v.fdb"), "VARCHAR(10)", {"3.35"});
    window.Attach(path);
    InsertThrough(*window.IBT_BASE, "9.99");
    // Setting Active to false discards the work, whereas disconnecting with the transaction active
    // commits it. Code that has to keep its changes must not end the transaction this way.
    window.IBT_BASE->SetActive(false);
    EXPECT_FALSE(window.IBQDLL->Active());
    // The transaction is no longer active, so this disconnect has nothing to commit and the
    // inserted row stays gone.
    window.ibd_BASE->SetConnected(false);
    EXPECT_EQ(ReadVersionRows(path), VersionRows{"3.35"});
}

TEST_F(IBDatabase, DestroyingTheWindowCommitsAndDetaches)
{
    const std::string path = MakeVersionDatabase(folder.File("v.fdb"), "VARCHAR(10)", {"3.35"});
    {
        // The inner block destroys these components before the rows are read. The fixture's own
        // window stays unconnected in this test.
        CheckComponents other;
        other.Attach(path);
        InsertThrough(*other.IBT_BASE, "9.99");
    }
    EXPECT_EQ(ReadVersionRows(path), (VersionRows{"3.35", "9.99"}));
}

TEST_F(IBDatabase, ARefusedDetachRaisesAndStaysConnected)
{
    const std::string path = MakeVersionDatabase(folder.File("v.fdb"), "VARCHAR(10)", {"3.35"});
    window.Attach(path);
    // With the query closed, the stray transaction is the one thing left that the components
    // cannot end themselves.
    window.IBQDLL->Close();
    // A transaction that the components do not know of makes the library refuse.
    ISC_STATUS_ARRAY status;
    isc_db_handle db = window.ibd_BASE->Handle();
    // The library expects a zero handle when it starts a transaction and fills it in.
    isc_tr_handle stray = 0;
    // The parameter block is a variadic argument, so the null pointer is given its type
    // explicitly. Length 0 with a null block asks for a transaction with the default options.
    ASSERT_EQ(isc_start_transaction(status, &stray, 1, &db, 0, static_cast<const char*>(nullptr)), 0);
    const std::string message = MessageOf<EIBInterBaseError>([&] { window.ibd_BASE->SetConnected(false); });
    EXPECT_NE(message.find("open transactions"), std::string::npos) << message;
    // The component must not drop its handle when the detach is refused, or the attachment could
    // no longer be closed.
    EXPECT_TRUE(window.ibd_BASE->Connected());
    // Ending the stray transaction removes the reason for the refusal, so the same call succeeds
    // on the next line.
    isc_rollback_transaction(status, &stray);
    window.ibd_BASE->SetConnected(false);  // the next check's disconnect goes through
    EXPECT_FALSE(window.ibd_BASE->Connected());
}

TEST_F(IBDatabase, OpensADatabaseInAFolderWithAnAccentedName)
{
    // Both the folder name and the file name hold an accented letter, which takes more than one
    // byte in UTF-8, so each part of the path has to reach the library unaltered.
    const std::string path = MakeVersionDatabase(folder.MakeFolder("Données") + "/base de donnée.fdb", "VARCHAR(10)", {"3.35"});
    EXPECT_EQ(window.Check(path), "3.35");
}

TEST_F(IBDatabase, NamesAndParametersChangeOnlyWhileDisconnected)
{
    const std::string path = MakeVersionDatabase(folder.File("v.fdb"), "VARCHAR(10)", {"3.35"});
    // Check closes the query but leaves the database connected and the transaction active, which
    // is the state that the refusals below depend on.
    window.Check(path);
    EXPECT_THROW(window.ibd_BASE->SetDatabaseName(folder.File("other.fdb")), EIBClientError);
    window.ibd_BASE->SetDatabaseName(path);  // unchanged: accepted
    EXPECT_THROW(window.IBT_BASE->SetDefaultDatabase(nullptr), EIBClientError);
    // The refused name must not have been stored: the component still reports the file it is
    // attached to.
    EXPECT_EQ(window.ibd_BASE->DatabaseName(), path);
}

TEST_F(IBDatabase, RefusesALoginPromptAndUnknownParameters)
{
    // The file is a good database, so the refusals below can only come from the settings.
    const std::string path = MakeVersionDatabase(folder.File("v.fdb"), "VARCHAR(10)", {"3.35"});
    window.ibd_BASE->SetDatabaseName(path);
    window.ibd_BASE->SetLoginPrompt(true);
    // Setting LoginPrompt raises nothing by itself; the refusal comes when connecting.
    EXPECT_EQ(MessageOf<EIBClientError>([&] { window.ibd_BASE->SetConnected(true); }),
              "No login dialog is offered: set LoginPrompt to False");
    window.ibd_BASE->SetLoginPrompt(false);
    // The lines are assigned freely and checked only on connecting. The role line is the one
    // refused, since user_name, password and lc_ctype are the names supported.
    window.ibd_BASE->Params() = {"user_name=SYSDBA", "sql_role_name=ADMIN"};
    EXPECT_THROW(window.ibd_BASE->SetConnected(true), EIBClientError);
    EXPECT_FALSE(window.ibd_BASE->Connected());
}

TEST_F(IBDatabase, TransactionNeedsAConnectedDatabase)
{
    // An assigned but closed database and no database at all give different messages, so the error
    // tells which setting is at fault.
    EXPECT_EQ(MessageOf<EIBClientError>([&] { window.IBT_BASE->SetActive(true); }),
              "Cannot perform operation -- DB is not open");
    window.IBT_BASE->SetDefaultDatabase(nullptr);
    EXPECT_EQ(MessageOf<EIBClientError>([&] { window.IBT_BASE->SetActive(true); }),
              "No databases are listed in transaction component");
    // Commit raises when nothing is active, unlike SetConnected(false), which does nothing on a
    // closed database.
    EXPECT_EQ(MessageOf<EIBClientError>([&] { window.IBT_BASE->Commit(); }), "Transaction is not active");
}

TEST(IBClientLibrary, AMissingLibraryIsNamedInTheError)
{
    TComponent owner(nullptr);
    // The name applies to the whole process. It is taken back right after the attempt, before the
    // expectations, so that later constructions use the default name again.
    SetClientLibraryFileNameForTesting("libfbclient-missing.so.2");
    // The constructor raises, so new releases the memory and there is nothing to delete.
    const std::string message = MessageOf<EIBClientError>([&] { new TIBDatabase(&owner); });
    SetClientLibraryFileNameForTesting("");
    EXPECT_EQ(message, "InterBase library libfbclient-missing.so.2 not found in the path. "
                       "Please install InterBase to use this functionality");
    // The owner frees the components it lists, so one whose constructor failed must not remain in
    // its list.
    EXPECT_EQ(owner.ComponentCount(), 0);
    EXPECT_EQ(ClientLibraryFileName(), "libfbclient.so.2");
    // The earlier failure must not be remembered: with the default name back, the same
    // construction works in this process.
    EXPECT_NO_THROW(TIBDatabase{&owner});
}

TEST(IBClientLibrary, ALibraryWithoutTheEntryPointsIsRefused)
{
    TComponent owner(nullptr);
    // This library can be loaded but has no database functions, so the failure comes from looking
    // up an entry point and not from loading the file.
    SetClientLibraryFileNameForTesting("libm.so.6");
    const std::string message = MessageOf<EIBClientError>([&] { new TIBDatabase(&owner); });
    SetClientLibraryFileNameForTesting("");
    EXPECT_EQ(message, "Entry point isc_attach_database not found in libm.so.6");
}

// Run alone in a fresh process by the test below: creating the component and setting
// it up loads the client library but not the engine, which comes with the first attach.
TEST(IBClientLibrary, DISABLED_FreshProcessProbe)
{
    // Any earlier attach in the same process would have loaded the engine already, and the checks
    // below would mean nothing. That is why the probe needs a process of its own.
    ASSERT_FALSE(EngineLoaded());
    TempFolder folder;
    CheckComponents window;
    window.ibd_BASE->SetDatabaseName(folder.File("v.fdb"));
    window.ibd_BASE->Params() = {"user_name=SYSDBA", "password=quiltbird", "lc_ctype=ISO8859_1"};
    EXPECT_FALSE(EngineLoaded());
    // A failing attach is enough to bring the engine in, so the probe needs no database file.
    EXPECT_THROW(window.ibd_BASE->SetConnected(true), EIBInterBaseError);  // no such file
    EXPECT_TRUE(EngineLoaded());
}

TEST(IBClientLibrary, CreatingTheComponentLoadsNoEngine) { RunAloneInAFreshProcess("IBClientLibrary.DISABLED_FreshProcessProbe"); }

// Run alone in a fresh process by the test below, since the client library would crash
// the process if the component let such a name through.
TEST(IBDatabaseLinks, DISABLED_LinkLoopProbe)
{
    TempFolder folder;
    // The first argument is the link's target, resolved relative to the folder that holds the
    // link. So loop.fdb points to itself, while a and b below point to each other.
    std::filesystem::create_symlink("loop.fdb", folder.File("loop.fdb"));
    std::filesystem::create_symlink("b", folder.File("a"));
    std::filesystem::create_symlink("a", folder.File("b"));
    // The third path has the loop in the middle, where loop.fdb stands for a folder, so checking
    // only the last part of the path would miss it.
    for (const std::string& path : {folder.File("loop.fdb"), folder.File("a"), folder.File("loop.fdb/v.fdb")}) {
        CheckComponents window;
        EXPECT_EQ(MessageOf<EIBClientError>([&] { window.Attach(path); }),
                  "Cannot open \"" + path + "\": Too many levels of symbolic links");
        EXPECT_FALSE(window.ibd_BASE->Connected());
    }
}

TEST(IBDatabaseLinks, ALoopOfSymbolicLinksIsRefusedBeforeTheLibrary)
{
    // If the component passed such a path on, the child's crash would be reported as a failed
    // expectation here.
    RunAloneInAFreshProcess("IBDatabaseLinks.DISABLED_LinkLoopProbe");
}

}  // namespace
