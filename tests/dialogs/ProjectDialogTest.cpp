// SPDX-License-Identifier: GPL-3.0-or-later
// The project description dialog: defaults and storing a new project, the type switch, the key
// filters, the show-time reset for New and the edit layout that it must leave alone.
#include "dialogs/ProjectDialog.h"
#include "OkKeys.h"
#include "RandomFields.h"
#include "TestDocument.h"
#include "WidgetTestSupport.h"
#include "core/Errors.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/UpDown.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLayout>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <random>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::child;
using lumora::testing::GlobalsGuard;

namespace {

// The dialog's controls, found by name.
struct Controls {
    // Looks each control up once by object name. The pointers are not owned and hold only as long
    // as the dialog lives, so a Controls must not outlast its dialog.
    explicit Controls(const ProjectDialog& dlg)
        : projectEdit(child<FilteredEdit>(&dlg, "projectEdit")),
          designerEdit(child<FilteredEdit>(&dlg, "designerEdit")),
          calculationTypeGroup(child<RadioGroup>(&dlg, "calculationTypeGroup")),
          countLabel(child<QLabel>(&dlg, "countLabel")),
          countEdit(child<FilteredEdit>(&dlg, "countEdit")),
          countUpDown(child<UpDown>(&dlg, "countUpDown")),
          areaEdit(child<FilteredEdit>(&dlg, "areaEdit")),
          commonCostLabel(child<QLabel>(&dlg, "commonCostLabel")),
          commonCostEdit(child<FilteredEdit>(&dlg, "commonCostEdit")),
          okButton(child<QPushButton>(&dlg, "okButton")),
          helpButton(child<QPushButton>(&dlg, "helpButton")) {}
    FilteredEdit* projectEdit;
    FilteredEdit* designerEdit;
    RadioGroup* calculationTypeGroup;
    QLabel* countLabel;
    FilteredEdit* countEdit;
    UpDown* countUpDown;
    FilteredEdit* areaEdit;
    QLabel* commonCostLabel;
    FilteredEdit* commonCostEdit;
    QPushButton* okButton;
    QPushButton* helpButton;
};

// New project's values for the given settings, dated today.
ProjectInput newInput() {
    return newProjectInput(settingsRecord(), QDate::currentDate());
}

// What New and Edit project do with the dialog's values after OK.
void storeNew(const ProjectDialog& dlg) {
    // Writes to the shared test document, so a test that calls this holds a GlobalsGuard.
    storeNewProject(dlg.values(), settingsRecord(), testDocument().record());
}
void storeEdited(const ProjectDialog& dlg) {
    // Takes no settings, unlike `storeNew`: an edited project keeps its own calculation method
    // even when the settings name another.
    storeEditedProject(dlg.values(), testDocument().record());
}

// Shows the dialog as the program does (selectNormalType runs) and waits until it can take keys.
bool showActive(ProjectDialog& dlg) {
    // Key clicks and focus checks need an active window, so callers verify the result before they
    // go on.
    dlg.show();
    return QTest::qWaitForWindowActive(&dlg);
}

// Replaces the text of `edit` by typing, as a user would.
void retype(QLineEdit* edit, const QString& text) {
    // The typed characters pass the field's key filter, which `setText` would not show. An empty
    // `text` just leaves the field cleared, which the "empty fields" row uses.
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Clicks a type choice on its round button, as a user would.
void chooseType(ProjectDialog& dlg, int index) {
    QRadioButton* b = Controls(dlg).calculationTypeGroup->item(index);
    // The point lies 8 pixels in from the left edge at half height, where a radio button has its
    // indicator in a left-to-right layout. The middle of a wide button could fall beside its text
    // and miss.
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

} // namespace

// The document and the settings are globals that outlive each test, so the tests that store into
// them take a GlobalsGuard first. Each test builds its own dialog, so one dialog's layout never
// reaches the next test.
class ProjectDialogTest : public QObject {
    Q_OBJECT
private slots:
    void controlsCarryTheirNames();
    void defaultsGiveANormalOneSystemProject();
    void getValuesReadsTypedFields_data();
    void getValuesReadsTypedFields();
    void comparativeSwitchRelabelsRefillsAndFocuses();
    void comparativeStoreSetsOnlyAltNo();
    void comparativeTakesTypedOne();
    void comparativeCountTakesTypedDigit();
    void nextNewStartsAtProjectName();
    void nextEditStartsAtProjectName();
    void restoreFromMinimisedKeepsTypeCountAndFocus();
    void keyFiltersBeepOnRefusedCharacters_data();
    void keyFiltersBeepOnRefusedCharacters();
    void emptyCountFailsAfterTextsAreStored();
    void showForNewResetsToNormal();
    void editLayoutComparativeSurvivesShowAndEnds();
    void editNormalShowsStoredValuesAndWritesThemBack();
    void editConfirmedUnchangedKeepsEveryByte();
    void storedAreaComesBackUnchanged();
    void buttonsAnswerEnterEscAndHelp();
};

void ProjectDialogTest::controlsCarryTheirNames() {
    ProjectDialog dlg;
    const Controls c(dlg);
    QCOMPARE(c.countUpDown->buddy(), c.countEdit);
    QCOMPARE(child<QLabel>(&dlg, "countLabel")->text(), QStringLiteral("Antal &system:"));
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Projektbeskrivning"));
    QCOMPARE(c.areaEdit->statusTip(),
             QStringLiteral("Lokalytans storlek i det belysta rummet. Kan sättas till 0."));
    // Read before any `setValues`: a freshly built dialog already stands at a normal project with
    // one system.
    QCOMPARE(c.countEdit->text(), QStringLiteral("1"));
    QVERIFY(!dlg.values().comparative);
    QVERIFY(c.okButton->isDefault());
}

void ProjectDialogTest::defaultsGiveANormalOneSystemProject() {
    GlobalsGuard guard;
    // The settings and the record get values that differ from a new project's, so a field that
    // storing leaves alone shows up in the comparisons below.
    settingsRecord().setDesigner("Eva Ek");
    settingsRecord().setCalcMethod(2);
    // `h` is a view of the record's header and not a copy: the values read through it after the
    // store are the newly stored ones.
    ProjectHeaderRef h = testDocument().record().header();
    h.setProject("gammalt");
    h.setSystNo(5);
    h.setAltNo(3);
    h.setArea(77);
    testDocument().record().syst(1).setCommon(99);

    ProjectDialog dlg;
    const Controls c(dlg);
    // Text left in the field by earlier use; `setValues` has to empty it, or it would be stored as
    // the new project's name.
    c.projectEdit->setText("kvar från förra");
    dlg.setValues(newInput());
    storeNew(dlg);

    // The Swedish short date, whatever the locale the tests run in.
    QCOMPARE(h.Project(), QString());
    QCOMPARE(h.Descr(), QString());
    QCOMPARE(h.Date(), QDate::currentDate().toString(Qt::ISODate));
    QCOMPARE(h.Name(), QStringLiteral("Eva Ek"));
    QCOMPARE(h.Area(), 0.0);
    // The old record had 3 alternatives and 5 systems; a normal project with one system brings
    // both down to 1.
    QCOMPARE(h.AltNo(), 1);
    QCOMPARE(h.SystNo(), 1);
    QCOMPARE(testDocument().record().syst(1).Common(), 0.0);
    // The calculation method has no control among those used here; the stored 2 comes from the
    // settings set above.
    QCOMPARE(int(h.CalcMethod()), 2);
}

void ProjectDialogTest::getValuesReadsTypedFields_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("common");
    QTest::addColumn<double>("storedArea");
    QTest::addColumn<double>("storedCommon");
    QTest::newRow("whole numbers") << "120"
                                   << "4500" << 120.0 << 4500.0;
    QTest::newRow("fraction kept") << "0"
                                   << "12.50" << 0.0 << 12.5;
    // The text is converted as a whole or not at all: "12 kr" gives 0 and not 12.
    QTest::newRow("unit makes it 0") << "35"
                                     << "12 kr" << 35.0 << 0.0;
    // An empty area or common cost counts as 0, whereas an empty count makes the store throw; see
    // `emptyCountFailsAfterTextsAreStored`.
    QTest::newRow("empty fields") << ""
                                  << "" << 0.0 << 0.0;
    // The area keeps a typed decimal comma: 45,5 m² is never 455 m².
    QTest::newRow("area with a decimal comma") << "45,5"
                                               << "0" << 45.5 << 0.0;
    QTest::newRow("area with a decimal point") << "0.5"
                                               << "0" << 0.5 << 0.0;
}

void ProjectDialogTest::getValuesReadsTypedFields() {
    QFETCH(QString, area);
    QFETCH(QString, common);
    QFETCH(double, storedArea);
    QFETCH(double, storedCommon);
    GlobalsGuard guard;
    ScopedTestServices services;
    ProjectDialog dlg;
    const Controls c(dlg);
    dlg.setValues(newInput());
    QVERIFY(showActive(dlg));
    retype(c.projectEdit, "Kv. Tallen");
    // The count takes one digit only, so the 1 that `setValues` put there must be cleared before
    // the 4 can go in; `retype` does that.
    retype(c.countEdit, "4");
    retype(c.areaEdit, area);
    retype(c.commonCostEdit, common);
    storeNew(dlg);
    const ProjectHeaderRef h = testDocument().record().header();
    QCOMPARE(h.Project(), QStringLiteral("Kv. Tallen"));
    QCOMPARE(h.SystNo(), 4);
    QCOMPARE(h.Area(), storedArea);
    QCOMPARE(testDocument().record().syst(1).Common(), storedCommon);
    // The filters accept every character in these rows, the decimal comma and the letters of "12
    // kr" included.
    QCOMPARE(services.beeper.count, 0);
}

void ProjectDialogTest::comparativeSwitchRelabelsRefillsAndFocuses() {
    ScopedTestServices services;
    ProjectDialog dlg;
    const Controls c(dlg);
    dlg.setValues(newInput());
    QVERIFY(showActive(dlg));
    // The focus starts away from the count, so finding it there after the switch shows that the
    // switch moved it.
    c.projectEdit->setFocus();
    const QSize size = dlg.size();

    chooseType(dlg, 1);
    QCOMPARE(c.calculationTypeGroup->selectedIndex(), 1);
    // Hiding the common cost only marks the layout as outdated. Activating it now applies the
    // change, so the size comparison sees the finished layout.
    dlg.layout()->activate();
    QCOMPARE(dlg.size(), size); // a fixed border: hiding the common cost keeps the size
    QCOMPARE(c.countLabel->text(), QStringLiteral("Antal al&ternativ:"));
    // A comparison starts from two alternatives, so the switch replaces the 1 that stood for one
    // system.
    QCOMPARE(c.countEdit->text(), QStringLiteral("2"));
    QVERIFY(!c.commonCostEdit->isVisible());
    QVERIFY(!c.commonCostLabel->isVisible());
    // The focus may move only after the click has returned, hence the waiting comparison.
    QTRY_COMPARE(QApplication::focusWidget(), c.countEdit);
    // The arrows now step between 2 and 6.
    QTest::mouseClick(c.countUpDown->downButton(), Qt::LeftButton);
    // 2 is the lower limit, so a step down from it changes nothing.
    QCOMPARE(c.countEdit->text(), QStringLiteral("2"));
    // Six steps up from 2 would reach 8 without a limit; the count has to stop at 6.
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(c.countUpDown->upButton(), Qt::LeftButton);
    QCOMPARE(c.countEdit->text(), QStringLiteral("6"));

    // Moved away again, so that the switch back to normal must also bring the focus to the count.
    c.projectEdit->setFocus();
    chooseType(dlg, 0);
    QCOMPARE(c.countLabel->text(), QStringLiteral("Antal &system:"));
    QCOMPARE(c.countEdit->text(), QStringLiteral("1"));
    QVERIFY(c.commonCostEdit->isVisible());
    QVERIFY(c.commonCostLabel->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), c.countEdit);
    // Back in the normal form the lower limit is 1 again, and a step down from 1 stays there.
    QTest::mouseClick(c.countUpDown->downButton(), Qt::LeftButton);
    QCOMPARE(c.countEdit->text(), QStringLiteral("1"));
}

void ProjectDialogTest::comparativeStoreSetsOnlyAltNo() {
    GlobalsGuard guard;
    // Neither 4 systems nor a common cost of 250 is what a new normal project stores, which is 1
    // and 0, so any write to them by the comparative store would be noticed.
    testDocument().record().header().setSystNo(4);
    testDocument().record().syst(1).setCommon(250);
    ProjectDialog dlg;
    const Controls c(dlg);
    dlg.setValues(newInput());
    QVERIFY(showActive(dlg));
    chooseType(dlg, 1);
    // One step up from the 2 that the switch filled in gives 3.
    QTest::keyClick(c.countEdit, Qt::Key_Up); // the up-down's arrow key in the field
    QCOMPARE(c.countEdit->text(), QStringLiteral("3"));
    storeNew(dlg);
    const ProjectHeaderRef h = testDocument().record().header();
    QCOMPARE(h.AltNo(), 3);
    // Storing a comparison writes the number of alternatives and leaves the system count and the
    // common cost in the record untouched.
    QCOMPARE(h.SystNo(), 4);
    QCOMPARE(testDocument().record().syst(1).Common(), 250.0);
}

// The arrows stop at 2 in a comparison, but the lower limit binds only them: a typed 1 is accepted
// without a beep and stored.
void ProjectDialogTest::comparativeTakesTypedOne() {
    GlobalsGuard guard;
    ScopedTestServices services;
    ProjectDialog dlg;
    const Controls c(dlg);
    dlg.setValues(newInput());
    QVERIFY(showActive(dlg));
    chooseType(dlg, 1);
    // The keys below go to whichever widget has the focus, so the count must have received it
    // first.
    QTRY_COMPARE(QApplication::focusWidget(), c.countEdit);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), '1');
    QCOMPARE(c.countEdit->text(), QStringLiteral("1"));
    QCOMPARE(services.beeper.count, 0);
    storeNew(dlg);
    QCOMPARE(testDocument().record().header().AltNo(), 1);
}

void ProjectDialogTest::keyFiltersBeepOnRefusedCharacters_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");
    // 0, 7 and x are refused with a beep each, which makes three; only the 5 gets in.
    QTest::newRow("count refuses 0, 7 and letters") << "countEdit"
                                                    << "07x5"
                                                    << "5" << 3;
    // The 4 is stopped by the field's length and not by its key filter, so it vanishes without a
    // beep.
    QTest::newRow("count holds one digit") << "countEdit"
                                           << "34"
                                           << "3" << 0;
    QTest::newRow("area refuses a letter") << "areaEdit"
                                           << "12.5a"
                                           << "12.5" << 1;
    // The comma is entered as a point, giving 4.5. The second comma and the second decimal are
    // then refused, one beep each.
    QTest::newRow("area refuses a second separator and decimal") << "areaEdit"
                                                                 << "4,5,5"
                                                                 << "4.5" << 2;
    // As with the count, characters beyond the field's length are dropped silently: ten typed,
    // eight kept, no beep.
    QTest::newRow("area holds eight characters") << "areaEdit"
                                                 << "1234567890"
                                                 << "12345678" << 0;
    QTest::newRow("common takes anything") << "commonCostEdit"
                                           << "12 kr"
                                           << "12 kr" << 0;
}

void ProjectDialogTest::keyFiltersBeepOnRefusedCharacters() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(int, beeps);
    ScopedTestServices services;
    ProjectDialog dlg;
    const Controls c(dlg);
    // Shown without `setValues`, so whatever the field holds at first is cleared below before
    // typing begins.
    QVERIFY(showActive(dlg));
    auto* edit = child<FilteredEdit>(&dlg, field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(edit->text(), result);
    QCOMPARE(services.beeper.count, beeps);
}

// Storing is not all or nothing. The name and the area are written before the count is converted,
// so the exception leaves them changed in the record. A caller that catches it must not take the
// record to be as it was.
void ProjectDialogTest::emptyCountFailsAfterTextsAreStored() {
    GlobalsGuard guard;
    ProjectDialog dlg;
    const Controls c(dlg);
    dlg.setValues(newInput());
    c.projectEdit->setText("Skolan");
    c.areaEdit->setText("40");
    // `clear()` sets the empty text directly, without keys, and the dialog is never shown, so
    // nothing but the conversion in the store meets the empty count.
    c.countEdit->clear();
    try {
        storeNew(dlg);
        // Reached only if the store does not throw; QFAIL then records the failure and returns
        // from the test.
        QFAIL("an empty count must not convert");
    } catch (const ConversionError& e) {
        QCOMPARE(e.message(), QStringLiteral("'' is not a valid integer value"));
    }
    QCOMPARE(testDocument().record().header().Project(), QStringLiteral("Skolan"));
    QCOMPARE(testDocument().record().header().Area(), 40.0);
}

void ProjectDialogTest::comparativeCountTakesTypedDigit() {
    ScopedTestServices services;
    ProjectDialog dlg;
    const Controls c(dlg);
    dlg.setValues(newInput());
    QVERIFY(showActive(dlg));
    chooseType(dlg, 1);
    QTRY_COMPARE(QApplication::focusWidget(), c.countEdit);
    // The field holds one digit and already shows 2, so the 4 gets in only if the switch left the
    // old text selected. Otherwise the length limit would swallow the key.
    QTest::keyClick(QApplication::focusWidget(), '4');
    QCOMPARE(c.countEdit->text(), QStringLiteral("4"));
    QCOMPARE(services.beeper.count, 0);
}

void ProjectDialogTest::nextNewStartsAtProjectName() {
    GlobalsGuard guard;
    ScopedTestServices services;
    ProjectDialog dlg;
    const Controls c(dlg);
    dlg.setValues(newInput());
    QVERIFY(showActive(dlg));
    // The dialog is closed with the focus in its last text field. A dialog that is reused would
    // otherwise reopen there.
    c.commonCostEdit->setFocus(Qt::TabFocusReason);
    dlg.reject();

    dlg.setValues(newInput()); // the next New
    QVERIFY(showActive(dlg));
    QTRY_COMPARE(QApplication::focusWidget(), c.projectEdit);
    QTest::keyClicks(QApplication::focusWidget(), "Kv");
    QCOMPARE(c.projectEdit->text(), QStringLiteral("Kv"));
    // Had the focus stayed behind, "Kv" would have landed here, in a field that takes any
    // character.
    QCOMPARE(c.commonCostEdit->text(), QStringLiteral("0"));
}

void ProjectDialogTest::nextEditStartsAtProjectName() {
    GlobalsGuard guard;
    ScopedTestServices services;
    testDocument().record().header().setProject("Kontor");
    ProjectDialog dlg;
    const Controls c(dlg);
    dlg.setEditValues(projectInputOf(testDocument().record()));
    QVERIFY(showActive(dlg));
    QTRY_COMPARE(QApplication::focusWidget(), c.projectEdit);
    // At most ten Tabs: if the area cannot be reached, the loop ends and the comparison after it
    // fails, where an open loop would hang.
    for (int tabs = 0; tabs < 10 && QApplication::focusWidget() != c.areaEdit; ++tabs)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.areaEdit);
    QTest::keyClick(c.areaEdit, Qt::Key_Escape);
    QVERIFY(!dlg.isVisible());
    // Each `setEditValues` is paired with an `endEdit` once the dialog has closed, after a cancel
    // as well as after OK, so that the edit layout does not stay on.
    dlg.endEdit();

    dlg.setEditValues(projectInputOf(testDocument().record())); // the next Redigera > Projektdialog
    QVERIFY(showActive(dlg));
    QTRY_COMPARE(QApplication::focusWidget(), c.projectEdit);
    QVERIFY(!c.projectEdit->hasSelectedText()); // typing adds to the stored name
    // The blank and the B go in at the end of the text: "Kontor" becomes "Kontor B". A selected
    // text would have been replaced.
    QTest::keyClicks(QApplication::focusWidget(), " B");
    QCOMPARE(c.projectEdit->text(), QStringLiteral("Kontor B"));
    QCOMPARE(services.beeper.count, 0);
    dlg.reject();
    dlg.endEdit();
}

void ProjectDialogTest::restoreFromMinimisedKeepsTypeCountAndFocus() {
    ProjectDialog dlg;
    const Controls c(dlg);
    dlg.setValues(newInput());
    QVERIFY(showActive(dlg));
    chooseType(dlg, 1);
    // 3 differs from both starting values, 1 for systems and 2 for alternatives, so a reset on
    // restoring would show whichever form it chose.
    retype(c.countEdit, QStringLiteral("3"));
    c.areaEdit->setFocus(Qt::TabFocusReason);
    // A restored window is shown again, and the reset to a normal project that belongs to opening
    // must not run then: it would lose the type, the count and the place of the focus.
    lumora::testing::minimiseAndRestore(dlg);
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
    QCOMPARE(c.calculationTypeGroup->selectedIndex(), 1);
    QCOMPARE(c.countLabel->text(), QStringLiteral("Antal al&ternativ:"));
    QCOMPARE(c.countEdit->text(), QStringLiteral("3"));
    QCOMPARE(QApplication::focusWidget(), c.areaEdit);
    QVERIFY(dlg.values().comparative);
    dlg.reject();
}

void ProjectDialogTest::showForNewResetsToNormal() {
    ProjectDialog dlg;
    const Controls c(dlg);
    dlg.setValues(newInput());
    QVERIFY(showActive(dlg));
    // The same dialog serves one New after another, so this choice is still set when it closes and
    // the next opening has to undo it.
    chooseType(dlg, 1); // a comparative New
    dlg.accept();
    // The focus is put on the project name while the dialog is hidden; the next opening has to
    // leave it there although it changes the type back.
    c.projectEdit->setFocus();

    dlg.setValues(newInput()); // the next New
    QVERIFY(showActive(dlg));
    QCOMPARE(c.calculationTypeGroup->selectedIndex(), 0);
    QCOMPARE(c.countLabel->text(), QStringLiteral("Antal &system:"));
    QCOMPARE(c.countEdit->text(), QStringLiteral("1"));
    QVERIFY(c.commonCostEdit->isVisible());
    // The reset to normal must not take the focus from the project name to the count.
    QTRY_COMPARE(QApplication::focusWidget(), c.projectEdit);
    QTest::keyClicks(QApplication::focusWidget(), "Kv");
    QCOMPARE(c.projectEdit->text(), QStringLiteral("Kv"));
    QCOMPARE(c.countEdit->text(), QStringLiteral("1"));
}

void ProjectDialogTest::editLayoutComparativeSurvivesShowAndEnds() {
    GlobalsGuard guard;
    ProjectHeaderRef h = testDocument().record().header();
    // More than one alternative is what makes the stored project comparative. The 5 systems must
    // not be shown as the count, and must still be there after the store.
    h.setAltNo(3);
    h.setSystNo(5);
    h.setArea(12.5);
    ProjectDialog dlg; // type selection still "normal", as after an Open
    const Controls c(dlg);

    // The values are set before the dialog is shown, so the reset at showing comes afterwards and
    // must leave the edit layout alone.
    dlg.setEditValues(projectInputOf(testDocument().record()));
    QVERIFY(showActive(dlg));
    QCOMPARE(c.countLabel->text(), QStringLiteral("Antal al&ternativ:"));
    QCOMPARE(c.countEdit->text(), QStringLiteral("3"));
    // When editing, both the count and the type are locked; only the texts and amounts can change.
    QVERIFY(!c.countEdit->isEnabled());
    QVERIFY(!c.calculationTypeGroup->isEnabled());
    QVERIFY(!c.countLabel->isEnabled());
    QVERIFY(!c.commonCostEdit->isVisible());
    QVERIFY(!c.commonCostLabel->isVisible());
    // A disabled field cannot take keys, so the focus must not be sent to the count as it is when
    // the user switches type.
    QVERIFY(QApplication::focusWidget() != c.countEdit);
    QCOMPARE(c.areaEdit->text(), QStringLiteral("12.5"));
    // The locked selection shows the project's own kind.
    QCOMPARE(c.calculationTypeGroup->selectedIndex(), 1);
    QVERIFY(c.calculationTypeGroup->item(1)->isChecked());
    QVERIFY(!c.calculationTypeGroup->item(0)->isChecked());
    QVERIFY(dlg.values().comparative);

    c.areaEdit->setText("60");
    dlg.accept();
    // Stored before `endEdit`, which puts the selection back to normal: values read after that
    // would no longer describe a comparison.
    storeEdited(dlg);
    dlg.endEdit();
    QCOMPARE(h.Area(), 60.0);
    QCOMPARE(h.AltNo(), 3);
    QCOMPARE(h.SystNo(), 5);
    QCOMPARE(c.countLabel->text(), QStringLiteral("Antal &system:"));
    QCOMPARE(c.calculationTypeGroup->selectedIndex(), 0);
    QVERIFY(c.calculationTypeGroup->isEnabled());
    QVERIFY(c.countEdit->isEnabled());
    QVERIFY(c.countLabel->isEnabled());
    // The dialog is closed by now, so `isVisible` would be false for all its children. `isHidden`
    // tells whether the field itself was hidden, which is what `endEdit` has to undo.
    QVERIFY(!c.commonCostEdit->isHidden());
    QVERIFY(!c.commonCostLabel->isHidden());
}

void ProjectDialogTest::editNormalShowsStoredValuesAndWritesThemBack() {
    GlobalsGuard guard;
    // The settings say 1 and the project 2, so a store that took the method from the settings
    // would be caught at the end.
    settingsRecord().setCalcMethod(1);
    ProjectHeaderRef h = testDocument().record().header();
    h.setProject("Kontor");
    h.setDate("2024-05-01");
    h.setAltNo(1);
    h.setSystNo(2);
    h.setCalcMethod(2);
    testDocument().record().syst(1).setCommon(1234.56);
    ProjectDialog dlg;
    const Controls c(dlg);
    dlg.setValues(newInput());
    QVERIFY(showActive(dlg));
    // The dialog is cancelled in its comparative form, and the edit that follows must not inherit
    // it.
    chooseType(dlg, 1); // left comparative by a New
    dlg.reject();

    dlg.setEditValues(projectInputOf(testDocument().record()));
    // Checked before the dialog is shown: `setEditValues` itself must bring back the normal form.
    // The count is checked again after showing, since the reset at that point could put 1 in place
    // of the stored 2.
    QCOMPARE(c.calculationTypeGroup->selectedIndex(), 0);
    QCOMPARE(c.countLabel->text(), QStringLiteral("Antal &system:"));
    QCOMPARE(c.countEdit->text(), QStringLiteral("2"));
    QCOMPARE(c.projectEdit->text(), QStringLiteral("Kontor"));
    QCOMPARE(c.commonCostEdit->text(), QStringLiteral("1234.56"));
    QVERIFY(showActive(dlg));
    QVERIFY(c.commonCostEdit->isVisible());
    QCOMPARE(c.countEdit->text(), QStringLiteral("2"));
    dlg.accept();
    storeEdited(dlg);
    dlg.endEdit();
    QCOMPARE(testDocument().record().syst(1).Common(), 1234.56);
    // An old date stays as stored; only a new project is dated today.
    QCOMPARE(h.Date(), QStringLiteral("2024-05-01"));
    QCOMPARE(int(h.CalcMethod()), 2);
    QCOMPARE(h.SystNo(), 2);
}

// Redigera > Projektdialog confirmed without a change, by every way of OK, stores the project
// exactly as it was: 45.5 m² stays 45.5, whatever the fields hold.
void ProjectDialogTest::editConfirmedUnchangedKeepsEveryByte() {
    GlobalsGuard guard;
    ScopedTestServices services;
    // A fixed seed, so that a failing round, whose number the failure message gives, can be run
    // again with the same sequence.
    std::mt19937_64 random(4141);
    ProjectDialog dlg;
    for (int round = 0; round < 12; ++round) {
        ProjectRecord& rec = testDocument().record();
        // The bytes are written straight into the record, past the setters, so a field can hold
        // content that a setter might not produce.
        for (const char* name : {"Project", "Descr", "Date", "Name", "Area"})
            lumora::testing::randomFieldBytes(rec.bytes().data(), fieldNamed(headerFields(), name),
                                              random);
        // The common cost belongs to the system part of the record, so its place is counted from
        // kSystemOffset and not from the start.
        lumora::testing::randomFieldBytes(rec.bytes().data() + kSystemOffset,
                                          fieldNamed(systemFields(), "Common"), random);
        // Even rounds edit a normal project and odd rounds a comparative one, so the common cost
        // must survive both when its field is shown and when it is hidden.
        rec.header().setAltNo(round % 2 == 0 ? 1 : 3);
        rec.header().setSystNo(3);
        // The first round replaces the random area with one known fraction.
        if (round == 0)
            rec.header().setArea(45.5);
        // A copy, while `rec` refers to the live record. The comparison at the end covers the
        // whole record, so a change to a part the dialog never shows fails too.
        const ProjectRecord before = rec;
        dlg.setEditValues(projectInputOf(rec));
        QVERIFY(showActive(dlg));
        // Twelve rounds take the first four ways of OK three times each, with new field contents
        // each time.
        const lumora::testing::OkBy by =
            lumora::testing::kEveryOkWay[static_cast<std::size_t>(round % 4)];
        lumora::testing::pressOk(dlg, by);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        storeEdited(dlg);
        // The same dialog is used in the next round, so the edit layout has to be ended here.
        dlg.endEdit();
        QVERIFY2(testDocument().record() == before, qPrintable(QString::number(round)));
    }
    QCOMPARE(services.messages.texts, QStringList());
}

// Reopened on a stored area and confirmed by Enter without a change, the area is stored as it
// was; a separator typed before the cursor's digits lands where it was typed.
void ProjectDialogTest::storedAreaComesBackUnchanged() {
    GlobalsGuard guard;
    ScopedTestServices services;
    ProjectDialog dlg;
    const Controls c(dlg);
    // The list mixes zero, whole numbers and fractions that binary cannot hold exactly, such as
    // 0.1. 999999.9 is eight characters long, as many as the field takes.
    for (const double area : {0.0, 7.0, 120.0, 45.5, 0.1, 99.5, 12345.6, 999999.9}) {
        ProjectHeaderRef h = testDocument().record().header();
        h.setArea(area);
        dlg.setEditValues(projectInputOf(testDocument().record()));
        QVERIFY(showActive(dlg));
        // Enter goes to whichever field has the focus after opening; nothing has been typed, so
        // the stored area must survive being shown and read back.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        storeEdited(dlg);
        dlg.endEdit();
        // QCOMPARE allows doubles a tiny relative difference; the comparison byte by byte is made
        // in `editConfirmedUnchangedKeepsEveryByte`.
        QCOMPARE(h.Area(), area);
    }
    testDocument().record().header().setArea(455);
    dlg.setEditValues(projectInputOf(testDocument().record()));
    QVERIFY(showActive(dlg));
    c.areaEdit->setFocus();
    // The cursor goes before the last digit, between 45 and 5. Counting from the end avoids
    // depending on the blank that stands before the number.
    c.areaEdit->setCursorPosition(c.areaEdit->text().size() - 1);
    QTest::keyClick(c.areaEdit, ',');
    // The comma goes in as a point at the cursor, and the leading blank stays. Reading the text
    // back ignores that blank: 45.5 is what gets stored.
    QCOMPARE(c.areaEdit->text(), QStringLiteral(" 45.5"));
    QTest::keyClick(c.areaEdit, Qt::Key_Return);
    storeEdited(dlg);
    dlg.endEdit();
    QCOMPARE(testDocument().record().header().Area(), 45.5);
    QCOMPARE(services.beeper.count, 0);
}

void ProjectDialogTest::buttonsAnswerEnterEscAndHelp() {
    ScopedTestServices services;
    ProjectDialog dlg;
    const Controls c(dlg);
    QVERIFY(showActive(dlg));
    c.designerEdit->setFocus();
    // Enter in a text field works as OK because OK is the default button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());

    // The dialog is shown again after each close, and the result of the last one has to give way
    // to the new one: Accepted above, Rejected here.
    QVERIFY(showActive(dlg));
    c.areaEdit->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(!dlg.isVisible());

    QVERIFY(showActive(dlg));
    QTest::mouseClick(c.helpButton, Qt::LeftButton);
    QCOMPARE(services.help.contexts, std::vector<int>{100});
    // Help leaves the dialog open, which the last step needs in order to close it.
    QVERIFY(dlg.isVisible());
    // The result still stands at Rejected from the Esc above. Setting it to Accepted first means
    // that the Rejected found below must come from closing the window.
    dlg.setResult(QDialog::Accepted);
    dlg.close(); // the close box counts as Cancel
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

QTEST_MAIN(ProjectDialogTest)
#include "ProjectDialogTest.moc"
