#include <gtest/gtest.h>
#include <array>
#include <cstdint>
#include <vector>

#include "conditions/boundtests.h"

namespace {

constexpr std::int64_t P = std::int64_t{1} << 10;

// A row of start numbers 1 or 2 at positions 1-7 (index 0 unused).
using TwoHorseRow = std::array<int, WalkPositions + 1>;

// The product as a row-by-row test takes it: the exact product, stopped at the ceiling.
std::int64_t CappedProduct(const PositionParts& parts, const TwoHorseRow& row)
{
    std::int64_t product = 1;
    for (int m = 1; m <= WalkPositions; ++m)
        if (__builtin_mul_overflow(product, parts[m][row[m]], &product) || product > ProductKind::Ceiling)
            product = ProductKind::Ceiling;
    return product;
}

// The verdict of the walk's tests, level by level and the last position's horses together (a test
// that fails every row is not walked).
bool WalkPasses(const BoundTests<ProductKind>& tests, const TwoHorseRow& row)
{
    if (tests.RemovesEveryRow())
        return false;
    BoundTests<ProductKind>::Levels levels(tests);
    for (int m = 1; m < WalkPositions; ++m)
        if (!levels.Advance(m, row[m]))
            return false;
    return levels.Passing(HorseBit(row[WalkPositions])) != 0;
}

}  // namespace

// A product's verdict on every row is that of its exact product stopped at the ceiling, whether
// the largest products stay below the ceiling (multiplied as they are), reach it or overflow 64
// bits on the way (checked at each position), also where a factor 0 comes after a capped value.
TEST(ProductTests, EveryRowGetsTheVerdictOfItsCappedProduct)
{
    struct Case {
        const char* name;
        std::array<std::int64_t, 2> factors;  // of horses 1 and 2 at positions 1-6
        std::array<std::int64_t, 2> last;     // at position 7
    };
    const std::vector<Case> cases = {
        {"largest product just below the ceiling", {1, P}, {1, 3}},
        {"largest product above the ceiling", {1, P}, {1, 7}},
        {"products beyond 64 bits, a factor 0 last", {2, P}, {0, P}},
        {"a factor 0 at every position", {0, P}, {0, 1}},
    };
    const double ceiling = static_cast<double>(ProductKind::Ceiling);
    const std::vector<std::array<double, 2>> bounds = {
        {0, 0}, {1, ceiling / 4}, {ceiling / 8, ceiling / 2}, {ceiling / 2, ceiling}, {ceiling, ceiling}};
    std::array<THorseMask, WalkPositions + 1> horses{};
    horses.fill(HorseBit(1) | HorseBit(2));
    for (const Case& c : cases)
        for (const auto& [min, max] : bounds)
            for (const bool remove : {false, true}) {
                PositionParts parts{};
                for (int m = 1; m <= WalkPositions; ++m)
                    for (int h = 1; h <= StartNumbers; ++h)
                        parts[m][h] = h <= 2 ? (m < WalkPositions ? c.factors : c.last)[h - 1] : 1;
                BoundTests<ProductKind> tests;
                tests.Add(min, max, remove, parts);
                tests.Prepare(horses);
                for (int bits = 0; bits < 1 << WalkPositions; ++bits) {
                    TwoHorseRow row{};
                    for (int m = 1; m <= WalkPositions; ++m)
                        row[m] = 1 + ((bits >> (m - 1)) & 1);
                    const double product = static_cast<double>(CappedProduct(parts, row));
                    const bool inside = min <= product && product <= max;
                    ASSERT_EQ(WalkPasses(tests, row), inside != remove)
                        << c.name << ", bounds " << min << "-" << max << (remove ? " removed" : " kept")
                        << ", row " << bits;
                }
            }
}
