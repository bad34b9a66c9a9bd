#pragma once
// Tests on a value that each race slot of a row adds to (a points sum) or multiplies (a points
// product, the payout interval's product of streck percentages), as the engines walk rows level
// by level: a row whose value lies in min..max passes ("Krav") or fails ("Ta bort"). A test is
// decided at a level when every row below it gets the same verdict; it is then left out below
// the level, or the rows below are not walked at all, and a test that no row can fail is never
// looked at. The levels are the walk's positions 1..7, each a race slot in the walk's order; the
// verdicts are exactly those of a row-by-row test of the value as Kind::Tested takes it.
//
// BoundTests holds the prepared tests and can be shared between threads; each walk keeps the
// tests still open per level in a BoundTests::Levels of its own.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "conditions/horsemask.h"
#include "conditions/horsesbyvalue.h"
#include "conditions/pointsconditions.h"
#include "conditions/rowconditions.h"
#include "model/domain.h"
#include "model/variabl.h"

constexpr int WalkPositions = RaceSlots;
// The most tests of one kind: a sum or product per points condition, and the payout interval.
constexpr std::size_t MaxBoundTests = ConditionCount + 1;

// What start number h at position m adds to a row's value or multiplies it by: [m][h].
using PositionParts = std::array<std::array<std::int64_t, StartNumbers + 1>, WalkPositions + 1>;

// [m][h] from [slot][h]: the values per race slot in the order of a walk whose position m
// takes race slot slotAt[m].
template <typename PerSlot>
PositionParts InWalkOrder(const PerSlot& values, const std::array<int, WalkPositions + 1>& slotAt)
{
    PositionParts parts{};
    for (int m = 1; m <= WalkPositions; ++m)
        for (int h = 1; h <= StartNumbers; ++h)
            parts[m][h] = values[static_cast<std::size_t>(slotAt[static_cast<std::size_t>(m)])][h];
    return parts;
}

// A sum adds the points of its positions and is tested as it is.
// Each kind gives With, the value of a position added, and Plain, the same when the values that
// positions can reach lie within Fits (the points of 32-bit sums always do).
struct SumKind {
    using Bound = std::int64_t;
    static constexpr std::int64_t None = 0;  // the value of no position
    static std::int64_t With(std::int64_t value, std::int64_t part) { return value + part; }
    static std::int64_t Plain(std::int64_t value, std::int64_t part) { return value + part; }
    static bool Fits(std::int64_t, std::int64_t) { return true; }
    static Bound Tested(std::int64_t value) { return value; }
};

// A product multiplies the factors of its positions (0 to 255, so that the product of seven is an
// exact 64-bit integer) and is tested as a double: the exact product rounded once, which is also
// what multiplying the factors as doubles in any order gives, the product of six being exact. A
// streck percentage of a file's absurd streck can be far larger: a product stays at Ceiling,
// above every exact product of seven such factors and every bound of the payout interval, and
// leaves room for the searches' value + 1.
struct ProductKind {
    using Bound = double;
    static constexpr std::int64_t None = 1;
    static constexpr std::int64_t Ceiling = std::int64_t{1} << 62;
    static std::int64_t With(std::int64_t value, std::int64_t part)
    {
        std::int64_t product = 0;
        return __builtin_mul_overflow(value, part, &product) ? Ceiling : std::min(product, Ceiling);
    }
    // With for factors whose products of a row's first positions all lie in 0..Ceiling - 1: no
    // product can overflow or be capped.
    static std::int64_t Plain(std::int64_t value, std::int64_t part) { return value * part; }
    // Whether Plain is exact at a position whose least factor is `least`, the most that the
    // positions up to it multiply to being `most` (multiplied with With): no factor below 0, so
    // that no product exceeds `most`, and `most` not capped.
    static bool Fits(std::int64_t least, std::int64_t most) { return least >= 0 && most < Ceiling; }
    static Bound Tested(std::int64_t value) { return static_cast<double>(value); }
};

// The least v of low..high for which holds(v), holds being false and then true along them;
// high + 1 when there is none.
template <typename Holds>
std::int64_t FirstHolding(std::int64_t low, std::int64_t high, const Holds& holds)
{
    while (low <= high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (holds(middle))
            high = middle - 1;
        else
            low = middle + 1;
    }
    return low;
}

// The payout interval as bounds on the product of the streck percentages: an estimate above the
// highest payout is a product below boundHigh, one below the lowest a product above boundLow.
inline std::pair<double, double> PayoutProductBounds(const PreparedRowConditions& c)
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    return {c.payoutHighOn ? c.boundHigh : -Infinity, c.payoutLowOn ? c.boundLow : Infinity};
}

template <typename Kind>
class BoundTests {
public:
    using Bound = typename Kind::Bound;

private:
    // Declared before Levels, which keeps Open values.
    struct Test {
        Bound min, max;
        bool removeInside;
        PositionParts parts;
    };
    // Where a test is decided at one level, by the value v of positions 1..level: every row
    // below lies within the bounds when allInsideFrom <= v <= allInsideTo, and outside them when
    // v < someInsideFrom or v > someInsideTo.
    struct Decided {
        std::int64_t someInsideFrom, someInsideTo, allInsideFrom, allInsideTo;
        bool removeInside;
        bool AllOutside(std::int64_t v) const { return v < someInsideFrom || v > someInsideTo; }
        bool AllInside(std::int64_t v) const { return allInsideFrom <= v && v <= allInsideTo; }
    };
    struct Open {
        std::size_t test;
        std::int64_t value;  // of positions 1..level
    };

public:
    // At most MaxBoundTests tests are added.
    void Add(Bound min, Bound max, bool removeInside, const PositionParts& parts)
    {
        tests_.push_back({min, max, removeInside, parts});
    }

    // A points sum or product with its mode: "Krav" keeps the rows within the bounds, "Ta bort"
    // removes them, any other mode removes nothing (and is not added).
    void AddPointsTest(Bound min, Bound max, int32 mode, const PositionParts& parts)
    {
        if (mode == PointsModeRequire || mode == PointsModeRemove)
            Add(min, max, mode == PointsModeRemove, parts);
    }

    // After the last Add, with the horses each position can hold (bit h - 1): where each test is
    // decided at each level, and the tests that can remove a row.
    void Prepare(const std::array<THorseMask, WalkPositions + 1>& horses)
    {
        n_ = tests_.size();
        parts_.assign(SlotCell(WalkPositions + 1, 0) * n_, 0);
        decided_.resize(WalkPositions * n_);
        for (std::size_t i = 0; i < n_; ++i) {
            const Test& test = tests_[i];
            for (int m = 1; m <= WalkPositions; ++m)
                for (int h = 1; h <= StartNumbers; ++h)
                    parts_[SlotCell(m, h) * n_ + i] = test.parts[m][h];
            PrepareDecisions(horses, i);
            lastOrder_.push_back(HorsesByValue::Sorted(test.parts[WalkPositions]));
            plain_ = plain_ && PlainFits(test);
        }
        for (std::size_t i = 0; i < n_; ++i) {
            const Decided& at = decided_[i];
            if (at.AllOutside(Kind::None) || at.AllInside(Kind::None))
                removesEveryRow_ = removesEveryRow_ || at.AllInside(Kind::None) == at.removeInside;
            else
                openAtStart_.push_back(i);
        }
    }

    bool RemovesEveryRow() const { return removesEveryRow_; }
    // The tests that some row passes and some row fails.
    std::size_t OpenAtStart() const { return openAtStart_.size(); }

    // The tests still open at each level of one walk, with their values so far.
    class Levels {
    public:
        explicit Levels(const BoundTests& tests) : tests_(tests)
        {
            for (const std::size_t i : tests.openAtStart_)
                open_[0][openCount_[0]++] = {i, Kind::None};
        }

        // The tests of level m - 1 with start number h at position m; false when some test fails
        // every row below.
        bool Advance(int m, int h)
        {
            return tests_.plain_ ? AdvanceWith<Kind::Plain>(m, h) : AdvanceWith<Kind::With>(m, h);
        }

        // The horses of `kept` at the last position whose rows pass the tests still open after
        // positions 1 to the one before it.
        THorseMask Passing(THorseMask kept) const
        {
            return tests_.plain_ ? PassingWith<Kind::Plain>(kept) : PassingWith<Kind::With>(kept);
        }

    private:
        using Step = std::int64_t (*)(std::int64_t, std::int64_t);

        template <Step With>
        bool AdvanceWith(int m, int h)
        {
            openCount_[m] = 0;
            if (openCount_[m - 1] == 0)
                return true;
            const std::int64_t* parts = tests_.parts_.data() + SlotCell(m, h) * tests_.n_;
            const Decided* decided = tests_.decided_.data() + std::size_t(m) * tests_.n_;
            const auto& from = open_[m - 1];
            auto& to = open_[m];
            std::size_t count = 0;
            for (std::size_t j = 0; j < openCount_[m - 1]; ++j) {
                const std::size_t i = from[j].test;
                const std::int64_t value = With(from[j].value, parts[i]);
                const Decided& at = decided[i];
                if (at.AllOutside(value)) {
                    if (!at.removeInside)
                        return false;
                } else if (at.AllInside(value)) {
                    if (at.removeInside)
                        return false;
                } else {
                    to[count++] = {i, value};
                }
            }
            openCount_[m] = count;
            return true;
        }

        template <Step With>
        THorseMask PassingWith(THorseMask kept) const
        {
            constexpr int level = WalkPositions - 1;
            for (std::size_t j = 0; j < openCount_[level] && kept; ++j) {
                const Open& open = open_[level][j];
                const Test& test = tests_.tests_[open.test];
                const auto& last = test.parts[WalkPositions];
                const auto valueOf = [&](int h) { return Kind::Tested(With(open.value, last[h])); };
                const THorseMask inside = tests_.lastOrder_[open.test].Inside(valueOf, test.min, test.max);
                kept &= test.removeInside ? static_cast<THorseMask>(~inside) : inside;
            }
            return kept;
        }

        const BoundTests& tests_;
        // [level]: held in place, so that a walk for a single row costs no allocation.
        std::array<std::array<typename BoundTests::Open, MaxBoundTests>, WalkPositions> open_;
        std::array<std::size_t, WalkPositions> openCount_{};
    };

private:
    // The least and the most that one of the horses adds.
    static std::pair<std::int64_t, std::int64_t> Reach(
        THorseMask horses, const std::array<std::int64_t, StartNumbers + 1>& parts)
    {
        if (horses == 0)
            return {Kind::None, Kind::None};
        std::int64_t low = std::numeric_limits<std::int64_t>::max();
        std::int64_t high = std::numeric_limits<std::int64_t>::min();
        for (int h = 1; h <= StartNumbers; ++h)
            if (horses & HorseBit(h)) {
                low = std::min(low, parts[h]);
                high = std::max(high, parts[h]);
            }
        return {low, high};
    }

    // Whether Kind::Plain gives the test's values exactly, whichever start numbers the positions
    // take: the values are multiplied in the inner loops of the walks, where Kind::With costs a
    // check on every value.
    static bool PlainFits(const Test& test)
    {
        std::int64_t most = Kind::None;
        for (int m = 1; m <= WalkPositions; ++m) {
            const auto [low, high] = Reach(AllHorses, test.parts[m]);
            most = Kind::With(most, high);
            if (!Kind::Fits(low, most))
                return false;
        }
        return true;
    }

    // The values that positions 1..level can reach (above) and that the positions below can
    // add (rest) bound every row below; the thresholds are found by binary search over the
    // values above, so that they hold exactly for the row's value as it is tested.
    void PrepareDecisions(const std::array<THorseMask, WalkPositions + 1>& horses, std::size_t i)
    {
        const Test& test = tests_[i];
        std::array<std::pair<std::int64_t, std::int64_t>, WalkPositions + 1> above, rest;
        above[0] = {Kind::None, Kind::None};
        for (int m = 1; m <= WalkPositions; ++m) {
            const auto [low, high] = Reach(horses[m], test.parts[m]);
            above[m] = {Kind::With(above[m - 1].first, low), Kind::With(above[m - 1].second, high)};
        }
        rest[WalkPositions] = {Kind::None, Kind::None};
        for (int m = WalkPositions - 1; m >= 0; --m) {
            const auto [low, high] = Reach(horses[m + 1], test.parts[m + 1]);
            rest[m] = {Kind::With(rest[m + 1].first, low), Kind::With(rest[m + 1].second, high)};
        }
        for (int m = 0; m < WalkPositions; ++m) {
            const auto [from, to] = above[m];
            const auto lowest = [&](std::int64_t v) { return Kind::Tested(Kind::With(v, rest[m].first)); };
            const auto highest = [&](std::int64_t v) { return Kind::Tested(Kind::With(v, rest[m].second)); };
            Decided& at = decided_[std::size_t(m) * n_ + i];
            at.removeInside = test.removeInside;
            at.someInsideFrom =
                FirstHolding(from, to, [&](std::int64_t v) { return test.min <= highest(v); });
            at.someInsideTo =
                FirstHolding(from, to, [&](std::int64_t v) { return test.max < lowest(v); }) - 1;
            at.allInsideFrom = FirstHolding(from, to, [&](std::int64_t v) { return test.min <= lowest(v); });
            at.allInsideTo =
                FirstHolding(from, to, [&](std::int64_t v) { return test.max < highest(v); }) - 1;
            if (test.max < test.min)
                at.someInsideFrom = to + 1;
        }
    }

    std::vector<Test> tests_;
    std::size_t n_ = 0;
    std::vector<std::int64_t> parts_;       // [m][h][test]
    std::vector<Decided> decided_;          // [level][test]
    std::vector<HorsesByValue> lastOrder_;  // [test]
    std::vector<std::size_t> openAtStart_;  // the tests open at level 0
    bool removesEveryRow_ = false;
    bool plain_ = true;  // Kind::Plain gives every test's values (PlainFits)
};
