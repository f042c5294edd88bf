// SPDX-License-Identifier: GPL-3.0-or-later
// Arkiv > Exportera till kalkylblad: enabled with a project open, the file dialog's filter and
// proposal, a workbook written without changing the project with the period and increase the
// life-cycle window shows (a half-typed one refused), and a failure reported with the system's
// reason.
#include "CommandFixture.h"
#include "TestDocument.h"
#include "TestPaths.h"

#include "results/LifeCycleWindow.h"

#include <QAction>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMdiArea>
#include <QMenu>
#include <QProcess>
#include <QSettings>
#include <QTest>

using namespace lumora;
using lumora::testing::CommandFixture;

namespace {

// The values under the workbook's defined names, read back by openpyxl.
QJsonObject probeValues(const QString& file) {
    QProcess probe;
    probe.start(QStringLiteral(WORKBOOK_PYTHON),
                {QStringLiteral(WORKBOOK_PROBE), QStringLiteral("values"), file});
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0) {
        qWarning("%s", probe.readAllStandardError().constData());
        return {};
    }
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object().value(file).toObject();
}

} // namespace

class WorkbookExportTest : public QObject {
    Q_OBJECT
private slots:
    void itemIsInTheFileMenuAndFollowsTheProject() {
        CommandFixture f;
        QAction* item = f.form->exportWorkbookAction;
        QCOMPARE(item->text(), QStringLiteral("E&xportera till kalkylblad..."));
        QVERIFY(f.form->fileMenu->actions().contains(item));
        QVERIFY(!item->isEnabled());
        f.newProject(1);
        QVERIFY(item->isEnabled());
        testDocument().state().Unsaved = false; // closes without asking
        f.commands->closeProject();
        QVERIFY(!item->isEnabled());
    }

    void writesTheWorkbookAndChangesNothingElse() {
        CommandFixture f;
        f.newProject(2);
        const QString project = f.path("Kontor.LM1");
        // The open life-cycle window's period is the workbook's.
        f.form->lifeCycleAction->trigger();
        auto* window = f.form->mdiArea->findChild<LifeCycleWindow*>();
        QVERIFY(window);
        window->yearsEdit->setText(QStringLiteral("33"));
        QCOMPARE(window->result().options.years, 33);
        window->co2Edit->setText(QStringLiteral("0.25"));
        // A light source life above the record's: the workbook's is the true one.
        testDocument().record().syst(1).setLampLife(kRecordLampLifeLimit);
        testDocument().data().setLampLife(1, 100000);
        f.services.files.saveAnswers.push_back(project);
        f.commands->saveProjectAs();
        const ProjectData data = testDocument().data();

        const ProjectRecord before = testDocument().record();
        const QString file = f.path("Kontor.xlsx");
        f.services.files.saveAnswers.push_back(file);
        f.form->exportWorkbookAction->trigger();
        const auto& asked = f.services.files.lastSave;
        QCOMPARE(asked.caption, QStringLiteral("Exportera till kalkylblad"));
        QCOMPARE(asked.filter, QStringLiteral("Kalkylblad (*.xlsx)"));
        QCOMPARE(asked.defaultSuffix, QStringLiteral("xlsx"));
        QCOMPARE(asked.fileName, QStringLiteral("Kontor.xlsx"));
        QVERIFY2(f.services.messages.texts.isEmpty(),
                 qPrintable(f.services.messages.texts.join(u'\n')));
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(2), QByteArray("PK"));                     // a zip container
        QVERIFY(written.readAll().contains("xl/worksheets/sheet4.xml")); // four sheets
        written.close();
        // The window's period and emission factor are the workbook's.
        const QJsonObject values = probeValues(file);
        QCOMPARE(values.value(QStringLiteral("Years")).toDouble(), 33.0);
        QCOMPARE(values.value(QStringLiteral("Co2Factor")).toDouble(), 0.25);
        QCOMPARE(values.value(QStringLiteral("LampLife_1")).toDouble(), 100000.0);
        QVERIFY(testDocument().record() == before);
        QCOMPARE(testDocument().data(), data);
        QVERIFY(!testDocument().state().Unsaved);
        QCOMPARE(testDocument().state().FileName, project);
        LifeCycleWindow::optionsFile()->remove(QLatin1String(LifeCycleWindow::kCo2FactorKey));
    }

    // The workbook takes the period and increase the window's fields show: a half-typed
    // increase ("150", after "15" was taken) is refused with the window's message and the
    // focus in the field, nothing asked or written; the corrected text goes into the workbook.
    void halfTypedIncreaseIsNotExported() {
        CommandFixture f;
        f.newProject(1);
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        f.form->lifeCycleAction->trigger();
        auto* window = f.form->mdiArea->findChild<LifeCycleWindow*>();
        QVERIFY(window);
        window->escalationEdit->setFocus();
        QTRY_VERIFY(window->escalationEdit->hasFocus());
        window->escalationEdit->selectAll();
        QTest::keyClicks(window->escalationEdit, QStringLiteral("150"));

        const QString file = f.path("ut.xlsx");
        f.services.files.saveAnswers.push_back(file);
        f.form->exportWorkbookAction->trigger();
        QCOMPARE(
            f.services.messages.texts,
            QStringList{QStringLiteral("Energiprisökningen skall vara mellan -50 och 100 %!")});
        QVERIFY(window->escalationEdit->hasFocus());
        QCOMPARE(window->escalationEdit->selectedText(), QStringLiteral("150"));
        QCOMPARE(f.services.files.lastSave.caption, QString());
        QVERIFY(!QFile::exists(file));

        QTest::keyClicks(window->escalationEdit, QStringLiteral("1.5"));
        f.form->exportWorkbookAction->trigger();
        QCOMPARE(f.services.messages.texts.size(), 1);
        const QJsonObject values = probeValues(file);
        QCOMPARE(values.value(QStringLiteral("Escalation")).toDouble(), 1.5);
        QCOMPARE(values.value(QStringLiteral("Years")).toDouble(),
                 window->yearsEdit->text().toDouble());
        LifeCycleWindow::optionsFile()->remove(QLatin1String(LifeCycleWindow::kCo2FactorKey));
    }

    void anUnsavedProjectProposesItsName() {
        CommandFixture f;
        f.newProject(1);                         // project text "Kontor"
        f.form->exportWorkbookAction->trigger(); // cancelled
        QCOMPARE(f.services.files.lastSave.fileName, QStringLiteral("Kontor.xlsx"));
        QVERIFY(f.services.messages.texts.isEmpty());
    }

    void aFailedWriteIsReportedWithTheReasonAndLeavesTheOldFile() {
        CommandFixture f;
        f.newProject(1);
        const QString file = f.path("gammal.xlsx");
        {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("gammal");
        }
        // A folder where the file is: nothing can be written inside it.
        f.services.files.saveAnswers.push_back(file + QStringLiteral("/ny.xlsx"));
        f.form->exportWorkbookAction->trigger();
        QCOMPARE(f.services.messages.texts.size(), 1);
        QVERIFY2(f.services.messages.texts[0].contains(u'('),
                 qPrintable(f.services.messages.texts[0])); // the system's words
        QFile old(file);
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("gammal"));
    }
};

QTEST_MAIN(WorkbookExportTest)
#include "WorkbookExportTest.moc"
