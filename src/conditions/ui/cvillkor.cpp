#include "conditions/ui/cvillkor.h"

#include "conditions/rowcount.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "conditions/mainrequests.h"
#include "conditions/pointsedit.h"
#include "conditions/pointsfile.h"
#include "conditions/stale.h"
#include "conditions/ui/ordn.h"
#include "model/notify.h"
#include "model/variabl.h"
#include "platform/filenames.h"
#include "platform/numbers.h"
#include "platform/textfile.h"
#include "platform/ui/chosenfile.h"
#include "platform/ui/colours.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kit.h"
#include "racedata/ui/datavisa.h"

// Global pointer to the window; it starts null.
TChansvillkor* Chansvillkor = nullptr;

namespace {

// Left pixel edge of each race column, indexed by race number, with index 0 unused. The first
// columns are 41 pixels apart, which leaves a 1-pixel gap between 40-pixel edits.
constexpr int ColumnLefts[RaceSlots + 1] = {0, 76, 117, 158, 199, 240, 281, 786};

// The platform's spin buttons leave a 40-pixel points edit too little room for "100":
// the points edits get narrower buttons, so that their place in the grid stays.
class NarrowSpinButtons : public QProxyStyle {
public:
    // Built on the Fusion style, so the base geometry that the overrides below adjust is the same
    // on every platform.
    NarrowSpinButtons() : QProxyStyle(QStringLiteral("Fusion")) {}

    // Moves the width the up/down buttons give up into the text field. For example, if Fusion
    // makes the up button 16 wide, saved is 6: each button's left edge moves 6 right, leaving it
    // 10 wide, and the edit field's right edge moves 6 right. Controls that are not spin boxes,
    // and buttons already 10 or narrower, keep the base rectangle.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override
    {
        QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
        if (control != CC_SpinBox)
            return rect;
        constexpr int ButtonWidth = 10;
        const int saved =
            QProxyStyle::subControlRect(control, option, SC_SpinBoxUp, widget).width() - ButtonWidth;
        if (saved <= 0)
            return rect;
        if (sub == SC_SpinBoxUp || sub == SC_SpinBoxDown)
            rect.setLeft(rect.left() + saved);
        else if (sub == SC_SpinBoxEditField)
            rect.setRight(rect.right() + saved);
        return rect;
    }
};

// Top pixel of a horse's row of edits, 22 pixels per row. Horse 1 is at 94 and horse 15 at 94 + 22
// × 14 = 402. The edits are 23 tall, so neighbouring rows overlap by one pixel.
int EditTop(int horse)
{
    return 94 + 22 * (horse - 1);
}

QFrame* NewPanel(QWidget* parent, const QString& name, QRect rect)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(rect);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    return panel;
}

// Serves label pairs that share one rectangle, so exactly one of the two is visible.
void ShowOneOf(QLabel* shown, QLabel* hidden)
{
    shown->show();
    hidden->hide();
}

// Returns the position of exponent in ProductExponents, which is also the index of its radio
// button in Hnollor/Lnollor. It returns -1 when the stored exponent is not listed; callers then
// leave the radio buttons as they are.
int ExponentIndex(int32 exponent)
{
    const auto* end = std::end(ProductExponents);
    const auto* at = std::find(std::begin(ProductExponents), end, exponent);
    return at == end ? -1 : static_cast<int>(at - std::begin(ProductExponents));
}

}  // namespace

// ---- VSpinEdit ----

VSpinEdit::VSpinEdit(QWidget* parent, int minimum, int maximum) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    // The text is read through TypedValue and fixup, which limit out-of-range numbers to the
    // nearest bound.
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // Fires on every keystroke and on every text change made in code. ShowValue blocks this
    // object's signals, so a shown value does not reach the store handlers.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] { Q_EMIT TypedValueChanged(TypedValue()); });
}

int VSpinEdit::TypedValue() const
{
    // Text that does not parse counts as the minimum, and other numbers are clamped. With the
    // range 0..100, "abc" gives 0, "250" gives 100 and "-5" gives 0.
    return std::clamp(IntOr(lineEdit()->text(), minimum()), minimum(), maximum());
}

void VSpinEdit::ShowValue(int shown)
{
    // Blocks TypedValueChanged, which the line edit's textChanged connection would otherwise emit
    // from this object.
    const QSignalBlocker blocker(this);
    setValue(std::clamp(shown, minimum(), maximum()));
    // Writes the text as well as the value, so the edit shows exactly the limited number.
    lineEdit()->setText(QString::number(value()));
}

void VSpinEdit::SetMaxTypedLength(int length)
{
    lineEdit()->setMaxLength(length);
}

QValidator::State VSpinEdit::validate(QString& input, int&) const
{
    // Only digits, signs and commas may be typed. Any other character makes the keystroke Invalid,
    // so the edit rejects it. Empty text passes this test.
    const bool typable = std::all_of(input.begin(), input.end(), [](QChar c) {
        return c.isDigit() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char(',');
    });
    if (!typable)
        return QValidator::Invalid;
    int32 number = 0;
    // A text of allowed characters that does not parse, or that parses outside the range, is
    // Intermediate: it may stay while the user types and is corrected by fixup when the edit is
    // left. With the range 0..100, "150" is Intermediate.
    if (!TryParseInt(input, number) || number < minimum() || number > maximum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

void VSpinEdit::fixup(QString& input) const
{
    // Uses the same rule as TypedValue, so the corrected text equals the value already reported.
    // With the range 0..100, "150" becomes "100".
    input = QString::number(std::clamp(IntOr(input, minimum()), minimum(), maximum()));
}

// ---- TChansvillkor ----

TChansvillkor::TChansvillkor() : VForm(QStringLiteral("Poängvillkor"), QSize(652, 489))
{
    setObjectName(QStringLiteral("Chansvillkor"));
    SetBackground(this, ToQColor(PointsTeal));
    setFont(SansFont(12));
    Button12 = NewButton(this, QStringLiteral("Button12"), QStringLiteral("Info"), {5, 5, 43, 25});
    Button14 = NewButton(this, QStringLiteral("Button14"), QStringLiteral("Ordning"), {5, 33, 47, 20});
    Nollaradvlk = NewButton(this, QStringLiteral("Nollaradvlk"), QStringLiteral("0"), {81, 25, 20, 20});
    LVnr =
        NewLabel(this, QStringLiteral("LVnr"), QString(), {109, 27, 126, 16}, SansFont(12), Qt::AlignCenter);
    Laktiva = NewLabel(this, QStringLiteral("Laktiva"), QString(), {233, 27, 88, 16});
    ScrollBar1 = new QScrollBar(Qt::Horizontal, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(79, 47, 240, 16);
    // The scroll bar position is the condition number itself, and ScrollBar1Change stores it
    // directly. Steps of 1 move one condition per click.
    ScrollBar1->setRange(1, ConditionCount);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(1);
    // The build order matters: BuildButtons hides the status labels that the two panel builders
    // create, and Connect dereferences every widget pointer.
    BuildGrid();
    BuildProductPanel();
    BuildSumPanel();
    BuildButtons();
    Connect();
    // A marked horse recolours only its own edit, while cleared marks or replaced groups recolour
    // the whole grid. Both change the sum bounds shown.
    Events::HorseMarked.Subscribe(this, [this](int race, int horse) {
        ColourPointsEdit(race, horse);
        UpdatePointsSumBounds();
    });
    Events::MarksCleared.Subscribe(this, [this] { RepaintMarks(); });
    Events::GroupsReplaced.Subscribe(this, [this] { RepaintMarks(); });
}

void TChansvillkor::BuildGrid()
{
    for (int r = 1; r <= PoolRaces; ++r)
        NewLabel(this, QString(), QString::number(r), {ColumnLefts[r], 76, 40, 16}, SansFont(12, true),
                 Qt::AlignCenter);
    // Start numbers are labelled on both sides of the grid, 3 pixels below each edit's top so the
    // text lines up.
    for (int h = 1; h <= StartNumbers; ++h)
        for (const int left : {49, 327})
            NewLabel(this, QString(), QString::number(h), {left, 97 + 22 * (h - 1), 24, 16});
    auto* narrowButtons = new NarrowSpinButtons;
    // One style object serves every edit. Parenting it to the form ties its lifetime to the form,
    // because setStyle does not take ownership.
    narrowButtons->setParent(this);
    // The edits are created row by row, so the column-wise tab order has to be set explicitly
    // below.
    for (int h = 1; h <= StartNumbers; ++h)  // tab order: down each race's column, race by race
        for (int r = 1; r <= RaceSlots; ++r) {
            auto* edit = new VSpinEdit(this, 0, MaxPoint);
            edit->setStyle(narrowButtons);
            // The name joins race and horse, so race 7, horse 15 is "vch715".
            edit->setObjectName(QStringLiteral("vch%1%2").arg(r).arg(h));
            edit->setGeometry(ColumnLefts[r], EditTop(h), 40, 23);
            vch[r][h] = edit;
        }
    // Chains each edit to the one above it in the same column, and the first edit of a column to
    // the last edit of the previous column. For example, vch[1][StartNumbers] is followed by
    // vch[2][1].
    for (int r = 1; r <= RaceSlots; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            if (r > 1 || h > 1)
                setTabOrder(h > 1 ? vch[r][h - 1] : vch[r - 1][StartNumbers], vch[r][h]);
    vch[1][1]->SetMaxTypedLength(3);
    NewLabel(this, QString(), QStringLiteral("S:a"), {45, 426, 30, 15});
    // One sum label per race, below the grid; ShowRaceSums fills them.
    for (int r = 1; r <= RaceSlots; ++r)
        LabelS[r] = NewLabel(this, QStringLiteral("LabelS%1").arg(r), QStringLiteral("0"),
                             {ColumnLefts[r], 426, 39, 15}, SansFont(12), Qt::AlignCenter);
    const QString letters[] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                               QStringLiteral("D")};
    // A legend of four boxes, A–D, each coloured with GroupColours[1..4], the group colours that
    // PointsEditColour can give the edits.
    for (int g = 1; g <= 4; ++g)
        NewBox(this, QString(), letters[g - 1], {45 + 12 * (g - 1), 449, 11, 14}, SansFont(11),
               ToQColor(GroupColours[g]));
}

void TChansvillkor::BuildProductPanel()
{
    Panel2 = NewPanel(this, QStringLiteral("Panel2"), {384, 99, 222, 107});
    NewLabel(Panel2, QString(), QStringLiteral("Radprodukt"), {8, 6, 100, 16}, SansFont(12, true));
    CBProduktaktiv =
        NewCheckBox(Panel2, QStringLiteral("CBProduktaktiv"), QStringLiteral("aktiv"), {161, 8, 56, 16});
    NewLabel(Panel2, QString(), QStringLiteral("Avd"), {14, 25, 24, 16});
    // Race labels for the product. They stay hidden until UpdatePointsSumBounds shows and numbers
    // them; each L[k] is 12 pixels right of the one before.
    for (int k = 1; k <= RaceSlots; ++k) {
        L[k] = NewLabel(Panel2, QStringLiteral("L%1").arg(k), QString(), {40 + 12 * (k - 1), 25, 8, 16});
        L[k]->hide();
    }
    // A dot sits 7 pixels right of each race label; the last race label has no dot after it.
    for (int k = 1; k < RaceSlots; ++k) {
        Lp[k] = NewLabel(Panel2, QStringLiteral("L%1p").arg(k), QStringLiteral("."),
                         {47 + 12 * (k - 1), 25, 5, 16});
        Lp[k]->hide();
    }
    NewLabel(Panel2, QString(), QStringLiteral("Högst"), {8, 55, 38, 16});
    NewLabel(Panel2, QString(), QStringLiteral("Lägst"), {8, 79, 38, 16});
    Editmax = NewEdit(Panel2, QStringLiteral("Editmax"), {48, 52, 36, 22}, 5);
    Editmin = NewEdit(Panel2, QStringLiteral("Editmin"), {48, 76, 36, 22}, 5);
    // Placeholder mantissas; ShowPointsCondition overwrites both from the tables.
    Editmax->setText(QStringLiteral("10000"));
    Editmin->setText(QStringLiteral("1"));
    // Separate groups make the upper and lower exponent rows exclusive independently of each
    // other.
    auto* upper = new QButtonGroup(Panel2);
    auto* lower = new QButtonGroup(Panel2);
    // One column per entry of ProductExponents: a heading with the exponent, then a radio button
    // for Högst and one for Lägst.
    for (int i = 0; i < 5; ++i) {
        const int left = 88 + 14 * i;
        const QString exponent = QString::number(ProductExponents[i]);
        NewLabel(Panel2, QString(), exponent, {left, 40, 14, 12}, SansFont(10), Qt::AlignCenter);
        Hnollor[i] =
            NewRadioButton(Panel2, QStringLiteral("Hnollor") + exponent, QString(), {left, 56, 14, 14});
        Lnollor[i] =
            NewRadioButton(Panel2, QStringLiteral("Lnollor") + exponent, QString(), {left, 80, 14, 14});
        upper->addButton(Hnollor[i]);
        lower->addButton(Lnollor[i]);
    }
    NewLabel(Panel2, QString(), QStringLiteral("nollor"), {126, 26, 34, 12}, SansFont(10));
    // Starting choices: the last exponent for the upper bound and the first for the lower.
    // ShowPointsCondition replaces them whenever the stored exponent is found in the list.
    Hnollor[4]->setChecked(true);
    Lnollor[0]->setChecked(true);
    // The K and T labels share one rectangle; ShowModes makes one of them visible.
    ProduktstatusK =
        NewLabel(Panel2, QStringLiteral("ProduktstatusK"), QStringLiteral("Krav"), {163, 59, 46, 15});
    ProduktstatusT =
        NewLabel(Panel2, QStringLiteral("ProduktstatusT"), QStringLiteral("Ta bort"), {163, 59, 46, 15});
    Button11 = NewButton(Panel2, QStringLiteral("Button11"), QStringLiteral("Växla"), {167, 76, 42, 17});
}

void TChansvillkor::BuildSumPanel()
{
    Panel1 = NewPanel(this, QStringLiteral("Panel1"), {384, 212, 222, 108});
    NewLabel(Panel1, QString(), QStringLiteral("Radsumma"), {8, 6, 100, 16}, SansFont(12, true));
    NewLabel(Panel1, QString(), QStringLiteral("Avd 1+2+3+4+5+6"), {8, 24, 140, 16});
    CBSummaaktiv =
        NewCheckBox(Panel1, QStringLiteral("CBSummaaktiv"), QStringLiteral("aktiv"), {161, 8, 56, 16});
    NewLabel(Panel1, QString(), QStringLiteral("Lägst"), {22, 44, 45, 16});
    NewLabel(Panel1, QString(), QStringLiteral("Högst"), {86, 44, 45, 16});
    SEMin = new VSpinEdit(Panel1, 0, 700);
    SEMin->setObjectName(QStringLiteral("SEMin"));
    SEMin->setGeometry(22, 60, 45, 24);
    SEMax = new VSpinEdit(Panel1, 0, MaxSumBound);
    SEMax->setObjectName(QStringLiteral("SEMax"));
    SEMax->setGeometry(86, 60, 45, 24);
    // The maximum starts at the top of its range, before any condition is shown.
    SEMax->ShowValue(MaxSumBound);
    SummastatusK =
        NewLabel(Panel1, QStringLiteral("SummastatusK"), QStringLiteral("Krav"), {166, 59, 46, 15});
    SummastatusT =
        NewLabel(Panel1, QStringLiteral("SummastatusT"), QStringLiteral("Ta bort"), {166, 59, 46, 15});
    Button10 = NewButton(Panel1, QStringLiteral("Button10"), QStringLiteral("Växla"), {167, 76, 42, 17});
    NewLabel(Panel1, QString(), QStringLiteral("Min:"), {14, 88, 26, 16});
    NewLabel(Panel1, QString(), QStringLiteral("Max:"), {78, 88, 28, 16});
    Legstaverde = NewLabel(Panel1, QStringLiteral("Legstaverde"), QStringLiteral("0"), {41, 88, 30, 16});
    Hogstaverde = NewLabel(Panel1, QStringLiteral("Hogstaverde"), QStringLiteral("0"), {108, 88, 30, 16});
    for (QLabel* status : {ProduktstatusK, SummastatusK})
        status->setToolTip(QStringLiteral("Alla rader ska vara inom intervallet"));
    for (QLabel* status : {ProduktstatusT, SummastatusT})
        status->setToolTip(QStringLiteral("Tar bort raderna inom intervallet"));
}

void TChansvillkor::BuildButtons()
{
    Button1 = NewButton(this, QStringLiteral("Button1"), QStringLiteral("Radera"), {113, 447, 52, 20});
    Button8 = NewButton(this, QStringLiteral("Button8"), QStringLiteral("Kopiera"), {166, 447, 53, 20});
    Button9 = NewButton(this, QStringLiteral("Button9"), QStringLiteral("Klistra in"), {220, 447, 58, 20});
    KnappAngra = NewButton(this, QStringLiteral("KnappAngra"), QStringLiteral("Ångra"), {279, 447, 41, 20});
    KnappS100 = NewButton(this, QStringLiteral("KnappS100"), QStringLiteral("100"), {321, 447, 41, 20});
    NewLabel(this, QString(), QStringLiteral("Kommentar"), {384, 330, 100, 16});
    // Limits typing to the stored name's capacity, so a typed name always fits.
    Edit1 = NewEdit(this, QStringLiteral("Edit1"), {384, 348, 222, 23}, ShortText<40>::capacity);
    Button5 = NewButton(this, QStringLiteral("Button5"), QStringLiteral("V64-Procent"), {384, 392, 83, 25});
    Button15 =
        NewButton(this, QStringLiteral("Button15"), QStringLiteral("Rank i datarutan"), {467, 392, 106, 25});
    Button17 = NewButton(this, QStringLiteral("Button17"), QStringLiteral("Nr"), {573, 392, 33, 25});
    Button6 =
        NewButton(this, QStringLiteral("Button6"), QStringLiteral("Spara villkoret"), {385, 418, 97, 25});
    Button7 = NewButton(this, QStringLiteral("Button7"), QStringLiteral("Läs in sparat villkor"),
                        {482, 418, 124, 25});
    Button3 = NewButton(this, QStringLiteral("Button3"), QStringLiteral("Beräkna antalet rader"),
                        {385, 444, 158, 25});
    Button2 = NewButton(this, QStringLiteral("Button2"), QStringLiteral("Tillbaka"), {543, 444, 63, 25});
    // Undo is only enabled by KnappS100Click.
    KnappAngra->setEnabled(false);
    // Hiding both T labels leaves the K labels showing until ShowModes runs.
    SummastatusT->hide();
    ProduktstatusT->hide();
}

void TChansvillkor::Connect()
{
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TChansvillkor::ScrollBar1Change);
    connect(Nollaradvlk, &QPushButton::clicked, this, &TChansvillkor::NollaradvlkClick);
    connect(Button1, &QPushButton::clicked, this, &TChansvillkor::Button1Click);
    // Copying changes no table, so it asks nothing.
    connect(Button8, &QPushButton::clicked, this, [] { CopyPointsCondition(CurrentPointsCond); });
    connect(Button9, &QPushButton::clicked, this, &TChansvillkor::Button9Click);
    connect(Button5, &QPushButton::clicked, this, &TChansvillkor::Button5Click);
    connect(Button15, &QPushButton::clicked, this, &TChansvillkor::Button15Click);
    connect(Button17, &QPushButton::clicked, this, &TChansvillkor::Button17Click);
    connect(KnappS100, &QPushButton::clicked, this, &TChansvillkor::KnappS100Click);
    connect(KnappAngra, &QPushButton::clicked, this, &TChansvillkor::KnappAngraClick);
    connect(Button6, &QPushButton::clicked, this, &TChansvillkor::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TChansvillkor::Button7Click);
    connect(Button3, &QPushButton::clicked, this, &TChansvillkor::Button3Click);
    // Closing goes through closeEvent, which takes the focus away from the edits first.
    connect(Button2, &QPushButton::clicked, this, &TChansvillkor::close);
    connect(Button12, &QPushButton::clicked, this, [] { RequestHelp(HelpTopic::Points); });
    connect(Button14, &QPushButton::clicked, this, [] { Ordningsf->Show(); });
    connect(CBSummaaktiv, &QCheckBox::toggled, this, [this](bool on) { ActiveBoxClick(true, on); });
    connect(CBProduktaktiv, &QCheckBox::toggled, this, [this](bool on) { ActiveBoxClick(false, on); });
    connect(Button10, &QPushButton::clicked, this, [this] { ModeToggle(true); });
    connect(Button11, &QPushButton::clicked, this, [this] { ModeToggle(false); });
    connect(SEMin, &VSpinEdit::TypedValueChanged, this, [this](int v) { SumBoundChange(true, v); });
    connect(SEMax, &VSpinEdit::TypedValueChanged, this, [this](int v) { SumBoundChange(false, v); });
    // The text MantissaChange returns is what the edit should show: the typed text when it is
    // taken, the stored mantissa when it is not.
    TakeChanges(Editmax, ChangesTaken::Every, [](const QString& text) { return MantissaChange(true, text); });
    TakeChanges(Editmin, ChangesTaken::Every,
                [](const QString& text) { return MantissaChange(false, text); });
    connect(Edit1, &QLineEdit::textChanged, this,
            [](const QString& text) { StorePointsCondName(CurrentPointsCond, text); });
    for (int i = 0; i < 5; ++i) {
        const int32 exponent = ProductExponents[i];
        // Checking one button in a group also emits toggled(false) from the button it unchecks.
        // Only the toggled(true) emission acts.
        connect(Hnollor[i], &QRadioButton::toggled, this, [this, exponent](bool on) {
            if (on)
                ExponentClick(true, exponent);
        });
        connect(Lnollor[i], &QRadioButton::toggled, this, [this, exponent](bool on) {
            if (on)
                ExponentClick(false, exponent);
        });
    }
    // Each grid edit reports its own race and horse, captured by value.
    for (int r = 1; r <= RaceSlots; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            connect(vch[r][h], &VSpinEdit::TypedValueChanged, this,
                    [this, r, h](int value) { PointsEditChange(r, h, value); });
}

void TChansvillkor::FormCreate()
{
    CentreOverMainWhenFirstShown();
}

void TChansvillkor::ResetToStartState()
{
    openDialogName_.clear();
    // Setting the scroll bar under a blocker does not run ScrollBar1Change.
    const QSignalBlocker blocker(ScrollBar1);
    ScrollBar1->setValue(1);
    KnappAngra->setEnabled(false);
    ShowPointsConditionHeader();
    ShowPointsCondition();
    ColourPointsEdits();
    UpdatePointsSumBounds();
}

// ---- What the window shows ----

void TChansvillkor::ShowPointsConditionHeader()
{
    LVnr->setText(QStringLiteral("Villkor nr %1").arg(CurrentPointsCond));
    Laktiva->setText(QStringLiteral("aktiva: %1 st").arg(ActivePointsCondCount));
    // Lets other windows react to a possible change in the number of active conditions.
    Events::PointsCondCountChanged.Emit();
}

void TChansvillkor::ShowPointsCondition()
{
    const int c = CurrentPointsCond;
    // Runs first, so points above 100 are limited in the tables before the grid shows them.
    LimitStoredPoints(c);
    SEMax->ShowValue(ShownSumMax(c));
    SEMin->ShowValue(CondSumMin[c]);
    for (const bool upper : {true, false}) {
        QLineEdit* edit = upper ? Editmax : Editmin;
        // Each widget is written under its own blocker, so showing stored values starts no store
        // handler.
        const QSignalBlocker blocker(edit);
        edit->setText(QString::number(upper ? CondProdMaxMantissa[c] : CondProdMinMantissa[c]));
        const int index = ExponentIndex(upper ? CondProdMaxExp[c] : CondProdMinExp[c]);
        // An exponent missing from the list leaves that row's radio buttons as they are.
        if (index < 0)
            continue;
        QRadioButton* button = (upper ? Hnollor : Lnollor)[index];
        // Only the button being checked is blocked. The button it unchecks emits toggled(false),
        // which the lambdas in Connect ignore.
        const QSignalBlocker radioBlocker(button);
        button->setChecked(true);
    }
    for (QCheckBox* box : {CBSummaaktiv, CBProduktaktiv}) {
        const QSignalBlocker blocker(box);
        // A checkbox is ticked only when the table holds exactly 1.
        box->setChecked((box == CBSummaaktiv ? CondSumActive[c] : CondProdActive[c]) == 1);
    }
    ShowModes();
    {
        const QSignalBlocker blocker(Edit1);
        Edit1->setText(PointsCondNames[c]);
    }
    for (int r = 1; r <= RaceSlots; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            vch[r][h]->ShowValue(CondPoints[r][h][c]);
    ShowRaceSums();
}

void TChansvillkor::ShowModes()
{
    const int c = CurrentPointsCond;
    // Mode 1 shows "Krav"; any other value shows "Ta bort".
    if (CondSumMode[c] == 1)
        ShowOneOf(SummastatusK, SummastatusT);
    else
        ShowOneOf(SummastatusT, SummastatusK);
    if (CondProdMode[c] == 1)
        ShowOneOf(ProduktstatusK, ProduktstatusT);
    else
        ShowOneOf(ProduktstatusT, ProduktstatusK);
}

void TChansvillkor::ShowRaceSums()
{
    for (int r = 1; r <= RaceSlots; ++r)
        LabelS[r]->setText(QString::number(PointsRaceSum(r, CurrentPointsCond)));
}

void TChansvillkor::ColourPointsEdit(int race, int horse)
{
    // Race and horse numbers outside the grid, which can arrive through HorseMarked, are ignored.
    if (race < 1 || race > RaceSlots || horse < 1 || horse > StartNumbers)
        return;
    SetFieldBackground(vch[race][horse], ToQColor(PointsEditColour(race, horse, CurrentPointsCond)));
}

void TChansvillkor::ColourPointsEdits()
{
    for (int r = 1; r <= RaceSlots; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            ColourPointsEdit(r, h);
}

void TChansvillkor::UpdatePointsSumBounds()
{
    const PointsSumBounds bounds = ComputePointsSumBounds(CurrentPointsCond);
    Hogstaverde->setText(QString::number(bounds.high));
    Legstaverde->setText(QString::number(bounds.low));
    // The number of races in the product decides how many race labels are shown.
    const int taking = static_cast<int>(bounds.productRaces.size());
    // With three races, for example, L1–L3 show those race numbers, Lp1 and Lp2 show dots between
    // them, and the later labels are hidden. Lp[RaceSlots - 1] is never shown.
    for (int k = 1; k < RaceSlots; ++k) {
        L[k]->setVisible(k <= taking);
        if (k <= taking)
            L[k]->setText(QString::number(bounds.productRaces[k - 1]));
        Lp[k]->setVisible(k < RaceSlots - 1 && taking >= k + 1);
    }
    // The loop stops before the last race label, so that label is always hidden.
    L[RaceSlots]->hide();
}

void TChansvillkor::RepaintMarks()
{
    ColourPointsEdits();
    UpdatePointsSumBounds();
}

// ---- Handlers ----

void TChansvillkor::FormActivate()
{
    // Activation always shows the tables fresh and clears ResultsStaleShown.
    PointsCondLoading = 0;
    ShowPointsConditionHeader();
    ShowPointsCondition();
    ColourPointsEdits();
    ResultsStaleShown = 0;
    UpdatePointsSumBounds();
    if (PointsCondReloadPending == 1) {
        PointsCondReloadPending = 0;
        // Not blocked, so this runs ScrollBar1Change and shows condition 1. If the bar is already
        // at 1, valueChanged does not fire and the condition shown above stays.
        ScrollBar1->setValue(1);
    }
}

void TChansvillkor::closeEvent(QCloseEvent* e)
{
    Button2->setFocus();  // an edit being typed in takes its final value first
    VForm::closeEvent(e);
}

void TChansvillkor::ScrollBar1Change(int position)
{
    // Undo is disabled on every switch, so a rescale can only be undone on the condition it was
    // made on.
    KnappAngra->setEnabled(false);
    CurrentPointsCond = static_cast<byte>(position);
    // The flag is 1 only while the new condition is being shown.
    PointsCondLoading = 1;
    ShowPointsConditionHeader();
    ShowPointsCondition();
    ColourPointsEdits();
    UpdatePointsSumBounds();
    PointsCondLoading = 0;
}

void TChansvillkor::NollaradvlkClick()
{
    // The yes/no question comes first. "Nej" ends the click there, and MayChangeCondition is asked
    // only after "Ja".
    if (!AskYesNo(QStringLiteral("Ska vi ta bort alla villkor på chans/poäng?")) || !MayChangeCondition())
        return;
    ClearAllPointsConditions();
    ShowPointsConditionHeader();
    ShowPointsCondition();
    ColourPointsEdits();
    UpdatePointsSumBounds();
}

void TChansvillkor::Button1Click()
{
    if (!MayChangeCondition())
        return;
    ClearPointsCondition(CurrentPointsCond);
    ShowPointsConditionHeader();
    ShowPointsCondition();
    ColourPointsEdits();
    UpdatePointsSumBounds();
}

// Pasting nothing (nothing copied) changes nothing and asks nothing.
void TChansvillkor::Button9Click()
{
    // The unsaved-work question is asked only when something has been copied.
    if (PointsCondClipboardFilled == 1 && !MayChangeCondition())
        return;
    // When nothing is pasted, the tables are unchanged and nothing is refreshed.
    if (!PastePointsCondition(CurrentPointsCond))
        return;
    UpdatePointsSumBounds();
    ShowPointsConditionHeader();
    ShowPointsCondition();
    ColourPointsEdits();
}

// The refresh shared by the transfer and rescale buttons, which change the current condition's
// points.
void TChansvillkor::AfterTransfer()
{
    ShowPointsCondition();
    ColourPointsEdits();
    UpdatePointsSumBounds();
}

void TChansvillkor::Button5Click()
{
    if (!MayChangeCondition())
        return;
    ApplyPointsTransfer(CurrentPointsCond, StreckPoints(), QString());
    AfterTransfer();
}

void TChansvillkor::Button15Click()
{
    if (!MayChangeCondition())
        return;
    // Skipped when the race-data window does not exist.
    if (Data)
        Data->ComputeDisplayedSlots();  // the positions the race-data window shows now
    ApplyPointsTransfer(CurrentPointsCond, RankPoints(), RankCondName);
    AfterTransfer();
}

void TChansvillkor::Button17Click()
{
    if (!MayChangeCondition())
        return;
    ApplyPointsTransfer(CurrentPointsCond, StartNumberPoints(), StartNumberCondName);
    AfterTransfer();
}

void TChansvillkor::KnappS100Click()
{
    if (!MayChangeCondition())
        return;
    RescalePointsTo100(CurrentPointsCond);
    AfterTransfer();
    // Rescaling enables undo, and undoing disables it again, so each rescale can be undone once.
    KnappAngra->setEnabled(true);
}

void TChansvillkor::KnappAngraClick()
{
    if (!MayChangeCondition())
        return;
    UndoPointsRescale(CurrentPointsCond);
    AfterTransfer();
    KnappAngra->setEnabled(false);
}

void TChansvillkor::Button3Click()
{
    CountSystemRowsAndRearmStaleGuard();
}

void TChansvillkor::Button6Click()
{
    // An empty path means the dialog was cancelled.
    QString path = ChooseSaveFileName(this, PointsFileFilter);
    if (path.isEmpty())
        return;
    // The extension is forced, so the overwrite check below tests the file that is actually
    // written.
    path = WithExtension(path, PointsFileExtension);
    if (!MayReplaceFile(path))
        return;
    // Success is silent; only a failed write shows a message.
    if (!WriteTextLines(path, PointsFileLines(PointsFileContentOf(CurrentPointsCond))))
        ShowSaveOrPrintError(NotWrittenMessage(path));
}

void TChansvillkor::Button7Click()
{
    QString path = ChooseOpenFileName(this, PointsFileFilter, openDialogName_);
    if (path.isEmpty())
        return;
    path = WithExtension(path, PointsFileExtension);
    const std::optional<QStringList> lines =
        ReadChosenTextFile(path, PointsFileMaxBytes, {PointsFileTooLargeMessage(path)});
    if (!lines)
        return;
    // Unparsable content is refused before any question is asked, and the dialog's proposed file
    // is not updated.
    const std::optional<PointsFileContent> content = ParsePointsFile(*lines);
    if (!content) {
        ShowFileRefusal(PointsFileUnreadableMessage);
        return;
    }
    // The file is remembered once it parses, even if the change that follows is declined.
    openDialogName_ = path;
    if (!MayChangeCondition())
        return;
    // Rows are marked stale only when storing reports a change. The window is refreshed either
    // way.
    if (StorePointsFileContent(CurrentPointsCond, *content))
        MarkRowsStalePoints();
    ShowPointsConditionHeader();
    ShowPointsCondition();
    ColourPointsEdits();
    UpdatePointsSumBounds();
}

// Every change of the condition shown runs the points reset: where it would give up work not
// saved, it asks first, and "Nej" leaves the change undone, every control showing the condition
// as the tables hold it.
bool TChansvillkor::MayChangeCondition()
{
    if (MayGiveUpUnsavedWork(AskYesNo, GivenUpBy(StalePoints)))
        return true;
    // The re-show runs under signal blockers, so putting the touched widget back does not re-enter
    // a handler.
    ShowPointsCondition();
    return false;
}

void TChansvillkor::ActiveBoxClick(bool sumTest, bool ticked)
{
    if (!MayChangeCondition())
        return;
    SetPointsTestActive(CurrentPointsCond, sumTest, ticked);
    // The header is refreshed because ticking a box can change the active count.
    ShowPointsConditionHeader();
}

void TChansvillkor::ModeToggle(bool sumTest)
{
    if (!MayChangeCondition())
        return;
    TogglePointsMode(CurrentPointsCond, sumTest);
    ShowModes();
}

void TChansvillkor::ExponentClick(bool upper, int32 exponent)
{
    const int c = CurrentPointsCond;
    // Choosing the exponent already stored asks nothing. This happens when a refusal re-show
    // checks the stored button again.
    if ((upper ? CondProdMaxExp[c] : CondProdMinExp[c]) == exponent || !MayChangeCondition())
        return;
    StoreProductExponent(c, upper, exponent);
}

// A text that leaves the mantissa as it is stores nothing and asks nothing; "Nej" shows the stored
// mantissa again.
QString TChansvillkor::MantissaChange(bool upper, const QString& text)
{
    const int c = CurrentPointsCond;
    const int32 stored = upper ? CondProdMaxMantissa[c] : CondProdMinMantissa[c];
    int32 mantissa = 0;
    // Text that does not parse as a number leaves the stored mantissa in place and shown.
    if (!TryParseInt(text, mantissa))
        return QString::number(stored);
    // For example, with 10000 stored and "500" typed, the user is asked. "Ja" stores 500 and keeps
    // "500" shown; "Nej" shows "10000" again.
    if (mantissa != stored) {
        if (!MayGiveUpUnsavedWork(AskYesNo, GivenUpBy(StalePoints)))
            return QString::number(stored);
        StoreProductMantissa(c, upper, mantissa);
    }
    return text;
}

// A typed value that leaves the point or the bound as it is stores nothing and asks nothing.
void TChansvillkor::PointsEditChange(int race, int horse, int value)
{
    // The typed value is compared after LimitedPoint, so typing "150" over a stored 100 counts as
    // no change.
    if (LimitedPoint(value) == CondPoints[race][horse][CurrentPointsCond] || !MayChangeCondition())
        return;
    StorePoint(CurrentPointsCond, race, horse, value);
    ColourPointsEdit(race, horse);
    UpdatePointsSumBounds();
}

void TChansvillkor::SumBoundChange(bool lower, int value)
{
    const int c = CurrentPointsCond;
    // LimitedSumBound is applied before the comparison; lower selects CondSumMin, otherwise
    // CondSumMax.
    if (LimitedSumBound(value) == (lower ? CondSumMin[c] : CondSumMax[c]) || !MayChangeCondition())
        return;
    UpdatePointsSumBounds();
    if (lower)
        StoreSumMin(CurrentPointsCond, value);
    else
        StoreSumMax(CurrentPointsCond, value);
}
