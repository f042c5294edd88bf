// SPDX-License-Identifier: GPL-3.0-or-later
// Every command that saves through a file dialog asks before it replaces a file that exists:
// Spara som, Exportera till kalkylblad, Spara diagram and printing to a PDF-fil. Nej keeps the
// file as it was, Ja replaces it.
#include "CommandFixture.h"
#include "TestDocument.h"

#include "platform/QuestionDialog.h"
#include "printdialogs/PrintCommands.h"
#include "results/LifeCycleWindow.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QSettings>
#include <QTest>

using namespace lumora;
using lumora::testing::CommandFixture;

namespace {

// A file that cannot be opened reads the same as an empty one, so a caller that needs to know the
// file has content must check for that separately.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ReplaceFileTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once, after the last row, so the stored factor does not outlive the test
    // program.
    void cleanupTestCase() {
        LifeCycleWindow::optionsFile()->remove(QLatin1String(LifeCycleWindow::kCo2FactorKey));
    }

    // Four commands times two answers give eight rows, named for example "PDF-fil, Nej".
    void asksBeforeReplacing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("start"); // how the written file begins
        QTest::addColumn<bool>("replace");
        const struct {
            const char* command;
            const char* file;
            QByteArray start;
        } commands[] = {{"Spara som", "Kontor.LM1", QByteArray()},
                        {"Exportera till kalkylblad", "Kontor.xlsx", "PK"},
                        {"Spara diagram", "Kontor.png", "\x89PNG"},
                        {"PDF-fil", "Kontor.pdf", "%PDF"}};
        for (const auto& c : commands) {
            QTest::addRow("%s, Ja", c.command) << c.command << c.file << c.start << true;
            QTest::addRow("%s, Nej", c.command) << c.command << c.file << c.start << false;
        }
    }
    void asksBeforeReplacing() {
        QFETCH(QString, command);
        QFETCH(QString, file);
        QFETCH(QByteArray, start);
        QFETCH(bool, replace);
        CommandFixture f;
        f.newProject(1);
        const QString path = f.path(file);
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("gammal");
        // Closing flushes the old content to disk before the command looks at the path.
        old.close();

        QString asked;
        // Only queues an answer, so it has to run before the command is triggered. The text is
        // noted only if the dialog is the replace question; any other dialog leaves asked empty
        // and the comparison below fails.
        const auto answerQuestion = [&] {
            f.answers.push_back([&, replace](QDialog& d) {
                if (auto* text = d.findChild<QLabel*>(QStringLiteral("textLabel"));
                    text && d.objectName() == QStringLiteral("ReplaceFileQuestion"))
                    asked = text->text();
                return platform::QuestionDialog::answerCode(replace ? 0 : 1);
            });
        };
        // A single path is queued: after Nej the file dialog comes back, finds no further answer
        // and counts as cancelled.
        f.services.files.saveAnswers.push_back(path);
        if (command == QStringLiteral("Spara som")) {
            answerQuestion();
            f.form->saveAsAction->trigger();
        } else if (command == QStringLiteral("Exportera till kalkylblad")) {
            answerQuestion();
            f.form->exportWorkbookAction->trigger();
        } else if (command == QStringLiteral("Spara diagram")) {
            // The chart is saved from the life-cycle window, so that window has to be open before
            // its button can be clicked.
            f.form->lifeCycleAction->trigger();
            auto* window = f.form->mdiArea->findChild<LifeCycleWindow*>();
            QVERIFY(window);
            answerQuestion();
            window->saveChartButton->click();
        } else {
            print::PrintCommands::instance().setChoice({QString(), QPageSize::A4}); // PDF-fil
            // Answers are used in the order queued: the print dialog comes first, the replace
            // question second.
            f.answer(QDialog::Accepted); // what to print: as it stands
            answerQuestion();
            f.form->printAction->trigger();
        }
        QVERIFY2(f.services.messages.texts.isEmpty(),
                 qPrintable(f.services.messages.texts.join(u'\n')));
        // The question names the bare file, not its path: "Filen Kontor.png finns redan. ..."
        QCOMPARE(asked, QStringLiteral("Filen %1 finns redan. Vill du ersätta den?").arg(file));
        const QByteArray now = readAll(path);
        if (replace) {
            // Spara som has no signature to look for, so its Ja row relies on the content being
            // neither the old text nor empty.
            QVERIFY(now != "gammal" && now.startsWith(start) && !now.isEmpty());
            QCOMPARE(f.services.files.saveDialogs, 1);
        } else {
            QCOMPARE(now, QByteArray("gammal"));
            QCOMPARE(f.services.files.saveDialogs, 2); // the file dialog again, then cancelled
        }
        // Only Spara som gives the project a file name; after Nej the new project is still
        // unnamed.
        if (command == QStringLiteral("Spara som"))
            QCOMPARE(testDocument().state().FileName, replace ? path : QString());
    }
};

QTEST_MAIN(ReplaceFileTest)
#include "ReplaceFileTest.moc"
