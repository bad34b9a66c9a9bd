#pragma once
// The varying reduction ("Konstruera system" of the reduction window): draws single rows
// at random, each race's horse weighted by its normalised points, keeps the rows that pass
// the restrictions ticked on the window and differ enough from every kept row, and stores
// them sorted as the system of single rows.
//
// Every candidate takes exactly seven draws below 100, one per race slot in slot order, so
// that a fixed random code gives the same rows again. The tests only ever reject, so their
// order changes nothing but the speed. The row difference is tested with an index of the
// kept rows (RowDifferenceIndex) instead of a pass over every kept row.
//
// Each drawable row is given to the restrictions' test at most once (AllowedRows), so that a
// candidate costs a look-up however many conditions are ticked; a row found too close to a kept
// row is turned away there too, as it stays too close. Rows are tested alone as they are drawn
// until the rows tested alone per row kept tell that the rest of the run would test more rows
// alone than one walk over them all costs, or until it has tested that many; then the rows left
// are tested in that walk.
//
// Rows that are long shots could take the draws hours to find, so a run stops drawing in two
// cases and keeps the rows still to be kept without a draw. After as many candidates turned
// away in a row as there are drawable rows, it seeks the rows that could still be kept: when
// there are no more of them than the target still wants and no two of them are too close, the
// draws could only have ended by finding every one of them, so it keeps them all at once (the
// rows the draws would have ended with). Once it has drawn maxCandidates candidates, it keeps
// the rows that could still be kept in order of their chance, the likeliest first (rows of one
// chance in ascending order), until the target is reached. The rows left can be millions: they
// are taken a few times the rows still wanted at a time, each a pass over the drawable rows that
// passes over whole ranges of rows whose chance or whose first races rule them out.

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "conditions/packedrow.h"
#include "conditions/rowconditions.h"
#include "model/variabl.h"
#include "reduction/candidatetest.h"

// The most single rows one run holds: the five digits of the target edit.
constexpr int32 MaxSingleRows = 99999;
// The candidates one run draws at most.
constexpr std::int64_t CandidateBudget = std::int64_t{1} << 26;

// What the windows hold for one run.
struct ReductionSettings {
    ReductionRestrictions restrictions;
    int rowDifference = 1;      // "Radskillnad" 1-5
    bool extend = false;        // "Utöka till ..." (else "Nytt")
    bool fixedCode = false;     // "Med rättningskod" of TSlump (else "Normal")
    bool payoutSwitch = false;  // the main window's CBUtdelning
    StartNrGroupSettings groups;
    // Drawn candidates after which the run takes the rows still to be kept in order of chance.
    std::int64_t maxCandidates = CandidateBudget;
};

// What the window shows while a run goes on. Every member may be left empty.
struct ReductionProgress {
    // The run is about to draw: show "Avbryt" and the kept rows.
    std::function<void()> started;
    // Let pending events through and show the rows kept so far; false stops the run (as does
    // ReduceAbort set to 1 meanwhile). Called every few hundredths of a second.
    std::function<bool(int32 rowsSoFar)> progress;
    // The run is over, whichever way: hide "Avbryt".
    std::function<void()> finished;
};

enum class ReductionOutcome {
    RowsDrawn,       // target reached or stopped: rows 1..rows stored (none after an early stop)
    NoMoreRows,      // no drawable row could be kept any more, short of the target: the rows
                     // found stored, message names them
    Refused,         // ended with message before anything was drawn
    AlreadyRunning,  // called while a run was under way: nothing done
};

struct ReductionResult {
    ReductionOutcome outcome = ReductionOutcome::RowsDrawn;
    int32 rows = 0;               // V: the single rows held after the run
    std::int64_t candidates = 0;  // candidates drawn
    std::int64_t rowsTested = 0;  // rows given to the candidate test
    std::int64_t searches = 0;    // searches for the rows that could still be kept
    QString message;              // Refused and NoMoreRows: what the window shows
};

// The messages of a refused run.
QString ZeroPercentMessage(int race);
QString CannotExtendMessage(int32 rows, int32 target);
// A target above the unreduced system's rows could never be reached.
QString TargetAboveRowCountMessage(int32 rows);
// The run ended by itself with rows kept, short of the target: no further row passes the
// restrictions and keeps the row difference.
QString NoMoreRowsMessage(int32 rows);
inline const QString NoTargetMessage = QStringLiteral("Radantal?");
inline const QString NoSingleRowsToExtendMessage =
    QStringLiteral("Det finns inga enkelrader att utöka. Välj \"Nytt\".");

// The run. Seeds the generator from RandomCode when settings.fixedCode, normalises the
// points, forces the dummy race, checks the inputs (a target above UnreducedRowCount is
// refused), draws until SingleRowTarget rows are kept, the run is stopped or no drawable row
// could be kept any more (taking the last rows without drawing where the draws would find
// them only slowly, as above), and stores the rows: RowStore and PackedRows 1..V in ascending
// packed order, SingleRowCount, SingleRowTarget, SingleRowsBuilt, CouponsBuilt, the main
// window's result labels and the reduced percentages (ShowReducedPercentages).
ReductionResult RunVaryingReduction(const ReductionSettings& settings,
                                    const ReductionProgress& progress = {});

// Per race slot 1-7 the start numbers that the draws can give, ascending.
using DrawableHorses = SlotHorses;

class RowDifferenceIndex;

// The candidate test's verdict on every row that the draws can give, each row tested at most
// once. A row is tested alone when it is first asked for; once the rows tested so reach the number
// set by WalkAfterRowsAlone (at first and at the least a 1024th of the rows), the rows not yet
// tested are tested in one walk level by level
// (WalkCandidateLevels, as the chance evaluation walks): the rows below a level that a sum, a
// product or the payout interval removes all at once are recorded without a test, and all horses
// of race 6 are judged at once, which costs a fraction of testing the rows alone.
class AllowedRows {
public:
    // goOn is asked now and then during a walk; false stops it (the rows left are then tested
    // when asked for).
    AllowedRows(const CandidateTest& test, const DrawableHorses& horses, std::function<bool()> goOn);
    ~AllowedRows();
    AllowedRows(const AllowedRows&) = delete;
    AllowedRows& operator=(const AllowedRows&) = delete;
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
    // The walk comes once this many rows (at least a 1024th of all) were tested alone; once at
    // most.
    void WalkAfterRowsAlone(std::int64_t rows);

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
    std::int64_t SoonestWalk() const;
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
    std::int64_t walkAfter_ = 1;  // rows tested alone
    bool walkBegun_ = false;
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

// The kept rows seen as their projections on every set of races 1-6 that two rows may not
// share: a candidate shares too many races with some kept row exactly when one of its
// projections is already present. One bit set per subset of races, indexed directly by the
// start numbers of the subset's races.
class RowDifferenceIndex {
public:
    // rowDifference 1-5: two rows must differ in at least that many of the races 1-6.
    explicit RowDifferenceIndex(int rowDifference);
    // True when the packed row shares more races with some added row than allowed.
    bool TooClose(std::uint32_t packed) const;
    // True when the races 1..race of the packed row alone share more races with some added row
    // than allowed, counting only the sets of races whose last is `race` (the others are those of
    // the races before it). The later races' nibbles play no part.
    bool TooCloseEndingAt(std::uint32_t packed, int race) const;
    void Add(std::uint32_t packed);
    // True when two of the given packed rows share more races than allowed (the added rows
    // play no part).
    bool AnyTwoTooClose(const std::vector<std::uint32_t>& rows) const;

private:
    // The subset's races, as runs of neighbouring race nibbles: a key is the packed row with the
    // other races' nibbles taken out, each run shifted down into place (at most three runs).
    struct Subset {
        std::array<int, 3> shifts{};
        std::array<std::uint32_t, 3> masks{};  // in place in the key; 0 for no run
        std::size_t firstWord = 0;             // its bits in bits_, a bit a key
        std::uint32_t Key(std::uint32_t packed) const
        {
            return ((packed >> shifts[0]) & masks[0]) | ((packed >> shifts[1]) & masks[1]) |
                   ((packed >> shifts[2]) & masks[2]);
        }
    };
    static Subset SubsetOf(unsigned mask);
    // 1 when an added row has the packed row's start numbers in the subset's races, else 0.
    std::uint64_t Held(const Subset& subset, std::uint32_t packed) const
    {
        const std::uint32_t key = subset.Key(packed);
        return (bits_[subset.firstWord + key / 64] >> (key % 64)) & 1;
    }

    std::vector<Subset> subsets_;                             // by their last race
    std::vector<std::uint64_t> bits_;                         // every subset's, one after the other
    std::array<std::size_t, RaceSlots + 1> firstEndingAt_{};  // [race]: the first subset ending there
};
