#pragma once
// The candidate test of the varying reduction: the restrictions ticked for a run, read and
// prepared once, and the verdict on rows. The chance evaluation values the rows that the
// reduction makes, so it tests rows with this same test.
//
// Everything the tests need of a row adds up (or multiplies up) over its race slots: the ABCD
// pattern, the hits of each start-number condition, the number counts, the points sums and
// products and the streck product. A walk over rows (CandidateWalk) keeps per level what the
// slots entered so far give and extends it as one slot changes, in the order of
// CandidateWalkSlots: races 1-5, the dummy slot 7, and last race 6, whose horses are judged
// together as a 15-bit mask. A row alone is judged by the same walk, so the verdict on a row
// is one rule wherever it is asked for.
//
// The rules are those of the construction, through the same code: the pattern-level conditions
// ticked, read from their planes (PatternAllowed), the start-number conditions and their groups
// (StartNrLanes), the sums, products and the payout interval decided level by level (BoundTests;
// a test that can remove no row is never looked at), the other number conditions
// (OtherNumberLanes). Where the candidate test differs from the construction on purpose, its
// preparation says so:
// - a start-number condition's counts marked unreachable neither remove a row nor count as met
//   in a group;
// - a points sum adds the points of races 1-6 only, not those of the dummy slot;
// - a product's bounds take an exponent out of range as 0 (ProductBound's fallback);
// - in the payout interval a horse without streck counts as 1 (the construction: 0), and the
//   dummy slot's horses as their own streck percentage (the construction: 1).

#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "conditions/boundtests.h"
#include "conditions/numberlanes.h"
#include "conditions/pointsconditions.h"
#include "conditions/rowconditions.h"
#include "conditions/startnrlanes.h"
#include "model/domain.h"
#include "model/variabl.h"

// The race slot of each walk level 1-7: races 1-5, the dummy slot, and race 6 last.
constexpr std::array<int, RaceSlots + 1> CandidateWalkSlots = {0, 1, 2, 3, 4, 5, 7, 6};
constexpr int CandidateLastRace = 6;     // the race whose horses are judged together
constexpr int CandidateLevelsAbove = 6;  // the levels entered before it

// What the reduction and the chance evaluation tell when no row passes the ticked restrictions.
inline const QString NoRowPassesMessage = QStringLiteral("Ingen rad klarar begränsningarna.");

// Per race slot 1-7 the start numbers that the rows take, ascending.
using SlotHorses = std::array<std::vector<std::uint8_t>, RaceSlots + 1>;

class CandidateTest {
public:
    // Reads the restrictions as the tables hold them now. payoutSwitch: the payout interval
    // is switched on (it takes effect only with streck); groups: the condition groups.
    CandidateTest(const ReductionRestrictions& on, bool payoutSwitch, const StartNrGroupSettings& groups);
    // A walk refers to its test: the test stays where it is made.
    CandidateTest(const CandidateTest&) = delete;
    CandidateTest& operator=(const CandidateTest&) = delete;

    // False when a ticked restriction removes the row of start numbers for race slots 1-7.
    bool Passes(const RowNumbers& row) const;

private:
    friend class CandidateWalk;

    void PrepareAllowedPatterns();
    void PrepareStartNrTests(const StartNrGroupSettings& groups);
    void PreparePointsTests();
    void PreparePayoutTest();
    void PrepareBoundTests();
    THorseMask PatternPassing(int patternAbove) const;

    ReductionRestrictions on_;
    PreparedRowConditions shared_;  // payout bounds and the other number conditions
    std::vector<bool> allowedPattern_;
    std::array<std::array<int, StartNumbers + 1>, RaceSlots + 1> patternPart_{};  // [slot][h]
    std::array<THorseMask, 4> lastRaceGroups_{};  // [g - 1]: the horses of the last race in group g

    bool startNrOn_ = false;
    std::size_t startNrCount_ = 0;
    std::vector<std::uint8_t> hitOf_;  // [SlotCell(level, h) * startNrCount_ + i]: 1 = marked
    StartNrLanes startNr_;

    BoundTests<SumKind> sums_;
    BoundTests<ProductKind> products_;  // the payout interval among them
    bool removesEveryRow_ = false;

    std::array<std::array<NibbleCounts, StartNumbers + 1>, RaceSlots + 1> countOf_{};  // [slot][h]
    OtherNumberLanes numbers_;
};

// One walk over rows of a CandidateTest: per level of CandidateWalkSlots what the slots entered
// so far give. Each thread walks with a walk of its own.
class CandidateWalk {
public:
    explicit CandidateWalk(const CandidateTest& test);

    // Level `level` (1-6) := the level above with start number h in its race slot; false when
    // every row below fails (a sum, a product or the payout interval decided there).
    bool Enter(int level, int h);
    // After levels 1-6: the horses of `among` in the last race whose rows pass.
    THorseMask PassingHorses(THorseMask among = AllHorses) const;
    // Enters levels 1-6 with the start numbers of a row for race slots 1-7, as Enter does, and
    // returns the verdict on the row.
    bool EnterRow(const RowNumbers& row);

private:
    struct Tally {
        int pattern = 0;                // the ABCD pattern less 1, built slot by slot
        NibbleCounts numberCounts = 0;  // how often each start number is the pick in races 1-6
        std::array<std::uint8_t, ConditionCount> startNrHits{};
    };

    const CandidateTest& test_;
    std::array<Tally, CandidateLevelsAbove + 1> tally_;  // [level]
    BoundTests<SumKind>::Levels sums_;
    BoundTests<ProductKind>::Levels products_;
};

// Walks the rows of `horses` level by level from `level` on (the levels above entered in
// `walk`), as an odometer over the levels of races 1-5 and the dummy slot; the visitor follows:
//   Enter(level, h)            start number h at the level, before the rows below are judged
//   bool GoOn(level)           false stops the walk
//   NonePass(level)            every row below the level's horse fails
//   LastRace(passing)          at level 6: the horses of the last race whose rows pass
//   Left(level)                every horse of the level was walked
//   bool Stopped()             the walk was stopped
template <typename Visitor>
void WalkCandidateLevels(CandidateWalk& walk, const SlotHorses& horses, int level, Visitor& visitor)
{
    for (const int h :
         horses[static_cast<std::size_t>(CandidateWalkSlots[static_cast<std::size_t>(level)])]) {
        visitor.Enter(level, h);
        if (!visitor.GoOn(level))
            return;
        const bool somePass = walk.Enter(level, h);
        if (level == CandidateLevelsAbove)
            visitor.LastRace(somePass ? walk.PassingHorses() : THorseMask{0});
        else if (!somePass)
            visitor.NonePass(level);
        else
            WalkCandidateLevels(walk, horses, level + 1, visitor);
        if (visitor.Stopped())
            return;
    }
    visitor.Left(level);
}
