/*
 * The grading window for a round: per race slot it shows rows of boxes for the correct winner, the
 * scratched horses and the official order, and a press or click in one changes the shared grading
 * tables and repaints that row from them. "Rätta" runs GradeSystem and spreads its result over the
 * count and amount labels and either the coupon grid Rettlista or the paged winning-rows panel
 * Vinster. Any change to a winner, a scratch or a payout clears the shown result through
 * ClearGradingResults or ClearPayoutDisplay, so stale amounts never stand beside new inputs. The
 * other buttons print the result, save it as text, save the round, or open the ledger and
 * next-race windows. The constructor builds every widget before ResetToStartState, which touches
 * them all.
 */
#include "grading/ui/rettar2.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "conditions/mainrequests.h"
#include "grading/grading.h"
#include "grading/gradinginputs.h"
#include "grading/resultreport.h"
#include "grading/ui/ekonomiu.h"
#include "grading/ui/nestaavd.h"
#include "model/notify.h"
#include "model/variabl.h"
#include "output/ui/skrivaut.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/kit.h"
#include "sysfile/ui/savesystem.h"

namespace {

constexpr QSize ClientSize(728, 405);
const QColor GreenColour(0, 128, 0);
// Written into the payout edits with their signals blocked at reset, so the start text does not
// count as a payout change.
const QString StartPayoutText = QStringLiteral("    0");
const QString ResultFileFilter = QStringLiteral("Resultatfil (*.txt)|*.txt");

// The kind decides a box's font, its text colour, its name and whether a press or a completed
// click acts on it.
enum class BoxKind { Winner, Scratch, Order };

// Races 1-6 one under the other; race slot 7's rows lie below the client area.
int RowTop(int race, int slot7Top)
{
    // Race 1 lies at 66 and race 6 at 66 + 17 * 5 = 151; race slot 7 gets the area's own top, 481
    // or 503, below the 405-pixel client height.
    return race <= PoolRaces ? 66 + 17 * (race - 1) : slot7Top;
}

// The three box areas: the name prefix, the left edge and width of a box, the step between
// boxes, race slot 7's top and the font.
struct BoxArea {
    BoxKind kind;
    const char* prefix;
    int left;
    int width;
    int step;
    int slot7Top;
};
// With step 17 and width 16, start number 3's winner box starts at 32 + 17 * 2 = 66 and a
// one-pixel gap stays between boxes; the scratch boxes keep the same gap with 14 and 13.
constexpr BoxArea WinnerArea{BoxKind::Winner, "rr", 32, 16, 17, 481};
constexpr BoxArea ScratchArea{BoxKind::Scratch, "st", 305, 13, 14, 503};
constexpr BoxArea OrderArea{BoxKind::Order, "Turo", 533, 11, 12, 503};

// Bold Arial 8 pt in the correct row, Arial 8 pt in the scratched boxes; Arial Narrow in the
// narrow official-order boxes, drawn condensed so that two digits fit in 11 pixels.
QFont BoxFont(BoxKind kind)
{
    // Order falls out of the switch to the condensed font below.
    switch (kind) {
        case BoxKind::Winner:
            return SansFont(11, true);
        case BoxKind::Scratch:
            return SansFont(11);
        case BoxKind::Order:
            break;
    }
    QFont narrow = SansFont(11);
    narrow.setStretch(QFont::ExtraCondensed);
    return narrow;
}

QString BoxName(const BoxArea& area, int race, int number)
{
    // Order names have no padding, so race 3, number 5 gives "Turo35", while the other areas pad
    // the number to two digits, as in "rr305" or "st305".
    if (area.kind == BoxKind::Order)
        return QStringLiteral("Turo%1%2").arg(race).arg(number);
    return QString::fromLatin1(area.prefix) +
           QStringLiteral("%1%2").arg(race).arg(number, 2, 10, QLatin1Char('0'));
}

// The prize classes of Panel1, from 6 right down to 4, and the hidden 7 right: the
// PayoutPerHits entry, the CorrectCounts index and the component names.
struct PrizeRow {
    int entry;
    const char* countName;
    const char* payoutName;
    const char* amountName;
    const char* caption;
    int top;
};
// Panel1's columns, left edge and width: the count, the payout, the won amount and its "kr".
// An amount holds the largest the grading gives, 100 000 000 kr a row times 99 999 rows
// (13 digits); a count holds six digits and " st". The "kr" stands a blank right of the amount
// and keeps clear of the panel's right edge (364).
struct PanelColumn {
    int left;
    int width;
};
constexpr PanelColumn CountColumn{64, 66};
constexpr PanelColumn PayoutColumn{132, 90};
constexpr PanelColumn AmountColumn{224, 118};
constexpr PanelColumn KrColumn{347, 13};

// The entry also gives the CountLabels index as 3 - entry, so the hidden 7-rätt row's count is
// CountLabels[0] and the 4-rätt row's is CountLabels[3].
constexpr PrizeRow PrizeRows[] = {{3, "N7rett", "Utd7Edit", "Vinst7Edit", "7 rätt:", 0},
                                  {2, "N6rett", "Utd6Edit", "Vinst6Edit", "6 rätt:", 24},
                                  {1, "N5rett", "Utd5Edit", "Vinst5Edit", "5 rätt:", 48},
                                  {0, "N4rett", "Utd4Edit", "Vinst4Edit", "4 rätt:", 72}};

// Titles are set in bold at 1.3 times the text height, rounded half to even: a height of 10 gives
// 13 pixels, and a height of 15 gives 19.5, which rounds to 20.
void PlayResultPrintout(PrintJob& job, const ResultPrintout& printout, const QFont& font)
{
    QFont title = font;
    title.setBold(true);
    title.setPixelSize(static_cast<int>(RoundHalfEven(1.3 * printout.textHeight)));
    int page = 0;
    for (const ResultPrintText& text : printout.texts) {
        // The texts come in page order, so new pages are only ever added here and a text on page 2
        // first makes the job turn page twice from page 0.
        while (page < text.page) {
            job.NewPage();
            ++page;
        }
        job.SetFont(text.title ? title : font);
        job.TextOut(text.x, text.y, text.text);
    }
    // Ends on the body font, whatever the last text used.
    job.SetFont(font);
}

// Plays the print-out as one job; the job reports a print that the printer could not finish.
void PrintResult(const ResultPrintout& printout, const QFont& font, QPageLayout::Orientation orientation,
                 QWidget* window)
{
    PrintJob job(QStringLiteral("Resultat"), window, font, orientation);
    PlayResultPrintout(job, printout, font);
}

}  // namespace

TRetta2::TRetta2()
    : VForm(QStringLiteral("Rätta"), ClientSize), fontDialog_(QFont(QStringLiteral("Liberation Sans"), 8))
{
    setObjectName(QStringLiteral("Retta2"));
    SetBackground(this, BlueColour);
    CentreOverMainWhenFirstShown();
    BuildBoxAreas();
    BuildButtons();
    BuildResultPanels();
    BuildWinningRowsPanel();
    // Comes last: it paints the boxes and touches the payout edits, the grid, the scroll bar and
    // the "Nästa avd" button, all of which the calls above create.
    ResetToStartState();
}

void TRetta2::BuildBoxAreas()
{
    // A green backdrop, 720 by 188, behind the three box areas and their headings.
    NewBox(this, QStringLiteral("Shape1"), QString(), {4, 4, 720, 188}, WindowFont(), GreenColour);
    NewBox(this, QStringLiteral("Label1"), QStringLiteral("Rätt rad"), {32, 14, 254, 18}, SansFont(13, true),
           YellowColour);
    NewBox(this, QStringLiteral("Label2"), QStringLiteral("Strukna"), {305, 14, 209, 18}, SansFont(13, true),
           YellowColour);
    NewShape(this, QStringLiteral("Shape3"), {533, 11, 181, 53}, YellowColour);
    NewCentredLabel(this, QStringLiteral("Label32"), QStringLiteral("Turordning"), {536, 15, 173, 17},
                    SansFont(13));
    NewLabel(this, QStringLiteral("Label40"), QStringLiteral("Ändra från vänster till höger"),
             {549, 34, 136, 14}, SansFont(11));
    NewLabel(this, QStringLiteral("Label41"), QStringLiteral("med upprepade klick i rutorna."),
             {549, 46, 144, 14}, SansFont(11));
    // A yellow heading box for each start number stands over its column in the winner and scratch
    // areas, on the same steps as the boxes below.
    for (int h = 1; h <= StartNumbers; ++h) {
        NewBox(this, QStringLiteral("Nrrr%1").arg(h), QString::number(h),
               {WinnerArea.left + WinnerArea.step * (h - 1), 46, WinnerArea.width, 16}, SansFont(11),
               YellowColour);
        NewBox(this, QStringLiteral("Nrst%1").arg(h), QString::number(h),
               {ScratchArea.left + ScratchArea.step * (h - 1), 46, ScratchArea.width, 16}, SansFont(10),
               YellowColour);
    }
    for (int race = 1; race <= RaceSlots; ++race) {
        const QString number = QString::number(race);
        // Each race number stands left of its row in all three areas; for race slot 7 these fall
        // below the client area with the slot's boxes.
        NewBox(this, QStringLiteral("Avdrr%1").arg(race), number, {14, RowTop(race, 481), 16, 16},
               SansFont(13), YellowColour);
        NewBox(this, QStringLiteral("Avdst%1").arg(race), number, {289, RowTop(race, 503), 14, 16},
               SansFont(13), YellowColour);
        // The order area's race numbers are named Label163 for race 1 onwards.
        NewBox(this, QStringLiteral("Label%1").arg(162 + race), number, {516, RowTop(race, 503), 15, 16},
               SansFont(13), YellowColour);
        BuildBoxRow(WinnerBoxes, race, RowTop(race, WinnerArea.slot7Top));
        BuildBoxRow(ScratchBoxes, race, RowTop(race, ScratchArea.slot7Top));
        BuildBoxRow(OrderBoxes, race, RowTop(race, OrderArea.slot7Top));
    }
    static const char* const legend[] = {"A", "B", "C", "D"};
    // The group legend boxes stand 20 pixels apart from the winner area's left edge, each on its
    // group's colour.
    for (int group = GroupA; group <= GroupD; ++group)
        NewBox(this, QStringLiteral("Legend%1").arg(legend[group - 1]),
               QString::fromLatin1(legend[group - 1]), {WinnerArea.left + 20 * (group - 1), 171, 16, 16},
               SansFont(11, true), ToQColor(GroupColours[group]));
}

void TRetta2::BuildBoxRow(QLabel* (&boxes)[RaceSlots + 1][StartNumbers + 1], int race, int top)
{
    // The area is picked by which member array was passed; any array other than the winner or
    // scratch boxes counts as the order boxes.
    const BoxArea& area = &boxes == &WinnerBoxes    ? WinnerArea
                          : &boxes == &ScratchBoxes ? ScratchArea
                                                    : OrderArea;
    for (int n = 1; n <= StartNumbers; ++n) {
        QLabel* box = NewBox(this, BoxName(area, race, n), QString(),
                             {area.left + area.step * (n - 1), top, area.width, 16}, BoxFont(area.kind),
                             Qt::white, area.kind == BoxKind::Scratch ? RedColour : QColor(Qt::black));
        switch (area.kind) {
            case BoxKind::Winner:
                // Winner and scratch boxes act as soon as the button goes down; order boxes act
                // only on a full click, since repeated clicks step the order.
                clicks_->OnPress(box, [this, race, n] { WinnerBoxMouseDown(race, n); });
                break;
            case BoxKind::Scratch:
                clicks_->OnPress(box, [this, race, n] { ScratchBoxMouseDown(race, n); });
                break;
            case BoxKind::Order:
                clicks_->OnClick(box, [this, race, n] { OrderBoxClick(race, n); });
                break;
        }
        boxes[race][n] = box;
    }
}

void TRetta2::BuildButtons()
{
    struct GradingButton {
        QPushButton* TRetta2::*member;
        const char* name;
        const char* caption;
        void (TRetta2::*click)();
    };
    static const GradingButton buttons[] = {
        {&TRetta2::Button1, "Button1", "Rätta", &TRetta2::Button1Click},
        {&TRetta2::Knappnesta, "Knappnesta", "Nästa avd", &TRetta2::KnappnestaClick},
        {&TRetta2::Button5, "Button5", "Skrivare", &TRetta2::Button5Click},
        {&TRetta2::Button4, "Button4", "Teckensnitt", &TRetta2::Button4Click},
        {&TRetta2::Button3, "Button3", "Skriv", &TRetta2::Button3Click},
        {&TRetta2::Button9, "Button9", "Spara omgången", &TRetta2::Button9Click},
        {&TRetta2::Button8, "Button8", "Ekonomi", &TRetta2::Button8Click},
        {&TRetta2::Button7, "Button7", "Textfil", &TRetta2::Button7Click},
        {&TRetta2::Button6, "Button6", "Info", &TRetta2::Button6Click},
        {&TRetta2::Button2, "Button2", "Tillbaka", &TRetta2::Button2Click}};
    int index = 0;
    for (const GradingButton& entry : buttons) {
        // Five buttons to a row, 104 pixels apart: index 7, "Ekonomi", lands in column 2 of row 1,
        // at x = 10 + 208 = 218 and y = 226.
        const QRect rect(10 + 104 * (index % 5), 198 + 28 * (index / 5), 100, 24);
        QPushButton* button =
            NewButton(this, QString::fromLatin1(entry.name), QString::fromUtf8(entry.caption), rect);
        connect(button, &QPushButton::clicked, this, entry.click);
        // Stores the new button in the member named by the table entry.
        this->*entry.member = button;
        ++index;
    }
}

void TRetta2::BuildResultPanels()
{
    Reservin = NewLabel(this, QStringLiteral("Reservin"), QStringLiteral("Ordinarie har ersatts med reserv"),
                        {10, 254, 340, 18}, SansFont(16, true));
    SetTextColour(Reservin, YellowColour);
    Visaantal = NewLabel(this, QStringLiteral("Visaantal"), QString(), {500, 254, 224, 18}, SansFont(16));
    SetTextColour(Visaantal, YellowColour);

    Panel1 =
        NewBox(this, QStringLiteral("Panel1"), QString(), {6, 276, 364, 124}, WindowFont(), YellowColour);
    const QFont bold = SansFont(16, true);
    // The headings over their columns: "Utdelning" centred, so that it stands clear of "Resultat".
    NewLabel(Panel1, QStringLiteral("Label3"), QStringLiteral("Resultat"),
             {CountColumn.left, 2, CountColumn.width, 18}, bold);
    NewCentredLabel(Panel1, QStringLiteral("Label4"), QStringLiteral("Utdelning"),
                    {PayoutColumn.left, 2, PayoutColumn.width, 18}, bold);
    // "Vinst" is 50 pixels wide and ends at the amount column's right edge, here at x = 292, over
    // the right-aligned amounts.
    NewLabel(Panel1, QStringLiteral("Label5"), QStringLiteral("Vinst"),
             {AmountColumn.left + AmountColumn.width - 50, 2, 50, 18}, bold);
    for (const PrizeRow& row : PrizeRows) {
        // The 7-rätt row is built like the others but sits at top 200, below the panel's height of
        // 124, and is hidden.
        const bool hidden = row.entry == 3;
        const int top = hidden ? 200 : 2 + row.top;
        QLabel* caption = NewLabel(Panel1, QStringLiteral("Cap%1").arg(row.countName),
                                   QString::fromUtf8(row.caption), {4, top, 58, 20}, bold);
        CountLabels[3 - row.entry] = NewLabel(Panel1, QString::fromLatin1(row.countName), QString(),
                                              {CountColumn.left, top, CountColumn.width, 20}, SansFont(15));
        QLineEdit* edit = NewEdit(Panel1, QString::fromLatin1(row.payoutName),
                                  {PayoutColumn.left, top, PayoutColumn.width, 20}, 12);
        edit->setFont(MonoFont(15));
        edit->setFrame(false);
        const int entry = row.entry;
        // A change of any payout text clears the shown amounts and signals that the chance inputs
        // changed, since amounts from the old payout no longer hold.
        connect(edit, &QLineEdit::textChanged, this, [this] {
            ClearPayoutDisplay();
            Events::ChanceInputsChanged.Emit();
        });
        // On leaving the edit the text is stored and possibly rewritten in the form the store
        // returns.
        connect(edit, &QLineEdit::editingFinished, this, [this, entry] { PayoutEditExit(entry); });
        PayoutEdits[entry] = edit;
        AmountLabels[entry] = NewLabel(Panel1, QString::fromLatin1(row.amountName), QString(),
                                       {AmountColumn.left, top, AmountColumn.width, 20}, MonoFont(15),
                                       Qt::AlignRight | Qt::AlignVCenter);
        QLabel* kr = NewLabel(Panel1, QStringLiteral("Kr%1").arg(row.entry), QStringLiteral("kr"),
                              {KrColumn.left, top, KrColumn.width, 20}, SansFont(15));
        // All five controls of the hidden row are hidden together, the others shown.
        for (QWidget* control :
             {static_cast<QWidget*>(caption), static_cast<QWidget*>(CountLabels[3 - row.entry]),
              static_cast<QWidget*>(edit), static_cast<QWidget*>(AmountLabels[entry]),
              static_cast<QWidget*>(kr)})
            control->setVisible(!hidden);
    }
    NewLabel(Panel1, QStringLiteral("Label9"), QStringLiteral("Summa:"), {4, 100, 62, 20}, bold);
    VinstSummaEdit = NewLabel(Panel1, QStringLiteral("VinstSummaEdit"), QString(),
                              {AmountColumn.left, 100, AmountColumn.width, 20}, MonoFont(15),
                              Qt::AlignRight | Qt::AlignVCenter);
    NewLabel(Panel1, QStringLiteral("Kr4s"), QStringLiteral("kr"), {KrColumn.left, 100, KrColumn.width, 20},
             SansFont(15));

    Panel2 =
        NewBox(this, QStringLiteral("Panel2"), QString(), {374, 276, 122, 124}, WindowFont(), YellowColour);
    static const char* const lowNames[] = {"N3rett", "N2rett", "N1rett", "N0rett"};
    // Index i holds the count for 7 - i correct, so index 4 reads "3 rätt:", one row every 28
    // pixels.
    for (int i = 4; i <= RaceSlots; ++i) {
        const int top = 6 + 28 * (i - 4);
        NewLabel(Panel2, QStringLiteral("Cap%1").arg(lowNames[i - 4]), QStringLiteral("%1 rätt:").arg(7 - i),
                 {4, top, 56, 20}, bold);
        CountLabels[i] = NewLabel(Panel2, QString::fromLatin1(lowNames[i - 4]), QString(), {60, top, 62, 20},
                                  SansFont(15), Qt::AlignRight | Qt::AlignVCenter);
    }
    // The hidden 7-rätt count is moved into Panel2, below its visible rows, and stays hidden; it
    // is still filled and cleared with the other counts.
    CountLabels[0]->setParent(Panel2);
    CountLabels[0]->setGeometry(60, 200, 62, 20);
    CountLabels[0]->hide();

    Rettlista = new QTableWidget(this);
    Rettlista->setObjectName(QStringLiteral("Rettlista"));
    Rettlista->setGeometry(500, 276, 224, 124);
    Rettlista->setColumnCount(4);
    const int widths[] = {48, 38, 53, 69};
    for (int column = 0; column < 4; ++column)
        Rettlista->setColumnWidth(column, widths[column]);
    Rettlista->verticalHeader()->hide();
    Rettlista->verticalHeader()->setDefaultSectionSize(19);
    Rettlista->horizontalHeader()->setFixedHeight(19);
    Rettlista->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Rettlista->setSelectionBehavior(QAbstractItemView::SelectRows);
    Rettlista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Rettlista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Rettlista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grid's yellow background matches the panels beside it.
    Rettlista->setStyleSheet(QStringLiteral("QTableWidget { background: rgb(255, 255, 0); }"));
    Rettlista->setFont(SansFont(12));
}

void TRetta2::BuildWinningRowsPanel()
{
    Vinster =
        NewBox(this, QStringLiteral("Vinster"), QString(), {500, 276, 224, 124}, WindowFont(), YellowColour);
    const QFont bold = SansFont(13, true);
    NewLabel(Vinster, QStringLiteral("Label6"), QStringLiteral("Vinst"), {2, 2, 36, 18}, bold);
    NewLabel(Vinster, QStringLiteral("Label7"), QStringLiteral("Radnr"), {48, 2, 40, 18}, bold);
    NewLabel(Vinster, QStringLiteral("Label8"), QStringLiteral("Rad"), {88, 2, 40, 18}, bold);
    for (int line = 1; line <= 4; ++line) {
        const int top = 22 + 24 * (line - 1);
        Vinstgrp[line] = NewLabel(Vinster, QStringLiteral("Vinstgrp%1").arg(line), QString(),
                                  {2, top, 44, 20}, MonoFont(12));
        Vinstnr[line] = NewLabel(Vinster, QStringLiteral("Vinstnr%1").arg(line), QString(), {48, top, 38, 20},
                                 SansFont(12));
        Vinstrad[line] = NewLabel(Vinster, QStringLiteral("Vinstrad%1").arg(line), QString(),
                                  {88, top, 116, 20}, SansFont(12));
    }
    ScrollBar1 = new QScrollBar(Qt::Vertical, Vinster);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(206, 2, 16, 120);
    // A range of 1 to 3 until a grading of single rows sets it from WinningRowsScrollMaximum.
    ScrollBar1->setRange(1, 3);
    ScrollBar1->setPageStep(1);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TRetta2::ScrollBar1Change);
}

void TRetta2::FormCreate()
{
    ShiftOnCreate(WideScreenShift::HeightBased);
    ScrollOnNarrowScreen();
    // No horse counts as scratched in the grading when the window is first created.
    for (flag& scratched : ScratchedInGrading)
        scratched = 0;
}

void TRetta2::ResetToStartState()
{
    for (int race = 1; race <= RaceSlots; ++race) {
        PaintWinnerRow(race);
        PaintOrderRow(race);
        for (int h = 1; h <= StartNumbers; ++h)
            PaintScratchBox(race, h);
    }
    for (QLineEdit* edit : PayoutEdits) {
        // Blocked so that the start text neither clears results nor emits a chance-input change
        // once per edit.
        const QSignalBlocker blocker(edit);
        edit->setText(StartPayoutText);
    }
    saveDialogName_.clear();
    // Five empty data rows until a grading needs more.
    ShowCouponGrid(5);
    ClearGradingResults();
    Vinster->hide();
    Rettlista->show();
}

// ---- Painting from the tables ----

void TRetta2::PaintWinnerRow(int race)
{
    for (int h = 1; h <= StartNumbers; ++h) {
        QLabel* box = WinnerBoxes[race][h];
        // A race's row shows its number only in the box of CorrectRow's start number; all other
        // boxes stay white and blank.
        const bool winner = CorrectRow[race] == h;
        box->setText(winner ? QString::number(h) : QString());
        // The winner box takes its mark group's colour; a group above 4, for example 6, falls back
        // to colour 0.
        SetBackground(box,
                      winner ? ToQColor(GroupColours[WinnerMarkGroup[race] <= 4 ? WinnerMarkGroup[race] : 0])
                             : QColor(Qt::white));
    }
}

void TRetta2::PaintScratchBox(int race, int startNr)
{
    // A scratched start number shows its number in its box, any other start number an empty box.
    ScratchBoxes[race][startNr]->setText(IsScratchedInGrading(race, startNr) ? QString::number(startNr)
                                                                             : QString());
}

void TRetta2::PaintOrderRow(int race)
{
    for (int p = 1; p <= StartNumbers; ++p)
        OrderBoxes[race][p]->setText(OfficialOrderCaption(race, p));
}

// The four payout edits from PayoutPerHits; each new text is a change of its field.
void TRetta2::ShowPayoutEdits()
{
    // Unlike the reset, these writes are not blocked: each one clears the shown amounts and emits
    // a chance-input change.
    for (int entry = 3; entry >= 0; --entry)
        PayoutEdits[entry]->setText(AmountText(PayoutPerHits[entry]));
}

void TRetta2::ShowCouponGrid(int dataRows)
{
    // Every cell gets a fresh item, because the filling and emptying code calls setText on
    // item(row, column) without checking for null.
    Rettlista->setRowCount(dataRows);
    filledGridRows_ = 0;
    Rettlista->setHorizontalHeaderLabels({QStringLiteral("  Kup"), QStringLiteral("  6 r"),
                                          QStringLiteral("     5 r"), QStringLiteral("     4 r")});
    for (int row = 0; row < dataRows; ++row)
        for (int column = 0; column < 4; ++column)
            Rettlista->setItem(row, column, new QTableWidgetItem());
}

// ---- Clearing ----

void TRetta2::ClearPayoutDisplay()
{
    // Invalidating first marks the grading as stale before its amounts are cleared from the panel.
    InvalidateGrading();
    for (QLabel* amount : AmountLabels)
        amount->clear();
    VinstSummaEdit->clear();
    Reservin->hide();
}

void TRetta2::ClearGradingResults()
{
    ClearPayoutDisplay();
    // A full clear, unlike a payout clear, also drops the counts, the winning-rows page and the
    // filled grid rows.
    Events::ChanceInputsChanged.Emit();
    Visaantal->hide();
    for (QLabel* count : CountLabels)
        count->clear();
    ClearWinningRowsPage();
    EmptyFilledGridRows();
    // "Nästa avd" is enabled again only by a grading that allows it.
    Knappnesta->setEnabled(false);
}

// The page belongs to the counts on show: once they clear, it stays empty, at position 1,
// until the next grading of single rows.
void TRetta2::ClearWinningRowsPage()
{
    // With pageGraded_ false, ScrollBar1Change shows four empty lines.
    pageGraded_ = false;
    // Blocked so that setting the value does not run ScrollBar1Change through the signal; the call
    // below repaints once.
    const QSignalBlocker blocker(ScrollBar1);
    ScrollBar1->setValue(1);
    ScrollBar1Change();
}

void TRetta2::EmptyFilledGridRows()
{
    // Only the rows last filled are blanked, bounded by the current row count.
    for (int row = 0; row < std::min(filledGridRows_, Rettlista->rowCount()); ++row)
        for (int column = 0; column < 4; ++column)
            Rettlista->item(row, column)->setText(QString());
    filledGridRows_ = 0;
}

void TRetta2::PrepareForGrading()
{
    InvalidateGrading();
    // The grid gets one row per kept coupon, and never fewer than five.
    ShowCouponGrid(std::max<int>(KeptCouponCount, 5));
    for (int i = 0; i <= 3; ++i)
        CountLabels[i]->clear();
    ClearWinningRowsPage();
    RemarkAllWinners();
    for (int race = 1; race <= RaceSlots; ++race)
        PaintWinnerRow(race);
}

// ---- Window events ----

void TRetta2::FormActivate()
{
    ClearGradingResults();
    fontDialog_.setFont(Skriva->FontDialog1.font());
    Vinster->hide();
    // The coupon grid shows only when coupons were built, and single rows replace it with the
    // winning-rows panel; with neither built, both stay hidden.
    Rettlista->setVisible(CouponsBuilt == 1);
    if (SingleRowsBuilt == 1) {
        Rettlista->hide();
        Vinster->show();
    }
    // A waiting saved round is restored into the tables first, and every box and payout edit is
    // then repainted from them.
    if (SavedRoundWaiting()) {
        RestoreSavedRound();
        for (int race = 1; race <= RaceSlots; ++race) {
            PaintWinnerRow(race);
            PaintOrderRow(race);
            for (int h = 1; h <= StartNumbers; ++h)
                PaintScratchBox(race, h);
        }
        // These writes count as payout changes and clear the results once more.
        ShowPayoutEdits();
    }
}

// ---- Inputs ----

void TRetta2::WinnerBoxMouseDown(int race, int startNr)
{
    // A new winner makes the whole shown result stale, so it is cleared before the table changes.
    ClearGradingResults();
    SetRaceWinner(race, startNr);
    PaintWinnerRow(race);
}

void TRetta2::ScratchBoxMouseDown(int race, int startNr)
{
    ClearGradingResults();
    ToggleScratchedHorse(race, startNr);
    PaintScratchBox(race, startNr);
}

void TRetta2::OrderBoxClick(int race, int position)
{
    // The official order changes without clearing the results; Button1Click regrades over them.
    ClickOfficialOrder(race, position);
    PaintOrderRow(race);
}

void TRetta2::PayoutEditExit(int entry)
{
    // Only entries 0 to 2 are stored; entry 3 belongs to the hidden 7-rätt row.
    if (entry < 0 || entry > 2)
        return;
    const QString shown = StorePayoutText(entry, PayoutEdits[entry]->text());
    // Only a text the store reformats is written back; that write is a text change and clears the
    // shown amounts once more.
    if (PayoutEdits[entry]->text() != shown)
        PayoutEdits[entry]->setText(shown);
}

// ---- Buttons ----

void TRetta2::Button1Click()
{
    // A non-empty refusal means nothing was graded, and the shown results stay as they were.
    const GradingResult result = GradeSystem();
    if (!result.refusal.isEmpty()) {
        ShowMessage(result.refusal);
        return;
    }
    // Counts run from index 0, 7 correct, to RaceSlots, 0 correct, across both panels.
    for (int i = 0; i <= RaceSlots; ++i)
        CountLabels[i]->setText(result.countTexts[i]);
    for (int entry = 0; entry <= 3; ++entry)
        AmountLabels[entry]->setText(result.amountTexts[entry]);
    VinstSummaEdit->setText(result.totalText);
    if (result.substituted)
        Reservin->show();
    // For single rows, the scroll bar's range is set to the pages of the new result and put on
    // page 1 without its signal; the page is painted below.
    if (result.singleRows) {
        pageGraded_ = true;
        const QSignalBlocker blocker(ScrollBar1);
        ScrollBar1->setRange(1, WinningRowsScrollMaximum());
        ScrollBar1->setValue(1);
    } else {
        // A changed official order is graded without clearing the results first.
        EmptyFilledGridRows();
        // The grid only grows: a smaller result leaves the extra rows empty.
        if (Rettlista->rowCount() < static_cast<int>(result.couponGrid.size()))
            ShowCouponGrid(static_cast<int>(result.couponGrid.size()));
        for (std::size_t row = 0; row < result.couponGrid.size(); ++row)
            for (int column = 0; column < 4; ++column)
                Rettlista->item(static_cast<int>(row), column)->setText(result.couponGrid[row][column]);
        filledGridRows_ = static_cast<int>(result.couponGrid.size());
    }
    // Paints the first page of winning rows now that pageGraded_ and the range are set.
    if (result.singleRows)
        ScrollBar1Change();
    Visaantal->setText(result.winnersText);
    Visaantal->setVisible(!result.winnersText.isEmpty());
    // A grading never disables "Nästa avd"; only ClearGradingResults does.
    if (result.nextRaceEnabled)
        Knappnesta->setEnabled(true);
}

void TRetta2::ScrollBar1Change()
{
    // The scroll bar's value picks the page of four lines; before a grading of single rows all
    // four lines are empty.
    const auto lines = pageGraded_ ? WinningRowsPage(ScrollBar1->value()) : std::array<WinningRowLine, 4>{};
    for (int line = 1; line <= 4; ++line) {
        const WinningRowLine& shown = lines[static_cast<std::size_t>(line - 1)];
        Vinstgrp[line]->setText(shown.classText);
        Vinstnr[line]->setText(shown.rowNumber);
        Vinstrad[line]->setText(shown.startNumbers);
    }
}

void TRetta2::Button2Click()
{
    // "Tillbaka" also closes the next-race window.
    Nesta->close();
    close();
}

void TRetta2::Button3Click()
{
    const QFont font = fontDialog_.font();
    // A GradingWindowFlags of 1 stands for portrait, as set after the printer dialog.
    const QPageLayout::Orientation orientation = OrientationOf(GradingWindowFlags == 1);
    const ResultPrintout printout =
        LayOutResultPrintout(PrinterPage(orientation), PointSizeOf(font),
                             [&font](const QString& text) { return PrinterTextWidth(font, text); });
    // The layout is measured with the print font's widths; a refusal is shown and nothing is
    // printed.
    if (!printout.refusal.isEmpty()) {
        ShowSaveOrPrintMessage(printout.refusal);
        return;
    }
    PrintResult(printout, font, orientation, this);
}

void TRetta2::Button4Click()
{
    fontDialog_.Execute(this);
}

// The orientation chosen in the printer dialog is the result print-out's from then on.
void TRetta2::Button5Click()
{
    // Stores 1 when the printer dialog left portrait chosen, 0 otherwise.
    GradingWindowFlags = PortraitAfterPrinterDialog(this, GradingWindowFlags == 1) ? 1 : 0;
}

void TRetta2::Button6Click()
{
    RequestHelp(HelpTopic::Grading);
}

void TRetta2::Button7Click()
{
    // A result file needs a grading first.
    if (Graded == 0) {
        ShowMessage(GradeBeforeSavingMessage);
        return;
    }
    // The lines are gathered before the save dialog opens.
    const QStringList lines = ResultTextLines();
    const QString chosen = ChooseSaveFileName(this, ResultFileFilter, saveDialogName_);
    if (chosen.isEmpty())
        return;
    const QString path = ResultFileName(chosen);
    // The chosen name is kept for the next dialog even when the user then declines to replace the
    // file.
    saveDialogName_ = path;
    if (!MayReplaceFile(path))
        return;
    if (!WriteTextLines(path, lines))
        ShowSaveOrPrintError(NotWrittenMessage(path));
}

void TRetta2::Button8Click()
{
    Ekonomi->Show();
}

void TRetta2::Button9Click()
{
    // Values still being typed are taken first, then the hourglass stands until the round has been
    // prepared and the system file written.
    TakeEveryTypedValue();
    const HourglassCursor hourglass;
    BeginRoundSave();
    WriteSystemFile(this);
}

void TRetta2::KnappnestaClick()
{
    Nesta->Show();
}

TRetta2* Retta2 = nullptr;
