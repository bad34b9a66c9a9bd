/*
 * Tests the builder that splits the allowed ABCD group patterns into coupons, checking it against
 * brute-force row enumeration and against a step-by-step reference of its merge. AllowOnly writes
 * the group-condition plane directly and refreshes the list. SplitGroupSystemIntoCoupons then
 * fills CouponGroupCodes, CouponRowCounts and the kept, price and percentage globals the tests
 * read. ExpectCouponsCoverTheSystemExactly expands each coupon into rows and each marked row into
 * its pattern. ReferenceGroupCoupons repeats the race ordering, the odometer ordering, the merge
 * passes and the exchange sort, so the randomized tests can compare coupon by coupon.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "conditions/abcdlist.h"
#include "conditions/groupsystem.h"
#include "marks/marking.h"
#include "model/patterns.h"
#include "model/variabl.h"
#include "support/marks.h"

namespace {

using Groups = std::array<int, RaceSlots + 1>;  // group 1-4 per race slot 1-7
using RaceCodes = std::array<int, RaceSlots + 1>;

// Plane r, for r 1-7, holds the group that race r has in the pattern.
Groups PatternGroups(int pattern)
{
    Groups g{};
    for (int r = 1; r <= RaceSlots; ++r)
        g[r] = AbcdPatternPlanes[r][pattern];
    return g;
}

// Lets the ABCD group conditions allow only the patterns that `allowed` accepts.
void AllowOnly(const std::function<bool(const Groups&)>& allowed)
{
    // Writes 1 or 0 for every pattern. The refresh must follow, so the composition-list rows see
    // the new plane.
    for (int p = 1; p <= PatternCount; ++p)
        AbcdPatternPlanes[PlaneGroupConditions][p] = allowed(PatternGroups(p)) ? 1 : 0;
    RefreshAbcdListRows();
}

// Groups of races 1-6 as letters, race 7 always A.
std::function<bool(const Groups&)> OneOf(const std::vector<std::string>& patterns)
{
    // Character r-1 gives race r, with 'A' to 'D' mapped to groups 1-4. A pattern whose race 7 is
    // not A never matches.
    return [patterns](const Groups& g) {
        for (const std::string& s : patterns) {
            bool same = g[7] == 1;
            for (int r = 1; r <= 6; ++r)
                same = same && g[r] == s[r - 1] - 'A' + 1;
            if (same)
                return true;
        }
        return false;
    };
}

RaceCodes CouponCodes(int coupon)
{
    RaceCodes codes{};
    for (int r = 1; r <= RaceSlots; ++r)
        codes[r] = CouponGroupCodes[r][coupon];
    return codes;
}

// A pattern is in the system only when it has rows and passes the winner counts, the composition
// list and the group conditions.
bool PatternInSystem(int pattern)
{
    for (int plane : {PlaneHasRows, PlaneWinnerCounts, PlaneCompositionList, PlaneGroupConditions})
        if (AbcdPatternPlanes[plane][pattern] != 1)
            return false;
    return true;
}

bool CodeHoldsGroup(int code, int group)
{
    // Masks sets bit g-1 for each group g in a code, in the same code order as Sets in
    // ReferenceGroupCoupons. For example code 5, AB, gives 3. Codes outside 1-15 hold no group.
    static constexpr int Masks[16] = {0, 1, 2, 4, 8, 3, 5, 9, 6, 10, 12, 7, 11, 13, 14, 15};
    return code >= 1 && code <= 15 && (Masks[code] & (1 << (group - 1))) != 0;
}

using Row = std::array<int, RaceSlots + 1>;                      // start number per race slot
using RaceHorses = std::array<std::vector<int>, RaceSlots + 1>;  // start numbers per race slot

// Calls visit for every row that combines one horse per race slot from horses[r].
void ForEachRow(const RaceHorses& horses, const std::function<void(const Row&)>& visit)
{
    Row row{};
    // Fills row[r] and recurses into the next race. The number of visits is the product of the
    // list sizes, so an empty list for any race gives no rows.
    std::function<void(int)> walk = [&](int r) {
        if (r > RaceSlots) {
            visit(row);
            return;
        }
        for (int h : horses[r]) {
            row[r] = h;
            walk(r + 1);
        }
    };
    walk(1);
}

int RowPattern(const Row& row)
{
    // HorseGroups[r][0][h] is the group of horse h in race r. The callers pass only horses whose
    // group there is positive.
    int groups[8] = {};
    for (int r = 1; r <= RaceSlots; ++r)
        groups[r] = HorseGroups[r][0][row[r]];
    return PatternNumber(groups);
}

// Checks the built coupons against the rows of the allowed patterns, row by row.
void ExpectCouponsCoverTheSystemExactly()
{
    // Counts how many coupons produce each row, so a row shared by two coupons shows up as 2.
    std::map<Row, int> covered;
    std::int64_t couponRows = 0;
    for (int k = 1; k <= CouponCount; ++k) {
        RaceHorses horses;
        for (int r = 1; r <= RaceSlots; ++r)
            for (int h = 1; h <= StartNumbers; ++h)
                if (HorseGroups[r][0][h] > 0 && CodeHoldsGroup(CouponGroupCodes[r][k], HorseGroups[r][0][h]))
                    horses[r].push_back(h);
        int rows = 0;
        ForEachRow(horses, [&](const Row& row) {
            ++covered[row];
            ++rows;
        });
        EXPECT_EQ(CouponRowCounts[k], rows) << "coupon " << k;
        EXPECT_EQ(CouponGroupCodes[0][k], 1);
        if (k > 1) {
            // Row counts must not increase from coupon to coupon, the order left by the builder's
            // sort.
            EXPECT_GE(CouponRowCounts[k - 1], CouponRowCounts[k]);
        }
        couponRows += CouponRowCounts[k];
    }

    RaceHorses marked;
    for (int r = 1; r <= RaceSlots; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            if (HorseGroups[r][0][h] > 0)
                marked[r].push_back(h);
    int systemRows = 0;
    THorseTable<int32> perHorse{};
    ForEachRow(marked, [&](const Row& row) {
        const bool allowed = PatternInSystem(RowPattern(row));
        const auto it = covered.find(row);
        // Every allowed row must appear in exactly one coupon, and every other row in none.
        EXPECT_EQ(it == covered.end() ? 0 : it->second, allowed ? 1 : 0);
        if (!allowed)
            return;
        ++systemRows;
        for (int r = 1; r <= RaceSlots; ++r)
            ++perHorse[HorseIndex(r, row[r])];
    });
    // Together these two counts rule out rows covered twice and rows outside the system.
    EXPECT_EQ(static_cast<int>(covered.size()), systemRows);
    EXPECT_EQ(couponRows, systemRows);
    // The per-horse counts of allowed rows must match RowsPerHorseUnreduced.
    for (int i = 1; i <= HorseCount; ++i)
        EXPECT_EQ(RowsPerHorseUnreduced[i], perHorse[i]) << "horse index " << i;
}

// True when two coupons differ in exactly one race slot, where their group sets are disjoint.
bool Mergeable(int a, int b)
{
    int differing = 0;
    bool disjoint = true;
    for (int r = 1; r <= RaceSlots; ++r) {
        const int x = CouponGroupCodes[r][a];
        const int y = CouponGroupCodes[r][b];
        if (x != y) {
            ++differing;
            for (int g = GroupA; g <= GroupD; ++g)
                disjoint = disjoint && !(CodeHoldsGroup(x, g) && CodeHoldsGroup(y, g));
        }
    }
    return differing == 1 && disjoint;
}

// The builder's coupons exactly as told, with group sets as letters: race order, initial
// order by the odometer reading, passes 7..1 and 0 comparing every coupon with every later
// one, back to race slots, and the exchange sort by rows.
std::vector<std::pair<RaceCodes, int32>> ReferenceGroupCoupons()
{
    static const char* const Sets[16] = {"",   "A",  "B",  "C",   "D",   "AB",  "AC",  "AD",
                                         "BC", "BD", "CD", "ABC", "ABD", "ACD", "BCD", "ABCD"};
    // Returns 0 for a set that is not in the table, the empty set included.
    auto codeOf = [](const std::string& set) {
        for (int code = 1; code <= 15; ++code)
            if (set == Sets[code])
                return code;
        return 0;
    };
    // Builds the union in ABCD order so it matches the spelling in Sets. For example "B" and "AD"
    // give "ABD", code 12.
    auto unite = [&](int a, int b) {
        std::string set;
        for (char g : std::string("ABCD"))
            if (std::string(Sets[a]).find(g) != std::string::npos ||
                std::string(Sets[b]).find(g) != std::string::npos)
                set += g;
        return codeOf(set);
    };

    std::array<int, RaceSlots + 1> groups{}, order{};
    std::array<bool, RaceSlots + 1> taken{};
    // groups[r] counts the groups g of race r whose HorseGroups[r][g][0] is positive.
    for (int r = 1; r <= RaceSlots; ++r)
        for (int g = 1; g <= 4; ++g)
            groups[r] += HorseGroups[r][g][0] > 0;
    // Selection by fewest groups. The strict < keeps the lower slot first on ties. order[m] is the
    // race slot at position m.
    for (int m = 1; m <= RaceSlots; ++m) {
        int best = 0;
        for (int r = 1; r <= RaceSlots; ++r)
            if (!taken[r] && (best == 0 || groups[r] < groups[best]))
                best = r;
        order[m] = best;
        taken[best] = true;
    }

    std::vector<std::pair<int, RaceCodes>> initial;  // reading, codes by position
    for (int p = 1; p <= PatternCount; ++p) {
        if (!PatternInSystem(p))
            continue;
        RaceCodes codes{};
        int reading = 0;
        for (int m = 1; m <= RaceSlots; ++m) {
            codes[m] = AbcdPatternPlanes[order[m]][p];
            // The reading is a base-4 number of group digits with position 1 most significant.
            // Sorting by it gives the initial coupon order.
            reading = reading * 4 + codes[m] - 1;
        }
        initial.emplace_back(reading, codes);
    }
    std::sort(initial.begin(), initial.end());
    std::vector<RaceCodes> coupons;
    for (const auto& [reading, codes] : initial)
        coupons.push_back(codes);

    // p runs 7 down to 1 and then stays at 0. Pass p merges only coupons that differ at position p
    // alone. Since order puts the race with the most groups last, that race is merged first. Pass
    // 0 merges at any position and repeats until a whole pass merges nothing.
    for (int p = 7;; p = p > 0 ? p - 1 : 0) {
        std::vector<bool> exists(coupons.size(), true);
        bool merged = false;
        for (std::size_t q = 0; q + 1 < coupons.size(); ++q)
            for (std::size_t l = q + 1; l < coupons.size(); ++l) {
                // Coupons dropped earlier in this pass are skipped. Coupon q may already have
                // grown in this pass, and later comparisons see its united set.
                if (!exists[q] || !exists[l])
                    continue;
                int differing = 0, d = 0;
                for (int m = 1; m <= RaceSlots; ++m)
                    if (coupons[q][m] != coupons[l][m]) {
                        ++differing;
                        d = m;
                    }
                // When differing is 1, d is the only position where the two coupons differ. The
                // merged set goes into q and l is dropped, so the earlier coupon keeps its place.
                if (differing == 1 && (d == p || p == 0)) {
                    coupons[q][d] = unite(coupons[q][d], coupons[l][d]);
                    exists[l] = false;
                    merged = true;
                }
            }
        std::vector<RaceCodes> left;
        for (std::size_t k = 0; k < coupons.size(); ++k)
            if (exists[k])
                left.push_back(coupons[k]);
        coupons = left;
        if (p == 0 && !merged)
            break;
    }

    std::vector<std::pair<RaceCodes, int32>> result;
    for (const RaceCodes& byPosition : coupons) {
        RaceCodes codes{};
        int32 rows = 1;
        // Maps positions back to race slots. Rows are the product over races of the horses in the
        // coupon's groups: a race coded AB with one A and two B horses has width 3.
        for (int m = 1; m <= RaceSlots; ++m) {
            codes[order[m]] = byPosition[m];
            int width = 0;
            for (char g : std::string(Sets[byPosition[m]]))
                width += HorseGroups[order[m]][g - 'A' + 1][0];
            rows *= width;
        }
        result.emplace_back(codes, rows);
    }
    // Exchange sort that swaps whenever a later coupon has more rows. Equal counts are never
    // swapped directly, but earlier swaps can still reorder them, as ExchangeSortOrder shows.
    for (std::size_t i = 0; i + 1 < result.size(); ++i)
        for (std::size_t j = i + 1; j < result.size(); ++j)
            if (result[j].second > result[i].second)
                std::swap(result[i], result[j]);
    return result;
}

}  // namespace

TEST(GroupSystemRaceOrder, AscendingByGroupsLowerSlotFirst)
{
    // The input gives the group count per slot. Ascending, that is slots 3 and 7 with 1, then 1, 5
    // and 6 with 2, then 2 with 3 and 4 with 4.
    const std::array<int, 8> order = GroupSystemRaceOrder({0, 2, 3, 1, 4, 2, 2, 1});
    EXPECT_EQ(order, (std::array<int, 8>{0, 3, 7, 1, 5, 6, 2, 4}));
}

TEST(GroupSystemBuilder, EverythingAllowedGivesOneCoupon)
{
    // Expected codes per race are AB 5, ABC 11, A 1, all four 15, AB 5, BD 9 and dummy A 1. That
    // gives 2·3·1·4·3·2 = 144 rows.
    MarkRaces({"AB", "ABC", "A", "ABDC", "AAB", "B.D"});
    std::vector<int32> progress;
    // The progress values start at the 96 group patterns, 2·3·1·4·2·2. They then fall by the group
    // count of each merged race: 96/4 = 24, /3 = 8, then /2 three times.
    const GroupSystemResult result = SplitGroupSystemIntoCoupons([&](int32 n) { progress.push_back(n); });

    ASSERT_EQ(CouponCount, 1);
    EXPECT_EQ(CouponCodes(1), (RaceCodes{0, 5, 11, 1, 15, 5, 9, 1}));
    EXPECT_EQ(CouponRowCounts[1], UnreducedRowCount);
    EXPECT_EQ(UnreducedRowCount, 144);
    // Passes 7..1 merge races 4, 2, 6, 5, 1, 7, 3 (by group count), then pass 0.
    EXPECT_EQ(progress, (std::vector<int32>{96, 24, 8, 4, 2, 1, 1, 1}));

    EXPECT_TRUE(result.couponsExist);
    EXPECT_TRUE(result.alarmMessage.isEmpty());
    EXPECT_EQ(result.couponCount, 1);
    EXPECT_EQ(result.rows, "144");
    EXPECT_EQ(RowsKept, 144);
    EXPECT_EQ(RowsConstructed, 144);
    EXPECT_EQ(PriceRows, 144);
    EXPECT_EQ(CouponsBuilt, 1);
    EXPECT_EQ(SingleRowsBuilt, 0);
    EXPECT_EQ(result.price.rows, "144");
    EXPECT_EQ(result.price.fees, "5");
    EXPECT_EQ(result.price.total, "149");
    EXPECT_EQ(KeptCouponCount, 1);
    EXPECT_EQ(KeptCoupons[1], 1);
    EXPECT_EQ(CouponKept[1], 1);
    EXPECT_EQ(result.reductionWindow.rowsBefore, "144");
    EXPECT_EQ(result.reductionWindow.rowsAfter, "144");
    EXPECT_EQ(result.reductionWindow.couponsBefore, "1");
    EXPECT_EQ(result.reductionWindow.couponsAfter, "1");
    EXPECT_EQ(result.reductionWindow.percent, "0 %");
    ExpectCouponsCoverTheSystemExactly();
}

TEST(GroupSystemBuilder, PlaneZeroMarksTheSystemPatterns)
{
    MarkRaces({"AB", "A", "A", "A", "A", "A"});
    // Only the all-A pattern of races 1-6 is allowed. Race 1 also has B, so PlaneTakesPart must be
    // 1 for that pattern alone.
    AllowOnly(OneOf({"AAAAAA"}));
    SplitGroupSystemIntoCoupons();
    for (int p = 1; p <= PatternCount; ++p)
        ASSERT_EQ(AbcdPatternPlanes[PlaneTakesPart][p], PatternInSystem(p) ? 1 : 0) << p;
}

TEST(GroupSystemBuilder, SingleAndUnmergeablePatterns)
{
    // A single pattern becomes one coupon holding exactly its groups. AAAAAA and BBAAAA differ in
    // two races and cannot merge. BBAAAA comes first with 2 rows, since race 2 has two B horses,
    // against 1.
    const struct {
        std::vector<std::string> allowed;
        std::vector<RaceCodes> coupons;
    } cases[] = {
        {{"BCAAAD"}, {{0, 2, 3, 1, 1, 1, 4, 1}}},
        {{"AAAAAA", "BBAAAA"}, {{0, 2, 2, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 1}}},
    };
    for (const auto& c : cases) {
        MarkRaces({"AB", "ABBC", "A", "A", "A", "AD"});
        AllowOnly(OneOf(c.allowed));
        const GroupSystemResult result = SplitGroupSystemIntoCoupons();
        ASSERT_EQ(CouponCount, static_cast<int32>(c.coupons.size()));
        for (int k = 1; k <= CouponCount; ++k)
            EXPECT_EQ(CouponCodes(k), c.coupons[k - 1]) << "coupon " << k;
        EXPECT_EQ(result.rows, QString::number(RowsAfterGroupConditions));
        ExpectCouponsCoverTheSystemExactly();
    }
}

// The race with the most groups is merged first; on equal counts the higher race slot.
TEST(GroupSystemBuilder, PassOrderFollowsTheRaceOrder)
{
    const struct {
        std::string race1, race2;
        std::vector<std::string> allowed;
        std::vector<RaceCodes> coupons;
    } cases[] = {
        // Equal group counts: race 2 is merged first.
        {"AB", "AB", {"AAAAAA", "ABAAAA", "BAAAAA"}, {{0, 1, 5, 1, 1, 1, 1, 1}, {0, 2, 1, 1, 1, 1, 1, 1}}},
        // Race 1 has more groups and is merged first.
        {"ABC", "AB", {"AAAAAA", "ABAAAA", "BAAAAA"}, {{0, 5, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 1, 1, 1, 1, 1}}},
        // Race 2 is merged before race 1, although the first coupon could join the second
        // through race 1.
        {"AB", "ABC", {"AAAAAA", "BAAAAA", "BBAAAA"}, {{0, 2, 5, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 1}}},
    };
    for (const auto& c : cases) {
        MarkRaces({c.race1, c.race2, "A", "A", "A", "A"});
        AllowOnly(OneOf(c.allowed));
        SplitGroupSystemIntoCoupons();
        ASSERT_EQ(CouponCount, 2);
        EXPECT_EQ(CouponCodes(1), c.coupons[0]);
        EXPECT_EQ(CouponCodes(2), c.coupons[1]);
    }
}

// Four coupons of 1, 2, 2 and 3 rows, built in the order a, c, b, d, end as d, b, c, a.
TEST(GroupSystemBuilder, ExchangeSortOrder)
{
    // Race 1 has A 1, B 2 and C 3 horses, race 2 one of each, and race 3 A 1, B 2 and C 1. That
    // gives rows AAAAAA 1, BBAAAA 2, ABBAAA 2 and CCCAAA 3. The sort trace is a c b d to c a b d,
    // d a b c, d b a c and d b c a.
    MarkRaces({"ABBCCC", "ABC", "ABBC", "A", "A", "A"});
    AllowOnly(OneOf({"AAAAAA", "BBAAAA", "ABBAAA", "CCCAAA"}));
    SplitGroupSystemIntoCoupons();
    ASSERT_EQ(CouponCount, 4);
    const RaceCodes expected[] = {
        {0, 3, 3, 3, 1, 1, 1, 1},
        {0, 2, 2, 1, 1, 1, 1, 1},
        {0, 1, 2, 2, 1, 1, 1, 1},
        {0, 1, 1, 1, 1, 1, 1, 1},
    };
    const int32 rows[] = {3, 2, 2, 1};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(CouponCodes(k), expected[k - 1]) << "coupon " << k;
        EXPECT_EQ(CouponRowCounts[k], rows[k - 1]);
    }
    EXPECT_EQ(RowsKept, 8);
    EXPECT_EQ(CouponFeeTotal, 8.0);
    EXPECT_EQ(TotalPrice, 16.0);
}

TEST(GroupSystemBuilder, LoadedKeepFlagsSurviveTheRebuild)
{
    MarkRaces({"ABBCCC", "ABC", "ABBC", "A", "A", "A"});
    AllowOnly(OneOf({"AAAAAA", "BBAAAA", "ABBAAA", "CCCAAA"}));
    SplitGroupSystemIntoCoupons();
    // There is no coupon 5. Its flag is set to check that flags beyond CouponCount come back
    // cleared.
    CouponKept[2] = 0;
    CouponKept[4] = 0;
    CouponKept[5] = 1;
    // With this switch set, the rebuild keeps the loaded flags of existing coupons and then resets
    // the switch to 0.
    KeepLoadedCouponSelection = 1;

    SplitGroupSystemIntoCoupons();
    EXPECT_EQ(KeepLoadedCouponSelection, 0);
    const flag kept[] = {1, 0, 1, 0};
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(CouponKept[k], kept[k - 1]);
    for (int k = 5; k <= MaxCoupons; ++k)
        ASSERT_EQ(CouponKept[k], 0) << k;

    const KeptCouponTotals totals = RecomputeCouponSelection();
    EXPECT_EQ(KeptCouponCount, 2);
    EXPECT_EQ(KeptCoupons[1], 1);
    EXPECT_EQ(KeptCoupons[2], 3);
    // Coupons 1 and 3 hold 3 and 2 of the 8 rows, so 5 rows remain, 62.5 %.
    EXPECT_EQ(RowsKept, 5);
    EXPECT_EQ(totals.reduction, "38 %");  // 100 - 62.5, half to even
    EXPECT_EQ(totals.price.total, "9");
}

TEST(GroupSystemBuilder, NoSystemPatternBuildsNoCoupon)
{
    MarkRaces({"AB", "A", "A", "A", "A", "AB"});
    SplitGroupSystemIntoCoupons();
    ASSERT_EQ(CouponCount, 1);
    const int32 percentBefore = UnreducedPercent[HorseIndex(1, 1)];

    // Emptying the composition plane leaves no pattern in the system.
    for (int p = 1; p <= PatternCount; ++p)
        AbcdPatternPlanes[PlaneCompositionList][p] = 0;
    RefreshAbcdListRows();
    RowsKept = 0;
    std::vector<int32> progress;
    const GroupSystemResult result = SplitGroupSystemIntoCoupons([&](int32 n) { progress.push_back(n); });

    // Still eight progress values, all zero.
    EXPECT_EQ(progress, std::vector<int32>(8, 0));
    EXPECT_EQ(CouponCount, 0);
    EXPECT_EQ(KeptCouponCount, 0);
    EXPECT_EQ(result.couponCount, 0);
    EXPECT_FALSE(result.couponsExist);
    EXPECT_EQ(CouponsBuilt, 1);  // left as the earlier build set it
    // The percentage table keeps its earlier values while RowsPerHorseUnreduced is zeroed.
    EXPECT_EQ(UnreducedPercent[HorseIndex(1, 1)], percentBefore);
    EXPECT_EQ(CouponGroupCodes[0][1], 0);
    for (int k = 1; k <= MaxCoupons; ++k) {
        ASSERT_EQ(CouponKept[k], 0);
        ASSERT_EQ(KeptCoupons[k], 0);
    }
    for (int i = 1; i <= HorseCount; ++i)
        EXPECT_EQ(RowsPerHorseUnreduced[i], 0);
    EXPECT_EQ(result.price.fees, "0");
    EXPECT_EQ(result.price.total, "0");
    EXPECT_EQ(result.reductionWindow.couponsAfter, "0");
    EXPECT_EQ(result.reductionWindow.percent, "0 %");
}

TEST(GroupSystemBuilder, UnreducedPercentRoundsHalfToEven)
{
    // Race 1 has eight A horses and race 2 one A and one B, so 16 rows. Each race-1 horse is in 2
    // rows, 12.5 %, which rounds half to even to 12. Race 2's horse 1 is in 8 rows, 50 %, and race
    // 7's single horse is in every row.
    MarkRaces({"AAAAAAAA", "AB", "A", "A", "A", "A"});
    SplitGroupSystemIntoCoupons();
    EXPECT_EQ(UnreducedPercentValid, 1);
    for (int h = 1; h <= 8; ++h) {
        EXPECT_EQ(RowsPerHorseUnreduced[HorseIndex(1, h)], 2);
        EXPECT_EQ(UnreducedPercent[HorseIndex(1, h)], 12);  // 12.5
    }
    EXPECT_EQ(UnreducedPercent[HorseIndex(1, 9)], 0);
    EXPECT_EQ(UnreducedPercent[HorseIndex(2, 1)], 50);
    EXPECT_EQ(UnreducedPercent[HorseIndex(7, 1)], 100);
}

// Random marks and random group conditions: the coupons hold exactly the system's rows,
// each once, and no two coupons are left that one more merge could join.
TEST(GroupSystemBuilder, RandomMarksCoverTheAllowedRowsOnce)
{
    // A fixed seed keeps every round reproducible.
    std::mt19937 random(20240611);
    for (int round = 0; round < 40; ++round) {
        std::array<std::string, 6> races;
        for (std::string& race : races) {
            const int horses = 1 + static_cast<int>(random() % 4);
            for (int h = 0; h < horses; ++h)
                race += static_cast<char>('A' + random() % 4);
        }
        MarkRaces(races);
        const unsigned keepOneIn = 1 + random() % 4;
        // The filter draws from the same generator once per pattern. It keeps every pattern when
        // keepOneIn is 1, and about 4, 3 or 2 in 5 when keepOneIn is 2, 3 or 4.
        AllowOnly([&](const Groups&) { return random() % 5 >= keepOneIn - 1; });
        const GroupSystemResult result = SplitGroupSystemIntoCoupons();
        std::string marks;
        for (const std::string& race : races)
            marks += race + " ";
        SCOPED_TRACE(marks);
        EXPECT_TRUE(result.alarmMessage.isEmpty());
        ExpectCouponsCoverTheSystemExactly();
        // No two coupons may be left that differ in one race with disjoint groups.
        for (int a = 1; a <= CouponCount; ++a)
            for (int b = a + 1; b <= CouponCount; ++b)
                ASSERT_FALSE(Mergeable(a, b)) << a << " " << b;
        if (CouponCount > 0) {
            EXPECT_EQ(RowsKept, RowsAfterGroupConditions);
        }
    }
}

// Random marks and random group conditions: the coupons, their numbers and their rows are
// those of the builder as told.
TEST(GroupSystemBuilder, RandomMarksGiveTheToldCouponsInTheToldOrder)
{
    std::mt19937 random(77);
    for (int round = 0; round < 60; ++round) {
        std::array<std::string, 6> races;
        for (std::string& race : races) {
            const int horses = 1 + static_cast<int>(random() % 5);
            for (int h = 0; h < horses; ++h)
                race += static_cast<char>('A' + random() % 4);
        }
        MarkRaces(races);
        const unsigned keep = 1 + random() % 3;
        // Keeps about 1, 2 or 3 in every 4 patterns.
        AllowOnly([&](const Groups&) { return random() % 4 < keep; });
        SplitGroupSystemIntoCoupons();
        const auto expected = ReferenceGroupCoupons();
        ASSERT_EQ(CouponCount, static_cast<int32>(expected.size())) << "round " << round;
        for (int k = 1; k <= CouponCount; ++k) {
            EXPECT_EQ(CouponCodes(k), expected[k - 1].first) << "round " << round << " coupon " << k;
            EXPECT_EQ(CouponRowCounts[k], expected[k - 1].second) << "round " << round << " coupon " << k;
        }
    }
}
