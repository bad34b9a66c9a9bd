/*
 * Tests for the view helpers: share and streck texts, system and reduced shares, older-streck cell
 * colours, moving shares into chances, the chance field and group-mark painting. Each test sets
 * only the global tables it needs and reads the result back through a view function. The fixture
 * resets the globals and observers first, so the tests do not depend on their order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "conditions/horsepercent.h"
#include "marks/groupmarks.h"
#include "model/notify.h"
#include "model/variabl.h"
#include "racedata/streck.h"
#include "views/olderstreck.h"
#include "views/percentages.h"

namespace {

// Observers are cleared again in TearDown, so observers left by one test never reach the next.
class Views : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetGlobals();
        ClearObservers();
    }
    void TearDown() override { ClearObservers(); }

    // Both are written because the group tables keep the horse's group number in column 0 and a
    // flag of 1 in that group's own column.
    static void SetGroup(int race, int horse, int group)
    {
        HorseGroups[race][0][horse] = static_cast<byte>(group);
        HorseGroups[race][group][horse] = 1;
    }

    // Single rows whose race-r column holds startNrs[k - 1] for row k; every other race 1.
    static void StoreSingleRows(int race, const std::vector<int>& startNrs)
    {
        for (int k = 1; k <= static_cast<int>(startNrs.size()); ++k)
            for (int r = 1; r <= RaceSlots; ++r)
                RowStore[r][k] = r == race ? startNrs[k - 1] : 1;
        // The built flag must be set too: ReducedShares gives nothing while it is 0, even when
        // rows are stored.
        SingleRowCount = static_cast<int>(startNrs.size());
        SingleRowsBuilt = 1;
    }

    static void GiveEveryPoolRaceStreck()
    {
        for (int race = 1; race <= PoolRaces; ++race) {
            // Values 60 and 39 give a race sum of 99. The text of horse 2 is "9", not "39", which
            // shows that a cell prints the stored text while the sum adds the values.
            StreckValues[HorseIndex(race, 1)] = 60;
            StreckValues[HorseIndex(race, 2)] = 39;
            StreckTexts[race][1] = QStringLiteral("60");
            StreckTexts[race][2] = QStringLiteral("9");
        }
    }
};

TEST_F(Views, ShareTextsAreRightAlignedToFourOrThreeCharacters)
{
    const struct {
        int share;
        const char* text;
    } cases[] = {{0, "   0"}, {7, "   7"}, {42, " 42"}, {10, " 10"}, {100, "100"}};
    for (const auto& c : cases)
        EXPECT_EQ(ShareText(c.share), QString::fromLatin1(c.text)) << c.share;
}

TEST_F(Views, StreckCellsShowTheTextsOnlyWhileEveryPoolRaceHasStreck)
{
    GiveEveryPoolRaceStreck();
    EXPECT_TRUE(RecomputeStreckPresent());
    EXPECT_EQ(StreckCellText(3, 1), QStringLiteral("60"));
    EXPECT_EQ(StreckCellText(3, 2), QStringLiteral("  9"));
    EXPECT_EQ(StreckSumText(3), QStringLiteral("99"));

    // With race 4's values zeroed, streck is no longer present, and the cells show "  0" even
    // though the texts are still stored.
    for (int horse = 1; horse <= StartNumbers; ++horse)
        StreckValues[HorseIndex(4, horse)] = 0;
    EXPECT_FALSE(RecomputeStreckPresent());
    EXPECT_EQ(StreckPresent, 0);
    EXPECT_EQ(StreckCellText(3, 1), QStringLiteral("  0"));
    EXPECT_EQ(StreckSumText(1), QStringLiteral("  0"));
}

TEST_F(Views, StreckOfTheDummyRaceDoesNotCount)
{
    GiveEveryPoolRaceStreck();
    for (int horse = 1; horse <= StartNumbers; ++horse)
        StreckValues[HorseIndex(7, horse)] = 0;
    EXPECT_TRUE(RecomputeStreckPresent());
}

// A race without rows gives every horse a share of 0, not a division by zero.
TEST_F(Views, SharesOfARaceWithoutRowsAreZero)
{
    // Race 1 has 1 and 3 rows out of 4, which gives 25 and 75 per cent. Race 2 has no rows at all.
    RowsPerHorseUnreduced[HorseIndex(1, 1)] = 1;
    RowsPerHorseUnreduced[HorseIndex(1, 2)] = 3;
    ComputeUnreducedPercent();
    EXPECT_EQ(SystemShareText(1, 1), QStringLiteral(" 25"));
    EXPECT_EQ(SystemShareText(1, 2), QStringLiteral(" 75"));
    for (int horse = 1; horse <= StartNumbers; ++horse)
        EXPECT_EQ(SystemShareText(2, horse), QStringLiteral("   0"));
}

TEST_F(Views, OlderCellColourFollowsMarkThenValueThenGroup)
{
    SetGroup(1, 1, GroupA);
    SetGroup(1, 2, GroupB);
    SetGroup(1, 3, GroupC);
    SetGroup(1, 4, GroupD);
    const struct {
        int horse, value;
        Rgb colour;
    } cases[] = {
        {5, 30, OlderWindowTeal}, {5, 0, OlderWindowTeal}, {1, 0, White},   {1, 12, Magenta},
        {2, 1, Yellow},           {3, 100, Aqua},          {4, 50, Silver},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OlderStreckCellColour(1, c.horse, c.value), c.colour) << c.horse << " " << c.value;
}

TEST_F(Views, ReducedSharesRoundHalfToEven)
{
    // Race 2 over 8 rows: horse 1 has 1/8 = 12.5, which rounds to 12; horse 2 has 3/8 = 37.5,
    // which rounds to 38; horse 3 has 4/8 = 50. Race 5 is always 9 and race 7 is always 1, so each
    // of those horses gets 100. Horse 4 of race 2 never occurs and gets 0.
    StoreSingleRows(2, {1, 2, 2, 2, 3, 3, 3, 3});
    for (int k = 1; k <= 8; ++k)
        RowStore[5][k] = 9;
    const auto shares = ReducedShares();
    ASSERT_TRUE(shares);
    EXPECT_EQ((*shares)[HorseIndex(2, 1)], 12);  // 12.5
    EXPECT_EQ((*shares)[HorseIndex(2, 2)], 38);  // 37.5
    EXPECT_EQ((*shares)[HorseIndex(2, 3)], 50);
    EXPECT_EQ((*shares)[HorseIndex(5, 9)], 100);
    EXPECT_EQ((*shares)[HorseIndex(7, 1)], 100);
    EXPECT_EQ((*shares)[HorseIndex(2, 4)], 0);
}

// Coupons hold horse masks, not start numbers: they are no single rows to count.
TEST_F(Views, ReducedSharesNeedStoredSingleRows)
{
    // Shares are computed only with rows stored and the built flag set. A start number of 0x7FFF
    // in row 2 still lets horse 1 count 1 row of 2, which gives 50.
    EXPECT_FALSE(ReducedShares());
    StoreSingleRows(1, {1, 2});
    SingleRowsBuilt = 0;
    EXPECT_FALSE(ReducedShares());
    StoreSingleRows(1, {1, 0x7FFF});
    const auto shares = ReducedShares();
    ASSERT_TRUE(shares);
    EXPECT_EQ((*shares)[HorseIndex(1, 1)], 50);
}

TEST_F(Views, TransferWritesTheLowByteOfEveryUnreducedShare)
{
    UnreducedPercent[HorseIndex(1, 1)] = 42;
    // 0x107 keeps only its low byte, 7. The 55 at race 3, horse 3 becomes 0, which shows that
    // every entry is overwritten, not only the nonzero ones.
    UnreducedPercent[HorseIndex(6, 15)] = 0x100 + 7;
    ReductionPoints[HorseIndex(3, 3)] = 55;
    TransferUnreducedSharesToChances();
    EXPECT_EQ(ReductionPoints[HorseIndex(1, 1)], 42);
    EXPECT_EQ(ReductionPoints[HorseIndex(6, 15)], 7);
    EXPECT_EQ(ReductionPoints[HorseIndex(3, 3)], 0);
}

TEST_F(Views, ChanceFieldKeepsTheOldValueUnlessGivenZeroToHundred)
{
    const byte& chance = ReductionPoints[HorseIndex(2, 4)];
    const struct {
        const char* text;
        int stored;
        const char* restored;  // nullptr: the field keeps the text
    } cases[] = {{"40", 40, nullptr}, {"", 40, nullptr},     {"101", 40, nullptr}, {"-1", 40, nullptr},
                 {"0", 0, nullptr},   {"100", 100, nullptr}, {"1a", 100, "100"}};
    for (const auto& c : cases) {
        const auto restored = EnterOlderChance(2, 4, QString::fromLatin1(c.text));
        EXPECT_EQ(chance, c.stored) << c.text;
        EXPECT_EQ(restored.has_value(), c.restored != nullptr) << c.text;
        if (restored && c.restored) {
            EXPECT_EQ(*restored, QString::fromLatin1(c.restored));
        }
    }
    // 60 plus the 100 left by the last case gives 160.
    ReductionPoints[HorseIndex(2, 1)] = 60;
    EXPECT_EQ(ChanceSum(2), 160);
}

TEST_F(Views, GroupMarksRepaintPaintsOnlyFlagsOfExactlyOne)
{
    // A flag of 1 counts as painted and a flag of 2 does not. With flags in both B and D,
    // PaintedGroupOf gives D. Race 7, horse 1 is expected to give GroupA with no flag set by this
    // test.
    HorseGroups[4][GroupB][7] = 1;
    HorseGroups[4][GroupD][7] = 1;
    HorseGroups[5][GroupA][2] = 2;
    EXPECT_TRUE(IsPaintedInGroup(4, GroupB, 7));
    EXPECT_TRUE(IsPaintedInGroup(4, GroupD, 7));
    EXPECT_EQ(PaintedGroupOf(4, 7), GroupD);
    EXPECT_FALSE(IsPaintedInGroup(5, GroupA, 2));
    EXPECT_EQ(PaintedGroupOf(5, 2), 0);
    EXPECT_EQ(PaintedGroupOf(7, 1), GroupA);
}

}  // namespace
