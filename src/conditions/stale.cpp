/*
 * Carries out the rows-stale reset and decides whether giving up built work needs a question.
 * MarkRowsStale clears the built-system flags and, through ShowNoSystemCounts, writes "x" into
 * ResultLabels and emits Events::ResultsStale. A guarded reset is skipped when ResultsStaleShown
 * is already 1 and the labels still show nothing built. QuestionBeforeGivingUpWork picks the
 * question from the saved and built flags, and MayGiveUpUnsavedWork passes it to the window's
 * yes/no callback.
 */
#include "conditions/stale.h"

#include "model/notify.h"
#include "model/variabl.h"

namespace {

const QString NoCount = QStringLiteral("x");

// Nothing that the reset would clear is shown or set: the counts read "x", no price, no system.
bool ResultsStillShownStale(const StaleResetOptions& options)
{
    const TResultLabels& shown = ResultLabels;
    return shown.Radantal == NoCount && shown.Raderoreduc == NoCount && shown.Kup == NoCount &&
           !shown.PriceVisible && CouponsBuilt == 0 && (!options.clearSingleRows || SingleRowsBuilt == 0);
}

}  // namespace

bool MarkRowsStale(const StaleResetOptions& options)
{
    const EventBatch batch;
    if (options.onceGuard) {
        // holdBack is computed before ResultsStaleShown is set, so the first guarded call after a
        // window sets the flag back to 0 always runs the full reset.
        const bool holdBack = ResultsStaleShown != 0 && ResultsStillShownStale(options);
        ResultsStaleShown = 1;
        if (holdBack)
            return false;
    }
    ShowNoSystemCounts();
    if (options.zeroReductionGrade)
        ResultLabels.Reducgrad = QStringLiteral("0 %");
    UnreducedPercentValid = 0;
    CouponsBuilt = 0;
    if (options.clearSingleRows)
        SingleRowsBuilt = 0;
    if (options.clearRowTotals)
        RowsKept = RowsConstructed = 0;
    CouponsSaved = 0;
    return true;
}

void ShowNoSystemCounts()
{
    ResultLabels.Radantal = NoCount;
    ResultLabels.Raderoreduc = NoCount;
    ResultLabels.Kup = NoCount;
    ResultLabels.PriceVisible = false;
    Events::ResultsStale.Emit();
}

void MarkRowsStaleStartNr()
{
    MarkRowsStale(StaleStartNr);
}

void MarkRowsStaleMain()
{
    MarkRowsStale(StaleMain);
}

QString QuestionBeforeGivingUpWork(GivenUp given)
{
    // Saved coupons win over both questions: nothing unsaved would be lost.
    if (CouponsSaved == 1)
        return QString();
    if (given == GivenUp::System && SingleRowsBuilt == 1)
        return SingleRowsGoQuestion;
    // Built coupons are asked about only when some were reduced by hand, or when the coupon system
    // itself is left.
    if (CouponsBuilt == 1 && (CouponsReduced == 1 || given == GivenUp::CouponSystem))
        return CouponsGoQuestion;
    return QString();
}

bool MayGiveUpUnsavedWork(YesNoQuestion ask, GivenUp given)
{
    const QString question = QuestionBeforeGivingUpWork(given);
    return question.isEmpty() || ask(question);
}
