#include "reduction/allowedrows.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "conditions/packedrow.h"

namespace {

// The walk comes at the soonest once one row in this many drawable rows (at least one row) was
// tested alone: a sample of the run's rows tested alone per row kept, a small share of what the
// walk costs.
constexpr std::int64_t DrawableRowsPerRowAloneBeforeTheWalk = 1024;
// A row alone enters seven race slots; the walk enters about one per row of races 1-5 and judges
// the horses of race 6 at once, so testing one row alone costs about as much as walking this many
// rows of races 1-5.
constexpr std::int64_t Races1To5RowsWalkedAsDearAsOneAlone = 7;
// The verdicts' words hold two bits a row.
constexpr std::uint64_t LowBitOfEachPair = 0x5555555555555555;

// Bit i of the low 32 bits of x moved to bit 2i.
constexpr std::uint64_t SpreadToPairs(std::uint64_t x)
{
    x &= 0xFFFFFFFF;
    x = (x | (x << 16)) & 0x0000FFFF0000FFFF;
    x = (x | (x << 8)) & 0x00FF00FF00FF00FF;
    x = (x | (x << 4)) & 0x0F0F0F0F0F0F0F0F;
    x = (x | (x << 2)) & 0x3333333333333333;
    return (x | (x << 1)) & LowBitOfEachPair;
}

std::vector<std::uint64_t> spareVerdicts;  // the table of the last AllowedRows, for the next

}  // namespace

AllowedRows::AllowedRows(const CandidateTest& test, const DrawableHorses& horses, std::function<bool()> goOn)
    : horses_(horses), goOn_(std::move(goOn)), walk_(test)
{
    for (int r = RaceSlots; r >= 1; --r) {
        if (r == BlockRaces)
            rowsPerBlock_ = count_;
        rowsPer_[r] = count_;
        for (std::size_t i = 0; i < horses_[r].size(); ++i) {
            offset_[r][horses_[r][i]] = static_cast<std::int64_t>(i) * count_;
            if (r <= BlockRaces)
                blockOffset_[r][horses_[r][i]] = offset_[r][horses_[r][i]] / rowsPerBlock_;
        }
        count_ *= static_cast<std::int64_t>(horses_[r].size());
    }
    passingIn_.assign(static_cast<std::size_t>(count_ / rowsPerBlock_), 0);
    // The table of the last run is taken over: filling pages already in use costs a fraction of
    // fresh ones.
    verdicts_ = std::exchange(spareVerdicts, {});
    verdicts_.assign(static_cast<std::size_t>(count_ / 32 + 1), 0);
}

AllowedRows::~AllowedRows()
{
    spareVerdicts = std::move(verdicts_);
}

AllowedRows::Place AllowedRows::PartOf(int slot, int h) const
{
    return {slot <= BlockRaces ? blockOffset_[slot][h] : 0, offset_[slot][h]};
}

AllowedRows::Place AllowedRows::PlaceOf(const RowNumbers& row) const
{
    Place place;
    for (int r = 1; r <= RaceSlots; ++r) {
        const Place part = PartOf(r, row[r]);
        place.block += part.block;
        place.index += part.index;
    }
    return place;
}

void AllowedRows::Record(std::int64_t index, bool passes)
{
    SetVerdict(index, passes ? Passing : Failing);
    ++tested_;
}

bool AllowedRows::Judge(const RowNumbers& row)
{
    const Place place = PlaceOf(row);
    const std::uint64_t verdict = StoredVerdict(place.index);
    return verdict == Untested ? PassesAlone(row, place) : verdict == Passing;
}

bool AllowedRows::PassesAlone(const RowNumbers& row, Place place)
{
    ++testedAlone_;
    const bool passes = walk_.EnterRow(row);
    Record(place.index, passes);
    return passes;
}

std::int64_t AllowedRows::RowsAloneAsDearAsTheWalk() const
{
    const auto lastRaceHorses = static_cast<std::int64_t>(horses_[CandidateLastRace].size());
    return std::max(RowsAloneBeforeTheSoonestWalk(),
                    count_ / lastRaceHorses / Races1To5RowsWalkedAsDearAsOneAlone);
}

std::int64_t AllowedRows::RowsAloneBeforeTheSoonestWalk() const
{
    return std::max<std::int64_t>(1, count_ / DrawableRowsPerRowAloneBeforeTheWalk);
}

bool AllowedRows::JudgeUnsettled(std::uint32_t packed, Place place, std::uint64_t verdict,
                                 const RowDifferenceIndex& kept)
{
    if (kept.TooClose(packed)) {
        SetVerdict(place.index, verdict == Untested ? TurnedAwayUntested : Failing);
        return false;
    }
    return verdict == Passing || PassesAloneForKeeping(packed, place);
}

bool AllowedRows::PassesAloneForKeeping(std::uint32_t packed, Place place)
{
    return PassesAlone(UnpackRow(packed), place);
}

// AllowedRows's side of the walk: the index of the rows below each level, and the verdicts
// recorded as the walk gives them. The levels are those of CandidateWalkSlots.
class AllowedRows::Walker {
public:
    explicit Walker(AllowedRows& rows) : rows_(rows) {}

    void Enter(int level, int h)
    {
        const int slot = CandidateWalkSlots[static_cast<std::size_t>(level)];
        at_[level] = at_[level - 1] + rows_.offset_[slot][h];
    }
    // Asked once per row of races 1-5.
    bool GoOn(int level)
    {
        stopped_ = level == PoolRaces - 1 && !rows_.goOn_();
        return !stopped_;
    }
    // Races 1..level fixed: the rows below follow each other.
    void NonePass(int level)
    {
        const int slot = CandidateWalkSlots[static_cast<std::size_t>(level)];
        rows_.RecordFailing(at_[level], at_[level] + rows_.rowsPer_[slot]);
    }
    void LastRace(std::uint16_t passing) { rows_.RecordLastRace(at_[CandidateLevelsAbove], passing); }
    void Left(int) {}
    bool Stopped() const { return stopped_; }

private:
    AllowedRows& rows_;
    std::array<std::int64_t, RaceSlots + 1> at_{};
    bool stopped_ = false;
};

bool AllowedRows::TestAll()
{
    if (tested_ == count_)
        return true;
    Walker walker(*this);
    WalkCandidateLevels(walk_, horses_, 1, walker);
    return !walker.Stopped();
}

// The rows from..to - 1 not yet tested, all failing.
void AllowedRows::RecordFailing(std::int64_t from, std::int64_t to)
{
    SettleRows(from, to, 0);
}

// The rows of the walk's races 1-5 and dummy horse not yet tested, with each horse of race 6.
void AllowedRows::RecordLastRace(std::int64_t index, std::uint16_t passing)
{
    if (rowsPer_[CandidateLastRace] == 1 && horses_[CandidateLastRace].size() == StartNumbers) {
        // The rows follow each other in start-number order, start number h at index + h - 1.
        SettleRows(index, index + StartNumbers, passing);
        return;
    }
    for (const int h : horses_[CandidateLastRace]) {
        const std::int64_t at = index + offset_[CandidateLastRace][h];
        const std::uint64_t verdict = StoredVerdict(at);
        if (verdict == Untested || verdict == TurnedAwayUntested)
            Record(at, verdict == Untested && ((passing >> (h - 1)) & 1));
    }
}

void AllowedRows::SettleRows(std::int64_t from, std::int64_t to, std::uint64_t passing)
{
    static_assert(Untested == 0 && Failing == 1 && Passing == 2 && TurnedAwayUntested == 3);
    for (std::int64_t at = from; at < to;) {
        const std::int64_t word = at / 32;
        const std::int64_t end = std::min(to, (word + 1) * 32);
        const auto shift = static_cast<unsigned>(2 * (at % 32));
        const auto rowsHere = static_cast<unsigned>(end - at);
        const std::uint64_t rows = (LowBitOfEachPair >> (64 - 2 * rowsHere)) << shift;
        const std::uint64_t passingHere = at - from < 64 ? passing >> (at - from) : 0;
        std::uint64_t& verdicts = verdicts_[static_cast<std::size_t>(word)];
        const std::uint64_t low = verdicts & rows;
        const std::uint64_t high = (verdicts >> 1) & rows;
        const std::uint64_t untested = rows & ~low & ~high;
        const std::uint64_t settled = untested | (low & high);
        const std::uint64_t passes = untested & (SpreadToPairs(passingHere) << shift);
        // Passing is the high bit of a pair, Failing the low one.
        verdicts = (verdicts & ~(settled * 3)) | (passes << 1) | (settled & ~passes);
        tested_ += std::popcount(settled);
        at = end;
    }
}

void AllowedRows::CountPassingPerBlock()
{
    if (tested_ < count_)
        return;
    for (std::size_t block = 0; block < passingIn_.size(); ++block) {
        const auto from = static_cast<std::int64_t>(block) * rowsPerBlock_;
        passingIn_[block] = static_cast<std::uint16_t>(PassingRows(from, from + rowsPerBlock_));
    }
    counted_ = true;
}

std::int64_t AllowedRows::PassingRows(std::int64_t from, std::int64_t to) const
{
    std::int64_t passing = 0;
    for (std::int64_t at = from; at < to;) {
        const std::int64_t word = at / 32;
        const std::int64_t end = std::min(to, (word + 1) * 32);
        const auto shift = static_cast<unsigned>(2 * (at % 32));
        const std::uint64_t rows = (LowBitOfEachPair >> (64 - 2 * (end - at))) << shift;
        const std::uint64_t verdicts = verdicts_[static_cast<std::size_t>(word)];
        // Passing is the high bit of a pair alone.
        passing += std::popcount((verdicts >> 1) & ~verdicts & rows);
        at = end;
    }
    return passing;
}
