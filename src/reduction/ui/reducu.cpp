/*
 * Builds the reduction window: four grids of race columns by start-number rows (streck, unreduced
 * share, editable points, reduced share), with the restriction, system and row-difference controls
 * below them. The grids are filled from shared tables such as ReductionPoints and
 * UnreducedPercent. Subscribe repaints them when events report changed marks, groups, streck or
 * results. Point edits are committed on focus-out through eventFilter. The transfer buttons write
 * points from the streck, from the unreduced shares or from a points condition, then show them
 * again padded. Konstrueraknapp runs the varying reduction with settings read from the controls,
 * and KnAvbryt sets ReduceAbort to stop it.
 */
#include "reduction/ui/reducu.h"

#include <QCheckBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

#include "conditions/mainrequests.h"
#include "grading/gradinginputs.h"
#include "marks/marking.h"
#include "model/colours.h"
#include "model/notify.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kit.h"
#include "platform/ui/runguard.h"
#include "racedata/streck.h"
#include "racedata/ui/streckgrid.h"
#include "reduction/percentdisplays.h"
#include "reduction/pointsentry.h"
#include "reduction/ui/infoutdeln.h"
#include "reduction/ui/slumpis.h"
#include "views/ui/infostrecken.h"
#include "views/ui/seenkelrad.h"

TReduceraF* ReduceraF = nullptr;

namespace {

const QColor Background = ToQColor(PaleCream);
const QColor Maroon{128, 0, 0};
// Cells are 14 px tall on a 15 px row step, which leaves a 1 px gap where the maroon backdrop
// shows; start number 4 lands at y 120.
constexpr int GridTop = 75;
constexpr int RowStep = 15;
constexpr int CellHeight = 14;

struct GridColumns {
    int first;  // x of race 1
    int step;   // between races
    int race7;  // x of the dummy race, beyond the right edge
    int width;
};

// Each grid's last race slot sits at race7, beyond the 725 px window width, so it is laid out but
// stays off screen.
constexpr GridColumns StreckColumns{62, 20, 808, 19};
constexpr GridColumns UnreducedColumns{203, 21, 833, 20};
constexpr GridColumns PointsColumns{350, 27, 875, 26};
constexpr GridColumns ReducedColumns{534, 21, 922, 20};

// Race slot RaceSlots maps to race7, and the other races step on from first: StreckColumns race 3
// gives 62 + 20 * 2 = 102.
int ColumnX(const GridColumns& grid, int race)
{
    return race == RaceSlots ? grid.race7 : grid.first + grid.step * (race - 1);
}

QRect CellRect(const GridColumns& grid, int race, int startNr)
{
    return {ColumnX(grid, race), GridTop + RowStep * (startNr - 1), grid.width, CellHeight};
}

// Joins the grid prefix, the race and the start number: ("s", 3, 5) gives "s35".
QString CellName(const char* grid, int race, int startNr)
{
    return QStringLiteral("%1%2%3").arg(QLatin1String(grid)).arg(race).arg(startNr);
}

const QString NoRowsMessage = QStringLiteral("Det finns inga rader.");
const QString NoStreckMessage = QStringLiteral("Streckfördelningen saknas.");

}  // namespace

// The grids are built first, because the event handlers installed by Subscribe paint their cells.
TReduceraF::TReduceraF() : VForm(QStringLiteral("Reducera"), QSize(725, 549))
{
    setObjectName(QStringLiteral("ReduceraF"));
    SetBackground(this, Background);
    // These flags leave out a maximize button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    CentreOverMainWhenFirstShown();
    BuildGrids();
    BuildControls();
    Subscribe();
}

void TReduceraF::BuildGrids()
{
    const QFont cellFont = SansFont(11);
    struct Heading {
        const char* caption;
        const GridColumns* grid;
    };
    for (const Heading& h :
         {Heading{"V64-Procent", &StreckColumns}, Heading{"Oreducerat system [%]", &UnreducedColumns},
          Heading{"Poäng, ange 0 - 100", &PointsColumns}, Heading{"Reducerat system [%]", &ReducedColumns}}) {
        // Each heading, the "Avdelning" caption and the race numbers 1 to PoolRaces line up with
        // that grid's own columns.
        NewLabel(this, QString(), QString::fromUtf8(h.caption), {h.grid->first, 28, 142, 14},
                 SansFont(12, true));
        NewLabel(this, QString(), QStringLiteral("Avdelning"), {h.grid->first, 43, 6 * h.grid->step, 14},
                 SansFont(11));
        for (int race = 1; race <= PoolRaces; ++race)
            NewCentredLabel(this, QString(), QString::number(race),
                            {ColumnX(*h.grid, race), 58, h.grid->width, 14}, cellFont);
    }
    // One start-number column stands to the left of each grid, one for each x listed.
    for (int x : {40, 185, 328, 512, 662})
        for (int h = 1; h <= StartNumbers; ++h)
            NewCentredLabel(this, QString(), QString::number(h),
                            {x, GridTop + RowStep * (h - 1), 18, CellHeight}, cellFont);

    // The label grids stand on a maroon backdrop that shows between their cells.
    for (const GridColumns* grid : {&StreckColumns, &UnreducedColumns, &ReducedColumns})
        NewShape(this, QString(),
                 {grid->first - 1, GridTop - 1, 6 * grid->step + 1, RowStep * StartNumbers + 1}, Maroon);
    // The loops run up to RaceSlots, so each grid also gets cells for the off-screen last slot.
    for (int race = 1; race <= RaceSlots; ++race) {
        for (int h = 1; h <= StartNumbers; ++h) {
            s[race][h] = NewBox(this, CellName("s", race, h), QStringLiteral("0"),
                                CellRect(StreckColumns, race, h), cellFont, Qt::white);
            o[race][h] = NewBox(this, CellName("o", race, h), QStringLiteral("   0"),
                                CellRect(UnreducedColumns, race, h), cellFont, Qt::white);
            r[race][h] = NewBox(this, CellName("r", race, h), QStringLiteral("0"),
                                CellRect(ReducedColumns, race, h), cellFont, Qt::white);
            for (QLabel* cell : {s[race][h], o[race][h], r[race][h]})
                cell->setAlignment(Qt::AlignCenter);
            QRect pointsRect = CellRect(PointsColumns, race, h);
            // The points edits grow by one pixel at the top and at the bottom to 16 px, closing
            // the gaps that the label grids leave for their backdrop.
            pointsRect.adjust(0, -1, 0, 1);
            p[race][h] = NewEdit(this, CellName("p", race, h), pointsRect, 4);
            p[race][h]->setFont(cellFont);
            // The last slot's first horse starts with 1 point and every other horse with 0;
            // ResetToStartState restores the same texts.
            p[race][h]->setText(race == RaceSlots && h == 1 ? QStringLiteral("   1")
                                                            : QStringLiteral("   0"));
            // The filter sends each edit's focus-out to eventFilter, which commits the points.
            p[race][h]->installEventFilter(this);
        }
        // Each race's sum label sits 4 px below the last row of the streck grid.
        ss[race] = NewBox(this, QStringLiteral("ss%1").arg(race), QStringLiteral("253"),
                          {ColumnX(StreckColumns, race), GridTop + RowStep * StartNumbers + 4,
                           StreckColumns.width, CellHeight},
                          cellFont, Qt::white);
        ss[race]->setAlignment(Qt::AlignCenter);
    }
    NewLabel(this, QString(), QStringLiteral("S:a"),
             {36, GridTop + RowStep * StartNumbers + 4, 24, CellHeight}, cellFont);

    // Index 0 is left empty so that grid numbers 1 to 3 match Lock's second index.
    const std::array<const GridColumns*, 4> coveredGrids = {nullptr, &StreckColumns, &UnreducedColumns,
                                                            &ReducedColumns};
    for (int race = 1; race <= PoolRaces; ++race)
        for (int grid = 1; grid <= 3; ++grid) {
            const GridColumns& columns = *coveredGrids[grid];
            // Each cover is a block in the background colour over one race column of a label grid,
            // and it stays hidden until CheckBoxClick hides that race.
            Lock[race][grid] = NewShape(
                this, QStringLiteral("Lock%1%2").arg(race).arg(grid),
                {ColumnX(columns, race), GridTop, columns.width, RowStep * StartNumbers}, Background);
            Lock[race][grid]->setFrameShape(QFrame::NoFrame);
            Lock[race][grid]->hide();
        }
}

void TReduceraF::BuildControls()
{
    // below lies 24 px under the last grid row and anchors the first row of buttons and the group
    // boxes.
    const int below = GridTop + RowStep * StartNumbers + 24;
    BuildButtons<TReduceraF>(
        this, this,
        {{&TReduceraF::Button2, "Button2", "Överför till poäng", {40, below, 150, 24}},
         {&TReduceraF::Button3, "Button3", "Beräkna", {200, below, 120, 24}},
         {&TReduceraF::Button4, "Button4", "Överför till poäng", {200, below + 28, 120, 24}},
         {&TReduceraF::Button6, "Button6", "Info", {4, 4, 50, 22}},
         {&TReduceraF::Button7, "Button7", "R-kod", {10, 512, 70, 26}},
         {&TReduceraF::Button5, "Button5", "Se raderna", {88, 512, 100, 26}},
         {&TReduceraF::Button8, "Button8", "Utdelningsintervall", {196, 512, 140, 26}},
         {&TReduceraF::Konstrueraknapp, "Konstrueraknapp", "Konstruera system", {344, 512, 150, 26}},
         {&TReduceraF::KnAvbryt, "KnAvbryt", "Avbryt", {502, 512, 100, 26}},
         {&TReduceraF::Button1, "Button1", "Stäng", {610, 512, 100, 26}}});
    // Avbryt is visible only during a run; RunReduction's callbacks show it and hide it.
    KnAvbryt->hide();

    GroupBox5 = new QGroupBox(QStringLiteral("Visa avd"), this);
    GroupBox5->setObjectName(QStringLiteral("GroupBox5"));
    GroupBox5->setGeometry(350, below - 6, 175, 46);
    for (int race = 1; race <= PoolRaces; ++race) {
        CheckBox[race] = NewCheckBox(GroupBox5, QStringLiteral("CheckBox%1").arg(race), QString::number(race),
                                     {6 + 28 * (race - 1), 18, 28, 20});
        // Every race starts shown; these boxes are connected to CheckBoxClick only at the end of
        // BuildControls, so checking them here does not run it.
        CheckBox[race]->setChecked(true);
    }

    const int lower = below + 62;
    GroupBox3 = new QGroupBox(QStringLiteral("Aktiva begränsningar"), this);
    GroupBox3->setObjectName(QStringLiteral("GroupBox3"));
    GroupBox3->setGeometry(10, lower, 220, 96);
    struct Restriction {
        // member names the window field to fill, and mirror names the ReductionRestrictions flag
        // that the box keeps in step.
        QCheckBox* TReduceraF::*member;
        bool ReductionRestrictions::*mirror;
        const char* name;
        const char* caption;
    };
    const Restriction restrictions[] = {
        {&TReduceraF::CBVinnare, &ReductionRestrictions::winnerCounts, "CBVinnare", "Vinnare"},
        {&TReduceraF::CBVillkor, &ReductionRestrictions::groupConditions, "CBVillkor", "Villkor"},
        {&TReduceraF::CBABCD, &ReductionRestrictions::abcdList, "CBABCD", "ABCD-listan"},
        {&TReduceraF::CBStartnr, &ReductionRestrictions::startNumbers, "CBStartnr", "Startnummer"},
        {&TReduceraF::CBChans, &ReductionRestrictions::points, "CBChans", "Poängvillkor"},
        {&TReduceraF::CBovrigt, &ReductionRestrictions::otherNumbers, "CBovrigt", "Övrigt"},
    };
    for (int i = 0; i < 6; ++i) {
        // The boxes form two columns of three: i / 3 picks the column and i % 3 the row, so i = 4
        // lands at x 113, y 44.
        QCheckBox* box = NewCheckBox(GroupBox3, QString::fromLatin1(restrictions[i].name),
                                     QString::fromUtf8(restrictions[i].caption),
                                     {8 + 105 * (i / 3), 20 + 24 * (i % 3), 105, 20});
        this->*restrictions[i].member = box;
        connect(box, &QCheckBox::toggled, this,
                [mirror = restrictions[i].mirror](bool on) { ReductionBoxes.*mirror = on; });
    }
    // These are checked after the connections exist, so their toggles also set the matching
    // ReductionBoxes flags.
    for (QCheckBox* box : {CBVinnare, CBVillkor, CBABCD})
        box->setChecked(true);

    GroupBox4 = new QGroupBox(QStringLiteral("Överför poängvillkor till poäng"), this);
    GroupBox4->setObjectName(QStringLiteral("GroupBox4"));
    GroupBox4->setGeometry(238, lower, 210, 96);
    NewLabel(GroupBox4, QString(), QStringLiteral("Villkor nr"), {8, 22, 60, 20});
    // Conditions are numbered from 1 to ConditionCount; the read-only Ecvnrkomm shows the chosen
    // condition's comment.
    Ecvnr = NewSpinEdit(GroupBox4, QStringLiteral("Ecvnr"), {70, 20, 60, 24}, 1, ConditionCount);
    Button9 = NewButton(GroupBox4, QStringLiteral("Button9"), QStringLiteral("Läs in"), {138, 20, 64, 24});
    Ecvnrkomm = NewEdit(GroupBox4, QStringLiteral("Ecvnrkomm"), {8, 56, 194, 24}, 40);
    Ecvnrkomm->setReadOnly(true);

    GroupBox2 = new QGroupBox(QStringLiteral("System"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(456, lower, 150, 96);
    RBNytt = NewRadioButton(GroupBox2, QStringLiteral("RBNytt"), QStringLiteral("Nytt"), {8, 16, 60, 20});
    // Both radio buttons share GroupBox2, so checking one clears the other; RadioButton4 decides
    // extend in ReadSettings.
    RBNytt->setChecked(true);
    RadioButton4 = NewRadioButton(GroupBox2, QStringLiteral("RadioButton4"), QStringLiteral("Utöka till ..."),
                                  {8, 36, 130, 20});
    NewLabel(GroupBox2, QString(), QStringLiteral("Antal rader:"), {8, 56, 75, 18});
    Editradantal = NewEdit(GroupBox2, QStringLiteral("Editradantal"), {86, 55, 56, 20}, 5);
    Editradantal->setText(QStringLiteral("0"));
    // Focus leaving the target field goes to EditradantalExit through eventFilter.
    Editradantal->installEventFilter(this);
    NewLabel(GroupBox2, QString(), QStringLiteral("Klara rader:"), {8, 76, 75, 18});
    LRader = NewLabel(GroupBox2, QStringLiteral("LRader"), QStringLiteral("0"), {86, 76, 56, 18});

    GroupBox1 = new QGroupBox(QStringLiteral("Radskillnad"), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(614, lower, 100, 96);
    for (int k = 1; k <= 5; ++k) {
        // Numbers 1 to 3 fill the left column and 4 and 5 the right one; k = 5 sits at x 54, y 42.
        RBSkillnad[k] = NewRadioButton(GroupBox1, QStringLiteral("RBSkillnad%1").arg(k), QString::number(k),
                                       {k <= 3 ? 8 : 54, 18 + 24 * ((k - 1) % 3), 40, 20});
    }
    RBSkillnad[1]->setChecked(true);

    connect(Button1, &QPushButton::clicked, this, &TReduceraF::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TReduceraF::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TReduceraF::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TReduceraF::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TReduceraF::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TReduceraF::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TReduceraF::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TReduceraF::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TReduceraF::Button9Click);
    connect(Konstrueraknapp, &QPushButton::clicked, this, &TReduceraF::KonstrueraknappClick);
    connect(KnAvbryt, &QPushButton::clicked, this, &TReduceraF::KnAvbrytClick);
    // The spin box's value is not passed on, because EcvnrChange reads it itself.
    connect(Ecvnr, &QSpinBox::valueChanged, this, &TReduceraF::EcvnrChange);
    // Every edit of the target goes through ChangeSingleRowTarget, and its returned text, if any,
    // replaces the typed one.
    TakeChanges(Editradantal, ChangesTaken::Every,
                [](const QString& text) { return EditradantalChange(text); });
    for (int race = 1; race <= PoolRaces; ++race)
        connect(CheckBox[race], &QCheckBox::toggled, this, [this, race] { CheckBoxClick(race); });
}

void TReduceraF::Subscribe()
{
    // Marking a horse recolours only that horse's four cells, while clearing marks or replacing
    // groups recolours every cell.
    Events::HorseMarked.Subscribe(this, [this](int race, int startNr) { PaintHorseColour(race, startNr); });
    Events::MarksCleared.Subscribe(this, [this] { PaintAllColours(); });
    Events::GroupsReplaced.Subscribe(this, [this] { PaintAllColours(); });
    Events::SystemStreckPercentChanged.Subscribe(this, [this] { PaintReduced(); });
    // The reduced shares show only while the single rows are built.
    Events::ResultsStale.Subscribe(this, [this] { PaintReduced(); });
    Events::KeptCouponsChanged.Subscribe(this, [this] { PaintReduced(); });
    Events::StreckPresentRecomputed.Subscribe(this, [this] { PaintStreck(); });
    // The unreduced shares show as soon as a construction has computed them, whichever
    // window started it: the transfer to points stores them.
    Events::UnreducedPercentComputed.Subscribe(this, [this] { PaintUnreduced(); });
    Events::SystemLoaded.Subscribe(this, [this] {
        PaintUnreduced();
        PaintReduced();
        ShowLoadedRows();
    });
    // Changed inputs close the window, and if the unreduced shares were on show, they are set back
    // to the padded zero.
    Events::ReductionInputsChanged.Subscribe(this, [this](bool unreducedShown) {
        hide();
        if (unreducedShown)
            for (int race = 1; race <= RaceSlots; ++race)
                for (int h = 1; h <= StartNumbers; ++h)
                    o[race][h]->setText(QStringLiteral("   0"));
    });
}

// Restores the built state: the texts, shown edits, checked races, hidden covers, restriction
// boxes, the "Nytt" system, row difference 1 and a target of 0.
void TReduceraF::ResetToStartState()
{
    for (int race = 1; race <= RaceSlots; ++race) {
        for (int h = 1; h <= StartNumbers; ++h) {
            s[race][h]->setText(QStringLiteral("0"));
            o[race][h]->setText(QStringLiteral("   0"));
            r[race][h]->setText(QStringLiteral("0"));
            p[race][h]->setText(race == RaceSlots && h == 1 ? QStringLiteral("   1")
                                                            : QStringLiteral("   0"));
            p[race][h]->show();
        }
        ss[race]->setText(QStringLiteral("253"));
    }
    for (int race = 1; race <= PoolRaces; ++race) {
        // Blocked so that CheckBoxClick does not run; the edits and covers are set right directly
        // instead.
        const QSignalBlocker blocker(CheckBox[race]);
        CheckBox[race]->setChecked(true);
        for (int grid = 1; grid <= 3; ++grid)
            Lock[race][grid]->hide();
    }
    // These boxes are not blocked, so their toggles update ReductionBoxes as well.
    for (QCheckBox* box : {CBVinnare, CBVillkor, CBABCD})
        box->setChecked(true);
    for (QCheckBox* box : {CBStartnr, CBChans, CBovrigt})
        box->setChecked(false);
    RBNytt->setChecked(true);
    RBSkillnad[1]->setChecked(true);
    {
        // Blocked so that the reset does not pass through ChangeSingleRowTarget.
        const QSignalBlocker blocker(Editradantal);
        Editradantal->setText(QStringLiteral("0"));
    }
    LRader->setText(QStringLiteral("0"));
    KnAvbryt->hide();
    PaintAllColours();
}

void TReduceraF::PaintHorseColour(int race, int startNr)
{
    // Event positions outside the grid are ignored.
    if (race < 1 || race > RaceSlots || startNr < 1 || startNr > StartNumbers)
        return;
    // All four cells of a horse take its group's colour; the edit is coloured through
    // SetFieldBackground, the labels through SetBackground.
    const QColor colour = ToQColor(GroupColour(HorseGroupOf(race, startNr)));
    for (QWidget* cell : {s[race][startNr], o[race][startNr], r[race][startNr]})
        SetBackground(cell, colour);
    SetFieldBackground(p[race][startNr], colour);
}

void TReduceraF::PaintAllColours()
{
    for (int race = 1; race <= RaceSlots; ++race)
        for (int h = 1; h <= StartNumbers; ++h)
            PaintHorseColour(race, h);
}

void TReduceraF::PaintStreck()
{
    // PaintStreckRace gets the race's row of cells and its sum label.
    for (int race = 1; race <= RaceSlots; ++race)
        PaintStreckRace(race, s[race].data(), ss[race]);
}

void TReduceraF::PaintReduced()
{
    for (int race = 1; race <= RaceSlots; ++race)
        for (int h = 1; h <= StartNumbers; ++h)
            r[race][h]->setText(ShownReducedPercent(race, h));
}

void TReduceraF::PaintUnreduced()
{
    for (int race = 1; race <= RaceSlots; ++race)
        for (int h = 1; h <= StartNumbers; ++h)
            o[race][h]->setText(PadCellNumber(UnreducedPercent[HorseIndex(race, h)]));
}

// A loaded system's single rows are the rows made ("Klara rader") and, where the file holds
// any, the target ("Antal rader"), as after the run that built them; the target follows its
// field, so a file without single rows leaves the target as the user gave it.
void TReduceraF::ShowLoadedRows()
{
    const QString rows = QString::number(SingleRowCount);
    if (SingleRowsBuilt == 1)
        Editradantal->setText(rows);
    LRader->setText(rows);
}

void TReduceraF::ShowPointsPadded(int lastRace)
{
    // Only races 1 to lastRace are rewritten; Button2 passes 6, while Button4 and Button9 pass
    // RaceSlots.
    for (int race = 1; race <= lastRace; ++race)
        for (int h = 1; h <= StartNumbers; ++h)
            p[race][h]->setText(PadCellNumber(ReductionPoints[HorseIndex(race, h)]));
}

void TReduceraF::FormActivate()
{
    // The points are loaded unpadded, and only for races 1 to PoolRaces.
    for (int race = 1; race <= PoolRaces; ++race)
        for (int h = 1; h <= StartNumbers; ++h)
            p[race][h]->setText(QString::number(ReductionPoints[HorseIndex(race, h)]));
    PaintReduced();
    RecomputeStreckPresent();
    // setValue emits no change when the value is already 1, so EcvnrChange is called directly to
    // refresh the comment.
    Ecvnr->setValue(1);
    EcvnrChange();
    // These three boxes follow ConditionSwitches; a change of state also updates ReductionBoxes
    // through their toggles.
    CBStartnr->setChecked(ConditionSwitches.startNumbers);
    CBChans->setChecked(ConditionSwitches.points);
    CBovrigt->setChecked(ConditionSwitches.otherNumbers);
}

// An edit is left when the focus moves to another control of the window, not when the
// window itself loses the focus (another window, a message box).
bool TReduceraF::eventFilter(QObject* watched, QEvent* e)
{
    // The reason is read only for focus-out events, where the cast to QFocusEvent holds.
    const auto reason =
        e->type() == QEvent::FocusOut ? static_cast<QFocusEvent*>(e)->reason() : Qt::NoFocusReason;
    if (e->type() == QEvent::FocusOut && reason != Qt::ActiveWindowFocusReason &&
        reason != Qt::PopupFocusReason) {
        if (watched == Editradantal) {
            EditradantalExit();
        } else {
            // The watched object is found by searching every points edit, the last slot included.
            for (int race = 1; race <= RaceSlots; ++race)
                for (int h = 1; h <= StartNumbers; ++h)
                    if (watched == p[race][h])
                        PointsEditExit(race, h);
        }
    }
    // After the exit handling, the event is always passed on to VForm's filter.
    return VForm::eventFilter(watched, e);
}

void TReduceraF::PointsEditExit(int race, int startNr)
{
    QLineEdit* edit = p[race][startNr];
    // The key packs race and start number as 100 * race + startNr, so race 3, horse 5 gives 305;
    // the returned text replaces the edit's text.
    edit->setText(CommitReducePointEdit(100 * race + startNr, edit->text()));
}

void TReduceraF::Button1Click()
{
    close();
}

void TReduceraF::Button2Click()
{
    TransferStreckToPoints();
    ShowPointsPadded(6);
}

void TReduceraF::Button3Click()
{
    // A construction is requested only while no unreduced shares are marked valid; otherwise the
    // stored shares are shown.
    if (UnreducedPercentValid == 0)
        RequestConstruction();
    PaintUnreduced();
}

// The edits show the points stored, which the draw takes.
void TReduceraF::Button4Click()
{
    TransferUnreducedToPoints();
    ShowPointsPadded(RaceSlots);
}

void TReduceraF::Button5Click()
{
    // Any non-zero SingleRowsBuilt counts as rows built.
    if (SingleRowsBuilt != 0)
        Seenkelrader->Show();
    else
        ShowMessage(NoRowsMessage);
}

void TReduceraF::Button6Click()
{
    InfoStreck->Show();
}

void TReduceraF::Button7Click()
{
    Slump->ShowModal();
}

void TReduceraF::Button8Click()
{
    // The payout window opens only when RecomputeStreckPresent succeeds; otherwise the
    // missing-streck message is shown.
    if (RecomputeStreckPresent())
        Infoutd->Show();
    else
        ShowMessage(NoStreckMessage);
}

void TReduceraF::Button9Click()
{
    // The chosen condition number goes to TransferConditionToPoints, and the edits are then shown
    // again from the table.
    TransferConditionToPoints(Ecvnr->value());
    ShowPointsPadded(RaceSlots);
}

void TReduceraF::EcvnrChange()
{
    Ecvnrkomm->setText(PointsConditionComment(Ecvnr->value()));
}

QString TReduceraF::EditradantalChange(const QString& text)
{
    // Static, since it uses only shared state; when no replacement comes back, the typed text
    // stays.
    return ChangeSingleRowTarget(text).value_or(text);
}

void TReduceraF::EditradantalExit()
{
    // Only a warning: the text stays as typed.
    if (SingleRowTargetTextQuestionable(Editradantal->text()))
        ShowMessage(TargetQuestionMessage);
}

void TReduceraF::CheckBoxClick(int race)
{
    const bool shown = CheckBox[race]->isChecked();
    for (int h = 1; h <= StartNumbers; ++h)
        p[race][h]->setVisible(shown);
    for (int grid = 1; grid <= 3; ++grid) {
        Lock[race][grid]->setVisible(!shown);
        // raise keeps each cover above the cells it hides.
        Lock[race][grid]->raise();
    }
}

ReductionSettings TReduceraF::ReadSettings() const
{
    ReductionSettings settings;
    settings.restrictions = ReductionBoxes;
    // Radio buttons in one group are exclusive, so at most one k matches; with none checked,
    // rowDifference keeps the value ReductionSettings starts with.
    for (int k = 1; k <= 5; ++k)
        if (RBSkillnad[k]->isChecked())
            settings.rowDifference = k;
    settings.extend = RadioButton4->isChecked();
    // fixedCode is set whenever the normal choice in the Slump window is not checked.
    settings.fixedCode = !Slump->KnappNormal->isChecked();
    settings.payoutSwitch = ConditionSwitches.payout;
    settings.groups = CurrentStartNrGroupSettings();
    return settings;
}

ReductionResult TReduceraF::RunReduction()
{
    RunGuard guard(KnAvbryt);
    ReductionProgress progress;
    // At the start the graded round is detached, Avbryt appears and the current row count shows;
    // repaint draws this at once.
    progress.started = [this] {
        DetachGradedRound();
        KnAvbryt->show();
        LRader->setText(QString::number(SingleRowCount));
        repaint();
    };
    // Each progress report hands the new row count to guard.Refresh, which applies the label
    // update.
    progress.progress = [this, &guard](int32 rows) {
        guard.Refresh([this, rows] { LRader->setText(QString::number(rows)); });
        return true;  // "Avbryt" stops the run through ReduceAbort
    };
    progress.finished = [this] { KnAvbryt->hide(); };
    // The settings are read once, when the run starts.
    return RunVaryingReduction(ReadSettings(), progress);
}

void TReduceraF::KonstrueraknappClick()
{
    // A click while a run is already going is ignored.
    if (RunGuard::Active())
        return;
    const ReductionResult result = RunReduction();
    // A refused run leaves every shown value as it was and only reports its message.
    if (result.outcome == ReductionOutcome::Refused) {
        ShowMessage(result.message);
        return;
    }
    // Both the rows made and the target take the result, and setting the target's text runs
    // ChangeSingleRowTarget.
    LRader->setText(QString::number(result.rows));
    Editradantal->setText(QString::number(result.rows));
    // When the rows run out, the rows made are still kept and shown before the message explains
    // why.
    if (result.outcome == ReductionOutcome::NoMoreRows)
        ShowMessage(result.message);
}

void TReduceraF::KnAvbrytClick()
{
    // The running reduction reads this flag to stop; the click only sets it.
    ReduceAbort = 1;
}
