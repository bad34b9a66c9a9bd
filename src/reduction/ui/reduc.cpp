/*
 * Builds and drives the "Reducera kuponger" window, which cuts coupons of a constructed system by
 * hand through the manual-reduction functions. Each button handler changes keep flags and then
 * calls RecountKeptCoupons. That call recomputes the selection, refreshes the counts, the range
 * boxes and the shown coupon, publishes the totals and emits KeptCouponsChanged. FormActivate
 * refills everything on each activation and disables every coupon-changing control unless
 * CouponsBuilt is 1. The shown coupon lives in ManualReductionCoupon, which the arrow buttons step
 * by 1, 10, 100 or 1000.
 */
#include "reduction/ui/reduc.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>

#include "conditions/keptcoupons.h"
#include "conditions/mainrequests.h"
#include "model/notify.h"
#include "platform/ui/kit.h"
#include "reduction/manualreduction.h"
#include "reduction/ui/reducu.h"
#include "views/ui/streckford.h"

TReducera* Reducera = nullptr;

namespace {

// A raised panel with its heading centred in an 18-pixel strip along the top, 4 pixels in from
// each side.
QFrame* NewPanel(QWidget* parent, const QString& name, const QString& heading, QRect rect)
{
    auto* panel = new QFrame(parent);
    panel->setObjectName(name);
    panel->setGeometry(rect);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    NewCentredLabel(panel, QString(), heading, {4, 4, rect.width() - 8, 18}, SansFont(13, true));
    return panel;
}

QLabel* NewValue(QWidget* parent, const QString& name, QRect rect)
{
    // The yellow figure boxes; FormActivate and RecountKeptCoupons set their text, and
    // ResetToStartState clears it.
    QLabel* value = NewBox(parent, name, QString(), rect, WindowFont(), YellowColour);
    value->setAlignment(Qt::AlignCenter);
    return value;
}

void SetRangeAndValue(QSpinBox* spin, int32 upper, int32 value)
{
    // Clears any blank text left by ShowNoValue, which would otherwise hide the minimum value.
    spin->setSpecialValueText(QString());
    // With upper 0 the range is 0..0 and the value is forced to 0; with upper 40 and value 40 the
    // range is 1..40 and the box shows 40.
    spin->setRange(upper >= 1 ? 1 : 0, std::max(upper, 0));
    spin->setValue(value);
}

// A spin box with nothing to choose shows no figure.
void ShowNoValue(QSpinBox* spin)
{
    // With the range 0..0 the value sits at the minimum, so Qt shows the single space instead of
    // 0.
    spin->setRange(0, 0);
    spin->setSpecialValueText(QStringLiteral(" "));
}

RangeDropStep ChosenStep(const TReducera& form)
{
    // RBAlla is never asked: anything that is neither Varannan nor Var tredje counts as All.
    if (form.RB2->isChecked())
        return RangeDropStep::EverySecond;
    if (form.RB3->isChecked())
        return RangeDropStep::EveryThird;
    return RangeDropStep::All;
}

struct SpinStep {
    int index;  // SpinButton<index>
    int step;
};
// Pairs each arrow pair's slot in SpinUp/SpinDown with its step, listed from 1 up to 1000.
// BuildCouponPanel therefore places them left to right under the "1 10 100 1000" label.
constexpr SpinStep SpinSteps[] = {{5, 1}, {4, 10}, {3, 100}, {2, 1000}};

}  // namespace

TReducera::TReducera() : VForm(QStringLiteral("Reducera kuponger"), QSize(536, 346))
{
    setObjectName(QStringLiteral("Reducera"));
    SetBackground(this, SilverColour);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    CentreOverMainWhenFirstShown();
    BuildCounts();
    BuildRangePanel();
    BuildMaxRowsPanel();
    BuildCouponPanel();
    // Fills Button5, Button3, Button2 and Button1 from the table; ConnectHandlers runs last
    // because it connects all of them.
    BuildButtons<TReducera>(this, this,
                            {{&TReducera::Button5, "Button5", "Ta bort all reducering", {10, 306, 170, 28}},
                             {&TReducera::Button3, "Button3", "Streckfördelning", {188, 306, 130, 28}},
                             {&TReducera::Button2, "Button2", "Info", {326, 306, 90, 28}},
                             {&TReducera::Button1, "Button1", "Tillbaka", {424, 306, 100, 28}}});
    ConnectHandlers();
}

void TReducera::FormCreate()
{
    ShiftOnCreate(WideScreenShift::Standard);
    // Starts at coupon 1; FormActivate later clamps it to the coupons there are.
    ManualReductionCoupon = 1;
}

void TReducera::BuildCounts()
{
    QFrame* panel = NewPanel(this, QStringLiteral("Panel1"), QStringLiteral("Antal rader och kuponger"),
                             {10, 10, 250, 120});
    // Three figure columns 56 pixels apart; the third, Reduc., has a figure only in the Rader row.
    const int columns[] = {80, 136, 192};
    const char* heads[][2] = {{"Före", "reduc."}, {"Efter", "reduc."}, {"Reduc.", ""}};
    for (int i = 0; i < 3; ++i) {
        NewCentredLabel(panel, QString(), QString::fromUtf8(heads[i][0]), {columns[i], 26, 52, 16});
        NewCentredLabel(panel, QString(), QString::fromUtf8(heads[i][1]), {columns[i], 41, 52, 16});
    }
    NewLabel(panel, QString(), QStringLiteral("Rader"), {8, 62, 70, 20});
    NewLabel(panel, QString(), QStringLiteral("Kuponger"), {8, 88, 70, 20});
    LRaderforereduc = NewValue(panel, QStringLiteral("LRaderforereduc"), {columns[0], 62, 52, 20});
    LRaderefterreduc = NewValue(panel, QStringLiteral("LRaderefterreduc"), {columns[1], 62, 52, 20});
    LReducprocent = NewValue(panel, QStringLiteral("LReducprocent"), {columns[2], 62, 52, 20});
    LKupongerforereduc = NewValue(panel, QStringLiteral("LKupongerforereduc"), {columns[0], 88, 52, 20});
    LKupongerefterreduc = NewValue(panel, QStringLiteral("LKupongerefterreduc"), {columns[1], 88, 52, 20});
}

void TReducera::BuildRangePanel()
{
    QFrame* panel =
        NewPanel(this, QStringLiteral("Panel2"), QStringLiteral("Välj bort kuponger"), {270, 10, 256, 120});
    NewLabel(panel, QString(), QStringLiteral("Fr o m         t o m"), {10, 26, 150, 16});
    SValjbortfrom = NewSpinEdit(panel, QStringLiteral("SValjbortfrom"), {10, 44, 66, 24}, 0, 0);
    SValjborttom = NewSpinEdit(panel, QStringLiteral("SValjborttom"), {84, 44, 66, 24}, 0, 0);
    Button4 = NewButton(panel, QStringLiteral("Button4"), QStringLiteral("OK"), {158, 44, 40, 24});
    KAngra = NewButton(panel, QStringLiteral("KAngra"), QStringLiteral("Ångra"), {202, 44, 48, 24});
    // Ångra starts hidden and is shown only after a range drop that was accepted. The other
    // coupon-changing buttons hide it again, while Ångra itself leaves it shown.
    KAngra->hide();
    RBAlla = NewRadioButton(panel, QStringLiteral("RBAlla"), QStringLiteral("Alla"), {10, 80, 60, 22});
    // Alla checked by default, matching the fallback of ChosenStep.
    RBAlla->setChecked(true);
    RB2 = NewRadioButton(panel, QStringLiteral("RB2"), QStringLiteral("Varannan"), {70, 80, 86, 22});
    RB3 = NewRadioButton(panel, QStringLiteral("RB3"), QStringLiteral("Var tredje"), {158, 80, 92, 22});
}

void TReducera::BuildMaxRowsPanel()
{
    QFrame* panel = NewPanel(this, QString(), QStringLiteral("Max antal rader"), {10, 140, 250, 70});
    SMaxrader = NewSpinEdit(panel, QStringLiteral("SMaxrader"), {10, 30, 120, 24}, 0, 0);
    Button6 = NewButton(panel, QStringLiteral("Button6"), QStringLiteral("OK"), {140, 30, 40, 24});
}

void TReducera::BuildCouponPanel()
{
    QFrame* panel = NewPanel(this, QStringLiteral("Panel3"), QStringLiteral("Kupongerna före ev. reducering"),
                             {270, 140, 256, 156});
    NewCentredLabel(panel, QString(), QStringLiteral("Kupong"), {8, 26, 60, 16});
    NewCentredLabel(panel, QString(), QStringLiteral("nr"), {8, 41, 60, 16});
    LKupongnr = NewValue(panel, QStringLiteral("LKupongnr"), {8, 62, 60, 22});
    NewCentredLabel(panel, QString(), QStringLiteral("+ / -"), {76, 26, 100, 16});
    NewLabel(panel, QString(), QStringLiteral("1  10 100 1000"), {80, 41, 100, 16});
    // Each step gets an up arrow above a down arrow in its own 24-pixel column.
    for (int i = 0; i < 4; ++i) {
        const int index = SpinSteps[i].index;
        const int x = 80 + 24 * i;
        SpinUp[index] = new QToolButton(panel);
        SpinUp[index]->setObjectName(QStringLiteral("SpinButton%1Up").arg(index));
        SpinUp[index]->setArrowType(Qt::UpArrow);
        SpinUp[index]->setGeometry(x, 58, 20, 15);
        SpinDown[index] = new QToolButton(panel);
        SpinDown[index]->setObjectName(QStringLiteral("SpinButton%1Down").arg(index));
        SpinDown[index]->setArrowType(Qt::DownArrow);
        SpinDown[index]->setGeometry(x, 73, 20, 15);
    }
    NewCentredLabel(panel, QString(), QStringLiteral("Antal"), {184, 26, 64, 16});
    NewCentredLabel(panel, QString(), QStringLiteral("rader"), {184, 41, 64, 16});
    LAntalrader = NewValue(panel, QStringLiteral("LAntalrader"), {184, 62, 64, 22});
    KnTB = NewButton(panel, QStringLiteral("KnTB"), QStringLiteral("Ta bort kupongen"), {40, 108, 176, 28});
}

void TReducera::ConnectHandlers()
{
    connect(Button4, &QPushButton::clicked, this, &TReducera::Button4Click);
    connect(KAngra, &QPushButton::clicked, this, &TReducera::KAngraClick);
    connect(Button6, &QPushButton::clicked, this, &TReducera::Button6Click);
    connect(KnTB, &QPushButton::clicked, this, &TReducera::KnTBClick);
    connect(Button5, &QPushButton::clicked, this, &TReducera::Button5Click);
    connect(Button3, &QPushButton::clicked, this, &TReducera::Button3Click);
    connect(Button2, &QPushButton::clicked, this, &TReducera::Button2Click);
    connect(Button1, &QPushButton::clicked, this, &TReducera::Button1Click);
    // Each lambda captures its SpinStep by value, so every arrow keeps its own step, and the down
    // arrow passes it negated.
    for (const SpinStep& s : SpinSteps) {
        connect(SpinUp[s.index], &QToolButton::clicked, this, [this, s] { StepShownCoupon(s.step); });
        connect(SpinDown[s.index], &QToolButton::clicked, this, [this, s] { StepShownCoupon(-s.step); });
    }
}

void TReducera::ResetToStartState()
{
    // Clears the figures but not the spin boxes; FormActivate sets their ranges and values each
    // time it runs.
    KAngra->hide();
    RBAlla->setChecked(true);
    ManualReductionCoupon = 1;
    for (QLabel* value : {LRaderforereduc, LRaderefterreduc, LReducprocent, LKupongerforereduc,
                          LKupongerefterreduc, LKupongnr, LAntalrader})
        value->clear();
}

// Coupons of a system that is no longer constructed (single rows drawn since, marks or
// conditions changed) are not the system: the window shows no figure of them (no counts, no
// grade, no coupon, no ranges, no maximum), changes none and offers neither the step of a
// range nor the row distribution of its coupons ("Streckfördelning").
void TReducera::FormActivate()
{
    // The coupon-changing buttons, the spin boxes, the step choice and Streckfördelning follow
    // CouponsBuilt. Info and Tillbaka stay enabled.
    const bool built = CouponsBuilt == 1;
    for (QWidget* control :
         std::initializer_list<QWidget*>{Button4, Button6, KnTB, Button5, Button3, SValjbortfrom,
                                         SValjborttom, SMaxrader, RBAlla, RB2, RB3})
        control->setEnabled(built);
    for (const SpinStep& s : SpinSteps) {
        SpinUp[s.index]->setEnabled(built);
        SpinDown[s.index]->setEnabled(built);
    }
    KAngra->hide();
    // Refreshed even when nothing is built, so the count boxes show whatever
    // ShownCouponReductionTexts gives for that case.
    const CouponReductionTexts counts = ShownCouponReductionTexts();
    LRaderforereduc->setText(counts.rowsBefore);
    LKupongerforereduc->setText(counts.couponsBefore);
    LRaderefterreduc->setText(counts.rowsAfter);
    LKupongerefterreduc->setText(counts.couponsAfter);
    LReducprocent->setText(counts.percent);
    if (!built) {
        LKupongnr->clear();
        LAntalrader->clear();
        for (QSpinBox* spin : {SValjbortfrom, SValjborttom, SMaxrader})
            ShowNoValue(spin);
        return;
    }
    // Brought into range again because the number of coupons may have changed since the window
    // last showed one.
    ManualReductionCoupon = ShownCouponInRange(ManualReductionCoupon);
    ShowCoupon();
    // Both range ends start at the last kept position, so OK without an edit drops just that
    // coupon, whatever the step.
    SetRangeAndValue(SValjbortfrom, KeptCouponCount, KeptCouponCount);
    SetRangeAndValue(SValjborttom, KeptCouponCount, KeptCouponCount);
    SetRangeAndValue(SMaxrader, RowsKept, RowsKept);
}

void TReducera::ShowCoupon()
{
    LKupongnr->setText(QString::number(ManualReductionCoupon));
    LAntalrader->setText(QString::number(CouponRows(ManualReductionCoupon)));
    KnTB->setText(CouponToggleCaption(ManualReductionCoupon));
}

void TReducera::RecountKeptCoupons()
{
    // Runs after every change of keep flags. The range boxes are reset to the new last kept
    // position, and the shown coupon's caption follows its new flag.
    const KeptCouponTotals totals = RecomputeCouponSelection();
    LReducprocent->setText(totals.reduction);
    LRaderefterreduc->setText(totals.rowsAfter);
    LKupongerefterreduc->setText(totals.couponsAfter);
    SetRangeAndValue(SValjbortfrom, totals.keptPositions, totals.keptPositions);
    SetRangeAndValue(SValjborttom, totals.keptPositions, totals.keptPositions);
    // Unlike the range boxes, the maximum keeps the user's figure; setValue clamps it into the new
    // range.
    const int maxRows = SMaxrader->value();
    SMaxrader->setRange(totals.maxRows >= 1 ? 1 : 0, std::max(totals.maxRows, 0));
    SMaxrader->setValue(maxRows);

    // The totals are published before the event, so a subscriber that reads them on
    // KeptCouponsChanged sees the new figures.
    PublishKeptCouponTotals(totals);
    Events::KeptCouponsChanged.Emit();
    ShowCoupon();
}

void TReducera::Button4Click()
{
    // A refused range, with positions out of order or outside the kept ones, drops nothing but has
    // still cleared the undo marks, so Ångra stays hidden.
    const bool dropped = DropCouponRange(SValjbortfrom->value(), SValjborttom->value(), ChosenStep(*this));
    RecountKeptCoupons();
    KAngra->setVisible(dropped);
}

void TReducera::KAngraClick()
{
    // Restores only the coupons the last range drop marked; the marks stay, and so does the Ångra
    // button.
    UndoCouponRange();
    RecountKeptCoupons();
}

void TReducera::Button6Click()
{
    // Hidden because this drop leaves no undo marks of its own.
    KAngra->hide();
    DropCouponsAboveRows(SMaxrader->value());
    RecountKeptCoupons();
}

void TReducera::KnTBClick()
{
    // A coupon number out of range is refused inside ToggleCouponKept, but the recount runs
    // anyway.
    ToggleCouponKept(ManualReductionCoupon);
    RecountKeptCoupons();
    KAngra->hide();
}

void TReducera::Button5Click()
{
    // The earlier undo marks stay, but with Ångra hidden they can no longer be used.
    KAngra->hide();
    KeepEveryCoupon();
    RecountKeptCoupons();
}

void TReducera::Button3Click()
{
    // Opens the row-distribution window modally over this one.
    Streckf->ShowModal();
}

void TReducera::Button2Click()
{
    // Opens the help topic for reduction.
    RequestHelp(HelpTopic::Reduction);
}

void TReducera::Button1Click()
{
    // Only closes the window; the keep flags were already applied by each button.
    close();
}

void TReducera::StepShownCoupon(int step)
{
    const int32 stepped = SteppedCoupon(ManualReductionCoupon, step);
    // Stepping at an end gives back the same coupon, and the labels are then left as they are. For
    // example, 1000 up from coupon 995 of 1200 shows 1200.
    if (stepped == ManualReductionCoupon)
        return;
    ManualReductionCoupon = stepped;
    ShowCoupon();
}
