/*
 * Reads and writes the 21-line coupon-form settings file, and lays out and prints the coupon
 * forms. SettingsLines walks the lines in a fixed order, each reader taking the next line into one
 * field, and a failure stops the rest. For printing, ScaleCouponForm turns the settings and the
 * page's pixels per millimetre into a scale. LayOutCouponForm or LayOutTestCoupon then marks boxes
 * in an 11 by 28 grid and places the count texts through FormLayout, and PrintPages strokes each
 * marked box and writes each text. Points are bent by CouponFormPoint using the width, height,
 * shift and rotation settings.
 */
#include "output/couponform.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <functional>
#include <limits>

#include "output/couponhorses.h"
#include "output/reserves.h"
#include "platform/numbers.h"
#include "platform/settingsfile.h"
#include "platform/textfile.h"

namespace {

// ---- The settings file ----

// One line of the file after another; a missing line or a number line that is not a number
// ends the reading.
class SettingsLines {
public:
    explicit SettingsLines(const QStringList& lines) : lines_(lines) {}

    bool Failed() const { return failed_; }
    // Hands the next line to take and moves on. After a failure, or past the last line, it sets
    // the failure and calls nothing, so every later read leaves its setting as it was.
    void Word(const std::function<void(const QString&)>& take)
    {
        if (failed_ || next_ >= lines_.size()) {
            failed_ = true;
            return;
        }
        take(lines_.at(next_++));
    }
    // A line that parses is clamped into limits: a height of 700 becomes 680 under
    // FormHeightLimits. One that does not parse marks the failure but still uses up the line.
    void Number(int32& setting, SettingLimits limits)
    {
        Word([&](const QString& line) {
            int32 value = 0;
            if (TryParseInt(line, value))
                setting = limits.Clamp(value);
            else
                failed_ = true;
        });
    }
    // True only when the line is exactly yes, letter case included. Any other word gives false
    // rather than a failure.
    void YesNo(bool& setting, const char* yes)
    {
        Word([&](const QString& line) { setting = line == QLatin1String(yes); });
    }

private:
    // A reference, not a copy, so the list must outlive the reader.
    const QStringList& lines_;
    qsizetype next_ = 0;
    bool failed_ = false;
};

// What each of the 21 lines holds: the margins, the size, the strokes, the stake, the kind,
// the font's name and size, the orientation, the styles, the stored number, the shifts, the
// rotation, the numbering and the V6 box.
const std::array<SettingsLineCheck, 21> LinePlaces = {
    IsSettingsNumber, IsSettingsNumber, IsSettingsNumber, IsSettingsNumber, IsSettingsNumber,
    IsSettingsNumber, IsSettingsWord,   IsSettingsWord,   IsFontName,       IsSettingsNumber,
    IsSettingsWord,   IsSettingsWord,   IsSettingsWord,   IsSettingsWord,   IsSettingsWord,
    IsSettingsNumber, IsSettingsNumber, IsSettingsNumber, IsSettingsNumber, IsSettingsWord,
    IsSettingsWord};

// For the stored number, which is taken as written with no clamping.
constexpr SettingLimits AnyNumber{std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max()};
constexpr SettingLimits FontSizeLimits{1, 999};

// A word that is none of ja, nej or ny leaves the kind as it was and does not fail.
void ReadCouponKind(SettingsLines& in, CouponFormKind& kind)
{
    in.Word([&](const QString& line) {
        if (line == QLatin1String("ja"))
            kind = CouponFormKind::OldLong;
        else if (line == QLatin1String("nej"))
            kind = CouponFormKind::OldShort;
        else if (line == QLatin1String("ny"))
            kind = CouponFormKind::New;
    });
}

void ReadFont(SettingsLines& in, PrintFont& font)
{
    in.Word([&](const QString& line) { font.family = line; });
    // The current size, rounded, is the fall-back written back when the size line is missing or
    // not a number.
    int32 size = static_cast<int32>(RoundHalfEven(font.pointSize));
    in.Number(size, FontSizeLimits);
    font.pointSize = size;
}

void ReadStyles(SettingsLines& in, PrintFont& font)
{
    // All four styles are cleared first, so a file that ends before the style lines leaves them
    // off rather than at their current values.
    font.bold = font.italic = font.underline = font.strikeOut = false;
    in.YesNo(font.bold, "Fet");
    in.YesNo(font.italic, "Kursiv");
    in.YesNo(font.underline, "Understruken");
    in.YesNo(font.strikeOut, "Genomstruken");
}

QString Word(bool on, const char* yes, const char* no)
{
    return QString::fromUtf8(on ? yes : no);
}

// The reverse of ReadCouponKind; New and any other value are written as ny.
QString CouponKindWord(CouponFormKind kind)
{
    switch (kind) {
        case CouponFormKind::OldLong:
            return QStringLiteral("ja");
        case CouponFormKind::OldShort:
            return QStringLiteral("nej");
        case CouponFormKind::New:
            break;
    }
    return QStringLiteral("ny");
}

// ---- The layout ----

constexpr int GridRows = 11;
// Four columns a race in the long layout, so race 7 ends at column 27. The rows take the horse
// boxes, the reserve boxes, the reserve-order row 9 and the V6 box in row 10.
constexpr int GridColumns = 28;

// The boxes of one form, stroked row by row from row 0, each row from column 0.
class FormGrid {
public:
    // A box outside the grid is dropped, and a box marked twice is stroked once.
    void Mark(int row, int column)
    {
        if (row >= 0 && row < GridRows && column >= 0 && column < GridColumns)
            marked_[row][column] = true;
    }
    // Row by row, each row from column 0; this is the order in which PrintPages strokes the boxes.
    std::vector<FormCell> Cells() const
    {
        std::vector<FormCell> cells;
        for (int k = 0; k < GridRows; ++k)
            for (int c = 0; c < GridColumns; ++c)
                if (marked_[k][c])
                    cells.push_back({k, c});
        return cells;
    }

private:
    bool marked_[GridRows][GridColumns] = {};
};

// Holds references to the scale and settings, so it lives only for one AddTexts call.
struct FormLayout {
    const CouponFormScale& scale;
    const TCouponFormSettings& settings;

    int X(double columns) const { return static_cast<int>(RoundHalfEven(columns * scale.cs)) + scale.L; }
    int CountY() const
    {
        // The count line lies 3.95 row steps below the top margin on the long layouts and 8.95 on
        // the short one, whose horse boxes take more rows.
        return static_cast<int>(RoundHalfEven((scale.longLayout ? 3.95 : 8.95) * scale.rs)) + scale.T;
    }
    FormPoint At(int x0, int y0, bool farSide = false) const
    {
        return CouponFormPoint(scale, settings, x0, y0, x0 - scale.L, y0 - scale.T, farSide);
    }
    FormText Text(const QString& text, int x0, bool farSide = false) const
    {
        return {text, At(x0, CountY(), farSide)};
    }
};

// In the long layout horse m goes to row (m - 1) / 4 and column 4 (race - 1) + (m - 1) % 4, so
// horse 15 in race 2 lands at row 3, column 6. The short layout has two columns a race, which puts
// the same horse at row 7, column 2.
void MarkHorses(FormGrid& grid, const CouponFormScale& scale, int race, THorseMask horses)
{
    for (int m = 1; m <= StartNumbers; ++m) {
        if ((horses & HorseBit(m)) == 0)
            continue;
        if (scale.longLayout)
            grid.Mark((m - 1) / 4, 4 * (race - 1) + (m - 1) % 4);
        else
            grid.Mark((m - 1) / 2, 2 * (race - 1) + (m - 1) % 2);
    }
}

// The reserve boxes of a race and, when both reserves are in force, the box that tells which
// of the two comes first.
void MarkReserves(FormGrid& grid, const CouponFormScale& scale, int race, const ReservePair& pair)
{
    // Reserve boxes start at row 5 on the new coupon and row 6 on the old long one, four numbers a
    // row as for the horses. A reserve outside 1..StartNumbers, such as an unset 0, gets no box.
    const int rowOffset = scale.newCoupon ? 5 : 6;
    for (int m : {pair.first, pair.second})
        if (m >= 1 && m <= StartNumbers)
            grid.Mark((m - 1) / 4 + rowOffset, 4 * (race - 1) + (m - 1) % 4);
    if (pair.count == 2)
        grid.Mark(9, pair.first < pair.second ? 4 * race - 3 : 4 * race - 2);
}

// The reserves the form shows: in chosen order only the free numbers of the order (the scan
// ends at position 15), the fixed reserves that are set, or the next lower ones.
ReservePair FormReserves(int race, THorseMask horses)
{
    // Any other mode gives an empty pair, so no reserve box is stroked.
    switch (ReserveMode) {
        case ReserveModeChosenOrder:
            return PickReserves(race, horses, false, false);
        case ReserveModeFixed:
            return PickReserves(race, horses, false, true);
        case ReserveModeNextLower:
            return PickReserves(race, horses, true, false);
        default:
            return {};
    }
}

// A two-digit count starts further left so that it stays over its race. In the long layout, race 2
// with count 3 gives X(5.5) and with count 12 gives X(5). The new coupon moves both 1.4 columns
// further left.
int CountX(const FormLayout& form, int race, int count)
{
    const CouponFormScale& scale = form.scale;
    if (!scale.longLayout)
        return form.X(2 * (race - 1) + (count >= 10 ? 0.25 : 0.5));
    const int x0 = form.X(count >= 10 ? 4 * race - 3 : 4 * race - 2.5);
    return scale.newCoupon ? x0 - static_cast<int>(RoundHalfEven(1.4 * scale.cs)) : x0;
}

// The row count's x before the shifts for small numbers: columns from the left margin.
int RowCountBaseX(const FormLayout& form, double longColumns)
{
    const CouponFormScale& scale = form.scale;
    // The short layout ignores longColumns and puts the row count at 14.5 columns; the new coupon
    // takes 2 columns off.
    if (!scale.longLayout)
        return form.X(14.5);
    const int x0 = form.X(longColumns);
    return scale.newCoupon ? x0 - static_cast<int>(RoundHalfEven(2 * scale.cs)) : x0;
}

int HalfColumn(const CouponFormScale& scale)
{
    return static_cast<int>(RoundHalfEven(0.5 * scale.cs));
}

// The counts of the races, the row count and the numbering of one form.
struct FormNumbers {
    std::vector<int> counts;  // per race 1 ... n
    // The coupon's place and the number of kept coupons, shown as K and av on the old long coupon
    // and as Kup. on the new one.
    int32 position = 0;
    int32 of = 0;
    bool numbered = false;       // the numbering texts at all
    double rowCountColumns = 0;  // where the row count stands in the long layout
    double couponColumns = 0;    // where "Kup. " stands after the row count
};

void AddTexts(CouponFormPage& page, const FormLayout& form, const FormNumbers& numbers)
{
    const CouponFormScale& scale = form.scale;
    // Only the old long coupon trades the count texts of races 1 and 2 for K position and av of.
    const bool oldLongNumbered = numbers.numbered && scale.longLayout && !scale.newCoupon;
    std::int64_t product = 1;
    for (int race = 1; race <= static_cast<int>(numbers.counts.size()); ++race) {
        const int count = numbers.counts[race - 1];
        // Those two races still count toward the row count, and a race with no horse makes the
        // product 0.
        product *= count;
        if (oldLongNumbered && race == 1)
            page.texts.push_back(form.Text(QStringLiteral("K %1").arg(numbers.position), form.X(0.5)));
        else if (oldLongNumbered && race == 2)
            page.texts.push_back(form.Text(QStringLiteral("av %1").arg(numbers.of), form.X(4.5)));
        else
            page.texts.push_back(form.Text(QString::number(count), CountX(form, race, count)));
    }
    const int base = RowCountBaseX(form, numbers.rowCountColumns);
    int x0 = base;
    // Right-aligns the row count. A one-digit product such as 8 moves a whole column right, a
    // two-digit one such as 64 moves half a column, and 256 does not move.
    if (product < 100)
        x0 += HalfColumn(scale);
    if (product < 10)
        x0 += HalfColumn(scale);
    // The row count stands at the form's right, so its sideways shift is always measured from the
    // right edge.
    const FormText rowCount = form.Text(QString::number(product), x0, true);
    page.texts.push_back(rowCount);
    if (scale.newCoupon && numbers.numbered) {
        FormPoint at = rowCount.at;
        // Kup. keeps the row count's bent y and sideways bend; only its unbent x moves
        // couponColumns to the right of base.
        at.x = static_cast<int>(RoundHalfEven(numbers.couponColumns * scale.cs)) + base + rowCount.at.addX;
        page.texts.push_back({QStringLiteral("Kup. %1").arg(numbers.position), at});
    }
}

void PrintPages(PrintCanvas& canvas, const TCouponFormSettings& settings, const QString& title,
                const std::function<CouponFormPage(const CouponFormScale&, int page)>& layOut, int pages)
{
    // A canvas that cannot begin the document prints nothing and gets no EndDocument.
    if (!canvas.BeginDocument(title))
        return;
    // One scale serves every page, so the pixels per millimetre are read once.
    const CouponFormScale scale = ScaleCouponForm(canvas.Page(), settings);
    canvas.SetFont(settings.font);
    // A negative thickness leaves the canvas's own pen width.
    if (settings.strokeThickness >= 0)
        canvas.SetPenWidth(settings.strokeThickness);
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            canvas.NewPage();
        const CouponFormPage page = layOut(scale, p);
        for (const FormCell& cell : page.cells) {
            const FormPoint at = CouponFormCell(scale, settings, cell.row, cell.column);
            // Each box is a vertical stroke of strokeLength pixels downward from the bent box
            // corner. Only the start is bent, so rotation does not tilt the stroke.
            canvas.Line(at.x, at.y, at.x, at.y + scale.strokeLength);
        }
        for (const FormText& text : page.texts)
            canvas.Text(text.at.x, text.at.y, text.text);
    }
    canvas.EndDocument();
}

}  // namespace

std::optional<TCouponFormSettings> ParseCouponFormSettings(const QStringList& lines,
                                                           const TCouponFormSettings& current)
{
    // The whole list is checked before any field is read, so a wrong line anywhere returns nothing
    // and leaves current untouched.
    if (!EveryLineFitsItsPlace(lines, LinePlaces))
        return std::nullopt;
    TCouponFormSettings s = current;
    SettingsLines in(lines);
    in.Number(s.topMargin, MarginLimits);
    in.Number(s.leftMargin, MarginLimits);
    in.Number(s.height, FormHeightLimits);
    in.Number(s.width, FormWidthLimits);
    in.Number(s.strokeThickness, ThicknessLimits);
    in.Number(s.strokeLength, StrokeLengthLimits);
    in.YesNo(s.fillStake, "ja");
    ReadCouponKind(in, s.kind);
    ReadFont(in, s.font);
    in.YesNo(s.portrait, "Portrait");
    ReadStyles(in, s.font);
    in.Number(s.storedNumber, AnyNumber);
    in.Number(s.sideShift, ShiftLimits);
    in.Number(s.verticalShift, ShiftLimits);
    in.Number(s.rotation, RotationLimits);
    in.YesNo(s.numbering, "Ja");
    in.YesNo(s.v6, "Ja");
    // Fields read before the failure stay. Those after it keep current's values, except the
    // styles, which ReadStyles cleared.
    if (in.Failed()) {
        s.topMargin = 100;
        s.leftMargin = 100;
        s.font.pointSize = 10;
    }
    return s;
}

QStringList CouponFormSettingsLines(const TCouponFormSettings& s)
{
    const PrintFont& f = s.font;
    // Line for line in the order ParseCouponFormSettings reads them.
    return {QString::number(s.topMargin),
            QString::number(s.leftMargin),
            QString::number(s.height),
            QString::number(s.width),
            QString::number(s.strokeThickness),
            QString::number(s.strokeLength),
            Word(s.fillStake, "ja", "nej"),
            CouponKindWord(s.kind),
            f.family,
            QString::number(RoundHalfEven(f.pointSize)),
            Word(s.portrait, "Portrait", "Landscape"),
            Word(f.bold, "Fet", "ejFet"),
            Word(f.italic, "Kursiv", "ejKursiv"),
            Word(f.underline, "Understruken", "ejUnderstruken"),
            Word(f.strikeOut, "Genomstruken", "ejGenomstruken"),
            QString::number(s.storedNumber),
            QString::number(s.sideShift),
            QString::number(s.verticalShift),
            QString::number(s.rotation),
            Word(s.numbering, "Ja", "Nej"),
            Word(s.v6, "Ja", "Nej")};
}

QString CouponFormSettingsPath(const QString& folder)
{
    // A name filter without QDir::CaseSensitive matches in any letter case, so an existing file
    // keeps its own spelling.
    const QStringList found = QDir(folder).entryList({CouponFormSettingsFileName}, QDir::Files);
    return folder + (found.isEmpty() ? CouponFormSettingsFileName : found.first());
}

QString ReadCouponFormSettings(const QString& folder)
{
    // CouponFormSettings is both the fall-back and the base the parser fills, so fields a short
    // file lacks keep their values.
    const SettingsFileLoad<TCouponFormSettings> load = LoadSettingsFile(
        CouponFormSettingsPath(folder), CouponFormSettings,
        [](const QStringList& lines) { return ParseCouponFormSettings(lines, CouponFormSettings); });
    CouponFormSettings = load.settings;
    return load.message;
}

bool WriteCouponFormSettings(const QString& folder)
{
    return WriteTextLines(CouponFormSettingsPath(folder), CouponFormSettingsLines(CouponFormSettings));
}

CouponFormScale ScaleCouponForm(const PageMetrics& page, const TCouponFormSettings& settings)
{
    CouponFormScale scale;
    scale.pxH = page.PixelsPerMmHorizontal();
    scale.pxV = page.PixelsPerMmVertical();
    // Column and row steps of the pre-printed grid, 4.44 mm and 6.33 mm, in printer pixels.
    scale.cs = 4.44 * scale.pxH;
    scale.rs = 6.33 * scale.pxV;
    // Margins and stroke length are in tenths of a millimetre: a left margin of 100 at 24 px per
    // mm gives 240 px.
    scale.L = static_cast<int>(RoundHalfEven(settings.leftMargin * scale.pxH / 10));
    scale.T = static_cast<int>(RoundHalfEven(settings.topMargin * scale.pxV / 10));
    scale.strokeLength = static_cast<int>(RoundHalfEven(settings.strokeLength * scale.pxV / 10));
    // OldLong and New both use the four-column layout with reserve boxes.
    scale.longLayout = settings.kind != CouponFormKind::OldShort;
    scale.newCoupon = settings.kind == CouponFormKind::New;
    return scale;
}

FormPoint CouponFormPoint(const CouponFormScale& scale, const TCouponFormSettings& settings, int x0, int y0,
                          double dx, double dy, bool farSide)
{
    // Widths are in millimetres. The form is 58 mm high, so ym is its vertical middle and xm its
    // horizontal one.
    const double formWidth = scale.longLayout ? 160 : 110;
    // Width and height are relative to 1600 and 620. A width of 1616 stretches x by 1 %, adding 10
    // px at dx 1000.
    double ax = (settings.width - 1600) * dx / 1600;
    double ay = (settings.height - 620) * dy / 620;
    const auto xm = RoundHalfEven(scale.L + formWidth / 2 * scale.pxH);
    const auto ym = RoundHalfEven(scale.T + 29 * scale.pxV);
    // h and v are the distances to the nearer side edge and the nearer top or bottom edge, so the
    // shifts are 0 at the edges and largest at the middle.
    const auto h = !farSide && x0 < xm ? RoundHalfEven(x0 - scale.L)
                                       : RoundHalfEven(scale.L + formWidth * scale.pxH - x0);
    const auto v = y0 < ym ? RoundHalfEven(y0 - scale.T) : RoundHalfEven(scale.T + 58 * scale.pxV - y0);
    // At the middle of the long form h is 80 mm, so the shift is sideShift × pxH / 10 px, that is
    // sideShift tenths of a millimetre. The vertical shift likewise gives verticalShift tenths at
    // 29 mm.
    ax += settings.sideShift * static_cast<double>(h) / (formWidth * 5);
    ay += settings.verticalShift * static_cast<double>(v) / 290;
    // Rotation lowers points in proportion to their distance from the left margin, by rotation
    // tenths of a millimetre at 160 mm. The check avoids dividing by zero.
    if (scale.pxH > 0)
        ay -= settings.rotation * static_cast<double>(x0 - scale.L) * scale.pxV / (1600 * scale.pxH);
    FormPoint point;
    point.addX = static_cast<int>(RoundHalfEven(ax));
    point.addY = static_cast<int>(RoundHalfEven(ay));
    point.x = x0 + point.addX;
    point.y = y0 + point.addY;
    return point;
}

FormPoint CouponFormCell(const CouponFormScale& scale, const TCouponFormSettings& settings, int k, int c)
{
    // dx and dy stay unrounded for the bending; only the unbent position is rounded.
    const double dx = c * scale.cs;
    const double dy = k * scale.rs;
    return CouponFormPoint(scale, settings, static_cast<int>(RoundHalfEven(dx)) + scale.L,
                           static_cast<int>(RoundHalfEven(dy)) + scale.T, dx, dy);
}

CouponFormPage LayOutCouponForm(const CouponFormScale& scale, const TCouponFormSettings& settings,
                                int32 position)
{
    // A position outside the kept coupons gives coupon 0, for which CouponHorses returns no
    // horses, so the form is blank with counts of 0.
    const int32 coupon = position >= 1 && position <= KeptCouponCount ? KeptCoupons[position] : 0;
    FormGrid grid;
    FormNumbers numbers;
    // Covers PoolRaces races, not every slot; the short layout strokes no reserve boxes.
    for (int race = 1; race <= PoolRaces; ++race) {
        const THorseMask horses = CouponHorses(race, coupon);
        MarkHorses(grid, scale, race, horses);
        if (scale.longLayout)
            MarkReserves(grid, scale, race, FormReserves(race, horses));
        numbers.counts.push_back(HorseCountOf(horses));
    }
    if (settings.v6)
        grid.Mark(10, 22);
    numbers.position = position;
    numbers.of = KeptCouponCount;
    numbers.numbered = settings.numbering;
    numbers.rowCountColumns = 24;
    numbers.couponColumns = 3.5;
    CouponFormPage page;
    page.cells = grid.Cells();
    AddTexts(page, FormLayout{scale, settings}, numbers);
    return page;
}

CouponFormPage LayOutTestCoupon(const CouponFormScale& scale, const TCouponFormSettings& settings)
{
    FormGrid grid;
    FormNumbers numbers;
    for (int race = 1; race <= RaceSlots; ++race) {
        // Four horses in every race. Race 1 and the last slot add two reserves that are also
        // stroked as played, so their counts are 6 and, over seven slots, the row count is 6 × 4^5
        // × 6 = 36 864.
        THorseMask horses = HorseBit(1) | HorseBit(4) | HorseBit(13) | HorseBit(15);
        ReservePair reserves;
        if (race == 1)
            reserves = {2, 5, 9};
        else if (race == RaceSlots)
            reserves = {2, 8, 12};
        horses |= (reserves.count == 2 ? HorseBit(reserves.first) | HorseBit(reserves.second) : 0);
        MarkHorses(grid, scale, race, horses);
        if (scale.longLayout)
            MarkReserves(grid, scale, race, reserves);
        numbers.counts.push_back(HorseCountOf(horses));
    }
    numbers.position = 1;
    numbers.of = 1;
    // The new coupon shows its "Kup. 1" whether numbering is on or not.
    numbers.numbered = settings.numbering || scale.newCoupon;
    // The row count sits at 28 columns and Kup. 4 columns after it, against 24 and 3.5 on a real
    // coupon.
    numbers.rowCountColumns = 28;
    numbers.couponColumns = 4;
    CouponFormPage page;
    page.cells = grid.Cells();
    AddTexts(page, FormLayout{scale, settings}, numbers);
    return page;
}

QString CouponFormRefusal(int32 first, int32 last)
{
    // CouponsBuilt must be exactly 1. A range beyond the kept coupons is not refused but trimmed
    // when printing.
    if (CouponsBuilt != 1 || KeptCouponCount < 1)
        return CouponFormNoSystemMessage;
    if (last < first)
        return CouponRangeReversedMessage;
    return QString();
}

QString PrintCouponForms(PrintCanvas& canvas, const TCouponFormSettings& settings, int32 first, int32 last)
{
    if (const QString refusal = CouponFormRefusal(first, last); !refusal.isEmpty())
        return refusal;
    // With 10 kept, 8..20 prints positions 8, 9 and 10. A range starting past the last kept coupon
    // gives 0 pages, yet the document is still begun and ended.
    first = std::max(first, 1);
    last = std::min(last, KeptCouponCount);
    PrintPages(
        canvas, settings, SystemName,
        [&](const CouponFormScale& scale, int page) {
            // Page p shows the coupon at position first + p.
            return LayOutCouponForm(scale, settings, first + page);
        },
        std::max(last - first + 1, 0));
    return QString();
}

void PrintTestCoupon(PrintCanvas& canvas, const TCouponFormSettings& settings)
{
    // Always one page, whatever coupons are kept.
    PrintPages(
        canvas, settings, QStringLiteral("Testkupong"),
        [&](const CouponFormScale& scale, int) { return LayOutTestCoupon(scale, settings); }, 1);
}
