/*
 * Holds the keep state of the built coupons: the flags CouponKept, the compact list KeptCoupons
 * and the totals derived from them. A construction calls KeepAllCouponsAfterBuild and then
 * CouponReductionTextsAfterBuild. After a flag change, RecomputeCouponSelection rebuilds the list
 * and totals, and PublishKeptCouponTotals copies its texts into ResultLabels.
 */
#include "conditions/keptcoupons.h"

#include <algorithm>
#include <cstdint>

#include "model/variabl.h"
#include "platform/numbers.h"

namespace {

QString PercentText(int32 percent)
{
    return QString::number(percent) + QStringLiteral(" %");
}

// Keeps coupon numbers used as indexes within 0..MaxCoupons, even when CouponCount is negative or
// too large.
int32 CouponsInTable()
{
    return std::clamp(CouponCount, 0, MaxCoupons);
}

void RebuildKeptList()
{
    const int32 count = CouponsInTable();
    int32 kept = 0;
    RowsKept = 0;
    // The walk goes in ascending coupon number, so the list stays in order: flags 1,0,1 give
    // KeptCoupons 1,3 and RowsKept as the rows of coupons 1 and 3.
    for (int32 k = 1; k <= count; ++k) {
        if (CouponKept[k] != 1)
            continue;
        KeptCoupons[++kept] = k;
        RowsKept += CouponRowCounts[k];
    }
    KeptCouponCount = kept;
    // Zeroes the entries from kept+1 up to count; entries above count are left as they are.
    std::fill(KeptCoupons + kept + 1, KeptCoupons + count + 1, 0);
}

}  // namespace

KeptCouponTotals RecomputeCouponSelection()
{
    RebuildKeptList();
    // Cleared again when every row is kept, so that a print-out after "Ta bort all
    // reducering" no longer reports a reduction.
    CouponsReduced = RowsKept < RowsConstructed ? 1 : 0;
    // For example, 200 rows constructed and 150 kept gives 50 of 200, so 25.
    ReductionPercent =
        static_cast<int32>(PercentHalfEven(std::int64_t{RowsConstructed} - RowsKept, RowsConstructed));
    PriceRows = RowsKept;

    KeptCouponTotals totals;
    totals.rows = QString::number(RowsKept);
    totals.coupons = QString::number(KeptCouponCount);
    totals.reduction = PercentText(ReductionPercent);
    totals.price = PriceCouponSystem(PriceRows, PricedCoupons::Kept);
    totals.rowsAfter = totals.rows;
    totals.couponsAfter = totals.coupons;
    totals.keptPositions = KeptCouponCount;
    totals.maxRows = RowsKept;
    return totals;
}

void KeepAllCouponsAfterBuild(int32 couponCount)
{
    const int32 count = std::clamp(couponCount, 0, MaxCoupons);
    if (KeepLoadedCouponSelection != 1) {
        std::fill(CouponKept + 1, CouponKept + count + 1, flag{1});
        CouponsReduced = 0;
        ReductionPercent = 0;
    }
    KeepLoadedCouponSelection = 0;
    // In both cases, no flag stays set above count.
    std::fill(CouponKept + count + 1, CouponKept + MaxCoupons + 1, flag{0});
    KeptCouponCount = count;
    // The list is 1..count even when loaded flags were kept.
    for (int32 i = 1; i <= MaxCoupons; ++i)
        KeptCoupons[i] = i <= count ? i : 0;
}

CouponReductionTexts CouponReductionTextsAfterBuild()
{
    return {QString::number(RowsConstructed), QString::number(RowsKept), QString::number(CouponCount),
            QString::number(KeptCouponCount), PercentText(0)};
}

CouponReductionTexts ShownCouponReductionTexts()
{
    if (CouponsBuilt == 0)
        return {};
    return {QString::number(RowsConstructed), QString::number(RowsKept), QString::number(CouponCount),
            QString::number(KeptCouponCount), PercentText(ReductionPercent)};
}

void PublishKeptCouponTotals(const KeptCouponTotals& totals)
{
    ResultLabels.Radantal = totals.rows;
    ResultLabels.Kup = totals.coupons;
    ResultLabels.Reducgrad = totals.reduction;
    ResultLabels.Prisrader = totals.price.rows;
    ResultLabels.Prisavg = totals.price.fees;
    ResultLabels.Pristot = totals.price.total;
    ResultLabels.PriceVisible = true;
}
