#pragma once
// The row rules stated plainly, one row at a time, straight from the tables as the user's
// conditions leave them: the reference model that the tests and the benchmarks compare the
// engines with (the construction, the candidate test, the chance evaluation). It shares no
// preparation and no rule with the engines, so that a fault in either shows as a disagreement.
// The program itself judges rows only through the engines; nothing here ships in it.

#include "conditions/pointsconditions.h"
#include "conditions/rowconditions.h"
#include "model/variabl.h"

// The construction's verdict on a row of a pattern that it walks: false when a row condition
// that `switches` turns on removes the row.
bool ConstructionKeepsRow(const ConstructionSwitches& switches, const RowNumbers& row);

// The varying reduction's verdict on a row, which the chance evaluation shares: false when a
// restriction ticked in `on`, or the payout interval with `payoutSwitch`, removes the row. The
// condition groups counted are those active in the tables.
bool ReductionKeepsRow(const ReductionRestrictions& on, bool payoutSwitch, const RowNumbers& row);

// Whether a test with these inclusive bounds and mode removes a row with this value. A mode
// other than "Krav" and "Ta bort" removes nothing.
bool SumTestRejects(int32 sum, int32 min, int32 max, int32 mode);
bool ProductTestRejects(double product, double min, double max, int32 mode);

// c(n) for n = 1..15: in how many of the races 1-6 start number n is the pick.
NumberCounts CountNumbers(const RowNumbers& row);

// Row sum of points condition c over the seven slots, as the construction adds it (the dummy
// slot adds its points too).
int32 PointsRowSum(int c, const RowNumbers& row);
// Row product of points condition c over the seven slots, of each slot's points, 0 counting as 1.
double PointsRowProduct(int c, const RowNumbers& row);
