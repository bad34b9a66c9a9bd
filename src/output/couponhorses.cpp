/*
 * Turns what the tables store for a coupon into a bitmask of start numbers per race. When a group
 * system is built, a coupon holds one code 1-15 per race, each naming a set of the four horse
 * groups, and its horses are the union of those groups' members. Otherwise RowStore holds the mask
 * itself. GroupCodeHorses caches the code-to-horses table for every race, reflecting HorseGroups
 * as it was when built.
 */
#include "output/couponhorses.h"

#include <bit>

#include "model/variabl.h"

int HorseCountOf(THorseMask horses)
{
    return std::popcount(static_cast<unsigned>(horses));
}

unsigned GroupsOfCode(int code)
{
    // Index: the code; value: bit g - 1 for each group g it names.
    static constexpr unsigned groups[16] = {0,      0b0001, 0b0010, 0b0100, 0b1000, 0b0011, 0b0101, 0b1001,
                                            0b0110, 0b1010, 0b1100, 0b0111, 0b1011, 0b1101, 0b1110, 0b1111};
    // Code 6, for example, names groups 1 and 3; 0 and codes past 15 name none.
    return code >= 1 && code <= 15 ? groups[code] : 0;
}

THorseMask HorsesOfGroupCode(int race, int code)
{
    if (!IsRace(race))
        return 0;
    const unsigned groups = GroupsOfCode(code);
    THorseMask horses = 0;
    for (int group = 1; group <= 4; ++group) {
        if ((groups & (1u << (group - 1))) == 0)
            continue;
        for (int h = 1; h <= StartNumbers; ++h)
            if (HorseGroups[race][group][h] != 0)
                horses |= HorseBit(h);
    }
    return horses;
}

namespace {

// The coupon's horses with a group code's members given by membersOf(race, code).
template <typename MembersOf>
THorseMask CouponHorsesBy(int race, int coupon, const MembersOf& membersOf)
{
    if (!IsRace(race) || coupon < 1 || coupon > MaxCoupons)
        return 0;
    if (GroupSystemBuilt == 1)
        return membersOf(race, CouponGroupCodes[race][coupon]);
    // Bits outside AllHorses are dropped.
    return static_cast<THorseMask>(RowStore[race][coupon] & AllHorses);
}

}  // namespace

THorseMask CouponHorses(int race, int coupon)
{
    return CouponHorsesBy(race, coupon, HorsesOfGroupCode);
}

GroupCodeHorses::GroupCodeHorses()
{
    for (int race = 1; race <= RaceSlots; ++race)
        for (int code = 1; code <= 15; ++code)
            of[race][code] = HorsesOfGroupCode(race, code);
}

THorseMask CouponHorses(int race, int coupon, const GroupCodeHorses& codes)
{
    return CouponHorsesBy(race, coupon, [&codes](int r, int code) -> THorseMask {
        return code >= 1 && code <= 15 ? codes.of[r][code] : 0;
    });
}

THorseMask SingleRowHorses(int race, int row)
{
    if (!IsRace(race) || row < 1 || row > RowStoreEntries)
        return 0;
    const int32 startNr = RowStore[race][row];
    // In a single-row system each entry is one start number; 0 or an out-of-range value gives no
    // horse.
    return startNr >= 1 && startNr <= StartNumbers ? HorseBit(startNr) : 0;
}

std::int64_t CouponRowProduct(int coupon)
{
    std::int64_t product = 1;
    for (int race = 1; race <= RaceSlots; ++race)
        product *= HorseCountOf(CouponHorses(race, coupon));
    return product;
}
