#include "support/rowmodel.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "model/patterns.h"

namespace {

// Where the varying reduction reads the tables otherwise than the construction.
enum class Reading { Construction, Reduction };

constexpr int Groups = 3;  // the condition groups over the start-number conditions

// ---- Start-number conditions and their groups ----

// The slots whose start number condition c marks.
int StartNrHits(int c, const RowNumbers& row)
{
    int hits = 0;
    for (int r = 1; r <= RaceSlots; ++r)
        hits += StartNrCondMarks[r][row[r]][c] == 1 ? 1 : 0;
    return hits;
}

// Whether condition c marks a horse of the system in race slot r.
bool MarksAHorseOfTheSystem(int c, int r)
{
    for (int h = 1; h <= StartNumbers; ++h)
        if (StartNrCondMarks[r][h][c] == 1 && HorseGroups[r][0][h] > 0)
            return true;
    return false;
}

// Whether condition c marks a horse of the system in at least `slots` race slots.
bool ReachesSlots(int c, int slots)
{
    int reach = 0;
    for (int r = 1; r <= RaceSlots && reach < slots; ++r)
        reach += MarksAHorseOfTheSystem(c, r) ? 1 : 0;
    return reach >= slots;
}

// The construction tests a used and active condition that forbids a count of hits it can
// reach: its lowest forbidden count is no more than the slots in which it marks a horse of the
// system. The reduction tests every active condition.
bool StartNrTakesPart(Reading reading, int c)
{
    if (StartNrCondActive[c] != 1)
        return false;
    if (reading == Reading::Reduction)
        return true;
    if (StartNrCondUsed[c] != 1)
        return false;
    for (int k = 0; k <= RaceSlots; ++k)
        if (StartNrCondForbiddenCounts[k][c] == 1)
            return ReachesSlots(c, k);
    return false;
}

// In the reduction a count of hits marked unreachable neither removes a row nor counts as met.
bool HitsDecide(Reading reading, int c, int hits)
{
    return reading == Reading::Construction || StartNrCondUnreachableCounts[hits][c] != 1;
}

bool InActiveGroup(int g, int c)
{
    return ConditionGroupActive[g] == 1 && ConditionGroupMembers[g][c] == 1;
}

// A condition in no active group removes the rows whose hits it forbids; one in active groups
// counts as met in each of them when its hits are not forbidden, and each active group keeps
// the rows that meet from its low to its high limit of its members.
bool StartNrConditionsKeep(Reading reading, const RowNumbers& row)
{
    std::array<int, Groups + 1> met{};
    for (int c = 1; c <= ConditionCount; ++c) {
        if (!StartNrTakesPart(reading, c))
            continue;
        const int hits = StartNrHits(c, row);
        const bool decides = HitsDecide(reading, c, hits);
        const bool forbidden = StartNrCondForbiddenCounts[hits][c] == 1;
        bool alone = true;
        for (int g = 1; g <= Groups; ++g) {
            if (!InActiveGroup(g, c))
                continue;
            alone = false;
            met[g] += decides && !forbidden ? 1 : 0;
        }
        if (alone && decides && forbidden)
            return false;
    }
    for (int g = 1; g <= Groups; ++g)
        if (ConditionGroupActive[g] == 1 &&
            (met[g] < ConditionGroupLimits[2 * g - 1] || met[g] > ConditionGroupLimits[2 * g]))
            return false;
    return true;
}

// ---- Points conditions ----

int32 PointsSum(int c, const RowNumbers& row, int slots)
{
    int32 sum = 0;
    for (int r = 1; r <= slots; ++r)
        sum += CondPoints[r][row[r]][c];
    return sum;
}

// mantissa x 10^exponent for the exponents 0, 3, 6, 9 and 12; `otherwise` for any other.
double ProductBoundOf(int32 mantissa, int32 exponent, double otherwise)
{
    struct Power {
        int32 exponent;
        long double factor;
    };
    static constexpr Power powers[] = {{0, 1.0L}, {3, 1.0e3L}, {6, 1.0e6L}, {9, 1.0e9L}, {12, 1.0e12L}};
    for (const Power& power : powers)
        if (power.exponent == exponent)
            return static_cast<double>(mantissa * power.factor);
    return otherwise;
}

// Product condition c with its bounds; an exponent out of range leaves the bound at `otherwise`.
bool ProductRejects(int c, const RowNumbers& row, double otherwiseMin, double otherwiseMax)
{
    return ProductTestRejects(
        PointsRowProduct(c, row), ProductBoundOf(CondProdMinMantissa[c], CondProdMinExp[c], otherwiseMin),
        ProductBoundOf(CondProdMaxMantissa[c], CondProdMaxExp[c], otherwiseMax), CondProdMode[c]);
}

// The construction: the tests switched on with 1, a sum over the seven slots, a product's bound
// with an exponent out of range the real as it stands.
bool ConstructionPointsKeep(const RowNumbers& row)
{
    for (int c = 1; c <= ConditionCount; ++c) {
        if (CondSumActive[c] == 1 &&
            SumTestRejects(PointsSum(c, row, RaceSlots), CondSumMin[c], CondSumMax[c], CondSumMode[c]))
            return false;
        if (CondProdActive[c] == 1 && ProductRejects(c, row, CondProdMinReal[c], CondProdMaxReal[c]))
            return false;
    }
    return true;
}

// The reduction: the tests not 0 of an active condition, a sum over races 1-6 only, a product's
// bound with an exponent out of range 0.
bool ReductionPointsKeep(const RowNumbers& row)
{
    for (int c = 1; c <= ConditionCount; ++c) {
        if (CondActive[c] == 0)
            continue;
        if (CondSumActive[c] != 0 &&
            SumTestRejects(PointsSum(c, row, PoolRaces), CondSumMin[c], CondSumMax[c], CondSumMode[c]))
            return false;
        if (CondProdActive[c] != 0 && ProductRejects(c, row, 0.0, 0.0))
            return false;
    }
    return true;
}

// ---- Payout interval ----

// part / whole in per cent, for part and whole above 0: the whole number nearest, a half to the
// even one.
std::int64_t PercentRoundedHalfToEven(std::int64_t part, std::int64_t whole)
{
    const std::int64_t quotient = part * 100 / whole;
    const std::int64_t twiceRest = 2 * (part * 100 % whole);
    const bool up = twiceRest > whole || (twiceRest == whole && quotient % 2 == 1);
    return quotient + (up ? 1 : 0);
}

// Horse h's streck as a whole percentage of its race's streck, rounded half to even and 1 where
// that gives 0; 0 for a horse without streck (0 or less) or in a race whose streck adds up to 0
// or less.
std::int64_t StreckPercent(int r, int h)
{
    std::int64_t sum = 0;
    for (int n = 1; n <= StartNumbers; ++n)
        sum += StreckValues[HorseIndex(r, n)];
    const std::int64_t streck = StreckValues[HorseIndex(r, h)];
    if (streck <= 0 || sum <= 0)
        return 0;
    return std::max<std::int64_t>(1, PercentRoundedHalfToEven(streck, sum));
}

// What slot r's horse h multiplies the payout product by. The construction: the percentage in
// races 1-6 and 1 for the dummy's start number 1. The reduction: the percentage in every slot,
// 0 counting as 1.
std::int64_t PayoutFactor(Reading reading, int r, int h)
{
    if (reading == Reading::Reduction)
        return std::max<std::int64_t>(1, StreckPercent(r, h));
    if (r == RaceSlots)
        return h == 1 ? 1 : 0;
    return StreckPercent(r, h);
}

long double PoolConstant()
{
    if (GameType == QStringLiteral("v65"))
        return 325000000000.0L;
    if (GameType == QStringLiteral("v64"))
        return 260000000000.0L;
    return 0.0L;
}

// With streck and a pool constant: the estimate pool / product lies from the lowest payout (when
// 0 < PayoutMin <= the ceiling) up to the highest (when 0 < PayoutMax < the ceiling).
bool PayoutIntervalKeeps(Reading reading, const RowNumbers& row)
{
    const long double pool = PoolConstant();
    if (StreckPresent != 1 || pool == 0.0L)
        return true;
    double product = 1.0;
    for (int r = 1; r <= RaceSlots; ++r)
        product *= static_cast<double>(PayoutFactor(reading, r, row[r]));
    if (PayoutMax > 0 && PayoutMax < PayoutCeiling && product < static_cast<double>(pool / PayoutMax))
        return false;
    return !(PayoutMin > 0 && PayoutMin <= PayoutCeiling && product > static_cast<double>(pool / PayoutMin));
}

// ---- Other number conditions ----

// A set takes part when it is "Krav" or "Ta bort", its range is not the whole 0-7 and it has a
// start number.
bool NumberSetTakesPart(int s)
{
    bool anyNumber = false;
    for (int n = 1; n <= StartNumbers; ++n)
        anyNumber = anyNumber || NrSetCondMarks[n][s] == 1;
    return (NrSetCondRequire[s] == 1 || NrSetCondRemove[s] == 1) &&
           (NrSetCondHigh[s] < 7 || NrSetCondLow[s] > 0) && anyNumber;
}

bool NumberSetRejects(int s, const NumberCounts& counts)
{
    int k = 0;
    for (int n = 1; n <= StartNumbers; ++n)
        k += NrSetCondMarks[n][s] == 1 ? counts[n] : 0;
    const bool inside = NrSetCondLow[s] <= k && k <= NrSetCondHigh[s];
    return (NrSetCondRemove[s] == 1 && inside) || (NrSetCondRequire[s] == 1 && !inside);
}

// The counts of races 1-6: counts per number, number sets, equal numbers, the odd count, pairs.
bool OtherNumbersKeep(const RowNumbers& row)
{
    const NumberCounts counts = CountNumbers(row);
    int repeated = 0;  // start numbers that occur twice or more
    int odd = 0;
    for (int n = 1; n <= StartNumbers; ++n) {
        const int k = counts[n];
        if (NrCountForbidden[n][k] == 1 || (k >= 2 && EqualNrRule[k] == 1))
            return false;
        repeated += k >= 2 ? 1 : 0;
        odd += n % 2 == 1 ? k : 0;
    }
    for (int s = 1; s <= NrSetCondCount_; ++s)
        if (NumberSetTakesPart(s) && NumberSetRejects(s, counts))
            return false;
    if ((EqualNrRule[1] == 1 && repeated == 0) || OddCountForbidden[odd] == 1)
        return false;
    for (int k = 1; k <= 3; ++k) {
        const int rule = PairRules[k] & 0xFF;
        if ((rule == 1 && repeated < k) || (rule == 2 && repeated >= k))
            return false;
    }
    return true;
}

// ---- The pattern-level restrictions, which the reduction tests on each row ----

int GroupOfSlot(int r, const RowNumbers& row)
{
    return HorseGroups[r][0][row[r]];
}

// For a condition with cells: hits = the slots whose horse's group it selects.
bool GroupConditionsKeep(const RowNumbers& row)
{
    for (int c = 1; c <= ConditionCount; ++c) {
        if (GroupCondCells[0][0][c] == 0)
            continue;
        int hits = 0;
        for (int r = 1; r <= RaceSlots; ++r)
            hits += GroupCondCells[r][GroupOfSlot(r, row)][c] == 1 ? 1 : 0;
        if (GroupCondForbiddenHits[hits][c] == 1 && GroupCondUnreachableHits[hits][c] != 1)
            return false;
    }
    return true;
}

bool PatternRestrictionsKeep(const ReductionRestrictions& on, const RowNumbers& row)
{
    std::array<int, 5> inGroup{};  // [1..4]: the slots whose horse is in A-D
    for (int r = 1; r <= RaceSlots; ++r)
        ++inGroup[static_cast<std::size_t>(GroupOfSlot(r, row))];
    if (on.winnerCounts)
        for (int g = 1; g <= 4; ++g)
            if (WinnerCountAllowed[inGroup[static_cast<std::size_t>(g)]][g] != 1)
                return false;
    if (on.abcdList && CompositionNej[CompositionIndex(inGroup[1], inGroup[2], inGroup[3])] == 1)
        return false;
    return !on.groupConditions || GroupConditionsKeep(row);
}

}  // namespace

bool ConstructionKeepsRow(const ConstructionSwitches& switches, const RowNumbers& row)
{
    return (!switches.startNumbers || StartNrConditionsKeep(Reading::Construction, row)) &&
           (!switches.points || ConstructionPointsKeep(row)) &&
           (!switches.payout || PayoutIntervalKeeps(Reading::Construction, row)) &&
           (!switches.otherNumbers || OtherNumbersKeep(row));
}

bool ReductionKeepsRow(const ReductionRestrictions& on, bool payoutSwitch, const RowNumbers& row)
{
    return PatternRestrictionsKeep(on, row) &&
           (!on.startNumbers || StartNrConditionsKeep(Reading::Reduction, row)) &&
           (!on.points || ReductionPointsKeep(row)) &&
           (!payoutSwitch || PayoutIntervalKeeps(Reading::Reduction, row)) &&
           (!on.otherNumbers || OtherNumbersKeep(row));
}

bool SumTestRejects(int32 sum, int32 min, int32 max, int32 mode)
{
    const bool inside = min <= sum && sum <= max;
    return (mode == PointsModeRequire && !inside) || (mode == PointsModeRemove && inside);
}

bool ProductTestRejects(double product, double min, double max, int32 mode)
{
    const bool inside = min <= product && product <= max;
    return (mode == PointsModeRequire && !inside) || (mode == PointsModeRemove && inside);
}

NumberCounts CountNumbers(const RowNumbers& row)
{
    NumberCounts counts{};
    for (int r = 1; r <= PoolRaces; ++r)
        ++counts[static_cast<std::size_t>(row[r])];
    return counts;
}

int32 PointsRowSum(int c, const RowNumbers& row)
{
    return PointsSum(c, row, RaceSlots);
}

double PointsRowProduct(int c, const RowNumbers& row)
{
    double product = 1.0;
    for (int r = 1; r <= RaceSlots; ++r) {
        const int points = CondPoints[r][row[r]][c];
        product *= points == 0 ? 1 : points;
    }
    return product;
}
