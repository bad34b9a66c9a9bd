/*
 * Reads group membership from the HorseGroups flags, checking every index first, so out-of-range
 * queries give false or 0.
 */
#include "marks/groupmarks.h"

#include "model/variabl.h"

bool IsPaintedInGroup(int race, int group, int horse)
{
    return IsRace(race) && IsGroup(group) && IsHorse(horse) && HorseGroups[race][group][horse] == 1;
}

int PaintedGroupOf(int race, int horse)
{
    int painted = 0;
    // The scan runs A to D without stopping, so a horse flagged in several groups reports the last
    // one.
    for (int group = GroupA; group <= GroupD; ++group)
        if (IsPaintedInGroup(race, group, horse))
            painted = group;
    return painted;
}
