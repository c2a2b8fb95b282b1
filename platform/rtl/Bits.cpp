/*
 * Packs the bits 64 to a word: bit i sits in word i / 64 at position i % 64, so bit 70 is position
 * 6 of word 1.
 */
#include "Bits.h"

#include "Exceptions.h"

#include <bit>

namespace {

constexpr int WordBits = 64;

}  // namespace

void TBits::Check(int index) const
{
    if (index < 0 || index >= size_)
        throw EBitsError("Indice de bits hors limites");
}

void TBits::SetSize(int size)
{
    if (size < 0)
        throw EBitsError("Indice de bits hors limites");
    if (size == size_)
        return;
    // The word count is rounded up: 64 bits take one word, 65 take two, and 0 takes none.
    words_.resize(std::size_t((size + WordBits - 1) / WordBits), 0);
    // Bits beyond the new size are cleared, so that growing again finds them clear.
    if (size % WordBits != 0)
        words_.back() &= (std::uint64_t(1) << (size % WordBits)) - 1;
    size_ = size;
}

bool TBits::Get(int index) const
{
    Check(index);
    return (words_[std::size_t(index / WordBits)] >> (index % WordBits)) & 1;
}

void TBits::Set(int index, bool value)
{
    Check(index);
    const std::uint64_t bit = std::uint64_t(1) << (index % WordBits);
    auto& word = words_[std::size_t(index / WordBits)];
    word = value ? (word | bit) : (word & ~bit);
}

int TBits::OpenBit() const
{
    for (std::size_t i = 0; i < words_.size(); ++i) {
        if (words_[i] == ~std::uint64_t(0))
            continue;
        // With 70 bits all set, word 0 is skipped and word 1 has six trailing ones, so the index
        // is 70, which equals the size and means that no bit is clear.
        const int index = int(i) * WordBits + std::countr_one(words_[i]);
        return index < size_ ? index : size_;
    }
    return size_;
}
