#pragma once
// Well-formed files for the readers of the ledger, the points and the own order, as the program
// writes them, for the tests that show what a reader does with a file in a given place.

#include <QByteArray>
#include <QStringList>

#include "conditions/pointsfile.h"
#include "grading/ledger.h"
#include "platform/textfile.h"
#include "racedata/ownorderfile.h"

// A table's bytes, to tell whether a reader changed it.
template <typename Table>
QByteArray BytesOf(const Table& table)
{
    return QByteArray(reinterpret_cast<const char*>(&table), sizeof table);
}

// The bytes of a file of lines, as the program writes them.
inline QByteArray FileOf(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += EncodeWindows1252(line) + "\r\n";
    return bytes;
}

inline QByteArray LedgerFile()
{
    LedgerCells cells;
    cells[0][0] = QStringLiteral("Rör");
    return FileOf(LedgerFileLines(cells));
}

inline QByteArray PointsFile()
{
    PointsFileContent content;
    for (int k = 1; k <= HorseCount; ++k)
        content.points[k] = k % 50;
    content.name = QStringLiteral("Rör");
    return FileOf(PointsFileLines(content));
}

inline QByteArray OwnOrderFile()
{
    int32 order[RaceSlots + 1][StartNumbers + 1] = {};
    for (int r = 1; r <= RaceSlots; ++r)
        for (int s = 1; s <= StartNumbers; ++s)
            order[r][s] = StartNumbers + 1 - s;
    return FileOf(OwnOrderFileLines(order));
}
