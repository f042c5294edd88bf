// SPDX-License-Identifier: GPL-3.0-or-later
// New: the order of the dialogs, what lands in the record, the no-project and project-open
// states, and the checks before a system is accepted.
#include "CommandFixture.h"
#include "TestDocument.h"

#include "platform/QuestionDialog.h"
#include "results/BarChartWindow.h"
#include "results/ResultTableWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace lumora;
using lumora::testing::child;
using lumora::testing::CommandFixture;
using lumora::testing::inputEdit;

namespace {

// Reads the form alone, not the record. Menus are judged by their menuAction(), since
// QMenu::isVisible() would tell only whether the menu is popped up at the moment.
bool projectOpen(const MainWindow& f) {
    return f.saveAction->isEnabled() && f.saveAsAction->isEnabled() && f.closeAction->isEnabled() &&
           f.printAction->isEnabled() && f.saveButton->isEnabled() &&
           f.barChartButton->isEnabled() && f.tableButton->isEnabled() &&
           f.editMenu->menuAction()->isVisible() && f.windowMenu->menuAction()->isVisible();
}
// Not the exact opposite of projectOpen: this one also wants the title, hidden system items and an
// empty window area, and it does not read the table button. Both can be false for a half-open
// form, so a test should name the state it expects rather than negate the other.
bool noProject(const MainWindow& f) {
    bool systemsHidden = true;
    for (QAction* a : {f.system1Action, f.system2Action, f.system3Action, f.system4Action,
                       f.system5Action, f.system6Action})
        systemsHidden = systemsHidden && !a->isVisible();
    // windowTitle() gives back the "[*]" placeholder as it was set, whether or not the window is
    // marked as modified, so the comparison does not depend on the unsaved mark.
    return !f.saveAction->isEnabled() && !f.saveAsAction->isEnabled() &&
           !f.closeAction->isEnabled() && !f.printAction->isEnabled() &&
           !f.saveButton->isEnabled() && !f.barChartButton->isEnabled() &&
           !f.editMenu->menuAction()->isVisible() && !f.windowMenu->menuAction()->isVisible() &&
           !f.alternativesAction->isVisible() && systemsHidden &&
           f.windowTitle() == QStringLiteral("Lumora - [Utan Namn][*]") &&
           f.mdiArea->subWindowList().isEmpty();
}

} // namespace

// The command tests queue their answers before they start a command, in the order the dialogs will
// come. An answer is code that works on the dialog and returns its result code. Afterwards they
// compare the kinds of dialog noted in shown, the messages, the form and the record.
class ProjectCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before systemInputMessages and runs that test once for each row. The
    // values of a row must follow the order of the columns: luminaires, lamps per luminaire,
    // power, message.
    void systemInputMessages_data() {
        QTest::addColumn<QString>("lumNo");
        QTest::addColumn<QString>("lampNo");
        QTest::addColumn<QString>("power");
        QTest::addColumn<QString>("message");
        const QString lum = "Antal armaturer måste anges!";
        const QString lamps = "Antal ljuskällor per armatur måste anges!";
        const QString data = "Data för ljuskällor saknas och måste anges!";
        QTest::newRow("all given") << "10"
                                   << "2"
                                   << "36" << QString();
        // All three fields are empty, yet only the message about the luminaire count is expected:
        // that check comes first and hides the later ones.
        QTest::newRow("empty count") << ""
                                     << ""
                                     << "" << lum;
        QTest::newRow("zero lamps") << "3"
                                    << "0"
                                    << "36" << lamps;
        // This row and the next fix how a fraction is read: it is dropped. 0.5 becomes 0 and
        // counts as missing, while 36.5 becomes 36 and is accepted.
        QTest::newRow("power 0.5 reads 0") << "3"
                                           << "1"
                                           << "0.5" << data;
        QTest::newRow("36.5 reads 36") << "3"
                                       << "1"
                                       << "36.5" << QString();
        QTest::newRow("leading blanks") << "  4"
                                        << " 1"
                                        << " 18" << QString();
    }
    void systemInputMessages() {
        QFETCH(QString, lumNo);
        QFETCH(QString, lampNo);
        QFETCH(QString, power);
        QFETCH(QString, message);
        // The check takes the raw texts of the fields, so it needs no dialog here. An empty
        // message means that the system is accepted.
        QCOMPARE(systemInputMessage(lumNo, lampNo, power), message);
    }

    void newNormalOpensBarDiagramThenTable() {
        CommandFixture f;
        f.newProject(2);
        QCOMPARE(f.shown, QStringList({"project", "input", "input"}));
        QCOMPARE(f.services.messages.texts, QStringList());
        // The indexes below rely on the order of creation; the stacking order would change with
        // the window last activated.
        const auto windows = f.form->mdiArea->subWindowList(QMdiArea::CreationOrder);
        QCOMPARE(windows.size(), 2);
        // The bar chart is itself the sub-window, so the list entry is cast directly. The table is
        // a widget inside a sub-window and is reached through widget().
        QVERIFY(qobject_cast<BarChartWindow*>(windows[0]));
        QVERIFY(qobject_cast<ResultTableWindow*>(windows[1]->widget()));
        QVERIFY(projectOpen(*f.form));
        // A calculated project still counts as unsaved until it is stored in a file, and its title
        // stays the one noProject expects. The title therefore cannot tell the two states apart.
        QVERIFY(testDocument().state().Unsaved);
        QCOMPARE(f.form->windowTitle(), QString("Lumora - [Utan Namn][*]"));
        QCOMPARE(f.form->system2Action->text(), QString("System 2"));
        QVERIFY(f.form->system2Action->isVisible() && !f.form->system3Action->isVisible());
        // A cost above zero shows that the calculation has run, not merely that the input was
        // stored.
        QVERIFY(testDocument().record().syst(1).TotalCost() > 0);
    }

    void newCancelAtSystemTwoLeavesNoProject() {
        CommandFixture f;
        f.answerProject(3);
        f.answerSystem("Första");
        // Hands back the code without calling reject() on the dialog, so no question comes up and
        // shown ends with the second "input". The next test goes through reject() and does meet
        // the question.
        f.answer(QDialog::Rejected);
        f.commands->newProject();
        QCOMPARE(f.shown, QStringList({"project", "input", "input"}));
        QVERIFY(noProject(*f.form));
        QVERIFY(!testDocument().state().Unsaved);
        // System 1 was stored, but nothing reaches it.
        QCOMPARE(testDocument().record().syst(1).Descr(), QString("Första"));
        QCOMPARE(testDocument().record().syst(1).LumNo(), 10);
    }

    // Cancelling system 2 or later asks first; "Nej" keeps what was typed, "Ja" gives the
    // project up. System 1 and editing a stored system close without a question.
    void cancellingALaterSystemOfANewProjectAsksFirst() {
        CommandFixture f;
        const auto cancel = [&f](const QString& descr) {
            f.answers.push_back([descr](QDialog& d) {
                inputEdit(d, &SystemInput::description)->setText(descr);
                // From system 2 of a new project on, reject() opens the question while this answer
                // is still running. The question's answer must therefore be queued straight after
                // this one.
                d.reject(); // Avbryt, Esc or the close box
                return d.result();
            });
        };
        const auto answerQuestion = [&f](int index) {
            f.answers.push_back([index](QDialog& d) {
                // QCOMPARE leaves a function with a plain return when it fails, which a lambda
                // returning int cannot compile. The inner lambda takes that return; the outer one
                // still answers the question.
                [&] { QCOMPARE(d.objectName(), QString("CancelNewProjectQuestion")); }();
                return platform::QuestionDialog::answerCode(index);
            });
        };
        f.answerProject(3);
        cancel("Första"); // system 1: no question
        f.commands->newProject();
        QCOMPARE(f.shown, QStringList({"project", "input"}));
        QVERIFY(noProject(*f.form));

        f.shown.clear();
        f.answerProject(3);
        f.answerSystem("Första");
        f.answers.push_back([](QDialog& d) {
            inputEdit(d, &SystemInput::description)->setText("Andra");
            // -1 is neither Accepted (1) nor Rejected (0). If reject() had closed the dialog, the
            // result would now be 0, so finding -1 again proves that it stayed open.
            d.setResult(-1);
            d.reject(); // asked and answered "Nej": the dialog stays, with its input
            [&] {
                QCOMPARE(d.result(), -1);
                QCOMPARE(inputEdit(d, &SystemInput::description)->text(), QString("Andra"));
            }();
            // The same dialog goes on to be accepted, which is why shown has no further "input"
            // for system 2.
            CommandFixture::fillSystem(static_cast<SystemInputDialog&>(d), "Andra");
            return int(QDialog::Accepted);
        });
        // Belongs to the reject() inside the system 2 answer above, although it is queued after
        // it. The order of use is project, system 1, system 2, Nej, system 3, Ja, which gives the
        // six entries compared below.
        answerQuestion(1);
        cancel("Tredje");
        answerQuestion(0); // Ja
        f.commands->newProject();
        QCOMPARE(f.shown, QStringList({"project", "input", "input", "other", "input", "other"}));
        QVERIFY(f.answers.empty());
        QVERIFY(noProject(*f.form));
        QVERIFY(!testDocument().state().Unsaved);

        f.newProject(2);
        f.shown.clear();
        // Editing a stored system closes without a question, so no second answer is queued. The
        // typed "Ändrad" must not reach the record.
        cancel("Ändrad");
        f.commands->editSystem(2);
        QCOMPARE(f.shown, QStringList({"input"}));
        QCOMPARE(testDocument().record().syst(2).Descr(), QString("System 2"));
    }

    // From system 2 on, in New and in Redigera, the button takes the running data of the
    // system before.
    void previousSystemButtonFromSystemTwoOn() {
        CommandFixture f;
        QList<bool> offered;
        const auto note = [&offered](QDialog& d) {
            // isVisibleTo asks whether the button would show if the dialog did, so the answer
            // holds even when the dialog is not on the screen.
            offered << child<QPushButton>(&d, "previousSystemButton")->isVisibleTo(&d);
        };
        f.answerProject(2);
        f.answerSystem("Första", [&](SystemInputDialog& d) {
            note(d);
            // Values unlike the defaults are needed here: otherwise system 2 would hold the same
            // numbers whether or not its button had copied them.
            inputEdit(d, &SystemInput::energyPrice)->setText("1.37");
            inputEdit(d, &SystemInput::burningTime)->setText("3100");
        });
        f.answerSystem("Andra", [&](SystemInputDialog& d) {
            note(d);
            AltNumbering numbering;
            QCOMPARE(inputEdit(d, &SystemInput::burningTime)->text(),
                     newSystemInput(testDocument().record(), settingsRecord(), 2, numbering)
                         .burningTime); // the defaults, until asked
            child<QPushButton>(&d, "previousSystemButton")->click();
        });
        f.commands->newProject();
        QCOMPARE(offered, QList<bool>({false, true}));
        QCOMPARE(testDocument().record().syst(2).EnergyPrice(), 1.37);
        QCOMPARE(testDocument().record().syst(2).BurningTime(), 3100);

        offered.clear();
        f.answers.push_back([&](QDialog& d) {
            note(d);
            return int(QDialog::Rejected);
        });
        f.commands->editSystem(1);
        f.answers.push_back([&](QDialog& d) {
            note(d);
            return int(QDialog::Rejected);
        });
        f.commands->editSystem(2);
        QCOMPARE(offered, QList<bool>({false, true}));
    }

    void emptyLuminaireCountShowsTheSameDialogAgain() {
        CommandFixture f;
        f.answerProject(1);
        f.answerSystem("Hall", [](SystemInputDialog& in) {
            // Runs after the fixture has filled in the fields, so the count alone is missing when
            // the dialog is accepted.
            inputEdit(in, &SystemInput::luminaireCount)->clear();
        });
        QString powerSeenAgain;
        // Not answerSystem, which would fill in the fields anew and hide whether the first input
        // was kept. Only the count is typed; the power of 36 must still be there from the first
        // round.
        f.answers.push_back([&](QDialog& d) {
            auto& in = static_cast<SystemInputDialog&>(d);
            powerSeenAgain = inputEdit(in, &SystemInput::lampPower)->text();
            inputEdit(in, &SystemInput::luminaireCount)->setText("4");
            return int(QDialog::Accepted);
        });
        f.commands->newProject();
        QCOMPARE(f.services.messages.texts, QStringList({"Antal armaturer måste anges!"}));
        QCOMPARE(f.shown, QStringList({"project", "input", "input"}));
        QCOMPARE(powerSeenAgain, QString("36"));
        QCOMPARE(testDocument().record().syst(1).LumNo(), 4);
        QVERIFY(projectOpen(*f.form));
    }

    // Two alternatives with 2 and 1 systems make three systems, numbered straight through: 1 and 2
    // belong to A, 3 to B. One input dialog comes for each system, after the one for the
    // alternatives.
    void comparativeTwoPlusOne() {
        CommandFixture f;
        f.answerComparative(2);
        f.answers.push_back([](QDialog& d) {
            const auto edit = [&d](const char* name) { return child<QLineEdit>(&d, name); };
            edit("nameEdit1")->setText("A");
            edit("countEdit1")->setText("2");
            edit("costEdit1")->setText("1000");
            edit("nameEdit2")->setText("B");
            edit("countEdit2")->setText("1");
            edit("costEdit2")->setText("500");
            return int(QDialog::Accepted);
        });
        f.answerSystem("Lampa 1");
        f.answerSystem("Lampa 2");
        f.answerSystem("Lampa 3");
        f.commands->newProject();
        QCOMPARE(f.shown, QStringList({"project", "alternatives", "input", "input", "input"}));
        const ProjectRecord& rec = testDocument().record();
        QCOMPARE(rec.header().AltNo(), 2);
        QCOMPARE(rec.header().SystNo(), 3);
        QCOMPARE(rec.syst(1).AltName(), QString("A"));
        QCOMPARE(rec.syst(2).AltName(), QString("A"));
        QCOMPARE(rec.syst(3).AltName(), QString("B"));
        QCOMPARE(rec.syst(1).Alternative(), 1);
        QCOMPARE(rec.syst(2).Alternative(), 1);
        QCOMPARE(rec.syst(3).Alternative(), 2);
        // The common cost is stored with the first system of its alternative only. The systems add
        // up to 1000 + 0 + 500 = 1500; repeating it in system 2 would count A's cost twice.
        QCOMPARE(rec.syst(1).Common(), 1000.0);
        QCOMPARE(rec.syst(2).Common(), 0.0);
        QCOMPARE(rec.syst(3).Common(), 500.0);
        QCOMPARE(f.form->system1Action->text(), QString("A - Lampa 1"));
        QCOMPARE(f.form->system2Action->text(), QString("A - Lampa 2"));
        QCOMPARE(f.form->system3Action->text(), QString("B - Lampa 3"));
        QVERIFY(f.form->alternativesAction->isVisible());
        QVERIFY(projectOpen(*f.form));
    }

    void cancelledAlternativesShowNoSystemDialog() {
        CommandFixture f;
        f.answerComparative(2);
        f.answer(QDialog::Rejected);
        f.commands->newProject();
        QCOMPARE(f.shown, QStringList({"project", "alternatives"}));
        QVERIFY(noProject(*f.form));
    }

    void emptySystemCountEndsNewThroughTheErrorReport() {
        CommandFixture f;
        f.answerComparative(2);
        f.answers.push_back([](QDialog& d) {
            child<QLineEdit>(&d, "countEdit1")->clear();
            return int(QDialog::Accepted);
        });
        // The other tests call the command directly; here the action is triggered so that the
        // failure passes through the error report on its way out.
        f.form->newAction->trigger(); // as the menu runs it
        QCOMPARE(f.services.messages.texts, QStringList({"'' is not a valid integer value"}));
        QCOMPARE(f.shown, QStringList({"project", "alternatives"}));
        QVERIFY(noProject(*f.form));
    }

    void failedCalculationKeepsProjectUnsaved() {
        CommandFixture f;
        f.answerProject(1);
        f.answerSystem("Utan livslängd", [](SystemInputDialog& in) {
            // The lamp life is not among the three texts that systemInputMessage checks, so the
            // dialog is accepted and the gap shows up first in the calculation.
            inputEdit(in, &SystemInput::lampLife)->clear();
        });
        f.commands->newProject();
        QCOMPARE(f.services.messages.texts,
                 QStringList({"Felaktig lamplivslängd angiven.", "Beräkningen har misslyckats"}));
        QVERIFY(testDocument().state().Unsaved);
        // A state between the two helpers at the top: there is input that would be lost, so
        // Unsaved is set, but nothing can be saved or shown.
        QVERIFY(!f.form->saveAction->isEnabled());
        QVERIFY(f.form->mdiArea->subWindowList().isEmpty());

        // The next New asks first; cancelling the prompt stops it, after the outdoor flags.
        testDocument().state().Outdoor = true;
        // Both flags start opposite to what is expected below, so their change proves that New
        // sets them before it asks, even when it is then cancelled.
        testDocument().state().OutdoorReset = false;
        f.shown.clear();
        f.answer(SaveChangesDialog::Cancel);
        f.commands->newProject();
        QCOMPARE(f.shown, QStringList({"yesno"}));
        QVERIFY(!testDocument().state().Outdoor);
        QVERIFY(testDocument().state().OutdoorReset);
        QVERIFY(testDocument().state().Unsaved);
    }

    void noAnswerToThePromptGoesOnWithoutSaving() {
        CommandFixture f;
        f.newProject(1);
        f.shown.clear();
        f.answer(SaveChangesDialog::No);
        // The project dialog is cancelled as well, yet the old project does not come back: "Nej"
        // has already given it up.
        f.answer(QDialog::Rejected); // the project dialog
        f.commands->newProject();
        QCOMPARE(f.shown, QStringList({"yesno", "project"}));
        QVERIFY(noProject(*f.form));
        QVERIFY(f.services.files.saveAnswers.empty());
    }

    void yesOnANeverSavedProjectAsksForAFileAndItsCancelStops() {
        CommandFixture f;
        f.newProject(1);
        f.shown.clear();
        f.answer(SaveChangesDialog::Yes);
        // No file name was queued, which the test services take as a cancelled file dialog. New
        // must then stop before the project dialog, or the unsaved project would be lost.
        f.commands->newProject(); // the save dialog answers "cancelled"
        QCOMPARE(f.shown, QStringList({"yesno"}));
        QCOMPARE(f.services.files.lastSave.defaultSuffix, QString("LM1"));
        QCOMPARE(f.services.files.lastSave.filter, QString("Lumora ver 1 (*.LM1 *.lm1)"));
        QCOMPARE(f.services.files.lastSave.folder, projectFolder());
        QVERIFY(testDocument().state().Unsaved);
        QVERIFY(projectOpen(*f.form)); // the project and its windows stay
        QCOMPARE(f.form->mdiArea->subWindowList().size(), 2);
    }

    void closeBoxAsksAndCancelKeepsTheWindow() {
        CommandFixture f;
        f.newProject(1);
        f.form->show();
        f.shown.clear();
        f.answer(SaveChangesDialog::Cancel);
        QVERIFY(!f.form->close());
        QCOMPARE(f.shown, QStringList({"yesno"}));
        QVERIFY(f.form->isVisible());
        // Without unsaved changes the window closes unasked, so no answer is queued for the second
        // close().
        testDocument().state().Unsaved = false;
        QVERIFY(f.form->close());
    }

    void promptHasItsOwnLook() {
        QWidget owner;
        SaveChangesDialog dlg(&owner);
        QCOMPARE(dlg.windowTitle(), QString("Spara kalkyl"));
        QVERIFY(!(dlg.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(child<QPushButton>(&dlg, "yesButton")->text(), QString("&Ja"));
        QCOMPARE(child<QPushButton>(&dlg, "noButton")->text(), QString("&Nej"));
        QCOMPARE(child<QPushButton>(&dlg, "cancelButton")->text(), QString("&Avbryt"));
        QCOMPARE(child<QLabel>(&dlg, "messageLabel")->text(), QString("Kalkylen är inte sparad !"));
        QCOMPARE(child<QLabel>(&dlg, "questionLabel")->text(), QString("Skall den sparas ?"));
        dlg.show();
        // Keys go to the widget with the focus, and focusWidget() is null until a window of the
        // program is active.
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(dlg.result(), int(SaveChangesDialog::Cancel));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        // The same dialog is used three times and keeps its result while hidden. Yes after Cancel,
        // and No after Yes, differ from the result before, so a leftover cannot pass for a new
        // answer.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); // "&Ja" is the default
        QCOMPARE(dlg.result(), int(SaveChangesDialog::Yes));
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QTest::mouseClick(child<QPushButton>(&dlg, "noButton"), Qt::LeftButton);
        QCOMPARE(dlg.result(), int(SaveChangesDialog::No));
    }

    void promptAnswersThroughTheRunnerAndAnyOtherEndIsCancel() {
        platform::testing::ScopedTestServices services;
        SaveChangesDialog dlg;
        // The rows can hold together only if Yes is a different number from QDialog::Accepted and
        // No from QDialog::Rejected. A general accept thus never counts as a wish to save, nor a
        // general reject as a wish to discard.
        const struct {
            int result;
            SaveChangesDialog::Answer answer;
        } cases[] = {{SaveChangesDialog::Yes, SaveChangesDialog::Yes},
                     {SaveChangesDialog::No, SaveChangesDialog::No},
                     {QDialog::Rejected, SaveChangesDialog::Cancel},
                     {QDialog::Accepted, SaveChangesDialog::Cancel}};
        for (const auto& c : cases) {
            services.dialogs.answer(c.result);
            QCOMPARE(dlg.ask(), c.answer);
        }
        // Each ask() runs the dialog once, with nothing shown besides: four rows, four dialogs.
        QCOMPARE(services.dialogs.shown.size(), 4);
    }
};

// Makes the application object that widgets need and runs the private slots in turn. The .moc file
// must be included after it, because the Q_OBJECT class is declared in this source file and not in
// a header.
QTEST_MAIN(ProjectCommandsTest)
#include "ProjectCommandsTest.moc"
