/*
 * Converts text to long double through StrToFloat under a chosen decimal separator, and checks
 * both the values and the error messages. The separator is one setting shared by the whole
 * program, so each test sets it before converting and the fixture puts the old one back. Two
 * tables drive the parameterised tests, one of texts that must convert and one of texts that must
 * raise EConvertError. The remaining tests cover precision, a change of separator between calls,
 * and loading it from the system locale.
 */
#include "rtl/Exceptions.h"
#include "rtl/FloatConvert.h"
#include "rtl/Strings.h"

#include <gtest/gtest.h>

#include <QLocale>

namespace {

// Each case sets the separator it needs; the setting is put back afterwards.
class FloatConvert : public ::testing::Test {
protected:
    void TearDown() override { SetDecimalSeparator(saved_); }

private:
    // Filled when the fixture is constructed, before the test body sets a separator of its own.
    // googletest builds a new fixture for each test, so the value is always the one found at its
    // start.
    char saved_ = DecimalSeparator();
};

struct Accepted {
    char separator;
    std::string text;
    long double expected;
};

class FloatConvertAccepts : public FloatConvert, public ::testing::WithParamInterface<Accepted> {};

// Exact equality throughout: the literals are the nearest long doubles to their
// decimals, which is what the conversion must give.
TEST_P(FloatConvertAccepts, GivesTheNearestLongDouble)
{
    SetDecimalSeparator(GetParam().separator);
    EXPECT_EQ(StrToFloat(GetParam().text), GetParam().expected) << "text: \"" << GetParam().text << '"';
}

// The L suffix matters, since a plain literal would already be rounded to double. Spaces around
// the number are accepted, a digit may be absent on one side of the separator, and trailing zeros
// change nothing.
INSTANTIATE_TEST_SUITE_P(Rtl, FloatConvertAccepts, ::testing::Values(
    Accepted{'.', "4.01", 4.01L}, Accepted{'.', "4.010", 4.01L},
    Accepted{'.', "3.4", 3.4L}, Accepted{'.', "3.40", 3.4L},
    Accepted{'.', "3.57", 3.57L}, Accepted{'.', "3.570", 3.57L},
    Accepted{',', "4,01", 4.01L}, Accepted{',', "4,010", 4.01L},
    Accepted{',', "3,4", 3.4L}, Accepted{',', "3,570", 3.57L},
    Accepted{',', ReplaceAll("3.35", ".", ","), 3.35L},
    Accepted{'.', " 3.35 ", 3.35L}, Accepted{'.', "   3.35", 3.35L},
    Accepted{'.', "+1.5", 1.5L}, Accepted{'.', "-2", -2.0L},
    Accepted{'.', "1e2", 100.0L}, Accepted{'.', "1.5E-1", 0.15L},
    Accepted{',', "  -0,5e+1  ", -5.0L}, Accepted{'.', "1.", 1.0L},
    Accepted{'.', ".5", 0.5L}, Accepted{'.', "007", 7.0L},
    Accepted{'.', "4.011", 4.011L}, Accepted{'.', "3.571", 3.571L}));

struct Rejected {
    char separator;
    std::string text;
};

class FloatConvertRejects : public FloatConvert, public ::testing::WithParamInterface<Rejected> {};

TEST_P(FloatConvertRejects, QuotesTheTextAsGiven)
{
    SetDecimalSeparator(GetParam().separator);
    // The message quotes the text untrimmed, so a single space must appear as ' ' between the
    // quotes.
    const std::string expected = "'" + GetParam().text + "' n'est pas une valeur en virgule flottante correcte";
    try {
        StrToFloat(GetParam().text);
        ADD_FAILURE() << "converted: \"" << GetParam().text << '"';
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.Message(), expected);
        EXPECT_STREQ(error.ClassName(), "EConvertError");
    }
}

// Only spaces are tolerated around a number: a tab or a newline is refused. The text with a NUL is
// built with its length of 4, as a plain literal would end at the NUL and convert as 3.4.
INSTANTIATE_TEST_SUITE_P(Rtl, FloatConvertRejects, ::testing::Values(
    Rejected{'.', ""}, Rejected{'.', " "}, Rejected{',', "   "},
    Rejected{'.', "3.4.5"}, Rejected{',', "3,4,5"}, Rejected{'.', "3 .4"}, Rejected{'.', "- 2"},
    Rejected{'.', "3,35"}, Rejected{',', "3.35"},
    Rejected{'.', "abc"}, Rejected{'.', "3.4a"}, Rejected{'.', "1e"}, Rejected{'.', "1e+"},
    Rejected{'.', "e5"}, Rejected{'.', "."}, Rejected{',', ","}, Rejected{'.', "-.e1"},
    Rejected{'.', "+-2"}, Rejected{'.', "1e+-2"}, Rejected{'.', "\t3.4"}, Rejected{'.', "3.4\n"},
    Rejected{'.', "0x1p3"}, Rejected{'.', "inf"}, Rejected{'.', "-infinity"}, Rejected{'.', "nan"},
    Rejected{'.', "1e99999"}, Rejected{'.', std::string("3.4\0", 4)},
    Rejected{'.', "3.40 à 3.57"}, Rejected{',', ReplaceAll("3.40 à 3.57", ".", ",")}));

// The value is not rounded through double on the way: 4.01 as a double differs from 4.01L.
TEST_F(FloatConvert, KeepsExtendedPrecision)
{
    SetDecimalSeparator('.');
    EXPECT_NE(StrToFloat("4.01"), static_cast<long double>(4.01));
    EXPECT_GT(StrToFloat("4.011"), 4.01L);
    EXPECT_LT(StrToFloat("3.39"), 3.4L);
}

TEST_F(FloatConvert, SeparatorIsReadAtEachCall)
{
    SetDecimalSeparator(',');
    EXPECT_EQ(StrToFloat("3,35"), 3.35L);
    EXPECT_THROW(StrToFloat("3.35"), EConvertError);
    SetDecimalSeparator('.');
    EXPECT_EQ(StrToFloat("3.35"), 3.35L);
    EXPECT_THROW(StrToFloat("3,35"), EConvertError);
}

TEST_F(FloatConvert, LoadsTheSeparatorOfTheSystemLocale)
{
    // Any value the locale is unlikely to use will do here: if loading did nothing, '#' would
    // remain and the comparison would fail.
    SetDecimalSeparator('#');
    LoadDecimalSeparatorFromLocale();
    const QString point = QLocale::system().decimalPoint();
    // The setting is a single char, so a locale whose decimal point is longer than one character
    // or lies outside ASCII must fall back to '.'.
    const char expected = point.size() == 1 && point[0].unicode() < 0x80 ? point[0].toLatin1() : '.';
    EXPECT_EQ(DecimalSeparator(), expected);
}

}  // namespace
