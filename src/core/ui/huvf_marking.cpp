// The main window's marking cells and winner-count labels, and every repaint of the window
// from the global tables after the logic has notified a change.

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <tuple>

#include "conditions/abcdlist.h"
#include "conditions/groupconditions.h"
#include "conditions/stale.h"
#include "conditions/winnercounts.h"
#include "core/ui/constructdispatch.h"
#include "core/ui/huvf.h"
#include "core/ui/updatenotice.h"
#include "marks/groupmarks.h"
#include "marks/marking.h"
#include "marks/recount.h"
#include "marks/ui/markcolours.h"
#include "model/notify.h"
#include "model/variabl.h"
#include "output/reserves.h"
#include "platform/ui/dialogs.h"
#include "racedata/startlistimport.h"
#include "reduction/ui/reducu.h"

namespace {

// Writes the label only when its text differs, so the many repaints that find a label unchanged
// leave it untouched.
void SetText(QLabel* label, const QString& text)
{
    if (label->text() != text)
        label->setText(text);
}

}  // namespace

// Gives each marking cell and winner-count label a handler that captures its own indices. Race and
// horse run from 1, and the count runs from 0 to RaceSlots, matching the ranges of the paint loops
// below.
void TV65x::BindMarkingHandlers()
{
    for (int race = 1; race <= RaceSlots; ++race)
        for (int group = GroupA; group <= GroupD; ++group)
            for (int horse = 1; horse <= StartNumbers; ++horse)
                OnMouseDown(MarkCells[race][group][horse],
                            [this, race, group, horse] { MarkCellMouseDown(race, group, horse); });
    for (int count = 0; count <= RaceSlots; ++count)
        for (int group = GroupA; group <= GroupD; ++group)
            OnMouseDown(WinnerCountLabels[count][group],
                        [this, group, count] { WinnerCountMouseDown(group, count); });
}

void TV65x::SubscribeToChanges()
{
    // Only the one horse named by the event is repainted, across its four group cells, rather than
    // the whole grid.
    Events::HorseMarked.Subscribe(this, [this](int race, int horse) { PaintHorseCells(race, horse); });
    Events::ReserveRuleChanged.Subscribe(this, [this] { PaintReserveSignal(); });
    // The cleared marks are shown by wiping the cells and labels directly; nothing is read back
    // from the tables.
    Events::MarksCleared.Subscribe(this, [this] {
        ClearGroupColours();
        ClearWinnerCountLabels();
    });
    // GroupsReplaced has two subscribers here. This one repaints through MarkCellCaption, and the
    // one below repaints through IsPaintedInGroup; both write the same cells.
    Events::GroupsReplaced.Subscribe(this, [this] { PaintMarkingGrid(); });
    // Every recount closes the varying-reduction window, so that it never shows a reduction
    // of marks that have changed.
    Events::ReductionInputsChanged.Subscribe(this, [](bool) {
        // The window pointer is tested because a recount can be announced before the
        // varying-reduction window exists.
        if (ReduceraF && ReduceraF->isVisible())
            ReduceraF->close();
    });
    Events::GroupsReplaced.Subscribe(this, [this] { PaintGroupMarks(); });
    Events::ResultsStale.Subscribe(this, [this] { PaintResultLabels(); });
    Events::SingleRowsReplaced.Subscribe(this, [this](int) { PaintResultLabels(); });
    Events::KeptCouponsChanged.Subscribe(this, [this] { PaintResultLabels(); });
    Events::CountsRecomputed.Subscribe(this, [this] { PaintRecount(); });
    Events::ConditionsChanged.Subscribe(this, [this] { PaintConditionDisplays(); });
    Events::PointsCondCountChanged.Subscribe(this, [this] { PaintPointsCondCount(); });
    // The new caption is also kept in MainFormCaption, which PaintLoadedSystem reads later.
    Events::StartListImported.Subscribe(this, [this](int) {
        MainFormCaption = MainCaptionAfterImport(MakerDomain());
        setWindowTitle(MainFormCaption);
    });
    Events::SystemLoaded.Subscribe(this, [this] { PaintLoadedSystem(); });
    Events::StartNrConditionsChanged.Subscribe(this, [this] { PaintStartNrCondCount(); });
}

// A mark resets the results: work not saved that no rebuild makes again goes only when the user
// agrees; "Nej" leaves the mark and the system as they were.
void TV65x::MarkCellMouseDown(int race, int group, int horse)
{
    // The question comes before any state changes, so "Nej" leaves nothing half done.
    if (!MayGiveUpUnsavedWork(AskYesNo))
        return;
    // ToggleGroupMark is given only the race. The group and horse reach it through
    // ClickedMarkCode, which must be set first.
    ClickedMarkCode = MarkCode(group, horse);
    ToggleGroupMark(race);
}

// Every click on a count resets the results, a locked count's too.
void TV65x::WinnerCountMouseDown(int group, int count)
{
    // The answer is asked before ClickWinnerCount runs. On "Nej" the count is left exactly as it
    // was.
    if (MayGiveUpUnsavedWork(AskYesNo))
        ClickWinnerCount(group, count);
}

void TV65x::PaintHorseCells(int race, int horse)
{
    // Numbers outside the race or horse ranges carried by an event are ignored rather than used to
    // index the cell arrays.
    if (!IsRace(race) || !IsHorse(horse))
        return;
    for (int group = GroupA; group <= GroupD; ++group) {
        QLabel* cell = MarkCells[race][group][horse];
        const QString caption = MarkCellCaption(race, group, horse);
        SetText(cell, caption);
        // An empty caption means the horse has no mark in that group, so its cell goes white; any
        // caption takes the group's colour.
        SetBackground(cell, caption.isEmpty() ? QColor(Qt::white) : ToQColor(GroupColour(group)));
    }
}

void TV65x::PaintMarkingGrid()
{
    for (int race = 1; race <= RaceSlots; ++race)
        for (int horse = 1; horse <= StartNumbers; ++horse)
            PaintHorseCells(race, horse);
}

void TV65x::PaintGroupMarks()
{
    for (int race = 1; race <= RaceSlots; ++race)
        for (int group = GroupA; group <= GroupD; ++group)
            for (int horse = 1; horse <= StartNumbers; ++horse) {
                QLabel* cell = MarkCells[race][group][horse];
                const bool painted = IsPaintedInGroup(race, group, horse);
                // A painted cell shows its horse number: horse 5 painted in group B shows "5" on
                // B's colour, and unpainted cells are blank on white.
                SetText(cell, painted ? QString::number(horse) : QString());
                SetBackground(cell, ToQColor(painted ? GroupColours[group] : White));
            }
}

void TV65x::PaintResultLabels()
{
    SetText(LabelRadantal, ResultLabels.Radantal);
    SetText(LRaderoreduc, ResultLabels.Raderoreduc);
    SetText(LabelKup, ResultLabels.Kup);
    SetText(LReducgrad, ResultLabels.Reducgrad);
    // A caption shows over a value that shows: none at start or after a stale reset, all three
    // over a coupon system's price, only the stake's over single rows (no fee, no total).
    const std::tuple<QLabel*, QLabel*, const QString&> prices[] = {{Pris1, Prisrader, ResultLabels.Prisrader},
                                                                   {Pris3, Prisavg, ResultLabels.Prisavg},
                                                                   {Pris4, Pristot, ResultLabels.Pristot}};
    // Each value follows PriceVisible. Its caption shows only when the value shows and has text,
    // so an empty fee or total hides its caption.
    for (const auto& [caption, value, text] : prices) {
        SetText(value, text);
        value->setVisible(ResultLabels.PriceVisible);
        caption->setVisible(ResultLabels.PriceVisible && !text.isEmpty());
    }
    LReducgrad->setVisible(ResultLabels.ReducgradVisible);
    // The system buttons are only ever enabled here, never disabled. Once a system exists they
    // stay on through later repaints.
    if (ResultLabels.SystemButtonsEnabled)
        for (QPushButton* button : {Button2, Button3, Button4, Button5, LATGfil, KnReducera})
            button->setEnabled(true);
}

void TV65x::PaintRowCounts()
{
    SetText(Maxrader, UnreducedRowCountText());
    SetText(Lantalraderutan, RowsAfterConditionsText());
}

void TV65x::PaintMarkedHorseCount()
{
    const MarkedHorseCountText text = ShowMarkedHorseCount();
    SetText(Antalkusar, text.count);
    SetText(Label2, text.unit);
}

void TV65x::PaintReserveSignal()
{
    // LabelRes and ResF are always shown opposite each other, so exactly one of them is visible at
    // any time.
    LabelRes->setText(ReserveModeLetter(ReserveMode));
    LabelRes->setVisible(!ReserveSignalShown);
    ResF->setVisible(ReserveSignalShown);
}

// Runs after every recount, refreshing the row counts, marked-horse count, reserve signal, winner
// counts and ABCD list together.
void TV65x::PaintRecount()
{
    PaintRowCounts();
    PaintMarkedHorseCount();
    PaintReserveSignal();
    PaintWinnerCountLabels();
    PaintAbcdList();
}

void TV65x::PaintConditionDisplays()
{
    // Changed conditions alter only the count after conditions. The unreduced row count is left to
    // PaintRecount.
    SetText(Lantalraderutan, RowsAfterConditionsText());
    PaintWinnerCountLabels();
    PaintAbcdList();
    SetText(NejPanel, NejPanelText());
    SetText(Labelantalvlk, GroupConditionCountText());
    PaintAbcdConditionRows();
}

void TV65x::PaintWinnerCountLabels()
{
    for (int count = 0; count <= RaceSlots; ++count)
        for (int group = GroupA; group <= GroupD; ++group)
            PaintCountLook(WinnerCountLabels[count][group], WinnerCountLabel(count, group).look);
}

void TV65x::PaintAbcdList()
{
    // Row 0 of AbcdListCells feeds the header and list row n goes to table row n - 1. The table
    // must already hold CompositionCount rows with an item in each of its three columns, since
    // item() is used without a check.
    for (int column = 0; column < 3; ++column) {
        ABClista->horizontalHeaderItem(column)->setText(AbcdListCells[0][column]);
        for (int row = 1; row <= CompositionCount; ++row) {
            QTableWidgetItem* item = ABClista->item(row - 1, column);
            if (item->text() != AbcdListCells[row][column])
                item->setText(AbcdListCells[row][column]);
        }
    }
}

// Repaints every display from the global tables without changing any of them.
void TV65x::PaintAll()
{
    PaintMarkingGrid();
    PaintResultLabels();
    PaintRecount();
    PaintConditionDisplays();
    PaintPointsCondCount();
    PaintStartNrCondCount();
    PaintSwitches();
}

// The name and date edits show the loaded texts without writing them back; a file with an
// empty caption gives the caption the window starts with.
void TV65x::PaintLoadedSystem()
{
    // The edits are filled with their signals blocked. Otherwise textChanged would run NamnChange
    // and DatumChange, which would pass the loaded texts through InCodePage and write them back.
    for (auto [edit, text] : {std::pair{Namn, SystemName.str()}, std::pair{Datum, SystemDate.str()}}) {
        const QSignalBlocker blocker(edit);
        edit->setText(text);
    }
    setWindowTitle(MainFormCaption.isEmpty() ? MainWindowCaption() : MainFormCaption);
    PaintAll();
}

void TV65x::PaintStartNrCondCount()
{
    Lsnvlk->setText(QString::number(StartNrCondActiveCount));
}

void TV65x::PaintAbcdConditionRows()
{
    // The scroll bar's position decides which condition each of the four panel columns shows.
    const int position = RullistV->value();
    for (int column = 1; column <= 4; ++column) {
        const int condition = VisibleGroupCondition(position, column);
        Vnr[column]->setText(QString::number(condition));
        for (int race = 1; race <= RaceSlots; ++race) {
            for (int group = GroupA; group <= GroupD; ++group) {
                QLabel* cell = ConditionCells[column][race][group];
                // A selected cell takes its group's colour with black text; every other cell gets
                // the inactive look.
                if (GroupCondCellSelected(condition, race, group)) {
                    SetBackground(cell, ToQColor(GroupColour(group)));
                    SetTextColour(cell, Qt::black);
                } else {
                    PaintInactiveLook(cell);
                }
            }
        }
        // Repaints the hit-count labels for 0 to 7 hits in each column from the look the condition
        // gives them.
        for (int hits = 7; hits >= 0; --hits)
            PaintCountLook(HitCountLabels[column][hits], GroupCondHitLook(condition, hits));
    }
}

void TV65x::ClearGroupColours()
{
    // Every marking cell is emptied and set to white, whatever it showed before.
    for (int race = 1; race <= RaceSlots; ++race) {
        for (int horse = 1; horse <= StartNumbers; ++horse) {
            for (int group = GroupA; group <= GroupD; ++group) {
                QLabel* cell = MarkCells[race][group][horse];
                cell->clear();
                SetBackground(cell, Qt::white);
            }
        }
    }
}

void TV65x::ClearWinnerCountLabels()
{
    // Gives every winner-count label, for counts 7 down to 0 in each group, the inactive look
    // without consulting the counts.
    for (int group = GroupA; group <= GroupD; ++group)
        for (int count = 7; count >= 0; --count)
            PaintInactiveLook(WinnerCountLabels[count][group]);
}

void TV65x::ClearAbcdConditionCells()
{
    // Resets all four panel columns to the inactive look. The column numbers in Vnr are left as
    // they are.
    for (int column = 1; column <= 4; ++column) {
        for (int race = 1; race <= RaceSlots; ++race)
            for (int group = GroupA; group <= GroupD; ++group)
                PaintInactiveLook(ConditionCells[column][race][group]);
        for (int hits = 7; hits >= 0; --hits)
            PaintInactiveLook(HitCountLabels[column][hits]);
    }
}

void TV65x::PaintPointsCondCount()
{
    Lvchvlk->setText(QString::number(ActivePointsCondCount));
}
