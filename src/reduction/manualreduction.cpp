/*
 * Keeps the manual reduction's keep flags in CouponKept (1 for kept) and its one step of undo in
 * CouponUndo, over coupons 1..CouponsInTable(). Every flag change goes through SetKept, so
 * CouponsSaved drops to 0 only on a real change. DropCouponRange clears the undo marks before it
 * drops, so UndoCouponRange reaches only the last range drop.
 */
#include "reduction/manualreduction.h"

#include <algorithm>

namespace {

// CouponCount brought into 0..MaxCoupons, so that loops and lookups over 1..this stay inside the
// tables.
int32 CouponsInTable()
{
    return std::clamp(CouponCount, 0, MaxCoupons);
}

bool IsCoupon(int32 coupon)
{
    return coupon >= 1 && coupon <= CouponsInTable();
}

bool IsKeptPosition(int32 position)
{
    return position >= 1 && position <= std::min(KeptCouponCount, MaxCoupons);
}

// The keep flags are saved with the system: a flag that changes leaves it unsaved, so that
// closing or loading another file asks first.
void SetKept(int32 coupon, flag kept)
{
    if (CouponKept[coupon] == kept)
        return;
    CouponKept[coupon] = kept;
    CouponsSaved = 0;
}

void Drop(int32 coupon)
{
    SetKept(coupon, 0);
    // The undo mark is set whether or not the flag actually changed.
    CouponUndo[coupon] = 1;
}

}  // namespace

bool DropCouponRange(int32 from, int32 to, RangeDropStep step)
{
    // Cleared before any check, so a refused range leaves nothing for UndoCouponRange to restore.
    std::fill(CouponUndo, CouponUndo + MaxCoupons + 1, flag{0});
    if (!IsKeptPosition(from) || !IsKeptPosition(to))
        return false;
    const int32 first = KeptCoupons[from];
    const int32 last = KeptCoupons[to];
    if (first > last || !IsCoupon(first) || !IsCoupon(last))
        return false;
    Drop(first);
    int count = 0;
    // Counts only coupons still kept after first. With step 2 and kept coupons 3, 5, 6, 9, 10 from
    // 3 to 10: 3 is dropped, then 6 and 10.
    for (int32 k = first + 1; k <= last; ++k) {
        if (CouponKept[k] != 1)
            continue;
        if (++count == static_cast<int>(step)) {
            Drop(k);
            count = 0;
        }
    }
    return true;
}

void UndoCouponRange()
{
    for (int32 k = 1; k <= CouponsInTable(); ++k)
        if (CouponUndo[k] == 1)
            SetKept(k, 1);
}

void DropCouponsAboveRows(int32 maxRows)
{
    std::int64_t total = 0;
    // Greedy in coupon order, so a later smaller coupon can still fit after a larger one was
    // dropped. With maxRows 100 and kept rows 60, 50, 30: 60 kept, 50 dropped (110), 30 kept
    // (total 90).
    for (int32 k = 1; k <= CouponsInTable(); ++k) {
        if (CouponKept[k] != 1)
            continue;
        if (total + CouponRowCounts[k] > maxRows)
            SetKept(k, 0);
        else
            total += CouponRowCounts[k];
    }
}

bool ToggleCouponKept(int32 coupon)
{
    if (!IsCoupon(coupon))
        return false;
    SetKept(coupon, CouponKept[coupon] == 1 ? 0 : 1);
    return true;
}

void KeepEveryCoupon()
{
    for (int32 k = 1; k <= CouponsInTable(); ++k)
        SetKept(k, 1);
}

int32 SteppedCoupon(int32 current, int32 step)
{
    const int32 count = CouponsInTable();
    // With 250 coupons, current 245 and step 10 gives 250; current 5 and step -10 gives 1.
    if (step > 0)
        return current >= count ? current : std::min(current + step, count);
    return current <= 1 ? current : std::max(current + step, 1);
}

int32 ShownCouponInRange(int32 coupon)
{
    // The max with 1 keeps the clamp range valid when there are no coupons, and the result is then
    // 1.
    return std::clamp(coupon, 1, std::max(CouponsInTable(), 1));
}

int32 CouponRows(int32 coupon)
{
    return IsCoupon(coupon) ? CouponRowCounts[coupon] : 0;
}

QString CouponToggleCaption(int32 coupon)
{
    // A kept coupon offers removal; any other coupon, including an out-of-range number, offers
    // adding.
    return IsCoupon(coupon) && CouponKept[coupon] == 1 ? QStringLiteral("Ta bort kupongen")
                                                       : QStringLiteral("Lägg till kupongen");
}
