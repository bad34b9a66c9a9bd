/*
 * Works out the real row-product bounds of the points conditions from each bound's stored mantissa
 * and exponent.
 */
#include "conditions/pointsconditions.h"
#include "model/variabl.h"

double ProductBound(int32 mantissa, int32 exponent, double current)
{
    switch (exponent) {
        case 0:
            return mantissa;
        case 3:
            // The product is taken in 64 bits, so a large mantissa times 1000 cannot overflow
            // int32 before it becomes a double.
            return static_cast<double>(std::int64_t{mantissa} * 1000);
        case 6:
            return static_cast<double>(static_cast<long double>(mantissa) * 1.0e6L);
        case 9:
            return static_cast<double>(static_cast<long double>(mantissa) * 1.0e9L);
        case 12:
            return static_cast<double>(static_cast<long double>(mantissa) * 1.0e12L);
        default:
            // Any other exponent returns current, so ComputeProductBounds leaves that condition's
            // stored real bound as it is.
            return current;
    }
}

void ComputeProductBounds()
{
    for (int c = 1; c <= ConditionCount; ++c) {
        CondProdMaxReal[c] = ProductBound(CondProdMaxMantissa[c], CondProdMaxExp[c], CondProdMaxReal[c]);
        CondProdMinReal[c] = ProductBound(CondProdMinMantissa[c], CondProdMinExp[c], CondProdMinReal[c]);
    }
}
