// The check against a real Firebird server on loopback, and against a folder of
// hostile inputs.
#include "MainWindowFixture.h"

#include "support/FirebirdServer.h"
#include "support/HostileFiles.h"

#include <cstdlib>

namespace {

// Sets the connection password for one test.
class PasswordSetting {
public:
    explicit PasswordSetting(const std::string& password) { setenv("PELODIX_DB_PASSWORD", password.c_str(), 1); }
    ~PasswordSetting() { unsetenv("PELODIX_DB_PASSWORD"); }
};

}  // namespace

TEST_F(MainWindowTest, ChecksADatabaseOnAServer)
{
    if (const std::string missing = fbtest::FirebirdServer::MissingPrograms(); !missing.empty())
        GTEST_SKIP() << missing;
    fbtest::FirebirdServer server;
    ASSERT_TRUE(server.Start()) << server.Reason();
    const std::string name = server.DatabaseName(Database("VARCHAR(10)", {"3.30"}));

    {
        PasswordSetting password(server.Password());
        Check(name);
    }
    EXPECT_TRUE(probe_.Boxes().empty());
    EXPECT_EQ(Splash->Label2->Caption(), "3.30");
    EXPECT_EQ(Splash->Label5->Caption(), "04.9.13.129 à 04.9.19.217");

    {
        PasswordSetting password(server.Password() + "x");
        Check(name);
    }
    ASSERT_EQ(probe_.Boxes().size(), 1u);
    EXPECT_EQ(probe_.Boxes()[0].text, ConnectionFailure(name));
    EXPECT_EQ(Splash->Label5->Caption(), "");
}

TEST_F(MainWindowTest, HostileInputsGiveTheConnectionFailure)
{
    const std::string real = Database("VARCHAR(10)", {"3.28", "3.30"});
    Check(real);
    ASSERT_TRUE(probe_.Boxes().empty());
    ASSERT_EQ(Splash->Label5->Caption(), "04.8.28.105 à 04.9.9.124");

    auto hostile = fbtest::MakeHostileFiles(folder_.MakeFolder("hostile"), real);
    // Loops of links would crash the client library: the program must never hand them over.
    for (const auto& loop : fbtest::MakeLinkLoops(folder_.MakeFolder("loops")))
        hostile.push_back(loop);
    ASSERT_FALSE(hostile.empty());
    for (const auto& [description, path] : hostile) {
        SCOPED_TRACE(description);
        probe_.Clear();
        Check(path);
        if (probe_.Boxes().empty()) {
            // A copy short of only pages the check never reads still opens: then it
            // must give the real database's result, never another.
            EXPECT_EQ(Splash->Label5->Caption(), "04.8.28.105 à 04.9.9.124");
            continue;
        }
        ASSERT_EQ(probe_.Boxes().size(), 1u);
        EXPECT_EQ(probe_.Boxes()[0].text, ConnectionFailure(path));
        EXPECT_EQ(Splash->Label5->Caption(), "");
    }

    // The one database the sweep read keeps its rows, and still gives its result.
    EXPECT_EQ(fbtest::ReadVersionRows(real), (fbtest::VersionRows{"3.28", "3.30"}));
    probe_.Clear();
    Check(real);
    EXPECT_TRUE(probe_.Boxes().empty());
    EXPECT_EQ(Splash->Label5->Caption(), "04.8.28.105 à 04.9.9.124");
}
