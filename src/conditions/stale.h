#pragma once
// Rows-stale reset: what every change of a mark or a condition runs, so that nothing shown
// claims a system that no longer matches its inputs.
//
// The reset deletes nothing. It shows "x" as the main window's row count (LabelRadantal),
// rows before coupon reduction (LRaderoreduc) and coupon count (LabelKup), hides the price
// labels (Prisrader, Prisavg, Pristot, and with them their captions), and clears
// UnreducedPercentValid, CouponsBuilt and CouponsSaved. The windows that edit inputs differ in
// four points, chosen by the options:
//
//   StaleOtherConditions  other number conditions window (the guarded copy)
//   StaleStartNr          start-number conditions window and the payout-interval limits
//   StalePoints           points-conditions window (guarded; keeps the row totals)
//   StaleMain             main window: condition switches, winner counts, ABCD list and
//                         ABCD group conditions
//   StaleAfterMarking     the recount after marking and the clear actions
//
// The guarded copies run only while ResultsStaleShown is 0 and then set it to 1; the
// other-conditions and points-conditions windows set it back to 0 on activation and after
// their own row counts. The guard holds a reset back only while the results still show
// stale: once a construction, a row count or a reduction has shown counts again, the next
// change resets them even without a new activation.
//
// The texts of the result labels live in ResultLabels (model/variabl.h). Every reset that runs calls
// Events::ResultsStale.Emit(); the main window repaints the labels from ResultLabels then. The
// builders write their counts into ResultLabels too.

#include <QString>

#include "model/domain.h"

struct StaleResetOptions {
    bool onceGuard;           // reset nothing while ResultsStaleShown is 1 and the results
                              // still show stale, then set it
    bool clearSingleRows;     // SingleRowsBuilt := 0
    bool clearRowTotals;      // RowsKept, RowsConstructed := 0
    bool zeroReductionGrade;  // LReducgrad shows "0 %"
};

inline constexpr StaleResetOptions StaleOtherConditions{true, true, true, false};
inline constexpr StaleResetOptions StaleStartNr{false, false, true, false};
inline constexpr StaleResetOptions StalePoints{true, true, false, true};
inline constexpr StaleResetOptions StaleMain{false, true, true, false};
inline constexpr StaleResetOptions StaleAfterMarking{false, true, true, true};

// Runs the reset with the given options; returns false when the once-guard held it back.
bool MarkRowsStale(const StaleResetOptions& options = StaleOtherConditions);
// The result labels of no built system: "x" as the three counts and no price.
void ShowNoSystemCounts();
// The copy of the start-number conditions window (no guard, single rows kept).
void MarkRowsStaleStartNr();
// The main window's copy (no guard, every flag and total cleared, grade untouched).
void MarkRowsStaleMain();

// The questions asked before an action gives up the built single rows or the built coupons.
inline const QString SingleRowsGoQuestion = QStringLiteral("Enkelraderna raderas. Är det OK?    ");
inline const QString CouponsGoQuestion = QStringLiteral("Kupongerna raderas. Är det OK?    ");

// What an action gives up of the built system: all of it; only built coupons (the start-number
// conditions' reset, StaleStartNr, keeps built single rows); or the coupon system as such, which
// "Varierande reducering" leaves for single rows of its own, keeping built single rows too.
enum class GivenUp { System, Coupons, CouponSystem };
constexpr GivenUp GivenUpBy(const StaleResetOptions& reset)
{
    return reset.clearSingleRows ? GivenUp::System : GivenUp::Coupons;
}

// The one rule for every question before an action gives up a built system: it asks only where
// work not saved (CouponsSaved) would go that no rebuild makes again, built single rows
// (SingleRowsGoQuestion; drawn rows cannot be drawn again) or built coupons of which some were
// dropped by hand in "Reducera kuponger" (CouponsGoQuestion: a rebuild keeps every coupon). Empty
// when there is nothing to ask about: saved work stays in the file, uncut coupons come back the
// same from a rebuild. Only where the user leaves the coupon system as such (GivenUp::CouponSystem)
// are coupons not saved asked about, cut by hand or not.
QString QuestionBeforeGivingUpWork(GivenUp given = GivenUp::System);

// How every window asks it before a change that would give the work up: true when there is
// nothing to ask or ask (the window's yes/no box) answers yes; false when the change is to be left
// undone, its control showing the tables again.
using YesNoQuestion = bool (*)(const QString& question);
bool MayGiveUpUnsavedWork(YesNoQuestion ask, GivenUp given = GivenUp::System);
