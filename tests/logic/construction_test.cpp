/*
 * Tests row construction and coupon building by driving ConstructSystemRows through global state
 * that SetUp resets before each test. Small reference versions sit beside it. RowByRowOracle lists
 * every row of the allowed patterns and filters it with ConstructionKeepsRow. ReferenceMerge and
 * ReferenceCoupons redo the merge and the exchange sort. StoredCoupons and ExpandCoupons read the
 * result back out of RowStore. The fixed tests check slot order, progress calls, outcomes, limits,
 * cancellation and refused re-entry, and RandomSystem compares the real walk with the references
 * over 200 seeded random systems.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <random>
#include <set>
#include <vector>

#include "conditions/construction.h"
#include "conditions/couponmerge.h"
#include "conditions/packedrow.h"
#include "conditions/rowconditions.h"
#include "marks/marking.h"
#include "model/patterns.h"
#include "model/variabl.h"
#include "support/marks.h"
#include "support/rowmodel.h"

namespace {

// Starts from a default ConstructionSwitches and turns on only otherNumbers, which is enough for
// the NrCountForbidden conditions the tests use.
ConstructionSwitches OtherSwitch()
{
    ConstructionSwitches s;
    s.otherNumbers = true;
    return s;
}

// Packs four bits per slot, taking slots in the given order, so the first slot in order lands in
// the highest nibble. For example, values 1,1,1,1,1,2,3 in slot order give 0x1111123. Seven slots
// use 28 bits, which is why the coverage bitmap further down has 1 << 28 entries.
int32 Pack(const RowNumbers& row, const SlotOrder& order)
{
    int32 packed = 0;
    for (int m = 1; m <= RaceSlots; ++m)
        packed = packed * 16 + row[order[m]];
    return packed;
}

// Every row of the patterns that planes 9-12 allow, tested one by one.
std::vector<int32> RowByRowOracle(const ConstructionSwitches& switches, const SlotOrder& order)
{
    std::vector<int32> rows;
    for (int pattern = 1; pattern <= PatternCount; ++pattern) {
        const auto& planes = AbcdPatternPlanes;
        // A pattern is tried only when all four planes allow it; a zero in any one of them drops
        // all its rows.
        if (!(planes[PlaneHasRows][pattern] && planes[PlaneWinnerCounts][pattern] &&
              planes[PlaneCompositionList][pattern] && planes[PlaneGroupConditions][pattern]))
            continue;
        // For each slot, collects the marked start numbers whose group in race r equals the group
        // the pattern asks for there.
        std::array<std::vector<int>, RaceSlots + 1> lists;
        for (int r = 1; r <= RaceSlots; ++r)
            for (int h = 1; h <= StartNumbers; ++h)
                if (HorseGroups[r][0][h] == planes[r][pattern])
                    lists[r].push_back(h);
        // Odometer indices into the lists, one per slot, all starting at the first entry.
        std::array<std::size_t, RaceSlots + 1> at{};
        while (true) {
            RowNumbers row{};
            for (int r = 1; r <= RaceSlots; ++r)
                row[r] = lists[r][at[r]];
            if (ConstructionKeepsRow(switches, row))
                rows.push_back(Pack(row, order));
            // Advances like an odometer from the last slot: a slot that runs past its list wraps
            // to 0 and carries into the slot before it. Reaching r == 0 means every combination
            // has been visited.
            int r = RaceSlots;
            while (r >= 1 && ++at[r] == lists[r].size())
                at[r--] = 0;
            if (r == 0)
                break;
        }
    }
    // Sorted so the result can be compared directly with PackedRows, which the construction keeps
    // in ascending order.
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The merge exactly as told: one coupon per row, then for N >= 3 a pass per column 7..1
// comparing every coupon with every later one; for N = 2 one merge when one column differs.
std::vector<CouponMasks> ReferenceMerge(const std::vector<int32>& rows)
{
    // exists marks a coupon that was absorbed during the current pass; such coupons are erased
    // only after the pass, so the indices p and q stay valid while it runs.
    struct Coupon {
        bool exists = true;
        CouponMasks masks{};
    };
    std::vector<Coupon> coupons;
    for (int32 row : rows) {
        Coupon c;
        for (int m = 1; m <= RaceSlots; ++m)
            c.masks[m] = static_cast<std::uint16_t>(1u << (PackedStartNumber(row, m) - 1));
        coupons.push_back(c);
    }
    // True when the two coupons agree in every slot except d; d itself is ignored.
    auto equalBut = [](const CouponMasks& a, const CouponMasks& b, int d) {
        for (int m = 1; m <= RaceSlots; ++m)
            if (m != d && a[m] != b[m])
                return false;
        return true;
    };
    // With exactly two rows, they merge only if exactly one slot differs. Their single bits in
    // that slot are different, so the sum sets both. With one row or none, nothing is merged.
    if (coupons.size() == 2) {
        int differing = 0, column = 0;
        for (int m = 1; m <= RaceSlots; ++m)
            if (coupons[0].masks[m] != coupons[1].masks[m]) {
                ++differing;
                column = m;
            }
        if (differing == 1) {
            coupons[0].masks[column] += coupons[1].masks[column];
            coupons.pop_back();
        }
    } else if (coupons.size() >= 3) {
        // One pass per column, from 7 down to 1. In each pass, coupon p absorbs every later coupon
        // that matches it outside column d. Column d is left out of the comparison, so p's growing
        // mask there does not change which later coupons match.
        for (int d = 7; d >= 1; --d) {
            bool merged = false;
            for (std::size_t p = 0; p < coupons.size(); ++p) {
                if (!coupons[p].exists)
                    continue;
                for (std::size_t q = p + 1; q < coupons.size(); ++q) {
                    if (coupons[q].exists && equalBut(coupons[p].masks, coupons[q].masks, d)) {
                        coupons[p].masks[d] += coupons[q].masks[d];
                        coupons[q].exists = false;
                        merged = true;
                    }
                }
            }
            if (merged)
                std::erase_if(coupons, [](const Coupon& c) { return !c.exists; });
        }
    }
    std::vector<CouponMasks> result;
    for (const Coupon& c : coupons)
        result.push_back(c.masks);
    return result;
}

// A coupon as the program stores it: its row count and one mask per race, indexed by race rather
// than by position. The defaulted == lets whole coupon lists be compared.
struct StoredCoupon {
    int32 rows = 0;
    std::array<int32, RaceSlots + 1> masks{};
    bool operator==(const StoredCoupon&) const = default;
};

// Race order and the exchange sort by size, exactly as told.
std::vector<StoredCoupon> ReferenceCoupons(const std::vector<int32>& rows, const SlotOrder& order)
{
    std::vector<StoredCoupon> coupons;
    for (const CouponMasks& merged : ReferenceMerge(rows)) {
        StoredCoupon c;
        c.rows = 1;
        for (int m = 1; m <= RaceSlots; ++m) {
            // Moves the mask from position m to race order[m]. The row count is the product of bit
            // counts: masks with 2, 3 and otherwise 1 bits give 6 rows.
            c.masks[order[m]] = merged[m];
            c.rows *= std::popcount(merged[m]);
        }
        coupons.push_back(c);
    }
    // Exchange sort that swaps whenever a later coupon is strictly larger, so equal sizes can
    // change places. Sizes 5,3,5,7 for coupons 1..4 end as 7,5,5,3 held by coupons 4,3,1,2.
    for (std::size_t i = 0; i + 1 < coupons.size(); ++i)
        for (std::size_t j = i + 1; j < coupons.size(); ++j)
            if (coupons[j].rows > coupons[i].rows)
                std::swap(coupons[i], coupons[j]);
    return coupons;
}

// Reads the CouponCount coupons back from the 1-based CouponRowCounts and RowStore arrays.
std::vector<StoredCoupon> StoredCoupons()
{
    std::vector<StoredCoupon> coupons;
    for (int32 k = 1; k <= CouponCount; ++k) {
        StoredCoupon c;
        c.rows = CouponRowCounts[k];
        for (int r = 1; r <= RaceSlots; ++r)
            c.masks[r] = RowStore[r][k];
        coupons.push_back(c);
    }
    return coupons;
}

// The rows of the stored coupons, packed in the given order, each as often as it occurs.
std::vector<int32> ExpandCoupons(const SlotOrder& order)
{
    // For each coupon, builds the cartesian product of the set bits slot by slot in position
    // order, packing the same way as Pack. Rows covered by two coupons show up twice, so a
    // comparison with the oracle also catches overlap.
    std::vector<int32> rows;
    for (int32 k = 1; k <= CouponCount; ++k) {
        std::vector<int32> partial{0};
        for (int m = 1; m <= RaceSlots; ++m) {
            std::vector<int32> next;
            for (int32 prefix : partial)
                for (int h = 1; h <= StartNumbers; ++h)
                    if (RowStore[order[m]][k] & (1 << (h - 1)))
                        next.push_back(prefix * 16 + h);
            partial = std::move(next);
        }
        rows.insert(rows.end(), partial.begin(), partial.end());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<int32> PackedRowsNow()
{
    // PackedRows is 1-based, so entries 1..RowsAccepted are copied.
    return std::vector<int32>(PackedRows + 1, PackedRows + RowsAccepted + 1);
}

class Construction : public ::testing::Test {
protected:
    // Every test starts from reset globals, so no marks or built system carry over from an earlier
    // test.
    void SetUp() override { ResetGlobals(); }

    ConstructionResult Build(const ConstructionSwitches& s, const ConstructionProgress& progress = {})
    {
        // BuildCouponsAfterRows = 1 asks ConstructSystemRows to go on and build coupons after
        // counting; Count sets it to 0 so that only rows are counted.
        BuildCouponsAfterRows = 1;
        return ConstructSystemRows(s, progress);
    }
    ConstructionResult Count(const ConstructionSwitches& s, const ConstructionProgress& progress = {})
    {
        BuildCouponsAfterRows = 0;
        return ConstructSystemRows(s, progress);
    }
};

TEST_F(Construction, SlotOrderPutsTheRaceWithMostHorsesLast)
{
    // Horse counts per race 1-6. The group 1 + h % 4 cycles through 2, 3, 4, 1.
    const int horses[] = {4, 2, 6, 1, 3, 5};
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= horses[r - 1]; ++h)
            ASSERT_TRUE(MarkHorse(r, 1 + h % 4, h));
    // Races come in ascending order of horse count, so race 3 with six horses is last and race 4
    // with one is first. Index 0 is unused.
    EXPECT_EQ(ComputeSlotOrder(), (SlotOrder{0, 4, 7, 2, 5, 1, 6, 3}));

    ResetGlobals();
    MarkRangeInEveryRace(1, 2, 1);
    // When all races have two horses, race 7 is placed first and races 1-6 keep their numeric
    // order.
    EXPECT_EQ(ComputeSlotOrder(), (SlotOrder{0, 7, 1, 2, 3, 4, 5, 6}));
}

TEST_F(Construction, NoAllowedPatternShowsNoPanelAndKeepsNothing)
{
    int started = 0, finished = 0;
    ConstructionProgress progress;
    progress.started = [&] { ++started; };
    progress.finished = [&] { ++finished; };
    // Nothing is marked, so no pattern has rows. The run ends as RowsCounted, never calls started,
    // calls finished once and clears BuildCouponsAfterRows.
    const ConstructionResult result = Build(OtherSwitch(), progress);
    EXPECT_EQ(result.outcome, ConstructionOutcome::RowsCounted);
    EXPECT_EQ(result.rowsAccepted, 0);
    EXPECT_EQ(RowsAccepted, 0);
    EXPECT_EQ(BuildCouponsAfterRows, 0);
    EXPECT_EQ(CouponsBuilt, 0);
    EXPECT_EQ(started, 0);
    EXPECT_EQ(finished, 1);
}

TEST_F(Construction, ProgressBeforeEvery400thKeptRow)
{
    // 3 x 3 x 3 x 3 x 5 x 5 = 2 025 rows.
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= (r <= 4 ? 3 : 5); ++h)
            ASSERT_TRUE(MarkHorse(r, 1 + h % 2, h));
    std::vector<int32> shown;
    int started = 0;
    ConstructionProgress progress;
    progress.started = [&] { ++started; };
    progress.progress = [&](int32 rows) {
        shown.push_back(rows);
        return true;
    };
    ConstructionResult result = Count(OtherSwitch(), progress);
    EXPECT_EQ(result.rowsAccepted, 2025);
    // Progress is reported at 0 and then before every 400th kept row, with no call for the final
    // 2025 while only counting.
    EXPECT_EQ(shown, (std::vector<int32>{0, 400, 800, 1200, 1600, 2000}));
    EXPECT_EQ(started, 1);

    shown.clear();
    result = Build(OtherSwitch(), progress);
    EXPECT_EQ(result.outcome, ConstructionOutcome::SystemBuilt);
    // Building adds one more progress call with the final count of 2025.
    EXPECT_EQ(shown, (std::vector<int32>{0, 400, 800, 1200, 1600, 2000, 2025}));
}

TEST_F(Construction, OneRowIsOneCouponOfThreeKronor)
{
    // Only horse 3, in group 2, in every race, which gives one row and so one coupon.
    MarkRangeInEveryRace(3, 3, 2);
    const ConstructionResult result = Build(OtherSwitch());
    ASSERT_EQ(result.outcome, ConstructionOutcome::SystemBuilt);
    EXPECT_EQ(CouponCount, 1);
    EXPECT_EQ(CouponRowCounts[1], 1);
    // The coupon fee of 2.0 plus one row makes the total price of 3.
    EXPECT_EQ(CouponFeeTotal, 2.0);
    EXPECT_EQ(TotalPrice, 3.0);
    EXPECT_EQ(result.price.total, QStringLiteral("3"));
    EXPECT_EQ(RowStore[0][1], 1);
    // Bit 2 is start number 3.
    EXPECT_EQ(RowStore[1][1], 1 << 2);
    EXPECT_EQ(RowStore[7][1], 1);
}

TEST_F(Construction, TwoRowsMergeOnlyWhenOneRaceDiffers)
{
    // Horse 1 in every race plus horse 2 in race 1 gives two rows that differ only in race 1, so
    // they merge into one coupon with mask 0b11.
    MarkRangeInEveryRace(1, 1, 1);
    ASSERT_TRUE(MarkHorse(1, 1, 2));
    ASSERT_EQ(Build(OtherSwitch()).outcome, ConstructionOutcome::SystemBuilt);
    EXPECT_EQ(CouponCount, 1);
    EXPECT_EQ(CouponRowCounts[1], 2);
    EXPECT_EQ(RowStore[1][1], 0b11);

    // Races 1 and 2 with two horses; keep the rows with both 1s or both 2s.
    ASSERT_TRUE(MarkHorse(2, 1, 2));
    // Condition 1 marks horse 1 in races 1 and 2 and forbids a count of one hit, which drops (1,2)
    // and (2,1). The two rows left differ in two races, so they stay as two coupons.
    StartNrCondMarks[1][1][1] = StartNrCondMarks[2][1][1] = 1;
    StartNrCondForbiddenCounts[1][1] = 1;
    StartNrCondUsed[1] = StartNrCondActive[1] = 1;
    ConstructionSwitches s;
    s.startNumbers = true;
    ASSERT_EQ(Build(s).outcome, ConstructionOutcome::SystemBuilt);
    EXPECT_EQ(RowsKept, 2);
    EXPECT_EQ(CouponCount, 2);
}

TEST_F(Construction, MergePassesFollowThePositionOrder)
{
    // Positions 6 and 7 hold (1, 1), (1, 2) and (2, 1); all other positions 1.
    const int32 base = 0x1111100;
    // Index 0 is unused, because MergeRowsIntoCoupons reads the 3 rows as a 1-based array.
    const int32 rows[] = {0, base | 0x11, base | 0x12, base | 0x21};
    // Pass 7 merges (1,1) and (1,2) into position 6 = 0b01, position 7 = 0b11. In pass 6 that
    // coupon and (2,1) differ in position 7 (0b11 against 0b01), so they stay apart.
    const std::vector<CouponMasks> coupons = MergeRowsIntoCoupons(rows, 3);
    ASSERT_EQ(coupons.size(), 2u);
    EXPECT_EQ(coupons[0], (CouponMasks{0, 1, 1, 1, 1, 1, 0b01, 0b11}));
    EXPECT_EQ(coupons[1], (CouponMasks{0, 1, 1, 1, 1, 1, 0b10, 0b01}));
}

TEST_F(Construction, SizeOrderFollowsTheExchangeSequence)
{
    const int32 sizes[] = {5, 3, 5, 7};
    for (int k = 1; k <= 4; ++k) {
        CouponRowCounts[k] = sizes[k - 1];
        // A tag in RowStore follows each coupon through the swaps.
        RowStore[1][k] = k;  // which coupon it was
    }
    // Trace: 7 is swapped up to the front, then 5 up to the second place, then 5 up to the third
    // place, so the tags end as 4,3,1,2.
    OrderCouponsBySize(4);
    EXPECT_EQ((std::array<int32, 4>{CouponRowCounts[1], CouponRowCounts[2], CouponRowCounts[3],
                                    CouponRowCounts[4]}),
              (std::array<int32, 4>{7, 5, 5, 3}));
    EXPECT_EQ((std::array<int32, 4>{RowStore[1][1], RowStore[1][2], RowStore[1][3], RowStore[1][4]}),
              (std::array<int32, 4>{4, 3, 1, 2}));
}

TEST_F(Construction, BuildPublishesCountsFlagsAndFigures)
{
    // Races 1-6: horses 1-3 in A and 4 in B; rows where horse 4 wins at most once.
    MarkRangeInEveryRace(1, 3, 1);
    MarkRangeInEveryRace(4, 4, 2);
    WinnerCountAllowed[2][2] = WinnerCountAllowed[3][2] = WinnerCountAllowed[4][2] = 0;
    WinnerCountAllowed[5][2] = WinnerCountAllowed[6][2] = 0;
    for (int p = 1; p <= PatternCount; ++p) {
        int b = 0;
        for (int r = 1; r <= RaceSlots; ++r)
            b += AbcdPatternPlanes[r][p] == 2;
        AbcdPatternPlanes[PlaneWinnerCounts][p] = b <= 1;
    }
    // Both values are set beforehand so the test can see the build reset the saved count to 0 and
    // keep every coupon in its own order.
    CompositionRowsSaved[5] = 9;
    KeepLoadedCouponSelection = 0;
    const ConstructionResult result = Build(OtherSwitch());
    ASSERT_EQ(result.outcome, ConstructionOutcome::SystemBuilt);
    // 3^6 = 729 rows with no horse 4, plus 6 * 3^5 = 1458 with horse 4 in exactly one race, for
    // 2187 rows.
    const int32 rows = 729 + 6 * 243;  // no 4, or one 4
    EXPECT_EQ(RowsAccepted, rows);
    EXPECT_EQ(RowsKept, rows);
    EXPECT_EQ(RowsConstructed, rows);
    EXPECT_EQ(PriceRows, rows);
    EXPECT_EQ(CouponsBuilt, 1);
    EXPECT_EQ(GroupSystemBuilt, 0);
    EXPECT_EQ(UnreducedPercentValid, 1);
    EXPECT_EQ(CompositionRowsSaved[5], 0);
    EXPECT_EQ(KeptCouponCount, CouponCount);
    for (int k = 1; k <= CouponCount; ++k) {
        EXPECT_EQ(CouponKept[k], 1);
        EXPECT_EQ(KeptCoupons[k], k);
    }
    EXPECT_EQ(RowsPerHorseUnreduced[HorseIndex(1, 4)], 243);
    // Horse 4 in race 1 leaves 3^5 = 243 rows. The other 1944 rows split evenly over horses 1..3,
    // giving 648 each.
    EXPECT_EQ(RowsPerHorseUnreduced[HorseIndex(1, 1)], (rows - 243) / 3);
    EXPECT_EQ(UnreducedPercent[HorseIndex(1, 4)], 11);  // 243 / 2187 = 11.1 %
    EXPECT_EQ(UnreducedPercent[HorseIndex(7, 1)], 100);
    int32 sum = 0;
    double fees = 0;
    for (int k = 1; k <= CouponCount; ++k) {
        sum += CouponRowCounts[k];
        fees += CouponFeeForRows(CouponRowCounts[k]);
        if (k > 1) {
            EXPECT_GE(CouponRowCounts[k - 1], CouponRowCounts[k]);
        }
    }
    EXPECT_EQ(sum, rows);
    EXPECT_EQ(CouponFeeTotal, fees);
    EXPECT_EQ(TotalPrice, rows + fees);
    EXPECT_EQ(result.reductionWindow.percent, QStringLiteral("0 %"));
}

TEST_F(Construction, CountingModeLeavesTheConstructedSystem)
{
    MarkRangeInEveryRace(1, 3, 1);
    ASSERT_EQ(Build(OtherSwitch()).outcome, ConstructionOutcome::SystemBuilt);
    const int32 coupons = CouponCount;
    const int32 firstMask = RowStore[1][1];

    // Forbids start number 1 appearing zero times. With horses 1..3, 2^6 = 64 rows lack it, so 665
    // are accepted.
    NrCountForbidden[1][0] = 1;
    const ConstructionResult result = Count(OtherSwitch());
    EXPECT_EQ(result.outcome, ConstructionOutcome::RowsCounted);
    EXPECT_EQ(RowsAccepted, 729 - 64);
    EXPECT_EQ(CouponCount, coupons);
    EXPECT_EQ(RowStore[1][1], firstMask);
    EXPECT_EQ(CouponsBuilt, 1);
    // Counting does not touch the earlier system, so its coupons and RowsKept of 729 remain.
    EXPECT_EQ(RowsKept, 729);
    EXPECT_EQ(BuildCouponsAfterRows, 0);
}

TEST_F(Construction, BuildWithoutRowsLeavesNoSystem)
{
    MarkRangeInEveryRace(1, 2, 1);
    ASSERT_EQ(Build(OtherSwitch()).outcome, ConstructionOutcome::SystemBuilt);
    // Every count 0..6 of start number 2 is forbidden, so no row passes. The build then ends as
    // RowsCounted and clears the earlier system's flags.
    for (int k = 0; k <= 6; ++k)
        NrCountForbidden[2][k] = 1;
    const ConstructionResult result = Build(OtherSwitch());
    EXPECT_EQ(result.outcome, ConstructionOutcome::RowsCounted);
    EXPECT_EQ(result.rowsAccepted, 0);
    EXPECT_EQ(BuildCouponsAfterRows, 0);
    EXPECT_EQ(CouponsBuilt, 0);
    EXPECT_EQ(RowsKept, 0);
}

TEST_F(Construction, FiveThousandFiveHundredCouponsAreAccepted)
{
    MarkFixedSumSystem({1, 4, 10, 14, 14, 14}, 31);
    ConstructionSwitches s;
    s.points = true;
    const ConstructionResult result = Build(s);
    EXPECT_EQ(result.outcome, ConstructionOutcome::SystemBuilt);
    // 5500 coupons is the largest count that is still accepted.
    EXPECT_EQ(CouponCount, 5500);
    EXPECT_EQ(RowsKept, 5500);
}

TEST_F(Construction, MoreThan5500CouponsAreRefusedAndLeaveNoSystem)
{
    // An earlier system of one coupon, still marked as constructed.
    MarkFixedSumSystem({1, 6, 11, 11, 11, 13}, 27);
    // A fake earlier system whose coupon data must stay untouched when the new build is refused.
    const int32 oldMask = 0b101;
    RowStore[1][1] = oldMask;
    CouponCount = 1;
    CouponsBuilt = 1;
    RowsKept = RowsConstructed = 64;
    UnreducedPercentValid = 1;
    ConstructionSwitches s;
    s.points = true;
    const ConstructionResult result = Build(s);
    EXPECT_EQ(result.outcome, ConstructionOutcome::TooManyCoupons);
    EXPECT_EQ(result.couponCount, 5501);
    EXPECT_EQ(result.rowsAccepted, 5501);
    EXPECT_EQ(RowsAccepted, 5501);
    // The refusal clears the built flags and counts, but CouponCount and RowStore still hold the
    // old coupon.
    EXPECT_EQ(CouponsBuilt, 0);
    EXPECT_EQ(RowsKept, 0);
    EXPECT_EQ(RowsConstructed, 0);
    EXPECT_EQ(UnreducedPercentValid, 0);
    EXPECT_EQ(CouponCount, 1);
    EXPECT_EQ(RowStore[1][1], oldMask);
    EXPECT_EQ(TooManyCouponsMessage, std::string("Över 5 500 kuponger.  AVBRYT!"));
}

TEST_F(Construction, MoreThanAMillionRowsAreBuiltCompletely)
{
    // 11 horses in races 1-6 (1 771 561 rows): 1-6 in A, 7-11 in B; patterns with exactly
    // two B races are left out by the distribution list.
    MarkRangeInEveryRace(1, 6, 1);
    MarkRangeInEveryRace(7, 11, 2);
    for (int p = 1; p <= PatternCount; ++p) {
        int b = 0;
        for (int r = 1; r <= RaceSlots; ++r)
            b += AbcdPatternPlanes[r][p] == 2;
        if (b == 2)
            AbcdPatternPlanes[PlaneCompositionList][p] = 0;
    }
    const ConstructionResult result = Build(OtherSwitch());
    ASSERT_EQ(result.outcome, ConstructionOutcome::SystemBuilt);
    // 11^6 = 1771561 rows. Patterns with exactly two B races take C(6,2) = 15 race pairs, each
    // with 6^4 * 5^2 rows, so 486000 rows are removed.
    const int32 expected = 1771561 - 15 * 6 * 6 * 6 * 6 * 5 * 5;
    EXPECT_EQ(RowsAccepted, expected);
    // PackedRows is 1-based, so it needs one entry more than the row count.
    EXPECT_GE(PackedRowsCapacity, expected + 1);
    EXPECT_TRUE(std::is_sorted(PackedRows + 1, PackedRows + RowsAccepted + 1));

    // The coupons hold every kept row exactly once.
    const SlotOrder order = ComputeSlotOrder();
    // One flag per possible 28-bit packed row. A row seen twice fails at once, and after the loop
    // every accepted row must have been seen.
    std::vector<bool> covered(std::size_t{1} << 28);
    int32 total = 0;
    for (int32 row : ExpandCoupons(order)) {
        ASSERT_FALSE(covered[row]);
        covered[row] = true;
        ++total;
    }
    EXPECT_EQ(total, expected);
    for (int32 i = 1; i <= RowsAccepted; ++i)
        ASSERT_TRUE(covered[PackedRows[i]]);
    // Horse 1 in race 7 is in every accepted row.
    EXPECT_EQ(RowsPerHorseUnreduced[HorseIndex(7, 1)], expected);
}

TEST_F(Construction, CancelledAfterAFixedAmountOfWorkWhenNothingIsKept)
{
    MarkRangeInEveryRace(1, 2, 1);
    ASSERT_EQ(Build(OtherSwitch()).outcome, ConstructionOutcome::SystemBuilt);
    MarkRangeInEveryRace(3, 15, 1);
    for (int k = 0; k <= 6; ++k)
        NrCountForbidden[15][k] = 1;  // no row passes
    int calls = 0;
    ConstructionProgress progress;
    progress.progress = [&](int32 rows) {
        ++calls;
        EXPECT_EQ(rows, 0);
        // Returning false stops the run at the first progress call, even though no row has been
        // kept.
        return false;
    };
    const ConstructionResult result = Build(OtherSwitch(), progress);
    EXPECT_EQ(result.outcome, ConstructionOutcome::Cancelled);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(CouponsBuilt, 0);
    EXPECT_EQ(RowsKept, 0);
    EXPECT_EQ(UnreducedPercentValid, 0);
    // After a cancelled run the running state is cleared, so a later run is not refused.
    EXPECT_FALSE(ConstructionRunning());
}

TEST_F(Construction, AvbrytSetsTheStopFlagDuringTheRun)
{
    MarkRangeInEveryRace(1, 4, 1);
    ConstructionProgress progress;
    progress.progress = [](int32 rows) {
        if (rows == 800)
            ReduceAbort = 1;
        return true;
    };
    SingleRowsBuilt = 1;
    const ConstructionResult result = Build(OtherSwitch(), progress);
    EXPECT_EQ(result.outcome, ConstructionOutcome::Cancelled);
    EXPECT_EQ(result.rowsAccepted, 800);
    EXPECT_EQ(SingleRowsBuilt, 0);
    EXPECT_EQ(CouponsBuilt, 0);
}

TEST_F(Construction, AStoppedRowCountLeavesTheSystemAsItWas)
{
    MarkRangeInEveryRace(1, 4, 1);
    ASSERT_EQ(Build(OtherSwitch()).outcome, ConstructionOutcome::SystemBuilt);
    SingleRowsBuilt = 1;
    ConstructionProgress progress;
    // Stops the count at its second progress call (400 rows). The system built before, 4^6 = 4096
    // rows, and its flags stay as they were.
    progress.progress = [](int32 rows) { return rows < 400; };
    BuildCouponsAfterRows = 0;
    EXPECT_EQ(ConstructSystemRows(OtherSwitch(), progress).outcome, ConstructionOutcome::Cancelled);
    EXPECT_EQ(CouponsBuilt, 1);
    EXPECT_EQ(SingleRowsBuilt, 1);
    EXPECT_EQ(RowsKept, 4096);
}

TEST_F(Construction, ASecondRunDuringARunIsRefused)
{
    MarkRangeInEveryRace(1, 2, 1);
    ConstructionOutcome inner = ConstructionOutcome::RowsCounted;
    ConstructionProgress progress;
    progress.progress = [&](int32) {
        EXPECT_TRUE(ConstructionRunning());
        // A nested call made while the outer run is inside its progress callback is refused with
        // AlreadyRunning, and the outer run still completes.
        inner = ConstructSystemRows(OtherSwitch()).outcome;
        return true;
    };
    EXPECT_EQ(Build(OtherSwitch(), progress).outcome, ConstructionOutcome::SystemBuilt);
    EXPECT_EQ(inner, ConstructionOutcome::AlreadyRunning);
}

// Random small systems with random conditions of every kind: the walk keeps exactly the
// rows that the row-by-row test keeps, and the coupons are exactly those of the merge as
// told, in the told order.
class RandomSystem {
public:
    // A fixed seed per run makes every random system reproducible, which is why failures print the
    // seed.
    explicit RandomSystem(unsigned seed) : random_(seed) {}

    void Create()
    {
        for (int r = 1; r <= 6; ++r) {
            // One to four draws per race. A start number that is already marked is skipped, so a
            // race may end up with fewer horses.
            const int horses = Below(4) + 1;
            for (int i = 0; i < horses; ++i) {
                const int h = Below(15) + 1;
                if (HorseGroups[r][0][h] == 0) {
                    ASSERT_TRUE(MarkHorse(r, Below(4) + 1, h));
                }
            }
        }
        for (int p = 1; p <= PatternCount; ++p)
            if (Below(5) == 0)
                AbcdPatternPlanes[PlaneCompositionList + Below(2)][p] = 0;
        switches_.startNumbers = Below(2);
        switches_.points = Below(2);
        switches_.otherNumbers = Below(2);
        switches_.payout = Below(2);
        StartNumberConditions();
        PointsConditions();
        Payout();
        OtherNumbers();
    }
    const ConstructionSwitches& Switches() const { return switches_; }

private:
    // Modulo of the mt19937 output. A slight bias is harmless here.
    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    // A horse of the system in race r (or any start number now and then).
    int SomeHorse(int r)
    {
        // Walks the 15 start numbers cyclically from a random one and takes a marked horse with
        // chance 3/4 each time. If no horse is taken, any start number is returned, so conditions
        // can also name unmarked horses.
        for (int h = Below(15) + 1, tries = 0; tries < 15; ++tries, h = h % 15 + 1)
            if (HorseGroups[r][0][h] > 0 && Below(4) != 0)
                return h;
        return Below(15) + 1;
    }

    void StartNumberConditions()
    {
        for (int c = 1; c <= 5; ++c) {
            for (int i = Below(5); i >= 0; --i) {
                const int r = Below(7) + 1;
                // Race 7 always uses start number 1.
                StartNrCondMarks[r][r == 7 ? 1 : SomeHorse(r)][c] = 1;
            }
            for (int k = 0; k <= 7; ++k)
                StartNrCondForbiddenCounts[k][c] = Below(5) == 0;
            StartNrCondUsed[c] = 1;
            StartNrCondActive[c] = Below(2);
            for (int g = 1; g <= 3; ++g)
                ConditionGroupMembers[g][c] = Below(3) == 0;
        }
        // Lower limits are drawn from the first five entries and upper limits from entries 1..7,
        // so a lower limit can exceed an upper one.
        const byte limits[] = {0, 1, 2, 3, 5, 100, 4, 6};
        for (int g = 1; g <= 3; ++g) {
            ConditionGroupActive[g] = Below(4) == 0;
            ConditionGroupLimits[2 * g - 1] = limits[Below(5)];
            ConditionGroupLimits[2 * g] = limits[1 + Below(7)];
        }
    }

    void PointsConditions()
    {
        for (int c = 1; c <= 3; ++c) {
            for (int r = 1; r <= RaceSlots; ++r)
                for (int h = 1; h <= StartNumbers; ++h)
                    CondPoints[r][h][c] = static_cast<byte>(Below(4) == 0 ? 0 : Below(12));
            CondSumActive[c] = Below(3) == 0;
            CondProdActive[c] = Below(3) == 0;
            CondSumMode[c] = Below(5) == 0 ? 3 : Below(2);
            CondProdMode[c] = Below(2);
            CondSumMin[c] = Below(30);
            // The maximum can be up to 5 below the minimum, which makes the sum range empty.
            CondSumMax[c] = CondSumMin[c] + Below(40) - 5;
            const int exponents[] = {0, 3, 6, 2};
            CondProdMinMantissa[c] = Below(50);
            // Minimum exponents come from {0, 3}, maximum exponents from all four entries.
            CondProdMinExp[c] = exponents[Below(2)];
            CondProdMaxMantissa[c] = Below(1000);
            CondProdMaxExp[c] = exponents[Below(4)];
        }
    }

    void Payout()
    {
        StreckPresent = Below(4) != 0;
        for (int r = 1; r <= 6; ++r)
            for (int h = 1; h <= StartNumbers; ++h)
                StreckValues[HorseIndex(r, h)] = Below(3) == 0 ? 0 : Below(40);
        GameType = Below(2) ? "v64" : "v65";
        PayoutMin = Below(2) ? 0 : 100 * Below(5000);
        // One time in three the maximum is 100000000; otherwise it is the minimum plus a multiple
        // of 1000.
        PayoutMax = Below(3) == 0 ? 100000000 : PayoutMin + 1000 * Below(50000);
    }

    void OtherNumbers()
    {
        for (int i = Below(3); i > 0; --i)
            NrCountForbidden[Below(15) + 1][Below(8) == 0 ? 0 : 1 + Below(3)] = 1;
        for (int s = 1; s <= 3; ++s) {
            for (int i = Below(4); i > 0; --i)
                NrSetCondMarks[Below(15) + 1][s] = 1;
            NrSetCondRequire[s] = Below(3) == 0;
            // A set condition that requires its numbers is never also set to remove them.
            NrSetCondRemove[s] = !NrSetCondRequire[s] && Below(3) == 0;
            NrSetCondLow[s] = static_cast<byte>(Below(3));
            NrSetCondHigh[s] = static_cast<byte>(Below(8));
        }
        for (int k = 1; k <= 6; ++k)
            EqualNrRule[k] = Below(10) == 0;
        for (int k = 0; k <= 6; ++k)
            OddCountForbidden[k] = Below(10) == 0;
        for (int k = 1; k <= 3; ++k)
            PairRules[k] = Below(4) ? 0 : Below(3);
    }

    std::mt19937 random_;
    ConstructionSwitches switches_;
};

TEST_F(Construction, RandomSystemsMatchTheRowByRowTestAndTheToldMerge)
{
    int built = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        ResetGlobals();
        RandomSystem system(seed);
        system.Create();
        const SlotOrder order = ComputeSlotOrder();
        const std::vector<int32> oracle = RowByRowOracle(system.Switches(), order);

        const ConstructionResult counted = Count(system.Switches());
        // Counting alone must accept exactly the oracle's rows in the same sorted order before
        // coupons are checked.
        ASSERT_EQ(counted.rowsAccepted, static_cast<int32>(oracle.size())) << "seed " << seed;
        ASSERT_EQ(PackedRowsNow(), oracle) << "seed " << seed;

        const ConstructionResult result = Build(system.Switches());
        // When no row passes, the build only reports the count and there are no coupons to
        // compare.
        if (oracle.empty()) {
            EXPECT_EQ(result.outcome, ConstructionOutcome::RowsCounted);
            continue;
        }
        ASSERT_EQ(result.outcome, ConstructionOutcome::SystemBuilt) << "seed " << seed;
        ++built;
        EXPECT_EQ(StoredCoupons(), ReferenceCoupons(oracle, order)) << "seed " << seed;
        // Expanding the coupons gives each oracle row exactly once, so they neither miss nor
        // overlap rows.
        EXPECT_EQ(ExpandCoupons(order), oracle) << "seed " << seed;
        for (int32 k = 1; k <= CouponCount; ++k)
            EXPECT_EQ(RowStore[7][k], 1);
    }
    // Makes sure that enough seeds produce a non-empty system for the coupon checks to mean
    // something.
    EXPECT_GT(built, 80);
}

}  // namespace
