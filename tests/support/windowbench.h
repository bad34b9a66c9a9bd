#pragma once
// The main() of the benchmarks that drive windows: the offscreen platform, the tables at their
// start, the application with the program's look and, when asked, the 64 windows; then the
// benchmarks the command line selects. And the timed layout of a long run of text.

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QFont>
#include <QString>
#include <QTextLayout>

#include "app/forms.h"
#include "model/variabl.h"
#include "platform/ui/kit.h"

enum class BenchWindows { Created, LeftToTheBenchmarks };

inline int RunWindowBenchmarks(int argc, char** argv, BenchWindows windows)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    InitializeGlobals();
    QApplication app(argc, argv);
    ApplyProgramLook();
    if (windows == BenchWindows::Created)
        CreateAllForms();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Lays text out at width in font, for each of the state's iterations, broken anywhere when the
// first argument is 1 and between words first when it is 0; the lines go to the "lines" counter.
inline void LayOutEveryIteration(benchmark::State& state, const QString& text, const QFont& font, qreal width)
{
    QTextOption option;
    option.setWrapMode(state.range(0) == 1 ? QTextOption::WrapAnywhere
                                           : QTextOption::WrapAtWordBoundaryOrAnywhere);
    int lines = 0;
    for (auto _ : state) {
        QTextLayout layout(text, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        lines = layout.lineCount();
    }
    state.counters["lines"] = lines;
}
