/*
 * Tests two small text formats. The first is a column-settings file, "visa.rnn" in a folder, whose
 * lines set five display switches by position. The second is an own-order file with one start
 * number per line for every race and start slot. ParseColumnSettings works on lines, and
 * ReadColumnSettings reads them from a folder and falls back to default states. OwnOrderFileLines
 * writes an order table, and ParseOwnOrderFile either returns a table or an error text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "model/variabl.h"
#include "platform/textfile.h"
#include "racedata/columnsettings.h"
#include "racedata/ownorderfile.h"
#include "support/wholefile.h"

namespace {

// Identity order: for each race the lines run 1..StartNumbers, RaceSlots × StartNumbers lines in
// all.
QStringList StartOrderLines()
{
    QStringList lines;
    for (int r = 1; r <= RaceSlots; ++r)
        for (int s = 1; s <= StartNumbers; ++s)
            lines << QString::number(s);
    return lines;
}

}  // namespace

// Line n sets switch n only when it equals its keyword exactly, with case and blanks counted:
// "Visaejrank" turns rank off, and "Odds", "Streck", "Str100" and "Startnr" turn their switches
// on. A present line that does not match sets its switch off, while switches after the file's end
// keep their defaults. For example, {"Visaejrank"} leaves streck and str100 on. Lines after the
// fifth are ignored.
TEST(ColumnSettingsFile, LinesSetTheSwitchesInOrderAndAShortFileStopsAtItsEnd)
{
    struct Case {
        QStringList lines;
        bool showRank, odds, streck, str100, startNr;
    };
    const Case cases[] = {
        {{}, true, false, true, true, false},
        {{"Visaejrank"}, false, false, true, true, false},
        {{"x", "Odds", "Streck", "Str100", "Startnr", "ignored"}, true, true, true, true, true},
        {{"Visaejrank", "odds", "Streck "}, false, false, false, true, false},
        {{"visaejrank", "Odds", "", "", ""}, true, true, false, false, false},
        {{"", "", "Streck", "Str100"}, true, false, true, true, false},
    };
    for (const Case& c : cases) {
        const ColumnSettings s = ParseColumnSettings(c.lines);
        SCOPED_TRACE(c.lines.join(QLatin1Char('|')).toStdString());
        EXPECT_EQ(s.showRank, c.showRank);
        EXPECT_EQ(s.odds, c.odds);
        EXPECT_EQ(s.streck, c.streck);
        EXPECT_EQ(s.str100, c.str100);
        EXPECT_EQ(s.startNr, c.startNr);
    }
}

TEST(ColumnSettingsFile, IsReadFromTheFolderAndMissingMeansDesignStates)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + QLatin1Char('/');
    // No file in the folder gives the default states: rank, streck and str100 on, odds and start
    // number off.
    const ColumnSettings missing = ReadColumnSettings(folder);
    EXPECT_TRUE(missing.showRank && missing.streck && missing.str100);
    EXPECT_FALSE(missing.odds || missing.startNr);

    ASSERT_TRUE(WriteTextLines(folder + QStringLiteral("visa.rnn"), {"Visaejrank", "Odds"}));
    const ColumnSettings read = ReadColumnSettings(folder);
    EXPECT_FALSE(read.showRank);
    EXPECT_TRUE(read.odds);
    EXPECT_TRUE(read.streck);
}

TEST(OwnOrderFile, StartOrderIsWrittenAs105LinesAndReadsBack)
{
    ResetGlobals();
    // Indexed from 1, so row 0 and column 0 stay unused.
    int32 order[RaceSlots + 1][StartNumbers + 1] = {};
    for (int r = 1; r <= RaceSlots; ++r)
        for (int s = 1; s <= StartNumbers; ++s)
            order[r][s] = s;
    EXPECT_EQ(OwnOrderFileLines(order), StartOrderLines());

    order[2][1] = 7;  // race 2: 7 first, then 1-6, 8-15
    for (int s = 2; s <= 7; ++s)
        order[2][s] = s - 1;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mitt.odg"));
    ASSERT_TRUE(WriteTextLines(path, OwnOrderFileLines(order)));
    const std::optional<QStringList> lines = WholeFileLines(path);
    ASSERT_TRUE(lines);
    const OwnOrderFileResult read = ParseOwnOrderFile(*lines);
    ASSERT_TRUE(read.table);
    for (int r = 1; r <= RaceSlots; ++r)
        for (int s = 1; s <= StartNumbers; ++s)
            EXPECT_EQ(read.table->order[r][s], order[r][s]);
}

TEST(OwnOrderFile, ShortNonNumericAndNonPermutationFilesAreRefused)
{
    const auto with = [](int line, const char* text) {
        QStringList lines = StartOrderLines();
        lines[line - 1] = QString::fromUtf8(text);
        return lines;
    };
    QStringList shortFile = StartOrderLines();
    shortFile.removeLast();
    const QStringList refused[] = {
        shortFile,     with(5, "fem"), with(5, ""),    with(1, "300"),
        with(1, "-1"), with(1, "2"),   with(105, "1"), with(20, "0"),
    };
    for (const QStringList& lines : refused) {
        const OwnOrderFileResult result = ParseOwnOrderFile(lines);
        EXPECT_FALSE(result.table);
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("Den egna ordningen kunde inte läsas in")));
    }
    EXPECT_TRUE(ParseOwnOrderFile(StartOrderLines() << QStringLiteral("extra")).table);
}
