#include "sysfile/sysload.h"

#include <algorithm>
#include <cstdint>

#include "conditions/abcdlist.h"
#include "conditions/groupconditions.h"
#include "conditions/keptcoupons.h"
#include "conditions/patternplanes.h"
#include "conditions/price.h"
#include "conditions/startnrconditions.h"
#include "conditions/winnercounts.h"
#include "marks/recount.h"
#include "model/notify.h"
#include "model/patterns.h"
#include "model/variabl.h"
#include "output/reserves.h"
#include "sysfile/systemfile.h"

namespace {

const QString NoCount = QStringLiteral("x");

void ResetPayoutInterval()
{
    PayoutMin = 0;
    PayoutMax = PayoutCeiling;
    ConditionSwitches.payout = false;
}

// Race 0 of the cells holds each condition's number of selected cells: the file sets it.
void ResetGroupConditions()
{
    for (int race = 1; race <= RaceSlots; ++race)
        FillBytes(GroupCondCells[race], 0);
    SetPatternPlane(PlaneGroupConditions, 1);
    FillBytes(GroupCondForbiddenHits, 0);
    for (int hits = 0; hits <= RaceSlots; ++hits)
        std::fill(std::begin(GroupCondUnreachableHits[hits]) + 1, std::end(GroupCondUnreachableHits[hits]),
                  flag{1});
    GroupCondCount = 0;
}

int32 GroupSize(int race, int group)
{
    return HorseGroups[race][group][0];
}

int32 MarkedInSlot(int race)
{
    int32 horses = 0;
    for (int group = GroupA; group <= GroupD; ++group)
        horses += GroupSize(race, group);
    return horses;
}

// The unreduced rows: the product of the horses marked in every race slot.
std::int64_t RowsOfMarks()
{
    std::int64_t rows = 1;
    for (int race = 1; race <= RaceSlots; ++race)
        rows *= MarkedInSlot(race);
    return rows;
}

// The red " ? " stands while the chosen reserve order of a system with rows does not fit its
// marks: a race marked since its order was set (ReserveOrderReset) whose order in force is not
// the default order its marks give. The reserve window's next close puts that one in force. A
// file saved while the " ? " showed for such a race loads with it; a look into the window that
// left the order as it was leaves the race marked but fitting.
bool ReserveOrderOutOfStep()
{
    if (UnreducedRowCount <= 0 || ReserveMode != ReserveModeChosenOrder)
        return false;
    for (int race = 1; race <= RaceSlots; ++race)
        if (ReserveOrderReset[race] == 1 && !ReserveOrderIsDefault(race))
            return true;
    return false;
}

void RebuildKeptCouponList()
{
    int32 entry = 0;
    for (int32 coupon = 1; coupon <= std::clamp(CouponCount, 0, MaxCoupons); ++coupon)
        if (CouponKept[coupon] == 1)
            KeptCoupons[++entry] = coupon;
}

}  // namespace

void CountLoadedCouponsAsSaved()
{
    CouponsSaved = CouponsBuilt == 1 || SingleRowsBuilt == 1 ? 1 : 0;
}

void ResetSystemBeforeLoad()
{
    const EventBatch batch;
    ResetPayoutInterval();
    FillBytes(HorseGroups, 0);
    FillBytes(WinnerCountAllowed, 1);
    FillBytes(WinnerCountLocked, 1);
    ResetGroupConditions();
    FillBytes(CompositionNej, 0);
    SetPatternPlane(PlaneCompositionList, 1);
    RecomputeAfterMarking();
    NejCount = 0;
    ResultLabels.Kup = QStringLiteral("XX");
    Events::MarksCleared.Emit();
    Events::ConditionsChanged.Emit();
}

void RefreshTablesAfterLoad()
{
    const EventBatch batch;
    RecountPatternRows();
    RecomputePatternPlanes();
    UnreducedRowCount = static_cast<int32>(RowsOfMarks());
    RowsAfterGroupConditions = RowsLeftByPatternConditions(RowsRemovedByPatternConditions());
    ReserveSignalShown = ReserveOrderOutOfStep();
    UpdateActiveConditionCount();
    GroupCondCount = GroupConditionsInUse();
    RebuildKeptCouponList();
    CurrentPointsCond = 1;
    PointsCondReloadPending = 1;
    ReserveAux = 1;
    BuildCouponsAfterRows = 1;
    UnreducedPercentValid = 0;
    // A file that claims coupons without a marked horse in every race holds no system.
    if (UnreducedRowCount <= 0)
        CouponsBuilt = 0;
    KeepLoadedCouponSelection = CouponsBuilt == 1 && CouponCount > 0 ? 1 : 0;
    CountLoadedCouponsAsSaved();
    Events::GroupsReplaced.Emit();
    Events::CountsRecomputed.Emit();
    Events::ConditionsChanged.Emit();
    Events::StartNrConditionsChanged.Emit();
    Events::PointsCondCountChanged.Emit();
    Events::StreckPresentRecomputed.Emit();
    Events::ReserveRuleChanged.Emit();
}

bool LoadedRowCountDiffers()
{
    return UnreducedRowCount != LoadedUnreducedRowCount;
}

void ShowLoadedCounts()
{
    ResultLabels.Radantal = NoCount;
    ResultLabels.Kup = NoCount;
    ResultLabels.PriceVisible = false;
    if (SingleRowsBuilt == 1) {
        ResultLabels.Radantal = QString::number(SingleRowCount);
        ResultLabels.Kup = QStringLiteral("enkelrader");
        ShowSingleRowPrice(SingleRowCount);
        ResultLabels.SystemButtonsEnabled = true;
    }
    Events::ResultsStale.Emit();
}

bool LoadedSystemNeedsRebuild()
{
    return CouponsBuilt == 1;
}

void FinishLoadedRebuild()
{
    {
        const EventBatch batch;
        KeepLoadedCouponSelection = 0;
        if (CouponsBuilt == 1) {
            PublishKeptCouponTotals(RecomputeCouponSelection());
        }
        CountLoadedCouponsAsSaved();
        Events::KeptCouponsChanged.Emit();
    }
    KeepSystemAsSaved();
}
