// The hostile inputs: what the generator makes, and that the client library refuses each
// of them with an error, at once, leaving the files and the real database as they were.
#include "support/FirebirdFixture.h"
#include "support/FirebirdServer.h"
#include "support/HostileFiles.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using fbtest::HostileFile;

constexpr auto kLimit = 30s;

bool IsFile(const std::string& path)
{
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

// The page-size field of a header page: two bytes, little-endian, at offset 16.
std::uint16_t PageSizeField(const std::string& bytes)
{
    return std::uint16_t(std::uint8_t(bytes[16]) | std::uint8_t(bytes[17]) << 8);
}

class HostileFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        real_ = fbtest::MakeVersionDatabase(folder_.File("real.fdb"), "VARCHAR(10)", {"3.35"});
        original_ = fbtest::ReadFile(real_);
        files_ = fbtest::MakeHostileFiles(folder_.MakeFolder("hostile"), real_);
    }

    fbtest::TempFolder folder_;
    std::string real_;
    std::string original_;
    std::vector<HostileFile> files_;
};

TEST_F(HostileFilesTest, HoldsEachKindOfInputOnce)
{
    std::set<std::string> descriptions, paths;
    std::size_t longestPath = 0, longestName = 0;
    bool nonAscii = false, directory = false;
    for (const auto& [description, path] : files_) {
        descriptions.insert(description);
        paths.insert(path);
        longestPath = std::max(longestPath, path.size());
        longestName = std::max(longestName, fs::path(path).filename().string().size());
        nonAscii |= path.find("\xC3\xA9") != std::string::npos;  // "é" in UTF-8
        directory |= fs::is_directory(path);
    }
    EXPECT_EQ(descriptions.size(), files_.size());
    EXPECT_EQ(paths.size(), files_.size());
    EXPECT_GT(longestPath, 1000u);
    EXPECT_EQ(longestName, 255u);
    EXPECT_TRUE(nonAscii);
    EXPECT_TRUE(directory);
}

TEST_F(HostileFilesTest, TruncatesTheDatabaseAtEachLength)
{
    std::set<std::size_t> prefixLengths;
    for (const auto& file : files_) {
        if (!IsFile(file.path))
            continue;
        const std::string bytes = fbtest::ReadFile(file.path);
        if (original_.compare(0, bytes.size(), bytes) == 0)
            prefixLengths.insert(bytes.size());
    }
    const std::size_t size = original_.size();
    for (std::size_t length : {std::size_t(0), std::size_t(1), std::size_t(100), std::size_t(1024),
                               std::size_t(4096), std::size_t(8191), size / 2, size - 1})
        EXPECT_TRUE(prefixLengths.count(length)) << "no copy of the first " << length << " bytes";
}

TEST_F(HostileFilesTest, NeverAltersAPageSizeField)
{
    const std::uint16_t pageSize = PageSizeField(original_);
    for (const auto& file : files_) {
        if (!IsFile(file.path))
            continue;
        const std::string bytes = fbtest::ReadFile(file.path);
        if (bytes.size() >= 18 && bytes[0] == original_[0]) {
            EXPECT_EQ(PageSizeField(bytes), pageSize) << file.description;
        }
    }
}

TEST_F(HostileFilesTest, MakesTheSameBytesEachTime)
{
    const auto again = fbtest::MakeHostileFiles(folder_.MakeFolder("again"), real_);
    ASSERT_EQ(again.size(), files_.size());
    for (std::size_t i = 0; i < files_.size(); ++i) {
        ASSERT_EQ(again[i].description, files_[i].description);
        if (IsFile(files_[i].path)) {
            EXPECT_EQ(fbtest::ReadFile(again[i].path), fbtest::ReadFile(files_[i].path)) << files_[i].description;
        }
    }
}

// Refused with an error and left byte-identical; or, for a copy short of only free space,
// opened with the original's rows. Never a hang, never a crash.
TEST_F(HostileFilesTest, EachIsRefusedAtOnceAndLeftAsItWas)
{
    std::map<std::string, std::string> before;
    for (const auto& file : files_)
        if (IsFile(file.path))
            before[file.path] = fbtest::ReadFile(file.path);

    std::set<std::string> opened;
    for (const auto& [description, path] : files_) {
        SCOPED_TRACE(description);
        const auto outcome = fbtest::AttachWithin(path, "SYSDBA", "quiltbird", kLimit);
        ASSERT_TRUE(outcome.finished) << "still attaching after the limit: " << path;
        if (outcome.attached) {
            opened.insert(path);
            EXPECT_EQ(fbtest::ReadVersionRows(path), fbtest::VersionRows{"3.35"});
        } else {
            EXPECT_FALSE(outcome.error.empty());
        }
    }

    const std::size_t size = original_.size();
    EXPECT_LE(opened.size(), 1u);
    for (const auto& path : opened)
        EXPECT_EQ(fbtest::ReadFile(path).size(), size - 1) << path;
    for (const auto& [path, bytes] : before) {
        if (!opened.count(path)) {
            EXPECT_EQ(fbtest::ReadFile(path), bytes) << path;
        }
    }
    EXPECT_EQ(fbtest::ReadVersionRows(real_), fbtest::VersionRows{"3.35"});
}

// Pins why a program must keep such names from the client library: it crashes on them, so
// this runs it in a child process (isql-fb, over the same library). When a later library
// refuses them instead, this fails and MakeLinkLoops can join MakeHostileFiles.
TEST_F(HostileFilesTest, ALinkLoopCrashesTheClientLibrary)
{
    const QString isql = QStandardPaths::findExecutable("isql-fb");
    if (isql.isEmpty())
        GTEST_SKIP() << "isql-fb (package firebird3.0-utils) is not installed";
    for (const auto& [description, path] : fbtest::MakeLinkLoops(folder_.MakeFolder("loops"))) {
        SCOPED_TRACE(description);
        QProcess child;
        child.start(isql, {"-quiet"});
        child.write(QByteArray::fromStdString("connect '" + path + "' user SYSDBA;\n"));
        child.closeWriteChannel();
        const bool ended = child.waitForFinished(int(std::chrono::milliseconds(kLimit).count()));
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        ASSERT_TRUE(ended) << "still attaching after the limit: " << path;
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAll().toStdString();
    }
}

}  // namespace
