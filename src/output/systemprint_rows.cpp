// The sections of the system print-out that follow the conditions: the win chances of the
// ABCD compositions, the system's streck distribution, the single rows, the coupons with
// their reserves and the user's own text.

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/variabl.h"
#include "output/couponhorses.h"
#include "output/reserves.h"
#include "output/systemprint_flow.h"
#include "platform/numbers.h"

namespace {

// The compositions of the ABCD list that keep rows: neither "  Nej " nor 0 %.
std::vector<int> CountedCompositions()
{
    // A row is skipped when its composition cell is empty, its chance reads "  Nej ", or
    // characters 2 to 4 of the chance read "  0". The indices of the rows kept are returned in
    // list order.
    std::vector<int> rows;
    for (int row = 1; row <= CompositionCount; ++row) {
        const QString& chance = AbcdListCells[row][2];
        if (AbcdListCells[row][0].isEmpty() || chance == QStringLiteral("  Nej ") ||
            chance.mid(1, 3) == QStringLiteral("  0"))
            continue;
        rows.push_back(row);
    }
    return rows;
}

// Character i (1-based) of text, or nothing beyond its end.
QString CharacterAt(const QString& text, int i)
{
    // mid past the end returns an empty string, so short compositions print blanks.
    return text.mid(i - 1, 1);
}

}  // namespace

// Lays the counted compositions out in blocks of columns: four letter columns and a percentage
// column. G blocks fit across and R0 rows fit down, and whatever does not fit moves to the next
// page.
void SystemPrintFlow::WinChances()
{
    PlaceBelow(0);
    const std::vector<int> entries = CountedCompositions();
    const int total = static_cast<int>(entries.size());
    double s = 0;
    for (const char* letter : {"A", "B", "C", "D"})
        s = std::max(s, Width(QString::fromLatin1(letter)));
    const double W = Width(QStringLiteral("  "));
    const double pc = std::max(Width(QStringLiteral("  100 %  ")), Width(QStringLiteral(" 6 rätt ")));
    const double l = Width(QStringLiteral("       ")) + 4 * s + pc;
    const double span = static_cast<double>(RoundHalfEven(g_.page.widthPx)) - g_.left - g_.right;
    const double step = 2 * s + l;
    // G is the number of whole steps that fit, plus one when the remainder still holds a block
    // without its trailing gap. For example, with l 240 and step 300, a span of 1150 gives 3 with
    // remainder 250, so G is 4.
    int G = static_cast<int>(span / step);
    if (std::fmod(span, step) > l)
        ++G;
    G = std::max(1, G);  // a block wider than the page still prints, past the margin
    // Whole pitches left above the bottom margin, less four for the caption and header rows.
    auto rowsBelow = [&](double from) {
        return static_cast<int>(std::trunc(
                   (static_cast<double>(RoundHalfEven(g_.page.heightPx)) - g_.bottom - from) / g_.pitch)) -
               4;
    };
    int R0 = rowsBelow(bottom_);
    // A new page is started only when fewer than five rows are left and the list would not fit
    // into them.
    if (R0 < 5 && total > G * R0) {
        NewPage();
        x_ = g_.left;
        y_ = bottom_ = g_.top;
        R0 = rowsBelow(bottom_);
    }
    R0 = std::max(1, R0);
    QString caption = QStringLiteral("Vinstchanser utan ev. tilläggsvillkor och reduc.");
    if (total == 0) {
        Bold(x_, y_, caption);
        bottom_ = y_ + g_.pitch;
        return;
    }
    int done = 0;
    while (done < total) {
        const int m = std::min(total - done, G * R0);
        Bold(x_, y_, caption);
        // Rows per block are ceil(m / G), raised to 5 unless m is 4 or less, then capped at R0.
        // For example, m 12 and G 4 give 3, raised to 5, which makes three blocks of 5, 5 and 2.
        int k = (m + G - 1) / G;
        if (k < 5)
            k = m <= 4 ? m : 5;
        k = std::min(k, R0);
        const int blocks = (m + k - 1) / k;
        for (int b = 1; b <= blocks; ++b) {
            const double Lb = x_ + S_ + (b - 1) * step;
            const double Pb = Lb + l;
            const double pcLeft = Pb - pc;
            const double letterX[4] = {Lb + W, Lb + W + s + S_, Lb + 2 * W + 2 * s, Lb + 2 * W + 3 * s + S_};
            const QString letters[4] = {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                                        QStringLiteral("D")};
            for (int i = 0; i < 4; ++i)
                canvas_.Text(letterX[i], Below(y_, 1.5), letters[i]);
            Centred(QStringLiteral("6 rätt"), pcLeft, pc, Below(y_, 1.5));
            // The right edge of a centred "100 %", so that the percentages are right-aligned under
            // the heading.
            const double percentEnd =
                pcLeft + Round((pc - Width(QStringLiteral("100 %"))) / 2) + Width(QStringLiteral("100 %"));
            const int first = (b - 1) * k;
            const int rows = std::min(k, m - first);
            for (int j = 1; j <= rows; ++j) {
                const int row = entries[static_cast<std::size_t>(done + first + j - 1)];
                const QString& composition = AbcdListCells[row][0];
                const double top = Below(y_, 1.5 + j);
                for (int i = 0; i < 4; ++i)
                    Centred(CharacterAt(composition, 2 + 3 * i), letterX[i], s, top);
                const QString percent = AbcdListCells[row][2].mid(1, 5);
                canvas_.Text(percentEnd - Width(percent), top, percent);
            }
            RuleAcross(Lb, Pb, Below(y_, 1.5));
            RuleAcross(Lb, Pb, Below(y_, 2.5));
            RuleAcross(Lb, Pb, Below(y_, rows + 2.5));
            RuleDown(Lb, Below(y_, 1.5), Below(y_, rows + 2.5));
            RuleDown(pcLeft, Below(y_, 1.5), Below(y_, rows + 2.5));
            RuleDown(Pb, Below(y_, 1.5), Below(y_, rows + 2.5));
        }
        bottom_ = y_ + Round((k + 2.5) * g_.pitch) - V_;
        done += m;
        if (done < total) {
            NewPage();
            x_ = g_.left;
            y_ = bottom_ = g_.top;
            // Continuation pages use the full page height and the shorter caption.
            R0 = std::max(1, rowsBelow(g_.top));
            caption = QStringLiteral("Vinstchanser");
        }
    }
}

// Prints a grid of the system's streck percentage per race and start number. Zeros are left blank
// and the values are right-aligned.
void SystemPrintFlow::StreckPercentages()
{
    PlaceBelow(0);
    // A new page is started when the eleven pitches below the previous section would not fit.
    if (bottom_ + 11 * g_.pitch > PageBottom()) {
        NewPage();
        y_ = g_.top;
    }
    Bold(g_.left, y_ - Round(0.3 * g_.pitch), QStringLiteral("Systemets streckfördelning [%]"));
    const double first = g_.left + Width(QStringLiteral("   Avd 5:  "));
    const double w100 = Width(QStringLiteral("100"));
    // Each column holds "100" with a margin on both sides.
    const double cw = 2 * S_ + w100;
    for (int i = 1; i <= StartNumbers; ++i)
        Centred(QString::number(i), first + (i - 1) * cw, cw, y_ + g_.pitch);
    for (int r = 1; r <= PoolRaces; ++r) {
        const double top = y_ + (r + 1) * g_.pitch;
        canvas_.Text(g_.left + Width(QStringLiteral("  ")), top, QStringLiteral(" Avd %1").arg(r));
        for (int i = 1; i <= StartNumbers; ++i) {
            const int value = SystemStreckPercent[HorseIndex(r, i)];
            if (value == 0)
                continue;
            const QString text = QString::number(value);
            canvas_.Text(first + (i - 1) * cw + S_ + w100 - Width(text), top, text);
        }
        RuleAcross(g_.left, first + 15 * cw, top);
    }
    const double end = y_ + 8 * g_.pitch;
    RuleAcross(first, first + 15 * cw, y_ + g_.pitch);
    RuleAcross(g_.left, first + 15 * cw, end);
    RuleDown(g_.left, y_ + 2 * g_.pitch, end);
    for (int i = 0; i <= StartNumbers; ++i)
        RuleDown(first + i * cw, y_ + g_.pitch, end);
    bottom_ = y_ + 9 * g_.pitch;
}

namespace {

// The rows or coupons the print-out takes: all, or the window's range within 1..count.
std::pair<int, int> PrintRange(const SystemPrintOptions& o, int count)
{
    // Clamps the range to the count. For example, count 20 with 25 to 30 gives 20 to 20. A count
    // of 0 gives 1 to 0, and a reversed range makes the loops print nothing.
    if (!o.chosenRange)
        return {1, count};
    return {std::clamp(o.from, 1, std::max(1, count)), std::clamp(o.to, 0, count)};
}

QString SingleRowText(int row)
{
    QStringList numbers;
    for (int r = 1; r <= PoolRaces; ++r)
        numbers << QString::number(RowStore[r][row]);
    // For example, " 3,1,12" for a row over three races.
    return QLatin1Char(' ') + numbers.join(QLatin1Char(','));
}

}  // namespace

// Prints the chosen single rows in as many columns as fit. The columns are spread evenly over the
// width, and a new page is started when a line would come within two pitches of the bottom.
void SystemPrintFlow::SingleRows()
{
    PlaceBelow(0);
    if (bottom_ + 6 * g_.pitch > PageBottom()) {
        NewPage();
        y_ = g_.top;
    }
    const double span = g_.page.widthPx - g_.left - g_.right;
    const double cw = Width(QStringLiteral("99999. 9,10,11,12,13,14,15   "));
    const int cols = std::max(1, static_cast<int>(span / cw));
    const double pitch = Round(span / cols);
    // The number width is measured in bold because the numbers are printed bold.
    SetBold(true);
    const double nw = Width(QStringLiteral("99999."));
    SetBold(false);
    Bold(g_.left, y_ - Round(0.1 * g_.pitch), QStringLiteral("Enkelrader"));
    const auto [from, to] = PrintRange(o_, SingleRowCount);
    double top = y_;
    // i counts the rows printed, so each new line begins whenever the column index returns to 0.
    for (int row = from, i = 0; row <= to; ++row, ++i) {
        const int col = i % cols;
        if (col == 0) {
            top += g_.pitch;
            if (top > PageBottom() - 2 * g_.pitch) {
                NewPage();
                top = g_.top + g_.pitch;
            }
        }
        // Row numbers are right-aligned at numberEnd, and the row text follows at the same point.
        const double numberEnd = g_.left + col * pitch + nw;
        SetBold(true);
        const QString number = QString::number(row) + QLatin1Char('.');
        canvas_.Text(numberEnd - Width(number), top, number);
        SetBold(false);
        canvas_.Text(numberEnd, top, SingleRowText(row));
    }
    bottom_ = top + g_.pitch;
}

namespace {

QString HorseList(THorseMask horses, const QString& separator)
{
    QString text;
    for (int h = 1; h <= StartNumbers; ++h)
        if (horses & HorseBit(h))
            text += separator + QString::number(h);
    return text;
}

QString ReserveText(const ReservePair& pair)
{
    switch (ReserveMode) {
        case ReserveModeChosenOrder: {
            QStringList found;
            // In chosen order, zero entries are dropped rather than printed.
            for (int n : {pair.first, pair.second})
                if (n != 0)
                    found << QString::number(n);
            return found.join(QLatin1Char(' '));
        }
        case ReserveModeFixed:
            return QStringLiteral("%1 %2").arg(pair.first).arg(pair.second);
        case ReserveModeNextLower:
            return QStringLiteral("%1, %2").arg(pair.first).arg(pair.second);
        default:
            return QString();
    }
}

}  // namespace

// Prints the kept coupons in the chosen range as blocks side by side. The block width comes from
// the widest list of marked horses over the races plus an optional reserve column, and the spare
// width is spread evenly between the blocks.
void SystemPrintFlow::Coupons()
{
    x_ = g_.left;
    y_ = bottom_ + Round(1.7 * g_.pitch);
    const double R = Width(QStringLiteral("Avd 1: "));
    double horseCol = Width(QStringLiteral("x5x5x2x2=444 r"));
    for (int r = 1; r <= PoolRaces; ++r) {
        THorseMask marked = 0;
        for (int h = 1; h <= StartNumbers; ++h)
            if (HorseGroups[r][0][h] != 0)
                marked |= HorseBit(h);
        horseCol = std::max(horseCol, Width(HorseList(marked, QString())));
    }
    const double reserveCol = ReserveMode == ReserveModeNone ? 0 : Width(QStringLiteral(" 12 13 "));
    const double l = R + horseCol + reserveCol;
    const double d = Round(9.6 * g_.pitch);
    const double P = static_cast<double>(RoundHalfEven(g_.page.widthPx)) - g_.left - g_.right;
    const double gap0 = Width(QStringLiteral("ÅÅ"));
    // n is found as G is in WinChances: whole blocks with gap, plus one when the remainder still
    // holds a block.
    int n = static_cast<int>(std::max(0.0, P) / (l + gap0));
    if (std::fmod(std::max(0.0, P), l + gap0) > l)
        ++n;
    n = std::max(1, n);  // a block wider than the page runs past the right margin
    const double gap = n > 1 ? Round((P - n * l) / (n - 1)) : gap0;
    const auto [from, to] = PrintRange(o_, KeptCouponCount);
    // A new page is started when one block would not fit, or when the coupons need more than one
    // band and two bands would not fit.
    if (y_ + d > PageBottom() || (to - from + 1 > n && y_ + 2 * d + 2 * g_.pitch > PageBottom())) {
        NewPage();
        y_ = g_.top;
        x_ = g_.left;
    }
    for (int p = from; p <= to; ++p) {
        CouponBlock(p, gap0);
        // Moves right unless the band is full; after the last coupon, x_ moves right as well, and
        // bottom_ follows y_.
        if ((p - from + 1) % n != 0 || p == to) {
            x_ += l + gap;
        } else {
            x_ = g_.left;
            y_ = y_ + Round(1.7 * g_.pitch) + d;
            if (y_ + d > PageBottom()) {
                NewPage();
                y_ = g_.top;
            }
        }
    }
    bottom_ = y_ + d;
}

void SystemPrintFlow::CouponBlock(int position, double gap)
{
    // position is the running coupon number in the print-out; KeptCoupons maps it to the coupon
    // whose horses are read.
    const int coupon = KeptCoupons[position];
    const QString title = QStringLiteral("Kupong %1").arg(position);
    Bold(x_, y_, title);
    SetBold(true);
    const double titleRight = x_ + Width(title);
    SetBold(false);
    const double R = Width(QStringLiteral("Avd 1: "));
    THorseMask horses[7] = {};
    double w = 0;
    QStringList counts;
    std::int64_t product = 1;
    for (int r = 1; r <= PoolRaces; ++r) {
        horses[r] = CouponHorses(r, coupon);
        const double top = y_ + Round((r + 0.4) * g_.pitch);
        const QString list = HorseList(horses[r], QStringLiteral(" "));
        canvas_.Text(x_, top, QStringLiteral("Avd %1:").arg(r));
        canvas_.Text(x_ + R, top, list);
        w = std::max(w, Width(list));
        const int count = HorseCountOf(horses[r]);
        counts << QString::number(count);
        // The row count is the product of the horse counts per race, for example "2x3x1 = 6 r".
        product *= count;
    }
    if (ReserveMode > ReserveModeNone) {
        PrintFont small = font_;
        // Scales the point size by round(0.9 h) / h for the reserve text; the max keeps a zero
        // text height from dividing by zero.
        small.pointSize = font_.pointSize * Round(0.9 * g_.textHeight) / std::max(1.0, g_.textHeight);
        canvas_.SetFont(small);
        const double r1 = Width(QStringLiteral("R"));
        const double besideList = x_ + gap + R + w;
        // "Reserv" starts one "R" left of the column unless the horse lists are narrower than four
        // R's.
        const double headingIn = w < 4 * r1 ? 0 : r1;
        // The heading reaches up beside the title: on a narrow coupon the column moves right,
        // clear of it.
        const double RN = std::max(besideList, titleRight + gap + headingIn);
        canvas_.Text(RN - headingIn, y_ + Round(0.5 * g_.pitch), QStringLiteral("Reserv"));
        for (int r = 1; r <= PoolRaces; ++r)
            canvas_.Text(RN, y_ + Round((r + 0.5) * g_.pitch),
                         ReserveText(PickReserves(r, horses[r], false, false)));
        canvas_.SetFont(font_);
    }
    canvas_.Text(x_, y_ + Round(8.6 * g_.pitch),
                 counts.join(QLatin1Char('x')) + QStringLiteral(" = %1 r").arg(product));
}

// Prints the user's own lines in their own font, the number of lines that fit on each page at a
// time, and then restores the print font.
void SystemPrintFlow::OwnText()
{
    if (OwnTextLines.isEmpty())
        return;
    PlaceBelow(0);
    canvas_.SetFont(OwnTextFont);
    // The line height comes from the font's point size and the page's vertical pixels per mm, and
    // it is at least 1.
    const int h2 = std::max(1, Round(OwnTextFont.pointSize * g_.page.PixelsPerMmVertical() / 2.54));
    auto linesFrom = [&](double top) { return std::max(1, Round((PageBottom() - top) / h2)); };
    int k = linesFrom(y_);
    const int total = static_cast<int>(OwnTextLines.size());
    // When the text does not fit below the previous section, it starts on a new page.
    if (total > k) {
        NewPage();
        y_ = bottom_ = g_.top;
        k = linesFrom(y_);
    }
    for (int i = 0; i < total; ++i) {
        if (i > 0 && i % k == 0) {
            NewPage();
            y_ = bottom_ = g_.top;
            k = linesFrom(y_);
        }
        canvas_.Text(g_.left, y_ + (i % k) * h2, OwnTextLines[i]);
    }
    // Counts at most one page of lines, so after page breaks bottom_ lies below the last page's
    // lines only.
    bottom_ = y_ + std::min(total, k) * h2;
    canvas_.SetFont(font_);
}
