// lumora-report pdf of a six-alternative project with all four sections, against a floor: a
// one-page PDF written with QPdfWriter in the same two fonts. Fonts (subset and embedded) and
// the PDF writer itself are most of the cost; our page composition should add little.
#include "core/ProjectRecord.h"
#include "report/Report.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sstream>

using namespace lumora;

namespace {

// Six alternatives of one system each, as the calculation accepts them.
ProjectRecord sixAlternatives() {
    ProjectRecord rec;
    auto h = rec.header();
    h.setProject(QStringLiteral("Sporthall Öst"));
    h.setDescr(QStringLiteral("Sex förslag"));
    h.setDate(QStringLiteral("2026-12-15"));
    h.setName(QStringLiteral("Åsa"));
    h.setCalcMethod(1);
    h.setArea(250);
    h.setSystNo(6);
    h.setAltNo(6);
    for (int i = 1; i <= 6; ++i) {
        auto s = rec.syst(i);
        s.setAlternative(i);
        s.setAltName(QStringLiteral("Förslag %1").arg(i));
        s.setDescr(QStringLiteral("Hallbelysning %1").arg(i));
        s.setLumType(QStringLiteral("Högtak LED"));
        s.setLampType(QStringLiteral("LED-modul"));
        s.setLumNo(static_cast<std::uint16_t>(8 + i));
        s.setLumPrice(900 + 150 * i);
        s.setLumMont(200);
        s.setCommon(4000 + 500 * i);
        s.setRate(6 + 0.5 * i);
        s.setWriteOff(static_cast<std::uint16_t>(15 + i));
        s.setLampNo(2);
        s.setLampPower(28 + 4 * i);
        s.setBallast(4);
        s.setSaveFactor(0.05 * i);
        s.setBurningTime(2500);
        s.setEnergyPrice(0.9);
        s.setLampPrice(45);
        s.setLampChange(25);
        s.setLampLife(static_cast<std::uint16_t>(10000 + 2000 * i));
        s.setLumCleaning(70);
        s.setMaintTermin(24);
    }
    return rec;
}

void BM_ReportPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("hall.LM1"));
    writeProjectFile(project, sixAlternatives());
    const QStringList args{QStringLiteral("pdf"), project, QStringLiteral("-o"),
                           dir.filePath(QStringLiteral("hall.pdf"))};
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
