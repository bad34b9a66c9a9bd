// The condition sections of the system print-out: the ABCD group conditions, the
// start-number conditions with their three groups, the points conditions and the other
// number conditions, as the condition windows hold them.

#include <QStringList>
#include <algorithm>

#include "conditions/groupconditions.h"
#include "conditions/pointsedit.h"
#include "model/variabl.h"
#include "output/systemprint_flow.h"

namespace {

// Index 0 is left empty so that group g (1 to 4) maps straight to its letter kLetters[g].
const QString kLetters[5] = {QString(), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                             QStringLiteral("D")};

// Gives the widest of the letters A to D in the current font; AbcdConditions uses it as the width
// of one letter column.
double WidestLetter(const PrintCanvas& canvas)
{
    double v = 0;
    for (int g = 1; g <= 4; ++g)
        v = std::max(v, canvas.TextWidth(kLetters[g]));
    return v;
}

// The number of blocks of width block that fit in span; none when nothing fits.
int BlocksThatFit(double span, double block)
{
    // The count is truncated, so a partial block does not count: span 500 and block 120 give 4.
    return block > 0 && span > 0 ? static_cast<int>(span / block) : 0;
}

}  // namespace

// Each group condition in use becomes one block of five columns (four letter columns and a hits
// column) under its number. Blocks stand side by side in bands, and each band begins with a column
// of race labels. A band wraps below when the next block would pass the right margin.
void SystemPrintFlow::AbcdConditions()
{
    const double W = Width(QStringLiteral("  "));
    const double v = WidestLetter(canvas_);
    const double labelW = Width(QStringLiteral(" Avd 5  "));
    const double colW = v + W;
    const double blockW = 5 * colW;
    // Height of the caption, the number row and the race rows, used to test whether a new band
    // fits on the page.
    const double blockH = Round(8.5 * g_.pitch);
    const int k = GroupCondCount;
    // With no group conditions, a caption and "Finns ej" are printed instead. They go beside the
    // previous section when the word fits, else below it, and on a new page when those two lines
    // would not fit.
    if (k == 0) {
        const QString none = QStringLiteral("Finns ej");
        if (x_ + Width(none) > PageRight()) {
            y_ = bottom_ + g_.pitch;
            x_ = g_.left;
            if (y_ + 2 * g_.pitch > PageBottom()) {
                NewPage();
                x_ = g_.left;
                y_ = g_.top;
                bottom_ = g_.top + 2 * g_.pitch;
            }
        }
        Bold(x_, y_, QStringLiteral("Villkor på ABCD"));
        canvas_.Text(x_, y_ + g_.pitch, none);
        rightEdge_ = x_ + Width(none);
        bottom_ = std::max(bottom_, y_ + 2 * g_.pitch);
        return;
    }
    // A block wider than the page still gets a band of its own.
    const int f = BlocksThatFit(PageRight() - (x_ + S_ + labelW), blockW);
    const int n = std::max(1, BlocksThatFit(PageRight() - g_.left - S_ - labelW, blockW));
    // Moves to the left margin below the previous section when all k blocks would fit in a full
    // band but not beside, or when the last partial band would not fit beside. For example, f 1, n
    // 3 and k 2 moves below; so do f 0, n 3 and k 7, since 7 % 3 is 1.
    if ((f < k && k <= n) || k % n > f) {
        x_ = g_.left;
        y_ = bottom_ + g_.pitch;
        if (y_ + blockH + 2 * g_.pitch > PageBottom()) {
            NewPage();
            y_ = g_.top;
            // bottom_ is set to the band's foot so that later placement starts below it.
            bottom_ = g_.top + blockH;
        }
    }
    int printed = 0;
    bool firstBand = true;
    bool bandStart = true;
    double bx = x_;
    // c runs over every condition, but the loop stops once all k conditions in use are printed.
    for (int c = 1; c <= ConditionCount && printed < k; ++c) {
        if (!GroupConditionInUse(c))
            continue;
        // A band's first block is never wrapped, so one block always prints even when it alone is
        // too wide.
        if (!bandStart && bx + blockW > PageRight()) {
            x_ = g_.left;
            y_ = bottom_ + g_.pitch;
            if (y_ + blockH > PageBottom()) {
                NewPage();
                y_ = g_.top;
                bottom_ = g_.top + 10.5 * g_.pitch - V_;
            }
            bandStart = true;
        }
        if (bandStart) {
            // Only the first band's caption carries the count.
            Bold(x_, y_,
                 firstBand ? QStringLiteral("Villkor på ABCD, %1 st").arg(k)
                           : QStringLiteral("Villkor på ABCD"));
            for (int r = 1; r <= PoolRaces; ++r)
                Centred(QStringLiteral("Avd %1").arg(r), x_ + S_, labelW, Below(y_, r + 1.5));
            bx = x_ + S_ + labelW;
        }
        const double gx = bx;
        // The condition number is centred over the whole block, one and a half pitches down.
        Centred(QString::number(c), gx, blockW, Below(y_, 1.5));
        for (int r = 1; r <= PoolRaces; ++r)
            for (int g = 1; g <= 4; ++g)
                if (GroupCondCellSelected(c, r, g))
                    Centred(kLetters[g], gx + (g - 1) * colW, colW, Below(y_, r + 1.5));
        // Lists each hit count that is neither forbidden nor unreachable at row 8.5 − hits, so
        // count 0 sits at the foot of the hits column and higher counts rise above it.
        for (int hits = 0; hits <= PoolRaces; ++hits)
            if (GroupCondForbiddenHits[hits][c] == 0 && GroupCondUnreachableHits[hits][c] == 0)
                Centred(QString::number(hits), gx + 4 * colW, colW, Below(y_, 8.5 - hits));
        // At a band start the race-row rules also run across the label column.
        const double ruleLeft = bandStart ? x_ + S_ : gx;
        // The outer frame and the line between the letters and the hits column are drawn thick.
        Thick(true);
        RuleAcross(gx, gx + blockW, Below(y_, 1.5));
        RuleAcross(gx, gx + 4 * colW, Below(y_, 8.5));
        RuleAcross(gx + 4 * colW, gx + blockW, Below(y_, 9.5));
        RuleDown(gx, Below(y_, 1.5), Below(y_, 8.5));
        RuleDown(gx + 4 * colW, Below(y_, 1.5), Below(y_, 9.5));
        RuleDown(gx + blockW, Below(y_, 1.5), Below(y_, 9.5));
        Thick(false);
        // The rule over the first race row closes the number row across the hits column too.
        for (int r = 1; r <= RaceSlots; ++r)
            RuleAcross(ruleLeft, r == 1 ? gx + blockW : gx + 4 * colW, Below(y_, r + 1.5));
        // Thin dividers between the four letter columns, from the first race row down.
        for (int g = 1; g <= 3; ++g)
            RuleDown(gx + g * colW, Below(y_, 2.5), Below(y_, 8.5));
        if (bandStart)
            RuleDown(x_ + S_, Below(y_, 2.5), Below(y_, 8.5));
        // bottom_ is set to the block's foot unless it already lies more than a pitch below that,
        // so a deeper section placed earlier keeps its bottom.
        if (!(bottom_ > y_ + 10.5 * g_.pitch - V_))
            bottom_ = y_ + 9.5 * g_.pitch - V_;
        bx = gx + blockW;
        rightEdge_ = bx;
        ++printed;
        bandStart = false;
        firstBand = false;
    }
    // Leaves a gap the width of "AAAA" after the last block, so that the next section can start
    // beside it.
    x_ = rightEdge_ + Width(QStringLiteral("AAAA"));
}

// Prints each active start-number condition as a block whose width follows its widest list of
// marked numbers. The blocks stand in bands that wrap like the ABCD blocks. Afterwards the active
// condition groups are printed below.
void SystemPrintFlow::StartNumberConditions()
{
    PlaceBelow(0);
    if (StartNrCondActiveCount == 0) {
        Bold(x_, y_, QStringLiteral("Villkor på startnr finns ej"));
        // With nothing active, only the caption line is printed, and the section takes 1.8
        // pitches.
        bottom_ = y_ + Round(1.8 * g_.pitch);
        return;
    }
    const double blockH = Round(9.5 * g_.pitch);
    // A new page is started when one block and two more lines would not fit.
    if (y_ + blockH + 2 * g_.pitch > PageBottom()) {
        NewPage();
        y_ = g_.top;
    }
    // L and M are the left and right edges of the race label column; each band's first block
    // starts at M.
    const double L = g_.left + S_;
    const double M = L + Width(QStringLiteral("  Avd 5  "));
    // The caption adds "a" unless exactly one condition is active, for example "2 st aktiva".
    const QString caption = QStringLiteral("Villkor på startnr, %1 st aktiv%2")
                                .arg(StartNrCondActiveCount)
                                .arg(StartNrCondActiveCount == 1 ? QString() : QStringLiteral("a"));
    bool captionDue = true;
    bool bandStart = true;
    int printed = 0;
    for (int c = 1; c <= ConditionCount && printed < StartNrCondActiveCount; ++c) {
        if (StartNrCondActive[c] != 1)
            continue;
        // Race slot 7's marks widen the block as well, though only races 1-6 are printed.
        QString texts[RaceSlots + 1];
        double s = 0;
        for (int r = 1; r <= RaceSlots; ++r) {
            texts[r] = QStringLiteral(" ");
            for (int h = 1; h <= StartNumbers; ++h)
                if (StartNrCondMarks[r][h][c] == 1)
                    texts[r] += QString::number(h) + QStringLiteral("  ");
            s = std::max(s, Width(texts[r]));
        }
        // s is the width of the number column, which is the widest list plus two blanks. blockW
        // adds a narrow column for the allowed counts.
        s += Width(QStringLiteral("  "));
        const double blockW = Width(QStringLiteral(" 5 ")) + s;
        // On a wrap, the next band starts one block height plus a pitch lower. After a page break
        // the caption is printed again.
        if (!bandStart && x_ + blockW > PageRight()) {
            y_ = y_ + blockH + g_.pitch;
            x_ = g_.left;
            bandStart = true;
            if (y_ + blockH + g_.pitch > PageBottom()) {
                NewPage();
                y_ = g_.top;
                captionDue = true;
            }
        }
        if (captionDue) {
            Bold(x_, y_, caption);
            // The caption takes 1.5 pitches, so the block's top rule lies under it.
            y_ += Round(1.5 * g_.pitch);
            captionDue = false;
        }
        // Only the first block of each band draws the race labels and their rules, then moves x_
        // to M.
        if (bandStart) {
            for (int r = 1; r <= PoolRaces; ++r) {
                canvas_.Text(L + S_, y_ + r * g_.pitch, QStringLiteral(" Avd %1").arg(r));
                RuleAcross(L, M, y_ + r * g_.pitch);
            }
            RuleDown(L, y_ + g_.pitch, y_ + 7 * g_.pitch);
            Thick(true);
            RuleDown(M, y_, y_ + 7 * g_.pitch);
            Thick(false);
            x_ = M;
            bandStart = false;
        }
        Centred(QString::number(c), x_, blockW, y_);
        for (int r = 1; r <= PoolRaces; ++r)
            canvas_.Text(x_ + S_, y_ + r * g_.pitch, texts[r]);
        // Counts that are neither forbidden nor unreachable are listed in the narrow column at row
        // 7 − count, so count 0 is lowest.
        for (int count = 0; count <= PoolRaces; ++count)
            if (StartNrCondForbiddenCounts[count][c] == 0 && StartNrCondUnreachableCounts[count][c] == 0)
                canvas_.Text(x_ + s + S_, y_ + (7 - count) * g_.pitch, QString::number(count));
        // The rule under the number row spans the count column as well; the other rules stop at
        // the list column.
        for (int r = 1; r <= RaceSlots; ++r)
            RuleAcross(x_, r == 1 ? x_ + blockW : x_ + s, y_ + r * g_.pitch);
        RuleDown(x_ + s, y_ + g_.pitch, y_ + 7 * g_.pitch);
        // The thick frame takes the count column one row further down than the mark rows.
        Thick(true);
        RuleAcross(x_, x_ + blockW, y_);
        RuleDown(x_ + blockW, y_, y_ + 8 * g_.pitch);
        RuleAcross(x_ + s, x_ + blockW, y_ + 8 * g_.pitch);
        RuleDown(x_ + s, y_ + 7 * g_.pitch, y_ + 8 * g_.pitch);
        RuleAcross(x_, x_ + s, y_ + 7 * g_.pitch);
        Thick(false);
        x_ += blockW;
        ++printed;
    }
    // Measured from the last band's top, so only the last band decides where the next section
    // goes.
    bottom_ = y_ + Round(9 * g_.pitch) - V_;
    for (int group = 1; group <= 3; ++group)
        if (ConditionGroupActive[group] == 1)
            GroupCondition(group);
}

// Prints one condition group: the member condition numbers, wrapped to the page width, then "Krav:
// low-high av members". The upper limit is capped at the number of members, so limits 2 to 5 with
// 3 members print "Krav: 2-3 av 3".
void SystemPrintFlow::GroupCondition(int group)
{
    x_ = g_.left;
    y_ = bottom_ + g_.pitch;
    // The test uses the previous section's bottom: a new page is started when five lines would not
    // fit below it.
    if (bottom_ + 5 * g_.pitch > PageBottom()) {
        NewPage();
        y_ = g_.top;
    }
    Bold(x_, y_, QStringLiteral("Gruppvillkor %1").arg(group));
    y_ += g_.pitch;
    const double lineWidth = g_.page.widthPx - g_.left - g_.right;
    QString text = QStringLiteral("Startnrvillkor: ");
    int members = 0;
    for (int c = 1; c <= ConditionCount; ++c) {
        if (ConditionGroupMembers[group][c] != 1)
            continue;
        text += (members > 0 ? QStringLiteral(", ") : QString()) + QString::number(c);
        ++members;
        // The line is written out once one more entry of up to three digits would pass the
        // printable width.
        if (Width(text + QStringLiteral(", 100 ")) > lineWidth) {
            canvas_.Text(x_, y_, text);
            y_ += g_.pitch;
            text.clear();
        }
    }
    // Writes the last part of the list, which may be empty.
    canvas_.Text(x_, y_, text);
    y_ += g_.pitch;
    // The limits are stored in pairs: entry 2g−1 holds the lower bound and entry 2g the upper
    // bound.
    const int low = ConditionGroupLimits[2 * group - 1];
    const int high = std::min<int>(ConditionGroupLimits[2 * group], members);
    canvas_.Text(x_, y_, QStringLiteral("Krav: %1-%2 av %3").arg(low).arg(high).arg(members));
    bottom_ = y_ + g_.pitch;
}

namespace {

// For example, 3 and 4 give "3*10^4", while 25 and 0 give "25".
QString ProductBound(int mantissa, int exponent)
{
    QString text = QString::number(mantissa);
    if (exponent > 0)
        text += QStringLiteral("*10^") + QString::number(exponent);
    return text;
}

// number is the running count among the active conditions, not the index c. The sum and product
// ranges are added only when active, with "ej" when their mode is not 1; the condition's name
// comes last.
QString PointsConditionTitle(int number, int c)
{
    QString title = QStringLiteral("Villkor nr %1.   ").arg(number);
    if (CondSumActive[c] == 1)
        title += (CondSumMode[c] == 1 ? QStringLiteral("Radsumma: ") : QStringLiteral("Radsumma: ej ")) +
                 QStringLiteral("%1-%2   ").arg(CondSumMin[c]).arg(ShownSumMax(c));
    if (CondProdActive[c] == 1)
        title += (CondProdMode[c] == 1 ? QStringLiteral("Radprodukt: ") : QStringLiteral("Radprodukt: ej ")) +
                 ProductBound(CondProdMinMantissa[c], CondProdMinExp[c]) + QStringLiteral(" - ") +
                 ProductBound(CondProdMaxMantissa[c], CondProdMaxExp[c]);
    return title + QStringLiteral(". ") + PointsCondNames[c].str();
}

}  // namespace

// Prints each active points condition as its title and a table of points per race and start
// number. The tables stand one below another, and a new page is started when a table and two lines
// would not fit.
void SystemPrintFlow::PointsConditions()
{
    PlaceBelow(0);
    if (ActivePointsCondCount == 0) {
        Bold(x_, y_, QStringLiteral("Inget villkor på chansvärdering/poäng är aktivt"));
        bottom_ = y_ + Round(1.8 * g_.pitch);
        return;
    }
    Bold(x_, y_, QStringLiteral("Villkor på chansvärdering/poäng, %1 st aktiva").arg(ActivePointsCondCount));
    y_ += Round(1.2 * g_.pitch);
    const double blockH = Round(9.5 * g_.pitch);
    if (y_ + blockH + 2 * g_.pitch > PageBottom()) {
        NewPage();
        y_ = g_.top;
    }
    const double L = g_.left + S_;
    const double M = L + Width(QStringLiteral("  Avd 5  "));
    const double cw = Width(QStringLiteral(" 100"));
    int number = 0;
    for (int c = 1; c <= ConditionCount; ++c) {
        if (CondActive[c] != 1)
            continue;
        ++number;
        // Each later table starts nine pitches below the previous table's header row.
        if (number > 1) {
            y_ += Round(9 * g_.pitch);
            if (y_ + blockH + 2 * g_.pitch > PageBottom()) {
                NewPage();
                y_ = g_.top;
            }
        }
        Bold(g_.left, y_, PointsConditionTitle(number, c));
        y_ += Round(1.5 * g_.pitch);
        for (int i = 1; i <= StartNumbers; ++i)
            Centred(QString::number(i), M + (i - 1) * cw, cw, y_);
        for (int r = 1; r <= PoolRaces; ++r) {
            canvas_.Text(L + S_, y_ + r * g_.pitch, QStringLiteral(" Avd %1").arg(r));
            for (int i = 1; i <= StartNumbers; ++i)
                if (HorseGroups[r][0][i] != 0 && CondPoints[r][i][c] != 0)
                    Centred(QString::number(CondPoints[r][i][c]), M + (i - 1) * cw, cw, y_ + r * g_.pitch);
        }
        // The horizontal rules span a fixed fifteen columns.
        RuleAcross(M, M + 15 * cw, y_);
        for (int r = 1; r <= RaceSlots; ++r)
            RuleAcross(L, M + 15 * cw, y_ + r * g_.pitch);
        RuleDown(L, y_ + g_.pitch, y_ + 7 * g_.pitch);
        for (int i = 0; i <= StartNumbers; ++i)
            RuleDown(M + i * cw, y_, y_ + 7 * g_.pitch);
    }
    bottom_ = y_ + Round(8 * g_.pitch) - V_;
}

namespace {

// The counts k in first..last whose entry is 1, each after a blank.
template <typename Table>
QString ListedCounts(const Table& table, int first, int last)
{
    QString text;
    for (int k = first; k <= last; ++k)
        if (table[k] == 1)
            text += QLatin1Char(' ') + QString::number(k);
    return text;
}

// Counts the start numbers that have at least one forbidden count from 0 to 6. OtherConditions
// uses it to size its space check.
int StartNumbersWithForbiddenCounts()
{
    int q = 0;
    for (int n = 1; n <= StartNumbers; ++n)
        if (!ListedCounts(NrCountForbidden[n], 0, 6).isEmpty())
            ++q;
    return q;
}

bool AnyOf(const int32* table, int first, int last)
{
    // The range includes last, hence last + 1 as the end.
    return std::any_of(table + first, table + last + 1, [](int32 v) { return v == 1; });
}

// Builds one number-set line: the marked start numbers, the flags, then the range. For example,
// numbers 3 and 7, Krav and 1 to 2 give "3  7    Krav 1-2". With no marked number the line is
// empty and the set is skipped.
QString NumberSetLine(int i)
{
    QString line;
    for (int n = 1; n <= StartNumbers; ++n)
        if (NrSetCondMarks[n][i] == 1)
            line += QString::number(n) + QStringLiteral("  ");
    if (line.isEmpty())
        return line;
    if (NrSetCondRequire[i] == 1)
        line += QStringLiteral("  Krav ");
    if (NrSetCondRemove[i] == 1)
        line += QStringLiteral("  Ta bort ");
    return line + QStringLiteral("%1-%2").arg(NrSetCondLow[i]).arg(NrSetCondHigh[i]);
}

}  // namespace

// Prints the remaining start-number conditions in order: forbidden counts per number, number sets,
// equal and odd counts, and pair rules. Each part advances y_ and bottom_.
void SystemPrintFlow::OtherConditions()
{
    PlaceBelow(0);
    const int q = StartNumbersWithForbiddenCounts();
    // EqualNrRule counts 1-7; a rule on 7 equal numbers alone is a condition as well.
    const bool pairs = std::any_of(PairRules + 1, PairRules + 4, [](int32 v) { return v > 0; });
    const bool content =
        q > 0 || NrSetCondCount > 0 || AnyOf(EqualNrRule, 1, 7) || AnyOf(OddCountForbidden, 0, 6) || pairs;
    if (!content) {
        Bold(x_, y_, QStringLiteral("Övriga villkor på startnr, 0 st"));
        bottom_ = y_ + Round(1.8 * g_.pitch);
        return;
    }
    // A new page is started when the caption and the q number lines would not fit.
    if (y_ + (q + 3) * g_.pitch > PageBottom()) {
        NewPage();
        y_ = g_.top;
    }
    Bold(x_, y_, QStringLiteral("Övriga villkor på startnr"));
    y_ += Round(1.3 * g_.pitch);
    if (q > 0) {
        Bold(x_, y_, QStringLiteral("Nr  Förbjudna antal"));
        y_ += Round(1.1 * g_.pitch);
        for (int n = 1; n <= StartNumbers; ++n) {
            const QString counts = ListedCounts(NrCountForbidden[n], 0, 6);
            if (counts.isEmpty())
                continue;
            // Numbers below 10 get a leading blank so that one- and two-digit numbers line up.
            canvas_.Text(x_, y_, (n < 10 ? QStringLiteral(" ") : QString()) + QString::number(n));
            canvas_.Text(x_ + Width(QStringLiteral("Nr  ")), y_, counts);
            y_ += g_.pitch;
        }
        bottom_ = y_ + Round(0.8 * g_.pitch);
    }
    if (NrSetCondCount > 0) {
        y_ += Round(0.2 * g_.pitch);
        // A new page is started when the header and up to five set lines would not fit.
        if (y_ + (std::min<int>(NrSetCondCount, 5) + 1) * g_.pitch > PageBottom()) {
            NewPage();
            y_ = g_.top;
        }
        Bold(x_, y_, QStringLiteral("Nr"));
        y_ += Round(1.1 * g_.pitch);
        for (int i = 1; i <= NrSetCondCount_; ++i) {
            const QString line = NumberSetLine(i);
            if (line.isEmpty())
                continue;
            // After a page break inside the list, the "Nr" header is printed again.
            if (y_ + g_.pitch > PageBottom()) {
                NewPage();
                y_ = g_.top;
                Bold(x_, y_, QStringLiteral("Nr"));
                y_ += Round(1.1 * g_.pitch);
            }
            canvas_.Text(x_, y_, line);
            y_ += g_.pitch;
        }
        bottom_ = y_ + Round(0.8 * g_.pitch);
    }
    // Each single line also moves bottom_, so the section ends under its last line.
    auto line = [this](const QString& text) {
        canvas_.Text(x_, y_, text);
        y_ += g_.pitch;
        bottom_ = y_;
    };
    if (AnyOf(EqualNrRule, 1, 7))
        line(QStringLiteral("Förbjudet antal lika nr:") + ListedCounts(EqualNrRule, 1, 7));
    if (AnyOf(OddCountForbidden, 0, 6))
        line(QStringLiteral("Förbjudet antal udda nr:") + ListedCounts(OddCountForbidden, 0, 6));
    // A PairRules value of 1 keeps only rows with exactly k pairs; 2 means those rows were
    // removed.
    for (int k = 1; k <= 3; ++k) {
        if (PairRules[k] == 1)
            line(QStringLiteral("Raderna har exakt %1 par.").arg(k));
        else if (PairRules[k] == 2)
            line(QStringLiteral("Rader med exakt %1 par har tagits bort.").arg(k));
    }
}
