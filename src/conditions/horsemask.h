#pragma once
// The horses of one race as a 15-bit mask (start number h at bit h - 1), and the layout of the
// engines' tables per race slot and start number.

#include <cstddef>
#include <cstdint>

#include "model/domain.h"

using THorseMask = std::uint16_t;

constexpr THorseMask AllHorses = 0x7FFF;
constexpr THorseMask OddHorses = 0x5555;   // start numbers 1, 3, ..., 15
constexpr THorseMask EvenHorses = 0x2AAA;  // start numbers 2, 4, ..., 14

constexpr THorseMask HorseBit(int startNr)
{
    return static_cast<THorseMask>(1u << (startNr - 1));
}

// Tables with one entry per slot (or walk level) and start number lie slot after slot, 16 entries
// a slot: [SlotCell(slot, h)], or [SlotCell(slot, h) * width + i] for `width` entries each.
constexpr std::size_t CellsPerSlot = StartNumbers + 1;

constexpr std::size_t SlotCell(int slot, int startNr)
{
    return static_cast<std::size_t>(slot) * CellsPerSlot + static_cast<std::size_t>(startNr);
}
