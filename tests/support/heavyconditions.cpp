/*
 * Fill the global condition tables with large condition sets for tests and benchmarks. The helpers
 * write the tables directly and add to what is already there. AllNumberConditions builds its
 * start-number conditions with SetStartNrCondition and returns switches that turn on only the
 * start-number and other-number tests.
 */
#include "support/heavyconditions.h"

#include "conditions/pointsconditions.h"
#include "model/variabl.h"
#include "support/marks.h"

void SetStartNrCondition(int c, const std::vector<int>& races, const std::vector<int>& horses,
                         const std::vector<int>& forbidden)
{
    for (int r : races)
        for (int h : horses)
            StartNrCondMarks[r][h][c] = 1;
    for (int k : forbidden)
        StartNrCondForbiddenCounts[k][c] = 1;
    StartNrCondUsed[c] = StartNrCondActive[c] = 1;
}

ConstructionSwitches AllNumberConditions()
{
    MarkEveryRace("AAAABBBBCCCCDDD");
    for (int c = 1; c <= ConditionCount; ++c) {
        // Every third condition forbids 0 hits; the others forbid 2 or 3 hits.
        const std::vector<int> forbidden = c % 3 == 0 ? std::vector<int>{0} : std::vector<int>{2, 3};
        // For c = 1 the races are 2, 4 and 6, and the horses are 2, 6 and 11.
        SetStartNrCondition(c, {c % 6 + 1, (c + 2) % 6 + 1, (c + 4) % 6 + 1},
                            {c % 15 + 1, (c + 4) % 15 + 1, (c + 9) % 15 + 1}, forbidden);
        ConditionGroupMembers[c <= 33 ? 1 : c <= 66 ? 2 : 3][c] = 1;
    }
    // Group g's low limit is at 2g-1 and its high limit at 2g, so groups 1 and 2 keep 20-33 met
    // and group 3 keeps 20-34. Index 0 is unused.
    const byte limits[] = {0, 20, 33, 20, 33, 20, 34};
    for (int g = 1; g <= StartNrGroupCount; ++g) {
        ConditionGroupActive[g] = 1;
        ConditionGroupLimits[2 * g - 1] = limits[2 * g - 1];
        ConditionGroupLimits[2 * g] = limits[2 * g];
    }
    for (int n = 1; n <= StartNumbers; ++n)
        NrCountForbidden[n][5] = NrCountForbidden[n][6] = 1;
    for (int set = 1; set <= 5; ++set) {
        // Set s marks the numbers s, s+5 and s+10. Odd sets require a count of 0-4; even sets
        // remove a count of 5-6.
        for (int n = set; n <= StartNumbers; n += 5)
            NrSetCondMarks[n][set] = 1;
        NrSetCondRequire[set] = set % 2;
        NrSetCondRemove[set] = 1 - set % 2;
        NrSetCondLow[set] = set % 2 ? 0 : 5;
        NrSetCondHigh[set] = set % 2 ? 4 : 6;
    }
    EqualNrRule[4] = EqualNrRule[6] = 1;
    OddCountForbidden[0] = OddCountForbidden[6] = 1;
    // In the reference model, pair rule 2 at index 3 removes rows with three or more repeated
    // start numbers.
    PairRules[3] = 2;
    ConstructionSwitches s;
    s.startNumbers = s.otherNumbers = true;
    return s;
}

void AddConditionsThatRemoveNoRow(int count, ReductionSettings& settings)
{
    // The restrictions are turned on only when at least one condition is added.
    settings.restrictions.startNumbers = settings.restrictions.points = count > 0;
    for (int c = 1; c <= count; ++c) {
        StartNrCondActive[c] = 1;
        // Clearing the unreachable marks lets every hit count decide in the reduction.
        for (int k = 0; k <= 7; ++k)
            StartNrCondUnreachableCounts[k][c] = 0;
        // The mark lies on start number 7 + c % 8, that is 7 to 14, in races 1-6. Six hits would
        // need that number in all six races.
        StartNrCondForbiddenCounts[6][c] = 1;
        CondActive[c] = CondSumActive[c] = CondProdActive[c] = 1;
        CondSumMode[c] = CondProdMode[c] = PointsModeRequire;
        CondSumMax[c] = 100;
        CondProdMaxMantissa[c] = 1;
        CondProdMaxExp[c] = 6;
        for (int r = 1; r <= 6; ++r) {
            StartNrCondMarks[r][7 + c % 8][c] = 1;
            for (int h = 1; h <= StartNumbers; ++h)
                CondPoints[r][h][c] = static_cast<byte>(h <= 6 ? (r + h + c) % 7 : 200);
        }
    }
}

void SetStreckAndPayoutInterval(const QString& game, int32 min, int32 max)
{
    // The present flag is set directly rather than recomputed from the values.
    StreckPresent = 1;
    GameType = game;
    for (int r = 1; r <= 6; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            StreckValues[HorseIndex(r, h)] = 16 - h;
    PayoutMin = min;
    PayoutMax = max;
}
