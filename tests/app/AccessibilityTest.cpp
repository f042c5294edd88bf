// SPDX-License-Identifier: GPL-3.0-or-later
// Every window and dialog of the program as a screen reader meets it, through the toolkit's
// accessibility interfaces in process: every control the keyboard reaches has a name, every
// window reads as a window, every chart reads as a table of its figures, and Tab leaves every
// table.
#include "CommandFixture.h"
#include "TestDocument.h"
#include "core/NumberFormat.h"

#include "app/SplashWindow.h"
#include "dialogs/AlternativesDialog.h"
#include "dialogs/DefaultValuesDialog.h"
#include "dialogs/LightDataDialog.h"
#include "dialogs/RoomDialog.h"
#include "lamps/LampEditorDialog.h"
#include "platform/Accessibility.h"
#include "platform/HelpWindow.h"
#include "platform/QuestionDialog.h"
#include "printdialogs/PrintPreviewDialog.h"
#include "printdialogs/PrintScopeDialog.h"
#include "printdialogs/PrinterSetupDialog.h"
#include "results/BarChartWindow.h"
#include "results/LifeCycleWindow.h"
#include "results/LuminaireInfoWindow.h"
#include "results/ResultTableWindow.h"
#include "results/SensitivityPage.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

using namespace lumora;
using lumora::platform::QuestionDialog;
using lumora::print::PrinterSetupDialog;
using lumora::print::PrintPreviewDialog;
using lumora::print::PrintScopeDialog;
using lumora::testing::child;
using lumora::testing::CommandFixture;

namespace {

// What a user reaches: a control the Tab key stops at (one that passes the focus on to
// another is not met itself), or a toolbar button.
bool isControl(const QWidget& w) {
    // The focus policy is a set of flags, so the bit test also takes in strong and wheel focus,
    // which include Tab. The toolbar test looks one level up only: a button nested deeper in a
    // toolbar counts only if Tab stops at it.
    return ((w.focusPolicy() & Qt::TabFocus) && !w.focusProxy()) ||
           (qobject_cast<const QAbstractButton*>(&w) && qobject_cast<QToolBar*>(w.parentWidget()));
}

QString describe(const QWidget& w) {
    // Unnamed parts of the toolkit are known by the nearest named widget around them.
    const QWidget* named = &w;
    // Ends at the first named widget or at the topmost one, so `named` is never null, though its
    // name may still be empty.
    while (named->objectName().isEmpty() && named->parentWidget())
        named = named->parentWidget();
    // The four texts go in through one arg() call, so a "%" in an object name is not taken for a
    // place to fill in.
    return QStringLiteral("%1 \"%2\" (in %3) of %4")
        .arg(QString::fromLatin1(w.metaObject()->className()), w.objectName(), named->objectName(),
             w.window()->objectName());
}

// The faults a screen reader would meet in `window`, one line each.
QStringList accessibilityFaults(QWidget& window) {
    // Faults are gathered instead of checked one by one, so a single run lists them all and the
    // walk goes on past the first.
    QStringList faults;
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(&window);
    // A missing interface is reported with role -1. The widgets inside are still walked after
    // either fault.
    if (!top || (top->role() != QAccessible::Window && top->role() != QAccessible::Dialog))
        faults << QStringLiteral("%1 is not a window (role %2)")
                      .arg(describe(window))
                      .arg(top ? int(top->role()) : -1);
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        // isVisibleTo() asks whether the widget would show if `window` did, so a window never
        // shown can be walked too, while the page behind the current tab is passed over.
        // findChildren() also goes down into dialogs parented to `window`; the second test leaves
        // those to a walk of their own.
        if (!w->isVisibleTo(&window) || w->window() != &window)
            continue;
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(w);
        // Without an interface nothing further can be asked of this widget, and `read` must not be
        // used below.
        if (!read) {
            faults << describe(*w) + QStringLiteral(" has no interface");
            continue;
        }
        // A name of blanks alone counts as none, since it would be read as silence.
        if (isControl(*w) && read->text(QAccessible::Name).trimmed().isEmpty())
            faults << describe(*w) + QStringLiteral(" has no name");
        // A chart is known by what it is drawn on: a chart view or the bar diagram's area.
        const bool chart = qobject_cast<QChartView*>(w) ||
                           (qobject_cast<BarChartWindow*>(w->parentWidget()) &&
                            w == static_cast<BarChartWindow*>(w->parentWidget())->chart());
        // From here on only charts are examined.
        if (!chart)
            continue;
        if (!(w->focusPolicy() & Qt::TabFocus))
            faults << describe(*w) + QStringLiteral(" cannot be reached by Tab");
        QAccessibleTableInterface* table = read->tableInterface();
        // The null test comes first so that the counts are asked only of a real table. The
        // continue keeps the first cell from being fetched out of an empty one.
        if (!table || table->rowCount() == 0 || table->columnCount() == 0) {
            faults << describe(*w) + QStringLiteral(" shows no figures");
            continue;
        }
        // The top left cell stands for the whole table: it needs a text, a header cell in each
        // direction, and a description for its row and its column.
        QAccessibleInterface* first = table->cellAt(0, 0);
        QAccessibleTableCellInterface* cell = first ? first->tableCellInterface() : nullptr;
        // value(0) gives null for an empty list where indexing would assert. A non-null `cell`
        // implies a non-null `first`, so the order of these tests matters.
        if (!cell || first->text(QAccessible::Name).isEmpty() ||
            cell->rowHeaderCells().value(0) == nullptr ||
            cell->columnHeaderCells().value(0) == nullptr || table->rowDescription(0).isEmpty() ||
            table->columnDescription(0).isEmpty())
            faults << describe(*w) + QStringLiteral(" has figures without headers");
    }
    return faults;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. Each test makes its own windows,
// so none depends on what an earlier one left behind.
class AccessibilityTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this once before the first test, so the support is in place before any window
    // here is made.
    void initTestCase() { platform::installAccessibility(); }

    void everyWindowAndDialogReadsWhole();
    void chartsReadAsTablesOfTheirFigures();
    void tabLeavesEveryTable();
    void toolbarButtonsAreNamedByTheirShortHint();
    void fieldHintsAreDescriptionsToo();
    void measureChoiceIsNamedByItsLabel();
    void roomChoicesAreNamedByTheirLabels();
    void buildingKindIsNamedByItsLabel();
    void lifeCycleWindowOpensWithItsFirstFieldFocused();

private:
    // A main window with a calculated comparative project of two alternatives (four systems)
    // and every result window open.
    void openEverything(CommandFixture& f);
};

void AccessibilityTest::openEverything(CommandFixture& f) {
    // The answers are used up in the order the dialogs are shown, so they must all be queued
    // before newProject(): the project, then the alternatives, then the systems.
    f.answerComparative(2);
    // Two systems in each of the two alternatives give 2 + 2 = 4, the number of system answers
    // queued below. Change one and the other must follow, since a dialog with no answer left is
    // cancelled.
    f.answers.push_back([](QDialog& d) {
        for (const char* name : {"countEdit1", "countEdit2"})
            child<QLineEdit>(&d, name)->setText(QStringLiteral("2"));
        child<QLineEdit>(&d, "nameEdit1")->setText(QStringLiteral("Lysrör"));
        child<QLineEdit>(&d, "nameEdit2")->setText(QStringLiteral("LED"));
        return int(QDialog::Accepted);
    });
    for (int i = 1; i <= 4; ++i)
        f.answerSystem(QStringLiteral("Lampa %1").arg(i));
    f.commands->newProject();
    // Shows that the scripted answers really led to a project of two alternatives before windows
    // are opened on it.
    QCOMPARE(testDocument().record().header().AltNo(), 2);
    f.form->show();
    // QApplication::focusWidget() is null while no window of the program is active, so the tests
    // that follow the focus rely on this wait.
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.form->showResultTable();
    f.form->showBarChart();
    f.form->showLifeCycleCost();
    f.form->toggleLuminaireInfo();
    // The call above is a toggle; this makes sure it opened the window and did not close it.
    QVERIFY(f.form->luminaireInfoWindow);
}

void AccessibilityTest::everyWindowAndDialogReadsWhole() {
    CommandFixture f;
    openEverything(f);
    f.commands->makeDialogs();
    f.form->defaultValuesDialog();
    LampEditorDialog::of(*f.form);

    // Every dialog as it is shown, also those made for this walk.
    auto* alternatives = new AlternativesDialog(2, f.form.get());
    new LightDataDialog(f.form.get());
    // The room dialog with a group chosen, so that its room types are there to be read.
    auto* room = new RoomDialog(f.form.get());
    room->setValues(RoomInputTexts{QStringLiteral("SKOLOR"),
                                   QStringLiteral("Klassrum"),
                                   QStringLiteral("presence"),
                                   QStringLiteral("60"),
                                   {},
                                   {}});
    new QuestionDialog({QStringLiteral("question"),
                        QStringLiteral("Fråga?"),
                        {QStringLiteral("&Ja"), QStringLiteral("&Nej")}},
                       f.form.get());
    new PrintScopeDialog(f.form.get());
    new PrinterSetupDialog(f.form.get());
    QPrinter printer;
    // Only the controls of the preview are read, so the first callback draws nothing.
    new PrintPreviewDialog(
        printer, [](QPrinter&) {}, [] { return false; }, f.form.get());
    Q_UNUSED(alternatives);

    QStringList faults;
    // The search is recursive and must come after every dialog above was made.
    for (QDialog* dialog : f.form->findChildren<QDialog*>()) {
        dialog->show();
        // The walk itself would accept a hidden dialog; showing it first lets the work done on
        // showing happen before the names are read. Each is hidden again before the next one comes
        // up.
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        faults << accessibilityFaults(*dialog);
        dialog->hide();
    }
    faults << accessibilityFaults(*f.form);
    // The walk of the main window takes only widgets whose window() is the main window, so this
    // one is walked by itself.
    faults << accessibilityFaults(*f.form->luminaireInfoWindow);
    // The life-cycle window's second page too.
    auto* lifeCycle = f.form->mdiArea->findChild<LifeCycleWindow*>();
    QVERIFY(lifeCycle);
    // A page that is not current is hidden and was skipped by the walk above. Walking the main
    // window again may list a fault outside the pages twice, which does not matter, as the list
    // has to be empty.
    lifeCycle->pages->setCurrentWidget(lifeCycle->sensitivityPage);
    faults << accessibilityFaults(*f.form);

    platform::HelpWindow help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    faults << accessibilityFaults(help);
    SplashWindow about;
    // Walked without being shown, which works because visibility is judged relative to the window
    // itself.
    faults << accessibilityFaults(about);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void AccessibilityTest::chartsReadAsTablesOfTheirFigures() {
    // The figures themselves, cell by cell under their headers: the bar diagram's yearly cost
    // per alternative and component, the curve's cost per year, the tornado's cases.
    CommandFixture f;
    openEverything(f);
    auto* bars = f.form->mdiArea->findChild<BarChartWindow*>();
    QVERIFY(bars);
    // Interfaces handed out by QAccessible belong to its cache; the test must not delete them.
    QAccessibleTableInterface* barTable =
        QAccessible::queryAccessibleInterface(bars->chart())->tableInterface();
    QVERIFY(barTable);
    QCOMPARE(barTable->rowCount(), 2);
    // Rows count from 0 and alternatives from 1, so row 1 is alternative 2 and is compared with
    // alt(2) below.
    QCOMPARE(barTable->rowDescription(1), QStringLiteral("Alternativ 2"));
    QCOMPARE(barTable->columnCount(), 5);
    // The total is the last of the five columns, at index 4.
    QCOMPARE(barTable->columnDescription(4), QStringLiteral("Totalt"));
    const double total = testDocument().record().alt(2).TotalCost();
    QCOMPARE(barTable->cellAt(1, 4)->text(QAccessible::Name),
             clientFigure(total, ClientUnit::Kronor));

    auto* lifeCycle = f.form->mdiArea->findChild<LifeCycleWindow*>();
    QAccessibleInterface* curve = QAccessible::queryAccessibleInterface(lifeCycle->chartView);
    QCOMPARE(curve->text(QAccessible::Name), QStringLiteral("Diskonterad ackumulerad kostnad"));
    const int years = lifeCycle->result().options.years;
    // The curve starts at year 0, so a period of n years has n + 1 rows and row n is year n.
    QCOMPARE(curve->tableInterface()->rowCount(), years + 1);
    QCOMPARE(curve->tableInterface()->columnCount(), 2);
    QCOMPARE(curve->tableInterface()->rowDescription(years), QStringLiteral("År %1").arg(years));
    // The last figure of the second unit belongs in the last row of column 1, as both units and
    // columns count from 0.
    const double last = lifeCycle->result().units[1].figures.cumulative.back();
    QCOMPARE(curve->tableInterface()->cellAt(years, 1)->text(QAccessible::Name),
             clientFigure(last, ClientUnit::Kronor));
    // A shorter period: the table follows the curve.
    lifeCycle->yearsEdit->setText(QStringLiteral("5"));
    // Years 0 to 5 make 6 rows. `curve` was fetched before the change, so the interface has to
    // read the chart anew and not keep the old figures.
    QCOMPARE(curve->tableInterface()->rowCount(), 6);
    // 6 rows of 2 columns: the children are the 12 figures, with no header cells among them.
    QCOMPARE(curve->childCount(), 12);

    lifeCycle->pages->setCurrentWidget(lifeCycle->sensitivityPage);
    QAccessibleInterface* tornado =
        QAccessible::queryAccessibleInterface(lifeCycle->sensitivityPage->tornadoView);
    QAccessibleTableInterface* cases = tornado->tableInterface();
    QCOMPARE(cases->rowCount(), 7);
    QCOMPARE(cases->columnCount(), 3);
    // The base value stands in the middle of the three columns.
    QCOMPARE(cases->columnDescription(1), QStringLiteral("Basvärde"));
    // The name ends with the measure now chosen, so a listener can tell which figure the cases
    // vary.
    QVERIFY(tornado->text(QAccessible::Name)
                .endsWith(lifeCycle->sensitivityPage->measureCombo->currentText()));
}

void AccessibilityTest::tabLeavesEveryTable() {
    CommandFixture f;
    openEverything(f);
    auto* lifeCycle = f.form->mdiArea->findChild<LifeCycleWindow*>();
    // Both pages have been current once before the tables are looked up.
    lifeCycle->pages->setCurrentWidget(lifeCycle->sensitivityPage);
    lifeCycle->pages->setCurrentIndex(0);
    const QList<QTableView*> tables = f.form->findChildren<QTableView*>();
    // The exact count keeps the loop below from passing with nothing to test, and makes a newly
    // added table show up here.
    QCOMPARE(tables.size(), 2); // the life-cycle figures and the sensitivity figures
    for (QTableView* table : tables) {
        // A widget on a hidden page cannot take the focus, so the page holding this table is
        // brought forward first: index 1 for the sensitivity page, 0 otherwise.
        lifeCycle->pages->setCurrentWidget(
            lifeCycle->pages->widget(lifeCycle->sensitivityPage->isAncestorOf(table) ? 1 : 0));
        for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
            // Set anew for each key, because the key before it moved the focus away.
            table->setFocus(Qt::OtherFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), table);
            // A QTableView by default uses Tab to go from cell to cell. With a current cell there
            // is a next one to go to, so the test fails if the table keeps the key for itself.
            table->setCurrentIndex(table->model()->index(0, 0));
            QTest::keyClick(table, key);
            // isAncestorOf() is false for the table itself, so both tests are needed: the focus
            // may be neither on the table nor on anything inside it.
            QVERIFY2(!table->isAncestorOf(QApplication::focusWidget()) &&
                         QApplication::focusWidget() != table,
                     qPrintable(table->objectName()));
        }
    }
}

void AccessibilityTest::toolbarButtonsAreNamedByTheirShortHint() {
    CommandFixture f;
    const struct {
        QToolButton* button;
        const char* name;
    } cases[] = {{f.form->newButton, "Nytt"},
                 {f.form->openButton, "Öppna"},
                 {f.form->saveButton, "Spara"},
                 {f.form->printButton, "Utskrift"},
                 {f.form->tableButton, "Tabell"},
                 {f.form->barChartButton, "Stapeldiagram"},
                 {f.form->luminaireInfoButton, "Armaturinfo"},
                 {f.form->lifeCycleButton, "Livscykelkostnad"},
                 {f.form->exitButton, "Avsluta"}};
    for (const auto& c : cases) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(c.button);
        QCOMPARE(read->text(QAccessible::Name), QString::fromUtf8(c.name));
        // The longer status tip becomes the description, without any blanks around it.
        QCOMPARE(read->text(QAccessible::Description), c.button->statusTip().trimmed());
    }
}

void AccessibilityTest::fieldHintsAreDescriptionsToo() {
    CommandFixture f;
    openEverything(f);
    auto* lifeCycle = f.form->mdiArea->findChild<LifeCycleWindow*>();
    QAccessibleInterface* years = QAccessible::queryAccessibleInterface(lifeCycle->yearsEdit);
    QCOMPARE(years->text(QAccessible::Description), lifeCycle->yearsEdit->statusTip());
    // The yearsEdit status tip serves as its tooltip as well; the save button at the end shows
    // that a different tooltip of its own is kept.
    QCOMPARE(lifeCycle->yearsEdit->toolTip(), lifeCycle->yearsEdit->statusTip());
    // A hint changed after the control was shown is read once the control takes the focus.
    lifeCycle->escalationEdit->setStatusTip(QStringLiteral("Ny ledtext."));
    lifeCycle->escalationEdit->setFocus(Qt::TabFocusReason);
    // Retried, since the focus may arrive only after events have been processed.
    QTRY_COMPARE(QAccessible::queryAccessibleInterface(lifeCycle->escalationEdit)
                     ->text(QAccessible::Description),
                 QStringLiteral("Ny ledtext."));
    // A tooltip of the control's own stays.
    QCOMPARE(f.form->saveButton->toolTip(), QStringLiteral("Spara"));
}

void AccessibilityTest::measureChoiceIsNamedByItsLabel() {
    CommandFixture f;
    openEverything(f);
    auto* page = f.form->mdiArea->findChild<SensitivityPage*>();
    page->ensureCalculated();
    // The choice of index 1 below needs at least two measures.
    QVERIFY(page->measureCombo->count() > 1);
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(page->measureCombo);
    QCOMPARE(read->role(), QAccessible::ComboBox);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Visa"));
    page->measureCombo->setCurrentIndex(1);
    // The same interface is read after the choice changed: the value follows the choice, while the
    // name checked above is the label.
    QCOMPARE(read->text(QAccessible::Value), page->measureCombo->itemText(1));
}

// The life-cycle window's building kind is named by its label, not by the kind chosen.
void AccessibilityTest::buildingKindIsNamedByItsLabel() {
    CommandFixture f;
    f.newProject(1);
    // Declared after the fixture, so it is destroyed before the main window and the document it
    // was given are put back. It is never shown; the names must be there without that.
    LifeCycleWindow window(f.form->document());
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(window.buildingKindCombo);
    QCOMPARE(read->role(), QAccessible::ComboBox);
    QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Byggnadstyp"));
    // A new project has no building kind chosen, and the value says so in words.
    QCOMPARE(read->text(QAccessible::Value), QStringLiteral("(ingen)"));
}

void AccessibilityTest::roomChoicesAreNamedByTheirLabels() {
    RoomDialog room;
    // Given as stored texts, not as shown ones: "SKOLOR" is read out as "Skolor" and "presence" as
    // "Närvarostyrning". The limit expected below is in none of them, so the dialog fills it in
    // itself.
    room.setValues(RoomInputTexts{QStringLiteral("SKOLOR"),
                                  QStringLiteral("Klassrum"),
                                  QStringLiteral("presence"),
                                  {},
                                  {},
                                  {}});
    const struct {
        const char* control;
        QAccessible::Role role;
        const char* name;
        const char* value;
    } cases[] = {
        {"groupCombo", QAccessible::ComboBox, "Lokaltyp", "Skolor"},
        {"typeCombo", QAccessible::ComboBox, "Rumstyp", "Klassrum"},
        {"controlCombo", QAccessible::ComboBox, "Styrning", "Närvarostyrning"},
        // An edit field is named by its label as the toolkit reads it, colon and all.
        {"limitEdit", QAccessible::EditableText, "Gränsvärde:", "15 kWh/m²/år vid 2000 h/år"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* read =
            QAccessible::queryAccessibleInterface(child<QWidget>(&room, c.control));
        QCOMPARE(read->role(), c.role);
        QCOMPARE(read->text(QAccessible::Name), QString::fromUtf8(c.name));
        QCOMPARE(read->text(QAccessible::Value), QString::fromUtf8(c.value));
    }
}

void AccessibilityTest::lifeCycleWindowOpensWithItsFirstFieldFocused() {
    CommandFixture f;
    f.newProject(1);
    f.form->show();
    QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
    f.form->showLifeCycleCost();
    auto* lifeCycle = f.form->mdiArea->findChild<LifeCycleWindow*>();
    QVERIFY(lifeCycle);
    // Nothing here sets the focus, so opening the window has to do it. The cast gives both sides
    // the same type, which the macro requires.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(lifeCycle->yearsEdit));
}

// Supplies main() with an application object. The moc file has to be included because the Q_OBJECT
// class is declared in this source file.
QTEST_MAIN(AccessibilityTest)
#include "AccessibilityTest.moc"
