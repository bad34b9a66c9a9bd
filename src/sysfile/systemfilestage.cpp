// StageCurrentSystem (systemfileformat.h): the tables copied into a StagedSystem, section by
// section, for the walk of the layout to write.

#include "sysfile/systemfileformat.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <iterator>

#include "conditions/startnrconditions.h"
#include "sysfile/systemfilelayout.h"

namespace {

// Texts are copied for races 1 to RaceSlots and start numbers 1 to StartNumbers, so row and column
// 0 of s.streckTexts keep what SetParseDefaults gave them; the two value arrays are copied whole,
// which needs the staged arrays to be at least as long as the tables.
void StageStreckAndPayout(StagedSystem& s)
{
    for (int r = 1; r <= RaceSlots; ++r)
        for (int n = 1; n <= StartNumbers; ++n)
            s.streckTexts[r][n] = StreckTexts[r][n];
    std::copy(std::begin(StreckValues), std::end(StreckValues), s.streckValues);
    std::copy(std::begin(UnreducedPercent), std::end(UnreducedPercent), s.unreducedPercent);
    s.payoutMin = PayoutMin;
    s.payoutMax = PayoutMax;
    s.payoutActive = ConditionSwitches.payout;
}

void StageSystemHead(StagedSystem& s)
{
    s.systemName = SystemName.str();
    s.systemDate = SystemDate.str();
    s.couponsBuilt = CouponsBuilt == 1;
    s.groupSystemBuilt = GroupSystemBuilt;
    s.couponCount = s.couponsBuilt ? std::clamp(CouponCount, 0, MaxCoupons) : 0;
    s.unreducedRowCount = UnreducedRowCount;
    s.rowsKept = RowsKept;
    s.rowsAfterGroupConditions = RowsAfterGroupConditions;
    s.rowsAccepted = RowsAccepted;
    s.keptCouponCount = KeptCouponCount;
    s.nejCount = NejCount;
}

void StageMarksAndCompositions(StagedSystem& s)
{
    // Each memcpy copies the whole table by its own size, so the staged member must have the same
    // size and element type; a change to one array's bounds needs the same change to the other.
    std::memcpy(s.horseGroups, HorseGroups, sizeof HorseGroups);
    std::memcpy(s.winnerCountAllowed, WinnerCountAllowed, sizeof WinnerCountAllowed);
    std::memcpy(s.winnerCountLocked, WinnerCountLocked, sizeof WinnerCountLocked);
    std::memcpy(s.compositionNej, CompositionNej, sizeof CompositionNej);
    std::memcpy(s.compositionRowsSaved, CompositionRowsSaved, sizeof CompositionRowsSaved);
    std::memcpy(s.compositionRowsAll, CompositionRowsAll, sizeof CompositionRowsAll);
    std::memcpy(s.compositionRowsKept, CompositionRowsKept, sizeof CompositionRowsKept);
    std::memcpy(s.compositionOfListRow, CompositionOfListRow, sizeof CompositionOfListRow);
    // Only the rows ABClista holds are copied: with 4 rows that have a first cell, last is 3 and
    // rows 0 to 3 are copied; with none, last is -1 and none are.
    const int32 last = LastAbcdListRow(AbcdListCells);
    for (int row = 0; row <= last; ++row)
        for (int column = 0; column < 3; ++column)
            s.abcdListCells[row][column] = AbcdListCells[row][column];
    // CouponKept is indexed from 0, so couponCount + 1 entries are taken and coupon numbers index
    // the vector directly: 3 coupons give entries 0 to 3. With no coupons the vector keeps its
    // default.
    if (s.couponCount > 0)
        s.couponKept.assign(CouponKept, CouponKept + s.couponCount + 1);
    std::memcpy(s.groupCondCells, GroupCondCells, sizeof GroupCondCells);
    std::memcpy(s.groupCondForbiddenHits, GroupCondForbiddenHits, sizeof GroupCondForbiddenHits);
    // Condition index 0 is not copied here, unlike in the memcpy of the forbidden hits above.
    for (int k = 0; k < 8; ++k)
        for (int c = 1; c <= ConditionCount; ++c)
            s.groupCondUnreachableHits[k][c] = GroupCondUnreachableHits[k][c];
}

void StageReservesPricesAndSwitches(StagedSystem& s)
{
    s.reserveMode = ReserveMode;
    std::memcpy(s.reserveOrderReset, ReserveOrderReset, sizeof ReserveOrderReset);
    std::memcpy(s.reserveLabelSlot, ReserveLabelSlot, sizeof ReserveLabelSlot);
    std::memcpy(s.reserveDefaultOrder, ReserveDefaultOrder, sizeof ReserveDefaultOrder);
    std::memcpy(s.reserveOrder, ReserveOrder, sizeof ReserveOrder);
    std::memcpy(s.fixedReserves, FixedReserves, sizeof FixedReserves);
    // Without built coupons the price captions keep their defaults.
    if (s.couponsBuilt) {
        s.priceCaptions[0] = ResultLabels.Prisrader;
        s.priceCaptions[1] = ResultLabels.Prisavg;
        s.priceCaptions[2] = ResultLabels.Pristot;
    }
    s.switchStartNumbers = ConditionSwitches.startNumbers;
    s.switchPoints = ConditionSwitches.points;
    s.switchOtherNumbers = ConditionSwitches.otherNumbers;
}

// Only the conditions whose blocks the file holds; the others as a load leaves them.
void StageStartNrConditions(StagedSystem& s)
{
    // A count outside 0..ConditionCount is clamped; at 0 the loop is skipped, so even the used
    // flags keep their defaults.
    s.startNrCondUsedCount = std::clamp(StartNrCondUsedCount, 0, ConditionCount);
    if (s.startNrCondUsedCount == 0)
        return;
    for (int c = 1; c <= ConditionCount; ++c) {
        // Any value other than exactly 1, such as 2, is staged as 0.
        s.startNrCondUsed[c] = StartNrCondUsed[c] == 1 ? 1 : 0;
        if (s.startNrCondUsed[c] == 0)
            continue;
        for (int k = 0; k < 8; ++k) {
            s.startNrCondForbiddenCounts[k][c] = StartNrCondForbiddenCounts[k][c];
            s.startNrCondUnreachableCounts[k][c] = StartNrCondUnreachableCounts[k][c];
        }
        // Marks take races 0 to 7 and start numbers from 0, so row and column 0 are copied too.
        for (int r = 0; r < 8; ++r)
            for (int n = 0; n <= StartNumbers; ++n)
                s.startNrCondMarks[r][n][c] = StartNrCondMarks[r][n][c];
    }
}

// A points condition is used when a horse has points in it or one of its tests is on.
bool PointsConditionUsed(int c)
{
    // The test switches are checked first; the scan then stops at the first horse with positive
    // points. Zero or negative points alone leave a condition unused, and StagePointsConditions
    // then skips its sums and points.
    if (CondSumActive[c] == 1 || CondProdActive[c] == 1)
        return true;
    for (int r = 1; r <= RaceSlots; ++r)
        for (int n = 1; n <= StartNumbers; ++n)
            if (CondPoints[r][n][c] > 0)
                return true;
    return false;
}

void StagePointsConditions(StagedSystem& s)
{
    s.activePointsCondCount = ActivePointsCondCount;
    for (int c = 1; c <= ConditionCount; ++c) {
        // The active flag is staged for every condition, whether it is used or not.
        s.condActive[c] = CondActive[c];
        s.pointsCondUsed[c] = PointsConditionUsed(c) ? 1 : 0;
        if (s.pointsCondUsed[c] == 0)
            continue;
        s.condSumMax[c] = CondSumMax[c];
        s.condSumMin[c] = CondSumMin[c];
        for (int r = 1; r <= RaceSlots; ++r)
            for (int n = 1; n <= StartNumbers; ++n)
                s.condPoints[r][n][c] = CondPoints[r][n][c];
    }
}

void StageNumberConditionsAndSettings(StagedSystem& s)
{
    std::memcpy(s.nrCountForbidden, NrCountForbidden, sizeof NrCountForbidden);
    std::memcpy(s.nrSetCondMarks, NrSetCondMarks, sizeof NrSetCondMarks);
    std::memcpy(s.nrSetCondHigh, NrSetCondHigh, sizeof NrSetCondHigh);
    std::memcpy(s.nrSetCondLow, NrSetCondLow, sizeof NrSetCondLow);
    std::memcpy(s.nrSetCondRequire, NrSetCondRequire, sizeof NrSetCondRequire);
    std::memcpy(s.nrSetCondRemove, NrSetCondRemove, sizeof NrSetCondRemove);
    // The staged count is capped at NrSetCondCount_, both values taken as byte.
    s.nrSetCondCount = std::min<byte>(NrSetCondCount, NrSetCondCount_);
    for (int c = 1; c <= ConditionCount; ++c) {
        s.condSumActive[c] = CondSumActive[c];
        s.condProdActive[c] = CondProdActive[c];
        s.condSumMode[c] = CondSumMode[c];
        s.condProdMode[c] = CondProdMode[c];
        s.condProdMinMantissa[c] = CondProdMinMantissa[c];
        s.condProdMaxMantissa[c] = CondProdMaxMantissa[c];
        s.condProdMinExp[c] = CondProdMinExp[c];
        s.condProdMaxExp[c] = CondProdMaxExp[c];
        s.startNrCondActive[c] = StartNrCondActive[c];
    }
    for (int i = 1; i <= RaceSlots; ++i)
        s.equalNrRule[i] = EqualNrRule[i];
    std::memcpy(s.oddCountForbidden, OddCountForbidden, sizeof OddCountForbidden);
    // Pair rules 1 to 3 are staged; index 0 is not.
    for (int i = 1; i <= 3; ++i)
        s.pairRules[i] = PairRules[i];
}

// The round of the grading window; a round that a load staged and the grading window has not
// shown yet is still the round of the system, so it is the one written.
void StageRound(StagedSystem& s, bool withRound)
{
    // The three round flags all follow withRound; without it no round value is copied and each
    // keeps its default.
    s.saveRound = withRound;
    s.roundGradingLines = withRound;
    s.roundOrderLines = withRound;
    if (!withRound)
        return;
    // A staged round counts as waiting only when SaveRoundInFile is 1 and SavedRoundAux is 0; then
    // the saved winners, payouts, scratches and order are written instead of those the grading
    // window holds.
    const bool stagedRoundWaiting = SaveRoundInFile == 1 && SavedRoundAux == 0;
    // Round values cover races 1 to PoolRaces, while the race data below covers 1 to RaceSlots.
    for (int r = 1; r <= PoolRaces; ++r)
        s.roundWinners[r] = stagedRoundWaiting ? static_cast<byte>(SavedRoundWinners[r]) : CorrectRow[r];
    for (int i = 0; i <= 3; ++i)
        s.roundPayouts[i] = stagedRoundWaiting ? SavedRoundPayouts[i] : PayoutPerHits[i];
    for (int r = 1; r <= PoolRaces; ++r)
        for (int n = 1; n <= StartNumbers; ++n) {
            const int i = HorseIndex(r, n);
            // Scratches sit in a flat array by HorseIndex, the order in a race-by-number table; a
            // scratch is staged true only for the value 1.
            s.roundScratched[i] = (stagedRoundWaiting ? SavedRoundScratched[i] : ScratchedInGrading[i]) == 1;
            s.roundOrder[r][n] = stagedRoundWaiting ? SavedRoundOrder[r][n] : OfficialOrder[r][n];
        }
}

// An own order that a load staged and the race-data window has not taken yet is the order of
// the system, as with the round.
void StageRaceData(StagedSystem& s)
{
    // Without a loaded start list no race data is staged, the own order included.
    s.roundData = StartListLoaded == 1;
    if (!s.roundData)
        return;
    s.pointsLoaded = PointsLoaded == 1;
    // Horse points are copied only when PointsLoaded is exactly 1; the value arrays at the end are
    // copied whenever race data is.
    if (s.pointsLoaded)
        std::copy(std::begin(HorsePoints), std::end(HorsePoints), s.horsePoints);
    s.startListHeading = StartListHeading;
    s.startListFetchTime = StartListFetchTime;
    for (int r = 1; r <= RaceSlots; ++r) {
        for (int n = 1; n <= StartNumbers; ++n) {
            s.horseNames[r][n] = HorseNames[r][n];
            s.oddsTexts[r][n] = OddsTexts[r][n];
            // The pending order is taken only when RestoreOwnOrderPending is exactly 1.
            s.ownOrder[r][n] = RestoreOwnOrderPending == 1 ? SavedOwnOrder[r][n] : OwnOrder[r][n];
        }
        for (int line = 0; line < 5; ++line)
            s.raceInfoLines[r][line] = RaceInfoLines[r][line];
    }
    std::copy(std::begin(HorseValues3), std::end(HorseValues3), s.horseValues3);
    std::copy(std::begin(OddsValues), std::end(OddsValues), s.oddsValues);
    std::copy(std::begin(HorsePresent), std::end(HorsePresent), s.horsePresent);
    std::copy(std::begin(Scratched), std::end(Scratched), s.scratched);
}

void StageSingleRows(StagedSystem& s)
{
    s.singleRows = SingleRowsBuilt == 1;
    if (!s.singleRows)
        return;
    s.randomCode = RandomCode;
    std::copy(std::begin(ReductionPoints), std::end(ReductionPoints), s.reductionPoints);
    std::copy(std::begin(ReductionChance), std::end(ReductionChance), s.reductionChance);
    for (int r = 1; r <= RaceSlots; ++r)
        s.reductionPointsSum[r] = ReductionPointsSum[r];
    // The count is clamped to 0..RowStoreEntries and the vector sized to it. RowStore counts rows
    // from 1, the vector from 0: with SingleRowCount 2, slots 0 and 1 take RowStore[r][1] and
    // RowStore[r][2] for each race, race r going to position r - 1.
    const int32 count = std::clamp(SingleRowCount, 0, RowStoreEntries);
    s.singleRowStarts.resize(static_cast<std::size_t>(count));
    for (int32 k = 1; k <= count; ++k)
        for (int r = 1; r <= RaceSlots; ++r)
            s.singleRowStarts[static_cast<std::size_t>(k - 1)][static_cast<std::size_t>(r - 1)] =
                RowStore[r][k];
}

// A member box counts only while it is enabled, that is while its condition is active.
void StageConditionGroupsAndTexts(StagedSystem& s)
{
    for (int g = 1; g <= 3; ++g) {
        for (int c = 1; c <= ConditionCount; ++c)
            s.conditionGroupMembers[g][c] =
                ConditionGroupMembers[g][c] == 1 && ConditionGroupBoxEnabled(c) ? 1 : 0;
        s.conditionGroupActive[g] = ConditionGroupActive[g];
    }
    for (int i = 1; i <= ConditionGroupLimitCount; ++i) {
        s.conditionGroupLimits[i] = ConditionGroupLimits[i];
        // The limit is also staged as its decimal text, 12 as "12".
        s.conditionGroupLimitTexts[i] = QString::number(ConditionGroupLimits[i]);
    }
    for (int c = 1; c <= ConditionCount; ++c) {
        s.startNrCondComments[c] = StartNrCondComments[c].str();
        s.pointsCondNames[c] = PointsCondNames[c].str();
    }
    s.mainCaption = MainFormCaption;
    s.dataCaption = DataFormCaption;
    s.gameType = GameType.str();
}

}  // namespace

StagedSystem StageCurrentSystem(bool withRound)
{
    StagedSystem s;
    SetParseDefaults(s);
    StageStreckAndPayout(s);
    StageSystemHead(s);
    StageMarksAndCompositions(s);
    StageReservesPricesAndSwitches(s);
    StageStartNrConditions(s);
    StagePointsConditions(s);
    StageNumberConditionsAndSettings(s);
    StageRound(s, withRound);
    StageRaceData(s);
    StageSingleRows(s);
    StageConditionGroupsAndTexts(s);
    return s;
}
