/*
 * Checks the main window's actions on the program's global state: starting a grading, telling
 * whether the system is unsaved, starting a construction or a varying reduction, choosing the
 * builder, and publishing a construction's outcome into ResultLabels. Every function here reads
 * and writes shared globals, so the fixture resets them before each test. The table-driven tests
 * set every flag a case depends on rather than relying on what the previous case left.
 */
#include <gtest/gtest.h>

#include "core/construct.h"
#include "core/mainactions.h"
#include "model/variabl.h"
#include "racedata/streck.h"
#include "sysfile/systemfile.h"

namespace {

class MainActionLogic : public ::testing::Test {
protected:
    void SetUp() override { ResetGlobals(); }
};

TEST_F(MainActionLogic, GradingStartsOverAndNeedsABuiltSystem)
{
    struct Case {
        flag coupons, singleRows, saved;
    };
    // CouponsSaved varies independently of the other two flags, so the cases show it plays no part
    // in whether grading may start.
    const Case cases[] = {
        {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 1}, {1, 0, 1}, {0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.coupons) << int(c.singleRows) << int(c.saved));
        CouponsBuilt = c.coupons;
        SingleRowsBuilt = c.singleRows;
        CouponsSaved = c.saved;
        // Graded is set before each call so the test sees it cleared even when BeginGrading
        // refuses, as in the all-zero case.
        Graded = 1;
        EXPECT_EQ(BeginGrading(), c.coupons == 1 || c.singleRows == 1);
        EXPECT_EQ(Graded, 0);
    }
}

// The system is unsaved exactly when what "Spara system" writes differs from what it wrote or
// read last: a table the file carries counts, back where it was it no longer does, and what the
// file of "Spara system" leaves out (the graded round, the flags of saving) never counts.
TEST_F(MainActionLogic, UnsavedSystemMeansTheSaveWouldWriteOtherBytes)
{
    EXPECT_TRUE(UnsavedSystemExists()) << "nothing kept as saved yet";
    // From here on, what a save would write now is the reference that later checks compare
    // against.
    KeepSystemAsSaved();
    EXPECT_FALSE(UnsavedSystemExists());

    const byte first = ReserveOrder[1][1];
    // The new value is 2 unless the entry already holds 2, so it always differs from first.
    ReserveOrder[1][1] = first == 2 ? 3 : 2;
    EXPECT_TRUE(UnsavedSystemExists());
    // Putting the old value back makes the system count as saved again, so the check compares
    // content rather than a flag set by edits.
    ReserveOrder[1][1] = first;
    EXPECT_FALSE(UnsavedSystemExists());

    // Only fields outside the saved file are changed, and none of them makes the system unsaved.
    SaveRoundInFile = 1;
    SavedRoundAux = 1;
    CorrectRow[1] = 4;
    PayoutPerHits[2] = 1000;
    CouponsSaved = 1;
    Graded = 1;
    EXPECT_FALSE(UnsavedSystemExists());
}

TEST_F(MainActionLogic, VaryingReductionGivesUpTheCouponsAndHidesTheGrade)
{
    CouponsBuilt = 1;
    BeginVaryingReduction();
    EXPECT_EQ(CouponsBuilt, 0);
    EXPECT_FALSE(ResultLabels.ReducgradVisible);
    BeginCouponConstruction();
    EXPECT_TRUE(ResultLabels.ReducgradVisible);
}

TEST_F(MainActionLogic, CouponViewerStartsAtTheFirstKeptCouponOrAtNone)
{
    KeptCouponCount = 2;
    // KeptCoupons is indexed from 1, so entry 1 is the first kept coupon.
    KeptCoupons[1] = 7;
    CurrentCouponPos = 5;
    // Without built coupons the viewer shows coupon 0, yet the position still goes back to 1 from
    // 5.
    SelectFirstKeptCoupon();
    EXPECT_EQ(CurrentCoupon, 0);  // no coupons built
    EXPECT_EQ(CurrentCouponPos, 1);
    CouponsBuilt = 1;
    SelectFirstKeptCoupon();
    EXPECT_EQ(CurrentCoupon, 7);
    KeptCouponCount = 0;
    // With no kept coupons the coupon is 0 even though coupons are built.
    SelectFirstKeptCoupon();
    EXPECT_EQ(CurrentCoupon, 0);
}

TEST_F(MainActionLogic, StreckPresentFollowsEveryRaceHavingStreck)
{
    EXPECT_FALSE(RecomputeStreckPresent());
    EXPECT_EQ(StreckPresent, 0);
    // Streck on the first horse of each race from 1 to PoolRaces is enough for the flag to be set.
    for (int race = 1; race <= PoolRaces; ++race)
        StreckValues[HorseIndex(race, 1)] = 100;
    EXPECT_TRUE(RecomputeStreckPresent());
    EXPECT_EQ(StreckPresent, 1);
}

TEST_F(MainActionLogic, ABeginningConstructionShowsNoSystemAndMergesCoupons)
{
    SingleRowsBuilt = 1;
    // Labels from a finished system, so the test can see the construction replace them with x and
    // hide the price.
    ResultLabels = {"12", "12", "3", "25 %", true};
    BeginCouponConstruction();
    EXPECT_EQ(SingleRowsBuilt, 0);
    EXPECT_EQ(BuildCouponsAfterRows, 1);
    EXPECT_EQ(ResultLabels.Radantal, "x");
    EXPECT_EQ(ResultLabels.Raderoreduc, "x");
    EXPECT_EQ(ResultLabels.Kup, "x");
    EXPECT_FALSE(ResultLabels.PriceVisible);
}

TEST_F(MainActionLogic, AnySwitchChoosesTheRowEngine)
{
    // After ResetGlobals no condition switch is on, so the group system is chosen and marked
    // built.
    EXPECT_EQ(ChooseBuilder(), Builder::GroupSystem);
    EXPECT_EQ(GroupSystemBuilt, 1);
    for (bool TConditionSwitches::*entry : {&TConditionSwitches::startNumbers, &TConditionSwitches::points,
                                            &TConditionSwitches::otherNumbers, &TConditionSwitches::payout}) {
        // Clearing the switches before each entry leaves exactly one switch on per pass. This
        // shows that each switch alone sends the work to the row engine and clears
        // GroupSystemBuilt.
        ConditionSwitches = {};
        ConditionSwitches.*entry = true;
        EXPECT_EQ(ChooseBuilder(), Builder::RowEngine);
        EXPECT_EQ(GroupSystemBuilt, 0);
    }
}

TEST_F(MainActionLogic, OutcomesOfTheEngineInTheResultLabels)
{
    RowsKept = 40;
    ConstructionResult built;
    built.outcome = ConstructionOutcome::SystemBuilt;
    built.couponCount = 3;
    built.price = {QStringLiteral("40"), QStringLiteral("6"), QStringLiteral("46")};
    EXPECT_TRUE(PublishConstructionOutcome(built, ResultLabels));
    // The row label comes from RowsKept, 40, not from couponCount, and the total price is the
    // third price string.
    EXPECT_EQ(ResultLabels.Radantal, "40");
    EXPECT_EQ(ResultLabels.Kup, "3");
    EXPECT_EQ(ResultLabels.Pristot, "46");
    EXPECT_TRUE(ResultLabels.PriceVisible);
    EXPECT_TRUE(ResultLabels.SystemButtonsEnabled);

    ConstructionResult counted;
    // A result left at its default outcome with only rowsAccepted set: both row labels show 17,
    // and Kup keeps the 3 from the previous call.
    counted.rowsAccepted = 17;
    EXPECT_TRUE(PublishConstructionOutcome(counted, ResultLabels));
    EXPECT_EQ(ResultLabels.Radantal, "17");
    EXPECT_EQ(ResultLabels.Raderoreduc, "17");
    EXPECT_EQ(ResultLabels.Kup, "3");

    ConstructionResult refused;
    refused.outcome = ConstructionOutcome::AlreadyRunning;
    // AlreadyRunning returns false and leaves the labels as they were.
    EXPECT_FALSE(PublishConstructionOutcome(refused, ResultLabels));
    EXPECT_EQ(ResultLabels.Radantal, "17");

    for (ConstructionOutcome none : {ConstructionOutcome::TooManyCoupons, ConstructionOutcome::Cancelled}) {
        ConstructionResult result;
        result.outcome = none;
        EXPECT_TRUE(PublishConstructionOutcome(result, ResultLabels));
        EXPECT_EQ(ResultLabels.Radantal, "x");
        EXPECT_EQ(ResultLabels.Kup, "x");
        EXPECT_FALSE(ResultLabels.PriceVisible);
    }
}

// A row count stopped by "Avbryt" leaves a built system (coupons or single rows) as it was: the
// labels show its counts again. A stopped construction, or a count without a system, shows "x".
TEST_F(MainActionLogic, StoppedRowCountShowsTheSystemThatRemains)
{
    TResultLabels system;
    system.Radantal = system.Raderoreduc = QStringLiteral("64");
    system.Kup = QStringLiteral("2");
    system.PriceVisible = true;
    system.Pristot = QStringLiteral("70");
    ConstructionResult stopped;
    stopped.outcome = ConstructionOutcome::Cancelled;
    stopped.rowsAccepted = 12;
    struct Case {
        const char* name;
        flag buildCoupons, couponsBuilt, singleRowsBuilt;
        bool systemShown;
    };
    const Case cases[] = {
        {"count, coupons built", 0, 1, 0, true},
        {"count, single rows built", 0, 0, 1, true},
        {"count, no system", 0, 0, 0, false},
        {"construction", 1, 1, 0, false},
    };
    for (const Case& c : cases) {
        ResultLabels = {};
        BuildCouponsAfterRows = c.buildCoupons;
        CouponsBuilt = c.couponsBuilt;
        SingleRowsBuilt = c.singleRowsBuilt;
        // A running count is shown first, as it would be while the engine works. The outcome then
        // decides whether the system passed as the second argument comes back or x is shown.
        PublishRunningRowCount(12);
        EXPECT_TRUE(PublishConstructionOutcome(stopped, system)) << c.name;
        EXPECT_EQ(ResultLabels.Radantal, c.systemShown ? "64" : "x") << c.name;
        EXPECT_EQ(ResultLabels.Raderoreduc, c.systemShown ? "64" : "x") << c.name;
        EXPECT_EQ(ResultLabels.Kup, c.systemShown ? "2" : "x") << c.name;
        EXPECT_EQ(ResultLabels.PriceVisible, c.systemShown) << c.name;
    }
}

TEST_F(MainActionLogic, GroupSystemWithoutCouponsShowsNoRowsAndNoPrice)
{
    GroupSystemResult result;
    result.couponCount = 0;
    result.couponsExist = false;
    // PriceVisible starts true so the test proves the publish turns it off. With no coupons the
    // counts read 0, not x.
    ResultLabels.PriceVisible = true;
    PublishGroupSystemOutcome(result);
    EXPECT_EQ(ResultLabels.Radantal, "0");
    EXPECT_EQ(ResultLabels.Kup, "0");
    EXPECT_FALSE(ResultLabels.PriceVisible);
}

}  // namespace
