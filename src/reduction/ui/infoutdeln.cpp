#include "reduction/ui/infoutdeln.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "model/notify.h"
#include "model/variabl.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kit.h"
#include "reduction/payoutlimits.h"

TInfoutd* Infoutd = nullptr;

namespace {

constexpr const char* ExplanationLines[] = {
    "Utdelningen beräknas från streckfördelningen och är",
    "därför mycket ungefärlig. Räkna med att rader kan tas",
    "bort eller finnas kvar i systemet även när den verkliga",
    "utdelningen är hälften eller dubbelt så stor som den",
    "gräns du har satt.",
};

// A limit that a text changes runs the reset: where it would give up coupons cut by hand not
// saved, it asks first, and "Nej" shows the limit as it stands. The edit always shows its limit
// after a change, so that this is the text it had.
QString TakeLimit(int32 limit, QString (*change)(const QString&), const QString& text)
{
    if (PayoutLimitFromText(text, limit) != limit &&
        !MayGiveUpUnsavedWork(AskYesNo, GivenUpBy(PayoutLimitReset)))
        return QString::number(limit);
    return change(text);
}

}  // namespace

TInfoutd::TInfoutd() : VForm(QStringLiteral("Utdelningsintervall"), QSize(371, 211))
{
    setObjectName(QStringLiteral("Infoutd"));
    SetBackground(this, ToQColor(Cream));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    CentreOverMainWhenFirstShown();
    int y = 8;
    for (const char* line : ExplanationLines) {
        NewLabel(this, QString(), QString::fromUtf8(line), {12, y, 350, 17}, SansFont(13));
        y += 18;
    }
    NewLabel(this, QString(), QStringLiteral("Mycket ungefärliga gränser för utdelningen på 6 rätt"),
             {12, 106, 350, 17}, SansFont(13, true));
    Edit1 = NewEdit(this, QStringLiteral("Edit1"), {40, 132, 110, 24}, 10);
    Edit1->setText(QStringLiteral("0"));
    NewLabel(this, QString(), QStringLiteral("-"), {158, 132, 12, 24});
    Edit2 = NewEdit(this, QStringLiteral("Edit2"), {176, 132, 110, 24}, 10);
    Edit2->setText(QString::number(PayoutCeiling));
    NewLabel(this, QString(), QStringLiteral("kr"), {294, 132, 24, 24});
    Button1 = NewButton(this, QStringLiteral("Button1"), QStringLiteral("Tillbaka"), {135, 172, 100, 28});
    TakeChanges(Edit1, ChangesTaken::Every,
                [](const QString& text) { return TakeLimit(PayoutMin, ChangePayoutMin, text); });
    TakeChanges(Edit2, ChangesTaken::Every,
                [](const QString& text) { return TakeLimit(PayoutMax, ChangePayoutMax, text); });
    connect(Button1, &QPushButton::clicked, this, &TInfoutd::Button1Click);
    // A loaded interval is no change by the user: it marks nothing stale.
    Events::SystemLoaded.Subscribe(this, [this] {
        const QSignalBlocker minimum(Edit1);
        const QSignalBlocker maximum(Edit2);
        Edit1->setText(QString::number(PayoutMin));
        Edit2->setText(QString::number(PayoutMax));
    });
}

void TInfoutd::ResetToStartState()
{
    const QSignalBlocker minimum(Edit1);
    const QSignalBlocker maximum(Edit2);
    Edit1->setText(QStringLiteral("0"));
    Edit2->setText(QString::number(PayoutCeiling));
}

void TInfoutd::Button1Click()
{
    close();
}
