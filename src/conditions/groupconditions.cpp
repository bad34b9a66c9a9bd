/*
 * Edits the ABCD group conditions and keeps the pattern plane for them in step. A condition has a
 * cell per race and group, plus a set of forbidden hit counts, where a hit is a race whose pattern
 * group has a selected cell. Cell 0,0 of a condition holds how many race slots have any selected
 * cell. That count decides which hit counts can be toggled and whether the condition is in use. A
 * cell toggle updates this reach before EvaluateAbcdConditions, which rebuilds the plane, the
 * in-use count and the list.
 */
#include "conditions/groupconditions.h"

#include "conditions/abcdlist.h"
#include "conditions/stale.h"
#include "model/notify.h"
#include "model/patterns.h"
#include "model/variabl.h"

namespace {

// Four columns are shown, so the last scroll position keeps position + 3 within ConditionCount.
constexpr int LastScrollPosition = ConditionCount - 3;

bool IsCondition(int condition)
{
    return condition >= 1 && condition <= ConditionCount;
}

bool IsHitCount(int hits)
{
    return hits >= 0 && hits <= 7;
}

bool ForbidsAnything(int condition)
{
    for (int k = 0; k <= RaceSlots; ++k)
        if (GroupCondForbiddenHits[k][condition] == 1)
            return true;
    return false;
}

void RemovePatternsOf(int condition)
{
    // Indexed by group 1..4; a plane value of 0 reads index 0 and counts no hit.
    byte selected[RaceSlots + 1][5] = {};
    for (int r = 1; r <= RaceSlots; ++r)
        for (int g = GroupA; g <= GroupD; ++g)
            selected[r][g] = GroupCondCellSelected(condition, r, g) ? 1 : 0;
    auto& planes = AbcdPatternPlanes;
    for (int p = 1; p <= PatternCount; ++p) {
        // Only patterns still in the plane are tested.
        if (planes[PlaneGroupConditions][p] == 0)
            continue;
        int hits = 0;
        for (int r = 1; r <= RaceSlots; ++r)
            hits += selected[r][planes[r][p]];
        if (GroupCondForbiddenHits[hits][condition] == 1)
            planes[PlaneGroupConditions][p] = 0;
    }
}

}  // namespace

int VisibleGroupCondition(int position, int column)
{
    if (position < 1 || position > LastScrollPosition || column < 1 || column > 4)
        return 0;
    // For example, position 2 and column 3 show condition 4.
    return position + column - 1;
}

bool ToggleAbcdConditionCell(int condition)
{
    // The click code is group * 10 + race, so 23 is group 2, race 3.
    const int group = ClickedGroupCondCode / 10;
    const int race = ClickedGroupCondCode - 10 * group;
    if (!IsCondition(condition) || !IsGroup(group) || !IsRace(race))
        return false;
    flag& cell = GroupCondCells[race][group][condition];
    cell = cell == 1 ? 0 : 1;
    UpdateGroupConditionReach(condition);
    EvaluateAbcdConditions();
    return true;
}

bool AbcdConditionHitCountToggles(int condition, int hits)
{
    return IsCondition(condition) && IsHitCount(hits) && GroupCondUnreachableHits[hits][condition] == 0;
}

bool ToggleAbcdConditionHitCount(int condition)
{
    const int hits = ClickedGroupCondCode;
    // Only hit counts the condition can reach are toggled.
    if (!AbcdConditionHitCountToggles(condition, hits))
        return false;
    flag& forbidden = GroupCondForbiddenHits[hits][condition];
    forbidden = forbidden == 1 ? 0 : 1;
    EvaluateAbcdConditions();
    return true;
}

void EvaluateAbcdConditions()
{
    const EventBatch batch;
    MarkRowsStale(StaleMain);
    // The plane is rebuilt before the count and the list, which read it.
    RecomputeGroupConditionPlane();
    GroupCondCount = GroupConditionsInUse();
    RefreshAbcdListRows();
    Events::ConditionsChanged.Emit();
}

void UpdateGroupConditionReach(int condition)
{
    if (!IsCondition(condition))
        return;
    int slots = 0;
    for (int r = 1; r <= RaceSlots; ++r) {
        bool any = false;
        for (int g = GroupA; g <= GroupD; ++g)
            any = any || GroupCondCellSelected(condition, r, g);
        slots += any ? 1 : 0;
    }
    GroupCondCells[0][0][condition] = static_cast<flag>(slots);
    for (int k = 0; k <= RaceSlots; ++k)
        GroupCondUnreachableHits[k][condition] = slots >= 1 && k <= slots ? 0 : 1;
}

void RecomputeGroupConditionPlane()
{
    // Every pattern starts allowed; only in-use conditions that forbid some count remove any.
    for (int p = 1; p <= PatternCount; ++p)
        AbcdPatternPlanes[PlaneGroupConditions][p] = 1;
    for (int c = 1; c <= ConditionCount; ++c)
        if (GroupConditionInUse(c) && ForbidsAnything(c))
            RemovePatternsOf(c);
}

bool GroupConditionInUse(int condition)
{
    return GroupCondCells[0][0][condition] != 0;
}

byte GroupConditionsInUse()
{
    int inUse = 0;
    for (int c = 1; c <= ConditionCount; ++c)
        inUse += GroupConditionInUse(c) ? 1 : 0;
    return static_cast<byte>(inUse);
}

bool GroupCondCellSelected(int condition, int race, int group)
{
    if (!IsCondition(condition) || !IsRace(race) || !IsGroup(group))
        return false;
    return GroupCondCells[race][group][condition] == 1;
}

CountLook GroupCondHitLook(int condition, int hits)
{
    if (!AbcdConditionHitCountToggles(condition, hits))
        return CountLook::Impossible;
    // An unreachable count shows as impossible even if it is still marked forbidden.
    return GroupCondForbiddenHits[hits][condition] != 0 ? CountLook::Forbidden : CountLook::Allowed;
}

QString GroupConditionCountText()
{
    return QStringLiteral("Villkor, %1 st").arg(GroupCondCount);
}
