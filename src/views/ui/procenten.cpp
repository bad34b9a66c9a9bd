/*
 * Builds a window of two grids of cells for each race slot and start number: the s cells in the
 * left columns with an ss sum per race, and the o cells in the right columns. The constructor lays
 * out the grids, then the restriction check boxes and the per-race lamps, then subscribes to model
 * events. Marks repaint cell backgrounds, StreckPresentRecomputed repaints s and ss through
 * PaintStreckRace, and SystemLoaded refills o through SystemShareText. A lamp press shows or hides
 * two Background-coloured covers over its race's columns. Button3Click may ask for a construction
 * first and then refills o.
 */
#include "views/ui/procenten.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegion>
#include <QSignalBlocker>

#include "conditions/mainrequests.h"
#include "marks/groupmarks.h"
#include "marks/marking.h"
#include "model/notify.h"
#include "model/variabl.h"
#include "platform/ui/activation.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kit.h"
#include "platform/ui/labelclicks.h"
#include "racedata/streck.h"
#include "racedata/ui/streckgrid.h"
#include "views/percentages.h"

namespace {

// Used for the frame boxes behind the cells and for the sum row.
const QColor Maroon{128, 0, 0};
// The covers use this same colour, so a shown cover blends into the window instead of standing
// out.
const QColor Background = ToQColor(PaleCream);

constexpr int FirstRow = 60;  // a row's top is FirstRow + 15 x start number
constexpr int RowHeight = 15;
constexpr int StreckLeft = 45;  // race r's streck column at StreckLeft + 20 x r
constexpr int ShareLeft = 185;  // race r's share column at ShareLeft + 21 x r
// Race slot 7 lies beyond the 399-pixel-wide client area.
constexpr int HiddenStreckLeft = 573;
constexpr int HiddenShareLeft = 594;

// Row 1's top is 75 and row 2's is 90. The race numbers at y 57 sit just above row 1.
constexpr int RowTop(int horse)
{
    return FirstRow + RowHeight * horse;
}

// Digits are appended with no separator. For example, Name("o", 3, 5) gives "o35".
QString Name(const char* prefix, int race, int horse)
{
    return QString::fromLatin1(prefix) + QString::number(race) + QString::number(horse);
}

// An empty white cell in an 11-pixel sans font. Its background is later repainted with group
// colours.
QLabel* NewCell(QWidget* parent, const QString& name, QRect rect)
{
    return NewBox(parent, name, QString(), rect, SansFont(11), Qt::white);
}

}  // namespace

TProcent::TProcent() : VForm(QStringLiteral("Streckfördelning"), QSize(399, 482))
{
    setObjectName(QStringLiteral("Procent"));
    SetBackground(this, Background);
    CentreOverMainWhenFirstShown();
    // ResetToStartState runs at the end of BuildControls and writes to the cells, sums and covers.
    // BuildGrids must therefore run before BuildControls.
    BuildGrids();
    BuildControls();
    SubscribeToMarks();
    Events::StreckPresentRecomputed.Subscribe(this, [this] { ShowStreck(); });
}

void TProcent::BuildGrids()
{
    const QFont bold = SansFont(11, true);
    Label2 = NewLabel(this, QStringLiteral("Label2"), QStringLiteral("V64-Procent"), {55, 20, 110, 16},
                      SansFont(13, true));
    Label133 = NewLabel(this, QStringLiteral("Label133"), QStringLiteral("Oreducerat system [%]"),
                        {200, 20, 150, 16}, SansFont(13, true));
    NewCentredLabel(this, QString(), QStringLiteral("Avdelning"), {StreckLeft + 20, 42, 119, 14}, bold);
    NewCentredLabel(this, QString(), QStringLiteral("Avdelning"), {ShareLeft + 21, 42, 125, 14}, bold);
    // The maroon boxes are created before the cells, so the cells stack on top of them. The cells
    // are 14 pixels high on a 15-pixel pitch and 19 or 20 wide on a 20- or 21-pixel pitch. The
    // one-pixel gaps between them show as maroon lines.
    NewBox(this, QString(), QString(), {StreckLeft + 19, RowTop(1) - 1, 121, 226}, WindowFont(), Maroon);
    NewBox(this, QString(), QString(), {ShareLeft + 20, RowTop(1) - 1, 127, 226}, WindowFont(), Maroon);
    NewBox(this, QString(), QString(), {StreckLeft - 1, 300, 141, 16}, WindowFont(), Maroon);
    NewBox(this, QString(), QStringLiteral("S:a"), {StreckLeft, 301, 19, 14}, bold, Maroon, Qt::white);
    // Start numbers are drawn three times: left of the streck grid at 45, between the grids at
    // 186, and right of the share grid at 333.
    for (int horse = 1; horse <= StartNumbers; ++horse)
        for (int left : {45, 186, 333})
            NewCentredLabel(this, QString(), QString::number(horse), {left, RowTop(horse), 18, 14}, bold);
    for (int race = 1; race <= PoolRaces; ++race)
        BuildRaceColumn(race, StreckLeft + 20 * race, ShareLeft + 21 * race);
    // The loops elsewhere run to RaceSlots, so this slot also needs cells, sums and covers. They
    // are built at the off-screen lefts.
    BuildRaceColumn(RaceSlots, HiddenStreckLeft, HiddenShareLeft);
}

// Fills index [race] of s, o, ss and Lock. The race number heads at y 57 sit directly above row 1.
void TProcent::BuildRaceColumn(int race, int streckLeft, int shareLeft)
{
    const QFont bold = SansFont(11, true);
    NewCentredLabel(this, QString(), QString::number(race), {streckLeft, 57, 19, 14}, bold);
    NewCentredLabel(this, QString(), QString::number(race), {shareLeft, 57, 20, 14}, bold);
    for (int horse = 1; horse <= StartNumbers; ++horse) {
        s[race][horse] = NewCell(this, Name("s", race, horse), {streckLeft, RowTop(horse), 19, 14});
        o[race][horse] = NewCell(this, Name("o", race, horse), {shareLeft, RowTop(horse), 20, 14});
    }
    ss[race] = NewBox(this, QStringLiteral("ss") + QString::number(race), QString(),
                      {streckLeft, 301, 19, 14}, SansFont(11), Maroon, Qt::white);
    // Element 0 is a placeholder, so the two covers are indexed 1 and 2, matching Lock's second
    // index. Each cover starts at row 1 and is 224 pixels high, which is 2 less than the maroon
    // frame box.
    const QRect covers[3] = {{}, {streckLeft, RowTop(1), 19, 224}, {shareLeft, RowTop(1), 20, 224}};
    for (int column = 1; column <= 2; ++column) {
        Lock[race][column] =
            NewBox(this, Name("Lock", race, column), QString(), covers[column], WindowFont(), Background);
        // Covers start hidden; only VisaMouseDown shows them.
        Lock[race][column]->hide();
    }
}

void TProcent::BuildControls()
{
    Button3 = NewButton(this, QStringLiteral("Button3"), QStringLiteral("Beräkna"), {244, 307, 62, 23});
    Button1 = NewButton(this, QStringLiteral("Button1"), QStringLiteral("Stäng"), {302, 423, 48, 23});
    connect(Button3, &QPushButton::clicked, this, &TProcent::Button3Click);
    connect(Button1, &QPushButton::clicked, this, &TProcent::close);

    auto* restrictions = new QGroupBox(QStringLiteral("Aktiva begränsningar"), this);
    restrictions->setGeometry(45, 338, 305, 64);
    // BuildCheckBoxes stores each new box in the member given by its pointer-to-member.
    // ResetToStartState can therefore tick them by name.
    BuildCheckBoxes(this, restrictions,
                    {{&TProcent::CBVinnare, "CBVinnare", "Vinnare", {10, 17, 90, 18}},
                     {&TProcent::CBABCD, "CBABCD", "ABCD-listan", {105, 17, 95, 18}},
                     {&TProcent::CBChans, "CBChans", "Poängvillkor", {205, 17, 95, 18}},
                     {&TProcent::CBVillkor, "CBVillkor", "Villkor", {10, 39, 90, 18}},
                     {&TProcent::CBStartnr, "CBStartnr", "Startnummer", {105, 39, 95, 18}},
                     {&TProcent::CBovrigt, "CBovrigt", "Övrigt", {205, 39, 95, 18}}});

    auto* lamps = new QGroupBox(QStringLiteral("Visa avd"), this);
    lamps->setGeometry(45, 407, 225, 44);
    // LabelClicks adds press handling to the lamp boxes. Each lambda captures its race by value,
    // so every lamp toggles only its own race.
    auto* clicks = new LabelClicks(this);
    for (int race = 1; race <= PoolRaces; ++race) {
        // Lamps are 35 pixels apart: race 1 at 12, race 6 at 187. Each race number sits 15 pixels
        // to the right of its lamp.
        const int left = 12 + 35 * (race - 1);
        Visa[race] = NewBox(lamps, QStringLiteral("Visa") + QString::number(race), QString(),
                            {left, 22, 12, 9}, WindowFont(), LimeColour);
        // The elliptical mask clips the 12×9 box into a round lamp.
        Visa[race]->setMask(QRegion(0, 0, 12, 9, QRegion::Ellipse));
        clicks->OnPress(Visa[race], [this, race] { VisaMouseDown(race); });
        NewLabel(lamps, QString(), QString::number(race), {left + 15, 18, 12, 16});
    }
    ResetToStartState();
}

void TProcent::SubscribeToMarks()
{
    Events::HorseMarked.Subscribe(this, [this](int race, int horse) {
        // Out-of-range races or horses are ignored. Otherwise only that horse's two cells are
        // repainted, in the colour of the group HorseGroupOf returns.
        if (IsRace(race) && IsHorse(horse))
            PaintHorse(race, horse, HorseGroupOf(race, horse));
    });
    Events::MarksCleared.Subscribe(this, [this] { ClearGroupColours(); });
    Events::GroupsReplaced.Subscribe(this, [this] { PaintGroupMarks(); });
    Events::SystemLoaded.Subscribe(this, [this] { ShowSystemShares(); });
}

// The lamps, covers, ticks and captions as the window is designed; the cell colours follow
// the marks.
void TProcent::ResetToStartState()
{
    // Every slot, the hidden one included, starts with "0" streck, NoShareText shares and a "  0"
    // sum.
    for (int race = 1; race <= RaceSlots; ++race) {
        for (int horse = 1; horse <= StartNumbers; ++horse) {
            s[race][horse]->setText(QStringLiteral("0"));
            o[race][horse]->setText(NoShareText);
        }
        ss[race]->setText(QStringLiteral("  0"));
    }
    for (int race = 1; race <= PoolRaces; ++race)
        SetBackground(Visa[race], LimeColour);
    for (int race = 1; race <= RaceSlots; ++race)
        for (int column = 1; column <= 2; ++column)
            Lock[race][column]->hide();
    // Vinnare, Villkor and ABCD-listan start ticked; Startnummer, Poängvillkor and Övrigt start
    // unticked.
    for (QCheckBox* box : {CBVinnare, CBVillkor, CBABCD, CBStartnr, CBChans, CBovrigt})
        box->setChecked(box == CBVinnare || box == CBVillkor || box == CBABCD);
    PaintGroupMarks();
}

void TProcent::FormActivate()
{
    // Each activation refreshes streck presence, copies three condition switches into their boxes,
    // and then either shows the system shares or blanks every o cell.
    RecomputeStreckPresent();
    MirrorConditionSwitches();
    // Shares are shown only when UnreducedPercentValid is exactly 1. Any other value leaves
    // NoShareText in all o cells.
    if (UnreducedPercentValid == 1)
        ShowSystemShares();
    else
        for (int race = 1; race <= RaceSlots; ++race)
            for (int horse = 1; horse <= StartNumbers; ++horse)
                o[race][horse]->setText(NoShareText);
}

void TProcent::Button3Click()
{
    // A row count of zero or less stops here with a message; neither the cells nor the system
    // change.
    if (UnreducedRowCount <= 0) {
        ShowMessage(QStringLiteral("Markera först minst en häst i varje avdelning."));
        return;
    }
    if (UnreducedPercentValid == 0) {
        // Its question is the window's own: answered "Nej", the cells keep the shares shown
        // below, and no activation replaces them.
        const OwnDialog constructionQuestion;
        RequestConstruction();
    }
    // This runs whether or not a construction was requested or answered. The o cells then show
    // whatever SystemShareText currently gives.
    ShowSystemShares();
}

void TProcent::VisaMouseDown(int race)
{
    // Only pool races have lamps. Any other race number, the hidden slot included, is ignored.
    if (!IsPoolRace(race))
        return;
    // The lamp's colour holds the state. Lime means the race is shown, so a press turns the lamp
    // red and shows both covers; a press on red turns it lime and hides them.
    const bool hide = BackgroundOf(Visa[race]) == LimeColour;
    SetBackground(Visa[race], hide ? RedColour : LimeColour);
    for (int column = 1; column <= 2; ++column)
        Lock[race][column]->setVisible(hide);
}

void TProcent::ShowStreck()
{
    for (int race = 1; race <= RaceSlots; ++race)
        PaintStreckRace(race, s[race], ss[race]);
}

void TProcent::MirrorConditionSwitches()
{
    // Only these three boxes follow ConditionSwitches. Vinnare, ABCD-listan and Villkor keep
    // whatever the user ticked.
    CBStartnr->setChecked(ConditionSwitches.startNumbers);
    CBChans->setChecked(ConditionSwitches.points);
    CBovrigt->setChecked(ConditionSwitches.otherNumbers);
}

void TProcent::ShowSystemShares()
{
    for (int race = 1; race <= RaceSlots; ++race)
        for (int horse = 1; horse <= StartNumbers; ++horse)
            o[race][horse]->setText(SystemShareText(race, horse));
}

void TProcent::PaintHorse(int race, int horse, int group)
{
    // Both cells of a horse always get the same colour. Group 0 is what ClearGroupColours passes.
    const QColor colour = ToQColor(GroupColour(group));
    SetBackground(s[race][horse], colour);
    SetBackground(o[race][horse], colour);
}

void TProcent::PaintGroupMarks()
{
    // Repaints every slot from PaintedGroupOf. It is used both at start and when the groups are
    // replaced.
    for (int race = 1; race <= RaceSlots; ++race)
        for (int horse = 1; horse <= StartNumbers; ++horse)
            PaintHorse(race, horse, PaintedGroupOf(race, horse));
}

// After every mark of races 1-6 was removed: white cells and no shares until the system is
// constructed again.
void TProcent::ClearGroupColours()
{
    // The share text is cleared together with the colour, so no old share stays on a white cell.
    for (int race = 1; race <= RaceSlots; ++race)
        for (int horse = 1; horse <= StartNumbers; ++horse) {
            PaintHorse(race, horse, 0);
            o[race][horse]->setText(NoShareText);
        }
}

TProcent* Procent = nullptr;
