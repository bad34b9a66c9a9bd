/*
 * Builds the result of the last grading from the shared tables in two forms: a text file as a list
 * of lines, and a print-out as positioned texts. Both use the title, the size line, the correct
 * row, one line per prize class, the total win and the winning list. The file aligns its columns
 * with blanks; the paper right-aligns counts and payouts by measured widths. PrizeClasses ties
 * each class to its CorrectCounts index and its PayoutPerHits entry. The print-out is refused
 * before layout if nothing was graded, no system was built or the page is too small.
 */
#include "grading/resultreport.h"

#include <algorithm>

#include "grading/grading.h"
#include "model/variabl.h"
#include "platform/filenames.h"
#include "platform/numbers.h"

namespace {

constexpr int ReportMarginMm = 20;
// A page with fewer lines than this refuses the print-out.
constexpr int FewestLinesPerPage = 14;
// The widest list line the page must hold.
const QString SampleListLine = QStringLiteral("Kup 23:  1 sjua + 15 sexor + 427 femmmor");

// The four prize classes from 7 correct slots down to 4: the index into CorrectCounts and
// the PayoutPerHits entry.
struct PrizeClass {
    int countIndex;
    int payoutEntry;
    const char* paperLabel;
    const char* fileLabel;
};
// 7 rätt is count index 0 but payout entry 3, so PayoutPerHits runs from 4 rätt at entry 0 up to 7
// rätt at entry 3.
constexpr PrizeClass PrizeClasses[] = {{0, 3, "7 rätt:  ", "   7 rätt: "},
                                       {1, 2, "6 rätt:  ", "   6 rätt: "},
                                       {2, 1, "5 rätt:  ", "   5 rätt: "},
                                       {3, 0, "4 rätt:  ", "   4 rätt: "}};

bool ReportHasPayouts()
{
    // A single non-zero payout in any class is enough. With none, the file omits payouts and the
    // total shows as "?".
    return std::any_of(std::begin(PrizeClasses), std::end(PrizeClasses),
                       [](const PrizeClass& c) { return PayoutPerHits[c.payoutEntry] != 0; });
}

bool ReportHasWin()
{
    return std::any_of(std::begin(PrizeClasses), std::end(PrizeClasses),
                       [](const PrizeClass& c) { return CorrectCounts[c.countIndex] != 0; });
}

std::int64_t TotalWin()
{
    std::int64_t total = 0;
    // The sum runs in 64 bits over every class.
    for (std::int64_t amount : WinningsPerClass)
        total += amount;
    return total;
}

QString SizeLine()
{
    // A single-row system reports only its row count; a coupon system reports kept rows and
    // coupons.
    if (SingleRowsBuilt == 1)
        return QStringLiteral("Storlek: %1 rader").arg(SingleRowCount);
    return QStringLiteral("Storlek: %1 rader, %2 kuponger.").arg(RowsKept).arg(KeptCouponCount);
}

QString CorrectRowLine()
{
    QStringList winners;
    for (int race = 1; race <= RaceSlots; ++race)
        winners << QString::number(CorrectRow[race]);
    return QStringLiteral("Rätt rad: ") + winners.join(QStringLiteral(", "));
}

// "1 sexa" or "n sexor"; nothing for 0.
QString CountPart(int32 count, const char* one, const char* many)
{
    if (count <= 0)
        return {};
    // Count 1 gives "1 sexa", count 3 gives "3 sexor", and 0 or less gives an empty part that
    // CouponLine leaves out.
    if (count == 1)
        return QStringLiteral("1 ") + QString::fromUtf8(one);
    return QString::number(count) + QLatin1Char(' ') + QString::fromUtf8(many);
}

QString CouponLine(int position, const TCouponResult& result)
{
    QStringList parts;
    // Any Rows7 above 0 reads "1 sjua", whatever its count.
    if (result.Rows7 > 0)
        parts << QStringLiteral("1 sjua");
    for (const QString& part :
         {CountPart(result.Rows6, "sexa", "sexor"), CountPart(result.Rows5, "femma", "femmor"),
          CountPart(result.Rows4, "fyra", "fyror")})
        if (!part.isEmpty())
            parts << part;
    // Positions below 10 get one more blank so the parts line up: "Kup 9:   1 sexa" against "Kup
    // 10:  1 sexa".
    return QStringLiteral("Kup %1:  ").arg(position) + (position < 10 ? QStringLiteral(" ") : QString()) +
           parts.join(QStringLiteral(" + "));
}

QString RowClass(int correct)
{
    // Lower classes are indented further. The default takes every count other than 5 to 7, though
    // WinningListLines only lists rows with 4 or more.
    switch (correct) {
        case 7:
            return QStringLiteral("7 rätt");
        case 6:
            return QStringLiteral("  6 rätt");
        case 5:
            return QStringLiteral("     5 rätt");
        default:
            return QStringLiteral("        4 rätt");
    }
}

QString RowLine(ReportForm form, int row)
{
    QString line = QStringLiteral("Rad %1:").arg(row);
    if (form == ReportForm::Paper)
        line += QLatin1Char(' ');
    else
        line += QString((row < 100 ? 1 : 0) + (row < 10 ? 1 : 0), QLatin1Char(' '));
    return line + RowClass(RowCorrectCounts[row]);
}

QString FileClassLine(const PrizeClass& c, bool payouts)
{
    QString line =
        QString::fromUtf8(c.fileLabel) + QString::number(CorrectCounts[c.countIndex]) + QStringLiteral(" st");
    if (payouts)
        line +=
            QStringLiteral("  á ") + QString::number(PayoutPerHits[c.payoutEntry]) + QStringLiteral(" kr");
    return line;
}

QString TotalLine(ReportForm form, bool payouts)
{
    const QString label =
        form == ReportForm::Paper ? QStringLiteral("Vinst: ") : QStringLiteral("   Vinst: ");
    // Without any payout the amount cannot be known, so "?" stands in place of a sum.
    return payouts ? label + AmountText(TotalWin()) + QStringLiteral(" kr.")
                   : label + QStringLiteral(" ? kr");
}

// Lays the lines out from the top of the first page down.
class PrintoutWriter {
public:
    PrintoutWriter(ResultPrintout& printout, int top) : printout_(printout), top_(top) {}

    void Put(double x, double linesDown, const QString& text, bool title = false)
    {
        // linesDown may be fractional and is measured from the top margin of the current page.
        // With lineHeight 50, 1.5 lines lies 75 px down.
        const double y = top_ + static_cast<double>(RoundHalfEven(linesDown * printout_.lineHeight));
        printout_.texts.push_back({page_, x, y, text, title});
    }
    void NewPage()
    {
        ++page_;
        // pageCount stays one above the current page index, so the printer gets every page that
        // texts were placed on.
        printout_.pageCount = page_ + 1;
    }

private:
    ResultPrintout& printout_;
    int top_;
    int page_ = 0;
};

void PutClassLines(PrintoutWriter& writer, double x0, const ResultTextWidth& width, bool payouts)
{
    double labelWidth = 0;
    double countWidth = 0;
    double payoutWidth = 0;
    for (const PrizeClass& c : PrizeClasses) {
        labelWidth = std::max(labelWidth, width(QString::fromUtf8(c.paperLabel)));
        countWidth = std::max(countWidth, width(QString::number(CorrectCounts[c.countIndex])));
        payoutWidth = std::max(payoutWidth, width(QString::number(PayoutPerHits[c.payoutEntry])));
    }
    // Counts are right-aligned at x1 and payouts at x2. x1 is x0 plus the widest label and the
    // widest count; x2 adds " st  á  " and the widest payout. The four classes sit from 3.7 to 6.7
    // lines down.
    const double x1 = x0 + labelWidth + countWidth;
    const double x2 = x1 + width(QStringLiteral(" st  á  ")) + payoutWidth;
    double linesDown = 3.7;
    for (const PrizeClass& c : PrizeClasses) {
        const QString count = QString::number(CorrectCounts[c.countIndex]);
        writer.Put(x0, linesDown, QString::fromUtf8(c.paperLabel));
        writer.Put(x1 - width(count), linesDown,
                   count + (payouts ? QStringLiteral(" st  á") : QStringLiteral(" st")));
        if (payouts) {
            const QString payout = QString::number(PayoutPerHits[c.payoutEntry]);
            writer.Put(x2 - width(payout), linesDown, payout + QStringLiteral(" kr"));
        }
        linesDown += 1.0;
    }
}

}  // namespace

QString TakeReportDate()
{
    // "DD" counts as no date, and SystemDate itself is emptied as a side effect.
    if (QString(SystemDate) == QStringLiteral("DD"))
        SystemDate = "";
    return QString(SystemDate);
}

QString ReportTitle(ReportForm form)
{
    QString title = QString(SystemName);
    // An empty name or "NN" falls back to a default title, and the paper and file defaults differ.
    if (title.isEmpty() || title == QStringLiteral("NN"))
        title = form == ReportForm::Paper ? QStringLiteral("Vimsta V64") : QStringLiteral("Vimsta V75");
    const QString date = TakeReportDate();
    if (!date.isEmpty())
        title += QStringLiteral("  ") + date;
    return title;
}

QStringList WinningListLines(ReportForm form)
{
    QStringList lines;
    if (SingleRowsBuilt == 1) {
        // Rows are numbered from 1, so the count is clamped to what RowCorrectCounts holds.
        const int rows = std::clamp<int>(SingleRowCount, 0, MaxGradedSingleRows - 1);
        for (int row = 1; row <= rows; ++row)
            if (RowCorrectCounts[row] >= 4)
                lines << RowLine(form, row);
        return lines;
    }
    // Coupons are numbered from 1 up to the clamped KeptCouponCount.
    const int coupons = std::clamp<int>(KeptCouponCount, 0, MaxCoupons);
    for (int position = 1; position <= coupons; ++position)
        if (CouponResults[position].Winning == 1)
            lines << CouponLine(position, CouponResults[position]);
    return lines;
}

QStringList ResultTextLines()
{
    const bool payouts = ReportHasPayouts();
    QStringList lines{
        ReportTitle(ReportForm::TextFile), QString(), SizeLine(), QString(), CorrectRowLine(), QString()};
    for (const PrizeClass& c : PrizeClasses)
        lines << FileClassLine(c, payouts);
    lines << QString() << TotalLine(ReportForm::TextFile, payouts) << QString();
    return lines + WinningListLines(ReportForm::TextFile);
}

QString ResultFileName(const QString& chosen)
{
    return WithExtensionWithin(chosen, QStringLiteral(".txt"), LongestChosenFileName);
}

ResultPrintout LayOutResultPrintout(const PageMetrics& page, double pointSize, const ResultTextWidth& width)
{
    ResultPrintout printout;
    // Each refusal returns before any text is placed, in this order: not graded, no system, page
    // too small.
    if (Graded == 0) {
        printout.refusal = GradeBeforePrintingMessage;
        return printout;
    }
    if (SingleRowsBuilt != 1 && CouponsBuilt != 1) {
        printout.refusal = NoSystemToGradeMessage;
        return printout;
    }
    printout.textHeight = TextHeight(pointSize, page);
    printout.lineHeight = LineHeight(printout.textHeight);
    const int top = MarginPixels(ReportMarginMm, page.PixelsPerMmVertical());
    const int left = MarginPixels(ReportMarginMm, page.PixelsPerMmHorizontal());
    printout.linesPerPage =
        printout.lineHeight > 0
            ? static_cast<int>(RoundHalfEven((page.heightPx - 2.0 * top) / printout.lineHeight))
            : 0;
    // The sample list line has to fit between both margins.
    if (printout.linesPerPage < FewestLinesPerPage || width(SampleListLine) > page.widthPx - 2.0 * left) {
        printout.refusal = PageTooSmallMessage;
        return printout;
    }
    PrintoutWriter writer(printout, top);
    writer.Put(left, 0, ReportTitle(ReportForm::Paper), true);
    writer.Put(left, 1.5, SizeLine());
    writer.Put(left, 2.5, CorrectRowLine());
    // With no class won, the print-out ends at "Ingen vinst."; it has no class lines and no list.
    if (!ReportHasWin()) {
        writer.Put(left, 3.7, QStringLiteral("Ingen vinst."));
        return printout;
    }
    const bool payouts = ReportHasPayouts();
    // The class lines and total are indented by the width of "Re".
    const double x0 = left + width(QStringLiteral("Re"));
    PutClassLines(writer, x0, width, payouts);
    writer.Put(x0, 8, TotalLine(ReportForm::Paper, payouts));
    int line = 8;
    const bool coupons = SingleRowsBuilt != 1;
    for (const QString& text : WinningListLines(ReportForm::Paper)) {
        if (++line > printout.linesPerPage) {
            writer.NewPage();
            line = 1;
        }
        writer.Put(left, coupons ? line + 0.3 : line, text);
    }
    return printout;
}
