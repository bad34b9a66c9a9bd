/*
 * Builds a grid of win-chance edits, one per race slot and start number, with a sum label for each
 * race, and ties each edit to the shared ReductionPoints table. Typing in an edit runs
 * ChanceChange, which stores the entry, colours the cell and refreshes that race's sum. A
 * ReductionPointsReplaced event rewrites every edit and switches the window to the input view.
 * ResetToStartState shows the percent view and reloads the edits from the table, and the two lower
 * buttons open the unreduced and single-row streck windows.
 */
#include "reduction/ui/reducrader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "conditions/mainrequests.h"
#include "model/notify.h"
#include "model/variabl.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/kit.h"
#include "views/olderstreck.h"
#include "views/ui/streckenreducerat.h"
#include "views/ui/streckforeduc.h"

namespace {

// Places the cell for a race row and a horse column, 30 px per horse and 22 px per race: race 2,
// horse 3 gives x 100, y 62, size 28 by 20.
constexpr QRect ChanceRect(int race, int horse)
{
    return {40 + 30 * (horse - 1), 40 + 22 * (race - 1), 28, 20};
}

}  // namespace

TReducerader::TReducerader() : VForm(QStringLiteral("Beräkna enkelrader"), QSize(560, 330))
{
    setObjectName(QStringLiteral("Reducerader"));
    SetBackground(this, ToQColor(OlderWindowTeal));
    LSumma = NewBox(this, QStringLiteral("LSumma"), QStringLiteral("S:a"), {492, 18, 40, 20},
                    SansFont(12, true), Qt::white);
    for (int race = 1; race <= RaceSlots; ++race) {
        for (int horse = 1; horse <= StartNumbers; ++horse) {
            // Race and start number are joined with no separator, so race 2, horse 3 gives "p23".
            const QString name = QStringLiteral("p") + QString::number(race) + QString::number(horse);
            p[race][horse] = NewEdit(this, name, ChanceRect(race, horse), 3);
            // Every text change goes through ChanceChange, and the edit keeps the text that the
            // handler returns.
            TakeChanges(p[race][horse], ChangesTaken::Every,
                        [this, race, horse](const QString& text) { return ChanceChange(race, horse, text); });
        }
        // Each race's sum label sits at the top of that race's first cell, in a column at x 492.
        LSummaRace[race] =
            NewCentredLabel(this, QStringLiteral("LSumma") + QString::number(race), QStringLiteral("0"),
                            {492, ChanceRect(race, 1).top(), 40, 20}, SansFont(12, true));
    }
    Panel1 = NewBox(this, QStringLiteral("Panel1"), QString(), {40, 200, 448, 40}, SansFont(12), Qt::white);
    KnProcent =
        NewButton(this, QStringLiteral("KnProcent"), QStringLiteral("Visa procent"), {40, 250, 100, 25});
    KnInmatning =
        NewButton(this, QStringLiteral("KnInmatning"), QStringLiteral("Inmatning"), {150, 250, 100, 25});
    KnNoll = NewButton(this, QStringLiteral("KnNoll"), QStringLiteral("0"), {260, 250, 30, 25});
    KnEtt = NewButton(this, QStringLiteral("KnEtt"), QStringLiteral("1"), {300, 250, 30, 25});
    Button4 =
        NewButton(this, QStringLiteral("Button4"),
                  QStringLiteral("Visa streckfördelningen i det oreducerade systemet"), {40, 290, 300, 25});
    Button5 = NewButton(this, QStringLiteral("Button5"), QStringLiteral("Systemets streckfördelning"),
                        {350, 290, 180, 25});
    connect(Button4, &QPushButton::clicked, this, &TReducerader::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TReducerader::Button5Click);
    // Whenever the points are replaced elsewhere, the edits are filled again from the table.
    Events::ReductionPointsReplaced.Subscribe(this, [this] { ShowTransferredChances(); });
    // The window starts in the percent view, with the edits loaded from the table.
    ResetToStartState();
}

// The percent view, with every win chance as the table holds it.
void TReducerader::ResetToStartState()
{
    Panel1->show();
    KnProcent->setEnabled(false);
    KnInmatning->setEnabled(true);
    KnNoll->hide();
    KnEtt->hide();
    SetBackground(LSumma, Qt::white);
    for (int race = 1; race <= RaceSlots; ++race)
        for (int horse = 1; horse <= StartNumbers; ++horse)
            p[race][horse]->setText(QString::number(ReductionPoints[HorseIndex(race, horse)]));
}

QString TReducerader::ChanceChange(int race, int horse, const QString& text)
{
    // EnterOlderChance stores the entry; when it gives back a text, that text replaces what was
    // typed.
    const std::optional<QString> restored = EnterOlderChance(race, horse, text);
    // The colour and the sum use the value read back from the table after the entry, not the typed
    // text.
    const int chance = ReductionPoints[HorseIndex(race, horse)];
    SetBackground(p[race][horse], ToQColor(OlderStreckCellColour(race, horse, chance)));
    LSummaRace[race]->setText(QString::number(ChanceSum(race)));
    return restored.value_or(text);
}

// Each field whose text changes runs its change handler, which stores and colours it.
void TReducerader::ShowTransferredChances()
{
    for (int race = 1; race <= RaceSlots; ++race)
        for (int horse = 1; horse <= StartNumbers; ++horse)
            p[race][horse]->setText(QString::number(ReductionPoints[HorseIndex(race, horse)]));
    ShowChanceInputMode();
}

void TReducerader::ShowChanceInputMode()
{
    Panel1->hide();
    KnProcent->setEnabled(true);
    KnInmatning->setEnabled(false);
    KnNoll->show();
    KnEtt->show();
    SetBackground(LSumma, YellowColour);
}

void TReducerader::Button4Click()
{
    // When this result label reads "x", a construction is requested before the window is shown.
    if (ResultLabels.Raderoreduc == QLatin1String("x"))
        RequestConstruction();
    streckoreduc->Show();
}

void TReducerader::Button5Click()
{
    // Only the value 1 opens the window; any other value shows the message instead.
    if (SingleRowsBuilt == 1)
        Streckreducerat->Show();
    else
        ShowMessage(QStringLiteral("Det finns inga enkelrader."));
}

// Stays null until the window is created.
TReducerader* Reducerader = nullptr;
