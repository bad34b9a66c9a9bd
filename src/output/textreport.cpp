/*
 * Assembles the plain-text report of the built system from the model's shared globals. It writes a
 * heading, then optionally sections for ranking, A-D winner counts, each kind of condition and win
 * chances, and finally a listing of coupons or single rows. Every Add helper appends to the one
 * QStringList that RenderSystemReport passes down, so the section order is the call order there.
 * StartTextReport sets the global range TextReportFirst..TextReportLast and the prompt captions.
 * AcceptedTextReportNumber and TextReportRangeRefusal check edits of that range, and AddListing
 * reads it. Apart from that range, the only global written is SystemDate, which Title may clear.
 */
#include "output/textreport.h"

#include <algorithm>

#include "conditions/groupconditions.h"
#include "conditions/pointsedit.h"
#include "model/variabl.h"
#include "output/couponhorses.h"
#include "output/reserves.h"
#include "platform/filenames.h"
#include "platform/numbers.h"

namespace {

// Looked up by group number in several sections; the first entry is a blank.
const char GroupLetters[] = " ABCD";

QString Num(std::int64_t value)
{
    return QString::number(value);
}

// Start numbers joined by "-", or "-" alone when there are none.
QString DashList(const QStringList& numbers)
{
    return numbers.isEmpty() ? QStringLiteral("-") : numbers.join(QLatin1Char('-'));
}

// Coupons win when both flags are 1. The count is 0 when neither has been built, which leaves
// nothing to list and no number to accept.
int32 ItemCount()
{
    if (CouponsBuilt == 1)
        return KeptCouponCount;
    if (SingleRowsBuilt == 1)
        return SingleRowCount;
    return 0;
}

QString Title()
{
    const QString name = SystemName;
    // An empty name or "NN" falls back to "Vimsta V64".
    QString title = name.isEmpty() || name == QStringLiteral("NN") ? QStringLiteral("Vimsta V64") : name;
    // A date of "DD" is cleared in the global itself, not only for this title, so later reads of
    // SystemDate see an empty date.
    if (QString(SystemDate) == QStringLiteral("DD"))
        SystemDate = "";
    const QString date = SystemDate;
    if (!date.isEmpty())
        title += QStringLiteral("  ") + date;
    return title;
}

void AddHeading(QStringList& lines)
{
    lines << Title() << QString();
    if (CouponsBuilt == 1) {
        // Under coupons the size line adds the reduction percent when CouponsReduced is nonzero.
        // The stake line copies the three price labels as they stand.
        QString size = QStringLiteral("Storlek: %1 rader, %2 kuponger.").arg(RowsKept).arg(KeptCouponCount);
        if (CouponsReduced != 0)
            size += QStringLiteral(" Reducerat %1 %.").arg(ReductionPercent);
        lines << size;
        lines << QStringLiteral("Insats: ") + ResultLabels.Prisrader + QStringLiteral(" kr + avg. ") +
                     ResultLabels.Prisavg + QStringLiteral(" kr = ") + ResultLabels.Pristot +
                     QStringLiteral(" kr.");
    } else {
        lines << QStringLiteral("Storlek: %1 rader").arg(SingleRowCount);
    }
    // Both kinds of system report the unreduced count; only coupons add the number of rows
    // constructed.
    lines << QStringLiteral("Inom ramen: %1 rader.").arg(UnreducedRowCount);
    if (CouponsBuilt == 1)
        lines << QStringLiteral("Utvalda: %1 rader.").arg(RowsConstructed);
}

void AddRanking(QStringList& lines)
{
    lines << QString() << QString() << QStringLiteral("Ranking");
    for (int race = 1; race <= PoolRaces; ++race) {
        QString line = QStringLiteral("Avd ") + Num(race);
        for (int group = GroupA; group <= GroupD; ++group) {
            QStringList members;
            for (int h = 1; h <= StartNumbers; ++h)
                if (HorseGroups[race][0][h] == group)
                    members << Num(h);
            // DashList joins separate numbers, so "A:3-7" means start numbers 3 and 7, not 3
            // through 7, and "B:-" means an empty group.
            line += QStringLiteral("   ") + QLatin1Char(GroupLetters[group]) + QLatin1Char(':') +
                    DashList(members);
        }
        lines << line;
    }
}

void AddWinnerCounts(QStringList& lines)
{
    lines << QString() << QStringLiteral("Antal A-D vinnare");
    for (int group = GroupA; group <= GroupD; ++group) {
        // The A counts of the tables include the dummy race's A winner.
        const int offset = group == GroupA ? 1 : 0;
        QStringList counts;
        // For A, printing n = 2 reads row 3 of both tables. A count is shown only when it is
        // allowed and not locked.
        for (int n = 0; n <= PoolRaces; ++n)
            if (WinnerCountAllowed[n + offset][group] == 1 && WinnerCountLocked[n + offset][group] == 0)
                counts << Num(n);
        lines << QLatin1Char(GroupLetters[group]) + QStringLiteral(": ") + DashList(counts);
    }
}

void AddGroupConditions(QStringList& lines)
{
    lines << QString() << QString();
    if (GroupCondCount == 0) {
        lines << QStringLiteral("Villkor på ABCD finns ej.");
        return;
    }
    lines << QStringLiteral("Villkor på ABCD, %1 st.").arg(GroupCondCount);
    int written = 0;
    // Numbering uses the running written count, not c, so the conditions in use print as 1, 2, 3
    // even with gaps among slots. The loop stops once GroupCondCount conditions have been printed.
    for (int c = 1; c <= ConditionCount && written < GroupCondCount; ++c) {
        if (!GroupConditionInUse(c))
            continue;
        ++written;
        lines << QString() << QStringLiteral("Villkor ") + Num(written);
        for (int race = 1; race <= PoolRaces; ++race) {
            QString letters;
            for (int group = GroupA; group <= GroupD; ++group)
                if (GroupCondCellSelected(c, race, group))
                    letters += QLatin1Char(GroupLetters[group]);
            lines << QStringLiteral("Avd %1: ").arg(race) +
                         (letters.isEmpty() ? QStringLiteral("-") : letters);
        }
        QStringList allowed;
        // A count k is listed only when both tables hold 0 at [k][c].
        for (int k = 0; k <= PoolRaces; ++k)
            if (GroupCondForbiddenHits[k][c] == 0 && GroupCondUnreachableHits[k][c] == 0)
                allowed << Num(k);
        lines << QStringLiteral("Tillåtna: ") + DashList(allowed);
    }
}

void AddStartNrConditions(QStringList& lines)
{
    lines << QString() << QString();
    if (StartNrCondUsedCount == 0) {
        lines << QStringLiteral("Villkor på startnr finns ej");
        return;
    }
    lines << QStringLiteral("Villkor på startnr, %1 st").arg(StartNrCondUsedCount);
    int written = 0;
    for (int c = 1; c <= ConditionCount; ++c) {
        if (StartNrCondUsed[c] != 1)
            continue;
        ++written;
        lines << QString()
              << QStringLiteral("Villkor %1 på startnr.  ").arg(written) + QString(StartNrCondComments[c]);
        int marked = 0;
        // Runs over RaceSlots rather than PoolRaces. marked counts the races with at least one
        // marked start number.
        for (int race = 1; race <= RaceSlots; ++race) {
            QString line = QStringLiteral("Avd %1:").arg(race);
            bool any = false;
            for (int h = 1; h <= StartNumbers; ++h) {
                if (StartNrCondMarks[race][h][c] == 0)
                    continue;
                line += QStringLiteral("  ") + Num(h);
                any = true;
            }
            if (any)
                ++marked;
            else
                line += QStringLiteral("  -");
            lines << line;
        }
        QString allowed = QStringLiteral("Tillåtna:");
        // Only counts up to the number of marked races are offered: with marks in 3 races the line
        // can list at most 0 through 3.
        for (int k = 0; k <= marked; ++k)
            if (StartNrCondForbiddenCounts[k][c] == 0)
                allowed += QStringLiteral("  ") + Num(k);
        lines << allowed;
    }
}

// A mantissa of 25 with exponent 3 gives "25*10^3"; an exponent of 0 or below shows the mantissa
// alone.
QString ProductBound(int32 mantissa, int32 exponent)
{
    return Num(mantissa) + (exponent > 0 ? QStringLiteral("*10^") + Num(exponent) : QString());
}

void AddPointsCondition(QStringList& lines, int c, int number)
{
    lines << QString()
          << QStringLiteral("Villkor %1 på vinstchanser/poäng.  ").arg(number) + QString(PointsCondNames[c]);
    for (int race = 1; race <= RaceSlots; ++race) {
        QString line = QStringLiteral("Avd %1:").arg(race);
        bool any = false;
        for (int h = 1; h <= StartNumbers; ++h) {
            const int points = CondPoints[race][h][c];
            // A start number whose group entry is 0, or whose points are 0 or below, is left out.
            // A shown "4-12 p" means start number 4 earns 12 points.
            if (HorseGroups[race][0][h] == 0 || points <= 0)
                continue;
            line += QStringLiteral("  %1-%2 p").arg(h).arg(points);
            any = true;
        }
        lines << (any ? line : line + QStringLiteral("  -"));
    }
    // Mode 1 labels the range allowed and any other mode labels it forbidden; the upper bound is
    // taken from ShownSumMax(c).
    if (CondSumActive[c] == 1)
        lines << (CondSumMode[c] == 1 ? QStringLiteral("Tillåten radsumma: ")
                                      : QStringLiteral("Förbjuden radsumma: ")) +
                     QStringLiteral("%1 - %2").arg(CondSumMin[c]).arg(ShownSumMax(c));
    if (CondProdActive[c] == 1)
        lines << (CondProdMode[c] == 1 ? QStringLiteral("Tillåten radprodukt: ")
                                       : QStringLiteral("Förbjuden radprodukt: ")) +
                     ProductBound(CondProdMinMantissa[c], CondProdMinExp[c]) + QStringLiteral(" - ") +
                     ProductBound(CondProdMaxMantissa[c], CondProdMaxExp[c]);
}

void AddPointsConditions(QStringList& lines)
{
    lines << QString() << QString();
    if (ActivePointsCondCount == 0) {
        lines << QStringLiteral("Villkor på vinstchanser/poäng finns ej");
        return;
    }
    lines << QStringLiteral("Villkor på vinstchanser/poäng, %1 st").arg(ActivePointsCondCount);
    int written = 0;
    for (int c = 1; c <= ConditionCount; ++c)
        if (CondActive[c] == 1)
            AddPointsCondition(lines, c, ++written);
}

bool AnyCountForbidden()
{
    for (int h = 1; h <= StartNumbers; ++h)
        for (int k = 0; k <= RaceSlots; ++k)
            if (NrCountForbidden[h][k] != 0)
                return true;
    return false;
}

// A condition counts only when it either requires or removes and marks at least one start number.
// AnyNrSetCondition and AddNrSetConditions share this test, so the heading and the lines agree.
bool NrSetConditionQualifies(int c)
{
    if (NrSetCondRequire[c] == 0 && NrSetCondRemove[c] == 0)
        return false;
    for (int h = 1; h <= StartNumbers; ++h)
        if (NrSetCondMarks[h][c] != 0)
            return true;
    return false;
}

bool AnyNrSetCondition()
{
    for (int c = 1; c <= NrSetCondCount_; ++c)
        if (NrSetConditionQualifies(c))
            return true;
    return false;
}

// " k" for every entry 1..7 (or 0..7) of rule that is 1.
QString RuleCounts(const int32 (&rule)[8], int from)
{
    QString counts;
    for (int k = from; k <= RaceSlots; ++k)
        if (rule[k] == 1)
            counts += QLatin1Char(' ') + Num(k);
    return counts;
}

void AddCountTable(QStringList& lines)
{
    lines << QStringLiteral("Nr  Förbjudna antal");
    for (int h = 1; h <= StartNumbers; ++h) {
        QString counts;
        for (int k = 0; k <= RaceSlots; ++k)
            if (NrCountForbidden[h][k] != 0)
                counts += Num(k) + QStringLiteral("  ");
        // Numbers below 10 get a leading space so the columns line up; numbers with no forbidden
        // count get no line.
        if (!counts.isEmpty())
            lines << (h < 10 ? QStringLiteral(" ") : QString()) + Num(h) + QStringLiteral("   ") + counts;
    }
}

void AddNrSetConditions(QStringList& lines)
{
    for (int c = 1; c <= NrSetCondCount_; ++c) {
        if (!NrSetConditionQualifies(c))
            continue;
        QString line = QStringLiteral("Nr  ");
        for (int h = 1; h <= StartNumbers; ++h)
            if (NrSetCondMarks[h][c] != 0)
                line += Num(h) + QStringLiteral("  ");
        // When both flags are set, the condition prints as a requirement. Marks on 2 and 5 with a
        // range of 1 to 3 give "Nr  2  5    Krav 1-3".
        line += NrSetCondRequire[c] != 0 ? QStringLiteral("  Krav ") : QStringLiteral("  Tar bort ");
        lines << line + QStringLiteral("%1-%2").arg(NrSetCondLow[c]).arg(NrSetCondHigh[c]);
    }
}

void AddPairRules(QStringList& lines)
{
    for (int pairs = 1; pairs <= 3; ++pairs) {
        // Value 1 states that the rows have exactly that many pairs, and value 2 that such rows
        // were removed; other values print nothing.
        if (PairRules[pairs] == 1)
            lines << QStringLiteral("Raderna har exakt %1 par.").arg(pairs);
        else if (PairRules[pairs] == 2)
            lines << QStringLiteral("Rader med exakt %1 par har tagits bort.").arg(pairs);
    }
}

void AddOtherConditions(QStringList& lines)
{
    lines << QString() << QString();
    const bool counts = AnyCountForbidden();
    const bool sets = AnyNrSetCondition();
    const QString equal = RuleCounts(EqualNrRule, 1);
    const QString odd = RuleCounts(OddCountForbidden, 0);
    const bool pairs = PairRules[1] > 0 || PairRules[2] > 0 || PairRules[3] > 0;
    // Every piece is computed first, so the "finns ej" line can be chosen when none of them has
    // anything to show.
    if (!counts && !sets && equal.isEmpty() && odd.isEmpty() && EqualNrRule[0] != 1 && !pairs) {
        lines << QStringLiteral("Övriga villkor på startnr finns ej");
        return;
    }
    lines << QStringLiteral("Övriga villkor på startnr");
    if (counts)
        AddCountTable(lines);
    if (sets) {
        // A blank line separates the two tables only when both are present.
        if (counts)
            lines << QString();
        AddNrSetConditions(lines);
    }
    if (!equal.isEmpty())
        lines << QStringLiteral("Förbjudet antal lika nr:") + equal;
    if (!odd.isEmpty())
        lines << QStringLiteral("Förbjudet antal udda nr:") + odd;
    AddPairRules(lines);
}

void AddWinChances(QStringList& lines)
{
    lines << QString() << QString() << QStringLiteral("Vinstchanser utan ev. tilläggsvillkor och reduc.")
          << QStringLiteral("  A B C D    6 rätt");
    for (int row = 1; row <= CompositionCount; ++row) {
        const QString share = AbcdListCells[row][2];
        // Composition rows are skipped when their share cell is empty, reads "  Nej ", or has "
        // 0" as its second to fourth characters.
        if (share.isEmpty() || share == QStringLiteral("  Nej ") || share.mid(1, 3) == QStringLiteral("  0"))
            continue;
        lines << AbcdListCells[row][0] + QStringLiteral("  ") + share;
    }
    // Per-race chances follow only for single-row systems; an entry such as "3-25 %" belongs to
    // start number 3.
    if (SingleRowsBuilt != 1)
        return;
    lines << QString();
    for (int race = 1; race <= RaceSlots; ++race) {
        QString line = QStringLiteral("Avd %1:").arg(race);
        for (int h = 1; h <= StartNumbers; ++h) {
            const int chance = ReductionChance[HorseIndex(race, h)];
            if (chance > 0)
                line += QStringLiteral("  %1-%2 %").arg(h).arg(chance);
        }
        lines << line;
    }
}

QString ReserveText(int race, THorseMask horses)
{
    // Group coupons show in chosen order only the free numbers found; coupons built with row
    // conditions make up the pair from positions 14 and 15.
    const ReservePair pair = PickReserves(race, horses, GroupSystemBuilt != 1, false);
    if (pair.count == 0)
        return QString();
    QString text = QStringLiteral("    Res. ") + Num(pair.first);
    if (pair.count == 2)
        text += QStringLiteral(", ") + Num(pair.second);
    return text;
}

void AddCoupon(QStringList& lines, int32 position)
{
    const int32 coupon = KeptCoupons[position];
    lines << QString() << QStringLiteral("Kupong ") + Num(position);
    QStringList counts;
    // The product is 64-bit and starts at 1. For three races, counts 2, 1 and 3 give "2x1x3 = 6
    // rader"; a product of 1 takes the singular "rad".
    std::int64_t product = 1;
    for (int race = 1; race <= PoolRaces; ++race) {
        const THorseMask horses = CouponHorses(race, coupon);
        QString line = QStringLiteral("Avd %1: ").arg(race);
        for (int h = 1; h <= StartNumbers; ++h)
            if ((horses & HorseBit(h)) != 0)
                line += QLatin1Char(' ') + Num(h);
        lines << line + ReserveText(race, horses);
        const int count = HorseCountOf(horses);
        counts << Num(count);
        product *= count;
    }
    lines << counts.join(QLatin1Char('x')) + QStringLiteral(" = ") + Num(product) +
                 (product > 1 ? QStringLiteral(" rader") : QStringLiteral(" rad"));
}

QString SingleRowLine(int32 row)
{
    QStringList numbers;
    for (int race = 1; race <= RaceSlots; ++race)
        numbers << Num(RowStore[race][row]);
    // Gives the row number, then the stored number of each race slot, as in "12. 3-1-7".
    return Num(row) + QStringLiteral(". ") + numbers.join(QLatin1Char('-'));
}

// Numbers of the range outside 1 ... the count name no coupon or row and are left out.
void AddListing(QStringList& lines)
{
    lines << QString();
    const int32 count = ItemCount();
    for (int32 k = std::max(TextReportFirst, 1); k <= std::min(TextReportLast, count); ++k) {
        if (SingleRowsBuilt == 1)
            lines << SingleRowLine(k);
        else
            AddCoupon(lines, k);
    }
}

}  // namespace

TextReportStart StartTextReport()
{
    const bool rows = SingleRowsBuilt == 1;
    TextReportStart start;
    start.rangeCaption = rows ? QStringLiteral("Radnummer") : QStringLiteral("Kupongnummer");
    start.onlyListingCaption = rows ? QStringLiteral("Endast rader") : QStringLiteral("Endast kuponger");
    // With neither system built the range is 0..0 and the memo line says so; otherwise it starts
    // at 1.
    if (CouponsBuilt != 1 && !rows) {
        TextReportFirst = 0;
        TextReportLast = 0;
        start.memoLine = TextReportNoSystemLine;
        start.totalText = QStringLiteral("(totalt 0 kuponger)");
    } else {
        TextReportFirst = 1;
        if (CouponsBuilt == 1) {
            start.totalText = QStringLiteral("(totalt %1 kuponger)").arg(KeptCouponCount);
            // The default end is the item count capped at the report's maximum, so
            // TextReportRangeRefusal accepts this starting range.
            TextReportLast = std::min(KeptCouponCount, TextReportMaxCoupons);
        } else {
            start.totalText = QStringLiteral("(totalt %1 rader)").arg(SingleRowCount);
            TextReportLast = std::min(SingleRowCount, TextReportMaxRows);
        }
        start.memoLine = TextReportPromptLine;
    }
    start.firstText = Num(TextReportFirst);
    start.lastText = Num(TextReportLast);
    return start;
}

TextReportSystemKey CurrentTextReportSystem()
{
    // Captures the build flags and counts that the captions, the default range, the heading and
    // the reserve choice read.
    return TextReportSystemKey{CouponsBuilt, SingleRowsBuilt, GroupSystemBuilt, KeptCouponCount,
                               RowsKept,     RowsConstructed, SingleRowCount};
}

int32 AcceptedTextReportNumber(const QString& text, int32 current)
{
    int32 value = current;
    // Only the first 8 characters are parsed. Unparsable text, or a value outside 1 to
    // ItemCount(), returns current unchanged, so with 40 coupons both "41" and "0" keep the old
    // value.
    if (!TryParseInt(text.left(8), value))
        return current;
    return value >= 1 && value <= ItemCount() ? value : current;
}

QString TextReportRangeRefusal()
{
    // The span is computed in 64 bits so a wide range cannot overflow. An end before the start
    // gives a span of 0 or below, which is never refused here.
    const std::int64_t span = std::int64_t(TextReportLast) - TextReportFirst + 1;
    if (CouponsBuilt == 1 && span > TextReportMaxCoupons)
        return TextReportTooManyCoupons;
    if (SingleRowsBuilt == 1 && span > TextReportMaxRows)
        return TextReportTooManyRows;
    return QString();
}

QStringList RenderSystemReport(bool onlyListing)
{
    QStringList lines;
    // Returns no lines when neither system is built.
    if (CouponsBuilt != 1 && SingleRowsBuilt != 1)
        return lines;
    AddHeading(lines);
    // With onlyListing set, the report keeps the heading and the listing and drops every section
    // between them.
    if (!onlyListing) {
        AddRanking(lines);
        AddWinnerCounts(lines);
        AddGroupConditions(lines);
        AddStartNrConditions(lines);
        AddPointsConditions(lines);
        AddOtherConditions(lines);
        AddWinChances(lines);
    }
    AddListing(lines);
    return lines;
}

QString TextReportFileName(const QString& chosen)
{
    return WithExtensionWithin(chosen, QStringLiteral(".txt"), LongestChosenFileName);
}
