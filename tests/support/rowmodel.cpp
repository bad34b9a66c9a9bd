#include "support/rowmodel.h"

#include "conditions/horsemask.h"
#include "model/variabl.h"

bool SumTestRejects(int32 sum, int32 min, int32 max, int32 mode)
{
    const bool inside = min <= sum && sum <= max;
    return (mode == PointsModeRequire && !inside) || (mode == PointsModeRemove && inside);
}

bool ProductTestRejects(double product, double min, double max, int32 mode)
{
    const bool inside = min <= product && product <= max;
    return (mode == PointsModeRequire && !inside) || (mode == PointsModeRemove && inside);
}

NumberCounts CountNumbers(const RowNumbers& row)
{
    NumberCounts counts{};
    for (int r = 1; r <= 6; ++r)
        ++counts[row[r]];
    return counts;
}

bool PassesStartNrConditions(const PreparedRowConditions& p, const RowNumbers& row)
{
    if (!p.switches.startNumbers)
        return true;
    std::array<int, StartNrGroupCount + 1> met{};
    for (const PreparedStartNrCondition& cond : p.startNr) {
        int hits = 0;
        for (int r = 1; r <= RaceSlots; ++r)
            hits += (cond.marks[r] & HorseBit(row[r])) != 0;
        const bool forbidden = (cond.forbiddenCounts >> hits) & 1;
        if (cond.groups == 0 && forbidden)
            return false;
        for (int g = 1; g <= StartNrGroupCount; ++g)
            met[g] += !forbidden && ((cond.groups >> g) & 1);
    }
    for (int g = 1; g <= StartNrGroupCount; ++g)
        if (p.groupActive[g] && !(p.groupLow[g] <= met[g] && met[g] <= p.groupHigh[g]))
            return false;
    return true;
}

bool PassesPointsConditions(const PreparedRowConditions& p, const RowNumbers& row)
{
    return !p.switches.points || PassesPointsTests(p.sums, p.products, row);
}

bool PassesPointsTests(const std::vector<PreparedSumCondition>& sums,
                       const std::vector<PreparedProductCondition>& products, const RowNumbers& row)
{
    for (const PreparedSumCondition& cond : sums) {
        int32 sum = 0;
        for (int r = 1; r <= RaceSlots; ++r)
            sum += cond.points[r][row[r]];
        if (SumTestRejects(sum, cond.min, cond.max, cond.mode))
            return false;
    }
    for (const PreparedProductCondition& cond : products) {
        double product = 1.0;
        for (int r = 1; r <= RaceSlots; ++r)
            product *= cond.factors[r][row[r]];
        if (ProductTestRejects(product, cond.min, cond.max, cond.mode))
            return false;
    }
    return true;
}

bool PassesPayoutInterval(const PreparedRowConditions& p, const RowNumbers& row)
{
    if (!p.payoutTest())
        return true;
    double product = 1.0;
    for (int r = 1; r <= RaceSlots; ++r)
        product *= p.streckPercent[r][row[r]];
    return !(p.payoutHighOn && product < p.boundHigh) && !(p.payoutLowOn && product > p.boundLow);
}

bool RowPassesRowConditions(const PreparedRowConditions& p, const RowNumbers& row)
{
    return PassesStartNrConditions(p, row) && PassesPayoutInterval(p, row) &&
           PassesPointsConditions(p, row) && PassesOtherNumberConditions(p, CountNumbers(row));
}

int32 PointsRowSum(int c, const RowNumbers& row)
{
    int32 sum = 0;
    for (int r = 1; r <= RaceSlots; ++r)
        sum += CondPoints[r][row[r]][c];
    return sum;
}

double PointsRowProduct(int c, const RowNumbers& row)
{
    double product = 1.0;
    for (int r = 1; r <= RaceSlots; ++r)
        product *= ProductFactor(CondPoints[r][row[r]][c]);
    return product;
}

bool RowPassesPointsCondition(int c, const RowNumbers& row)
{
    if (CondSumActive[c] == 1 &&
        SumTestRejects(PointsRowSum(c, row), CondSumMin[c], CondSumMax[c], CondSumMode[c]))
        return false;
    return !(CondProdActive[c] == 1 && ProductTestRejects(PointsRowProduct(c, row), CondProdMinReal[c],
                                                          CondProdMaxReal[c], CondProdMode[c]));
}
