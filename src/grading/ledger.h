#pragma once
// The stake-and-win ledger ("Ekonomi"): 100 rows of five free-text cells (date, stake, win,
// balance, notes) that the user fills in by hand. Nothing in it is computed. Its file holds
// exactly 500 lines, one cell a line, row by row, within a row from the date to the notes; a
// cell holds at most LedgerCellMaxLength characters, in the file as in the window.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

#include "platform/printlayout.h"
#include "racedata/racedataprint.h"

constexpr int LedgerRows = 100;
constexpr int LedgerColumns = 5;
constexpr int LedgerFileLineCount = LedgerRows * LedgerColumns;

// [row][column], both from 0.
using LedgerCells = std::array<std::array<QString, LedgerColumns>, LedgerRows>;

inline const QString LedgerFileFilter = QStringLiteral("Ekonomi (*.eko)|*.eko");
inline const QString LedgerPageTooNarrowMessage =
    QStringLiteral("För liten skrivyta. Ändra tecken/pappersstorl");

// The name a chosen file name stands for: its extension replaced by ".eko".
QString LedgerFileName(const QString& chosen);
// The text typed or pasted into a cell: every line break in it (LineEnds::OfBlock of
// platform/linebreaks.h) becomes a blank, so that the cell stays one line of the file and of the
// grid.
QString LedgerCellText(const QString& text);
// The most characters a cell holds: a date, an amount or a note takes a few dozen (the print-out
// gives a note room for 27 digits), and at this length the grid still draws and edits every
// cell at once.
constexpr qsizetype LedgerCellMaxLength = 1000;
// What the user is told when typing or a paste would make a cell longer.
QString LedgerCellTooLongMessage();
// The file's 500 lines, each cell as it is, with a blank for each line break of
// LineEnds::OfSavedText in it: a vertical tab or a form feed that a cell took from a file goes
// back into its line, so that a file saves back as it was read.
QStringList LedgerFileLines(const LedgerCells& cells);

// What a ledger file's lines give: the cells from the first 500 lines, the rest ignored, or why
// the file is refused: fewer lines, or one of the 500 longer than a cell holds.
struct LedgerRead {
    enum class Outcome { Read, TooFewLines, CellTooLong };
    Outcome outcome = Outcome::Read;
    LedgerCells cells;  // when Read
};
LedgerRead ReadLedgerLines(const QStringList& lines);
// What the user is told of a file with fewer than 500 lines.
QString ShortLedgerFileMessage(const QString& path, qsizetype lines);
// What the user is told of a file with a line longer than a cell holds.
QString LongLedgerCellFileMessage(const QString& path);
// The largest ledger file that is read, about twice the largest that the program writes (500
// cells of the most characters, a byte each, with their line ends); a larger one is refused
// before it is read.
constexpr qint64 LedgerFileMaxBytes = 1'000'000;
static_assert(LedgerFileMaxBytes > qint64{LedgerFileLineCount} * (LedgerCellMaxLength + 2));
// What the user is told of a larger file.
QString LargeLedgerFileMessage(const QString& path);

// The print-out: a heading line at the top of every page, then one line per row that has a
// non-empty cell; a page holds the heading and linesPerPage - 2 rows.
struct LedgerPrintout {
    bool pageTooNarrow = false;  // the sample line is wider than the page: told, printed all the same
    int lineHeight = 0;
    int linesPerPage = 0;
    int pageCount = 1;
    std::vector<PrintedText> texts;
};

// Width of a text in the print font, in printer pixels.
using LedgerTextWidth = std::function<double(const QString& text)>;

LedgerPrintout LayOutLedgerPrintout(const PageMetrics& page, double pointSize, const LedgerTextWidth& width,
                                    const LedgerCells& cells);
