#pragma once
// The 16 384 ABCD patterns (a group A-D per race slot, race slot 7 fastest) and the
// 120 compositions (how many of the seven slots fall in A, B, C and D).

#include <QString>
#include <cstdint>

#include "model/domain.h"
#include "model/variabl.h"

constexpr int PlaneTakesPart = 0;
constexpr int PlaneComposition = 8;
constexpr int PlaneHasRows = 9;
constexpr int PlaneWinnerCounts = 10;
constexpr int PlaneCompositionList = 11;
constexpr int PlaneGroupConditions = 12;

// Pattern number 1..16384 of groups g[1..7] (1 = A .. 4 = D): 1 + the PatternPart of each slot.
int PatternNumber(const int groups[8]);
// What group 1-4 in race slot 1-7 adds to a pattern's number.
constexpr int PatternPart(int slot, int group)
{
    return (group - 1) << (2 * (RaceSlots - slot));
}
// Composition index 1..120 of (nA, nB, nC, 7 - nA - nB - nC).
int CompositionIndex(int nA, int nB, int nC);
// The list text of a composition: " 6  0  0  0" and so on.
QString CompositionText(int composition);
// Fills planes 1-8 and sets the flag planes and row counts to their start values.
void EnumerateAbcdPatterns();
// Sets one plane of patterns 1..16384 to the value (a flag plane cleared or allowed).
void SetPatternPlane(int plane, std::uint8_t value);

// The pattern-level conditions, each judging a pattern by its plane: the winner counts (10), the
// ABCD list (11) and the ABCD group conditions (12). The engines read a pattern's verdict only
// here; the condition's own file keeps its plane in line with its table.
struct PatternConditions {
    bool winnerCounts = true;
    bool abcdList = true;
    bool groupConditions = true;
};
// Whether the conditions named let pattern p (1..16384) through.
inline bool PatternAllowed(int p, const PatternConditions& conditions = {})
{
    const auto& planes = AbcdPatternPlanes;
    return (!conditions.winnerCounts || planes[PlaneWinnerCounts][p] == 1) &&
           (!conditions.abcdList || planes[PlaneCompositionList][p] == 1) &&
           (!conditions.groupConditions || planes[PlaneGroupConditions][p] == 1);
}
// Whether pattern p takes part in the system: it has rows with the marks and every pattern-level
// condition lets it through.
inline bool PatternTakesPart(int p)
{
    return AbcdPatternPlanes[PlaneHasRows][p] == 1 && PatternAllowed(p);
}
// Plane 0 of every pattern: PatternTakesPart, as the builders take it when they start.
inline void MarkPatternsTakingPart()
{
    for (int p = 1; p <= PatternCount; ++p)
        AbcdPatternPlanes[PlaneTakesPart][p] = PatternTakesPart(p) ? 1 : 0;
}
