#pragma once
// The varying reduction's verdicts on the rows that its draws can give: each row given to the
// candidate test at most once, alone or in one walk over all of them, and turned away for good
// once it is found too close to a kept row.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/variabl.h"
#include "reduction/candidatetest.h"
#include "reduction/rowdifferenceindex.h"

// Per race slot 1-7 the start numbers that the draws can give, ascending.
using DrawableHorses = SlotHorses;

// The candidate test's verdict on every row that the draws can give, each row tested at most
// once. A row is tested alone when it is first asked for, so that a verdict costs at most one row's
// test; once the run calls for it (TestAll), the rows not yet tested are tested in one walk level
// by level (WalkCandidateLevels, as the chance evaluation walks): the rows below a level that a
// sum, a product or the payout interval removes all at once are recorded without a test, and all
// horses of race 6 are judged at once, which costs a fraction of testing the rows alone.
class AllowedRows {
public:
    // goOn is asked now and then during a walk; false stops it (the rows left are then tested
    // when asked for).
    AllowedRows(const CandidateTest& test, const DrawableHorses& horses, std::function<bool()> goOn);
    ~AllowedRows();
    AllowedRows(const AllowedRows&) = delete;
    AllowedRows& operator=(const AllowedRows&) = delete;
    // The passing rows are counted per block of rows that share races 1 to this one, so that the
    // searches for the rows that could still be kept pass over a block with none left.
    static constexpr int BlockRaces = 4;

    // The drawable rows.
    std::int64_t Count() const { return count_; }
    // The verdict on a drawable row of start numbers for race slots 1-7 (false for a row
    // turned away), testing the row first when it has none yet.
    bool Judge(const RowNumbers& row);
    // Where a drawable row lies: its block of rows sharing races 1-4 and its place among all rows,
    // each the sum of its slots' parts.
    struct Place {
        std::int64_t block = 0;
        std::int64_t index = 0;
    };
    // The parts of start number h in race slot `slot`.
    Place PartOf(int slot, int h) const;
    Place PlaceOf(const RowNumbers& row) const;
    // Judges the row for keeping now: true when it passes and is not too close to a row of
    // `kept`. A row found too close is turned away, judged false from then on without a look at
    // `kept` (the kept rows only grow); before every row has its verdict, `kept` is asked before
    // the test, so that a row too close is not tested. Inline, as most draws end at its first
    // look-up, with one branch that seldom goes the other way.
    bool JudgeForKeeping(std::uint32_t packed, Place place, const RowDifferenceIndex& kept)
    {
        const std::uint64_t verdict = StoredVerdict(place.index);
        if (verdict == Failing || verdict == TurnedAwayUntested)
            return false;
        return JudgeUnsettled(packed, place, verdict, kept);
    }
    // Counts the rows passing and not turned away in each block of rows sharing races 1-4, once
    // every row has its verdict (before, it does nothing). Rows only stop passing from then on, so
    // a block counted with none has none later.
    void CountPassingPerBlock();
    // True when the block of rows sharing races 1-4 had no row passing and not turned away when
    // the rows were last counted.
    bool NonePassingLeftIn(std::int64_t block) const
    {
        return counted_ && passingIn_[static_cast<std::size_t>(block)] == 0;
    }
    // Fetches the verdict of the row at `place` into the cache ahead of its judgement.
    void Prefetch(Place place) const { __builtin_prefetch(&verdicts_[WordOf(place.index)]); }
    // Tests every row not yet tested; false when stopped.
    bool TestAll();
    // The rows given to the candidate test so far.
    std::int64_t RowsTested() const { return tested_; }
    // Of those, the rows tested alone (the others were judged by the walk).
    std::int64_t RowsTestedAlone() const { return testedAlone_; }
    // The rows that, tested alone, cost about as much as the walk.
    std::int64_t RowsAloneAsDearAsTheWalk() const;
    // The rows tested alone before the walk at the soonest: a 1024th of the rows, at least one.
    std::int64_t RowsAloneBeforeTheSoonestWalk() const;

private:
    // A row's verdict, two bits: not tested yet, tested and failing (or passing and turned away
    // since), tested and passing, or turned away before it was tested.
    static constexpr std::uint64_t Untested = 0;
    static constexpr std::uint64_t Failing = 1;
    static constexpr std::uint64_t Passing = 2;
    static constexpr std::uint64_t TurnedAwayUntested = 3;

    // Row `index`'s word of the verdicts and the place of its two bits there.
    static std::size_t WordOf(std::int64_t index) { return static_cast<std::size_t>(index) / 32; }
    static unsigned ShiftOf(std::int64_t index) { return 2 * (static_cast<unsigned>(index) % 32); }
    std::uint64_t StoredVerdict(std::int64_t index) const
    {
        return (verdicts_[WordOf(index)] >> ShiftOf(index)) & 3;
    }
    void SetVerdict(std::int64_t index, std::uint64_t verdict)
    {
        std::uint64_t& word = verdicts_[WordOf(index)];
        word = (word & ~(std::uint64_t{3} << ShiftOf(index))) | (verdict << ShiftOf(index));
    }
    // JudgeForKeeping's part for a row passing or not tested yet.
    [[gnu::noinline]] bool JudgeUnsettled(std::uint32_t packed, Place place, std::uint64_t verdict,
                                          const RowDifferenceIndex& kept);
    void Record(std::int64_t index, bool passes);
    bool PassesAlone(const RowNumbers& row, Place place);
    // PassesAlone of a packed row, out of line: JudgeUnsettled, which most draws that reach it end
    // turned away, then makes no room for the unpacked row.
    [[gnu::noinline]] bool PassesAloneForKeeping(std::uint32_t packed, Place place);
    void RecordFailing(std::int64_t from, std::int64_t to);
    void RecordLastRace(std::int64_t index, std::uint16_t passing);
    // Gives the rows from..to - 1 not tested yet or turned away before their test their verdicts,
    // a word of verdicts at a time: a row not tested yet passes when its bit of `passing` is set
    // (row from + i at bit i), the others fail.
    void SettleRows(std::int64_t from, std::int64_t to, std::uint64_t passing);
    // The rows from..to - 1 passing and not turned away.
    std::int64_t PassingRows(std::int64_t from, std::int64_t to) const;
    class Walker;

    const DrawableHorses& horses_;
    const std::function<bool()> goOn_;
    std::array<std::array<std::int64_t, StartNumbers + 1>, RaceSlots + 1> offset_{};  // [slot][h]
    std::array<std::int64_t, RaceSlots + 1> rowsPer_{};  // [slot]: the rows that share slots 1..slot
    std::array<std::array<std::int64_t, StartNumbers + 1>, RaceSlots + 1> blockOffset_{};  // [slot][h]
    std::int64_t count_ = 1;
    std::int64_t rowsPerBlock_ = 1;
    std::int64_t tested_ = 0;
    std::int64_t testedAlone_ = 0;
    // Two bits a row, in ascending row order: not tested yet, failing (tested and failing, or
    // passing and turned away since), passing, or turned away before it was tested.
    std::vector<std::uint64_t> verdicts_;
    // Per block of rows that share races 1-4 (the rows of one block follow each other), the
    // rows passing and not turned away when last counted (CountPassingPerBlock); counted_ once
    // they were.
    std::vector<std::uint16_t> passingIn_;
    bool counted_ = false;
    CandidateWalk walk_;
};
