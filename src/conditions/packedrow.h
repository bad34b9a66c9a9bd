#pragma once
// A row packed into one word: one 4-bit start number per position 1-7, position 1 in bits 24-27
// down to position 7 in bits 0-3, so that packed rows sort as their start numbers do, position
// by position. The construction's positions are its slot order (ComputeSlotOrder, PackedRows);
// the varying reduction and the chance evaluation pack race slots 1-7 in their order.

#include <cstdint>

#include "conditions/pointsconditions.h"
#include "model/domain.h"

// Where position 1-7 lies in a packed row.
constexpr int NibbleShift(int position)
{
    return 4 * (RaceSlots - position);
}

// The start number at position 1-7 of a packed row (PackedRows' int32 or the engines' uint32).
template <typename Packed>
constexpr int PackedStartNumber(Packed packed, int position)
{
    return static_cast<int>((packed >> NibbleShift(position)) & 0xF);
}

// The row of start numbers for race slots 1-7, packed slot by slot.
constexpr std::uint32_t PackRow(const RowNumbers& row)
{
    std::uint32_t packed = 0;
    for (int r = 1; r <= RaceSlots; ++r)
        packed |= (static_cast<std::uint32_t>(row[r]) & 0xF) << NibbleShift(r);
    return packed;
}

constexpr RowNumbers UnpackRow(std::uint32_t packed)
{
    RowNumbers row{};
    for (int r = 1; r <= RaceSlots; ++r)
        row[r] = PackedStartNumber(packed, r);
    return row;
}
