#pragma once
// The start-number conditions as the engines judge all horses of a row's last race at once: a
// condition's hits over the other race slots, one more for the horses it marks in the last race,
// and the met conditions of each group counted per horse (LaneCounter) against the group's
// limits.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "conditions/horsemask.h"
#include "conditions/lanecounter.h"
#include "conditions/rowconditions.h"

// The horses of the last race for which bit `hits` of `counts` is set, a horse marked there
// adding one hit.
constexpr THorseMask HitLanes(std::uint8_t counts, int hits, THorseMask marked)
{
    return static_cast<THorseMask>(
        ((((counts >> hits) & 1) ? ~marked : 0) | (((counts >> (hits + 1)) & 1) ? marked : 0)) & AllHorses);
}

// The horses whose count lies in low..high (the counts are at most 255).
inline THorseMask CountedWithin(const LaneCounter& counts, int low, int high)
{
    low = std::max(low, 0);
    high = std::min(high, 255);
    if (high < low)
        return 0;
    return counts.Within(static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high));
}

// One start-number condition as the engines judge it: its hit counts that fail it (for a
// condition alone, the counts that remove the row; in a group, the counts at which it is not met),
// its groups (bit g: member of active group g) and its marks in the last race.
struct StartNrLaneTest {
    std::size_t index;  // the condition's entry in the walk's hits
    std::uint8_t failingHits;
    std::uint8_t groups;
    THorseMask marked;
};

// The horses of the last race whose rows the start-number conditions remove, from each
// condition's hits over the other race slots.
class StartNrLanes {
public:
    StartNrLanes() = default;
    // The groups' limits: [g] for g = 1..3.
    StartNrLanes(const std::vector<StartNrLaneTest>& tests,
                 const std::array<bool, StartNrGroupCount + 1>& active,
                 const std::array<int, StartNrGroupCount + 1>& low,
                 const std::array<int, StartNrGroupCount + 1>& high)
        : groupActive_(active), groupLow_(low), groupHigh_(high)
    {
        anyGroupActive_ = active[1] || active[2] || active[3];
        for (const StartNrLaneTest& test : tests) {
            const Test t{test.index, test.failingHits, test.groups, test.marked, GroupUnits(test.groups)};
            const bool sameForAll = t.marked == 0;
            if (t.groups == 0)
                (sameForAll ? aloneForAll_ : aloneByLane_).push_back(t);
            else
                (sameForAll ? groupedForAll_ : groupedByLane_).push_back(t);
        }
    }

    bool Any() const { return anyGroupActive_ || !aloneForAll_.empty() || !aloneByLane_.empty(); }

    // hits[i]: the hits of the condition with index i. A condition without marks in the last race
    // gives every horse of it the same verdict: it counts once for all lanes; only the others are
    // counted lane by lane.
    THorseMask Rejected(const std::uint8_t* hits) const
    {
        for (const Test& t : aloneForAll_)
            if ((t.failing >> hits[t.index]) & 1)
                return AllHorses;
        THorseMask rejected = 0;
        for (const Test& t : aloneByLane_)
            rejected |= HitLanes(t.failing, hits[t.index], t.marked);
        if (rejected == AllHorses || !anyGroupActive_)
            return rejected;
        std::uint32_t metByAll = 0;  // GroupField per group
        for (const Test& t : groupedForAll_)
            metByAll += ((t.failing >> hits[t.index]) & 1) ? 0 : t.groupUnits;
        // A condition whose mark in the last race does not change its verdict there counts once
        // for all lanes too.
        std::array<LaneCounter, StartNrGroupCount + 1> metByLane;
        for (const Test& t : groupedByLane_) {
            // Bit 0: not met for the horses it does not mark in the last race; bit 1: not met for
            // those it marks (one hit more).
            const unsigned failing = (t.failing >> hits[t.index]) & 3u;
            if (failing == 0) {
                metByAll += t.groupUnits;
                continue;
            }
            if (failing == 3)
                continue;
            const auto met = static_cast<THorseMask>((failing == 1 ? t.marked : ~t.marked) & AllHorses);
            for (int g = 1; g <= StartNrGroupCount; ++g)
                if ((t.groups >> g) & 1)
                    metByLane[g].Add(met);
        }
        for (int g = 1; g <= StartNrGroupCount; ++g) {
            if (!groupActive_[g])
                continue;
            const int fixed = GroupField(metByAll, g);
            const THorseMask within =
                CountedWithin(metByLane[g], groupLow_[g] - fixed, groupHigh_[g] - fixed);
            if (within == 0)  // the group's limits fail every horse
                return AllHorses;
            rejected |= static_cast<THorseMask>(~within);
        }
        return rejected & AllHorses;
    }

private:
    // The met conditions of the groups 1-3 counted in one word, GroupBits per group.
    static constexpr int GroupBits = 10;

    struct Test {
        std::size_t index;
        std::uint8_t failing;
        std::uint8_t groups;
        THorseMask marked;
        std::uint32_t groupUnits;  // 1 in the GroupField of each of its groups
    };

    static constexpr std::uint32_t GroupUnits(std::uint8_t groups)
    {
        std::uint32_t units = 0;
        for (int g = 1; g <= StartNrGroupCount; ++g)
            if ((groups >> g) & 1)
                units |= std::uint32_t{1} << (GroupBits * (g - 1));
        return units;
    }

    static constexpr int GroupField(std::uint32_t counts, int g)
    {
        return static_cast<int>((counts >> (GroupBits * (g - 1))) & ((1u << GroupBits) - 1));
    }

    std::array<bool, StartNrGroupCount + 1> groupActive_{};
    std::array<int, StartNrGroupCount + 1> groupLow_{}, groupHigh_{};
    bool anyGroupActive_ = false;
    // The conditions by kind: alone or in a group, with the same verdict for every horse of the
    // last race (no mark there) or one per horse.
    std::vector<Test> aloneForAll_, aloneByLane_, groupedForAll_, groupedByLane_;
};
