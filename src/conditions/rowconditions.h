#pragma once
// Row conditions: what every condition that acts on single rows means. The conditions are
// read and prepared once per construction (PrepareRowConditions) and then only ever reject
// rows; the engines apply them with walks of their own (the plain statement of the tests on
// one row is the tests' reference model, tests/support/rowmodel.h).

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "conditions/horsemask.h"
#include "conditions/pointsconditions.h"
#include "model/variabl.h"

// The four condition switches of the main window (the table ConditionSwitches).
using ConstructionSwitches = TConditionSwitches;

constexpr int StartNrGroupCount = 3;

// The groups over the start-number conditions as the construction takes them: per group
// g = 1..3 whether it is active, which conditions are its members and its limits. Index 0 is
// unused.
struct StartNrGroupSettings {
    std::array<bool, StartNrGroupCount + 1> active{};
    std::array<std::array<bool, ConditionCount + 1>, StartNrGroupCount + 1> member{};
    std::array<byte, StartNrGroupCount + 1> low{};
    std::array<byte, StartNrGroupCount + 1> high{};

    // The groups that condition c counts in (bit g): a member counts only in an active group.
    std::uint8_t GroupsOf(int c) const
    {
        std::uint8_t groups = 0;
        for (int g = 1; g <= StartNrGroupCount; ++g)
            if (active[g] && member[g][c])
                groups |= static_cast<std::uint8_t>(1u << g);
        return groups;
    }
};

// The groups as the tables hold them now (ConditionGroupActive, ConditionGroupMembers,
// ConditionGroupLimits).
StartNrGroupSettings CurrentStartNrGroupSettings();

// ---- The conditions prepared for one construction ----

struct PreparedStartNrCondition {
    int number = 0;                                 // 1..100
    std::array<THorseMask, RaceSlots + 1> marks{};  // [slot]: the start numbers marked
    std::uint8_t forbiddenCounts = 0;               // bit k: exactly k hits are forbidden
    std::uint8_t groups = 0;                        // bit g: member of active group g (1..3)
};

struct PreparedSumCondition {
    int number = 0;
    int32 min = 0, max = 0, mode = 0;
    std::array<std::array<int32, StartNumbers + 1>, RaceSlots + 1> points{};  // [slot][h]
};

struct PreparedProductCondition {
    int number = 0;
    double min = 0.0, max = 0.0;
    int32 mode = 0;
    std::array<std::array<int32, StartNumbers + 1>, RaceSlots + 1> factors{};  // ProductFactor of the points
};

struct PreparedNumberSet {
    THorseMask members = 0;  // the start numbers in the set
    int low = 0, high = 0;   // "Lägst", "Högst"
    bool require = false;    // "Krav"
    bool remove = false;     // "Ta bort"
};

struct PreparedRowConditions {
    ConstructionSwitches switches;

    // Payout interval: streck percentages per slot and start number, and the product bounds.
    std::array<std::array<std::int64_t, StartNumbers + 1>, RaceSlots + 1> streckPercent{};
    bool payoutLowOn = false;   // estimate below PayoutMin removed: product above boundLow
    bool payoutHighOn = false;  // estimate above PayoutMax removed: product below boundHigh
    double boundLow = 0.0, boundHigh = 0.0;

    // Start-number conditions that take part, in order of their numbers, and the groups.
    std::vector<PreparedStartNrCondition> startNr;
    std::array<bool, StartNrGroupCount + 1> groupActive{};
    std::array<std::uint8_t, StartNrGroupCount + 1> groupLow{}, groupHigh{};

    std::vector<PreparedSumCondition> sums;
    std::vector<PreparedProductCondition> products;

    // Other number conditions.
    THorseMask countRuleNumbers = 0;                              // the numbers with a count rule
    std::array<std::uint8_t, StartNumbers + 1> countForbidden{};  // [n]: bit k = count k forbidden
    std::vector<PreparedNumberSet> numberSets;
    std::array<bool, 8> equalRule{};          // [1] at least one repeat; [2..6] exactly k removed
    std::array<bool, 8> oddForbidden{};       // [k]: exactly k odd numbers removed
    std::array<std::uint8_t, 4> pairRules{};  // [1..3]: 0 none, 1 "Krav", 2 "Ta bort"
    bool anyPairRule = false;

    bool anyGroupActive() const { return groupActive[1] || groupActive[2] || groupActive[3]; }
    bool payoutTest() const { return payoutLowOn || payoutHighOn; }
};

// A horse's streck as a whole percentage of its race's streck sum, rounded half to even, in 64
// bits whatever the values: 0 for a horse without streck (0 or less) or in a race whose sum is
// not above 0, and at least 1 for every other horse. The payout interval's factor of a horse:
// the construction multiplies by it, the candidate test by it or by 1 where it is 0.
std::int64_t WholeStreckPercent(std::int64_t streck, std::int64_t sum);

// Reads every condition as it stands and prepares it for the tests; the product bounds are
// taken from their mantissas and exponents as ComputeProductBounds gives them. Changes nothing.
PreparedRowConditions PrepareRowConditions(const ConstructionSwitches& switches,
                                           const StartNrGroupSettings& groups);
// Only the payout interval's bounds and the other number conditions: the part of the
// preparation that the reduction's candidate test shares (it prepares the start-number and
// points tests its own way).
PreparedRowConditions PreparePayoutAndNumberConditions(const ConstructionSwitches& switches);

// c(n) for n = 1..15: in how many of the races 1-6 start number n is the pick.
using NumberCounts = std::array<int, StartNumbers + 1>;

// False when the other number conditions, switched on, remove a row with these counts.
bool PassesOtherNumberConditions(const PreparedRowConditions& prepared, const NumberCounts& counts);
