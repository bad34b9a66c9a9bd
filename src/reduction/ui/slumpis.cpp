/*
 * Builds the random-code dialog: nine explanation labels, a group box with the "Normal" and "Med
 * rättningskod" radio buttons beside a four-character code box, and an "Återgå" button that closes
 * the window. Every edit of the code box goes through slumpeditChange, which updates the shared
 * RandomCode. Loading a system refreshes the box from RandomCode.
 */
#include "reduction/ui/slumpis.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "model/notify.h"
#include "model/variabl.h"
#include "platform/ui/kit.h"
#include "reduction/randomcode.h"

TSlump* Slump = nullptr;

namespace {

// In Swedish: normal construction gives different rows each time, while a 1-4 digit code with
// identical conditions recreates a system's rows.
constexpr const char* ExplanationLines[] = {
    "Normalt blir det olika raduppsättning vid varje systemkonstruktion,",
    "även om förutsättningarna är lika. Det är en fördel för alla som",
    "råkar gardera likadant.",
    "Men ibland finns det skäl att kunna återskapa raderna i ett system,",
    "till exempel när man ska rätta system som publiceras i tidningar,",
    "bolagsspel över telefon mm.",
    "Raderna i ett system som är skapat med rättningskod kan",
    "återskapas om man anger samma kod och exakt likadana ",
    "förutsättningar. Koden ska bestå av 1-4 siffror,",
};

}  // namespace

TSlump::TSlump() : VForm(QStringLiteral("Slump"), QSize(376, 323))
{
    setObjectName(QStringLiteral("Slump"));
    SetBackground(this, Qt::white);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    CentreOverMainWhenFirstShown();
    // Labels sit 18 px apart from y = 8, so the ninth starts at 8 + 8·18 = 152 and ends at 168,
    // above the group box at 182.
    int y = 8;
    for (const char* line : ExplanationLines) {
        NewLabel(this, QString(), QString::fromUtf8(line), {10, y, 360, 16}, SansFont(12));
        y += 18;
    }
    auto* box = new QGroupBox(QStringLiteral(" Systemkonstruktion "), this);
    box->setObjectName(QStringLiteral("GroupBox1"));
    box->setGeometry(10, 182, 356, 84);
    KnappNormal =
        NewRadioButton(box, QStringLiteral("KnappNormal"), QStringLiteral("Normal"), {12, 22, 160, 22});
    KnappNormal->setChecked(true);
    RadioButton2 = NewRadioButton(box, QStringLiteral("RadioButton2"), QStringLiteral("Med rättningskod"),
                                  {12, 50, 160, 22});
    slumpedit = NewEdit(box, QStringLiteral("slumpedit"), {180, 49, 60, 24}, 4);
    slumpedit->setText(QString::number(RandomCode));
    Button1 = NewButton(this, QStringLiteral("Button1"), QStringLiteral("Återgå"), {138, 280, 100, 28});
    // The lambda's returned text is slumpeditChange's normalised code.
    TakeChanges(slumpedit, ChangesTaken::Every,
                [this](const QString& text) { return slumpeditChange(text); });
    connect(Button1, &QPushButton::clicked, this, &TSlump::Button1Click);
    // Each SystemLoaded event rewrites the box from the current RandomCode.
    Events::SystemLoaded.Subscribe(this, [this] { slumpedit->setText(QString::number(RandomCode)); });
}

void TSlump::ResetToStartState()
{
    KnappNormal->setChecked(true);
    slumpedit->setText(QStringLiteral("765"));
}

QString TSlump::slumpeditChange(const QString& text)
{
    // The current code is passed along with the text, and the result is stored globally before
    // being returned as text.
    RandomCode = RandomCodeFromText(text, RandomCode);
    return QString::number(RandomCode);
}

void TSlump::Button1Click()
{
    close();
}
