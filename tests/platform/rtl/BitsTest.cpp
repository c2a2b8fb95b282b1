// TBits: size, bits, the lowest clear bit, and the index check.
#include "rtl/Bits.h"
#include "rtl/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(Bits, NewBitsAreClear)
{
    TBits bits;
    EXPECT_EQ(bits.Size(), 0);
    bits.SetSize(70);
    EXPECT_EQ(bits.Size(), 70);
    for (int i = 0; i < 70; ++i)
        EXPECT_FALSE(bits.Get(i));
}

TEST(Bits, SetAndClear)
{
    TBits bits;
    // With 130 bits, the indices 0, 64 and 129 lie in different groups of 64, so a bit written to
    // the wrong group is noticed.
    bits.SetSize(130);
    bits.Set(0, true);
    bits.Set(64, true);
    bits.Set(129, true);
    EXPECT_TRUE(bits.Get(0));
    EXPECT_TRUE(bits.Get(64));
    EXPECT_TRUE(bits.Get(129));
    EXPECT_FALSE(bits.Get(1));
    bits.Set(64, false);
    EXPECT_FALSE(bits.Get(64));
}

TEST(Bits, OpenBitIsTheLowestClearBitElseTheSize)
{
    TBits bits;
    EXPECT_EQ(bits.OpenBit(), 0);
    bits.SetSize(3);
    EXPECT_EQ(bits.OpenBit(), 0);
    bits.Set(0, true);
    bits.Set(2, true);
    EXPECT_EQ(bits.OpenBit(), 1);
    bits.Set(1, true);
    // A full set has no clear bit, and the answer is then the size, one past the last valid index.
    EXPECT_EQ(bits.OpenBit(), 3);
    bits.SetSize(100);
    for (int i = 0; i < 100; ++i)
        bits.Set(i, true);
    EXPECT_EQ(bits.OpenBit(), 100);
    bits.Set(77, false);
    EXPECT_EQ(bits.OpenBit(), 77);
}

TEST(Bits, ShrinkingThenGrowingGivesClearBits)
{
    TBits bits;
    bits.SetSize(10);
    // Bit 8 is cut off by the size of 5. Growing back to 10 must not bring its old value to light.
    bits.Set(8, true);
    bits.SetSize(5);
    bits.SetSize(10);
    EXPECT_FALSE(bits.Get(8));
}

TEST(Bits, AnIndexOutsideTheSetFails)
{
    TBits bits;
    bits.SetSize(4);
    for (int index : {-1, 4, 1000}) {
        try {
            bits.Get(index);
            // FAIL returns from the test and throws nothing, so the handler below cannot swallow
            // it.
            FAIL() << index;
        } catch (const EBitsError& error) {
            EXPECT_EQ(error.Message(), "Indice de bits hors limites");
            EXPECT_STREQ(error.ClassName(), "EBitsError");
        }
        EXPECT_THROW(bits.Set(index, true), EBitsError);
    }
    EXPECT_THROW(bits.SetSize(-1), EBitsError);
    // The refused size must leave the set as it was.
    EXPECT_EQ(bits.Size(), 4);
}

}  // namespace
