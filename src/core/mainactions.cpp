/*
 * Table-side steps behind the main window's buttons: each sets flags or the current coupon for the
 * window to show.
 */
#include "core/mainactions.h"

#include "conditions/stale.h"
#include "model/variabl.h"
#include "sysfile/systemfile.h"

bool UnsavedSystemExists()
{
    return SystemDigest() != SavedSystemDigest;
}

bool BeginGrading()
{
    Graded = 0;
    return CouponsBuilt == 1 || SingleRowsBuilt == 1;
}

void BeginVaryingReduction()
{
    if (CouponsBuilt == 1)
        ShowNoSystemCounts();
    CouponsBuilt = 0;
    ResultLabels.ReducgradVisible = false;
}

void SelectFirstKeptCoupon()
{
    CurrentCouponPos = 1;
    // KeptCoupons is read from index 1.
    CurrentCoupon = KeptCouponCount == 0 || CouponsBuilt == 0 ? 0 : KeptCoupons[1];
}
