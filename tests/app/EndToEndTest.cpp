// SPDX-License-Identifier: GPL-3.0-or-later
// A whole normal project typed through the real dialogs with key presses, saved, closed,
// opened again; the result table must read the same.
#include "CommandFixture.h"
#include "TestDocument.h"

#include "core/CostCalculation.h"
#include "results/ResultTableWindow.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <utility>
#include <vector>

using namespace lumora;
using lumora::testing::CommandFixture;
using lumora::testing::inputEdit;

namespace {

using Typing = std::vector<std::pair<QWidget*, QString>>;

// Clicks each field (a real focus change, so its exit check runs) and types into the widget
// that has the focus.
void type(const Typing& typing) {
    // The text goes to whatever has the focus and not to the named field. If a click fails to move
    // the focus, the text ends up in the wrong field and the checks on the record show it.
    for (const auto& [field, text] : typing) {
        QTest::mouseClick(field, Qt::LeftButton);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
}

// Reads the first result table among the MDI windows. Without one it returns an empty text, which
// the checks on its contents would then reject.
QString resultTableText(MainWindow& form) {
    for (QMdiSubWindow* sub : form.mdiArea->subWindowList())
        if (auto* table = qobject_cast<ResultTableWindow*>(sub->widget()))
            return table->textView->toPlainText();
    return {};
}

} // namespace

class EndToEndTest : public QObject {
    Q_OBJECT
private slots:
    void typeSaveCloseOpen() {
        CommandFixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        // QVERIFY returns without a value, so it cannot be used in a function that returns an int.
        // Failures inside the dialogs are noted here and checked after the command has finished.
        bool typedAll = true;
        const auto typeInto = [&](QDialog& d) {
            // Makes Rejected the answer if the keys never close the dialog.
            d.setResult(QDialog::Rejected);
            d.show();
            // The headless platform does not activate a dialog over its owner by itself.
            d.activateWindow();
            if (!QTest::qWaitFor([&] { return d.isActiveWindow(); }, 2000)) {
                typedAll = false;
                d.hide();
                return int(QDialog::Rejected);
            }
            // One function answers both dialogs and tells them apart by their type; the fields
            // left out keep the values that the dialog opened with.
            if (auto* p = dynamic_cast<ProjectDialog*>(&d)) {
                type({{testing::child<QLineEdit>(p, "projectEdit"), "Kontor"},
                      {testing::child<QLineEdit>(p, "descriptionEdit"), "Plan 2"}});
            } else if (auto* in = dynamic_cast<SystemInputDialog*>(&d)) {
                type({{inputEdit(*in, &SystemInput::description), "Korridor"},
                      {inputEdit(*in, &SystemInput::luminaireType), "Downlight"},
                      {inputEdit(*in, &SystemInput::luminaireCount), "12"},
                      {inputEdit(*in, &SystemInput::luminairePrice), "850"},
                      {inputEdit(*in, &SystemInput::mounting), "150"},
                      {inputEdit(*in, &SystemInput::lampCount), "2"},
                      {inputEdit(*in, &SystemInput::lampType), "TC-D 18W"},
                      {inputEdit(*in, &SystemInput::lampPower), "18"},
                      {inputEdit(*in, &SystemInput::lampPrice),
                       "35,50"}, // the comma becomes a point
                      {inputEdit(*in, &SystemInput::lampLife), "10000"},
                      {inputEdit(*in, &SystemInput::ballast), "4"}});
            }
            // Return is pressed in the field typed into last, without going to the OK button, as a
            // user at the keyboard would do.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            if (!QTest::qWaitFor([&] { return !d.isVisible(); }, 2000)) {
                typedAll = false;
                d.hide();
            }
            return d.result();
        };
        // The answers are used in the order they are queued, and the project dialog comes up
        // before the input dialog.
        f.answers.push_back(typeInto); // the project dialog
        f.answers.push_back(typeInto); // the input dialog of its one system

        f.form->newAction->trigger();
        QVERIFY(typedAll);
        QCOMPARE(f.shown, QStringList({"project", "input"}));
        // No message came up, so the exit checks of the fields accepted everything that was typed.
        QCOMPARE(f.services.messages.texts, QStringList());
        const ProjectRecord& rec = testDocument().record();
        QCOMPARE(rec.header().Project(), QString("Kontor"));
        QCOMPARE(rec.syst(1).LumNo(), 12);
        QCOMPARE(rec.syst(1).LampPrice(), 35.5);
        QCOMPARE(f.form->system1Action->text(), QString("Korridor"));
        // Kept for the comparison after the file has been read back.
        const QString table = resultTableText(*f.form);
        QVERIFY(table.contains("Kontor"));
        QVERIFY(table.contains("Installationskostnad:    12000 kr")); // 12 x (850 + 150)

        const QString file = f.path("kontor.LM1");
        f.services.files.saveAnswers.push_back(file);
        f.form->saveAction->trigger();
        QCOMPARE(f.form->windowTitle(), "Lumora - " + file + "[*]");
        f.form->closeAction->trigger();
        // Closing must remove the result windows. Otherwise the table read after opening could be
        // the old one, and the comparison would prove nothing.
        QVERIFY(f.form->mdiArea->subWindowList().isEmpty());
        QCOMPARE(f.form->windowTitle(), QString("Lumora - [Utan Namn][*]"));

        f.services.files.openAnswers.push_back(file);
        f.form->openAction->trigger();
        QCOMPARE(f.form->windowTitle(), "Lumora - " + file + "[*]");
        // The texts are compared whole, so a value that was lost or rounded in the file shows up
        // if the table prints it.
        QCOMPARE(resultTableText(*f.form), table);
        QCOMPARE(f.form->system1Action->text(), QString("Korridor"));
        QCOMPARE(f.services.messages.texts, QStringList());
        // The same two names as before: saving, closing and opening brought up no further dialog.
        QCOMPARE(f.shown, QStringList({"project", "input"}));
    }

    // Open a saved project, change one system's lamp price through the real input dialog,
    // save: the file holds the new price and the results the calculation gives for it.
    void openEditSave() {
        // The project is made, saved and closed while the main window is still hidden; it is shown
        // only when real typing is about to start.
        CommandFixture f;
        const QString file = f.path("kontor.LM1");
        f.newProject(2);
        f.services.files.saveAnswers.push_back(file);
        f.form->saveAction->trigger();
        f.form->closeAction->trigger();
        // Read from the file and not from the open document, so that both sides of the later
        // comparison have been through the file format.
        ProjectRecord before;
        QVERIFY(readProjectFile(file, before));

        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        f.services.files.openAnswers.push_back(file);
        f.form->openAction->trigger();
        QCOMPARE(f.form->system2Action->text(), QString("System 2"));

        QWidget* firstFocus = nullptr;
        bool typed = false;
        f.answers.push_back([&](QDialog& d) {
            // The cast is unchecked. It relies on the input dialog being the only one that this
            // command opens.
            auto& in = static_cast<SystemInputDialog&>(d);
            d.setResult(QDialog::Rejected);
            d.show();
            d.activateWindow();
            if (!QTest::qWaitFor([&] { return d.isActiveWindow(); }, 2000)) {
                d.hide();
                return int(QDialog::Rejected);
            }
            firstFocus = QApplication::focusWidget();
            QTest::mouseClick(inputEdit(in, &SystemInput::lampPrice), Qt::LeftButton);
            // The field already holds a price. Without the selection the new digits would be added
            // to the old ones instead of replacing them.
            inputEdit(in, &SystemInput::lampPrice)->selectAll();
            QTest::keyClicks(QApplication::focusWidget(), "44,25");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            // Tells whether Return closed the dialog; a field that refused its value would keep it
            // open.
            typed = QTest::qWaitFor([&] { return !d.isVisible(); }, 2000);
            if (!typed)
                d.hide();
            return d.result();
        });
        f.form->system2Action->trigger();
        QVERIFY(typed);
        // The dialog must open with the focus in the description field. The pointer was taken
        // before the click on the price moved the focus.
        QCOMPARE(firstFocus, static_cast<QWidget*>(inputEdit(f.commands->systemInputDialog(),
                                                             &SystemInput::description)));
        // The accepted edit sets the flag and the save clears it again.
        QVERIFY(testDocument().state().Unsaved);
        f.form->saveAction->trigger();
        QVERIFY(!testDocument().state().Unsaved);
        QCOMPARE(f.services.messages.texts, QStringList());

        ProjectRecord saved;
        QVERIFY(readProjectFile(file, saved));
        QCOMPARE(saved.syst(2).LampPrice(), 44.25);
        QCOMPARE(saved.syst(1).LampPrice(), before.syst(1).LampPrice());
        // Both comparisons depend on the fixture's lamp price being below 44.25; a higher one
        // there would turn them round.
        QVERIFY(saved.syst(2).LampCost() > before.syst(2).LampCost());
        QVERIFY(saved.syst(2).TotalCost() > before.syst(2).TotalCost());
        // Recalculating what was saved changes nothing: the saved results are the calculation's.
        ProjectRecord recalculated = saved;
        // Takes the messages of the calculation, so that no real box opens.
        platform::testing::RecordingMessageBox messages;
        // Works on the copy in place, so the record read from the file stays as it was for the
        // comparison.
        QVERIFY(calculateCosts(recalculated, messages));
        QVERIFY(recalculated == saved);
    }
};

QTEST_MAIN(EndToEndTest)
#include "EndToEndTest.moc"
