#pragma once
// The program's 32-bit linear congruential generator: each draw sets
// seed := seed * 134775813 + 1 (mod 2^32) and returns the high 32 bits of n * seed.

#include <cstdint>

// Inline, as the varying reduction draws hundreds of millions of times a run.
inline std::uint32_t& RandSeed()
{
    static std::uint32_t seed = 0;
    return seed;
}

void SeedRandomFromClock();

// A draw in 0..n-1 (0 when n is 0) from the given seed, which it advances.
inline std::uint32_t RandomBelowFrom(std::uint32_t& seed, std::uint32_t n)
{
    seed = seed * 134775813u + 1u;
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(n) * seed) >> 32);
}

// A draw in 0..n-1 (0 when n is 0).
inline std::uint32_t RandomBelow(std::uint32_t n)
{
    return RandomBelowFrom(RandSeed(), n);
}
