/*
 * Reads and writes the 114-line points file and moves its content into and out of condition c's
 * global tables. The Line enum names the line numbers after the 105 points. WholeLines and
 * DecimalLines pair each of those lines with a PointsFileContent field through a member pointer,
 * so one loop per number kind fills all fields. PointsFileLines writes the same layout.
 * StorePointsFileContent limits values as it stores them and reports whether any value that
 * decides rows changed.
 */
#include "conditions/pointsfile.h"

#include <algorithm>

#include "conditions/pointsedit.h"
#include "platform/numbers.h"
#include "platform/textfile.h"

namespace {

enum Line {
    // The lines follow the 105 points, so the first of them is HorseCount + 1.
    SumMaxLine = HorseCount + 1,  // 106
    SumMinLine,
    ProdMaxLine,
    ProdMinLine,
    SumActiveLine,
    ProdActiveLine,
    SumModeLine,
    ProdModeLine,
    NameLine,  // 114
};

// The whole-number lines after the points, with the field each fills.
struct WholeLine {
    int line;
    // A member pointer, so the parse loop writes whichever int32 field the entry names.
    int32 PointsFileContent::*field;
};
// Each entry carries its own line number, so the order of entries does not matter for parsing. The
// product bounds are decimal numbers and live in DecimalLines instead.
constexpr WholeLine WholeLines[] = {
    {SumMaxLine, &PointsFileContent::sumMax},       {SumMinLine, &PointsFileContent::sumMin},
    {SumActiveLine, &PointsFileContent::sumActive}, {ProdActiveLine, &PointsFileContent::prodActive},
    {SumModeLine, &PointsFileContent::sumMode},     {ProdModeLine, &PointsFileContent::prodMode},
};

struct DecimalLine {
    int line;
    double PointsFileContent::*field;
};
constexpr DecimalLine DecimalLines[] = {
    {ProdMaxLine, &PointsFileContent::prodMax},
    {ProdMinLine, &PointsFileContent::prodMin},
};

const QString& LineAt(const QStringList& lines, int line)
{
    // Converts the file's 1-based line numbers to list indices. It relies on ParsePointsFile
    // having checked the line count first.
    return lines.at(line - 1);
}

// Anything but 1 becomes 0; for example, 2 is stored as 0.
flag OneOrZero(int32 value)
{
    return value == 1 ? 1 : 0;
}

}  // namespace

std::optional<PointsFileContent> ParsePointsFile(const QStringList& lines)
{
    // A short file is refused before any line is indexed.
    if (lines.size() < PointsFileLineCount)
        return std::nullopt;
    PointsFileContent content;
    for (int i = 1; i <= HorseCount; ++i) {
        int32 point = 0;
        // The file may hold points up to PointsFileMaxPoint. StorePointsFileContent later limits
        // them further, to MaxPoint.
        if (!TryParseInt(LineAt(lines, i), point) || point < 0 || point > PointsFileMaxPoint)
            return std::nullopt;
        content.points[i] = point;
    }
    for (const WholeLine& w : WholeLines)
        if (!TryParseInt(LineAt(lines, w.line), content.*w.field))
            return std::nullopt;
    for (const DecimalLine& d : DecimalLines)
        if (!TryParseDecimal(LineAt(lines, d.line), content.*d.field))
            return std::nullopt;
    // The name is not checked, only cut to the capacity of ShortText<40>.
    content.name = LineAt(lines, NameLine).left(ShortText<40>::capacity);
    return content;
}

QString PointsFileTooLargeMessage(const QString& path)
{
    return TooLargeFileMessage(path, QStringLiteral("poängfil"), PointsFileMaxBytes) +
           QStringLiteral(" Poängen har inte ändrats.");
}

QStringList PointsFileLines(const PointsFileContent& content)
{
    QStringList lines;
    for (int i = 1; i <= HorseCount; ++i)
        lines << QString::number(content.points[i]);
    // This order must match the Line enum, sumMax, sumMin, prodMax, prodMin and then the switches
    // and modes, or a written file reads back into the wrong fields.
    lines << QString::number(content.sumMax) << QString::number(content.sumMin)
          << FormatDecimal(content.prodMax) << FormatDecimal(content.prodMin)
          << QString::number(content.sumActive) << QString::number(content.prodActive)
          << QString::number(content.sumMode) << QString::number(content.prodMode) << content.name;
    return lines;
}

PointsFileContent PointsFileContentOf(int c)
{
    PointsFileContent content;
    for (int r = 1; r <= RaceSlots; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            content.points[HorseIndex(r, h)] = CondPoints[r][h][c];
    content.sumMax = CondSumMax[c];
    content.sumMin = CondSumMin[c];
    // The real product bounds are written, not the mantissas and exponents.
    content.prodMax = CondProdMaxReal[c];
    content.prodMin = CondProdMinReal[c];
    content.sumActive = CondSumActive[c];
    content.prodActive = CondProdActive[c];
    content.sumMode = CondSumMode[c];
    content.prodMode = CondProdMode[c];
    content.name = PointsCondNames[c];
    return content;
}

bool StorePointsFileContent(int c, const PointsFileContent& content)
{
    bool rowsMayChange = false;
    // Like the clearing helper, this compares each value before overwriting it, so loading a file
    // identical to the condition returns false.
    const auto store = [&rowsMayChange](auto& target, auto value) {
        rowsMayChange = rowsMayChange || target != value;
        target = value;
    };
    for (int r = 1; r <= RaceSlots; ++r)
        for (int h = 1; h <= StartNumbers; ++h)
            store(CondPoints[r][h][c], LimitedPoint(content.points[HorseIndex(r, h)]));
    store(CondSumMax[c], LimitedStoredSumBound(content.sumMax));
    store(CondSumMin[c], LimitedStoredSumBound(content.sumMin));
    store(CondSumActive[c], int32{OneOrZero(content.sumActive)});
    store(CondProdActive[c], int32{OneOrZero(content.prodActive)});
    store(CondSumMode[c], int32{OneOrZero(content.sumMode)});
    store(CondProdMode[c], int32{OneOrZero(content.prodMode)});
    // Product bounds are stored without change tracking, so a file that differs only there returns
    // false. A later ComputeProductBounds with a recognised exponent replaces these values from
    // the kept mantissas.
    CondProdMaxReal[c] = content.prodMax;
    CondProdMinReal[c] = content.prodMin;
    StorePointsCondName(c, content.name);
    // Recounting comes after the switches are stored, so ActivePointsCondCount includes the file's
    // switch values.
    RecountActivePointsConds();
    return rowsMayChange;
}
