#pragma once
// The program's 32-bit linear congruential generator: each draw sets
// seed := seed * 134775813 + 1 (mod 2^32) and returns the high 32 bits of n * seed.

#include <array>
#include <cstddef>
#include <cstdint>

// Inline, as the varying reduction draws hundreds of millions of times a run.
inline std::uint32_t& RandSeed()
{
    static std::uint32_t seed = 0;
    return seed;
}

void SeedRandomFromClock();

constexpr std::uint32_t RandomMultiplier = 134775813u;
constexpr std::uint32_t RandomIncrement = 1u;

// The draw in 0..n-1 that a seed, once advanced, gives.
constexpr std::uint32_t DrawOfAdvancedSeed(std::uint32_t seed, std::uint32_t n)
{
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(n) * seed) >> 32);
}

// A draw in 0..n-1 (0 when n is 0) from the given seed, which it advances.
inline std::uint32_t RandomBelowFrom(std::uint32_t& seed, std::uint32_t n)
{
    seed = seed * RandomMultiplier + RandomIncrement;
    return DrawOfAdvancedSeed(seed, n);
}

// The seed that k draws leave, for k = 1..Draws, as seed * multiplier[k] + increment[k]: each
// one computed from the first seed alone, so that a row's draws need not wait on one another.
template <int Draws>
struct SeedsAhead {
    std::array<std::uint32_t, Draws + 1> multiplier{};
    std::array<std::uint32_t, Draws + 1> increment{};

    constexpr SeedsAhead()
    {
        multiplier[0] = 1;
        for (int k = 1; k <= Draws; ++k) {
            const auto at = static_cast<std::size_t>(k);
            multiplier[at] = multiplier[at - 1] * RandomMultiplier;
            increment[at] = increment[at - 1] * RandomMultiplier + RandomIncrement;
        }
    }
    constexpr std::uint32_t After(std::uint32_t seed, int k) const
    {
        return seed * multiplier[static_cast<std::size_t>(k)] + increment[static_cast<std::size_t>(k)];
    }
};

// A draw in 0..n-1 (0 when n is 0).
inline std::uint32_t RandomBelow(std::uint32_t n)
{
    return RandomBelowFrom(RandSeed(), n);
}
