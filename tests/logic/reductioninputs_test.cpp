/*
 * Tests the reduction inputs: the points edit, transfers into ReductionPoints, the single-row
 * target, the random code, the payout limits and the streck grid. Each handler parses text, stores
 * into globals the fixture resets, and returns or exposes the text the window should show. Invalid
 * text keeps the old value and shows it again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/variabl.h"
#include "platform/random.h"
#include "racedata/streck.h"
#include "reduction/payoutlimits.h"
#include "reduction/percentdisplays.h"
#include "reduction/pointsentry.h"
#include "reduction/randomcode.h"

namespace {

class ReductionInputsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetGlobals(); }
};

// Code 312 is race 3 horse 12, as HorseIndex(3, 12) shows. Whole numbers 0–100 are stored, with
// leading zeros allowed; anything else keeps the old 25 and shows it. Shown values are padded by
// digit count: "   7" for one digit, " 42" for two, "100" for three.
TEST_F(ReductionInputsTest, PointsEditStoresWholeNumbersUpTo100AndShowsThemPadded)
{
    struct Case {
        QString typed;
        int stored;
        QString shown;
    };
    const std::vector<Case> cases = {
        {"7", 7, "   7"},   {"42", 42, " 42"}, {"100", 100, "100"}, {"007", 7, "   7"},
        {"101", 25, " 25"}, {"-1", 25, " 25"}, {"abc", 25, " 25"},  {"", 25, " 25"},
    };
    for (const Case& c : cases) {
        ReductionPoints[HorseIndex(3, 12)] = 25;
        EXPECT_EQ(CommitReducePointEdit(312, c.typed), c.shown) << c.typed.toStdString();
        EXPECT_EQ(ReductionPoints[HorseIndex(3, 12)], c.stored) << c.typed.toStdString();
    }
    // 816 names race 8, which has no slot, so the typed text is returned and nothing is stored.
    EXPECT_EQ(CommitReducePointEdit(816, "5"), "5");  // no such horse: nothing stored
}

TEST_F(ReductionInputsTest, TransfersFillThePointsFromTheirSource)
{
    StreckValues[HorseIndex(1, 2)] = 31;
    StreckValues[HorseIndex(6, 15)] = 140;
    ReductionPoints[HorseIndex(7, 1)] = 1;
    // The streck transfer copies StreckValues capped at 100 (140 becomes 100), zeroes other cells
    // of races 1–6 and leaves race 7 alone, so its 1 stays.
    TransferStreckToPoints();
    EXPECT_EQ(ReductionPoints[HorseIndex(1, 2)], 31);
    EXPECT_EQ(ReductionPoints[HorseIndex(6, 15)], 100);
    EXPECT_EQ(ReductionPoints[HorseIndex(3, 1)], 0);
    EXPECT_EQ(ReductionPoints[HorseIndex(7, 1)], 1);

    CondPoints[7][1][5] = 9;
    CondPoints[2][4][5] = 60;
    // The condition transfer writes all seven races from condition 5 and zeroes cells that
    // condition leaves at 0.
    TransferConditionToPoints(5);
    EXPECT_EQ(ReductionPoints[HorseIndex(7, 1)], 9);
    EXPECT_EQ(ReductionPoints[HorseIndex(2, 4)], 60);
    EXPECT_EQ(ReductionPoints[HorseIndex(1, 2)], 0);

    UnreducedPercent[HorseIndex(4, 4)] = 45;
    TransferUnreducedToPoints();
    EXPECT_EQ(ReductionPoints[HorseIndex(4, 4)], 45);
    EXPECT_EQ(ReductionPoints[HorseIndex(7, 1)], 0);

    PointsCondNames[100] = QStringLiteral("favoriter");
    EXPECT_EQ(PointsConditionComment(100), "favoriter");
    EXPECT_EQ(PointsConditionComment(101), "");
}

// A number is stored, a negative one becomes 0, and empty text keeps 300. Text that is not a
// number keeps the target and returns "300" to put back in the edit. Empty text, negatives and
// leading zeros are flagged as questionable.
TEST_F(ReductionInputsTest, TargetEditKeepsANumberAndQuestionsOddTexts)
{
    struct Case {
        QString text;
        int32 target;
        bool replaced;
        bool questioned;
    };
    const std::vector<Case> cases = {
        {"450", 450, false, false}, {"", 300, false, true},   {"-20", 0, false, true},
        {"0042", 42, false, true},  {"4x", 300, true, false},
    };
    for (const Case& c : cases) {
        SingleRowTarget = 300;
        const std::optional<QString> replacement = ChangeSingleRowTarget(c.text);
        EXPECT_EQ(SingleRowTarget, c.target) << c.text.toStdString();
        EXPECT_EQ(replacement.has_value(), c.replaced) << c.text.toStdString();
        if (!replacement) {
            EXPECT_EQ(SingleRowTargetTextQuestionable(c.text), c.questioned) << c.text.toStdString();
        }
    }
    EXPECT_EQ(ChangeSingleRowTarget("4x"), QString("300"));
}

// Only a whole integer replaces the fallback 765. The seed for -7 is 4294967289, which is 2^32 -
// 7, the code taken as an unsigned 32-bit value.
TEST_F(ReductionInputsTest, RandomCodeAndPayoutLimitsTakeOnlyIntegers)
{
    EXPECT_EQ(RandomCodeFromText("12a", 765), 765);
    EXPECT_EQ(RandomCodeFromText("", 765), 765);
    EXPECT_EQ(RandomCodeFromText("-", 765), 765);
    EXPECT_EQ(RandomCodeFromText("0042", 765), 42);
    SeedFromRandomCode(-7);
    EXPECT_EQ(RandSeed(), 4294967289u);

    // The maximum is capped at 100000000 and the minimum floored at 0. A text that keeps the limit
    // unchanged leaves built coupons alone. A real change clears CouponsBuilt but not
    // SingleRowsBuilt, and sets the Radantal label to "x".
    EXPECT_EQ(ChangePayoutMax("150000000"), "100000000");
    EXPECT_EQ(PayoutMax, 100000000);
    EXPECT_EQ(ChangePayoutMin("-5"), "0");
    PayoutMin = 2000;
    CouponsBuilt = 1;
    SingleRowsBuilt = 1;
    EXPECT_EQ(ChangePayoutMin(""), "2000");
    EXPECT_EQ(CouponsBuilt, 1) << "a text that leaves the limit changes no row";
    EXPECT_EQ(ChangePayoutMin("2500"), "2500");
    EXPECT_EQ(CouponsBuilt, 0);
    EXPECT_EQ(SingleRowsBuilt, 1);
    EXPECT_EQ(ResultLabels.Radantal, "x");
}

// Raw StreckTexts are shown, padded to three characters ("7" becomes "  7"), only while races 1–6
// all have streck; the sum comes from the values, 60 + 41 = 101. Zeroing race 4 makes
// StreckPresent 0, and cells and sums then show "  0".
TEST_F(ReductionInputsTest, StreckGridShowsRawStreckOnlyWhenEveryRaceHasIt)
{
    for (int r = 1; r <= 6; ++r) {
        StreckValues[HorseIndex(r, 1)] = 60;
        StreckValues[HorseIndex(r, 2)] = 41;
        StreckTexts[r][1] = "60";
        StreckTexts[r][2] = "7";
    }
    RecomputeStreckPresent();
    EXPECT_EQ(StreckCellText(1, 1), "60");
    EXPECT_EQ(StreckCellText(1, 2), "  7");
    EXPECT_EQ(StreckSumText(1), "101");

    StreckValues[HorseIndex(4, 1)] = 0;
    StreckValues[HorseIndex(4, 2)] = 0;
    RecomputeStreckPresent();
    EXPECT_EQ(StreckPresent, 0);
    EXPECT_EQ(StreckCellText(1, 1), "  0");
    EXPECT_EQ(StreckSumText(1), "  0");
}

}  // namespace
