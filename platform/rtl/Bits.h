#pragma once
// A set of bits numbered from 0 to Size - 1. An index outside that range fails with
// EBitsError "Indice de bits hors limites".

#include <cstdint>
#include <vector>

class TBits {
public:
    int Size() const { return size_; }
    // New bits are clear; a negative size fails like a bad index.
    void SetSize(int size);

    bool Get(int index) const;
    void Set(int index, bool value);

    // The lowest clear bit, or Size when every bit is set.
    int OpenBit() const;

private:
    void Check(int index) const;

    int size_ = 0;
    std::vector<std::uint64_t> words_;
};
