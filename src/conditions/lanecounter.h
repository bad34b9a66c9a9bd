#pragma once
// Counts kept for the 15 horses of one race at once, each start number a lane: a count is
// added to every lane of a mask in a few bit operations, and the lanes whose count lies in a
// range come out as a mask.

#include <array>
#include <cstdint>

// Counts of up to 255 per lane (start number), one bit plane each.
struct LaneCounter {
    std::array<std::uint16_t, 8> planes{};

    void Add(std::uint16_t lanes)
    {
        for (std::uint16_t& plane : planes) {
            const std::uint16_t carry = plane & lanes;
            plane ^= lanes;
            lanes = carry;
            if (!lanes)
                break;
        }
    }
    // Lanes whose count lies in low..high.
    std::uint16_t Within(std::uint8_t low, std::uint8_t high) const
    {
        std::uint16_t aboveLow = 0, equalLow = 0xFFFF, aboveHigh = 0, equalHigh = 0xFFFF;
        for (int k = 7; k >= 0; --k) {
            const std::uint16_t b = planes[k];
            if ((low >> k) & 1) {
                equalLow &= b;
            } else {
                aboveLow |= equalLow & b;
                equalLow &= ~b;
            }
            if ((high >> k) & 1) {
                equalHigh &= b;
            } else {
                aboveHigh |= equalHigh & b;
                equalHigh &= ~b;
            }
        }
        return static_cast<std::uint16_t>((aboveLow | equalLow) & ~aboveHigh);
    }
};
