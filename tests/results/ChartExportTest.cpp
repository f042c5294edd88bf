// SPDX-License-Identifier: GPL-3.0-or-later
// Spara diagram: the file type chosen in the dialog decides the format and the ending of a name
// typed without one; a name with an offered ending is written in that format.
#include "results/ChartExport.h"

#include "platform/testing/Doubles.h"

#include <QChart>
#include <QFile>
#include <QLineSeries>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;

// Saves a small line chart through saveChartImage and checks the name and format of the file it
// writes. Each data row gives the name and filter that the test's file service answers with, the
// name expected on disk and the first bytes of the content. The bytes are checked because the name
// alone would not show which format was written.
class ChartExportTest : public QObject {
    Q_OBJECT
private slots:
    void theChosenFilterDecides_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("SVG chosen, bare name") << "diagram"
                                               << "SVG-bild (*.svg)"
                                               << "diagram.svg" << QByteArray("<?xml");
        QTest::newRow("PNG chosen, bare name") << "diagram"
                                               << "PNG-bild (*.png)"
                                               << "diagram.png" << QByteArray("\x89PNG");
        // Filter and ending disagree here: the typed ending wins, and no second one is added.
        QTest::newRow("PNG chosen, .svg typed") << "diagram.svg"
                                                << "PNG-bild (*.png)"
                                                << "diagram.svg" << QByteArray("<?xml");
    }
    void theChosenFilterDecides() {
        QFETCH(QString, typed);
        QFETCH(QString, filter);
        QFETCH(QString, written);
        QFETCH(QByteArray, start);
        ScopedTestServices services;
        QTemporaryDir dir;
        services.files.saveAnswers = {dir.filePath(typed)};
        services.files.saveFilters = {filter};
        QChart chart;
        auto* series = new QLineSeries;
        series->append(0, 1);
        series->append(1, 2);
        chart.addSeries(series);
        saveChartImage(nullptr, chart, QStringLiteral("diagram"));
        QCOMPARE(services.files.lastSave.filter,
                 QStringLiteral("PNG-bild (*.png);;SVG-bild (*.svg)"));
        QFile file(dir.filePath(written));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(written));
        QVERIFY(file.readAll().startsWith(start));
        // The folder must hold this one name, so a leftover under the bare name or a doubled
        // ending such as diagram.svg.png fails too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{written});
    }
};

QTEST_MAIN(ChartExportTest)
#include "ChartExportTest.moc"
