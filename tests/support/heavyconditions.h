#pragma once
// Condition sets for the benchmarks and tests of the construction engine and the reduction.

#include <QString>
#include <vector>

#include "conditions/rowconditions.h"
#include "reduction/varyingreduction.h"

// Start-number condition c over the horses of the races, with the hit counts that it forbids;
// used and active.
void SetStartNrCondition(int c, const std::vector<int>& races, const std::vector<int>& horses,
                         const std::vector<int>& forbidden);

// 15 horses in every race: all 100 start-number conditions active, in three groups (conditions
// 1-33, 34-66 and 67-100), and every kind of other number rule: counts per number, five
// number sets, equal numbers, odd counts and pairs. Returns the switches that turn them on.
ConstructionSwitches AllNumberConditions();

// count start-number and count points conditions, all ticked, that remove no row whose start
// numbers are at most 6 but would remove others: each start-number condition forbids six hits
// on one start number above 6, and the points, small up to start number 6 and 200 above, must
// add up to at most 100 and multiply up to at most 1 000 000.
void AddConditionsThatRemoveNoRow(int count, ReductionSettings& settings);

// Streck 15, 14, ..., 1 in races 1-6, the pool game and its payout interval min-max kr.
void SetStreckAndPayoutInterval(const QString& game, int32 min, int32 max);
