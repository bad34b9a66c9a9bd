/*
 * Fills race 3's tables directly with four horses, and builds the text of a copied start-list page
 * for one race: a fixed header, then one block of lines for each horse in the order given.
 */
#include "support/startlists.h"

#include <QStringList>

#include "model/variabl.h"

void FillRace3()
{
    // Horse h reads streck[h - 1] because horses count from 1; horse 2, for example, gets the
    // value 39 and the text "39%".
    const int32 streck[] = {13, 39, 26, 26};
    for (int h = 1; h <= 4; ++h) {
        HorseNames[3][h] = QStringLiteral("%1 Häst%1").arg(h);
        DriverNames[3][h] = QStringLiteral("Kusk%1").arg(h);
        // The streck and presence tables are flat and reached through HorseIndex, while names,
        // drivers and texts are indexed by race and horse.
        StreckValues[HorseIndex(3, h)] = streck[h - 1];
        StreckTexts[3][h] = QStringLiteral("%1%").arg(streck[h - 1]);
        HorsePresent[HorseIndex(3, h)] = 1;
    }
}

QString ChromePage(int race, const QList<std::array<QString, 3>>& horses)
{
    const QString tab = QStringLiteral("\t");
    QStringList lines = {QStringLiteral("Spel"),
                         QStringLiteral("Välj spel"),
                         QStringLiteral("V65"),
                         QStringLiteral("Avdelning %1,").arg(race),
                         QString(),
                         QString(),
                         QStringLiteral("Solvalla lördag"),
                         QString(),
                         QString(),
                         QString(),
                         QStringLiteral("Lopp 5"),
                         QString(),
                         QStringLiteral("2140 meter")};
    // Each horse adds six lines: its 1-based position, its name, an empty line, the driver, the
    // trainer, and its streck, odds and a fixed amount joined by tabs. The second entry ("B",
    // "20%", "3,5") gives "2", "B", "", "Kusk 2", "Tränare" and "20%\t3,5\t50 000 kr".
    for (int i = 0; i < horses.size(); ++i) {
        const auto& [name, streck, odds] = horses[i];
        lines << QString::number(i + 1) << name << QString() << QStringLiteral("Kusk %1").arg(i + 1)
              << QStringLiteral("Tränare") << streck + tab + odds + tab + QStringLiteral("50 000 kr");
    }
    // The lines are joined by '\n' with no newline after the last one.
    return lines.join(QLatin1Char('\n'));
}
