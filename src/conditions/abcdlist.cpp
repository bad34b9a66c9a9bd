/*
 * Keeps the ABCD list and the per-composition "Nej" flags in step with the pattern planes.
 * RefreshAbcdListRows sums, per composition, the rows of patterns that have rows but are not
 * allowed. It then writes one list row for each composition with rows, so list rows are compacted
 * and CompositionOfListRow maps each back to its composition. Both user actions run inside one
 * EventBatch and follow the same order: mark the main rows stale, change the flags through
 * SetCompositionNej, copy them into plane 11, and only then refresh the list.
 */
#include "conditions/abcdlist.h"

#include "conditions/stale.h"
#include "model/notify.h"
#include "model/patterns.h"
#include "model/variabl.h"
#include "platform/numbers.h"

namespace {

constexpr int ColText = 0;
constexpr int ColRows = 1;
constexpr int ColPercent = 2;

const QString NejText = QStringLiteral("  Nej ");

// Sets the flag and the count; the caller brings plane 11 in line afterwards.
void SetCompositionNej(int composition, bool nej)
{
    // Returns early when the flag already matches, so NejCount never moves twice for one
    // composition, as when SetAllAbcdListNej meets a composition that is already "Nej".
    if ((CompositionNej[composition] != 0) == nej)
        return;
    CompositionNej[composition] = nej ? 1 : 0;
    NejCount = static_cast<byte>(nej ? NejCount + 1 : NejCount - 1);
}

// The four counts of a list text (" 5  1  0  0") add up to the six real races.
bool ListTextIsSound(const QString& text)
{
    int sum = 0;
    // Positions 1, 4, 7 and 10 are read as single digits; a text too short or a non-digit at any
    // of them fails.
    for (int pos : {1, 4, 7, 10}) {
        if (pos >= text.size() || !text[pos].isDigit())
            return false;
        sum += text[pos].digitValue();
    }
    return sum == 6;
}

bool IsListedRow(int row)
{
    // A row counts only when it holds text and maps to a composition in range, so the rows emptied
    // after the last composition fail here.
    return row >= 1 && row <= CompositionCount && !AbcdListCells[row][ColText].isEmpty() &&
           CompositionOfListRow[row] >= 1 && CompositionOfListRow[row] <= CompositionCount;
}

}  // namespace

void InitAbcdList()
{
    AbcdListCells[0][ColText] = QStringLiteral(" A  B  C  D");
    AbcdListCells[0][ColRows] = QStringLiteral("  Rader");
    AbcdListCells[0][ColPercent] = QStringLiteral(" Kvar");
    for (int c = 1; c <= CompositionCount; ++c) {
        CompositionPercentTexts[c] = QStringLiteral(" 100 %");
        CompositionTexts[c] = CompositionText(c);
        for (QString& cell : AbcdListCells[c])
            cell.clear();
    }
}

QString CompositionPercentText(int percent)
{
    // Values above 100 also show as " 100 %"; the rest are right-justified to four characters,
    // e.g. 37 gives "  37 %".
    if (percent >= 100)
        return QStringLiteral(" 100 %");
    return QString::number(percent).rightJustified(4) + QStringLiteral(" %");
}

QString CompositionRowsText(int32 rows)
{
    return QString::number(rows).rightJustified(9);
}

CompositionRowCounts RowsRemovedByPatternConditions()
{
    CompositionRowCounts removed{};
    const auto& planes = AbcdPatternPlanes;
    for (int p = 1; p <= PatternCount; ++p)
        if (planes[PlaneHasRows][p] == 1 && !PatternAllowed(p))
            removed[planes[PlaneComposition][p]] += PatternRowCounts[p];
    return removed;
}

int32 RowsLeftByPatternConditions(const CompositionRowCounts& removed)
{
    std::int64_t rows = UnreducedRowCount;
    for (int c = 1; c <= CompositionCount; ++c)
        rows -= removed[c];
    return static_cast<int32>(rows);
}

void RefreshAbcdListRows()
{
    const CompositionRowCounts removed = RowsRemovedByPatternConditions();
    int row = 1;
    for (int c = 1; c <= CompositionCount; ++c) {
        const int32 total = CompositionRowsAll[c];
        CompositionRowsKept[c] = total;
        // A composition without rows keeps its count but gets no list row, so later compositions
        // move up one row.
        if (total <= 0)
            continue;
        const std::int64_t kept = total - removed[c];
        CompositionRowsKept[c] = static_cast<int32>(kept);
        CompositionPercentTexts[c] = CompositionPercentText(static_cast<int>(PercentHalfEven(kept, total)));
        CompositionOfListRow[row] = static_cast<byte>(c);
        AbcdListCells[row][ColText] = CompositionTexts[c];
        AbcdListCells[row][ColRows] = CompositionRowsText(total);
        // "Nej" replaces only the cell's text; CompositionPercentTexts keeps the computed
        // percentage for when the flag is cleared.
        AbcdListCells[row][ColPercent] = CompositionNej[c] == 1 ? NejText : CompositionPercentTexts[c].str();
        ++row;
    }
    for (; row <= CompositionCount; ++row)
        for (QString& cell : AbcdListCells[row])
            cell.clear();
    RowsAfterGroupConditions = RowsLeftByPatternConditions(removed);
}

void ApplyCompositionNejToPatterns()
{
    for (int p = 1; p <= PatternCount; ++p)
        AbcdPatternPlanes[PlaneCompositionList][p] =
            CompositionNej[AbcdPatternPlanes[PlaneComposition][p]] == 1 ? 0 : 1;
}

bool AbcdListEntryToggles(int column, int row)
{
    return column >= 0 && column <= 2 && IsListedRow(row) && !AbcdListCells[row][column].isEmpty();
}

AbcdListClick ToggleAbcdListEntry()
{
    const EventBatch batch;
    const int row = CompositionListRow;
    if (!AbcdListEntryToggles(CompositionListCol, row))
        return AbcdListClick::Ignored;

    MarkRowsStale(StaleMain);
    const int c = CompositionOfListRow[row];
    // The text is checked before the toggle and refresh rewrite the row's cells.
    const bool sound = ListTextIsSound(AbcdListCells[row][ColText]);
    SetCompositionNej(c, CompositionNej[c] == 0);
    ApplyCompositionNejToPatterns();
    RefreshAbcdListRows();
    Events::ConditionsChanged.Emit();
    return sound ? AbcdListClick::Toggled : AbcdListClick::ToggledWithAlarm;
}

void SetAllAbcdListNej()
{
    const EventBatch batch;
    MarkRowsStale(StaleMain);
    for (int row = 1; row <= CompositionCount; ++row)
        if (IsListedRow(row))
            SetCompositionNej(CompositionOfListRow[row], true);
    ApplyCompositionNejToPatterns();
    RefreshAbcdListRows();
    // Radantal takes RowsKept as it stands, since nothing here recounts it; ResultsStale tells
    // listeners the results are out of date.
    ResultLabels.Radantal = QString::number(RowsKept);
    Events::ResultsStale.Emit();
    Events::ConditionsChanged.Emit();
}

QString NejPanelText()
{
    return QString::number(NejCount) + QStringLiteral(" Nej");
}
