#pragma once
// Points conditions ("Poängvillkor"): 100 conditions, each with points 0-100 per horse, a
// row-sum test and a row-product test. The tables and their start values live in
// model/variabl.h (CondPoints, CondSumMin, ...); this file tells what they mean for a row.

#include <array>

#include "model/domain.h"

// A row: the start number of race slots 1-7 (index 0 unused; slot 7 holds the dummy's 1).
using RowNumbers = std::array<int, RaceSlots + 1>;

// Mode values of the sum and product tests.
constexpr int32 PointsModeRequire = 1;  // "Krav": rows outside the bounds are removed
constexpr int32 PointsModeRemove = 0;   // "Ta bort": rows inside the bounds are removed

// What a horse's points multiply a row product by: the points, 0 counting as 1.
constexpr int32 ProductFactor(byte points)
{
    return points == 0 ? 1 : points;
}

// mantissa x 10^exponent for the exponents 0, 3, 6, 9 and 12; any other exponent keeps current.
double ProductBound(int32 mantissa, int32 exponent, double current);
// CondProdMinReal and CondProdMaxReal of all 100 conditions from their mantissas and exponents.
void ComputeProductBounds();
