#include "reduction/candidatetest.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "conditions/lanecounter.h"
#include "conditions/winnercounts.h"
#include "model/patterns.h"
#include "model/variabl.h"
#include "platform/numbers.h"

namespace {

constexpr int Races = 6;
constexpr int Groups = 4;
constexpr int LastRace = Races;       // the race slot whose horses PassingHorses judges together
constexpr int DummySlot = RaceSlots;  // the slot after it
constexpr std::uint16_t AllHorses = 0x7FFF;

constexpr std::uint16_t Bit(int startNr)
{
    return static_cast<std::uint16_t>(1u << (startNr - 1));
}

int GroupOf(int slot, int startNr)
{
    return std::clamp<int>(HorseGroups[slot][0][startNr], 1, Groups);
}

// The winner counts, the ABCD list and the ABCD group conditions depend on the groups of
// the row only: their verdict per ABCD pattern, worked out once.
struct GroupConditionTest {
    std::array<std::uint16_t, RaceSlots + 1> cells{};  // [slot]: bit g-1 = group g selected
    std::uint8_t rejectingHits = 0;                    // bit k: forbidden and reachable
};

std::vector<GroupConditionTest> PrepareGroupConditionTests()
{
    std::vector<GroupConditionTest> tests;
    for (int c = 1; c <= ConditionCount; ++c) {
        GroupConditionTest test;
        bool anyCell = false;
        for (int r = 1; r <= RaceSlots; ++r)
            for (int g = 1; g <= Groups; ++g)
                if (GroupCondCells[r][g][c] == 1) {
                    test.cells[r] |= static_cast<std::uint16_t>(1u << (g - 1));
                    anyCell = true;
                }
        for (int k = 0; k <= RaceSlots; ++k)
            if (GroupCondForbiddenHits[k][c] == 1 && GroupCondUnreachableHits[k][c] != 1)
                test.rejectingHits |= static_cast<std::uint8_t>(1u << k);
        if (anyCell && test.rejectingHits != 0)
            tests.push_back(test);
    }
    return tests;
}

bool PatternPasses(const std::array<int, RaceSlots + 1>& groups, const ReductionRestrictions& on,
                   const std::vector<GroupConditionTest>& conditions)
{
    std::array<int, Groups + 1> n{};
    for (int r = 1; r <= RaceSlots; ++r)
        ++n[groups[r]];
    if (on.winnerCounts && !WinnerCountsAllow(n[1], n[2], n[3], n[4]))
        return false;
    if (on.abcdList && CompositionNej[CompositionIndex(n[1], n[2], n[3])] == 1)
        return false;
    if (!on.groupConditions)
        return true;
    for (const GroupConditionTest& test : conditions) {
        int hits = 0;
        for (int r = 1; r <= RaceSlots; ++r)
            hits += (test.cells[r] >> (groups[r] - 1)) & 1;
        if ((test.rejectingHits >> hits) & 1)
            return false;
    }
    return true;
}

// True when the mode's bounds reject no value from low to high (as SumTestRejects and
// ProductTestRejects judge a value).
template <typename Value>
bool RejectsNoneBetween(Value low, Value high, Value min, Value max, int32 mode)
{
    if (mode == PointsModeRequire)
        return min <= low && high <= max;
    if (mode == PointsModeRemove)
        return high < min || max < low;
    return true;
}

// The lowest and highest sum a row can have, slot by slot.
std::pair<int32, int32> SumRange(const PreparedSumCondition& sum)
{
    int32 low = 0, high = 0;
    for (int r = 1; r <= RaceSlots; ++r) {
        const auto [least, most] = std::minmax_element(sum.points[r].begin() + 1, sum.points[r].end());
        low += *least;
        high += *most;
    }
    return {low, high};
}

// The lowest and highest product a row can have, multiplied in slot order as a row's product
// is, so that they bound every row's product exactly.
std::pair<double, double> ProductRange(const PreparedProductCondition& product)
{
    double low = 1.0, high = 1.0;
    for (int r = 1; r <= RaceSlots; ++r) {
        const auto [least, most] =
            std::minmax_element(product.factors[r].begin() + 1, product.factors[r].end());
        low *= *least;
        high *= *most;
    }
    return {low, high};
}

// The horses for which bit `hits` of `counts` is set, a horse marked in the last race adding one
// hit.
std::uint16_t HorsesWithBit(std::uint8_t counts, int hits, std::uint16_t marked)
{
    const std::uint16_t unmarkedOnes = ((counts >> hits) & 1) ? static_cast<std::uint16_t>(~marked) : 0;
    const std::uint16_t markedOnes = ((counts >> (hits + 1)) & 1) ? marked : 0;
    return static_cast<std::uint16_t>((unmarkedOnes | markedOnes) & AllHorses);
}

// The horses whose count lies in low..high (the counts are at most ConditionCount).
std::uint16_t CountedWithin(const LaneCounter& counts, int low, int high)
{
    low = std::max(low, 0);
    high = std::min(high, 255);
    if (high < low)
        return 0;
    return counts.Within(static_cast<std::uint8_t>(low), static_cast<std::uint8_t>(high));
}

// The horses that pass a sum or product test whose bounds take in exactly `inside`.
std::uint16_t PassingPointsMode(std::uint16_t inside, int32 mode)
{
    if (mode == PointsModeRequire)
        return inside;
    if (mode == PointsModeRemove)
        return static_cast<std::uint16_t>(~inside & AllHorses);
    return AllHorses;
}

}  // namespace

CandidateTest::CandidateTest(const ReductionRestrictions& on, bool payoutSwitch,
                             const StartNrGroupSettings& groups)
    : on_(on)
{
    PrepareAllowedPatterns();
    for (int r = 1; r <= RaceSlots; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            patternPart_[r][h] = (GroupOf(r, h) - 1) << (2 * (RaceSlots - r));
    for (int h = 1; h <= StartNumbers; ++h)
        lastRaceGroups_[static_cast<std::size_t>(GroupOf(LastRace, h) - 1)] |= Bit(h);
    if (on_.startNumbers)
        PrepareStartNrTests(groups);
    if (on_.points)
        PreparePointsTests();
    ConstructionSwitches shared;
    shared.otherNumbers = on_.otherNumbers;
    shared.payout = payoutSwitch;
    shared_ = PrepareRowConditions(shared, groups);
    payoutTest_ = shared_.payoutTest();
    PrepareStreckFactors();
    PrepareContributions();
}

// [pattern - 1]: the pattern passes the ticked pattern-level restrictions.
void CandidateTest::PrepareAllowedPatterns()
{
    const std::vector<GroupConditionTest> conditions = PrepareGroupConditionTests();
    allowedPattern_.assign(PatternCount, false);
    std::array<int, RaceSlots + 1> groups{};
    for (int p = 0; p < PatternCount; ++p) {
        for (int r = 1; r <= RaceSlots; ++r)
            groups[r] = ((p >> (2 * (RaceSlots - r))) & 3) + 1;
        allowedPattern_[static_cast<std::size_t>(p)] = PatternPasses(groups, on_, conditions);
    }
}

void CandidateTest::PrepareStartNrTests(const StartNrGroupSettings& groups)
{
    for (int g = 1; g <= StartNrGroupCount; ++g) {
        groupActive_[g] = groups.active[g];
        groupLow_[g] = groups.low[g];
        groupHigh_[g] = groups.high[g];
        anyGroupActive_ = anyGroupActive_ || groups.active[g];
    }
    for (int c = 1; c <= ConditionCount; ++c) {
        if (StartNrCondActive[c] != 1)
            continue;
        StartNrTest test;
        for (int r = 1; r <= RaceSlots; ++r)
            for (int h = 1; h <= StartNumbers; ++h)
                if (StartNrCondMarks[r][h][c] == 1)
                    test.marks[r] |= Bit(h);
        for (int k = 0; k <= RaceSlots; ++k) {
            const bool forbidden = StartNrCondForbiddenCounts[k][c] == 1;
            const bool unreachable = StartNrCondUnreachableCounts[k][c] == 1;
            if (forbidden && !unreachable)
                test.rejectingHits |= static_cast<std::uint8_t>(1u << k);
            if (!forbidden && !unreachable)
                test.metHits |= static_cast<std::uint8_t>(1u << k);
        }
        for (int g = 1; g <= StartNrGroupCount; ++g)
            if (groups.active[g] && groups.member[g][c])
                test.groups |= static_cast<std::uint8_t>(1u << g);
        if (test.groups != 0 || test.rejectingHits != 0)  // else it removes no row
            startNr_.push_back(test);
    }
}

void CandidateTest::PreparePointsTests()
{
    for (int c = 1; c <= ConditionCount; ++c) {
        if (CondActive[c] == 0)
            continue;
        if (CondSumActive[c] != 0) {
            PreparedSumCondition sum{c, CondSumMin[c], CondSumMax[c], CondSumMode[c], {}};
            for (int r = 1; r <= Races; ++r)
                for (int h = 1; h <= StartNumbers; ++h)
                    sum.points[r][h] = CondPoints[r][h][c];
            const auto [low, high] = SumRange(sum);
            if (!RejectsNoneBetween(low, high, sum.min, sum.max, sum.mode)) {
                sums_.push_back(sum);
                sumOrder_.push_back(HorsesByValue::Sorted(sum.points[LastRace]));
            }
        }
        if (CondProdActive[c] != 0) {
            PreparedProductCondition product{c,
                                             ProductBound(CondProdMinMantissa[c], CondProdMinExp[c], 0.0),
                                             ProductBound(CondProdMaxMantissa[c], CondProdMaxExp[c], 0.0),
                                             CondProdMode[c],
                                             {}};
            for (int r = 1; r <= RaceSlots; ++r)
                for (int h = 1; h <= StartNumbers; ++h)
                    product.factors[r][h] = std::max<int32>(1, CondPoints[r][h][c]);
            const auto [low, high] = ProductRange(product);
            if (!RejectsNoneBetween(low, high, product.min, product.max, product.mode)) {
                products_.push_back(product);
                productOrder_.push_back(HorsesByValue::Sorted(product.factors[LastRace]));
            }
        }
    }
}

// Each horse's streck as a whole percentage of its slot's streck, at least 1 for a horse
// with streck; a horse without streck counts as 1 in the product.
void CandidateTest::PrepareStreckFactors()
{
    for (auto& slot : streckFactor_)
        slot.fill(1.0);
    if (StreckPresent != 1)
        return;
    for (int r = 1; r <= RaceSlots; ++r) {
        std::int64_t sum = 0;
        for (int h = 1; h <= StartNumbers; ++h)
            sum += StreckValues[HorseIndex(r, h)];
        for (int h = 1; h <= StartNumbers; ++h) {
            const int32 streck = StreckValues[HorseIndex(r, h)];
            if (streck > 0 && sum > 0)
                streckFactor_[r][h] =
                    static_cast<double>(std::max<std::int64_t>(1, PercentHalfEven(streck, sum)));
        }
    }
}

CandidateTally CandidateTest::Start() const
{
    CandidateTally tally{};
    std::fill_n(tally.products.begin(), products_.size(), 1.0);
    return tally;
}

void CandidateTest::Extend(const CandidateTally& base, int slot, int h, CandidateTally& out) const
{
    out.pattern = base.pattern + patternPart_[slot][h];
    if (&out != &base)
        out.numberCounts = base.numberCounts;
    if (slot <= Races)
        ++out.numberCounts[h];
    out.payoutProduct = base.payoutProduct * streckFactor_[slot][h];
    const std::size_t cell = Cell(slot, h);
    const std::uint8_t* hits = startNrHitOf_.data() + cell * startNr_.size();
    for (std::size_t i = 0; i < startNr_.size(); ++i)
        out.startNrHits[i] = static_cast<std::uint8_t>(base.startNrHits[i] + hits[i]);
    const int32* points = pointsOf_.data() + cell * sums_.size();
    for (std::size_t i = 0; i < sums_.size(); ++i)
        out.sums[i] = base.sums[i] + points[i];
    const double* factors = factorOf_.data() + cell * products_.size();
    for (std::size_t i = 0; i < products_.size(); ++i)
        out.products[i] = base.products[i] * factors[i];
}

std::size_t CandidateTest::Cell(int slot, int h)
{
    return static_cast<std::size_t>(slot * (StartNumbers + 1) + h);
}

// Per race slot and start number, what each prepared condition adds to a tally, side by side,
// so that an extension runs along one array per kind.
void CandidateTest::PrepareContributions()
{
    const auto cells = static_cast<std::size_t>((RaceSlots + 1) * (StartNumbers + 1));
    startNrHitOf_.assign(cells * startNr_.size(), 0);
    pointsOf_.assign(cells * sums_.size(), 0);
    factorOf_.assign(cells * products_.size(), 1.0);
    for (int r = 1; r <= RaceSlots; ++r)
        for (int h = 1; h <= StartNumbers; ++h) {
            const std::size_t cell = Cell(r, h);
            for (std::size_t i = 0; i < startNr_.size(); ++i)
                startNrHitOf_[cell * startNr_.size() + i] = (startNr_[i].marks[r] & Bit(h)) != 0;
            for (std::size_t i = 0; i < sums_.size(); ++i)
                pointsOf_[cell * sums_.size() + i] = sums_[i].points[r][h];
            for (std::size_t i = 0; i < products_.size(); ++i)
                factorOf_[cell * products_.size() + i] = products_[i].factors[r][h];
        }
}

bool CandidateTest::PassesStartNr(const CandidateTally& row) const
{
    std::array<int, StartNrGroupCount + 1> met{};
    for (std::size_t i = 0; i < startNr_.size(); ++i) {
        const StartNrTest& test = startNr_[i];
        const int hits = row.startNrHits[i];
        if (test.groups == 0) {
            if ((test.rejectingHits >> hits) & 1)
                return false;
            continue;
        }
        if ((test.metHits >> hits) & 1)
            for (int g = 1; g <= StartNrGroupCount; ++g)
                met[g] += (test.groups >> g) & 1;
    }
    if (!anyGroupActive_)
        return true;
    for (int g = 1; g <= StartNrGroupCount; ++g)
        if (groupActive_[g] && (met[g] < groupLow_[g] || met[g] > groupHigh_[g]))
            return false;
    return true;
}

bool CandidateTest::PassesPoints(const CandidateTally& row) const
{
    for (std::size_t i = 0; i < sums_.size(); ++i)
        if (SumTestRejects(row.sums[i], sums_[i].min, sums_[i].max, sums_[i].mode))
            return false;
    for (std::size_t i = 0; i < products_.size(); ++i)
        if (ProductTestRejects(row.products[i], products_[i].min, products_[i].max, products_[i].mode))
            return false;
    return true;
}

bool CandidateTest::PassesPayout(double product) const
{
    const PreparedRowConditions& s = shared_;
    return !(s.payoutHighOn && product < s.boundHigh) && !(s.payoutLowOn && product > s.boundLow);
}

bool CandidateTest::Passes(const CandidateTally& row) const
{
    if (!allowedPattern_[static_cast<std::size_t>(row.pattern)])
        return false;
    if (on_.startNumbers && !PassesStartNr(row))
        return false;
    if (on_.points && !PassesPoints(row))
        return false;
    if (payoutTest_ && !PassesPayout(row.payoutProduct))
        return false;
    return !on_.otherNumbers || PassesOtherNumberConditions(shared_, row.numberCounts);
}

bool CandidateTest::Passes(const RowNumbers& row) const
{
    // Only the entries in use are set: a whole tally is over a kilobyte to clear.
    CandidateTally tally;
    std::fill_n(tally.startNrHits.begin(), startNr_.size(), 0);
    std::fill_n(tally.sums.begin(), sums_.size(), 0);
    std::fill_n(tally.products.begin(), products_.size(), 1.0);
    for (int r = 1; r <= RaceSlots; ++r)
        Extend(tally, r, row[r], tally);
    return Passes(tally);
}

std::uint16_t CandidateTest::PassingHorses(const CandidateTally& firstFive, int dummyHorse) const
{
    std::uint16_t passing = PatternPassing(firstFive, dummyHorse);
    if (on_.startNumbers && passing != 0)
        passing &= StartNrPassing(firstFive, dummyHorse);
    if (on_.points && passing != 0)
        passing &= PointsPassing(firstFive, dummyHorse);
    if (payoutTest_ && passing != 0)
        passing = PayoutPassing(firstFive, dummyHorse, passing);
    if (on_.otherNumbers && passing != 0)
        passing = OtherNumbersPassing(firstFive, passing);
    return passing;
}

// One look-up per group of the last race.
std::uint16_t CandidateTest::PatternPassing(const CandidateTally& firstFive, int dummyHorse) const
{
    const int pattern = firstFive.pattern + patternPart_[DummySlot][dummyHorse];
    std::uint16_t passing = 0;
    for (int g = 1; g <= Groups; ++g) {
        const int part = (g - 1) << (2 * (RaceSlots - LastRace));
        if (allowedPattern_[static_cast<std::size_t>(pattern + part)])
            passing |= lastRaceGroups_[static_cast<std::size_t>(g - 1)];
    }
    return passing;
}

// A condition's hits are those of slots 1-5 and 7, or one more for the horses it marks in the
// last race; the met conditions of a group are counted per horse.
std::uint16_t CandidateTest::StartNrPassing(const CandidateTally& firstFive, int dummyHorse) const
{
    std::uint16_t rejected = 0;
    std::array<LaneCounter, StartNrGroupCount + 1> met{};
    for (std::size_t i = 0; i < startNr_.size(); ++i) {
        const StartNrTest& test = startNr_[i];
        const int hits = firstFive.startNrHits[i] + ((test.marks[DummySlot] & Bit(dummyHorse)) != 0);
        const std::uint16_t marked = test.marks[LastRace];
        if (test.groups == 0) {
            rejected |= HorsesWithBit(test.rejectingHits, hits, marked);
            continue;
        }
        const std::uint16_t metBy = HorsesWithBit(test.metHits, hits, marked);
        for (int g = 1; g <= StartNrGroupCount; ++g)
            if ((test.groups >> g) & 1)
                met[g].Add(metBy);
    }
    for (int g = 1; g <= StartNrGroupCount; ++g)
        if (groupActive_[g])
            rejected |= static_cast<std::uint16_t>(~CountedWithin(met[g], groupLow_[g], groupHigh_[g]));
    return static_cast<std::uint16_t>(~rejected & AllHorses);
}

// A row's sum or product grows with the points or factor of its last race (the products are
// multiplied in slot order as Extend does, and multiplying by a positive factor keeps the
// order), so the horses inside a condition's bounds are a run of its order.
std::uint16_t CandidateTest::PointsPassing(const CandidateTally& firstFive, int dummyHorse) const
{
    std::uint16_t passing = AllHorses;
    for (std::size_t i = 0; i < sums_.size() && passing != 0; ++i) {
        const PreparedSumCondition& sum = sums_[i];
        const auto sumWith = [&](int h) {
            return firstFive.sums[i] + sum.points[LastRace][h] + sum.points[DummySlot][dummyHorse];
        };
        passing &= PassingPointsMode(sumOrder_[i].Inside(sumWith, sum.min, sum.max), sum.mode);
    }
    for (std::size_t i = 0; i < products_.size() && passing != 0; ++i) {
        const PreparedProductCondition& product = products_[i];
        const auto productWith = [&](int h) {
            return firstFive.products[i] * product.factors[LastRace][h] *
                   product.factors[DummySlot][dummyHorse];
        };
        passing &=
            PassingPointsMode(productOrder_[i].Inside(productWith, product.min, product.max), product.mode);
    }
    return passing;
}

std::uint16_t CandidateTest::PayoutPassing(const CandidateTally& firstFive, int dummyHorse,
                                           std::uint16_t horses) const
{
    std::uint16_t passing = horses;
    for (std::uint16_t rest = horses; rest != 0; rest &= static_cast<std::uint16_t>(rest - 1)) {
        const int h = std::countr_zero(rest) + 1;
        if (!PassesPayout(firstFive.payoutProduct * streckFactor_[LastRace][h] *
                          streckFactor_[DummySlot][dummyHorse]))
            passing &= static_cast<std::uint16_t>(~Bit(h));
    }
    return passing;
}

// The last race counts its start number; the dummy slot counts none.
std::uint16_t CandidateTest::OtherNumbersPassing(const CandidateTally& firstFive, std::uint16_t horses) const
{
    std::uint16_t passing = horses;
    NumberCounts counts = firstFive.numberCounts;
    for (std::uint16_t rest = horses; rest != 0; rest &= static_cast<std::uint16_t>(rest - 1)) {
        const int h = std::countr_zero(rest) + 1;
        ++counts[h];
        if (!PassesOtherNumberConditions(shared_, counts))
            passing &= static_cast<std::uint16_t>(~Bit(h));
        --counts[h];
    }
    return passing;
}
