// The text report of 500 single rows with every section written (groups, winner counts, 100
// group conditions, 100 start-number and 100 points conditions, the other rules, the win
// chances), against a plain listing that only joins the rows' numbers; and the same report shown
// in the text report window's memo. Beside them, "Hämta" of the longest file the memo takes and
// of a short one after it, and its longest run laid out as the memo lays it out (anywhere) and
// as it once did (between words first).

#include <benchmark/benchmark.h>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "model/variabl.h"
#include "output/textreport.h"
#include "output/ui/txtfil.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"
#include "support/marks.h"
#include "support/windowbench.h"

namespace {

void FiveHundredRowsWithEveryCondition()
{
    ResetGlobals();
    MarkRangeInEveryRace(1, 15, GroupA);
    for (int k = 1; k <= 500; ++k)
        for (int race = 1; race <= RaceSlots; ++race)
            RowStore[race][k] = race == RaceSlots ? 1 : 1 + (k + race) % StartNumbers;
    SingleRowsBuilt = 1;
    SingleRowCount = 500;
    GroupCondCount = ConditionCount;
    StartNrCondUsedCount = ConditionCount;
    ActivePointsCondCount = ConditionCount;
    for (int c = 1; c <= ConditionCount; ++c) {
        GroupCondCells[0][0][c] = 1;
        GroupCondCells[1][GroupA][c] = 1;
        StartNrCondUsed[c] = 1;
        StartNrCondComments[c] = "kommentar";
        CondActive[c] = 1;
        CondSumActive[c] = CondProdActive[c] = 1;
        for (int race = 1; race <= RaceSlots; ++race)
            for (int h = 1; h <= StartNumbers; ++h) {
                StartNrCondMarks[race][h][c] = 1;
                CondPoints[race][h][c] = static_cast<byte>(h);
            }
    }
    for (int h = 1; h <= StartNumbers; ++h)
        ReductionChance[HorseIndex(1, h)] = 6;
    TextReportFirst = 1;
    TextReportLast = 500;
}

// Only what the listing needs: each row's numbers joined, one line a row.
QStringList PlainListing()
{
    QStringList lines;
    for (int k = 1; k <= SingleRowCount; ++k) {
        QString line = QString::number(k) + QStringLiteral(". ");
        for (int race = 1; race <= RaceSlots; ++race)
            line += (race > 1 ? QStringLiteral("-") : QString()) + QString::number(RowStore[race][k]);
        lines << line;
    }
    return lines;
}

void BM_RenderReport500Rows(benchmark::State& state)
{
    FiveHundredRowsWithEveryCondition();
    for (auto _ : state)
        benchmark::DoNotOptimize(RenderSystemReport(false));
    state.counters["lines"] = static_cast<double>(RenderSystemReport(false).size());
}
BENCHMARK(BM_RenderReport500Rows)->Unit(benchmark::kMillisecond);

void BM_PlainListing500Rows(benchmark::State& state)
{
    FiveHundredRowsWithEveryCondition();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlainListing());
}
BENCHMARK(BM_PlainListing500Rows)->Unit(benchmark::kMillisecond);

// "Visa" in the window: the report written and put into the memo.
void BM_ShowReport500Rows(benchmark::State& state)
{
    FiveHundredRowsWithEveryCondition();
    Textfil->Show();
    for (auto _ : state) {
        Textfil->Button1Click();
        QCoreApplication::processEvents();
    }
    state.counters["lines"] = static_cast<double>(Textfil->MemoTextfil->blockCount());
}
BENCHMARK(BM_ShowReport500Rows)->Unit(benchmark::kMillisecond);

// The longest text the memo takes: 0 one line without a blank, 1 lines of words.
QByteArray LongestFile(int64_t shape)
{
    if (shape == 0)
        return QByteArray(TextReportMaxLength, 'x');
    QByteArray words;
    while (words.size() < TextReportMaxLength)
        words += "Avd 1:  1  2  3  4  5  6  7  8  9  10  11  12  13  14  15\r\n";
    return words.left(TextReportMaxLength);
}

// "Hämta" of the longest file the memo takes, the memo painted.
void BM_TextReportLoadTheLongest(benchmark::State& state)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rapport.txt"));
    if (!WriteFileBytes(path, LongestFile(state.range(0))))
        state.SkipWithError("the file could not be written");
    TestDialogs().Reset();
    Textfil->Show();
    for (auto _ : state) {
        state.PauseTiming();
        Textfil->MemoTextfil->setPlainText(QString());
        TestDialogs().fileNames.push_back(path);
        state.ResumeTiming();
        Textfil->Button2->click();
        Textfil->MemoTextfil->viewport()->repaint();
    }
    if (Textfil->MemoTextfil->document()->characterCount() < TextReportMaxLength / 2)
        state.SkipWithError("the file was not loaded");
}
BENCHMARK(BM_TextReportLoadTheLongest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// "Hämta" of a short file of words right after the longest one-line file, the memo painted: the
// memo breaks between words again, and lets the long line go before it does.
void BM_TextReportLoadAfterTheLongest(benchmark::State& state)
{
    const QTemporaryDir dir;
    const QString longest = dir.filePath(QStringLiteral("lang.txt"));
    const QString words = dir.filePath(QStringLiteral("rapport.txt"));
    if (!WriteFileBytes(longest, LongestFile(0)) || !WriteFileBytes(words, "Avd 1:  1  2  3  4  5\r\n"))
        state.SkipWithError("the files could not be written");
    TestDialogs().Reset();
    Textfil->Show();
    for (auto _ : state) {
        state.PauseTiming();
        TestDialogs().fileNames.push_back(longest);
        Textfil->Button2->click();
        Textfil->MemoTextfil->viewport()->repaint();
        TestDialogs().fileNames.push_back(words);
        state.ResumeTiming();
        Textfil->Button2->click();
        Textfil->MemoTextfil->viewport()->repaint();
    }
    if (Textfil->MemoTextfil->document()->characterCount() > 100)
        state.SkipWithError("the short file was not loaded");
}
BENCHMARK(BM_TextReportLoadAfterTheLongest)->Iterations(3)->Unit(benchmark::kMillisecond);

// The longest run the memo takes laid out at the memo's width in its font: argument 1 breaks it
// anywhere, as the memo does; 0 between words first, as the memo once did.
void BM_TextReportLongestRunLaidOut(benchmark::State& state)
{
    Textfil->Show();
    LayOutEveryIteration(state, QString(TextReportMaxLength, QLatin1Char('x')), Textfil->MemoTextfil->font(),
                         Textfil->MemoTextfil->viewport()->width());
}
BENCHMARK(BM_TextReportLongestRunLaidOut)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, BenchWindows::Created);
}
