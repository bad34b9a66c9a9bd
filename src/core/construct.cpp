/*
 * Turns construction steps into the main window's result texts in ResultLabels and records the
 * builder mode. Painting is left to the caller.
 */
#include "core/construct.h"

#include "model/variabl.h"

namespace {

const QString NoCount = QStringLiteral("x");

// Radantal and Raderoreduc always show the same row count.
void ShowRowCount(const QString& rows)
{
    ResultLabels.Radantal = rows;
    ResultLabels.Raderoreduc = rows;
}

// Every count label shows "x" and the price is hidden; the reduction grade and system buttons are
// left as they were.
void ShowNoSystem()
{
    ShowRowCount(NoCount);
    ResultLabels.Kup = NoCount;
    ResultLabels.PriceVisible = false;
}

// A built system and its reduction grade as the reduction window shows it after a build ("0 %";
// a load that keeps its saved flags recounts the grade afterwards).
void ShowSystem(int32 rows, int32 coupons, const PriceTexts& price,
                const CouponReductionTexts& reductionWindow)
{
    ShowRowCount(QString::number(rows));
    ResultLabels.Kup = QString::number(coupons);
    ResultLabels.Reducgrad = reductionWindow.percent;
    ResultLabels.Prisrader = price.rows;
    ResultLabels.Prisavg = price.fees;
    ResultLabels.Pristot = price.total;
    ResultLabels.PriceVisible = true;
    ResultLabels.SystemButtonsEnabled = true;
}

bool AnySwitchOn(const TConditionSwitches& s)
{
    // Any one of the four switches sends the construction through the row engine.
    return s.startNumbers || s.points || s.otherNumbers || s.payout;
}

}  // namespace

void BeginCouponConstruction()
{
    SingleRowsBuilt = 0;
    ResultLabels.ReducgradVisible = true;
    BuildCouponsAfterRows = 1;
    ShowNoSystem();
}

Builder ChooseBuilder()
{
    const bool rows = AnySwitchOn(ConditionSwitches);
    // The mode is recorded before the build starts, so a later load or rebuild can pick the same
    // builder.
    GroupSystemBuilt = rows ? 0 : 1;
    return rows ? Builder::RowEngine : Builder::GroupSystem;
}

void PublishRunningRowCount(int32 rows)
{
    ShowRowCount(QString::number(rows));
}

void PublishRunningCouponCount(int32 coupons)
{
    ResultLabels.Kup = QString::number(coupons);
}

bool PublishConstructionOutcome(const ConstructionResult& result, const TResultLabels& shownBefore)
{
    // BeginCouponConstruction sets BuildCouponsAfterRows to 1, so this case is only a plain row
    // count. For example, "Avbryt" during "Beräkna radantal" while coupons are built brings back
    // the labels from before the run; a cancelled construction shows no system instead.
    const bool countStoppedWithSystemLeft = result.outcome == ConstructionOutcome::Cancelled &&
                                            BuildCouponsAfterRows == 0 &&
                                            (CouponsBuilt == 1 || SingleRowsBuilt == 1);
    if (countStoppedWithSystemLeft) {
        ResultLabels = shownBefore;
        return true;
    }
    switch (result.outcome) {
        case ConstructionOutcome::RowsCounted:
            ShowRowCount(QString::number(result.rowsAccepted));
            return true;
        case ConstructionOutcome::SystemBuilt:
            ShowSystem(RowsKept, result.couponCount, result.price, result.reductionWindow);
            return true;
        case ConstructionOutcome::TooManyCoupons:
        case ConstructionOutcome::Cancelled:
            ShowNoSystem();
            return true;
        case ConstructionOutcome::AlreadyRunning:
            return false;
    }
    return false;
}

void PublishGroupSystemOutcome(const GroupSystemResult& result)
{
    if (result.couponsExist) {
        ShowSystem(RowsKept, result.couponCount, result.price, result.reductionWindow);
        return;
    }
    // Without coupons the row label shows 0 but Raderoreduc keeps its old text.
    ResultLabels.Radantal = QString::number(0);
    ResultLabels.Kup = QString::number(result.couponCount);
    ResultLabels.PriceVisible = false;
}
