/*
 * Builds and refreshes the start-list window of one race, with one streck, odds, number and name
 * label per start number. The constructor places every label. FormCreate and ResetToStartState
 * show the look used while no start list is loaded. FormActivate moves the window beside the main
 * form and builds a StartListView for the race. It then either shows that start look with the
 * first names, or places each column at the left the view gives and fills it. FitToVisibleLabels
 * always runs last and sizes the window to the labels left visible.
 */
#include "racedata/ui/startlistwindow.h"

#include "platform/ui/colours.h"
#include "platform/ui/kit.h"
#include "racedata/startlistview.h"
#include "racedata/ui/startlists.h"

namespace {

// Design lefts and widths of the columns.
constexpr int StreckLeft = 0, StreckWidth = 28;
constexpr int OddsLeft = 33, OddsWidth = 21;
constexpr int NumberLeft = 59, NumberWidth = 13;
constexpr int NameLeft = 77, NameWidth = 54;
constexpr int RowsWithoutStartList = 3;

// Rows are 15 pixels apart from the top edge: row 1 at 0, row 4 at 45.
int RowTop(int t)
{
    return 15 * (t - 1);
}

// Only the left edge changes, so the top each label got in the constructor survives every column
// move.
void MoveTo(QLabel* label, int left)
{
    label->move(left, label->y());
}

// A name label takes the width of its text.
void SetName(QLabel* label, const QString& text)
{
    label->setText(text);
    label->resize(label->sizeHint().width(), label->height());
}

// Also clears the strike-out and restores black text when not scratched, so setting it on every
// activation undoes an earlier scratch.
void SetScratched(QLabel* label, bool scratched)
{
    QFont font = label->font();
    font.setStrikeOut(scratched);
    label->setFont(font);
    SetTextColour(label, scratched ? RedColour : Qt::black);
}

}  // namespace

// The window opens at a design size of 131 by 225, which FitToVisibleLabels replaces once the
// window is activated.
TStartlistaWindow::TStartlistaWindow(int race)
    : VForm(QStringLiteral("Avd %1").arg(race), QSize(131, 225)), race_(race)
{
    setObjectName(QStringLiteral("Startlista%1").arg(race));
    Qt::WindowFlags flags =
        Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint;
    // Only windows of races 3 and up get the system menu and the minimize and maximize buttons.
    if (race >= 3)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint;
    setWindowFlags(flags);
    SetBackground(this, Qt::white);
    const QFont font = SansFont(12);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    for (int t = 1; t <= StartNumbers; ++t) {
        const QString nr = QString::number(t);
        // Window 2 shows row 15 two pixels higher, its number excepted.
        const int top = race == 2 && t == StartNumbers ? RowTop(t) - 2 : RowTop(t);
        s[t] = NewLabel(this, QStringLiteral("s") + nr, QString(), {StreckLeft, top, StreckWidth, 15}, font,
                        right);
        o[t] =
            NewLabel(this, QStringLiteral("o") + nr, QString(), {OddsLeft, top, OddsWidth, 15}, font, right);
        // The number label always uses the plain row top and a height of 13, unlike the other
        // three labels of its row.
        n[t] = NewLabel(this, QStringLiteral("n") + nr, QString(), {NumberLeft, RowTop(t), NumberWidth, 13},
                        font, right);
        h[t] = NewLabel(this, QStringLiteral("h") + nr, QString(), {NameLeft, top, NameWidth, 15}, font);
    }
}

void TStartlistaWindow::FormCreate()
{
    ShiftOnCreate(WideScreenShift::Standard);
    ShowStartLook();
}

void TStartlistaWindow::ResetToStartState()
{
    ShowStartLook();
}

// The look while no start list exists: rows 1-3 hold only their name labels, at the left edge;
// the labels of rows 4-15 are empty.
void TStartlistaWindow::ShowStartLook()
{
    for (int t = 1; t <= StartNumbers; ++t) {
        for (QLabel* label : {s[t], o[t], n[t], h[t]}) {
            label->setText(QString());
            // In rows 1-3 only the name label stays visible. Later rows stay visible though empty,
            // so they still count in FitToVisibleLabels.
            label->setVisible(t > RowsWithoutStartList || label == h[t]);
        }
        MoveTo(s[t], StreckLeft);
        MoveTo(o[t], OddsLeft);
        MoveTo(n[t], NumberLeft);
        // Names of rows 1-3 start at the left edge, 0, rather than NameLeft, 77.
        MoveTo(h[t], t <= RowsWithoutStartList ? 0 : NameLeft);
    }
}

void TStartlistaWindow::FormActivate()
{
    // Without a main form the window keeps its current place.
    if (const QWidget* main = MainFormWidget())
        move(main->x() + StartListLeftOffset(race_), main->y() + StartListTopOffset);
    const StartListView view =
        BuildStartListView(race_, {ColumnSignals.streck, ColumnSignals.odds, ColumnSignals.horse});
    // Scratch marks are set on every label before either look is chosen, so they also show in the
    // start look.
    for (int t = 1; t <= StartNumbers; ++t)
        for (QLabel* label : {s[t], o[t], n[t], h[t]})
            SetScratched(label, view.rows[t].scratched);
    // Any value other than 1 is treated as no start list loaded.
    if (StartListLoaded != 1) {
        ShowStartLook();
        // Only rows 1-3 get text here, each name label widened to its text by SetName.
        for (int t = 1; t <= RowsWithoutStartList; ++t)
            SetName(h[t], view.rows[t].name);
    } else {
        // Each entry pairs a label array with its left from the view and the StartListRow member
        // it shows, so one loop fills all four columns.
        const struct {
            QLabel* const* labels;
            int left;
            QString StartListRow::*text;
        } columns[] = {{s, view.streckLeft, &StartListRow::streck},
                       {o, view.oddsLeft, &StartListRow::odds},
                       {n, view.numberLeft, &StartListRow::number},
                       {h, view.nameLeft, &StartListRow::name}};
        for (const auto& column : columns) {
            for (int t = 1; t <= StartNumbers; ++t) {
                QLabel* label = column.labels[t];
                // A hidden column hides its label in every row and leaves that label's old left
                // and text in place.
                label->setVisible(column.left != HiddenColumn);
                if (column.left == HiddenColumn)
                    continue;
                MoveTo(label, column.left);
                // Only name labels take the width of their text; the others keep their design
                // widths and right alignment.
                if (column.labels == h)
                    SetName(label, view.rows[t].*column.text);
                else
                    label->setText(view.rows[t].*column.text);
            }
        }
        // A non-empty hint takes the place of row 1's name at StartListHintLeft, and is shown even
        // when the name column is hidden.
        if (!view.hint.isEmpty()) {
            SetName(h[1], view.hint);
            MoveTo(h[1], StartListHintLeft);
            h[1]->show();
        }
    }
    FitToVisibleLabels();
    repaint();
}

// The window follows the visible labels, as automatic sizing does, within the rule of every
// window: wide enough for its caption, no wider than the work area.
void TStartlistaWindow::FitToVisibleLabels()
{
    // Starts as an empty rectangle, so with no visible label the size falls back to 1 by 1.
    QRect extent;
    for (int t = 1; t <= StartNumbers; ++t)
        for (QLabel* label : {s[t], o[t], n[t], h[t]})
            if (!label->isHidden())
                extent |= label->geometry();
    // Right and bottom are inclusive, hence the plus one: a name label at left 77 and width 54
    // ends at 130 and gives width 131.
    SetContentSize({std::max(extent.right() + 1, 1), std::max(extent.bottom() + 1, 1)});
}

TStartlistaWindow* StartListWindow(int race)
{
    // Slot 0 is null so the race number indexes directly; any race outside 1..RaceSlots gives
    // null.
    TStartlistaWindow* const windows[RaceSlots + 1] = {nullptr,     Startlista1, Startlista2, Startlista3,
                                                       Startlista4, Startlista5, Startlista6, Startlista7};
    return race >= 1 && race <= RaceSlots ? windows[race] : nullptr;
}
