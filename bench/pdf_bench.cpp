// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report pdf of a six-alternative project with all four sections, against a floor: a
// one-page PDF written with QPdfWriter in the same two fonts. Fonts (subset and embedded) and
// the PDF writer itself are most of the cost; our page composition should add little.
#include "core/ProjectRecord.h"
#include "report/Report.h"

#include "BenchProject.h"
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sstream>

using namespace lumora;

namespace {

void BM_ReportPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("hall.LM1"));
    writeProjectFile(project, bench::sixSystemProject(6));
    // The four sections of the calculation, as the goal was set for (the overview is a fifth).
    const QStringList args{QStringLiteral("pdf"),
                           project,
                           QStringLiteral("-o"),
                           dir.filePath(QStringLiteral("hall.pdf")),
                           QStringLiteral("--sections"),
                           QStringLiteral("summary,tables,inputs,chart")};
    for (auto _ : state) {
        std::ostringstream out, err;
        if (report::runReport(args, out, err) != 0)
            state.SkipWithError(err.str().c_str());
    }
}
BENCHMARK(BM_ReportPdf)->Unit(benchmark::kMillisecond);

// One A4 page with a heading and 40 lines of labels and values in the same fonts.
void BM_PdfFloor(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("floor.pdf"));
    for (auto _ : state) {
        QPdfWriter writer(path);
        writer.setResolution(600);
        QPainter p(&writer);
        QFont label(QStringLiteral("Arial"));
        label.setPixelSize(42);
        QFont value(QStringLiteral("Courier New"));
        value.setPixelSize(42);
        for (int i = 0; i < 40; ++i) {
            p.setFont(label);
            p.drawText(100, 100 + 100 * i, QStringLiteral("Kostnad ljuskällor (kr):"));
            p.setFont(value);
            p.drawText(1300, 100 + 100 * i, QStringLiteral("   12345    6789   23456"));
        }
        p.end();
    }
}
BENCHMARK(BM_PdfFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
