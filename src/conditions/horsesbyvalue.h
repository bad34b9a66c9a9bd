#pragma once
// The 15 start numbers of one race in ascending order of a condition's values there (points or
// factors), and the first i of them as a mask. A row's sum or product grows with the value of
// that race's horse when the rest of the row stays, so the horses whose row lies within a
// condition's bounds are a run of this order: two binary searches find them all at once.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <numeric>

#include "conditions/horsemask.h"
#include "model/domain.h"

struct HorsesByValue {
    std::array<std::uint8_t, StartNumbers> horses{};   // start numbers, ascending values
    std::array<THorseMask, StartNumbers + 1> first{};  // [i]: the first i horses

    // values[h] for the start numbers h = 1..15 (index 0 unused); equal values keep the order of
    // their start numbers.
    template <typename Values>
    static HorsesByValue Sorted(const Values& values)
    {
        HorsesByValue order;
        std::iota(order.horses.begin(), order.horses.end(), std::uint8_t{1});
        std::stable_sort(order.horses.begin(), order.horses.end(),
                         [&values](int a, int b) { return values[a] < values[b]; });
        for (std::size_t i = 0; i < order.horses.size(); ++i)
            order.first[i + 1] = order.first[i] | HorseBit(order.horses[i]);
        return order;
    }

    // The horses whose valueOf(h) lies in min..max (bit h - 1); valueOf must not fall along the
    // order.
    template <typename ValueOf, typename Bound>
    THorseMask Inside(const ValueOf& valueOf, Bound min, Bound max) const
    {
        // The extremes decide most calls without a search: every horse inside, or none.
        const auto lowest = valueOf(horses.front());
        const auto highest = valueOf(horses.back());
        if (min <= lowest && highest <= max)
            return first.back();
        if (highest < min || max < lowest)
            return 0;
        const std::size_t below = CountFront([&](int h) { return !(min <= valueOf(h)); });
        const std::size_t upToMax = CountFront([&](int h) { return valueOf(h) <= max; });
        return below < upToMax ? static_cast<THorseMask>(first[upToMax] & ~first[below]) : 0;
    }

private:
    // How many horses from the front of the order hold, holds being true for a front run of it:
    // a search of 8 + 4 + 2 + 1 steps without branches.
    template <typename Holds>
    std::size_t CountFront(const Holds& holds) const
    {
        static_assert(StartNumbers == 15, "the steps of the search cover 15 horses");
        std::size_t n = 0;
        for (std::size_t step = 8; step > 0; step /= 2)
            n += holds(horses[n + step - 1]) ? step : 0;
        return n;
    }
};
