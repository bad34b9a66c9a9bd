#include "reduction/varyingreduction.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <chrono>
#include <limits>
#include <optional>
#include <utility>

#include "conditions/packedrow.h"
#include "conditions/price.h"
#include "model/notify.h"
#include "platform/random.h"
#include "reduction/allowedrows.h"
#include "reduction/normalise.h"
#include "reduction/percentdisplays.h"
#include "reduction/randomcode.h"
#include "reduction/rowdifferenceindex.h"

namespace {

constexpr int DrawRange = 100;
constexpr std::int64_t TicksBetweenClockChecks = 1024;
constexpr auto TimeBetweenReports = std::chrono::milliseconds(30);
// The rows that one pass over the rows left at the budget takes, per row the target still wants:
// many of the likeliest rows turn out too close to one another, and each pass costs a walk.
constexpr std::size_t RowsTakenPerRowWanted = 8;

bool running = false;

using Row = std::array<int, RaceSlots + 1>;

// Per race slot, the start number that a draw d = 0..99 picks: the first horse, in
// start-number order among those with a chance, whose running sum of chances exceeds d.
using DrawTable = std::array<std::array<std::uint8_t, DrawRange>, RaceSlots + 1>;

DrawTable BuildDrawTables()
{
    DrawTable table{};
    for (int r = 1; r <= RaceSlots; ++r) {
        int h = 0;
        int runningSum = 0;
        for (int d = 0; d < DrawRange; ++d) {
            while (runningSum <= d && h < StartNumbers)
                runningSum += ReductionChance[HorseIndex(r, ++h)];
            table[r][d] = static_cast<std::uint8_t>(h);
        }
    }
    return table;
}

// The highest race slot in which no horse has a chance above 0; 0 when there is none.
int HighestZeroPercentRace()
{
    int race = 0;
    for (int r = 1; r <= RaceSlots; ++r) {
        bool any = false;
        for (int h = 1; h <= StartNumbers; ++h)
            any = any || ReductionChance[HorseIndex(r, h)] > 0;
        if (!any)
            race = r;
    }
    return race;
}

void ForceDummyRace()
{
    ReductionPoints[HorseIndex(RaceSlots, 1)] = 1;
    ReductionChance[HorseIndex(RaceSlots, 1)] = 100;
    ReductionPointsSum[RaceSlots] = 1;
}

// The single rows 1..count that the row store holds, packed.
std::vector<std::uint32_t> StoredSingleRows(int32 count)
{
    std::vector<std::uint32_t> rows;
    rows.reserve(static_cast<std::size_t>(std::clamp(SingleRowTarget, count, MaxSingleRows)));
    for (int32 i = 1; i <= count; ++i) {
        Row row{};
        for (int r = 1; r <= RaceSlots; ++r)
            row[r] = RowStore[r][i];
        rows.push_back(PackRow(row));
    }
    return rows;
}

void StoreRows(std::vector<std::uint32_t>& rows)
{
    std::sort(rows.begin(), rows.end());
    EnsurePackedRowsCapacity(static_cast<int32>(rows.size()) + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto entry = static_cast<int32>(i + 1);
        PackedRows[entry] = static_cast<int32>(rows[i]);
        const Row row = UnpackRow(rows[i]);
        RowStore[0][entry] = 1;
        for (int r = 1; r <= RaceSlots; ++r)
            RowStore[r][entry] = row[r];
    }
}

// The single rows and the main window's counts after a run; drawn rows make the system
// unsaved, so that closing or a construction asks before they are lost.
void PublishSingleRows(int32 rows, bool rowsDrawn)
{
    SingleRowTarget = rows;
    SingleRowCount = rows;
    ChanceSystemRows = rows;
    SingleRowsBuilt = rows >= 1 ? 1 : 0;
    if (rows < 1)
        return;
    CouponsBuilt = 0;
    if (rowsDrawn)
        CouponsSaved = 0;
    ResultLabels.Radantal = QString::number(rows);
    ResultLabels.Kup = QStringLiteral("enkelrader");
    ShowSingleRowPrice(rows);
}

// Why the run may not draw, as the message to show; empty when it may.
QString RefusalBeforeDrawing(const ReductionSettings& settings)
{
    if (const int race = HighestZeroPercentRace(); race != 0)
        return ZeroPercentMessage(race);
    if (settings.extend && SingleRowsBuilt != 1)
        return NoSingleRowsToExtendMessage;
    if (settings.extend && SingleRowTarget <= SingleRowCount)
        return CannotExtendMessage(SingleRowCount, SingleRowTarget);
    if (SingleRowTarget <= 0 || SingleRowTarget > MaxSingleRows)
        return NoTargetMessage;
    if (SingleRowTarget > UnreducedRowCount)
        return TargetAboveRowCountMessage(UnreducedRowCount);
    return QString();
}

class Reporter {
public:
    explicit Reporter(const ReductionProgress& progress) : progress_(progress) {}
    // Called once per candidate drawn or row searched; false once the run is to stop.
    bool Tick(int32 rows)
    {
        if (++ticks_ % TicksBetweenClockChecks == 0 && Clock::now() >= next_) {
            next_ = Clock::now() + TimeBetweenReports;
            stopped_ = stopped_ || (progress_.progress && !progress_.progress(rows));
        }
        return !stopped_ && ReduceAbort != 1;
    }

private:
    using Clock = std::chrono::steady_clock;
    const ReductionProgress& progress_;
    std::int64_t ticks_ = 0;
    bool stopped_ = false;
    Clock::time_point next_ = Clock::now() + TimeBetweenReports;
};

// The rows that a draw can give: per race slot the start numbers with a chance above 0.
class DrawableRows {
public:
    explicit DrawableRows(const DrawTable& draw)
    {
        for (int r = 1; r <= RaceSlots; ++r) {
            horses_[r].assign(draw[r].begin(), draw[r].end());
            horses_[r].erase(std::unique(horses_[r].begin(), horses_[r].end()), horses_[r].end());
            count_ *= static_cast<std::int64_t>(horses_[r].size());
        }
    }

    std::int64_t Count() const { return count_; }
    const DrawableHorses& Horses() const { return horses_; }

private:
    DrawableHorses horses_;
    std::int64_t count_ = 1;
};

// What a drawable start number adds to a row, and a row as the sum of its race slots' parts: the
// packed row, its place among the drawable rows and its chance, the product of its races' chances
// in percent (race slot 7 adds none).
struct RowPart {
    std::uint32_t packed = 0;
    AllowedRows::Place place;
    std::uint64_t chance = 1;

    RowPart operator+(const RowPart& part) const
    {
        return {packed | part.packed,
                {place.block + part.place.block, place.index + part.place.index},
                chance * part.chance};
    }
};

// The order in which the rows left are kept without drawing: the likeliest first, rows of one
// chance in ascending packed order. A row's key holds 100^6 less its chance (below 2^40) above
// its start numbers of races 1-6 (24 bits), so that keys ascend in that order; race slot 7 always
// holds the dummy race's start number 1 (ForceDummyRace). Every key lies between 0 and
// AfterEveryRow, the key of chance 0.
constexpr std::uint64_t MostChance = 1000000000000;  // 100^6
constexpr int KeyRowBits = 4 * PoolRaces;
constexpr std::uint64_t AfterEveryRow = MostChance << KeyRowBits;
constexpr std::uint32_t DummyRaceNibble = 1u << NibbleShift(RaceSlots);
static_assert(MostChance < std::uint64_t{1} << (64 - KeyRowBits));

std::uint64_t OrderKey(std::uint32_t packed, std::uint64_t chance)
{
    return ((MostChance - chance) << KeyRowBits) | (packed >> NibbleShift(PoolRaces));
}

std::uint64_t OrderKey(const RowPart& row)
{
    return OrderKey(row.packed, row.chance);
}

std::uint64_t ChanceOf(std::uint64_t key)
{
    return MostChance - (key >> KeyRowBits);
}

std::uint32_t PackedOf(std::uint64_t key)
{
    const auto races = static_cast<std::uint32_t>(key & ((std::uint64_t{1} << KeyRowBits) - 1));
    return (races << NibbleShift(PoolRaces)) | DummyRaceNibble;
}

// The first `capacity` of the rows offered in the order of their keys, in a buffer of twice that:
// when it is full, the first half stays and the keys from the rest on are wanted no more.
class FirstInOrder {
public:
    explicit FirstInOrder(std::size_t capacity) : capacity_(capacity) { keys_.reserve(2 * capacity_); }

    // The keys from this one on can no longer be among the first.
    std::uint64_t Cutoff() const { return cutoff_; }
    void Offer(std::uint64_t key)
    {
        keys_.push_back(key);
        if (keys_.size() == 2 * capacity_)
            CutBack();
    }
    // The first keys offered, ascending; `more` tells whether others were offered beyond them.
    std::vector<std::uint64_t> Take(bool& more)
    {
        if (keys_.size() > capacity_)
            CutBack();
        std::sort(keys_.begin(), keys_.end());
        more = more_;
        return std::move(keys_);
    }

private:
    void CutBack()
    {
        const auto kept = keys_.begin() + static_cast<std::ptrdiff_t>(capacity_);
        std::nth_element(keys_.begin(), kept, keys_.end());
        cutoff_ = *kept;
        keys_.erase(kept, keys_.end());
        more_ = true;
    }

    const std::size_t capacity_;
    std::vector<std::uint64_t> keys_;
    std::uint64_t cutoff_ = AfterEveryRow;
    bool more_ = false;
};

// What a draw in one race slot gives, in one word, so that a candidate is the sum of its race
// slots' words: its start number in its place of races 1-6 of the packed row (race slot 7 always
// holds the dummy race's 1, ForceDummyRace) above its parts of the row's block (DrawBlockBits)
// and of its place among the drawable rows (DrawIndexBits). With at most 15 horses in races 1-6
// and one in race slot 7, a row's sums fit their fields.
using DrawPart = std::uint64_t;
constexpr int DrawIndexBits = 24;
constexpr int DrawBlockBits = 16;
constexpr int DrawRacesShift = DrawIndexBits + DrawBlockBits;
constexpr std::int64_t PowerOfStartNumbers(int races)
{
    return races == 0 ? 1 : StartNumbers * PowerOfStartNumbers(races - 1);
}
static_assert(PowerOfStartNumbers(PoolRaces) <= std::int64_t{1} << DrawIndexBits);
static_assert(PowerOfStartNumbers(AllowedRows::BlockRaces) <= std::int64_t{1} << DrawBlockBits);
static_assert(DrawRacesShift + KeyRowBits == 64);

// A candidate's seven draws, each from the candidate's first seed.
constexpr SeedsAhead<RaceSlots> SlotSeeds;

DrawPart DrawPartOf(std::uint32_t packed, AllowedRows::Place place)
{
    return (DrawPart{packed >> NibbleShift(PoolRaces)} << DrawRacesShift) |
           (static_cast<DrawPart>(place.block) << DrawIndexBits) | static_cast<DrawPart>(place.index);
}

// One run's drawing into rows (which holds the rows kept before it): candidates are drawn and
// tested until the target is reached, the run is stopped, or the rows still to be kept are
// taken without drawing (see the header).
class RowDrawing {
public:
    RowDrawing(const CandidateTest& tests, const DrawTable& draw, const ReductionSettings& settings,
               std::vector<std::uint32_t>& rows, const ReductionProgress& progress)
        : draw_(draw),
          drawable_(draw),
          allowed_(tests, drawable_.Horses(), [this] { return reporter_.Tick(Kept()); }),
          index_(settings.rowDifference),
          maxCandidates_(settings.maxCandidates),
          rows_(rows),
          keptBefore_(Kept()),
          reporter_(progress)
    {
        for (std::uint32_t packed : rows_)
            index_.Add(packed);
        for (int r = 1; r <= RaceSlots; ++r)
            for (int d = 0; d < DrawRange; ++d) {
                const int h = draw_[r][static_cast<std::size_t>(d)];
                parts_[r][static_cast<std::size_t>(d)] =
                    DrawPartOf(static_cast<std::uint32_t>(h) << NibbleShift(r), allowed_.PartOf(r, h));
            }
        for (int r = 1; r <= RaceSlots; ++r)
            for (const int h : drawable_.Horses()[r])
                rowParts_[r].push_back(
                    {static_cast<std::uint32_t>(h) << NibbleShift(r), allowed_.PartOf(r, h),
                     r <= PoolRaces ? ReductionChance[HorseIndex(r, h)] : std::uint64_t{1}});
        leastBelow_[RaceSlots] = mostBelow_[RaceSlots] = 1;
        for (int r = RaceSlots - 1; r >= 0; --r) {
            firstBelow_[r] = firstBelow_[r + 1] | rowParts_[r + 1].front().packed;
            lastBelow_[r] = lastBelow_[r + 1] | rowParts_[r + 1].back().packed;
            const auto [least, most] =
                std::minmax_element(rowParts_[r + 1].begin(), rowParts_[r + 1].end(),
                                    [](const RowPart& a, const RowPart& b) { return a.chance < b.chance; });
            leastBelow_[r] = leastBelow_[r + 1] * least->chance;
            mostBelow_[r] = mostBelow_[r + 1] * most->chance;
        }
    }

    // True when the run ended short of the target because no drawable row could be kept any
    // more; false when it reached the target or was stopped.
    bool Run(std::int64_t& candidates)
    {
        std::int64_t turnedAway = 0;  // since the last row kept
        CandidatesAhead ahead(*this, RandSeed());
        while (Kept() < SingleRowTarget) {
            if (candidates >= maxCandidates_) {
                ++searches_;
                return KeepTheLikeliestLeft();
            }
            // The candidates drawn ahead follow the generator's seed: nothing else draws while a
            // run goes on (the run alone uses the generator, and a second run is refused).
            assert(ahead.SeedBefore() == RandSeed());
            const Candidate candidate = ahead.Take();
            RandSeed() = candidate.seedAfter;
            ++candidates;
            if (KeepIfAllowed(candidate, candidates)) {
                turnedAway = 0;
            } else if (++turnedAway == drawable_.Count()) {
                // Sought once per row kept: until the next one, the same rows would be found.
                ++searches_;
                std::optional<std::vector<std::uint64_t>> left = KeepableRows(Wanted() + 1);
                if (!left)
                    return false;
                if (OnlyTheseCanEnd(*left)) {
                    std::sort(left->begin(), left->end());
                    return KeepInOrder(*left);
                }
            }
            WalkWhenDue();
            if (!reporter_.Tick(Kept()))
                return false;
        }
        return false;
    }

    std::int64_t RowsTested() const { return allowed_.RowsTested(); }
    std::int64_t RowsTestedAlone() const { return allowed_.RowsTestedAlone(); }
    std::int64_t Searches() const { return searches_; }

private:
    int32 Kept() const { return static_cast<int32>(rows_.size()); }
    std::size_t Wanted() const { return static_cast<std::size_t>(SingleRowTarget - Kept()); }

    // A candidate: the row of seven draws below 100 from a seed, one per race slot in slot order.
    struct Candidate {
        std::uint32_t seedAfter = 0;
        std::uint32_t packed = 0;
        AllowedRows::Place place;
    };

    // The next DrawnAhead candidates, drawn ahead of their judgement so that their verdicts are on
    // their way from memory while the candidates before them are judged (one look-up from memory
    // takes the time of several judgements). The generator moves on only as each is taken.
    static constexpr std::size_t DrawnAhead = 8;
    class CandidatesAhead {
    public:
        CandidatesAhead(const RowDrawing& drawing, std::uint32_t seed)
            : drawing_(drawing), seedBefore_(seed), seedAhead_(seed)
        {
            for (DrawPart& row : ring_)
                row = DrawOne();
        }
        // The seed that the next candidate to take is drawn from.
        std::uint32_t SeedBefore() const { return seedBefore_; }
        Candidate Take()
        {
            const DrawPart taken = ring_[next_];
            ring_[next_] = DrawOne();
            next_ = (next_ + 1) % DrawnAhead;
            seedBefore_ = SlotSeeds.After(seedBefore_, RaceSlots);
            return CandidateOf(taken, seedBefore_);
        }

    private:
        DrawPart DrawOne()
        {
            const DrawPart row = drawing_.DrawnRow(seedAhead_);
            drawing_.allowed_.Prefetch(PlaceOf(row));
            seedAhead_ = SlotSeeds.After(seedAhead_, RaceSlots);
            return row;
        }

        const RowDrawing& drawing_;
        // ring_[(next_ + i) % DrawnAhead] holds the drawn row of the candidate i places after the
        // next to take, which is drawn from seedBefore_; seedAhead_ is the seed of the one after
        // the last. One cache line.
        alignas(64) std::array<DrawPart, DrawnAhead> ring_;
        std::size_t next_ = 0;
        std::uint32_t seedBefore_ = 0;
        std::uint32_t seedAhead_ = 0;
    };
    static_assert(sizeof(std::array<DrawPart, DrawnAhead>) == 64);

    // The sum of the parts of a candidate's seven draws from `seed`. Each race slot's draw is made
    // from its own seed (SlotSeeds), so that the seven are made side by side; they are the draws of
    // one after the other.
    DrawPart DrawnRow(std::uint32_t seed) const
    {
        DrawPart row = 0;
        for (int r = 1; r <= RaceSlots; ++r)
            row += parts_[r][DrawOfAdvancedSeed(SlotSeeds.After(seed, r), DrawRange)];
        return row;
    }

    // Where a drawn row lies among the drawable rows.
    static AllowedRows::Place PlaceOf(DrawPart row)
    {
        return {static_cast<std::int64_t>((row >> DrawIndexBits) & ((1u << DrawBlockBits) - 1)),
                static_cast<std::int64_t>(row & ((1u << DrawIndexBits) - 1))};
    }

    // The candidate of a drawn row, with the generator's seed after its draws.
    static Candidate CandidateOf(DrawPart row, std::uint32_t seedAfter)
    {
        return {
            seedAfter,
            (static_cast<std::uint32_t>(row >> DrawRacesShift) << NibbleShift(PoolRaces)) | DummyRaceNibble,
            PlaceOf(row)};
    }

    bool KeepIfAllowed(const Candidate& candidate, std::int64_t candidates)
    {
        if (!allowed_.JudgeForKeeping(candidate.packed, candidate.place, index_))
            return false;
        Keep(candidate.packed);
        PlanTheWalk(candidates);
        return true;
    }

    void Keep(std::uint32_t packed)
    {
        index_.Add(packed);
        rows_.push_back(packed);
    }

    // Whether to walk, judged after each row that the draws keep, by the rows tested alone and the
    // candidates drawn per row kept over the last RecentKeeps rows kept by this run: a run whose
    // rows come ever more slowly is judged by how they come now, not by the average since its
    // start, which promises an end that does not come. A run that would reach its budget before
    // its target walks at the soonest, as the rows left at the budget are judged nearly all.
    // Otherwise the walk pays once the rows still to be tested alone would cost more than it, and
    // whatever the judgement, a run that has tested alone as many rows as the walk costs walks,
    // so that no run costs much more than the cheaper way.
    void PlanTheWalk(std::int64_t candidates)
    {
        const std::int64_t kept = Kept() - keptBefore_;
        const std::int64_t wanted = SingleRowTarget - Kept();
        atKeep_[static_cast<std::size_t>(kept) % RecentKeeps] = {allowed_.RowsTestedAlone(), candidates};
        const std::int64_t recent = std::min<std::int64_t>(kept, RecentKeeps - 1);
        const AtKeep& before = atKeep_[static_cast<std::size_t>(kept - recent) % RecentKeeps];
        const std::int64_t soonest = allowed_.RowsAloneBeforeTheSoonestWalk();
        const std::int64_t dearest = allowed_.RowsAloneAsDearAsTheWalk();
        if (wanted <= 0)
            walkAfter_ = dearest;
        else if ((candidates - before.candidates) * wanted >= (maxCandidates_ - candidates) * recent)
            walkAfter_ = soonest;
        else
            walkAfter_ = std::max(soonest, std::min(dearest, before.alone + dearest * recent / wanted));
    }

    // Walks once the rows tested alone reach walkAfter_.
    void WalkWhenDue()
    {
        if (allowed_.RowsTestedAlone() >= walkAfter_)
            WalkNow();
    }

    // Gives every row not yet tested its verdict (once); false when the run is stopped meanwhile.
    bool WalkNow()
    {
        walkAfter_ = std::numeric_limits<std::int64_t>::max();
        return allowed_.TestAll();
    }

    // The order keys (OrderKey) of the rows that a walk over the drawable rows visits: those after
    // `after` and before `before`.
    struct KeyWindow {
        std::uint64_t after = 0;
        std::uint64_t before = AfterEveryRow;
    };

    // Calls visit(row) for the drawable rows in ascending packed order (as an odometer) until it
    // returns false, each the sum of `above` and its parts from race slot Slot on. It passes over
    // whole ranges of rows that could not be kept now or whose keys lie outside `window` (which
    // may narrow meanwhile); the other rows are judged by `visit`.
    template <int Slot = 1, typename Visit>
    bool ForEachRow(Visit&& visit, const KeyWindow& window, const RowPart& above = {}) const
    {
        if constexpr (Slot > RaceSlots) {
            return visit(above);
        } else {
            for (const RowPart& part : rowParts_[Slot]) {
                const RowPart row = above + part;
                if (MayBeKeptBelow(Slot, row, window) && !ForEachRow<Slot + 1>(visit, window, row))
                    return false;
            }
            return true;
        }
    }

    // False when no row that starts as `row` in race slots 1..slot could be visited: every key of
    // those rows lies outside the window, their races so far share too many with a kept row (the
    // last race is left to the row's own judgement), or none of them is passing any more. The
    // keys are bounded by the chances and the start numbers that the race slots below can add,
    // the chances kept to those of the window's keys; for a whole row the bounds are its key.
    bool MayBeKeptBelow(int slot, const RowPart& row, const KeyWindow& window) const
    {
        const std::uint64_t least = std::max(row.chance * leastBelow_[slot], ChanceOf(window.before));
        const std::uint64_t most = std::min(row.chance * mostBelow_[slot], ChanceOf(window.after));
        return least <= most && OrderKey(row.packed | lastBelow_[slot], least) > window.after &&
               OrderKey(row.packed | firstBelow_[slot], most) < window.before &&
               (slot >= PoolRaces || !index_.TooCloseEndingAt(row.packed, slot)) &&
               (slot != AllowedRows::BlockRaces || !allowed_.NonePassingLeftIn(row.place.block));
    }

    // The order keys of the drawable rows that would be kept now, in ascending packed order, until
    // `enough` are found; none when the run is stopped meanwhile. It walks first: a search judges
    // nearly every row, as a run seldom has rows left to keep by then. Not inlined, as the draw loop of
    // Run takes more instructions a draw with it.
    [[gnu::noinline]] std::optional<std::vector<std::uint64_t>> KeepableRows(std::size_t enough)
    {
        if (!WalkNow())
            return std::nullopt;
        allowed_.CountPassingPerBlock();
        std::vector<std::uint64_t> found;
        bool stopped = false;
        ForEachRow(
            [&](const RowPart& row) {
                stopped = !reporter_.Tick(Kept());
                if (!stopped && allowed_.JudgeForKeeping(row.packed, row.place, index_))
                    found.push_back(OrderKey(row));
                return !stopped && found.size() < enough;
            },
            KeyWindow{});
        if (stopped)
            return std::nullopt;
        return found;
    }

    // Every later kept row is one of `left`. When the target wants all of them and none is too
    // close to another, the draws could only end by finding each one.
    bool OnlyTheseCanEnd(const std::vector<std::uint64_t>& left) const
    {
        if (left.size() > Wanted())
            return false;
        std::vector<std::uint32_t> rows(left.size());
        std::transform(left.begin(), left.end(), rows.begin(), PackedOf);
        return !index_.AnyTwoTooClose(rows);
    }

    // Keeps the rows that would be kept now in order of their keys (OrderKey), the likeliest first,
    // until the target is reached. True when it is not reached: no drawable row can be kept any
    // more. False as well when the run is stopped meanwhile. The rows are taken in passes over the
    // drawable rows, so that what is held follows the target, not the rows left: each takes the
    // first rows after those of the last pass, RowsTakenPerRowWanted for each row still wanted,
    // passing over the rows whose keys put them before those or after the rows taken so far (a
    // whole range of rows of one chance as well), and turns away the rows too close to the rows
    // kept meanwhile. It walks first, as each pass judges nearly every row.
    // Not inlined, as KeepableRows.
    [[gnu::noinline]] bool KeepTheLikeliestLeft()
    {
        if (!WalkNow())
            return false;
        std::uint64_t after = 0;  // the key of the last row taken
        for (bool more = true; more;) {
            FirstInOrder next(RowsTakenPerRowWanted * Wanted());
            KeyWindow window{after, next.Cutoff()};
            allowed_.CountPassingPerBlock();
            bool stopped = false;
            ForEachRow(
                [&](const RowPart& row) {
                    stopped = !reporter_.Tick(Kept());
                    if (!stopped && allowed_.JudgeForKeeping(row.packed, row.place, index_)) {
                        next.Offer(OrderKey(row));
                        window.before = next.Cutoff();
                    }
                    return !stopped;
                },
                window);
            if (stopped)
                return false;
            const std::vector<std::uint64_t> keys = next.Take(more);
            if (!KeepInOrder(keys))
                return false;
            if (!keys.empty())
                after = keys.back();
        }
        return Kept() < SingleRowTarget;
    }

    // Keeps the rows of `keys` in their order that are not too close to a row kept. True when the
    // target is still not reached after them; false once it is reached or the run is stopped.
    bool KeepInOrder(const std::vector<std::uint64_t>& keys)
    {
        for (const std::uint64_t key : keys) {
            if (Kept() == SingleRowTarget || !reporter_.Tick(Kept()))
                return false;
            if (const std::uint32_t packed = PackedOf(key); !index_.TooClose(packed))
                Keep(packed);
        }
        return Kept() < SingleRowTarget;
    }

    const DrawTable& draw_;
    const DrawableRows drawable_;
    AllowedRows allowed_;
    std::array<std::array<DrawPart, DrawRange>, RaceSlots + 1> parts_{};
    std::array<std::vector<RowPart>, RaceSlots + 1> rowParts_;  // [slot]: of each drawable horse
    // [slot]: the least and the most chance that the race slots after it add to a row.
    std::array<std::uint64_t, RaceSlots + 1> leastBelow_{}, mostBelow_{};
    // [slot]: the race slots after it with their first and their last drawable start number.
    std::array<std::uint32_t, RaceSlots + 1> firstBelow_{}, lastBelow_{};
    RowDifferenceIndex index_;
    const std::int64_t maxCandidates_;
    std::vector<std::uint32_t>& rows_;
    const int32 keptBefore_;  // the rows kept before the run
    Reporter reporter_;
    std::int64_t searches_ = 0;
    // The walk is judged over at most this many of the last rows kept.
    static constexpr std::size_t RecentKeeps = 16;
    struct AtKeep {
        std::int64_t alone = 0;       // rows tested alone
        std::int64_t candidates = 0;  // candidates drawn
    };
    // [k % RecentKeeps]: once this run had kept k rows.
    std::array<AtKeep, RecentKeeps> atKeep_{};
    // The walk comes once the rows tested alone reach this many.
    std::int64_t walkAfter_ = allowed_.RowsAloneBeforeTheSoonestWalk();
};

}  // namespace

QString ZeroPercentMessage(int race)
{
    return QStringLiteral("Det är bara nollprocentare i avd. %1. Ändra!").arg(race);
}

QString TargetAboveRowCountMessage(int32 rows)
{
    return rows == 1 ? QStringLiteral("Systemet har bara 1 rad. Ange ett mindre radantal.")
                     : QStringLiteral("Systemet har bara %1 rader. Ange ett mindre radantal.").arg(rows);
}

QString NoMoreRowsMessage(int32 rows)
{
    if (rows == 0)
        return NoRowPassesMessage;
    return rows == 1 ? QStringLiteral("Bara 1 rad klarar begränsningarna och radskillnaden.")
                     : QStringLiteral("Bara %1 rader klarar begränsningarna och radskillnaden.").arg(rows);
}

QString CannotExtendMessage(int32 rows, int32 target)
{
    return QStringLiteral("%1 rader kan inte utökas till %2.").arg(rows).arg(target);
}

ReductionResult RunVaryingReduction(const ReductionSettings& settings, const ReductionProgress& progress)
{
    ReductionResult result;
    if (running) {
        result.outcome = ReductionOutcome::AlreadyRunning;
        return result;
    }
    struct RunningGuard {
        RunningGuard() { running = true; }
        ~RunningGuard() { running = false; }
    } guard;

    if (settings.fixedCode)
        SeedFromRandomCode(RandomCode);
    ReduceAbort = 0;
    NormalizeReducePoints();
    ForceDummyRace();
    if (const QString refusal = RefusalBeforeDrawing(settings); !refusal.isEmpty()) {
        result.outcome = ReductionOutcome::Refused;
        result.message = refusal;
        return result;
    }

    ComputeProductBounds();  // as a construction does: the points file keeps them
    const CandidateTest tests(settings.restrictions, settings.payoutSwitch, settings.groups);
    const DrawTable draw = BuildDrawTables();
    std::vector<std::uint32_t> rows = StoredSingleRows(settings.extend ? SingleRowCount : 0);
    const auto rowsBefore = static_cast<int32>(rows.size());
    if (progress.started)
        progress.started();
    RowDrawing drawing(tests, draw, settings, rows, progress);
    const bool noMoreRows = drawing.Run(result.candidates);
    result.rowsTested = drawing.RowsTested();
    result.rowsTestedAlone = drawing.RowsTestedAlone();
    result.searches = drawing.Searches();
    result.rows = static_cast<int32>(rows.size());
    if (noMoreRows) {
        result.outcome = ReductionOutcome::NoMoreRows;
        result.message = NoMoreRowsMessage(result.rows);
    }
    if (progress.finished)
        progress.finished();
    StoreRows(rows);
    PublishSingleRows(result.rows, result.rows > rowsBefore);
    ShowReducedPercentages();
    Events::SingleRowsReplaced.Emit(result.rows);
    Events::ChanceSystemRowsChanged.Emit();
    return result;
}
