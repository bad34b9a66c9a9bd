/*
 * Builds every set of races 1..PoolRaces whose size is the number of shared races that makes two
 * rows too close. Each set gets a bit set addressed by the start-number nibbles of its races. Add
 * sets a row's bit in every set, and TooClose tests them. TooCloseEndingAt tests only the sets
 * whose highest race is the given one, and AnyTwoTooClose instead compares a batch of rows among
 * themselves by sorting their projections.
 */
#include "reduction/rowdifferenceindex.h"

#include <algorithm>
#include <bit>

#include "conditions/packedrow.h"

RowDifferenceIndex::RowDifferenceIndex(int rowDifference)
{
    // Two rows that share `shared` of the races 1-6 are too close.
    const int shared = PoolRaces + 1 - std::clamp(rowDifference, 1, 5);
    for (int last = 1; last <= PoolRaces; ++last) {
        firstEndingAt_[static_cast<std::size_t>(last)] = subsets_.size();
        // Masks from 1 << (last-1) up to below 1 << last are exactly those whose highest race is
        // last, so subsets_ is grouped by last race.
        for (unsigned mask = 1u << (last - 1); mask < (1u << last); ++mask)
            if (std::popcount(mask) == shared) {
                subsets_.push_back(SubsetOf(mask));
                subsets_.back().firstWord = bits_.size();
                bits_.resize(bits_.size() + (std::size_t{1} << (4 * shared)) / 64 + 1, 0);
            }
    }
    // The closing bound that TooCloseEndingAt reads for the highest race.
    firstEndingAt_[PoolRaces + 1] = subsets_.size();
}

RowDifferenceIndex::Subset RowDifferenceIndex::SubsetOf(unsigned mask)
{
    Subset subset;
    int run = -1;
    int placed = 0;  // nibbles of the key below the race looked at
    // Walks from the highest race down, placing each chosen race's nibble above those already
    // placed. Neighbouring races share one run and one shift: for races 2, 3 and 5, race 5 starts
    // run 0 at nibble 0, race 3 starts run 1 at nibble 1, and race 2 extends it to nibble 2.
    for (int r = PoolRaces; r >= 1; --r) {
        if (!(mask & (1u << (r - 1))))
            continue;
        const bool continuesRun = r < PoolRaces && (mask & (1u << r));
        if (!continuesRun)
            subset.shifts[static_cast<std::size_t>(++run)] = NibbleShift(r) - 4 * placed;
        subset.masks[static_cast<std::size_t>(run)] |= std::uint32_t{0xF} << (4 * placed);
        ++placed;
    }
    return subset;
}

bool RowDifferenceIndex::TooClose(std::uint32_t packed) const
{
    for (const Subset& subset : subsets_)
        if (Held(subset, packed) != 0)
            return true;
    return false;
}

bool RowDifferenceIndex::TooCloseEndingAt(std::uint32_t packed, int race) const
{
    const auto first =
        subsets_.begin() + static_cast<std::ptrdiff_t>(firstEndingAt_[static_cast<std::size_t>(race)]);
    const auto end =
        subsets_.begin() + static_cast<std::ptrdiff_t>(firstEndingAt_[static_cast<std::size_t>(race) + 1]);
    return std::any_of(first, end,
                       [this, packed](const Subset& subset) { return Held(subset, packed) != 0; });
}

bool RowDifferenceIndex::AnyTwoTooClose(const std::vector<std::uint32_t>& rows) const
{
    // Uses no bits: two rows whose keys become equal neighbours after sorting agree on every race
    // of that subset.
    std::vector<std::uint32_t> keys(rows.size());
    for (const Subset& subset : subsets_) {
        std::transform(rows.begin(), rows.end(), keys.begin(),
                       [&subset](std::uint32_t packed) { return subset.Key(packed); });
        std::sort(keys.begin(), keys.end());
        if (std::adjacent_find(keys.begin(), keys.end()) != keys.end())
            return true;
    }
    return false;
}

void RowDifferenceIndex::Add(std::uint32_t packed)
{
    for (const Subset& subset : subsets_) {
        const std::uint32_t key = subset.Key(packed);
        // Setting a bit that is already set changes nothing, so adding the same row twice is
        // harmless.
        bits_[subset.firstWord + key / 64] |= std::uint64_t{1} << (key % 64);
    }
}
