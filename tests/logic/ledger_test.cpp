/*
 * Checks the ledger's file form and its printed layout. LedgerFileLines turns the cells into
 * exactly 500 text lines, and ReadLedgerLines reads them back with an outcome that tells a read
 * file from one refused as too short or as holding an over-long cell. ExpectRoundTrip runs that
 * path through a real file on disk. The print tests give LayOutLedgerPrintout a page of fixed
 * metrics and a width function of 10 pixels a character, so every position in the printout is a
 * whole number the tests can state exactly.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "grading/ledger.h"
#include "platform/textfile.h"
#include "support/wholefile.h"

namespace {

// Every text 10 pixels a character, on a page of 100 x 200 mm at 10 pixels a millimetre.
const PageMetrics Page{1000, 2000, 100, 200};
// Width in pixels by QString code units: "rad 3" is 5 units, so 50 pixels.
double TenPerCharacter(const QString& text)
{
    return 10.0 * text.size();
}

// Puts "rad N" in the first column of each listed zero-based row, N being the row plus one. Every
// other cell stays empty, so the other rows take no line in a printout.
LedgerCells FilledRows(std::initializer_list<int> rows)
{
    LedgerCells cells;
    for (int r : rows)
        cells[static_cast<std::size_t>(r)][0] = QStringLiteral("rad %1").arg(r + 1);
    return cells;
}

// The y of the first cell of every printed line, by page.
std::vector<std::vector<double>> LineTops(const LedgerPrintout& printout)
{
    // Assumes each printed line, heading included, adds LedgerColumns texts in column order, so
    // stepping by LedgerColumns lands on each line's first cell. A heading and two rows give 15
    // texts and three tops.
    std::vector<std::vector<double>> pages(static_cast<std::size_t>(printout.pageCount));
    for (std::size_t i = 0; i < printout.texts.size(); i += LedgerColumns)
        pages[static_cast<std::size_t>(printout.texts[i].page)].push_back(printout.texts[i].y);
    return pages;
}

TEST(LedgerFile, EmptyLedgerIsFiveHundredEmptyLines)
{
    // An empty ledger still writes the full 500 lines, each of them empty, so the file's length
    // does not depend on its content.
    const QStringList lines = LedgerFileLines(LedgerCells{});
    ASSERT_EQ(lines.size(), 500);
    EXPECT_TRUE(std::all_of(lines.begin(), lines.end(), [](const QString& l) { return l.isEmpty(); }));
}

// Saves cells to a file of 500 lines and expects expected back from it.
void ExpectRoundTrip(const LedgerCells& cells, const LedgerCells& expected)
{
    // The directory and the file in it are removed when dir goes out of scope at the end of the
    // helper.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bok.eko"));
    // Going through WriteTextLines and WholeFileLines tests line splitting and text encoding on
    // disk as well as the conversion in memory.
    ASSERT_TRUE(WriteTextLines(path, LedgerFileLines(cells)));
    const std::optional<QStringList> lines = WholeFileLines(path);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->size(), 500);
    const LedgerRead read = ReadLedgerLines(*lines);
    ASSERT_EQ(read.outcome, LedgerRead::Outcome::Read);
    EXPECT_EQ(read.cells, expected);
}

TEST(LedgerFile, SaveAndLoadKeepEveryCellWithItsBlanks)
{
    LedgerCells cells;
    // Leading and trailing blanks, a zero, a sign and a non-ASCII letter must all come back
    // unchanged. Row 99 checks the last row as well as the first.
    cells[0] = {QStringLiteral("2024-05-01"), QStringLiteral("  120 "), QStringLiteral("0"),
                QStringLiteral("-120"), QStringLiteral(" V64 Åby  ")};
    cells[99][4] = QStringLiteral("sist ");
    ExpectRoundTrip(cells, cells);
}

// Every cell distinct, so that a cell moved to another line shows.
LedgerCells NumberedCells()
{
    LedgerCells cells;
    for (std::size_t r = 0; r < LedgerRows; ++r)
        for (std::size_t c = 0; c < LedgerColumns; ++c)
            cells[r][c] = QStringLiteral("%1:%2").arg(r).arg(c);
    return cells;
}

// A vertical tab and a form feed, which a line of the file holds, stay in the cell.
TEST(LedgerFile, LineBreaksInACellBecomeBlanksAndMoveNoOtherCell)
{
    // In each case, saved is what the cell must read after the round trip. The first three cases
    // cover CR LF, LF and a lone CR, and a trailing break still becomes a blank: "a\nb\n" gives "a
    // b ".
    const struct {
        const char* text;
        const char* saved;
    } cases[] = {
        {"rad ett\r\nrad tv\xc3\xa5", "rad ett rad tv\xc3\xa5"},
        {"a\nb\n", "a b "},
        {"\ra\r\rb", " a  b"},
        {"a\xe2\x80\xa8"
         "b\xe2\x80\xa9"
         "c\xc2\x85"
         "d\ve\ff",
         "a b c d\ve\ff"},
    };
    // Only the notes column of rows 0 to 3 is replaced, so every other numbered cell in expected
    // must come back on its own line unchanged.
    LedgerCells cells = NumberedCells();
    LedgerCells expected = cells;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        cells[i][4] = QString::fromUtf8(cases[i].text);
        expected[i][4] = QString::fromUtf8(cases[i].saved);
    }
    ExpectRoundTrip(cells, expected);
}

TEST(LedgerFile, ShortFilesAreRefusedAndExtraLinesIgnored)
{
    QStringList lines = LedgerFileLines(FilledRows({0}));
    // 499 lines, one short, is refused just as an empty list is.
    EXPECT_EQ(ReadLedgerLines(lines.mid(0, 499)).outcome, LedgerRead::Outcome::TooFewLines);
    EXPECT_EQ(ReadLedgerLines({}).outcome, LedgerRead::Outcome::TooFewLines);
    // The two lines past the 500th are dropped, and the read still succeeds with only row 0
    // filled.
    lines << QStringLiteral("extra") << QStringLiteral("mer");
    const LedgerRead read = ReadLedgerLines(lines);
    ASSERT_EQ(read.outcome, LedgerRead::Outcome::Read);
    EXPECT_EQ(read.cells, FilledRows({0}));
}

// The refusal counts the lines in Swedish: one "rad", any other number "rader".
TEST(LedgerFile, TheRefusalOfAShortFileCountsItsLines)
{
    const struct {
        qsizetype lines;
        const char* count;
    } cases[] = {{0, "0 rader"}, {1, "1 rad"}, {2, "2 rader"}, {499, "499 rader"}};
    for (const auto& c : cases)
        EXPECT_EQ(ShortLedgerFileMessage(QStringLiteral("/a/b.eko"), c.lines),
                  QStringLiteral("Filen /a/b.eko är ingen ekonomifil: den har %1 i stället för 500.")
                      .arg(QString::fromUtf8(c.count)));
}

// A file whose cell lines hold more than a cell takes is refused; a line after the 500th is
// ignored however long it is.
TEST(LedgerFile, ALineLongerThanACellRefusesTheFile)
{
    // A cell of exactly LedgerCellMaxLength characters is the longest accepted; one character more
    // is refused.
    const QString full(LedgerCellMaxLength, QLatin1Char('x'));
    const struct {
        const char* what;
        int line;  // from 1
        QString text;
        LedgerRead::Outcome outcome;
    } cases[] = {
        {"a full first cell", 1, full, LedgerRead::Outcome::Read},
        {"a first cell one character too long", 1, full + QLatin1Char('x'), LedgerRead::Outcome::CellTooLong},
        {"a last note one character too long", 500, full + QLatin1Char('x'),
         LedgerRead::Outcome::CellTooLong},
        {"a long line after the ledger", 501, QString(100000, QLatin1Char('x')), LedgerRead::Outcome::Read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList lines = LedgerFileLines(LedgerCells{});
        // The appended 501st line gives the last case a slot to overwrite; the other cases leave
        // it empty.
        lines << QString();
        lines[c.line - 1] = c.text;
        const LedgerRead read = ReadLedgerLines(lines);
        EXPECT_EQ(read.outcome, c.outcome);
        if (c.outcome == LedgerRead::Outcome::Read) {
            // A file that was read, written again, gives back its first LedgerFileLineCount lines
            // unchanged, so an accepted full cell loses nothing.
            EXPECT_EQ(LedgerFileLines(read.cells), lines.mid(0, LedgerFileLineCount));
        }
    }
}

TEST(LedgerFile, ChosenNameTakesTheLedgerExtension)
{
    // Any other extension is replaced by .eko and a missing one is added. An .eko extension in
    // either case is kept as written, so .EKO is not lowered.
    EXPECT_EQ(LedgerFileName(QStringLiteral("/tmp/bok.txt")), QStringLiteral("/tmp/bok.eko"));
    EXPECT_EQ(LedgerFileName(QStringLiteral("/tmp/bok")), QStringLiteral("/tmp/bok.eko"));
    EXPECT_EQ(LedgerFileName(QStringLiteral("/tmp/bok.eko")), QStringLiteral("/tmp/bok.eko"));
    EXPECT_EQ(LedgerFileName(QStringLiteral("/tmp/bok.EKO")), QStringLiteral("/tmp/bok.EKO"));
}

TEST(LedgerPrint, EmptyRowsTakeNoLine)
{
    // Rows 2 and 6 are the only filled rows, so the printout holds the heading and two lines of
    // five texts each: texts 5 and 10 begin the two rows.
    const LedgerPrintout printout = LayOutLedgerPrintout(Page, 10, TenPerCharacter, FilledRows({2, 6}));
    // h = 10 x 10 / 2.54 = 39.37, line 46, margins 100: (2000 - 200) / 45.93 = 39 lines.
    EXPECT_EQ(printout.lineHeight, 46);
    EXPECT_EQ(printout.linesPerPage, 39);
    EXPECT_EQ(LineTops(printout), (std::vector<std::vector<double>>{{100, 146, 192}}));
    EXPECT_EQ(printout.texts[5].text, "rad 3");
    EXPECT_EQ(printout.texts[10].text, "rad 7");
    // Columns: 10 mm, then the widths of "123456789  " and three times "12345678  ".
    const double x[] = {100, 210, 310, 410, 510};
    for (int c = 0; c < LedgerColumns; ++c)
        EXPECT_EQ(printout.texts[static_cast<std::size_t>(c)].x, x[c]);
    // Text 4 is the heading over the notes column.
    EXPECT_EQ(printout.texts[4].text, "Anteckningar");
    EXPECT_FALSE(printout.pageTooNarrow);
}

TEST(LedgerPrint, ACellWithATabAndAFormFeedFromAFilePrintsOnOneLine)
{
    LedgerCells cells;
    cells[0][4] = QStringLiteral("a\vb\fc");
    const LedgerPrintout printout = LayOutLedgerPrintout(Page, 10, TenPerCharacter, cells);
    // The ten texts are the heading and the one row. Text 9 is that row's notes cell, where the
    // vertical tab and the form feed print as blanks.
    ASSERT_EQ(printout.texts.size(), 10u);
    EXPECT_EQ(printout.texts[9].text, "a b c");
}

TEST(LedgerPrint, AFullPageIsFollowedByAPageWithOnlyTheHeading)
{
    // The heading plus 37 filled rows make the layout start a second page, which carries only the
    // heading, at the top margin.
    const int rowsPerPage = 39 - 2;
    LedgerCells cells;
    for (int r = 0; r < rowsPerPage; ++r)
        cells[static_cast<std::size_t>(r)][3] = QStringLiteral("x");
    LedgerPrintout printout = LayOutLedgerPrintout(Page, 10, TenPerCharacter, cells);
    ASSERT_EQ(printout.pageCount, 2);
    EXPECT_EQ(LineTops(printout)[0].size(), 1u + rowsPerPage);
    EXPECT_EQ(LineTops(printout)[1], std::vector<double>{100});

    // After these two lines only rows 0 to 35 hold text, 36 rows in all, and those fit on one
    // page.
    cells[static_cast<std::size_t>(rowsPerPage)][3].clear();
    cells[static_cast<std::size_t>(rowsPerPage - 1)][3].clear();
    printout = LayOutLedgerPrintout(Page, 10, TenPerCharacter, cells);
    EXPECT_EQ(printout.pageCount, 1);
}

TEST(LedgerPrint, TooNarrowAPageIsToldButPrinted)
{
    // A page 60 mm wide, or 600 pixels, at the same density. It is flagged too narrow but still
    // holds the heading and the one row: ten texts.
    const PageMetrics narrow{600, 2000, 60, 200};
    const LedgerPrintout printout = LayOutLedgerPrintout(narrow, 10, TenPerCharacter, FilledRows({0}));
    EXPECT_TRUE(printout.pageTooNarrow);
    EXPECT_EQ(printout.texts.size(), 10u);
}

}  // namespace
