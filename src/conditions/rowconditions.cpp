/*
 * Turns the global condition tables into PreparedRowConditions: streck percentages, payout bounds,
 * active start-number conditions, switched-on points tests, and the count, set, equal-number,
 * odd-count and pair rules. PreparePayoutAndNumberConditions fills the payout and number parts.
 * PrepareRowConditions starts from that result and adds streck percentages, start-number
 * conditions and points tests. PassesOtherNumberConditions judges one row's complete number counts
 * against the prepared number rules.
 */
#include "conditions/rowconditions.h"

#include <algorithm>

#include "conditions/horsemask.h"
#include "conditions/numberlanes.h"
#include "conditions/startnrlanes.h"
#include "platform/numbers.h"

namespace {

// The pool numerators that PreparePayoutBounds divides by the payout limits, one for each
// supported game type.
constexpr long double PoolConstantV65 = 325000000000.0L;
constexpr long double PoolConstantV64 = 260000000000.0L;

// P1: each horse's streck as a whole percentage of its race's streck.
void PrepareStreckPercent(PreparedRowConditions& p)
{
    // Without streck, the percentages keep their default values.
    if (StreckPresent != 1)
        return;
    for (int r = 1; r <= PoolRaces; ++r) {
        std::int64_t sum = 0;
        for (int h = 1; h <= StartNumbers; ++h)
            sum += StreckValues[HorseIndex(r, h)];
        for (int h = 1; h <= StartNumbers; ++h)
            p.streckPercent[r][h] = WholeStreckPercent(StreckValues[HorseIndex(r, h)], sum);
    }
    // The dummy horse 1 of slot 7 gets 1, so it leaves a product of percentages unchanged.
    p.streckPercent[7][1] = 1;
}

// P2: the payout limits as bounds on the product of the percentages.
void PreparePayoutBounds(PreparedRowConditions& p)
{
    if (StreckPresent != 1 || !p.switches.payout)
        return;
    // Only v65 and v64 have a pool constant. Any other game type returns here, leaving both payout
    // tests off.
    long double pool = 0;
    if (GameType == QStringLiteral("v65"))
        pool = PoolConstantV65;
    else if (GameType == QStringLiteral("v64"))
        pool = PoolConstantV64;
    else
        return;  // no pool constant: no estimate, so no payout test
    // The low limit is on when PayoutMin is positive and at most PayoutCeiling. The high limit
    // needs PayoutMax strictly below the ceiling, so a maximum at the ceiling sets no upper limit.
    p.payoutLowOn = PayoutMin > 0 && PayoutMin <= PayoutCeiling;
    p.payoutHighOn = PayoutMax > 0 && PayoutMax < PayoutCeiling;
    if (p.payoutLowOn)
        p.boundLow = static_cast<double>(pool / PayoutMin);
    if (p.payoutHighOn)
        p.boundHigh = static_cast<double>(pool / PayoutMax);
}

// P5, P8: the start-number conditions that can reject a row, with their active groups.
void PrepareStartNrConditions(PreparedRowConditions& p, const StartNrGroupSettings& groups)
{
    for (int g = 1; g <= StartNrGroupCount; ++g) {
        p.groupActive[g] = groups.active[g];
        p.groupLow[g] = groups.low[g];
        p.groupHigh[g] = groups.high[g];
    }
    for (int c = 1; c <= ConditionCount; ++c) {
        // Only conditions that are both used and active are considered.
        if (StartNrCondUsed[c] != 1 || StartNrCondActive[c] != 1)
            continue;
        PreparedStartNrCondition cond;
        cond.number = c;
        int reach = 0;  // slots in which c marks a horse of the system
        for (int r = 1; r <= RaceSlots; ++r) {
            bool reaches = false;
            for (int h = 1; h <= StartNumbers; ++h) {
                if (StartNrCondMarks[r][h][c] != 1)
                    continue;
                cond.marks[r] |= HorseBit(h);
                // A slot reaches the system when c marks at least one horse that has a group in
                // that race.
                reaches = reaches || HorseGroups[r][0][h] > 0;
            }
            reach += reaches;
        }
        for (int k = 0; k <= RaceSlots; ++k)
            if (StartNrCondForbiddenCounts[k][c] == 1)
                cond.forbiddenCounts |= static_cast<std::uint8_t>(1u << k);
        // A row can hit only 0 to reach of c's marks, so a condition with none of those counts
        // forbidden is dropped. Example: with reach 2 the mask is bits 0-2, and a condition that
        // forbids only 5 hits is dropped.
        if ((cond.forbiddenCounts & ((1u << (reach + 1)) - 1)) == 0)
            continue;
        cond.groups = groups.GroupsOf(c);
        p.startNr.push_back(cond);
    }
}

// P9: the switched-on sum and product tests, with their points.
void PreparePointsConditions(PreparedRowConditions& p)
{
    // One condition can add both a sum entry and a product entry.
    for (int c = 1; c <= ConditionCount; ++c) {
        if (CondSumActive[c] == 1) {
            PreparedSumCondition sum;
            sum.number = c;
            sum.min = CondSumMin[c];
            sum.max = CondSumMax[c];
            sum.mode = CondSumMode[c];
            for (int r = 1; r <= RaceSlots; ++r)
                for (int h = 1; h <= StartNumbers; ++h)
                    sum.points[r][h] = CondPoints[r][h][c];
            p.sums.push_back(sum);
        }
        if (CondProdActive[c] == 1) {
            PreparedProductCondition product;
            product.number = c;
            // Computed the same way as ComputeProductBounds, falling back to the stored real bound
            // for an unrecognised exponent, but without writing the globals.
            product.min = ProductBound(CondProdMinMantissa[c], CondProdMinExp[c], CondProdMinReal[c]);
            product.max = ProductBound(CondProdMaxMantissa[c], CondProdMaxExp[c], CondProdMaxReal[c]);
            product.mode = CondProdMode[c];
            for (int r = 1; r <= RaceSlots; ++r)
                for (int h = 1; h <= StartNumbers; ++h)
                    product.factors[r][h] = ProductFactor(CondPoints[r][h][c]);
            p.products.push_back(product);
        }
    }
}

// P3, P7: counts per number, number sets, equal numbers, odd counts and pairs.
void PrepareOtherNumberConditions(PreparedRowConditions& p)
{
    // Bit k of countForbidden[n] forbids n occurring k times. countRuleNumbers collects the
    // numbers that have any forbidden count.
    for (int n = 1; n <= StartNumbers; ++n) {
        for (int k = 0; k <= RaceSlots; ++k)
            if (NrCountForbidden[n][k] == 1)
                p.countForbidden[n] |= static_cast<std::uint8_t>(1u << k);
        if (p.countForbidden[n] != 0)
            p.countRuleNumbers |= HorseBit(n);
    }
    for (int s = 1; s <= NrSetCondCount_; ++s) {
        PreparedNumberSet set;
        set.require = NrSetCondRequire[s] == 1;
        set.remove = NrSetCondRemove[s] == 1;
        set.low = NrSetCondLow[s];
        set.high = NrSetCondHigh[s];
        for (int n = 1; n <= StartNumbers; ++n)
            if (NrSetCondMarks[n][s] == 1)
                set.members |= HorseBit(n);
        // A set is kept only when require or remove is on, its range is not the full 0-7, and it
        // has members. A require set with range 0-7 could never reject a row, since a count can
        // never fall outside it.
        if ((set.require || set.remove) && (set.high < 7 || set.low > 0) && set.members != 0)
            p.numberSets.push_back(set);
    }
    for (int k = 1; k <= PoolRaces; ++k)
        p.equalRule[k] = EqualNrRule[k] == 1;
    for (int k = 0; k <= PoolRaces; ++k)
        p.oddForbidden[k] = OddCountForbidden[k] == 1;
    for (int k = 1; k <= 3; ++k) {
        // Only the low byte of each pair rule is kept; PairRulesReject reads 1 as "Krav" and 2 as
        // "Ta bort".
        p.pairRules[k] = static_cast<std::uint8_t>(PairRules[k] & 0xFF);
        p.anyPairRule = p.anyPairRule || p.pairRules[k] != 0;
    }
}

}  // namespace

StartNrGroupSettings CurrentStartNrGroupSettings()
{
    StartNrGroupSettings settings;
    for (int g = 1; g <= StartNrGroupCount; ++g) {
        settings.active[g] = ConditionGroupActive[g] == 1;
        for (int c = 1; c <= ConditionCount; ++c)
            settings.member[g][c] = ConditionGroupMembers[g][c] == 1;
        // The limits are stored in pairs: group g's lower limit at 2g - 1 and its upper limit at
        // 2g.
        settings.low[g] = ConditionGroupLimits[2 * g - 1];
        settings.high[g] = ConditionGroupLimits[2 * g];
    }
    return settings;
}

std::int64_t WholeStreckPercent(std::int64_t streck, std::int64_t sum)
{
    // A zero or negative streck, or a zero or negative sum, gives 0. Otherwise the half-even
    // percentage is raised to at least 1.
    if (streck <= 0 || sum <= 0)
        return 0;
    return std::max<std::int64_t>(1, PercentHalfEven(streck, sum));
}

PreparedRowConditions PreparePayoutAndNumberConditions(const ConstructionSwitches& switches)
{
    PreparedRowConditions p;
    p.switches = switches;
    PreparePayoutBounds(p);
    PrepareOtherNumberConditions(p);
    return p;
}

PreparedRowConditions PrepareRowConditions(const ConstructionSwitches& switches,
                                           const StartNrGroupSettings& groups)
{
    // Payout bounds and number rules come first; streck percentages, start-number conditions and
    // points tests are then added to the same result.
    PreparedRowConditions p = PreparePayoutAndNumberConditions(switches);
    PrepareStreckPercent(p);
    PrepareStartNrConditions(p, groups);
    PreparePointsConditions(p);
    return p;
}

// Here counts covers every race, whereas the lanes judge only the last race's horses from the
// other races' counts.
bool PassesOtherNumberConditions(const PreparedRowConditions& p, const NumberCounts& counts)
{
    if (!p.switches.otherNumbers)
        return true;
    int pairs = 0;
    int odd = 0;
    for (int n = 1; n <= StartNumbers; ++n) {
        // The number fails when the bit for its count is set.
        if ((p.countForbidden[n] >> counts[n]) & 1)
            return false;
        // An equal-number rule k forbids any number occurring exactly k times, checked for k from
        // 2 to 6.
        if (counts[n] >= 2 && counts[n] <= 6 && p.equalRule[counts[n]])
            return false;
        pairs += counts[n] >= 2;
        // pairs counts the numbers that occur at least twice; odd totals the occurrences of odd
        // numbers.
        odd += n % 2 == 1 ? counts[n] : 0;
    }
    for (const PreparedNumberSet& set : p.numberSets) {
        int k = 0;
        for (int n = 1; n <= StartNumbers; ++n)
            k += (set.members & HorseBit(n)) ? counts[n] : 0;
        const bool inside = set.low <= k && k <= set.high;
        if ((set.remove && inside) || (set.require && !inside))
            return false;
    }
    // equalRule[1] rejects any row in which no number repeats.
    if (p.equalRule[1] && pairs == 0)
        return false;
    if (p.oddForbidden[odd])
        return false;
    return !PairRulesReject(p, pairs);
}
