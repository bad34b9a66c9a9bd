// Feeds arbitrary bytes to the ledger file reader: it accepts exactly the texts of 500 lines
// or more whose first 500 lines each fit a cell, refuses a shorter text as too short, and an
// accepted ledger holds the first 500 lines cell by cell and saves back as those lines (a
// vertical tab or a form feed stays in its cell).
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "grading/ledger.h"
#include "platform/textfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QStringList lines = TextFileLines(bytes);
    const LedgerRead read = ReadLedgerLines(lines);
    const bool enoughLines = lines.size() >= LedgerFileLineCount;
    const QStringList cellLines = lines.mid(0, LedgerFileLineCount);
    const bool everyCellFits = std::all_of(cellLines.begin(), cellLines.end(), [](const QString& line) {
        return line.size() <= LedgerCellMaxLength;
    });
    if ((read.outcome == LedgerRead::Outcome::TooFewLines) != !enoughLines)
        std::abort();
    if ((read.outcome == LedgerRead::Outcome::Read) != (enoughLines && everyCellFits))
        std::abort();
    if (read.outcome == LedgerRead::Outcome::Read && LedgerFileLines(read.cells) != cellLines)
        std::abort();
    return 0;
}
