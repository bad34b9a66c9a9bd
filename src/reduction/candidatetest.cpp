/*
 * Prepares a CandidateTest once from the condition tables and judges rows with CandidateWalk. The
 * constructor first builds the shared payout and number conditions. Then it fills the per-slot,
 * per-start-number parts and the last race's group masks, and adds the start-number and points
 * tests when they are ticked. The payout product comes next, and the bound preparation comes last,
 * after every test has been added to sums_ and products_. A walk copies the prepared bound levels
 * and adds each slot's parts to a per-level tally as it enters levels 1-6. It then judges the
 * horses of race 6 together as one mask, narrowing it test by test.
 */
#include "reduction/candidatetest.h"

#include <algorithm>

#include "conditions/horsemask.h"
#include "model/patterns.h"
#include "model/variabl.h"

namespace {

constexpr int Groups = 4;

// The group comes from the first plane of HorseGroups. It is clamped into 1-4, so any stored value
// still indexes lastRaceGroups_ and PatternPart safely.
int GroupOf(int slot, int startNr)
{
    return std::clamp<int>(HorseGroups[slot][0][startNr], 1, Groups);
}

}  // namespace

// The preparation of the shared rules with the candidate test's own readings of the tables (see
// the header for where they differ from the construction's).
CandidateTest::CandidateTest(const ReductionRestrictions& on, bool payoutSwitch,
                             const StartNrGroupSettings& groups)
    : on_(on),
      shared_([&] {
          // Built inside the initializer list so that shared_ is ready before numbers_ is built
          // from it. This relies on shared_ being declared before numbers_.
          ConstructionSwitches switches;
          switches.otherNumbers = on.otherNumbers;
          switches.payout = payoutSwitch;
          return PreparePayoutAndNumberConditions(switches);
      }()),
      numbers_(shared_)
{
    PrepareAllowedPatterns();
    for (int r = 1; r <= RaceSlots; ++r)
        for (int h = 1; h <= StartNumbers; ++h) {
            patternPart_[r][h] = PatternPart(r, GroupOf(r, h));
            // Number counts come only from races 1 to PoolRaces; later slots add 0.
            countOf_[r][h] = r <= PoolRaces ? NibbleOf(h) : 0;
        }
    for (int h = 1; h <= StartNumbers; ++h)
        lastRaceGroups_[static_cast<std::size_t>(GroupOf(CandidateLastRace, h) - 1)] |= HorseBit(h);
    if (on_.startNumbers)
        PrepareStartNrTests(groups);
    if (on_.points)
        PreparePointsTests();
    PreparePayoutTest();
    PrepareBoundTests();
}

// [pattern - 1]: the ticked pattern-level restrictions let the pattern through.
void CandidateTest::PrepareAllowedPatterns()
{
    const PatternConditions ticked{on_.winnerCounts, on_.abcdList, on_.groupConditions};
    // Indexed by pattern less one, the same value the walk's tally builds.
    allowedPattern_.assign(PatternCount, false);
    for (int p = 1; p <= PatternCount; ++p)
        allowedPattern_[static_cast<std::size_t>(p - 1)] = PatternAllowed(p, ticked);
}

// A count of hits marked unreachable neither removes a row nor counts as met in a group.
void CandidateTest::PrepareStartNrTests(const StartNrGroupSettings& groups)
{
    std::vector<std::array<THorseMask, RaceSlots + 1>> marks;
    std::vector<StartNrLaneTest> tests;
    for (int c = 1; c <= ConditionCount; ++c) {
        if (StartNrCondActive[c] != 1)
            continue;
        std::array<THorseMask, RaceSlots + 1> marked{};
        for (int r = 1; r <= RaceSlots; ++r)
            for (int h = 1; h <= StartNumbers; ++h)
                if (StartNrCondMarks[r][h][c] == 1)
                    marked[r] |= HorseBit(h);
        std::uint8_t rejectingHits = 0, metHits = 0;
        for (int k = 0; k <= RaceSlots; ++k) {
            // A count marked unreachable neither rejects nor counts as met. Example: count 0
            // forbidden, count 1 unreachable, the rest neither gives rejectingHits bit 0, and
            // metHits every bit but 0 and 1.
            const bool forbidden = StartNrCondForbiddenCounts[k][c] == 1;
            const bool unreachable = StartNrCondUnreachableCounts[k][c] == 1;
            if (forbidden && !unreachable)
                rejectingHits |= static_cast<std::uint8_t>(1u << k);
            if (!forbidden && !unreachable)
                metHits |= static_cast<std::uint8_t>(1u << k);
        }
        const std::uint8_t inGroups = groups.GroupsOf(c);
        // A condition outside every group that has no rejecting count cannot remove a row, so it
        // gets no lane.
        if (inGroups == 0 && rejectingHits == 0)
            continue;  // it removes no row
        // Outside a group only the reachable forbidden counts fail. In a group, every count not
        // met fails, unreachable ones included.
        const auto failing = inGroups == 0 ? rejectingHits : static_cast<std::uint8_t>(~metHits);
        // The test refers to its marks by the index the following push_back makes valid. The last
        // race's marks go into the test as a horse mask instead.
        tests.push_back({marks.size(), failing, inGroups, marked[CandidateLastRace]});
        marks.push_back(marked);
    }
    std::array<int, StartNrGroupCount + 1> low{}, high{};
    for (int g = 1; g <= StartNrGroupCount; ++g) {
        low[g] = groups.low[g];
        high[g] = groups.high[g];
    }
    startNr_ = StartNrLanes(tests, groups.active, low, high);
    startNrOn_ = startNr_.Any();
    startNrCount_ = marks.size();
    // One byte per level, start number and kept condition, filled for levels 1 to
    // CandidateLevelsAbove from the marks of each level's race slot. Enter then adds a whole
    // level's hits through a single pointer.
    hitOf_.assign(SlotCell(CandidateLevelsAbove + 1, 0) * startNrCount_, 0);
    for (int level = 1; level <= CandidateLevelsAbove; ++level)
        for (int h = 1; h <= StartNumbers; ++h)
            for (std::size_t i = 0; i < startNrCount_; ++i)
                hitOf_[SlotCell(level, h) * startNrCount_ + i] =
                    (marks[i][static_cast<std::size_t>(CandidateWalkSlots[static_cast<std::size_t>(level)])] &
                     HorseBit(h)) != 0;
}

// A sum adds the points of races 1-6 only; a product multiplies the factors of all seven slots,
// its bounds an exponent out of range taking as 0.
void CandidateTest::PreparePointsTests()
{
    for (int c = 1; c <= ConditionCount; ++c) {
        if (CondActive[c] == 0)
            continue;
        if (CondSumActive[c] != 0) {
            std::array<std::array<int32, StartNumbers + 1>, RaceSlots + 1> points{};
            // Only races 1 to PoolRaces get points; the other slots stay 0.
            for (int r = 1; r <= PoolRaces; ++r)
                for (int h = 1; h <= StartNumbers; ++h)
                    points[r][h] = CondPoints[r][h][c];
            // Reordered by CandidateWalkSlots so that a walk level's index picks its own slot's
            // points.
            sums_.AddPointsTest(CondSumMin[c], CondSumMax[c], CondSumMode[c],
                                InWalkOrder(points, CandidateWalkSlots));
        }
        if (CondProdActive[c] != 0) {
            std::array<std::array<int32, StartNumbers + 1>, RaceSlots + 1> factors{};
            for (int r = 1; r <= RaceSlots; ++r)
                for (int h = 1; h <= StartNumbers; ++h)
                    factors[r][h] = ProductFactor(CondPoints[r][h][c]);
            products_.AddPointsTest(ProductBound(CondProdMinMantissa[c], CondProdMinExp[c], 0.0),
                                    ProductBound(CondProdMaxMantissa[c], CondProdMaxExp[c], 0.0),
                                    CondProdMode[c], InWalkOrder(factors, CandidateWalkSlots));
        }
    }
}

// Each horse's streck as a whole percentage of its slot's streck, at least 1 for a horse with
// streck, the dummy slot's as any race's; a horse without streck counts as 1 in the product.
void CandidateTest::PreparePayoutTest()
{
    if (!shared_.payoutTest())
        return;
    std::array<std::array<std::int64_t, StartNumbers + 1>, RaceSlots + 1> factors{};
    for (auto& slot : factors)
        slot.fill(1);
    // Without streck every factor stays 1, so the product is 1 for every row.
    if (StreckPresent == 1)
        for (int r = 1; r <= RaceSlots; ++r) {
            std::int64_t sum = 0;
            for (int h = 1; h <= StartNumbers; ++h)
                sum += StreckValues[HorseIndex(r, h)];
            // Whatever percentage the helper gives, the floor of 1 makes a horse without streck or
            // below one percent count as 1.
            for (int h = 1; h <= StartNumbers; ++h)
                factors[r][h] =
                    std::max<std::int64_t>(1, WholeStreckPercent(StreckValues[HorseIndex(r, h)], sum));
        }
    const auto [min, max] = PayoutProductBounds(shared_);
    // Added after the points products, so that PrepareBoundTests prepares it together with them.
    products_.Add(min, max, false, InWalkOrder(factors, CandidateWalkSlots));
}

// Every start number of every slot can take part: the decisions hold for any row.
void CandidateTest::PrepareBoundTests()
{
    std::array<THorseMask, WalkPositions + 1> horses{};
    horses.fill(AllHorses);
    sums_.Prepare(horses);
    products_.Prepare(horses);
    // When any bound test removes every row, Enter fails at level 1 for every row.
    removesEveryRow_ = sums_.RemovesEveryRow() || products_.RemovesEveryRow();
}

// One look-up per group of the last race.
THorseMask CandidateTest::PatternPassing(int patternAbove) const
{
    THorseMask passing = 0;
    for (int g = 1; g <= Groups; ++g) {
        // patternAbove is the pattern of levels 1-6 less one. Adding race 6's part for group g
        // gives the index into allowedPattern_.
        if (allowedPattern_[static_cast<std::size_t>(patternAbove + PatternPart(CandidateLastRace, g))])
            passing |= lastRaceGroups_[static_cast<std::size_t>(g - 1)];
    }
    return passing;
}

bool CandidateTest::Passes(const RowNumbers& row) const
{
    // Each call makes its own walk, so judging a row leaves the test unchanged.
    CandidateWalk walk(*this);
    return walk.EnterRow(row);
}

CandidateWalk::CandidateWalk(const CandidateTest& test)
    : test_(test), sums_(test.sums_), products_(test.products_)
{
}

bool CandidateWalk::Enter(int level, int h)
{
    // The bound tests advance first. On false this level's tally is left unwritten, and callers do
    // not go below it.
    if (test_.removesEveryRow_ || !sums_.Advance(level, h) || !products_.Advance(level, h))
        return false;
    const int slot = CandidateWalkSlots[static_cast<std::size_t>(level)];
    // Level 0's tally stays all zero, the common start of every row.
    const Tally& base = tally_[static_cast<std::size_t>(level - 1)];
    Tally& out = tally_[static_cast<std::size_t>(level)];
    out.pattern = base.pattern + test_.patternPart_[slot][h];
    out.numberCounts = base.numberCounts + test_.countOf_[slot][h];
    const std::size_t n = test_.startNrCount_;
    const std::uint8_t* hits = test_.hitOf_.data() + SlotCell(level, h) * n;
    // Each level adds 0 or 1 per condition, so after six levels a count is at most 6.
    for (std::size_t i = 0; i < n; ++i)
        out.startNrHits[i] = static_cast<std::uint8_t>(base.startNrHits[i] + hits[i]);
    return true;
}

THorseMask CandidateWalk::PassingHorses(THorseMask among) const
{
    const Tally& above = tally_[CandidateLevelsAbove];
    // Each later filter runs only while some horse is left. Sums are applied before products, and
    // the number lanes are given the mask that is still passing.
    THorseMask passing = test_.PatternPassing(above.pattern) & among;
    if (passing && test_.startNrOn_)
        passing &= static_cast<THorseMask>(~test_.startNr_.Rejected(above.startNrHits.data()));
    if (passing)
        passing = products_.Passing(sums_.Passing(passing));
    if (passing && test_.numbers_.On())
        passing &= static_cast<THorseMask>(~test_.numbers_.Rejected(above.numberCounts, passing));
    return passing;
}

bool CandidateWalk::EnterRow(const RowNumbers& row)
{
    for (int level = 1; level <= CandidateLevelsAbove; ++level)
        if (!Enter(level, row[static_cast<std::size_t>(CandidateWalkSlots[static_cast<std::size_t>(level)])]))
            return false;
    // Only the row's own horse in the last race is asked about, as a one-bit mask.
    return PassingHorses(HorseBit(row[CandidateLastRace])) != 0;
}
