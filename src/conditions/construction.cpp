#include "conditions/construction.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <utility>
#include <vector>

#include "conditions/boundtests.h"
#include "conditions/couponmerge.h"
#include "conditions/horsemask.h"
#include "conditions/horsepercent.h"
#include "conditions/numberlanes.h"
#include "conditions/packedrow.h"
#include "conditions/startnrlanes.h"
#include "model/patterns.h"
#include "model/variabl.h"
#include "platform/numbers.h"

// The walk. Only the set of kept rows matters (the coupons are made from the rows in
// ascending order), so the rows are not walked pattern by pattern but position by position
// over every allowed pattern at once: a prefix of positions 1-6 continues only into groups
// that some allowed pattern still has, and all horses of the last position are tested
// together as a 15-bit mask. The rows come out in ascending packed order. The tests use
// the state of positions 1-6, kept per level and updated as the odometer moves, so a row
// costs a few bit operations instead of a pass over every condition.
// The sums, the products and the payout interval are decided as early as they can be: at each
// level a test whose bounds take in (or leave out) every value the positions below can still
// reach gives all those rows one verdict, so it is left out below the level or the rows below
// are not walked at all; a test that no row can fail is never looked at. At the last position
// the tests still open find their passing horses by binary search (HorsesByValue).
// The rules are the ones the reduction's candidate test and the chance evaluation use too
// (BoundTests, StartNrLanes, OtherNumberLanes); the construction reads the conditions through
// PrepareRowConditions, and the candidate test's header lists where it reads them otherwise.

namespace {

constexpr int Positions = RaceSlots;
constexpr int LastPosition = RaceSlots;
constexpr int Groups = 4;
constexpr int32 RowsBetweenReports = 400;
constexpr std::int64_t CandidatesBetweenReports = std::int64_t{1} << 18;

bool running = false;

int MarkedHorses(int slot)
{
    int count = 0;
    for (int g = 1; g <= Groups; ++g)
        count += HorseGroups[slot][g][0];
    return count;
}

// The marked horses of one position's race slot, taken when the run starts.
struct PositionHorses {
    int slot = 0;
    bool realRace = true;  // false for the dummy slot, which no number count includes
    int count = 0;
    std::array<int, StartNumbers> horses{};      // ascending start numbers
    std::array<int, StartNumbers> groupIndex{};  // 0..3 = A..D
    std::array<THorseMask, Groups> groupMask{};
};

// Which rows the walk visits: per position its horses, and per prefix of groups (base 4,
// position 1 most significant) whether an allowed pattern begins with it.
struct WalkPlan {
    SlotOrder order{};
    std::array<PositionHorses, Positions + 1> positions;
    std::array<std::vector<std::uint8_t>, Positions + 1> allowedPrefix;
    bool anyPattern = false;         // some pattern takes part
    std::int64_t candidateRows = 0;  // rows of the allowed patterns
};

WalkPlan PlanWalk(const SlotOrder& order)
{
    WalkPlan plan;
    plan.order = order;
    for (int m = 1; m <= Positions; ++m) {
        PositionHorses& pos = plan.positions[m];
        pos.slot = order[m];
        pos.realRace = pos.slot != RaceSlots;
        for (int h = 1; h <= StartNumbers; ++h) {
            const int group = HorseGroups[pos.slot][0][h];
            if (!IsGroup(group))
                continue;
            pos.horses[pos.count] = h;
            pos.groupIndex[pos.count++] = group - 1;
            pos.groupMask[group - 1] |= HorseBit(h);
        }
    }
    for (int m = 0; m <= Positions; ++m)
        plan.allowedPrefix[m].assign(std::size_t{1} << (2 * m), 0);
    for (int p = 1; p <= PatternCount; ++p) {
        if (AbcdPatternPlanes[PlaneTakesPart][p] != 1)
            continue;
        plan.anyPattern = true;
        std::size_t prefix = 0;
        std::int64_t rows = 1;
        for (int m = 1; m <= Positions; ++m) {
            const int g = AbcdPatternPlanes[order[m]][p] - 1;
            prefix = prefix * Groups + g;
            rows *= std::popcount(plan.positions[m].groupMask[g]);
        }
        if (rows == 0)
            continue;  // the marks changed after plane 9 was filled: no rows here
        plan.allowedPrefix[Positions][prefix] = 1;
        plan.candidateRows += rows;
    }
    for (int m = Positions - 1; m >= 0; --m)
        for (std::size_t x = 0; x < plan.allowedPrefix[m].size(); ++x)
            for (int g = 0; g < Groups; ++g)
                plan.allowedPrefix[m][x] |= plan.allowedPrefix[m + 1][x * Groups + g];
    return plan;
}

// Lets the window show the count and handle its events; false when the run is to stop.
bool GoOn(const ConstructionProgress& progress, int32 rows)
{
    const bool goOn = !progress.progress || progress.progress(rows);
    return goOn && ReduceAbort != 1;
}

class RowWalk {
public:
    RowWalk(const PreparedRowConditions& conditions, const WalkPlan& plan,
            const ConstructionProgress& progress)
        : c_(conditions),
          plan_(plan),
          progress_(progress),
          sums_(PrepareSums()),
          products_(PrepareProducts()),
          sumLevels_(sums_),
          productLevels_(products_),
          numbers_(conditions)
    {
        PrepareStartNr();
        PrepareCounts();
    }

    // Walks every allowed row; false when the run was stopped.
    bool Run()
    {
        if (plan_.allowedPrefix[0][0] && !sums_.RemovesEveryRow() && !products_.RemovesEveryRow())
            Descend(1, 0, 0);
        return !stopped_;
    }
    int32 RowsKept() const { return rows_; }

private:
    void PrepareStartNr()
    {
        const auto& list = c_.startNr;
        startNrOn_ = c_.switches.startNumbers && (!list.empty() || c_.anyGroupActive());
        if (!startNrOn_)
            return;
        startNrCount_ = list.size();
        hitAdd_.assign(SlotCell(Positions + 1, 0) * startNrCount_, 0);
        hits_.assign((Positions + 1) * startNrCount_, 0);
        std::vector<StartNrLaneTest> tests;
        for (std::size_t i = 0; i < list.size(); ++i) {
            for (int m = 1; m <= Positions; ++m)
                for (int h = 1; h <= StartNumbers; ++h)
                    if (list[i].marks[plan_.order[m]] & HorseBit(h))
                        hitAdd_[SlotCell(m, h) * startNrCount_ + i] = 1;
            tests.push_back(
                {i, list[i].forbiddenCounts, list[i].groups, list[i].marks[plan_.order[LastPosition]]});
        }
        std::array<int, StartNrGroupCount + 1> low{}, high{};
        for (int g = 1; g <= StartNrGroupCount; ++g) {
            low[g] = c_.groupLow[g];
            high[g] = c_.groupHigh[g];
        }
        startNr_ = StartNrLanes(tests, c_.groupActive, low, high);
    }

    // The horses of each position.
    std::array<THorseMask, Positions + 1> PositionMasks() const
    {
        std::array<THorseMask, Positions + 1> horses{};
        for (int m = 1; m <= Positions; ++m)
            for (const THorseMask mask : plan_.positions[m].groupMask)
                horses[m] |= mask;
        return horses;
    }

    // The sums and products of the points conditions, and the payout interval as a product of the
    // streck percentages that must lie within its bounds.
    BoundTests<SumKind> PrepareSums() const
    {
        BoundTests<SumKind> sums;
        for (const PreparedSumCondition& cond : c_.sums)
            if (c_.switches.points)
                sums.AddPointsTest(cond.min, cond.max, cond.mode, InWalkOrder(cond.points, plan_.order));
        sums.Prepare(PositionMasks());
        return sums;
    }

    BoundTests<ProductKind> PrepareProducts() const
    {
        BoundTests<ProductKind> products;
        for (const PreparedProductCondition& cond : c_.products)
            if (c_.switches.points)
                products.AddPointsTest(cond.min, cond.max, cond.mode, InWalkOrder(cond.factors, plan_.order));
        if (c_.payoutTest()) {
            const auto [min, max] = PayoutProductBounds(c_);
            products.Add(min, max, false, InWalkOrder(c_.streckPercent, plan_.order));
        }
        products.Prepare(PositionMasks());
        return products;
    }

    void PrepareCounts()
    {
        for (int m = 1; m <= Positions; ++m) {
            const PositionHorses& pos = plan_.positions[m];
            for (int h = 1; h <= StartNumbers; ++h)
                countAdd_[m][h] = pos.realRace ? NibbleOf(h) : 0;
        }
    }

    // ---- The odometer over positions 1-6 ----

    void Descend(int m, std::size_t groupPrefix, int32 packedPrefix)
    {
        const PositionHorses& pos = plan_.positions[m];
        for (int k = 0; k < pos.count && !stopped_; ++k) {
            const std::size_t prefix = groupPrefix * Groups + pos.groupIndex[k];
            if (!plan_.allowedPrefix[m][prefix])
                continue;
            const int h = pos.horses[k];
            if (!Advance(m, h)) {
                CountWork(plan_.positions[LastPosition].count);
                continue;
            }
            const int32 packed = packedPrefix | (h << NibbleShift(m));
            if (m == LastPosition - 1)
                FinishPrefix(prefix, packed);
            else
                Descend(m + 1, prefix, packed);
        }
    }

    // The state of levels 1..m: that of level m - 1 with start number h at position m; false
    // when a sum, product or the payout interval removes every row below.
    bool Advance(int m, int h)
    {
        if (!sumLevels_.Advance(m, h) || !productLevels_.Advance(m, h))
            return false;
        const std::size_t n = startNrCount_;  // held apart from the bytes written below
        const std::uint8_t* above = hits_.data() + (m - 1) * n;
        const std::uint8_t* add = hitAdd_.data() + SlotCell(m, h) * n;
        std::uint8_t* hits = hits_.data() + m * n;
        for (std::size_t i = 0; i < n; ++i)
            hits[i] = static_cast<std::uint8_t>(above[i] + add[i]);
        countLevel_[m] = countLevel_[m - 1] + countAdd_[m][h];
        return true;
    }

    // ---- The last position: every horse of the prefix's allowed groups at once ----

    void FinishPrefix(std::size_t prefix, int32 packed)
    {
        const PositionHorses& last = plan_.positions[LastPosition];
        THorseMask candidates = 0;
        for (int g = 0; g < Groups; ++g)
            if (plan_.allowedPrefix[LastPosition][prefix * Groups + g])
                candidates |= last.groupMask[g];
        if (!candidates)
            return;
        THorseMask kept = productLevels_.Passing(sumLevels_.Passing(candidates));
        if (kept && startNrOn_)
            kept &= ~startNr_.Rejected(hits_.data() + (LastPosition - 1) * startNrCount_);
        if (kept && numbers_.On())
            kept &= ~OtherNumberRejects(kept);
        Keep(kept, packed);
        CountWork(std::popcount(candidates));
    }

    THorseMask OtherNumberRejects(THorseMask kept) const
    {
        const NibbleCounts counts = countLevel_[LastPosition - 1];
        if (!plan_.positions[LastPosition].realRace)
            return PassesOtherNumberConditions(c_, FromNibbles(counts)) ? 0 : AllHorses;
        return numbers_.Rejected(counts, kept);
    }

    // ---- Kept rows and progress ----

    void Keep(THorseMask kept, int32 packed)
    {
        for (; kept && !stopped_; kept &= kept - 1) {
            if (rows_ == nextReport_) {
                nextReport_ += RowsBetweenReports;
                if (!Report()) {
                    stopped_ = true;
                    return;
                }
            }
            PackedRows[++rows_] = packed | (std::countr_zero(kept) + 1);
        }
    }

    bool Report() const { return GoOn(progress_, rows_); }

    // Work: the rows tested at the last position, and for a prefix whose rows all fail a sum,
    // a product or the payout interval, the horses of the last position.
    void CountWork(int rows)
    {
        work_ += rows;
        if (work_ >= CandidatesBetweenReports && !stopped_) {
            work_ = 0;
            stopped_ = !Report();
        }
    }

    const PreparedRowConditions& c_;
    const WalkPlan& plan_;
    const ConstructionProgress& progress_;

    const BoundTests<SumKind> sums_;
    const BoundTests<ProductKind> products_;  // the payout interval among them
    BoundTests<SumKind>::Levels sumLevels_;
    BoundTests<ProductKind>::Levels productLevels_;

    bool startNrOn_ = false;
    std::size_t startNrCount_ = 0;
    std::vector<std::uint8_t> hitAdd_;  // [m][h][condition]: 1 = marked
    std::vector<std::uint8_t> hits_;    // [level][condition]: hits of positions 1..level
    StartNrLanes startNr_;

    const OtherNumberLanes numbers_;
    std::array<std::array<NibbleCounts, StartNumbers + 1>, Positions + 1> countAdd_{};
    std::array<NibbleCounts, Positions + 1> countLevel_{};

    int32 rows_ = 0;
    int32 nextReport_ = 0;
    std::int64_t work_ = 0;
    bool stopped_ = false;
};

// A run that does not end with a system leaves none marked as constructed.
void MarkNoSystem()
{
    UnreducedPercentValid = 0;
    CouponsBuilt = 0;
    RowsKept = RowsConstructed = 0;
}

void StopRun()
{
    MarkNoSystem();
    SingleRowsBuilt = 0;
}

void CountRowsPerHorse(int32 couponCount)
{
    std::fill(std::begin(RowsPerHorseUnreduced), std::end(RowsPerHorseUnreduced), 0);
    for (int32 k = 1; k <= couponCount; ++k) {
        for (int r = 1; r <= RaceSlots; ++r) {
            const auto mask = static_cast<THorseMask>(RowStore[r][k]);
            const int32 share = CouponRowCounts[k] / std::popcount(mask);
            for (THorseMask rest = mask; rest; rest &= rest - 1)
                RowsPerHorseUnreduced[HorseIndex(r, std::countr_zero(rest) + 1)] += share;
        }
    }
}

void PublishSystem(const std::vector<CouponMasks>& coupons, const SlotOrder& order, int32 rows,
                   ConstructionResult& result)
{
    const auto count = static_cast<int32>(coupons.size());
    StoreCouponsInRaceOrder(coupons, order);
    CouponCount = count;
    CouponsBuilt = 1;
    RowsKept = RowsConstructed = rows;
    GroupSystemBuilt = 0;
    PriceRows = rows;
    std::fill(std::begin(CompositionRowsSaved), std::end(CompositionRowsSaved), 0);
    CountRowsPerHorse(count);
    ComputeUnreducedPercent();
    OrderCouponsBySize(count);
    KeepAllCouponsAfterBuild(count);
    result.reductionWindow = CouponReductionTextsAfterBuild();
    result.price = PriceCouponSystem(rows, PricedCoupons::All);
    result.outcome = ConstructionOutcome::SystemBuilt;
}

ConstructionResult Construct(const ConstructionSwitches& switches, const ConstructionProgress& progress)
{
    ReduceAbort = 0;
    ComputeProductBounds();  // the bounds the run takes, kept for the points file
    const PreparedRowConditions conditions = PrepareRowConditions(switches, CurrentStartNrGroupSettings());
    MarkPatternsTakingPart();
    const WalkPlan plan = PlanWalk(ComputeSlotOrder());
    const bool building = BuildCouponsAfterRows == 1;
    if (plan.anyPattern && progress.started)
        progress.started();
    EnsurePackedRowsCapacity(static_cast<int32>(plan.candidateRows + 1));

    ConstructionResult result;
    RowWalk walk(conditions, plan, progress);
    const bool completed = walk.Run();
    result.rowsAccepted = walk.RowsKept();
    if (!completed) {
        if (building)  // a stopped row count leaves the system as it was
            StopRun();
        result.outcome = ConstructionOutcome::Cancelled;
        return result;
    }
    RowsAccepted = result.rowsAccepted;
    if (RowsAccepted == 0)
        BuildCouponsAfterRows = 0;
    if (!building)
        return result;
    if (RowsAccepted == 0) {
        MarkNoSystem();
        return result;
    }

    if (!GoOn(progress, RowsAccepted)) {
        StopRun();
        result.outcome = ConstructionOutcome::Cancelled;
        return result;
    }
    const std::vector<CouponMasks> coupons = MergeRowsIntoCoupons(PackedRows, RowsAccepted);
    result.couponCount = static_cast<int32>(coupons.size());
    if (result.couponCount > MaxCoupons) {
        MarkNoSystem();
        result.outcome = ConstructionOutcome::TooManyCoupons;
        return result;
    }
    PublishSystem(coupons, plan.order, RowsAccepted, result);
    return result;
}

}  // namespace

SlotOrder ComputeSlotOrder()
{
    SlotOrder order{};
    std::array<bool, RaceSlots + 1> placed{};
    for (int m = 1; m <= RaceSlots; ++m) {
        int best = 0;
        for (int r = 1; r <= RaceSlots; ++r)
            if (!placed[r] && (best == 0 || MarkedHorses(r) < MarkedHorses(best)))
                best = r;
        order[m] = best;
        placed[best] = true;
    }
    return order;
}

ConstructionResult ConstructSystemRows(const ConstructionSwitches& switches,
                                       const ConstructionProgress& progress)
{
    if (running) {
        ConstructionResult busy;
        busy.outcome = ConstructionOutcome::AlreadyRunning;
        return busy;
    }
    struct RunningGuard {
        RunningGuard() { running = true; }
        ~RunningGuard() { running = false; }
    } guard;
    ConstructionResult result = Construct(switches, progress);
    if (progress.finished)
        progress.finished();
    return result;
}

bool ConstructionRunning()
{
    return running;
}
