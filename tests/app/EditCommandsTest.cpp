// SPDX-License-Identifier: GPL-3.0-or-later
// The edit commands of an open project (system, project, alternatives), the refresh after an
// edit, and the luminaire information window's show/hide command.
#include "CommandFixture.h"
#include "TestDocument.h"

#include "dialogs/OutdoorDialog.h"
#include "lamps/LampEditorDialog.h"

#include "platform/QuestionDialog.h"
#include "results/BarChartWindow.h"
#include "results/LuminaireInfoWindow.h"
#include "results/ResultTableWindow.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

using namespace lumora;
using lumora::testing::child;
using lumora::testing::CommandFixture;
using lumora::testing::inputEdit;

namespace {

// Records the result and information windows in the order they are shown.
class ShowLog : public QObject {
public:
    // A filter on the application sees the events of every widget, so windows created after the
    // log are recorded as well. A window shown twice is listed twice.
    ShowLog() { qApp->installEventFilter(this); }
    ~ShowLog() override { qApp->removeEventFilter(this); }
    QStringList order;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The MDI frame around a result window gets a Show event of its own, but it matches none
        // of the casts and so is not listed.
        if (event->type() == QEvent::Show) {
            if (qobject_cast<BarChartWindow*>(watched))
                order << "bar";
            else if (qobject_cast<ResultTableWindow*>(watched))
                order << "table";
            else if (qobject_cast<LuminaireInfoWindow*>(watched))
                order << "info";
        }
        // The log only watches; returning true would keep the event from its window.
        return false;
    }
};

// Turns the open normal project of two systems into a comparative one: alternative 1 has
// systems 1..split, alternative 2 the rest.
void makeComparative(CommandFixture& f, int split) {
    // Writes the record directly, without a dialog, and therefore has to refresh the results and
    // captions itself. The split must be less than the number of systems, since system split + 1
    // has to exist. With split 2 and three systems, systems 1 and 2 become "A" and system 3
    // becomes "B".
    ProjectRecord& rec = testDocument().record();
    const int systNo = rec.header().SystNo();
    rec.header().setAltNo(2);
    for (int i = 1; i <= systNo; ++i) {
        auto s = rec.syst(i);
        s.setAlternative(i <= split ? 1 : 2);
        s.setAltName(i <= split ? "A" : "B");
        s.setCommon(0);
    }
    // The common cost sits on the first system of each alternative, and the loop has set it to 0
    // on the others. The two values differ so that a test can tell the alternatives apart.
    rec.syst(1).setCommon(1000);
    rec.syst(split + 1).setCommon(2000);
    f.commands->refreshAfterEdit();
    for (int i = 1; i <= systNo; ++i)
        f.commands->setSystemCaption(i);
    f.form->alternativesAction->setVisible(true);
    // Cleared last, so that a test sees only what its own edit does to the flag.
    testDocument().state().Unsaved = false;
}

// Shows the dialog for real, notes the widget with the focus, runs `keys` and returns the
// dialog's result once the keys have closed it.
int runWithKeys(QDialog& d, QWidget** focus, const std::function<void()>& keys) {
    // The program's dialogs are reused, so an earlier Accepted could still be stored. With this
    // reset, a dialog that never gets active or never closes reports Rejected.
    d.setResult(QDialog::Rejected);
    d.show();
    d.activateWindow();
    // Before the window is active there is no reliable focus widget, and the keys would have
    // nowhere to go.
    if (!QTest::qWaitFor([&] { return d.isActiveWindow(); }, 2000)) {
        d.hide();
        return QDialog::Rejected;
    }
    *focus = QApplication::focusWidget();
    keys();
    // A dialog that the keys did not close is hidden after two seconds, so the test goes on to its
    // checks and does not hang.
    if (!QTest::qWaitFor([&] { return !d.isVisible(); }, 2000))
        d.hide();
    return d.result();
}

} // namespace

// The tests queue functions in f.answers before they trigger a menu item. Such a function stands
// in for the user: it gets the dialog, reads or fills its fields and returns the result it closes
// with. The names of the dialogs that came up collect in f.shown.
class EditCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Each edit menu item opens the input dialog on its own system.
    void eachSystemItemEditsItsOwnSystem() {
        CommandFixture f;
        f.newProject(6);
        const QList<QAction*> items = {f.form->system1Action, f.form->system2Action,
                                       f.form->system3Action, f.form->system4Action,
                                       f.form->system5Action, f.form->system6Action};
        for (qsizetype i = 0; i < items.size(); ++i) {
            // New for each item, so an item that opens no dialog leaves it empty and fails the
            // comparison. The function below holds a reference to it, which is valid because the
            // trigger in the same round runs the function.
            QString opened;
            f.answers.push_back([&opened](QDialog& d) {
                opened = inputEdit(d, &SystemInput::description)->text();
                return int(QDialog::Rejected);
            });
            items[i]->trigger();
            QCOMPARE(opened, QStringLiteral("System %1").arg(i + 1));
        }
    }

    // The column shownAfter lists the windows that the edit itself brings up, in order. Without
    // recalculation there are none, even if the information window was open before.
    void editSystemRefresh_data() {
        QTest::addColumn<bool>("recalc");
        QTest::addColumn<bool>("infoOpen");
        QTest::addColumn<QStringList>("shownAfter");
        QTest::newRow("recalculation off") << false << false << QStringList();
        QTest::newRow("recalculation off, info open") << false << true << QStringList();
        QTest::newRow("recalculation on") << true << false << QStringList({"bar", "table"});
        QTest::newRow("recalculation on, info open")
            << true << true << QStringList({"bar", "table", "info"});
    }
    // Changes a lamp price in system 2 and follows what happens to the windows, the captions and
    // the flag, with recalculation on edit switched on or off.
    void editSystemRefresh() {
        QFETCH(bool, recalc);
        QFETCH(bool, infoOpen);
        QFETCH(QStringList, shownAfter);
        CommandFixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        f.newProject(2);
        // Saving first gives the window title a file name, so the later check can show that an
        // edit keeps it.
        const QString file = f.path("p.LM1");
        f.services.files.saveAnswers.push_back(file);
        f.form->saveAction->trigger();
        const QString title = f.form->windowTitle();
        const double lampCost = testDocument().record().syst(2).LampCost();
        f.form->recalcOnEditAction->setChecked(recalc);
        if (infoOpen)
            f.form->luminaireInfoAction->trigger();
        // A QPointer becomes null when its widget is deleted. That is how the test tells a
        // destroyed window from one that is only hidden.
        QPointer<QWidget> oldInfo = f.form->luminaireInfoWindow;
        QCOMPARE(bool(oldInfo), infoOpen);

        f.answers.push_back([](QDialog& d) {
            inputEdit(d, &SystemInput::lampPrice)->setText("40");
            return int(QDialog::Accepted);
        });
        // Created only now, so that the windows shown by the new project and by the information
        // command above are not in it.
        ShowLog log;
        f.form->system2Action->trigger();

        QCOMPARE(f.shown.last(), QString("input"));
        QCOMPARE(testDocument().record().syst(2).LampPrice(), 40.0);
        QVERIFY(testDocument().record().syst(2).LampCost() > lampCost); // recalculated
        QVERIFY(testDocument().state().Unsaved);
        // The title is the same although the project is now unsaved: the unsaved mark is not part
        // of the text that windowTitle returns, which holds just the placeholder "[*]".
        QCOMPARE(f.form->windowTitle(), title);
        QCOMPARE(log.order, shownAfter);
        // The two are the bar chart and the result table. The information window is not in the MDI
        // area and does not count.
        QCOMPARE(f.form->mdiArea->subWindowList().size(), recalc ? 2 : 0);
        QVERIFY(!oldInfo); // the open window was destroyed, not hidden
        QCOMPARE(bool(f.form->luminaireInfoWindow), recalc && infoOpen);
        // The caption follows the state before the edit and not the window itself. With
        // recalculation off and the information open, it still offers to hide a window that is
        // gone.
        QCOMPARE(f.form->luminaireInfoAction->text(),
                 QString(infoOpen ? "Dölj &Armaturinfo" : "Visa &Armaturinfo"));
        if (!recalc) {
            // The table comes back on request, with the new values.
            f.form->resultTableAction->trigger();
            // The edit logged nothing in these rows, so the table is the only entry.
            QCOMPARE(log.order, QStringList({"table"}));
            if (infoOpen) {
                // The destroyed window stays away: the next choice only turns the caption.
                f.form->luminaireInfoAction->trigger();
                QVERIFY(!f.form->luminaireInfoWindow);
                QCOMPARE(f.form->luminaireInfoAction->text(), QString("Visa &Armaturinfo"));
            }
        }
        // The edit left the project unsaved: New asks first (and is cancelled here).
        f.shown.clear();
        f.form->newAction->trigger();
        QCOMPARE(f.shown, QStringList({"yesno"}));
    }

    void cancelledEditChangesNothing() {
        CommandFixture f;
        f.newProject(2);
        testDocument().state().Unsaved = false;
        // A copy of the whole record, so the comparison below covers every field that its operator
        // looks at, not just those shown in the two dialogs.
        const ProjectRecord before = testDocument().record();
        for (QAction* item : {f.form->system2Action, f.form->projectAction}) {
            f.answer(QDialog::Rejected);
            item->trigger();
        }
        QVERIFY(testDocument().record() == before);
        QVERIFY(!testDocument().state().Unsaved);
        // The bar chart and the table from the new project are still there; an accepted edit
        // without recalculation would have closed them.
        QCOMPARE(f.form->mdiArea->subWindowList().size(), 2);
    }

    // The outdoor values wait in the outdoor dialog, which is never shown here. Accepting the
    // input dialog stores them in the record of the edited system, but only while the Outdoor flag
    // is set.
    void outdoorRecordFilledWhileFlagIsSet() {
        // The outdoor records are global, outside the project record. The guard is declared before
        // the fixture and so is destroyed after it.
        lumora::testing::GlobalsGuard guard;
        CommandFixture f;
        f.newProject(2);
        // Both records start empty, so that 0 poles further down really means that nothing was
        // stored.
        outdoorRecord(1) = OutdoorRecord();
        outdoorRecord(2) = OutdoorRecord();
        OutdoorDialog& outdoor = f.commands->outdoorDialog();
        OutdoorFields fields = outdoor.fields();
        fields.geometry = DoubleSided;
        fields.poles = QStringLiteral("40");
        fields.luminairesPerPole = QStringLiteral("2");
        fields.spacing = QStringLiteral("25");
        outdoor.setFields(fields);

        f.answer(QDialog::Accepted);
        f.form->system2Action->trigger();
        QCOMPARE(outdoorRecord(2).Poles, 0); // not outdoor yet

        testDocument().state().Outdoor = true;
        f.answer(QDialog::Accepted);
        f.form->system2Action->trigger();
        // No message means that the texts in the fields were accepted as numbers.
        QCOMPARE(f.services.messages.texts, QStringList());
        QCOMPARE(outdoorRecord(2).Geometry, int(DoubleSided));
        QCOMPARE(outdoorRecord(2).Poles, 40);
        QCOMPARE(outdoorRecord(2).LumPerPole, 2);
        // With poles on both sides of the road, 40 poles make 20 pairs, and 20 x 25 m is 500 m, or
        // 0.5 km.
        QCOMPARE(outdoorRecord(2).RoadKm, 0.5);
        QCOMPARE(outdoorRecord(1).Poles, 0); // only the system stored
    }

    // In a comparative project the caption starts with the name of the alternative, here "B",
    // because the split after system 1 puts system 2 in the second one. An empty description gives
    // way to "System 2".
    void systemCaption_data() {
        QTest::addColumn<bool>("comparative");
        QTest::addColumn<QString>("descr");
        QTest::addColumn<QString>("caption");
        QTest::newRow("normal") << false << "Korridor"
                                << "Korridor";
        QTest::newRow("normal, cleared") << false << ""
                                         << "System 2";
        QTest::newRow("comparative") << true << "Korridor"
                                     << "B - Korridor";
        QTest::newRow("comparative, cleared") << true << ""
                                              << "B - System 2";
        // Doubled in the item's text, the menu shows one "&" and takes no letter from it.
        QTest::newRow("ampersand") << false << "Kök & matsal"
                                   << "Kök && matsal";
    }
    void systemCaption() {
        QFETCH(bool, comparative);
        QFETCH(QString, descr);
        QFETCH(QString, caption);
        CommandFixture f;
        f.newProject(2);
        if (comparative)
            makeComparative(f, 1);
        f.answers.push_back([=](QDialog& d) {
            inputEdit(d, &SystemInput::description)->setText(descr);
            return int(QDialog::Accepted);
        });
        f.form->system2Action->trigger();
        QCOMPARE(f.form->system2Action->text(), caption);
        // The record keeps the text as typed, with a single "&" or empty; the doubling and the
        // replacement text belong to the menu item alone.
        QCOMPARE(testDocument().record().syst(2).Descr(), descr);
    }

    void editProjectLayout_data() {
        QTest::addColumn<bool>("comparative");
        QTest::addColumn<bool>("confirm");
        QTest::newRow("normal, OK") << false << true;
        QTest::newRow("normal, Cancel") << false << false;
        QTest::newRow("comparative, OK") << true << true;
        QTest::newRow("comparative, Cancel") << true << false;
    }
    // The project dialog serves both for new projects and for editing. While editing, the number
    // of systems and the calculation type are locked, and a comparative project also hides the
    // common cost. The test reads this layout while the dialog is open and checks that it is gone
    // after closing.
    void editProjectLayout() {
        QFETCH(bool, comparative);
        QFETCH(bool, confirm);
        CommandFixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        f.newProject(2);
        if (comparative)
            makeComparative(f, 1);
        testDocument().record().header().setArea(99.5);
        // Set after makeComparative, which would otherwise overwrite it with 1000.
        testDocument().record().syst(1).setCommon(1234.56);
        // Read back from the record, so the final comparison is with the value as stored, whatever
        // its precision.
        const double common = testDocument().record().syst(1).Common();
        testDocument().state().Unsaved = false;
        // The menu command shows this same object, so the widget pointers taken here remain usable
        // while the dialog is open and after it has closed.
        ProjectDialog& dlg = f.commands->projectDialog();
        auto* countLabel = child<QLabel>(&dlg, "countLabel");
        auto* countEdit = child<QLineEdit>(&dlg, "countEdit");
        auto* areaEdit = child<QLineEdit>(&dlg, "areaEdit");
        auto* commonCostLabel = child<QLabel>(&dlg, "commonCostLabel");
        auto* commonCostEdit = child<QLineEdit>(&dlg, "commonCostEdit");
        auto* calculationTypeGroup = child<QWidget>(&dlg, "calculationTypeGroup");

        QWidget* focus = nullptr;
        QString label, count, area, commonText;
        bool locked = false, commonHidden = false;
        f.answers.push_back([&](QDialog& d) {
            // The texts and states have to be copied out here, before the closing key, because the
            // normal layout is back once the dialog has closed.
            return runWithKeys(d, &focus, [&] {
                label = countLabel->text();
                count = countEdit->text();
                area = areaEdit->text();
                commonText = commonCostEdit->text();
                locked = !countEdit->isEnabled() && !calculationTypeGroup->isEnabled() &&
                         !countLabel->isEnabled();
                commonHidden = commonCostEdit->isHidden() && commonCostLabel->isHidden();
                // No field is clicked first, so the letter goes where the dialog put the focus.
                // "Kontor" must become "KontorX", which also shows that the old text was not
                // selected and replaced. The Cancel rows type it too, to show that it is dropped.
                QTest::keyClicks(QApplication::focusWidget(), "X");
                QTest::keyClick(QApplication::focusWidget(),
                                confirm ? Qt::Key_Return : Qt::Key_Escape);
            });
        });
        f.form->projectAction->trigger();

        QCOMPARE(focus, child<QWidget>(&dlg, "projectEdit"));
        QCOMPARE(label, QString(comparative ? "Antal al&ternativ:" : "Antal &system:"));
        QCOMPARE(count, QString("2"));
        QCOMPARE(area, QString("99.5")); // every decimal the record holds
        QVERIFY(locked);
        QCOMPARE(commonHidden, comparative);
        if (!comparative)
            QCOMPARE(commonText, QString("1234.56"));
        // The normal layout again, whichever way the dialog closed.
        QCOMPARE(countLabel->text(), QString("Antal &system:"));
        QVERIFY(countEdit->isEnabled() && calculationTypeGroup->isEnabled() &&
                countLabel->isEnabled());
        // isHidden tells whether the widget itself was hidden. isVisible would be false here in
        // any case, since the dialog is closed.
        QVERIFY(!commonCostEdit->isHidden() && !commonCostLabel->isHidden());

        const auto h = testDocument().record().header();
        QCOMPARE(h.Project(), QString(confirm ? "KontorX" : "Kontor"));
        QCOMPARE(h.Area(), 99.5); // shown unchanged, so stored unchanged
        // The locked count field shows alternatives in one layout and systems in the other;
        // neither number may change in the record when the dialog is accepted.
        QCOMPARE(h.AltNo(), comparative ? 2 : 1);
        QCOMPARE(h.SystNo(), 2);
        QCOMPARE(testDocument().record().syst(1).Common(), common);
        QCOMPARE(testDocument().state().Unsaved, confirm);
    }

    // In the second row alternative 2 starts at system 3, so a mix-up of alternative number and
    // system number shows. In the first row both are 2 and it would go unnoticed.
    void editAlternatives_data() {
        QTest::addColumn<int>("split");
        QTest::addColumn<int>("systems");
        QTest::newRow("one system each") << 1 << 2;
        QTest::newRow("alternative 1 with systems 1 and 2") << 2 << 3;
    }
    void editAlternatives() {
        QFETCH(int, split);
        QFETCH(int, systems);
        CommandFixture f;
        f.newProject(systems);
        makeComparative(f, split);
        // Both totals are taken before the edit, to show that only the alternative whose cost was
        // changed gets a new one.
        const double alt2Cost = testDocument().record().alt(2).TotalCost();
        const double alt1Cost = testDocument().record().alt(1).TotalCost();
        const int opensAlt2 = split + 1;

        QString shownName, shownCost;
        bool countHidden = false;
        f.answers.push_back([&](QDialog& d) {
            shownName = child<QLineEdit>(&d, "nameEdit2")->text();
            shownCost = child<QLineEdit>(&d, "costEdit2")->text();
            countHidden = child<QLabel>(&d, "countHeading")->isHidden() &&
                          child<QLineEdit>(&d, "countEdit1")->isHidden() &&
                          child<QLineEdit>(&d, "countEdit2")->isHidden();
            // The "&" in the new name checks that the captions of the menu items double it while
            // the record does not.
            child<QLineEdit>(&d, "nameEdit1")->setText("A&O");
            child<QLineEdit>(&d, "nameEdit2")->setText("C");
            child<QLineEdit>(&d, "costEdit2")->setText("999");
            return int(QDialog::Accepted);
        });
        f.form->alternativesAction->trigger();

        QCOMPARE(f.shown.last(), QString("alternatives"));
        QVERIFY(countHidden);
        // Row 2 is alternative 2, shown by the system that opens it.
        QCOMPARE(shownName, QString("B"));
        // The field pads the cost on the left to eight characters: four spaces and four digits.
        QCOMPARE(shownCost, QString("    2000"));
        // Each name goes to every system of its alternative and to their menu items; the
        // common cost to the system that opens the alternative, which the calculation uses.
        for (int i = 1; i <= systems; ++i) {
            const QString name = i <= split ? "A&O" : "C";
            QCOMPARE(testDocument().record().syst(i).AltName(), name);
            const auto* item = f.form->findChild<QAction*>(QString("system%1Action").arg(i));
            QVERIFY(item);
            // For system 1 the text becomes "A&&O - System 1".
            QCOMPARE(item->text(),
                     QString(name).replace("&", "&&") + QString(" - System %1").arg(i));
        }
        QCOMPARE(testDocument().record().syst(opensAlt2).Common(), 999.0);
        QCOMPARE(testDocument().record().syst(1).Common(), 1000.0);
        QVERIFY(testDocument().state().Unsaved);
        // Alternative 1 got a new name but no new cost, so its total must be exactly as before.
        QCOMPARE(testDocument().record().alt(1).TotalCost(), alt1Cost);
        QVERIFY(testDocument().record().alt(2).TotalCost() < alt2Cost); // common 2000 -> 999
    }

    // Follows one information window through its life: made by the button, switched to stay on
    // top, closed by its close box, shown again and hidden from the menu. The item's caption has
    // to match at each stage.
    void luminaireInfoCommand() {
        CommandFixture f;
        f.newProject(1);
        QAction* item = f.form->luminaireInfoAction;
        QCOMPARE(item->text(), QString("Visa &Armaturinfo"));

        // The style follows the check mark when the window is made.
        f.form->alwaysOnTopAction->setChecked(false);
        f.form->luminaireInfoButton->click();
        // The form keeps the window as a plain QWidget pointer, so the cast is needed to reach
        // stayOnTop and textView.
        auto* info = qobject_cast<LuminaireInfoWindow*>(f.form->luminaireInfoWindow.data());
        QVERIFY(info && info->isVisible());
        QVERIFY(!info->stayOnTop());
        QCOMPARE(item->text(), QString("Dölj &Armaturinfo"));
        f.form->alwaysOnTopAction->trigger(); // switches the existing window
        QVERIFY(info->stayOnTop());

        // The close box hides it and offers the show command again.
        const QPoint place = info->pos() + QPoint(17, 9);
        info->move(place); // where the user put it
        info->close();
        QVERIFY(!info->isVisible());
        QCOMPARE(item->text(), QString("Visa &Armaturinfo"));

        // The next show brings the same window back where it was, with the project's text as
        // it is now; hide closes it.
        testDocument().record().syst(1).setDescr(QStringLiteral("Ny beskrivning"));
        item->trigger();
        // The same pointer shows that closing only hid the window, unlike a system edit, which
        // destroys it.
        QCOMPARE(f.form->luminaireInfoWindow.data(), static_cast<QWidget*>(info));
        QVERIFY(info->isVisible());
        QCOMPARE(info->pos(), place);
        QVERIFY(info->textView->toPlainText().contains(QStringLiteral("Ny beskrivning")));
        QVERIFY(info->stayOnTop());
        item->trigger();
        QVERIFY(!f.form->luminaireInfoWindow->isVisible());
        QCOMPARE(item->text(), QString("Visa &Armaturinfo"));
    }

    // Tries the key in four situations: without a project, from the main window, from inside the
    // information window and after the project is closed.
    void f2TogglesTheInfoWindowWhereverTheFocusIs() {
        CommandFixture f;
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        const auto f2 = [] {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget()
                                                          : QApplication::activeWindow();
            // In a lambda a failed QVERIFY marks the test as failed but leaves only the lambda;
            // the test function itself runs on.
            QVERIFY(target);
            QTest::keyClick(target, Qt::Key_F2);
        };
        // The pointer is null until the window has been made, so it is checked before isVisible is
        // called.
        const auto infoShown = [&f] {
            return f.form->luminaireInfoWindow && f.form->luminaireInfoWindow->isVisible();
        };
        f2(); // no project: nothing
        QVERIFY(!f.form->luminaireInfoWindow);

        f.newProject(1);
        // The new project has opened windows, so the main window is made active again before the
        // key is sent.
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        f2();
        QVERIFY(infoShown());
        QWidget* info = f.form->luminaireInfoWindow;
        info->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(info));
        // The focus may arrive a little after the activation, so this check is repeated until it
        // holds or times out.
        QTRY_VERIFY(info->isAncestorOf(QApplication::focusWidget()));
        f2(); // from inside the information window
        QVERIFY(!infoShown());
        QCOMPARE(f.form->luminaireInfoAction->text(), QString("Visa &Armaturinfo"));
        f.form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        f2();
        QVERIFY(infoShown());

        testDocument().state().Unsaved = false; // no save question
        f.commands->closeProject();
        QVERIFY(!infoShown());
        f2();
        QVERIFY(!infoShown());
    }

    // A modal dialog keeps the main window's shortcuts from working; F2 still shows and hides
    // the information window, beside the dialog, which stays active. The light source editor,
    // which takes every key for itself, and a plain question.
    void f2WorksInModalDialogs_data() {
        QTest::addColumn<bool>("lampEditor");
        QTest::newRow("light source editor") << true;
        QTest::newRow("question") << false;
    }
    void f2WorksInModalDialogs() {
        QFETCH(bool, lampEditor);
        CommandFixture f;
        f.newProject(1);
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        // Built in both rows but shown only in the question row. It has the form as its parent and
        // is declared after the fixture, so it is destroyed first and the parent does not delete
        // it a second time.
        platform::QuestionDialog question(
            {QStringLiteral("TestQuestion"), QStringLiteral("?"), {QStringLiteral("&Ok")}},
            f.form.get());
        QDialog& modal = lampEditor ? static_cast<QDialog&>(LampEditorDialog::of(*f.form))
                                    : static_cast<QDialog&>(question);
        // Application modality together with show() blocks the other windows as exec() would, but
        // returns at once, so the test can go on sending keys.
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        QVERIFY(QTest::qWaitForWindowActive(&modal));
        QCOMPARE(QApplication::activeModalWidget(), &modal);
        // The key goes to the focus widget only if that is inside the dialog, otherwise to the
        // dialog itself. This way it always starts from the modal window and never from the main
        // window or the information window.
        const auto f2 = [&modal] {
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && modal.isAncestorOf(focus) ? focus : &modal, Qt::Key_F2);
        };
        const auto info = [&f] { return f.form->luminaireInfoWindow.data(); };
        f2();
        QVERIFY(info() && info()->isVisible());
        // Compares the frames, so title bars and borders may not overlap either.
        QVERIFY(!info()->frameGeometry().intersects(modal.frameGeometry()));
        // Showing the information window can take the activation for a moment, so the test waits
        // for the dialog to have it back.
        QTRY_VERIFY(modal.isActiveWindow());
        QCOMPARE(f.form->luminaireInfoAction->text(), QString("Dölj &Armaturinfo"));
        f2();
        QVERIFY(!info()->isVisible());
        QCOMPARE(f.form->luminaireInfoAction->text(), QString("Visa &Armaturinfo"));
        // Left over the dialog while hidden, it comes back beside it.
        info()->move(modal.geometry().topLeft());
        f2();
        QVERIFY(info()->isVisible());
        QVERIFY(!info()->frameGeometry().intersects(modal.frameGeometry()));
        f2();
        // Closes the dialog before the fixture goes, so that no modal window is left to block the
        // next row.
        modal.done(QDialog::Rejected);
    }

    // A window of 400 x 300 beside a dialog on a screen of 1600 x 1000, 8 pixels apart: left,
    // right, below, above, in that order, where there is room; else where it covers least.
    void aWindowGoesBesideTheDialog_data() {
        // The first row: 500 - 8 - 400 = 92 from the left, with the top level with the dialog. On
        // the right side it is 0 + 600 + 8 = 608.
        QTest::addColumn<QRect>("dialog");
        QTest::addColumn<QRect>("placed");
        QTest::newRow("centred: left") << QRect(500, 250, 600, 500) << QRect(92, 250, 400, 300);
        QTest::newRow("at the left edge: right")
            << QRect(0, 250, 600, 500) << QRect(608, 250, 400, 300);
        QTest::newRow("at the right edge: left")
            << QRect(1000, 250, 600, 500) << QRect(592, 250, 400, 300);
        // Level with the dialog the window would reach from 800 to 1100, so it is moved up to 700
        // to end at the screen's lower edge.
        QTest::newRow("at the bottom edge: left, kept on the screen")
            << QRect(500, 800, 600, 200) << QRect(92, 700, 400, 300);
        // Neither side has room, so the window goes to 500 + 8 = 508, below the dialog. In the
        // next row there is no room below either, and it goes above, to 550 - 8 - 300 = 242.
        QTest::newRow("as wide as the screen, at its top: below")
            << QRect(0, 0, 1600, 500) << QRect(0, 508, 400, 300);
        QTest::newRow("as wide as the screen, at its bottom: above")
            << QRect(0, 550, 1600, 450) << QRect(0, 242, 400, 300);
        // Margins of 100 all round: every corner covers 300 x 200, the least there is.
        QTest::newRow("no room anywhere: least covered")
            << QRect(100, 100, 1400, 800) << QRect(0, 700, 400, 300);
    }
    // Tests the placing as plain arithmetic on rectangles; no window is shown, so the result does
    // not depend on the real screen.
    void aWindowGoesBesideTheDialog() {
        QFETCH(QRect, dialog);
        QFETCH(QRect, placed);
        const QRect screen(0, 0, 1600, 1000);
        // Where the window manager would put it, over the dialog's middle.
        QRect window(0, 0, 400, 300);
        window.moveCenter(dialog.center());
        QCOMPARE(placedBeside(window, dialog, screen), placed);
        // The result equals the expected rectangle at this point, so this also shows that the
        // placed window lies wholly on the screen.
        QVERIFY(screen.contains(placed));
    }
};

QTEST_MAIN(EditCommandsTest)
#include "EditCommandsTest.moc"
