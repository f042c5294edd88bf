// SPDX-License-Identifier: GPL-3.0-or-later
// The light source choice dialog's search over a database of 5000 entries: one keystroke of
// "led t8 12" as the pure search makes it, and as the dialog shows it (the search, the lines
// hidden and shown, the list laid out and painted again). Goal: a keystroke within one frame
// of a 60 Hz screen (16.7 ms), far inside the pause between two keys of a fast typist.
#include "lamps/LampChoiceDialog.h"
#include "model/LampList.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <benchmark/benchmark.h>

using namespace lumora;

namespace {

constexpr int kEntries = 5000;
const QString kTyped = QStringLiteral("led t8 12");

QStringList benchTypes() {
    const char* bases[] = {"LED-rör T8 %1cm 18W",   "T8 %1W/840 konv. don", "T5 %1W/830 HF-don",
                           "LED-lampa E27 %1W",     "HQI-TS %1W/NDL",       "Högtrycksnatrium %1W",
                           "Kompaktlysrör %1W G24", "LED-panel 60x60 %1W"};
    QStringList types;
    for (int i = 0; i < kEntries; ++i)
        types << QString::fromUtf8(bases[i % 8]).arg(10 + i % 200) + QStringLiteral(" v%1").arg(i);
    return types;
}

// One keystroke: each prefix of the typed search in turn.
void BM_LampSearch(benchmark::State& state) {
    const QStringList types = benchTypes();
    int at = 0;
    for (auto _ : state) {
        at = at % int(kTyped.size()) + 1;
        std::vector<int> kept = lampSearchMatches(types, kTyped.left(at));
        benchmark::DoNotOptimize(kept);
    }
}
BENCHMARK(BM_LampSearch)->Unit(benchmark::kMillisecond);

// One key typed into the open dialog, with the events it causes; the search is cleared after
// the whole text, so every round goes from all lines to few and back.
void BM_LampChoiceKeystroke(benchmark::State& state) {
    lampList().clear();
    for (const QString& type : benchTypes()) {
        LampItem item;
        item.Type = type.left(kLampTypeCapacity);
        item.Power = 18;
        item.Price = 120;
        item.Life = 50000;
        lampList().append(item);
    }
    LampChoiceDialog dialog;
    dialog.show();
    QApplication::processEvents();
    auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("searchEdit"));
    int at = 0;
    for (auto _ : state) {
        if (at == kTyped.size()) {
            state.PauseTiming();
            search->clear();
            QApplication::processEvents();
            at = 0;
            state.ResumeTiming();
        }
        const QString key = kTyped.mid(at++, 1);
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
        QCoreApplication::sendEvent(search, &press);
        dialog.findChild<QListWidget*>()->viewport()->repaint();
        QApplication::processEvents();
    }
    dialog.hide();
    lampList().clear();
}
BENCHMARK(BM_LampChoiceKeystroke)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
