/*
 * The coupon-form window's behaviour: one table of numeric settings drives both the creation of
 * the spin boxes and their mirroring into the global CouponFormSettings, each box writing its
 * field on every change, as the two check boxes do. FormCreate reads the settings file and shows
 * it; each showing sets the coupon range from KeptCouponCount. Printing goes through Print, which
 * first copies the coupon kind and the dialog's font into the settings with TakeChoices, opens a
 * PrinterCanvas and runs the given print callback under a wait cursor; "Spara inställn." takes the
 * same choices and writes the settings to the settings directory.
 */
#include "output/ui/fyllakup.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "model/colours.h"
#include "model/variabl.h"
#include "platform/settingsdir.h"
#include "platform/textfile.h"
#include "platform/ui/chosenfile.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/kit.h"
#include "platform/ui/printercanvas.h"

namespace {

// One numeric field: its member, name, caption beside it, the setting it mirrors, its limits
// and its group box row.
struct SettingField {
    // The window field that receives the spin box created for this entry.
    QSpinBox* TFyllikup::*member;
    const char* name;
    const char* caption;
    // The CouponFormSettings field that the spin box shows and writes.
    int32 TCouponFormSettings::*setting;
    SettingLimits limits;
    // Index into the three group boxes built in BuildSettingsFields: 0 margins, 1 writing area, 2
    // strokes.
    int group;
    // The spin box's y within its group box; its caption sits 2 pixels lower.
    int top;
};

// BuildSettingsFields and ShowSettings both walk this table, so adding a setting here gives it a
// box, a caption, limits and mirroring at once.
const SettingField SettingFields[] = {
    {&TFyllikup::vmarginalK, "vmarginalK", "Vänstermarginal:", &TCouponFormSettings::leftMargin, MarginLimits,
     0, 20},
    {&TFyllikup::tmarginalK, "tmarginalK", "Toppmarginal:", &TCouponFormSettings::topMargin, MarginLimits, 0,
     46},
    {&TFyllikup::skrivbrK, "skrivbrK", "Bredd (1600) ", &TCouponFormSettings::width, FormWidthLimits, 1, 20},
    {&TFyllikup::skrivhojdK, "skrivhojdK", "Höjd (620) ", &TCouponFormSettings::height, FormHeightLimits, 1,
     46},
    {&TFyllikup::JusterpS, "JusterpS", "i sidled", &TCouponFormSettings::sideShift, ShiftLimits, 1, 94},
    {&TFyllikup::JusterpH, "JusterpH", "i höjdled", &TCouponFormSettings::verticalShift, ShiftLimits, 1, 120},
    {&TFyllikup::VridN, "VridN", "Vridning", &TCouponFormSettings::rotation, RotationLimits, 1, 148},
    {&TFyllikup::strecktjocklekK, "strecktjocklekK", "Tjocklek", &TCouponFormSettings::strokeThickness,
     ThicknessLimits, 2, 20},
    {&TFyllikup::StrecklengdK, "StrecklengdK", "Längd", &TCouponFormSettings::strokeLength,
     StrokeLengthLimits, 2, 46},
};

QGroupBox* NewGroupBox(QWidget* parent, const QString& name, const QString& caption, QRect rect)
{
    auto* box = new QGroupBox(caption, parent);
    box->setObjectName(name);
    box->setGeometry(rect);
    return box;
}

}  // namespace

// The font dialog starts from PrinterFont(); FormCreate and ResetToStartState later replace it
// with the font of CouponFormSettings.
TFyllikup::TFyllikup()
    : VForm(QStringLiteral("Fylla i V64 kuponger"), QSize(598, 448)), FontDialogV75(PrinterFont())
{
    setObjectName(QStringLiteral("Fyllikup"));
    SetBackground(this, ToQColor(Silver));
    CentreOverMainWhenFirstShown();
    BuildSettingsFields();
    BuildFormDrawing();
    BuildButtons();
    // At construction the fields show CouponFormSettings as they stand before the settings file is
    // read.
    ShowSettings();
}

void TFyllikup::BuildSettingsFields()
{
    QGroupBox* groups[] = {NewGroupBox(this, QStringLiteral("GroupBoxMarginaler"),
                                       QStringLiteral(" Marginaler [ 0,1 mm] "), {8, 8, 280, 76}),
                           NewGroupBox(this, QStringLiteral("GroupBoxSkrivyta"),
                                       QStringLiteral(" Skrivyta [ 0,1 mm] "), {8, 90, 280, 180}),
                           NewGroupBox(this, QStringLiteral("GroupBoxStrecken"),
                                       QStringLiteral(" Strecken [ 0,1 mm] "), {8, 276, 280, 76})};
    NewLabel(groups[1], QStringLiteral("LabelFlytta"), QStringLiteral("Flytta mittpunkten"),
             {10, 74, 200, 16});
    for (const SettingField& f : SettingFields) {
        QWidget* box = groups[f.group];
        // Only the two shift entries (group 1, tops 94 and 120) are indented to x 24, under
        // "Flytta mittpunkten"; the rotation at top 148 and all others start at x 10.
        NewLabel(box, QStringLiteral("Label") + QLatin1String(f.name), QString::fromUtf8(f.caption),
                 {f.group == 1 && f.top >= 94 && f.top <= 120 ? 24 : 10, f.top + 2, 130, 16});
        QSpinBox* spin =
            NewSpinEdit(box, QString::fromLatin1(f.name), {150, f.top, 80, 22}, f.limits.low, f.limits.high);
        this->*f.member = spin;
        // The setting pointer is captured by value so the lambda outlives the loop entry. A
        // setting outside the box's limits is clamped by setValue in ShowSettings, and if that
        // changes the box's value the clamped number is written back here.
        const auto setting = f.setting;
        connect(spin, &QSpinBox::valueChanged, this,
                [setting](int value) { CouponFormSettings.*setting = value; });
    }
    GroupBox1 =
        NewGroupBox(this, QStringLiteral("GroupBox1"), QStringLiteral(" 0 kuponger "), {8, 358, 280, 80});
    NewLabel(GroupBox1, QStringLiteral("LabelFrom"), QStringLiteral("Skriv fr o m kup."), {10, 22, 130, 16});
    // The range stays 1 to 1 until FormShow sets it from the kept coupon count.
    Skrivfromkup = NewSpinEdit(GroupBox1, QStringLiteral("Skrivfromkup"), {150, 20, 80, 22}, 1, 1);
    NewLabel(GroupBox1, QStringLiteral("LabelTo"), QStringLiteral("t o m kupong"), {10, 48, 130, 16});
    Skrivtomkup = NewSpinEdit(GroupBox1, QStringLiteral("Skrivtomkup"), {150, 46, 80, 22}, 1, 1);
    Numrerakupong = NewCheckBox(this, QStringLiteral("Numrerakupong"), QStringLiteral("Numrera kup."),
                                {300, 216, 140, 18});
    V6 = NewCheckBox(this, QStringLiteral("V6"), QStringLiteral("V6"), {450, 216, 60, 18});
    connect(Numrerakupong, &QCheckBox::toggled, this, [](bool on) { CouponFormSettings.numbering = on; });
    connect(V6, &QCheckBox::toggled, this, [](bool on) { CouponFormSettings.v6 = on; });
    // The coupon type and "Fylla i insatsen" lie below the client area: only the settings file
    // changes them.
    Nykupong = NewRadioButton(this, QStringLiteral("Nykupong"), QStringLiteral("V75"), {8, 460, 100, 18});
    Kupongmedreserv = NewRadioButton(this, QStringLiteral("Kupongmedreserv"), QStringLiteral("Gammal, lång"),
                                     {110, 460, 120, 18});
    Kupongutanreserv = NewRadioButton(this, QStringLiteral("Kupongutanreserv"),
                                      QStringLiteral("Gammal, kort"), {232, 460, 120, 18});
    Fyllaiinsatsen = NewCheckBox(this, QStringLiteral("Fyllaiinsatsen"), QStringLiteral("Fylla i insatsen"),
                                 {360, 460, 140, 18});
    // These controls stay hidden yet carry the settings file's values: ShowSettings checks them
    // and TakeChoices reads the coupon kind back from the radio buttons.
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Nykupong, Kupongmedreserv, Kupongutanreserv, Fyllaiinsatsen})
        hidden->hide();
    Fyllaiinsatsen->setEnabled(false);
}

// A small drawing of the form that names the settings.
void TFyllikup::BuildFormDrawing()
{
    auto* drawing = new QFrame(this);
    drawing->setObjectName(QStringLiteral("Formbild"));
    drawing->setGeometry(300, 8, 290, 200);
    auto* form = new QFrame(drawing);
    form->setObjectName(QStringLiteral("Kupongbild"));
    form->setGeometry(70, 40, 200, 120);
    form->setFrameShape(QFrame::Box);
    SetBackground(form, Qt::white);
    const struct {
        const char* name;
        const char* caption;
        QRect rect;
    } labels[] = {{"LabelToppmarg", "Toppmarg.", {80, 4, 100, 16}},
                  {"LabelVanster", "Vänstermarginal", {2, 164, 110, 16}},
                  {"LabelBredd", "Bredd ( 1600 )", {130, 164, 110, 16}},
                  {"LabelHojd", "Höjd", {4, 80, 60, 16}},
                  {"LabelHojd620", "( 620 )", {4, 96, 60, 16}},
                  {"LabelMittpunkt", "Mittpunkt ( 0,0 )", {120, 84, 130, 16}},
                  {"LabelVridning", "Vridning (0)", {160, 20, 100, 16}},
                  {"LabelPlus", "+", {276, 40, 12, 16}},
                  {"LabelMinus", "-", {276, 140, 12, 16}}};
    for (const auto& l : labels)
        NewLabel(drawing, QString::fromLatin1(l.name), QString::fromUtf8(l.caption), l.rect);
    // Brought to the top of the drawing's children so that no sibling covers the centre-point
    // caption.
    drawing->findChild<QLabel*>(QStringLiteral("LabelMittpunkt"))->raise();
}

void TFyllikup::BuildButtons()
{
    ::BuildButtons(this, this,
                   {{&TFyllikup::Button4, "Button4", "Skriv ut en testkupong", {300, 244, 290, 25}},
                    {&TFyllikup::Knappskriv, "Knappskriv", "Skriv", {300, 276, 140, 25}},
                    {&TFyllikup::Button1, "Button1", "Skrivare", {450, 276, 140, 25}},
                    {&TFyllikup::Button3, "Button3", "Teckensnitt", {300, 308, 140, 25}},
                    {&TFyllikup::Knappspara, "Knappspara", "Spara inställn.", {450, 308, 140, 25}},
                    {&TFyllikup::Button2, "Button2", "Tillbaka", {450, 413, 140, 25}}});
    connect(Button4, &QPushButton::clicked, this, &TFyllikup::Button4Click);
    connect(Knappskriv, &QPushButton::clicked, this, &TFyllikup::KnappskrivClick);
    connect(Button1, &QPushButton::clicked, this, &TFyllikup::Button1Click);
    connect(Button3, &QPushButton::clicked, this, &TFyllikup::Button3Click);
    connect(Knappspara, &QPushButton::clicked, this, &TFyllikup::KnappsparaClick);
    connect(Button2, &QPushButton::clicked, this, &QWidget::close);
}

// Placement, then the settings file; its font is the forms' print font.
void TFyllikup::FormCreate()
{
    ShiftOnCreate(WideScreenShift::Standard);
    ScrollOnNarrowScreen();
    // The settings are read before the font is set from them; any refusal is shown only after the
    // fields show the settings now in force.
    const QString refused = ReadCouponFormSettings(SettingsDir());
    FontDialogV75.setFont(ToQFont(CouponFormSettings.font));
    ShowSettings();
    if (!refused.isEmpty())
        ShowFileRefusal(refused);
}

void TFyllikup::ResetToStartState()
{
    FontDialogV75.setFont(ToQFont(CouponFormSettings.font));
    ShowSettings();
}

void TFyllikup::ShowSettings()
{
    // A copy is read, since each setValue and setChecked below writes back into CouponFormSettings
    // through the connections.
    const TCouponFormSettings settings = CouponFormSettings;
    for (const SettingField& f : SettingFields)
        (this->*f.member)->setValue(settings.*f.setting);
    Numrerakupong->setChecked(settings.numbering);
    V6->setChecked(settings.v6);
    Fyllaiinsatsen->setChecked(settings.fillStake);
    Nykupong->setChecked(settings.kind == CouponFormKind::New);
    Kupongmedreserv->setChecked(settings.kind == CouponFormKind::OldLong);
    Kupongutanreserv->setChecked(settings.kind == CouponFormKind::OldShort);
}

void TFyllikup::FormShow()
{
    // At least 1 so that with no kept coupons the range is 1 to 1, while the title still shows 0.
    const int count = std::max(KeptCouponCount, 1);
    GroupBox1->setTitle(QStringLiteral(" %1 kuponger ").arg(KeptCouponCount));
    for (QSpinBox* range : {Skrivfromkup, Skrivtomkup})
        range->setRange(1, count);
    Skrivfromkup->setValue(1);
    // The default range is every kept coupon, for example 1 to 12 with 12 kept.
    Skrivtomkup->setValue(count);
}

void TFyllikup::TakeChoices()
{
    // OldShort wins over OldLong when checked; with neither checked the kind is New.
    CouponFormSettings.kind = Kupongutanreserv->isChecked()  ? CouponFormKind::OldShort
                              : Kupongmedreserv->isChecked() ? CouponFormKind::OldLong
                                                             : CouponFormKind::New;
    CouponFormSettings.font = ToPrintFont(FontDialogV75.font());
}

// The orientation chosen in the printer dialog is the forms' from then on.
void TFyllikup::Button1Click()
{
    CouponFormSettings.portrait = PortraitAfterPrinterDialog(this, CouponFormSettings.portrait);
}

// The dialog's font, chosen or kept, is the forms' print font.
void TFyllikup::Button3Click()
{
    // The font is not stored here; TakeChoices reads it from the dialog before printing or saving.
    FontDialogV75.Execute(this);
}

void TFyllikup::KnappsparaClick()
{
    // The kind and font are taken first, so the saved file holds them as well as the mirrored
    // numbers.
    TakeChoices();
    if (!WriteCouponFormSettings(SettingsDir()))
        ShowSaveOrPrintError(NotWrittenMessage(CouponFormSettingsFileName));
}

void TFyllikup::Print(const std::function<QString(PrintCanvas&)>& print)
{
    TakeChoices();
    QString refusal;
    {
        PrinterCanvas canvas(this, OrientationOf(CouponFormSettings.portrait));
        // A declined printer dialog ends quietly, with no message.
        if (canvas.Declined())
            return;
        const HourglassCursor hourglass;
        refusal = print(canvas);
    }
    if (!refusal.isEmpty())
        ShowSaveOrPrintMessage(refusal);
}

void TFyllikup::KnappskrivClick()
{
    const int32 first = Skrivfromkup->value();
    const int32 last = Skrivtomkup->value();
    // A refused range is reported before any printer dialog is opened.
    if (const QString refusal = CouponFormRefusal(first, last); !refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    // The lambda captures first and last by reference; Print calls it before returning, so they
    // are still alive.
    Print([&](PrintCanvas& canvas) { return PrintCouponForms(canvas, CouponFormSettings, first, last); });
}

void TFyllikup::Button4Click()
{
    // The test coupon has no refusal of its own, so an empty text is returned and Print shows
    // nothing afterwards.
    Print([](PrintCanvas& canvas) {
        PrintTestCoupon(canvas, CouponFormSettings);
        return QString();
    });
}

TFyllikup* Fyllikup = nullptr;
