#pragma once
// The row rules stated plainly, one row at a time: the reference model that the tests and the
// benchmarks compare the engines with (the construction, the candidate test, the chance
// evaluation). The program itself judges rows only through the engines' shared rules in
// src/conditions/; nothing here ships in it.

#include <vector>

#include "conditions/pointsconditions.h"
#include "conditions/rowconditions.h"

// Whether a test with these inclusive bounds and mode removes a row with this value. A mode
// other than "Krav" and "Ta bort" removes nothing.
bool SumTestRejects(int32 sum, int32 min, int32 max, int32 mode);
bool ProductTestRejects(double product, double min, double max, int32 mode);

// c(n) for n = 1..15: in how many of the races 1-6 start number n is the pick.
NumberCounts CountNumbers(const RowNumbers& row);

// The tests on one prepared row, each false when it removes the row.
bool PassesStartNrConditions(const PreparedRowConditions& prepared, const RowNumbers& row);
bool PassesPointsConditions(const PreparedRowConditions& prepared, const RowNumbers& row);
// True when the row meets every sum and every product condition; a race whose points are all
// 0 adds nothing to a sum.
bool PassesPointsTests(const std::vector<PreparedSumCondition>& sums,
                       const std::vector<PreparedProductCondition>& products, const RowNumbers& row);
bool PassesPayoutInterval(const PreparedRowConditions& prepared, const RowNumbers& row);
// Every test whose switch is on.
bool RowPassesRowConditions(const PreparedRowConditions& prepared, const RowNumbers& row);

// Row sum of points condition c over the seven slots (the dummy slot adds its points too).
int32 PointsRowSum(int c, const RowNumbers& row);
// Row product of points condition c over the seven slots, of the ProductFactor of each slot's
// points.
double PointsRowProduct(int c, const RowNumbers& row);
// False when a switched-on test of points condition c removes the row (product bounds as they
// stand in the tables).
bool RowPassesPointsCondition(int c, const RowNumbers& row);
