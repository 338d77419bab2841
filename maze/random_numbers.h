#pragma once
// Random numbers that are the same on every machine and with every standard
// library: SplitMix64 for the stream, and bounded numbers by rejecting the
// uneven top of the range (the standard distributions differ between
// libraries).

#include <cstdint>

class RandomNumbers {
public:
    explicit RandomNumbers(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (m_state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // Evenly one of 0 to bound - 1; bound > 0.
    std::uint64_t Below(std::uint64_t bound) {
        // The largest multiple of bound that the stream can reach, as a limit.
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        std::uint64_t x;
        do x = Next();
        while (x >= limit);
        return x % bound;
    }

private:
    std::uint64_t m_state;
};
