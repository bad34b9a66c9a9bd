#pragma once
// The row difference of the varying reduction: whether a row shares more races with a kept row
// than "Radskillnad" allows, asked of an index of the kept rows instead of a pass over them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/variabl.h"

// The kept rows seen as their projections on every set of races 1-6 that two rows may not
// share: a candidate shares too many races with some kept row exactly when one of its
// projections is already present. One bit set per subset of races, indexed directly by the
// start numbers of the subset's races.
class RowDifferenceIndex {
public:
    // rowDifference 1-5: two rows must differ in at least that many of the races 1-6.
    explicit RowDifferenceIndex(int rowDifference);
    // True when the packed row shares more races with some added row than allowed.
    bool TooClose(std::uint32_t packed) const;
    // True when the races 1..race of the packed row alone share more races with some added row
    // than allowed, counting only the sets of races whose last is `race` (the others are those of
    // the races before it). The later races' nibbles play no part.
    bool TooCloseEndingAt(std::uint32_t packed, int race) const;
    void Add(std::uint32_t packed);
    // True when two of the given packed rows share more races than allowed (the added rows
    // play no part).
    bool AnyTwoTooClose(const std::vector<std::uint32_t>& rows) const;

private:
    // The subset's races, as runs of neighbouring race nibbles: a key is the packed row with the
    // other races' nibbles taken out, each run shifted down into place (at most three runs).
    struct Subset {
        std::array<int, 3> shifts{};
        std::array<std::uint32_t, 3> masks{};  // in place in the key; 0 for no run
        std::size_t firstWord = 0;             // its bits in bits_, a bit a key
        std::uint32_t Key(std::uint32_t packed) const
        {
            return ((packed >> shifts[0]) & masks[0]) | ((packed >> shifts[1]) & masks[1]) |
                   ((packed >> shifts[2]) & masks[2]);
        }
    };
    static Subset SubsetOf(unsigned mask);
    // 1 when an added row has the packed row's start numbers in the subset's races, else 0.
    std::uint64_t Held(const Subset& subset, std::uint32_t packed) const
    {
        const std::uint32_t key = subset.Key(packed);
        return (bits_[subset.firstWord + key / 64] >> (key % 64)) & 1;
    }

    std::vector<Subset> subsets_;                             // by their last race
    std::vector<std::uint64_t> bits_;                         // every subset's, one after the other
    std::array<std::size_t, RaceSlots + 1> firstEndingAt_{};  // [race]: the first subset ending there
};
