/*
 * Checks the string helpers Trim, ReplaceAll and Format on whole std::string values, where NUL and
 * non-ASCII bytes count as ordinary content.
 */
#include "rtl/Strings.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct TrimCase {
    std::string text;
    std::string expected;
};

class TrimTest : public ::testing::TestWithParam<TrimCase> {};

TEST_P(TrimTest, RemovesCodesUpTo32AtBothEndsOnly)
{
    EXPECT_EQ(Trim(GetParam().text), GetParam().expected);
}

// Texts with a NUL are given their length, or the literal would stop there. The bytes of é are
// negative where char is signed, so Trim must compare them as unsigned or it would strip them as
// codes below 32.
INSTANTIATE_TEST_SUITE_P(Strings, TrimTest, ::testing::Values(
    TrimCase{"/data/base.fdb", "/data/base.fdb"},
    TrimCase{"  /data/base.fdb  ", "/data/base.fdb"},
    TrimCase{std::string("\0\t\r\n\x1f /a\x01", 9), "/a"},
    TrimCase{" /mes dossiers/ma base.fdb\t", "/mes dossiers/ma base.fdb"},
    TrimCase{std::string(" \t\0\x20", 4), ""},
    TrimCase{"", ""},
    TrimCase{"\x7f/a\x7f", "\x7f/a\x7f"},
    TrimCase{" /Données/é ", "/Données/é"},
    TrimCase{"é", "é"}));

TEST(Strings, ReplaceAllReplacesEveryOccurrence)
{
    EXPECT_EQ(ReplaceAll("3.35", ".", ","), "3,35");
    EXPECT_EQ(ReplaceAll("3.40 à 3.57", ".", ","), "3,40 à 3,57");
    EXPECT_EQ(ReplaceAll("..a..", ".", ","), ",,a,,");
    // Matches are taken from the left and do not overlap: the first two letters become "b" and the
    // third stays.
    EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba");
    EXPECT_EQ(ReplaceAll("no dot", ".", ","), "no dot");
    EXPECT_EQ(ReplaceAll("abc", "", ","), "abc");
    EXPECT_EQ(ReplaceAll("", ".", ","), "");
}

TEST(Strings, FormatFillsPlaceholdersInOrder)
{
    EXPECT_EQ(Format("'%s' n'est pas une valeur en virgule flottante correcte", {"3,4.5"}),
              "'3,4.5' n'est pas une valeur en virgule flottante correcte");
    EXPECT_EQ(Format("'%s'", {""}), "''");
    EXPECT_EQ(Format("%s and %s", {"one", "two"}), "one and two");
    // An inserted argument is not scanned again, so its own %s survives.
    EXPECT_EQ(Format("100%% of %s", {"%s"}), "100% of %s");
    EXPECT_EQ(Format("lone % and %d stay%", {}), "lone % and %d stay%");
    EXPECT_THROW(Format("%s %s", {"one"}), std::invalid_argument);
}

}  // namespace
