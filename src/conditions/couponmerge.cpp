/*
 * Turns the ascending packed rows of a construction into coupons. Rows that differ only in the
 * last position are grouped first. Each remaining column is then merged in one hash pass, from
 * column 6 down to 1. The results are written into RowStore in race order with their row counts,
 * and then reordered by size.
 */
#include "conditions/couponmerge.h"
#include "conditions/packedrow.h"
#include "model/variabl.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace {

using MaskKey = std::array<std::uint64_t, 2>;

// The coupon's masks with column d left out, as the key that a merge pass compares.
MaskKey KeyWithout(CouponMasks coupon, int d)
{
    // Clearing column d makes two coupons compare equal exactly when they agree in the other six
    // columns.
    coupon[d] = 0;
    return std::bit_cast<MaskKey>(coupon);
}

std::size_t HashOf(const MaskKey& key)
{
    // Both 64-bit halves of the key are mixed so that keys differing in any column spread over the
    // table.
    std::uint64_t h = key[0] * 0x9E3779B97F4A7C15ull ^ key[1] * 0xC2B2AE3D27D4EB4Full;
    h ^= h >> 29;
    h *= 0xBF58476D1CE4E5B9ull;
    return static_cast<std::size_t>(h ^ (h >> 32));
}

// The pass for the last column: sorted rows that agree in positions 1-6 stand next to each
// other, and each such run becomes one coupon.
std::vector<CouponMasks> CouponsOfNeighbourRows(const int32* rows, int32 count)
{
    std::vector<CouponMasks> coupons;
    for (int32 i = 1; i <= count; ++i) {
        const int32 row = rows[i];
        // Shifting out the low nibble drops the last position, so consecutive rows with the same
        // positions 1-6 extend one coupon. For example, two such rows ending in 2 and 5 give a
        // last mask of horses 2 and 5.
        if (i == 1 || (rows[i - 1] >> 4) != (row >> 4)) {
            CouponMasks coupon{};
            for (int m = 1; m < RaceSlots; ++m)
                coupon[m] = HorseBit(PackedStartNumber(row, m));
            coupons.push_back(coupon);
        }
        coupons.back()[RaceSlots] |= HorseBit(PackedStartNumber(row, RaceSlots));
    }
    return coupons;
}

// One merge pass for column d: every coupon that equals an earlier one in the other six
// columns is merged into the first such coupon; the survivors keep their order.
void MergeColumn(std::vector<CouponMasks>& coupons, int d)
{
    const std::size_t count = coupons.size();
    if (count < 2)
        return;
    // The table has at least twice as many slots as coupons, so linear probing always reaches an
    // empty slot. With 3 coupons, bit_ceil(6) gives 8 slots.
    const std::size_t capacity = std::bit_ceil(2 * count);
    std::vector<std::int32_t> firstWithKey(capacity, -1);
    std::size_t survivors = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The coupon is copied before the compaction write, and survivors never exceeds i, so no
        // unread coupon is overwritten.
        const CouponMasks coupon = coupons[i];
        const MaskKey key = KeyWithout(coupon, d);
        for (std::size_t slot = HashOf(key) & (capacity - 1);; slot = (slot + 1) & (capacity - 1)) {
            const std::int32_t first = firstWithKey[slot];
            if (first < 0) {
                firstWithKey[slot] = static_cast<std::int32_t>(survivors);
                coupons[survivors++] = coupon;
                break;
            }
            if (KeyWithout(coupons[first], d) == key) {
                // Only column d changes, so the survivor's key stays the same for later lookups.
                coupons[first][d] |= coupon[d];
                break;
            }
        }
    }
    coupons.resize(survivors);
}

}  // namespace

std::vector<CouponMasks> MergeRowsIntoCoupons(const int32* rows, int32 count)
{
    std::vector<CouponMasks> coupons = CouponsOfNeighbourRows(rows, count);
    // The last column was already merged by the neighbour grouping, so the passes start at column
    // RaceSlots - 1.
    for (int d = RaceSlots - 1; d >= 1; --d)
        MergeColumn(coupons, d);
    return coupons;
}

int32 CouponRows(const CouponMasks& coupon)
{
    int32 rows = 1;
    for (int m = 1; m <= RaceSlots; ++m)
        rows *= std::popcount(coupon[m]);
    return rows;
}

void StoreCouponsInRaceOrder(const std::vector<CouponMasks>& coupons, const SlotOrder& order)
{
    const int32 count = static_cast<int32>(coupons.size());
    // Coupons beyond MaxCoupons are not written.
    for (int32 k = 1; k <= count && k <= MaxCoupons; ++k) {
        const CouponMasks& coupon = coupons[k - 1];
        RowStore[0][k] = 1;
        for (int m = 1; m <= RaceSlots; ++m)
            RowStore[order[m]][k] = coupon[m];
        CouponRowCounts[k] = CouponRows(coupon);
    }
}

void OrderCouponsBySize(int32 count)
{
    count = std::clamp(count, 0, MaxCoupons);
    std::vector<int32> rows(CouponRowCounts + 1, CouponRowCounts + count + 1);
    std::vector<int32> source(count);
    for (int32 k = 0; k < count; ++k)
        source[k] = k + 1;
    for (int32 i = 0; i + 1 < count; ++i) {
        for (int32 j = i + 1; j < count; ++j) {
            // With row counts 2, 5, 5 this gives 5, 5, 2 with sources 2, 3, 1.
            if (rows[j] > rows[i]) {
                std::swap(rows[i], rows[j]);
                std::swap(source[i], source[j]);
            }
        }
    }
    // The masks are copied first because RowStore is rewritten in place from them.
    std::array<std::vector<int32>, RaceSlots + 1> masks;
    for (int r = 1; r <= RaceSlots; ++r)
        masks[r].assign(RowStore[r] + 1, RowStore[r] + count + 1);
    for (int32 k = 1; k <= count; ++k) {
        CouponRowCounts[k] = rows[k - 1];
        for (int r = 1; r <= RaceSlots; ++r)
            RowStore[r][k] = masks[r][source[k - 1] - 1];
    }
}
