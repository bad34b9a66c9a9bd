/*
 * Keeps the grading inputs in the shared tables and keeps the values derived from them in step. A
 * winner change also sets that race's group mark and the chance window's correct horse. Each
 * change the chance window shows raises Events::GradingInputsChanged inside an EventBatch. A
 * winner change, a payout change or a restored round sets Graded to 0, so earlier results no
 * longer count. SaveRoundInFile and SavedRoundAux together say whether a loaded round still waits:
 * it waits only while the first is 1 and the second is 0.
 */
#include "grading/gradinginputs.h"

#include <algorithm>
#include <iterator>

#include "grading/grading.h"
#include "model/notify.h"
#include "model/variabl.h"
#include "platform/numbers.h"

namespace {

// The horse's group from HorseGroups. Start number 0, which stands for no winner, and any number
// IsHorse rejects give group 0, so a cleared winner loses its colour.
byte PresentGroup(int race, int startNr)
{
    return IsHorse(startNr) ? HorseGroups[race][0][startNr] : 0;
}

}  // namespace

void InvalidateGrading()
{
    Graded = 0;
}

void SetRaceWinner(int race, int startNr)
{
    if (!IsRace(race) || !IsHorse(startNr))
        return;
    const EventBatch batch;
    Graded = 0;
    // Clicking the current winner clears it and any other horse replaces it. With winner 5, a
    // click on 5 leaves 0 and a click on 8 leaves 8.
    CorrectRow[race] = CorrectRow[race] == startNr ? 0 : static_cast<byte>(startNr);
    WinnerMarkGroup[race] = PresentGroup(race, CorrectRow[race]);
    ChanceCorrectRow[race] = CorrectRow[race];
    Events::GradingInputsChanged.Emit();
}

void RemarkAllWinners()
{
    for (int race = 1; race <= RaceSlots; ++race)
        WinnerMarkGroup[race] = PresentGroup(race, CorrectRow[race]);
}

void ToggleScratchedHorse(int race, int startNr)
{
    if (!IsRace(race) || !IsHorse(startNr))
        return;
    flag& scratched = ScratchedInGrading[HorseIndex(race, startNr)];
    // Any stored value other than 1 becomes 1. The toggle neither resets Graded nor raises an
    // event.
    scratched = scratched == 1 ? 0 : 1;
}

QString StorePayoutText(int entry, const QString& text)
{
    if (entry < 0 || entry > 3)
        return {};
    int32 value = 0;
    // The entry changes, and the event fires, only for a parsed whole number in 0..PayoutCeiling
    // that differs from the stored one. Bad, out-of-range or unchanged text leaves the table and
    // listeners alone.
    if (TryParseInt(text, value) && value >= 0 && value <= PayoutCeiling && value != PayoutPerHits[entry]) {
        const EventBatch batch;
        PayoutPerHits[entry] = value;
        Events::GradingInputsChanged.Emit();
    }
    // The stored value's text is returned whether or not the text was taken, so a rejected entry
    // is replaced in the field by the value kept.
    return AmountText(PayoutPerHits[entry]);
}

void ClickOfficialOrder(int race, int position)
{
    if (!IsRace(race) || !IsHorse(position))
        return;
    byte* order = OfficialOrder[race];
    const int previous = order[position];
    // The count of numbers a box cycles through. With OfficialOrderFilledPositions 9: 12 starters
    // give 12, 5 starters give 9, and more than StartNumbers give StartNumbers.
    const int highest = std::clamp<int>(StartersPerRace[race], OfficialOrderFilledPositions, StartNumbers);
    int next = previous;
    for (;;) {
        ++next;
        // Past the highest number, a position beyond the filled ones becomes empty and returns
        // before the swap below, so no later box takes previous. A filled position wraps to 1
        // instead.
        if (next > highest) {
            if (position > OfficialOrderFilledPositions) {
                order[position] = 0;
                return;
            }
            next = 1;
        }
        bool heldToTheLeft = false;
        for (int p = 1; p < position; ++p)
            heldToTheLeft = heldToTheLeft || order[p] == next;
        if (!heldToTheLeft)
            break;
    }
    order[position] = static_cast<byte>(next);
    // The later box that held next takes previous, so the numbers stay distinct. With order 3,1,2,
    // a click on position 2 makes it 2 and position 3 takes 1, giving 3,2,1.
    for (int q = position + 1; q <= StartNumbers; ++q)
        if (order[q] == next)
            order[q] = static_cast<byte>(previous);
}

QString OfficialOrderCaption(int race, int position)
{
    return IsRace(race) && IsHorse(position) ? QString::number(OfficialOrder[race][position]) : QString();
}

bool SavedRoundWaiting()
{
    return SaveRoundInFile == 1 && SavedRoundAux == 0;
}

void RestoreSavedRound()
{
    const EventBatch batch;
    for (int race = 1; race <= RaceSlots; ++race) {
        // Only the low byte of each saved winner is kept.
        CorrectRow[race] = static_cast<byte>(SavedRoundWinners[race] & 0xFF);
        WinnerMarkGroup[race] = PresentGroup(race, CorrectRow[race]);
    }
    for (int entry = 0; entry <= 3; ++entry)
        if (SavedRoundPayouts[entry] >= 0 && SavedRoundPayouts[entry] <= PayoutCeiling)
            PayoutPerHits[entry] = SavedRoundPayouts[entry];
    std::copy(std::begin(SavedRoundScratched), std::end(SavedRoundScratched), ScratchedInGrading);
    for (int race = 1; race <= PoolRaces; ++race)
        std::copy(std::begin(SavedRoundOrder[race]), std::end(SavedRoundOrder[race]), OfficialOrder[race]);
    Graded = 0;
    // Marks the staged round as shown, so SavedRoundWaiting turns false.
    SavedRoundAux = 1;
    Events::GradingInputsChanged.Emit();
}

void BeginRoundSave()
{
    SaveRoundInFile = 1;
    // SavedRoundAux is set as well, so a round being saved never counts as waiting to be shown.
    SavedRoundAux = 1;
}

void DetachGradedRound()
{
    SaveRoundInFile = 0;
}

void DetachRoundFromSavedSystem()
{
    SaveRoundInFile = 0;
    RoundDataInFile = 0;
}
