// The test server: a real Firebird server on the loopback interface, with a SYSDBA
// password of its own, reached through the raw client API.
#include "support/FirebirdFixture.h"
#include "support/FirebirdServer.h"

#include <gtest/gtest.h>

#include <ibase.h>

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;
using fbtest::AttachWithin;
using fbtest::FirebirdServer;

// Bounds each attach or read, so that a server that hangs fails the test instead of blocking the
// whole run.
constexpr auto kLimit = 30s;

[[noreturn]] void Raise(const std::string& what, const ISC_STATUS* status)
{
    // The text is taken from the status vector at once, before another API call can overwrite it.
    throw std::runtime_error(what + ": " + fbtest::StatusText(status));
}

// The first VER_VERSION of T_VERSION_BASE (a VARCHAR column), read the way the program
// reads it: attach, start a transaction with the server's defaults, select, fetch.
std::string FirstVersion(const std::string& database, const std::string& password)
{
    // The client API expects handles to be zero before the call that fills them.
    ISC_STATUS_ARRAY status{};
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    isc_stmt_handle stmt = 0;
    const std::string dpb = fbtest::ConnectionParameters("SYSDBA", password);
    if (isc_attach_database(status, short(database.size()), database.c_str(), &db, short(dpb.size()), dpb.data()))
        Raise("attach " + database, status);
    XSQLDA out{};
    // Room for one column description, which is all the select below yields.
    out.version = SQLDA_VERSION1;
    out.sqln = 1;
    // A VARCHAR arrives as a two-byte length followed by its text, here up to 10 bytes.
    char data[2 + 10] = {};
    short indicator = 0;
    const char* sql = "select VER_VERSION from T_VERSION_BASE";
    // The chain stops at the first call that fails, so status still holds that call's error when
    // Raise reads it.
    if (isc_start_transaction(status, &tr, 1, &db, 0, nullptr) || isc_dsql_allocate_statement(status, &db, &stmt) ||
        isc_dsql_prepare(status, &tr, &stmt, 0, sql, SQL_DIALECT_V6, &out))
        Raise("prepare", status);
    // The buffers are set only after the prepare, which fills in the column's type and length; the
    // fetch then writes through these pointers.
    out.sqlvar[0].sqldata = data;
    out.sqlvar[0].sqlind = &indicator;
    // A fetch returns 100 when there is no row, so an empty table raises here as well as an error
    // does.
    if (isc_dsql_execute(status, &tr, &stmt, SQLDA_VERSION1, nullptr) ||
        isc_dsql_fetch(status, &stmt, SQLDA_VERSION1, &out) != 0)
        Raise("fetch", status);
    // The length is in the machine's byte order and the text is not null-terminated: for "3.35"
    // the prefix is 4 and four bytes are copied from data + 2.
    const std::string value(data + 2, std::size_t(*reinterpret_cast<unsigned short*>(data)));
    // The order matters: a database cannot be detached while a transaction on it is still active.
    isc_dsql_free_statement(status, &stmt, DSQL_drop);
    isc_commit_transaction(status, &tr);
    isc_detach_database(status, &db);
    return value;
}

// The local addresses, in /proc/net/tcp form ("0100007F"), of the sockets listening on `port`.
std::set<std::string> ListeningAddresses(int port)
{
    std::set<std::string> addresses;
    // Both tables are read, so a socket listening on IPv6 shows up too. A table that cannot be
    // opened simply adds no address.
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream file(table);
        std::string line;
        std::getline(file, line);  // the heading
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state;
            fields >> slot >> local >> remote >> state;
            const auto colon = local.find(':');
            // State 0A is a listening socket, and the port is hexadecimal: "0100007F:0BEA" in that
            // state matches port 3050 and adds "0100007F".
            if (state == "0A" && std::stoi(local.substr(colon + 1), nullptr, 16) == port)
                addresses.insert(local.substr(0, colon));
        }
    }
    return addresses;
}

// One server is started for the whole suite and shared by its tests. The outcome of that start is
// not looked at in SetUpTestSuite; SetUp checks it before each test, where it can skip or fail
// with the reason.
class FirebirdServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        server_ = new FirebirdServer;
        server_->Start();
    }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }
    void SetUp() override
    {
        // Asked before Running(), so that a machine without the needed programs skips the tests
        // rather than failing them.
        if (const std::string missing = FirebirdServer::MissingPrograms(); !missing.empty())
            GTEST_SKIP() << missing;
        ASSERT_TRUE(server_->Running()) << server_->Reason();
    }

    static std::string MakeDatabase(const fbtest::TempFolder& folder, const std::string& version)
    {
        return fbtest::MakeVersionDatabase(folder.File("v.fdb"), "VARCHAR(10)", {version});
    }

    static FirebirdServer* server_;
};

FirebirdServer* FirebirdServerTest::server_ = nullptr;

TEST_F(FirebirdServerTest, ReadsARowWithItsPassword)
{
    fbtest::TempFolder folder;
    const std::string name = server_->DatabaseName(MakeDatabase(folder, "3.35"));
    const std::string password = server_->Password();
    // The lambda captures copies, so the work holds no reference to this test's locals.
    const auto version = fbtest::RunWithin<std::string>(kLimit, [=] { return FirstVersion(name, password); });
    ASSERT_TRUE(version.has_value()) << "no answer within the limit";
    EXPECT_EQ(*version, "3.35");
}

TEST_F(FirebirdServerTest, LogsInOnlyAsSysdbaWithItsPassword)
{
    fbtest::TempFolder folder;
    const std::string name = server_->DatabaseName(MakeDatabase(folder, "3.35"));
    struct Row {
        const char* what;
        std::string user;
        std::string password;
        bool attached;
    };
    // Each refused row must give isc_login, so an unknown user is answered with the same code as a
    // wrong password.
    const Row rows[] = {
        {"its password", "SYSDBA", server_->Password(), true},
        {"the user name in lower case", "sysdba", server_->Password(), true},
        {"a wrong password", "SYSDBA", server_->Password() + "x", false},
        {"the program's default password", "SYSDBA", "quiltbird", false},
        {"no password", "SYSDBA", "", false},
        {"another user", "PELODIX", server_->Password(), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const auto outcome = AttachWithin(name, row.user, row.password, kLimit);
        ASSERT_TRUE(outcome.finished);
        EXPECT_EQ(outcome.attached, row.attached) << outcome.error;
        if (!row.attached) {
            EXPECT_EQ(outcome.code, isc_login) << outcome.error;
        }
    }
}

TEST_F(FirebirdServerTest, ListensOnLoopbackOnly)
{
    EXPECT_EQ(ListeningAddresses(server_->Port()), std::set<std::string>{"0100007F"});
}

TEST_F(FirebirdServerTest, StopEndsTheServerAndASecondOneRunsBeside)
{
    fbtest::TempFolder folder;
    const std::string path = MakeDatabase(folder, "4.010");
    FirebirdServer second("an own password");
    ASSERT_TRUE(second.Start()) << second.Reason();
    // Different ports and root folders let the two servers run at once without sharing state.
    EXPECT_NE(second.Port(), server_->Port());
    EXPECT_NE(second.Root(), server_->Root());
    const auto outcome = AttachWithin(second.DatabaseName(path), "SYSDBA", "an own password", kLimit);
    EXPECT_TRUE(outcome.attached) << outcome.error;

    second.Stop();
    EXPECT_FALSE(second.Running());
    // The port and the database name are still asked of the stopped server, so Stop must leave
    // both usable.
    EXPECT_TRUE(ListeningAddresses(second.Port()).empty());
    const auto refused = AttachWithin(second.DatabaseName(path), "SYSDBA", "an own password", kLimit);
    ASSERT_TRUE(refused.finished);
    EXPECT_FALSE(refused.attached);
    // A network error, unlike isc_login, shows that nothing answered on the port, not that a
    // server turned the login down.
    EXPECT_EQ(refused.code, isc_network_error) << refused.error;
}

}  // namespace
