// ApplyStagedSystem (systemfileformat.h): a parsed file stored into the tables, section by
// section.

#include "sysfile/systemfileformat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "conditions/startnrconditions.h"
#include "sysfile/sysload.h"
#include "sysfile/systemfilelayout.h"

namespace {

// Entries 1 to the end; entry 0 is not in the file and keeps its value.
template <typename T, std::size_t N>
void CopyFromOne(T (&to)[N], const T (&from)[N])
{
    // For N = 8 this copies from[1] through from[7], seven elements, onto the same positions of
    // to.
    std::copy(from + 1, from + N, to + 1);
}

// Streck texts and values are taken for every race slot and start number whether or not the file
// held sections 2 and 3; without them they are the values the staged record started with.
void ApplyStreckAndPayout(const StagedSystem& s)
{
    for (int r = 1; r <= RaceSlots; ++r)
        for (int n = 1; n <= StartNumbers; ++n) {
            StreckTexts[r][n] = s.streckTexts[r][n];
            StreckValues[HorseIndex(r, n)] = s.streckValues[HorseIndex(r, n)];
        }
    // The unreduced percentages and StreckPresent change only for files with the streck sections;
    // any other file leaves both as the tables held them.
    if (HasStreckSections(s)) {
        std::copy(std::begin(s.unreducedPercent) + 1, std::end(s.unreducedPercent), UnreducedPercent + 1);
        // StreckPresent becomes 1 only when each pool race's streck values add up to something
        // other than zero, so one pool race whose values are all 0 makes it 0. Race slots past
        // PoolRaces are not summed, and the 64-bit sum keeps a race's additions from wrapping.
        bool everyRace = true;
        for (int r = 1; r <= PoolRaces; ++r) {
            std::int64_t sum = 0;
            for (int n = 1; n <= StartNumbers; ++n)
                sum += StreckValues[HorseIndex(r, n)];
            everyRace = everyRace && sum != 0;
        }
        StreckPresent = everyRace ? 1 : 0;
    }
    // Both limits are clamped into 0 to PayoutCeiling: a staged -5 becomes 0, and a value above
    // the ceiling becomes the ceiling itself.
    PayoutMin = std::clamp(s.payoutMin, 0, PayoutCeiling);
    PayoutMax = std::clamp(s.payoutMax, 0, PayoutCeiling);
    ConditionSwitches.payout = s.payoutActive;
}

void ApplySystemHead(const StagedSystem& s)
{
    SystemFileVersion = static_cast<byte>(s.version);
    SingleRowsBuilt = s.singleRows ? 1 : 0;
    // A version-1 file leaves ReducgradVisible as it was; any later version shows it exactly when
    // the file holds no single rows.
    if (s.version != 1)
        ResultLabels.ReducgradVisible = !s.singleRows;
    SystemName = s.systemName;
    SystemDate = s.systemDate;
    CouponsBuilt = s.couponsBuilt ? 1 : 0;
    // Runs after CouponsBuilt and SingleRowsBuilt have been given the file's values.
    CountLoadedCouponsAsSaved();
    GroupSystemBuilt = s.groupSystemBuilt;
    CouponCount = s.couponCount;
    // The loaded count is kept apart from the working count; both start from the file's value.
    UnreducedRowCount = s.unreducedRowCount;
    LoadedUnreducedRowCount = s.unreducedRowCount;
    RowsKept = s.rowsKept;
    RowsAfterGroupConditions = s.rowsAfterGroupConditions;
    RowsAccepted = s.rowsAccepted;
    KeptCouponCount = s.keptCouponCount;
    NejCount = s.nejCount;
}

void ApplyMarksAndCompositions(const StagedSystem& s)
{
    // Slot 0 is skipped: RaceSlots whole records are copied starting at index 1.
    std::memcpy(HorseGroups + 1, s.horseGroups + 1, sizeof(THorseGroupRecord) * RaceSlots);
    for (int n = 0; n < 8; ++n) {
        CopyFromOne(WinnerCountAllowed[n], s.winnerCountAllowed[n]);
        CopyFromOne(WinnerCountLocked[n], s.winnerCountLocked[n]);
    }
    CopyFromOne(CompositionNej, s.compositionNej);
    CopyFromOne(CompositionRowsSaved, s.compositionRowsSaved);
    CopyFromOne(CompositionRowsAll, s.compositionRowsAll);
    CopyFromOne(CompositionRowsKept, s.compositionRowsKept);
    CopyFromOne(CompositionOfListRow, s.compositionOfListRow);
    // Every row from 0 to CompositionCount is overwritten, so rows past the file's last ABClista
    // row take what the staged record holds for them instead of keeping old cells.
    for (int row = 0; row <= CompositionCount; ++row)
        for (int column = 0; column < 3; ++column)
            AbcdListCells[row][column] = s.abcdListCells[row][column];
    // Bounded by both the coupon count and the vector's size; with couponCount 0 the vector is
    // empty and no entry changes. Vector entry k is coupon k, and index 0 is unused.
    for (int k = 1; k <= s.couponCount && k < static_cast<int>(s.couponKept.size()); ++k)
        CouponKept[k] = s.couponKept[static_cast<std::size_t>(k)];
    std::memcpy(GroupCondCells, s.groupCondCells, sizeof GroupCondCells);
    std::memcpy(GroupCondForbiddenHits, s.groupCondForbiddenHits, sizeof GroupCondForbiddenHits);
    // Column 0 of the unreachable hits is a filler line in the file, so the table keeps its own
    // value there.
    for (int k = 0; k < 8; ++k)
        for (int c = 1; c <= ConditionCount; ++c)
            GroupCondUnreachableHits[k][c] = s.groupCondUnreachableHits[k][c];
}

void ApplyReservesPricesAndSwitches(const StagedSystem& s)
{
    ReserveMode = s.reserveMode;
    // Only fixed-reserve entries 1 and 2 are taken for each race slot.
    for (int r = 1; r <= RaceSlots; ++r) {
        ReserveOrderReset[r] = s.reserveOrderReset[r];
        for (int n = 1; n <= StartNumbers; ++n) {
            ReserveLabelSlot[r][n] = s.reserveLabelSlot[r][n];
            ReserveDefaultOrder[r][n] = s.reserveDefaultOrder[r][n];
            ReserveOrder[r][n] = s.reserveOrder[r][n];
        }
        FixedReserves[r][1] = s.fixedReserves[r][1];
        FixedReserves[r][2] = s.fixedReserves[r][2];
    }
    // The rebuild works the prices out again; until then the captions are those of the file.
    if (s.couponsBuilt) {
        ResultLabels.Prisrader = s.priceCaptions[0];
        ResultLabels.Prisavg = s.priceCaptions[1];
        ResultLabels.Pristot = s.priceCaptions[2];
    }
    // The three condition switches are taken from every file, since section 23 is always present.
    ConditionSwitches.startNumbers = s.switchStartNumbers;
    ConditionSwitches.points = s.switchPoints;
    ConditionSwitches.otherNumbers = s.switchOtherNumbers;
}

void ApplyStartNrAndPointsConditions(const StagedSystem& s)
{
    // Used flags, marks and forbidden counts are copied whole; conditions whose blocks the file
    // lacked carry the staged record's start values, which are 1 for the unreachable counts.
    StartNrCondUsedCount = s.startNrCondUsedCount;
    std::memcpy(StartNrCondUsed, s.startNrCondUsed, sizeof StartNrCondUsed);
    std::memcpy(StartNrCondMarks, s.startNrCondMarks, sizeof StartNrCondMarks);
    std::memcpy(StartNrCondForbiddenCounts, s.startNrCondForbiddenCounts, sizeof StartNrCondForbiddenCounts);
    for (int k = 0; k < 8; ++k)
        for (int c = 1; c <= ConditionCount; ++c)
            StartNrCondUnreachableCounts[k][c] = s.startNrCondUnreachableCounts[k][c];
    // A load always selects points condition 1.
    CurrentPointsCond = 1;
    ActivePointsCondCount = s.activePointsCondCount;
    // Conditions without a points block in the file get the staged start values, a CondSumMax of
    // 700 among them.
    for (int c = 1; c <= ConditionCount; ++c) {
        CondActive[c] = s.condActive[c];
        CondSumMax[c] = s.condSumMax[c];
        CondSumMin[c] = s.condSumMin[c];
        for (int r = 1; r <= RaceSlots; ++r)
            for (int n = 1; n <= StartNumbers; ++n)
                CondPoints[r][n][c] = s.condPoints[r][n][c];
    }
}

void ApplyNumberConditionsAndSettings(const StagedSystem& s)
{
    // Forbidden-count rows are copied whole, index 0 included; set-condition marks are copied from
    // index 1.
    for (int n = 1; n <= StartNumbers; ++n) {
        std::memcpy(NrCountForbidden[n], s.nrCountForbidden[n], sizeof NrCountForbidden[n]);
        CopyFromOne(NrSetCondMarks[n], s.nrSetCondMarks[n]);
    }
    CopyFromOne(NrSetCondHigh, s.nrSetCondHigh);
    CopyFromOne(NrSetCondLow, s.nrSetCondLow);
    CopyFromOne(NrSetCondRequire, s.nrSetCondRequire);
    CopyFromOne(NrSetCondRemove, s.nrSetCondRemove);
    NrSetCondCount = s.nrSetCondCount;
    // Counts the conditions whose flag is exactly 1: flags 1, 0, 1 and 2 give 2.
    int32 activeCount = 0;
    for (int c = 1; c <= ConditionCount; ++c) {
        CondSumActive[c] = s.condSumActive[c];
        CondProdActive[c] = s.condProdActive[c];
        CondSumMode[c] = s.condSumMode[c];
        CondProdMode[c] = s.condProdMode[c];
        CondProdMinMantissa[c] = s.condProdMinMantissa[c];
        CondProdMaxMantissa[c] = s.condProdMaxMantissa[c];
        CondProdMinExp[c] = s.condProdMinExp[c];
        CondProdMaxExp[c] = s.condProdMaxExp[c];
        StartNrCondActive[c] = s.startNrCondActive[c];
        if (StartNrCondActive[c] == 1)
            ++activeCount;
        // Only a version-1 file, which has no section 31, resets the real product bounds to 0 and
        // 1.0e14; later versions leave them as they were.
        if (!HasNumberRuleSettings(s)) {
            CondProdMinReal[c] = 0;
            CondProdMaxReal[c] = 1.0e14;
        }
    }
    StartNrCondActiveCount = activeCount;
    // A version-4 file has no section 32, so for it these values come from the staged record's
    // start values.
    if (s.version >= 4) {
        for (int i = 1; i <= RaceSlots; ++i)
            EqualNrRule[i] = s.equalNrRule[i];
        std::memcpy(OddCountForbidden, s.oddCountForbidden, sizeof OddCountForbidden);
        for (int i = 1; i <= 3; ++i)
            PairRules[i] = s.pairRules[i];
    }
}

// Called only from ApplyRound when the file holds race data. Points are taken only when the file
// says they were loaded; otherwise every horse's points become 0.
void ApplyRaceData(const StagedSystem& s)
{
    PointsLoaded = s.pointsLoaded ? 1 : 0;
    for (int i = 1; i <= HorseCount; ++i)
        HorsePoints[i] = s.pointsLoaded ? s.horsePoints[i] : 0;
    StartListHeading = s.startListHeading;
    StartListFetchTime = s.startListFetchTime;
    for (int r = 1; r <= RaceSlots; ++r) {
        for (int n = 1; n <= StartNumbers; ++n) {
            const int i = HorseIndex(r, n);
            HorseNames[r][n] = s.horseNames[r][n];
            OddsTexts[r][n] = s.oddsTexts[r][n];
            HorseValues3[i] = s.horseValues3[i];
            OddsValues[i] = s.oddsValues[i];
            HorsePresent[i] = s.horsePresent[i];
            Scratched[i] = s.scratched[i];
            // The file's own order goes to SavedOwnOrder, not OwnOrder; RestoreOwnOrderPending
            // below marks it as waiting to be taken.
            SavedOwnOrder[r][n] = s.ownOrder[r][n];
        }
        for (int line = 0; line < 5; ++line)
            RaceInfoLines[r][line] = s.raceInfoLines[r][line];
    }
    // These four flags mark the start list as loaded from the file; while the pending flag is 1,
    // StageRaceData writes SavedOwnOrder back.
    RestoreOwnOrderPending = 1;
    KeepOwnOrder = 1;
    StartListLoaded = 1;
    StartListFromFile = 1;
}

void ApplyRound(const StagedSystem& s)
{
    // Files before version 5 hold no round sections and leave every round table unchanged.
    if (!HasRoundSections(s))
        return;
    SaveRoundInFile = s.saveRound ? 1 : 0;
    RoundDataInFile = s.roundData ? 1 : 0;
    if (s.saveRound) {
        for (int r = 1; r <= RaceSlots; ++r)
            SavedRoundWinners[r] = s.roundWinners[r];
        // All round payout entries are copied, index 0 included; scratched flags and each pool
        // race's order start at index 1.
        std::copy(std::begin(s.roundPayouts), std::end(s.roundPayouts), SavedRoundPayouts);
        std::copy(std::begin(s.roundScratched) + 1, std::end(s.roundScratched), SavedRoundScratched + 1);
        for (int r = 1; r <= PoolRaces; ++r)
            std::copy(std::begin(s.roundOrder[r]) + 1, std::end(s.roundOrder[r]), SavedRoundOrder[r] + 1);
    }
    if (s.roundData)
        ApplyRaceData(s);
    // Reset on every load that holds round sections: StageRound treats a round with
    // SaveRoundInFile 1 and SavedRoundAux 0 as still waiting, and writes it back.
    SavedRoundAux = 0;
}

// Without section 39 the reduction inputs go back to their start values; the row store keeps
// what it holds.
void ApplySingleRows(const StagedSystem& s)
{
    RandomCode = s.randomCode;
    std::copy(std::begin(s.reductionPoints) + 1, std::end(s.reductionPoints), ReductionPoints + 1);
    std::copy(std::begin(s.reductionChance) + 1, std::end(s.reductionChance), ReductionChance + 1);
    for (int r = 1; r <= RaceSlots; ++r)
        ReductionPointsSum[r] = s.reductionPointsSum[r];
    // The count is the vector's size; when it is 0 the row store is left untouched. Store column k
    // comes from vector element k - 1, and race r from element r - 1.
    SingleRowCount = static_cast<int32>(s.singleRowStarts.size());
    for (int32 k = 1; k <= SingleRowCount; ++k)
        for (int r = 1; r <= RaceSlots; ++r)
            RowStore[r][k] =
                s.singleRowStarts[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(r - 1)];
}

// The limit edits take their texts as their change handlers do, starting from section 41: a
// number is limited to 0-100, an empty or unreadable text leaves the section-41 value.
void ApplyConditionGroups(const StagedSystem& s)
{
    // Files before version 4 leave membership, active flags and limits as they were.
    if (!HasGroupSections(s))
        return;
    for (int g = 1; g <= 3; ++g) {
        for (int c = 1; c <= ConditionCount; ++c)
            ConditionGroupMembers[g][c] = s.conditionGroupMembers[g][c];
        ConditionGroupActive[g] = s.conditionGroupActive[g];
    }
    // Each group owns texts 2g - 1 and 2g, in the order section 42 gives them.
    for (int i = 1; i <= ConditionGroupLimitCount; ++i)
        ConditionGroupLimits[i] =
            GroupLimitFromText(s.conditionGroupLimitTexts[i], s.conditionGroupLimits[i]);
}

void ApplyTexts(const StagedSystem& s)
{
    // Comments and names for all conditions and the three captions are taken from every file,
    // since section 44 is always present.
    for (int c = 1; c <= ConditionCount; ++c) {
        StartNrCondComments[c] = s.startNrCondComments[c];
        PointsCondNames[c] = s.pointsCondNames[c];
    }
    MainFormCaption = s.mainCaption;
    DataFormCaption = s.dataCaption;
    GameType = s.gameType;
}

}  // namespace

// Takes the sections in file order, and each helper writes only its own tables. The helpers do no
// range checks of their own, so the record's values reach the tables exactly as the parse left
// them.
void ApplyStagedSystem(const StagedSystem& s)
{
    ApplyStreckAndPayout(s);
    ApplySystemHead(s);
    ApplyMarksAndCompositions(s);
    ApplyReservesPricesAndSwitches(s);
    ApplyStartNrAndPointsConditions(s);
    ApplyNumberConditionsAndSettings(s);
    ApplyRound(s);
    ApplySingleRows(s);
    ApplyConditionGroups(s);
    ApplyTexts(s);
}
