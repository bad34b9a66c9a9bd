#pragma once
// Condition sets of the row-count and construction benchmarks on 15 horses in every race: a
// condition of every kind in the hundreds, and the points conditions alone.

#include "conditions/groupconditions.h"
#include "conditions/pointsconditions.h"
#include "conditions/rowconditions.h"
#include "model/variabl.h"
#include "support/heavyconditions.h"
#include "support/marks.h"

// Points 0-99 of condition c in races 1-6, spread evenly and unlike from condition to condition.
inline byte SpreadPoints(int race, int startNr, int c)
{
    const auto mixed = static_cast<std::uint32_t>(race * 131 + startNr * 31 + c * 17) * 2654435761u;
    return static_cast<byte>((mixed >> 16) % 100);
}

// 100 points conditions, each with a sum ("Krav" 100-500) and a product ("Ta bort" 1-10^6)
// that remove rows; with removingProducts false the products ("Krav" 0-10^12) remove none.
inline void HundredPointsConditions(bool removingProducts)
{
    for (int c = 1; c <= ConditionCount; ++c) {
        for (int r = 1; r <= 6; ++r)
            for (int h = 1; h <= StartNumbers; ++h)
                CondPoints[r][h][c] = SpreadPoints(r, h, c);
        CondActive[c] = CondSumActive[c] = CondProdActive[c] = 1;
        CondSumMode[c] = PointsModeRequire;
        CondSumMin[c] = 100;
        CondSumMax[c] = 500;
        CondProdMode[c] = removingProducts ? PointsModeRemove : PointsModeRequire;
        CondProdMinMantissa[c] = removingProducts ? 1 : 0;
        CondProdMinExp[c] = 0;
        CondProdMaxMantissa[c] = 1;
        CondProdMaxExp[c] = removingProducts ? 6 : 12;
    }
}

// 100 ABCD group conditions: condition c selects group c % 4 + 1 in four of the six races and
// forbids four hits.
inline void HundredGroupConditions()
{
    for (int c = 1; c <= ConditionCount; ++c) {
        for (int i = 0; i < 4; ++i)
            GroupCondCells[(c + i) % 6 + 1][c % 4 + 1][c] = 1;
        GroupCondForbiddenHits[4][c] = 1;
        UpdateGroupConditionReach(c);
    }
    EvaluateAbcdConditions();
}

// The payout interval with streck 15, 14, ..., 1 in every race: an estimate above 30 000 000 kr
// removed.
inline void PayoutInterval()
{
    SetStreckAndPayoutInterval(QStringLiteral("v65"), 0, 30000000);
}

// Every condition: the 100 start-number conditions in three groups and the other number rules
// of AllNumberConditions, 100 points conditions each with a sum and a product that remove rows,
// the payout interval and 100 ABCD group conditions.
inline ConstructionSwitches EveryCondition()
{
    ConstructionSwitches s = AllNumberConditions();
    HundredPointsConditions(true);
    PayoutInterval();
    HundredGroupConditions();
    s.points = s.payout = true;
    return s;
}

// 15 horses in every race with the 100 points conditions alone.
inline ConstructionSwitches HundredSumsAndProducts(bool removingProducts)
{
    MarkEveryRace("AAAABBBBCCCCDDD");
    HundredPointsConditions(removingProducts);
    ConstructionSwitches s;
    s.points = true;
    return s;
}

// 15 horses in every race with the 100 products alone, none of which removes a row.
inline ConstructionSwitches HundredProductsThatRemoveNothing()
{
    const ConstructionSwitches s = HundredSumsAndProducts(false);
    for (int c = 1; c <= ConditionCount; ++c)
        CondSumActive[c] = 0;
    return s;
}
