// The database parameter block made from TIBDatabase::Params.
#include "db/IBParams.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <ibase.h>

namespace {

// Builds one expected item: the code, the length in a single byte, then the text without an end
// mark. "SYSDBA" becomes the code, 6 and six letters. One length byte can describe at most 255
// characters.
std::string Item(char item, const std::string& value) { return std::string{item, char(value.size())} + value; }

TEST(IBParams, TheThreeLinesInTheirOrderAfterTheVersionByte)
{
    const std::string block =
        DatabaseParameterBlock({"user_name=SYSDBA", "password=quiltbird", "lc_ctype=ISO8859_1"});
    // The block is compared byte for byte: 1 for the version, then 8, 11 and 11 for the items, 31
    // in all. The items follow the order of the lines.
    EXPECT_EQ(block, std::string(1, char(isc_dpb_version1)) + Item(isc_dpb_user_name, "SYSDBA") +
                         Item(isc_dpb_password, "quiltbird") + Item(isc_dpb_lc_ctype, "ISO8859_1"));
}

TEST(IBParams, ValueIsTheTextAfterTheFirstEqualsSignUnchanged)
{
    // Only the first equals sign separates. The second line gives the five characters " a=b ",
    // with both blanks and the inner sign kept, since trimming would change a password.
    EXPECT_EQ(DatabaseParameterBlock({"lc_ctype=UTF8", "password= a=b "}),
              std::string(1, char(isc_dpb_version1)) + Item(isc_dpb_lc_ctype, "UTF8") +
                  Item(isc_dpb_password, " a=b "));
}

TEST(IBParams, NamesIgnoreCaseAndThePrefixBlankLinesAreSkipped)
{
    EXPECT_EQ(DatabaseParameterBlock({"", "USER_NAME=x", "  ", "isc_dpb_password=y"}),
              std::string(1, char(isc_dpb_version1)) + Item(isc_dpb_user_name, "x") + Item(isc_dpb_password, "y"));
    // Blank lines alone still give a valid block, made of the version byte only.
    EXPECT_EQ(DatabaseParameterBlock({""}), std::string(1, char(isc_dpb_version1)));
}

TEST(IBParams, RejectsWhatItCannotPass)
{
    // The four lines fail for different reasons: a name that is not supported, no equals sign, a
    // blank that makes the name a different one, and a value of 256 characters, one more than the
    // length byte can state.
    for (const std::string& line : std::vector<std::string>{"role=ADMIN", "user_name", " user_name=x",
                                                          "password=" + std::string(256, 'p')}) {
        // The trace is cut to 20 characters so that the long value does not flood a failure
        // message.
        SCOPED_TRACE(line.substr(0, 20));
        EXPECT_THROW(DatabaseParameterBlock({line}), EIBClientError);
    }
    // The loop above already requires this line to raise, so only the text of the message is
    // checked here.
    try {
        DatabaseParameterBlock({"role=ADMIN"});
    } catch (const EIBClientError& error) {
        EXPECT_EQ(error.Message(), "Database parameter \"role\" is not supported (user_name, password, lc_ctype)");
    }
}

TEST(IBParams, ParameterValueByName)
{
    EXPECT_EQ(DatabaseParameter({"user_name=SYSDBA", "lc_ctype=UTF8"}, "lc_ctype"), "UTF8");
    // A parameter that is not listed gives an empty text and raises nothing.
    EXPECT_EQ(DatabaseParameter({"user_name=SYSDBA"}, "lc_ctype"), "");
}

}  // namespace
