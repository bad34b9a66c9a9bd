/*
 * Converts the ledger's cells to file lines and back, words the messages for refused files, and
 * lays out the print-out. Reading checks the line count, then the length of each of the first 500
 * lines, and fills the cells row by row in the same order LedgerFileLines writes them. The
 * print-out puts the headings at the top of each page and skips rows whose five cells are all
 * empty. Once a page is full, it starts a new page with the headings again.
 */
#include "grading/ledger.h"

#include <algorithm>
#include <cmath>

#include "platform/filenames.h"
#include "platform/linebreaks.h"
#include "platform/numbers.h"
#include "platform/textfile.h"

namespace {

constexpr double MarginMm = 10;
// The printed width of SampleLine is compared with the page width to set pageTooNarrow. DateSample
// and AmountSample only set the spacing between columns.
const QString SampleLine =
    QStringLiteral("123456789  12345678  12345678  12345678 123456789101234567891012345");
const QString DateSample = QStringLiteral("123456789  ");
const QString AmountSample = QStringLiteral("12345678  ");
const std::array<QString, LedgerColumns> Headings = {QStringLiteral("Datum"), QStringLiteral("Insats"),
                                                     QStringLiteral("Vinst"), QStringLiteral("Saldo"),
                                                     QStringLiteral("Anteckningar")};

bool RowHasText(const std::array<QString, LedgerColumns>& row)
{
    return std::any_of(row.begin(), row.end(), [](const QString& cell) { return !cell.isEmpty(); });
}

}  // namespace

QString LedgerFileName(const QString& chosen)
{
    return WithExtension(chosen, QStringLiteral(".eko"));
}

QString LedgerCellText(const QString& text)
{
    return OnOneLine(text);
}

QString LedgerCellTooLongMessage()
{
    return QStringLiteral("En cell får vara högst %1 tecken. Cellen är oförändrad.")
        .arg(WithThousandsBlanks(LedgerCellMaxLength));
}

QStringList LedgerFileLines(const LedgerCells& cells)
{
    QStringList lines;
    lines.reserve(LedgerFileLineCount);
    for (const auto& row : cells)
        for (const QString& cell : row)
            lines << OnOneLine(cell, LineEnds::OfSavedText);
    return lines;
}

LedgerRead ReadLedgerLines(const QStringList& lines)
{
    if (lines.size() < LedgerFileLineCount)
        return {LedgerRead::Outcome::TooFewLines, {}};
    LedgerRead read;
    for (int i = 0; i < LedgerFileLineCount; ++i) {
        // A long line refuses the whole file, even if every earlier cell was already read.
        if (lines[i].size() > LedgerCellMaxLength)
            return {LedgerRead::Outcome::CellTooLong, {}};
        read.cells[static_cast<std::size_t>(i / LedgerColumns)][static_cast<std::size_t>(i % LedgerColumns)] =
            lines[i];
    }
    return read;
}

QString ShortLedgerFileMessage(const QString& path, qsizetype lines)
{
    // One line reads "1 rad"; every other count, 0 included, takes the plural "rader".
    const QString count =
        QString::number(lines) + (lines == 1 ? QStringLiteral(" rad") : QStringLiteral(" rader"));
    return QStringLiteral("Filen ") + path + QStringLiteral(" är ingen ekonomifil: den har ") + count +
           QStringLiteral(" i stället för 500.");
}

QString LongLedgerCellFileMessage(const QString& path)
{
    return QStringLiteral("Filen ") + path + QStringLiteral(" är ingen ekonomifil: en rad har mer än ") +
           WithThousandsBlanks(LedgerCellMaxLength) + QStringLiteral(" tecken.");
}

QString LargeLedgerFileMessage(const QString& path)
{
    return TooLargeFileMessage(path, QStringLiteral("ekonomifil"), LedgerFileMaxBytes);
}

LedgerPrintout LayOutLedgerPrintout(const PageMetrics& page, double pointSize, const LedgerTextWidth& width,
                                    const LedgerCells& cells)
{
    LedgerPrintout out;
    const double textHeight = TextHeight(pointSize, page);
    // The page's line count uses this unrounded height of 7/6 text heights, while lines are placed
    // at LineHeight's whole-pixel spacing.
    const double exactLineHeight = textHeight * 7 / 6;
    out.lineHeight = LineHeight(textHeight);
    const int top = MarginPixels(MarginMm, page.PixelsPerMmVertical());
    const int left = MarginPixels(MarginMm, page.PixelsPerMmHorizontal());
    // Rounds down, so the last line never runs into the bottom margin. Usable height 2000 px at 50
    // px per line gives 40; a non-positive height gives 0.
    out.linesPerPage =
        exactLineHeight > 0 ? static_cast<int>(std::floor((page.heightPx - 2.0 * top) / exactLineHeight)) : 0;
    out.pageTooNarrow = width(SampleLine) > page.widthPx;

    std::array<double, LedgerColumns> x{};
    // The date column starts at the left margin. The stake column follows DateSample's width, and
    // each later column is AmountSample's width further right: with 110 and 90 px, left, left+110,
    // left+200, left+290, left+380.
    x[0] = left;
    x[1] = x[0] + width(DateSample);
    for (std::size_t c = 2; c < LedgerColumns; ++c)
        x[c] = x[c - 1] + width(AmountSample);

    int pageIndex = 0;
    // A cell prints on one line, as the grid shows it: a vertical tab or a form feed that it took
    // from a file prints as a blank.
    auto printLine = [&](double y, const auto& texts) {
        for (std::size_t c = 0; c < LedgerColumns; ++c)
            out.texts.push_back({pageIndex, x[c], y, OnOneLine(texts[c]), false, false});
    };
    // A page holds at least one row, however small it is.
    const int breakAt = std::max(out.linesPerPage - 1, 2);
    printLine(top, Headings);
    int line = 1;
    for (const auto& row : cells) {
        // An empty row takes no line, so printed rows close up.
        if (!RowHasText(row))
            continue;
        printLine(top + static_cast<double>(out.lineHeight) * line, row);
        // The break follows right after a page's last row, so a page that the last row with text
        // fills is followed by a page with only the headings, counted in pageCount.
        if (++line == breakAt) {
            ++pageIndex;
            printLine(top, Headings);
            line = 1;
        }
    }
    out.pageCount = pageIndex + 1;
    return out;
}
