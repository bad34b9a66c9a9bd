/*
 * Gives the first and second reserve of a race from the reserve tables, and keeps the reserve
 * window's strips. On a strip, label k carries start number ReserveDefaultOrder[race][k] and sits
 * at slot ReserveLabelSlot[race][k]. WriteReserveOrderFromStrips turns those slots into
 * ReserveOrder positions, which PickReserves reads. The window's opening calls
 * RebuildResetReserveOrders, dragging uses StripGeometry, DropSlot and MoveReserveLabel, and the
 * close hands the opening's result to PutStripOrderInForce.
 */
#include "output/reserves.h"

#include <algorithm>
#include <array>

#include "model/variabl.h"
#include "platform/numbers.h"

namespace {

int AtPosition(int race, int position)
{
    return ReserveOrder[race][position];
}

bool Plays(THorseMask horses, int startNr)
{
    return startNr >= 1 && startNr <= StartNumbers && (horses & HorseBit(startNr)) != 0;
}

// Uncompacted, the pair counts 2 even where a reserve is 0. Compacted, zeros drop out: fixed
// reserves 0 and 7 give count 1 with first 7.
ReservePair FixedPair(int race, bool compact)
{
    const int f1 = FixedReserves[race][1];
    const int f2 = FixedReserves[race][2];
    if (!compact)
        return {2, f1, f2};
    ReservePair pair;
    for (int reserve : {f1, f2}) {
        if (reserve == 0)
            continue;
        (pair.count == 0 ? pair.first : pair.second) = reserve;
        ++pair.count;
    }
    return pair;
}

// The scan covers positions 1-15 and never reads past the order.
ReservePair ChosenOrderPair(int race, THorseMask horses, bool fallBack)
{
    // Takes the first two positions whose start number the coupon does not play: a coupon playing
    // the numbers at positions 1, 2 and 4 gets positions 3 and 5.
    ReservePair pair;
    for (int position = 1; position <= StartNumbers && pair.count < 2; ++position) {
        const int startNr = AtPosition(race, position);
        if (Plays(horses, startNr))
            continue;
        (pair.count == 0 ? pair.first : pair.second) = startNr;
        ++pair.count;
    }
    // With fall-back, one number found makes second the number at position 15; with none found,
    // the pair is positions 14 and 15.
    if (!fallBack || pair.count == 2)
        return pair;
    if (pair.count == 0)
        pair.first = AtPosition(race, 14);
    pair.second = AtPosition(race, 15);
    pair.count = 2;
    return pair;
}

ReservePair NextLowerPair(int race, THorseMask horses)
{
    // Ends as the last position in the order whose number is played, or 0 when none is.
    int lowest = 0;
    for (int position = 1; position <= StartNumbers; ++position)
        if (Plays(horses, AtPosition(race, position)))
            lowest = position;
    // The reserves are the next two positions: playing positions 2 and 5 gives 6 and 7, and
    // playing none gives 1 and 2. After 14 the pair is 15 then 14; after 15 it is 14 then 15.
    if (lowest <= 13)
        return {2, AtPosition(race, lowest + 1), AtPosition(race, lowest + 2)};
    if (lowest == 14)
        return {2, AtPosition(race, 15), AtPosition(race, 14)};
    return {2, AtPosition(race, 14), AtPosition(race, 15)};
}

}  // namespace

ReservePair PickReserves(int race, THorseMask horses, bool fallBack, bool compact)
{
    // An unknown race, ReserveModeNone or any other mode gives count 0.
    if (!IsRace(race))
        return {};
    switch (ReserveMode) {
        case ReserveModeChosenOrder:
            return ChosenOrderPair(race, horses, fallBack);
        case ReserveModeFixed:
            return FixedPair(race, compact);
        case ReserveModeNextLower:
            return NextLowerPair(race, horses);
        default:
            return {};
    }
}

namespace {

using StripOrder = std::array<byte, StartNumbers + 1>;

// The default order of race slot 1-7 from its marks: the A horses, then B, C, D and the
// unmarked, each in ascending order ([1..15]).
StripOrder DefaultOrderOfMarks(int race)
{
    // Marks outside 1-4 count as unmarked, so each horse lands in exactly one of the five passes
    // and labels 1-15 all fill. For example, A = {3, 7} and B = {1} give 3, 7, 1, 2, 4, 5, …
    const auto groupOf = [race](int h) {
        const int group = HorseGroups[race][0][h];
        return group >= 1 && group <= 4 ? group : 0;
    };
    StripOrder order{};
    int label = 1;
    for (int group : {1, 2, 3, 4, 0})
        for (int h = 1; h <= StartNumbers; ++h)
            if (groupOf(h) == group)
                order[static_cast<std::size_t>(label++)] = static_cast<byte>(h);
    return order;
}

// The strip of the race shows its labels in their own slots: nothing was dragged since it was
// built.
bool StripInDefaultPlaces(int race)
{
    for (int k = 1; k <= StartNumbers; ++k)
        if (ReserveLabelSlot[race][k] != k)
            return false;
    return true;
}

}  // namespace

void BuildDefaultReserveOrder(int race)
{
    if (!IsRace(race))
        return;
    const StripOrder order = DefaultOrderOfMarks(race);
    // Only the default order and the strip change here; ReserveOrder waits for
    // WriteReserveOrderFromStrips.
    std::copy(order.begin() + 1, order.end(), ReserveDefaultOrder[race] + 1);
    for (int k = 1; k <= StartNumbers; ++k)
        ReserveLabelSlot[race][k] = static_cast<byte>(k);
}

bool ReserveOrderIsDefault(int race)
{
    const StripOrder order = DefaultOrderOfMarks(race);
    return std::equal(order.begin() + 1, order.end(), ReserveOrder[race] + 1);
}

void WriteReserveOrderFromStrips()
{
    for (int race = 1; race <= RaceSlots; ++race)
        for (int k = 1; k <= StartNumbers; ++k)
            ReserveOrder[race][ReserveLabelSlot[race][k]] = ReserveDefaultOrder[race][k];
}

ReserveStripsBefore RebuildResetReserveOrders()
{
    ReserveStripsBefore before;
    for (int race = 1; race <= RaceSlots; ++race) {
        // The strip is saved before the rebuild. The reset flag is then cleared for every race,
        // rebuilt or not.
        if (ReserveOrderReset[race] == 1) {
            before.rebuilt[race] = true;
            std::copy(std::begin(ReserveDefaultOrder[race]), std::end(ReserveDefaultOrder[race]),
                      before.defaultOrder[race]);
            std::copy(std::begin(ReserveLabelSlot[race]), std::end(ReserveLabelSlot[race]),
                      before.labelSlot[race]);
            BuildDefaultReserveOrder(race);
        }
        ReserveOrderReset[race] = 0;
    }
    return before;
}

void PutStripOrderInForce(const ReserveStripsBefore& before)
{
    for (int race = 1; race <= RaceSlots; ++race) {
        // A rebuilt strip is restored only if it was never dragged and its order in force already
        // equals the new default; its reset flag is then set again.
        if (!before.rebuilt[race] || !StripInDefaultPlaces(race) || !ReserveOrderIsDefault(race))
            continue;
        std::copy(std::begin(before.defaultOrder[race]), std::end(before.defaultOrder[race]),
                  ReserveDefaultOrder[race]);
        std::copy(std::begin(before.labelSlot[race]), std::end(before.labelSlot[race]),
                  ReserveLabelSlot[race]);
        ReserveOrderReset[race] = 1;
    }
    WriteReserveOrderFromStrips();
}

QString ReserveModeLetter(int mode)
{
    static const QString letters[] = {QStringLiteral("-"), QStringLiteral("V"), QStringLiteral("F"),
                                      QStringLiteral("L")};
    return mode >= 1 && mode <= 4 ? letters[mode - 1] : letters[0];
}

ReserveStripGeometry StripGeometry(int stripLeft, int stripWidth, int labelWidth)
{
    ReserveStripGeometry geometry;
    geometry.xBase = stripLeft - static_cast<int>(RoundHalfEven(labelWidth / 2.0));
    // Later slots step 11/8 label widths from slot 1, each rounded on its own so errors do not add
    // up. With stripWidth 400 and labelWidth 16, slot 1 is at stripLeft + 38, slot 2 at +60 and
    // slot 16 at +368.
    geometry.slotX[1] = stripLeft + static_cast<int>(RoundHalfEven((stripWidth - 20.25 * labelWidth) / 2));
    for (int i = 2; i <= 16; ++i)
        geometry.slotX[i] =
            geometry.slotX[1] + static_cast<int>(RoundHalfEven((i - 1) * 11 * labelWidth / 8.0));
    return geometry;
}

int DropSlot(const ReserveStripGeometry& geometry, int dropLeft, int fromSlot)
{
    int slot = 1;
    // Finds the first slot whose left edge reaches dropLeft, at most 16. Moving right empties the
    // dragged label's own slot, so one comes off: a drop between slots 6 and 7 gives 6 from slot
    // 3, but 7 from slot 10.
    while (slot < 16 && geometry.slotX[slot] < dropLeft)
        ++slot;
    return fromSlot < slot ? slot - 1 : slot;
}

int ReserveLabelAtSlot(int race, int slot)
{
    if (!IsRace(race))
        return 0;
    for (int k = 1; k <= StartNumbers; ++k)
        if (ReserveLabelSlot[race][k] == slot)
            return k;
    return 0;
}

void MoveReserveLabel(int race, int fromSlot, int toSlot)
{
    // The dragged label is looked up before anything shifts, because the first shifted label takes
    // over its slot.
    const int dragged = ReserveLabelAtSlot(race, fromSlot);
    if (dragged == 0 || toSlot < 1 || toSlot > StartNumbers || toSlot == fromSlot)
        return;
    const int step = toSlot < fromSlot ? -1 : 1;
    // Each label from next to fromSlot through toSlot moves one slot back. For example, a move
    // from 2 to 4 puts the labels at 3 and 4 on 2 and 3.
    for (int slot = fromSlot + step; slot != toSlot + step; slot += step)
        ReserveLabelSlot[race][ReserveLabelAtSlot(race, slot)] = static_cast<byte>(slot - step);
    ReserveLabelSlot[race][dragged] = static_cast<byte>(toSlot);
}
