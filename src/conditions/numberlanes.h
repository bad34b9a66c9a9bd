#pragma once
// The other number conditions (counts per number, number sets, odd counts, equal numbers and
// pairs) as the engines judge all horses of a row's last race at once, from the counts of the
// other races: the last race adds 1 to the count of its start number.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "conditions/horsemask.h"
#include "conditions/rowconditions.h"

// Counts over the start numbers kept as 4-bit fields, start number n in field n - 1.
using NibbleCounts = std::uint64_t;

constexpr NibbleCounts NibbleOf(int startNr)
{
    return NibbleCounts{1} << (4 * (startNr - 1));
}

constexpr int Nibble(NibbleCounts counts, int startNr)
{
    return static_cast<int>((counts >> (4 * (startNr - 1))) & 0xF);
}

inline NumberCounts FromNibbles(NibbleCounts counts)
{
    NumberCounts all{};
    for (int n = 1; n <= StartNumbers; ++n)
        all[n] = Nibble(counts, n);
    return all;
}

// Whether the pair rules ("Krav" or "Ta bort" at least k pairs) remove a row with `pairs` numbers
// that occur at least twice.
inline bool PairRulesReject(const PreparedRowConditions& c, int pairs)
{
    for (int k = 1; k <= 3 && c.anyPairRule; ++k)
        if ((c.pairRules[k] == 1 && pairs < k) || (c.pairRules[k] == 2 && pairs >= k))
            return true;
    return false;
}

class OtherNumberLanes {
public:
    explicit OtherNumberLanes(const PreparedRowConditions& c) : c_(c)
    {
        const auto& eq = c.equalRule;
        repeatRulesOn_ = eq[1] || eq[2] || eq[3] || eq[4] || eq[5] || eq[6] || c.anyPairRule;
        bool oddRule = false;
        for (int k = 0; k <= PoolRaces; ++k)
            oddRule = oddRule || c.oddForbidden[k];
        on_ = c.switches.otherNumbers &&
              (c.countRuleNumbers != 0 || !c.numberSets.empty() || repeatRulesOn_ || oddRule);
        for (int k = 2; k <= PoolRaces; ++k)
            if (eq[k])
                forbiddenRepeats_ |= static_cast<std::uint8_t>(1u << k);
        for (const PreparedNumberSet& set : c.numberSets)
            setNibbles_.push_back(NibbleMask(set.members));
    }

    // Whether some rule can remove a row.
    bool On() const { return on_; }

    // The horses of `kept` in the last race whose rows the rules remove; counts: the other races.
    THorseMask Rejected(NibbleCounts counts, THorseMask kept) const
    {
        THorseMask rejected = CountRuleRejects(counts);
        if (rejected == AllHorses)
            return rejected;
        for (std::size_t s = 0; s < c_.numberSets.size(); ++s) {
            const PreparedNumberSet& set = c_.numberSets[s];
            const int k = NibbleSum(counts & setNibbles_[s]);
            rejected |= (SetRejects(set, k) ? static_cast<THorseMask>(~set.members) : 0) |
                        (SetRejects(set, k + 1) ? set.members : 0);
        }
        const int odd = NibbleSum(counts & OddNibbles);
        rejected |= (c_.oddForbidden[odd] ? EvenHorses : 0) | (c_.oddForbidden[odd + 1] ? OddHorses : 0);
        rejected &= AllHorses;
        if (repeatRulesOn_ || c_.equalRule[1])
            rejected |= RepeatRejects(counts, static_cast<THorseMask>(kept & ~rejected));
        return rejected;
    }

private:
    static constexpr std::uint64_t OddNibbles = 0x0F0F0F0F0F0F0F0Full;
    static constexpr std::uint64_t NibbleOnes = 0x1111111111111111ull;

    static int NibbleSum(NibbleCounts counts) { return static_cast<int>((counts * NibbleOnes) >> 60); }

    static NibbleCounts NibbleMask(THorseMask numbers)
    {
        NibbleCounts mask = 0;
        for (int n = 1; n <= StartNumbers; ++n)
            if (numbers & HorseBit(n))
                mask |= NibbleCounts{0xF} << (4 * (n - 1));
        return mask;
    }

    // A number with a count rule fails unless h is that number and its new count is allowed.
    THorseMask CountRuleRejects(NibbleCounts counts) const
    {
        THorseMask badNow = 0, badAfter = 0;
        for (THorseMask rest = c_.countRuleNumbers; rest; rest &= rest - 1) {
            const int n = std::countr_zero(rest) + 1;
            const int count = Nibble(counts, n);
            if ((c_.countForbidden[n] >> count) & 1)
                badNow |= HorseBit(n);
            if ((c_.countForbidden[n] >> (count + 1)) & 1)
                badAfter |= HorseBit(n);
        }
        if (std::popcount(badNow) >= 2)
            return AllHorses;
        if (badNow)
            return static_cast<THorseMask>((~badNow | (badAfter & badNow)) & AllHorses);
        return badAfter;
    }

    static bool SetRejects(const PreparedNumberSet& set, int k)
    {
        const bool inside = set.low <= k && k <= set.high;
        return (set.remove && inside) || (set.require && !inside);
    }

    // Equal numbers and pairs: the verdict depends only on how often h already occurs.
    THorseMask RepeatRejects(NibbleCounts counts, THorseMask kept) const
    {
        std::array<int, 8> numbersWithCount{};
        for (int n = 1; n <= StartNumbers; ++n)
            ++numbersWithCount[Nibble(counts, n)];
        std::uint8_t present = 0;
        int pairs = 0;
        for (int v = 0; v <= PoolRaces; ++v) {
            if (numbersWithCount[v])
                present |= static_cast<std::uint8_t>(1u << v);
            pairs += v >= 2 ? numbersWithCount[v] : 0;
        }
        std::array<bool, 7> rejectsAt{};
        for (int v = 0; v <= 5; ++v) {
            std::uint8_t after = present;
            if (numbersWithCount[v] == 1)
                after &= static_cast<std::uint8_t>(~(1u << v));
            after |= static_cast<std::uint8_t>(1u << (v + 1));
            const int pairsAfter = pairs + (v == 1);
            rejectsAt[v] = (after & forbiddenRepeats_) != 0 || (c_.equalRule[1] && pairsAfter == 0) ||
                           PairRulesReject(c_, pairsAfter);
        }
        THorseMask rejected = 0;
        for (THorseMask rest = kept; rest; rest &= rest - 1) {
            const int h = std::countr_zero(rest) + 1;
            if (rejectsAt[Nibble(counts, h)])
                rejected |= HorseBit(h);
        }
        return rejected;
    }

    const PreparedRowConditions& c_;
    bool on_ = false;
    bool repeatRulesOn_ = false;
    std::vector<NibbleCounts> setNibbles_;
    std::uint8_t forbiddenRepeats_ = 0;
};
