// The project description dialog: defaults and GetValues, the type switch, the key filters,
// the show-time reset for New and the edit layout that it must leave alone.
#include "dialogs/ProjectDialog.h"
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
#include <QToolButton>
#include <QtTest>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::child;
using lumora::testing::GlobalsGuard;

namespace {

// Shows the dialog as the program does (FormShow runs) and waits until it can take keys.
bool showActive(ProjectDialog& dlg) {
    dlg.show();
    return QTest::qWaitForWindowActive(&dlg);
}

// Replaces the text of `edit` by typing, as a user would.
void retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// Clicks a type choice on its round button, as a user would.
void chooseType(ProjectDialog& dlg, int index) {
    QRadioButton* b = dlg.RGCalcType->item(index);
    QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2));
}

} // namespace

class TestProjectDlg : public QObject {
    Q_OBJECT
private slots:
    void controlsCarryTheirNames();
    void defaultsGiveANormalOneSystemProject();
    void getValuesReadsTypedFields_data();
    void getValuesReadsTypedFields();
    void comparativeSwitchRelabelsRefillsAndFocuses();
    void comparativeGetValuesSetsOnlyAltNo();
    void comparativeTakesTypedOne();
    void keyFiltersBeepOnRefusedCharacters_data();
    void keyFiltersBeepOnRefusedCharacters();
    void emptyCountFailsAfterTextsAreStored();
    void showForNewResetsToNormal();
    void editLayoutComparativeSurvivesShowAndEnds();
    void editNormalShowsStoredValuesAndWritesThemBack();
    void buttonsAnswerEnterEscAndHelp();
};

void TestProjectDlg::controlsCarryTheirNames() {
    ProjectDialog dlg;
    QCOMPARE(child<FilteredEdit>(&dlg, "EditSystNo"), dlg.EditSystNo);
    QCOMPARE(child<RadioGroup>(&dlg, "RGCalcType"), dlg.RGCalcType);
    QCOMPARE(child<UpDown>(&dlg, "UpDown1")->buddy(), dlg.EditSystNo);
    QCOMPARE(child<QLabel>(&dlg, "Label5")->text(), QString("Antal &system:"));
    QCOMPARE(dlg.windowTitle(), QString("Projektbeskrivning"));
    QCOMPARE(dlg.EditArea->statusTip(),
             QString("Lokalytans storlek i det belysta rummet. Kan sättas till 0."));
    QCOMPARE(dlg.EditSystNo->text(), QString("1"));
    QVERIFY(dlg.OKBtn->isDefault());
}

void TestProjectDlg::defaultsGiveANormalOneSystemProject() {
    GlobalsGuard guard;
    settingsRecord().setDesigner("Eva Ek");
    settingsRecord().setCalcMethod(2);
    ProjectHeaderRef h = projectRecord().header();
    h.setProject("gammalt");
    h.setSystNo(5);
    h.setAltNo(3);
    h.setArea(77);
    projectRecord().syst(1).setCommon(99);

    ProjectDialog dlg;
    dlg.EditProject->setText("kvar från förra");
    dlg.SetDefaultValues();
    dlg.GetValues();

    const QString today = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
    QCOMPARE(h.Project(), QString());
    QCOMPARE(h.Descr(), QString());
    QCOMPARE(h.Date(), today.left(10));
    QCOMPARE(h.Name(), QString("Eva Ek"));
    QCOMPARE(h.Area(), 0.0);
    QCOMPARE(h.AltNo(), 1);
    QCOMPARE(h.SystNo(), 1);
    QCOMPARE(projectRecord().syst(1).Common(), 0.0);
    QCOMPARE(int(h.CalcMethod()), 2);
}

void TestProjectDlg::getValuesReadsTypedFields_data() {
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("common");
    QTest::addColumn<double>("storedArea");
    QTest::addColumn<double>("storedCommon");
    QTest::newRow("whole numbers") << "120"
                                   << "4500" << 120.0 << 4500.0;
    QTest::newRow("fraction kept") << "0"
                                   << "12.50" << 0.0 << 12.5;
    QTest::newRow("unit makes it 0") << "35"
                                     << "12 kr" << 35.0 << 0.0;
    QTest::newRow("empty fields") << ""
                                  << "" << 0.0 << 0.0;
}

void TestProjectDlg::getValuesReadsTypedFields() {
    QFETCH(QString, area);
    QFETCH(QString, common);
    QFETCH(double, storedArea);
    QFETCH(double, storedCommon);
    GlobalsGuard guard;
    ScopedTestServices services;
    ProjectDialog dlg;
    dlg.SetDefaultValues();
    QVERIFY(showActive(dlg));
    retype(dlg.EditProject, "Kv. Tallen");
    retype(dlg.EditSystNo, "4");
    retype(dlg.EditArea, area);
    retype(dlg.EditCommon, common);
    dlg.GetValues();
    const ProjectHeaderRef h = projectRecord().header();
    QCOMPARE(h.Project(), QString("Kv. Tallen"));
    QCOMPARE(h.SystNo(), 4);
    QCOMPARE(h.Area(), storedArea);
    QCOMPARE(projectRecord().syst(1).Common(), storedCommon);
    QCOMPARE(services.beeper.count, 0);
}

void TestProjectDlg::comparativeSwitchRelabelsRefillsAndFocuses() {
    ScopedTestServices services;
    ProjectDialog dlg;
    dlg.SetDefaultValues();
    QVERIFY(showActive(dlg));
    dlg.EditProject->setFocus();
    const QSize size = dlg.size();

    chooseType(dlg, 1);
    QCOMPARE(dlg.RGCalcType->ItemIndex(), 1);
    dlg.layout()->activate();
    QCOMPARE(dlg.size(), size); // a fixed border: hiding the common cost keeps the size
    QCOMPARE(dlg.Label5->text(), QString("Antal al&ternativ:"));
    QCOMPARE(dlg.EditSystNo->text(), QString("2"));
    QVERIFY(!dlg.EditCommon->isVisible());
    QVERIFY(!dlg.Label7->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), dlg.EditSystNo);
    // The arrows now step between 2 and 6.
    QTest::mouseClick(dlg.UpDown1->downButton(), Qt::LeftButton);
    QCOMPARE(dlg.EditSystNo->text(), QString("2"));
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(dlg.UpDown1->upButton(), Qt::LeftButton);
    QCOMPARE(dlg.EditSystNo->text(), QString("6"));

    dlg.EditProject->setFocus();
    chooseType(dlg, 0);
    QCOMPARE(dlg.Label5->text(), QString("Antal &system:"));
    QCOMPARE(dlg.EditSystNo->text(), QString("1"));
    QVERIFY(dlg.EditCommon->isVisible());
    QVERIFY(dlg.Label7->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), dlg.EditSystNo);
    QTest::mouseClick(dlg.UpDown1->downButton(), Qt::LeftButton);
    QCOMPARE(dlg.EditSystNo->text(), QString("1"));
}

void TestProjectDlg::comparativeGetValuesSetsOnlyAltNo() {
    GlobalsGuard guard;
    projectRecord().header().setSystNo(4);
    projectRecord().syst(1).setCommon(250);
    ProjectDialog dlg;
    dlg.SetDefaultValues();
    QVERIFY(showActive(dlg));
    chooseType(dlg, 1);
    QTest::keyClick(dlg.EditSystNo, Qt::Key_Up); // the up-down's arrow key in the field
    QCOMPARE(dlg.EditSystNo->text(), QString("3"));
    dlg.GetValues();
    const ProjectHeaderRef h = projectRecord().header();
    QCOMPARE(h.AltNo(), 3);
    QCOMPARE(h.SystNo(), 4);
    QCOMPARE(projectRecord().syst(1).Common(), 250.0);
}

void TestProjectDlg::comparativeTakesTypedOne() {
    GlobalsGuard guard;
    ScopedTestServices services;
    ProjectDialog dlg;
    dlg.SetDefaultValues();
    QVERIFY(showActive(dlg));
    chooseType(dlg, 1);
    QTRY_COMPARE(QApplication::focusWidget(), dlg.EditSystNo);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), '1');
    QCOMPARE(dlg.EditSystNo->text(), QString("1"));
    QCOMPARE(services.beeper.count, 0);
    dlg.GetValues();
    QCOMPARE(projectRecord().header().AltNo(), 1);
}

void TestProjectDlg::keyFiltersBeepOnRefusedCharacters_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("beeps");
    QTest::newRow("count refuses 0, 7 and letters") << "EditSystNo"
                                                    << "07x5"
                                                    << "5" << 3;
    QTest::newRow("count holds one digit") << "EditSystNo"
                                           << "34"
                                           << "3" << 0;
    QTest::newRow("area refuses point and letter") << "EditArea"
                                                   << "12.5a"
                                                   << "125" << 2;
    QTest::newRow("area holds six digits") << "EditArea"
                                           << "1234567"
                                           << "123456" << 0;
    QTest::newRow("common takes anything") << "EditCommon"
                                           << "12 kr"
                                           << "12 kr" << 0;
}

void TestProjectDlg::keyFiltersBeepOnRefusedCharacters() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    QFETCH(int, beeps);
    ScopedTestServices services;
    ProjectDialog dlg;
    QVERIFY(showActive(dlg));
    auto* edit = child<FilteredEdit>(&dlg, field);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), typed);
    QCOMPARE(edit->text(), result);
    QCOMPARE(services.beeper.count, beeps);
}

void TestProjectDlg::emptyCountFailsAfterTextsAreStored() {
    GlobalsGuard guard;
    ProjectDialog dlg;
    dlg.SetDefaultValues();
    dlg.EditProject->setText("Skolan");
    dlg.EditArea->setText("40");
    dlg.EditSystNo->clear();
    try {
        dlg.GetValues();
        QFAIL("an empty count must not convert");
    } catch (const ConversionError& e) {
        QCOMPARE(e.message(), QString("'' is not a valid integer value"));
    }
    QCOMPARE(projectRecord().header().Project(), QString("Skolan"));
    QCOMPARE(projectRecord().header().Area(), 40.0);
}

void TestProjectDlg::showForNewResetsToNormal() {
    ProjectDialog dlg;
    dlg.SetDefaultValues();
    QVERIFY(showActive(dlg));
    chooseType(dlg, 1); // a comparative New
    dlg.accept();
    dlg.EditProject->setFocus();

    dlg.SetDefaultValues(); // the next New
    QVERIFY(showActive(dlg));
    QCOMPARE(dlg.RGCalcType->ItemIndex(), 0);
    QCOMPARE(dlg.Label5->text(), QString("Antal &system:"));
    QCOMPARE(dlg.EditSystNo->text(), QString("1"));
    QVERIFY(dlg.EditCommon->isVisible());
    QTRY_COMPARE(QApplication::focusWidget(), dlg.EditSystNo);
}

void TestProjectDlg::editLayoutComparativeSurvivesShowAndEnds() {
    GlobalsGuard guard;
    ProjectHeaderRef h = projectRecord().header();
    h.setAltNo(3);
    h.setSystNo(5);
    h.setArea(12.5);
    ProjectDialog dlg; // type selection still "normal", as after an Open

    dlg.SetOldValues();
    QVERIFY(showActive(dlg));
    QCOMPARE(dlg.Label5->text(), QString("Antal al&ternativ:"));
    QCOMPARE(dlg.EditSystNo->text(), QString("3"));
    QVERIFY(!dlg.EditSystNo->isEnabled());
    QVERIFY(!dlg.RGCalcType->isEnabled());
    QVERIFY(!dlg.Label5->isEnabled());
    QVERIFY(!dlg.EditCommon->isVisible());
    QVERIFY(!dlg.Label7->isVisible());
    QVERIFY(QApplication::focusWidget() != dlg.EditSystNo);
    QCOMPARE(dlg.EditArea->text(), QString("  13"));

    dlg.EditArea->setText("60");
    dlg.accept();
    dlg.GetEditedValues();
    dlg.EndEdit();
    QCOMPARE(h.Area(), 60.0);
    QCOMPARE(h.AltNo(), 3);
    QCOMPARE(h.SystNo(), 5);
    QCOMPARE(dlg.Label5->text(), QString("Antal &system:"));
    QVERIFY(dlg.RGCalcType->isEnabled());
    QVERIFY(dlg.EditSystNo->isEnabled());
    QVERIFY(dlg.Label5->isEnabled());
    QVERIFY(!dlg.EditCommon->isHidden());
    QVERIFY(!dlg.Label7->isHidden());
}

void TestProjectDlg::editNormalShowsStoredValuesAndWritesThemBack() {
    GlobalsGuard guard;
    settingsRecord().setCalcMethod(1);
    ProjectHeaderRef h = projectRecord().header();
    h.setProject("Kontor");
    h.setDate("2024-05-01");
    h.setAltNo(1);
    h.setSystNo(2);
    h.setCalcMethod(2);
    projectRecord().syst(1).setCommon(1234.56);
    ProjectDialog dlg;
    dlg.SetDefaultValues();
    QVERIFY(showActive(dlg));
    chooseType(dlg, 1); // left comparative by a New
    dlg.reject();

    dlg.SetOldValues();
    QCOMPARE(dlg.RGCalcType->ItemIndex(), 0);
    QCOMPARE(dlg.Label5->text(), QString("Antal &system:"));
    QCOMPARE(dlg.EditSystNo->text(), QString("2"));
    QCOMPARE(dlg.EditProject->text(), QString("Kontor"));
    QCOMPARE(dlg.EditCommon->text(), QString("  1235"));
    QVERIFY(showActive(dlg));
    QVERIFY(dlg.EditCommon->isVisible());
    QCOMPARE(dlg.EditSystNo->text(), QString("2"));
    dlg.accept();
    dlg.GetEditedValues();
    dlg.EndEdit();
    QCOMPARE(projectRecord().syst(1).Common(), 1235.0);
    QCOMPARE(h.Date(), QString("2024-05-01"));
    QCOMPARE(int(h.CalcMethod()), 2);
    QCOMPARE(h.SystNo(), 2);
}

void TestProjectDlg::buttonsAnswerEnterEscAndHelp() {
    ScopedTestServices services;
    ProjectDialog dlg;
    QVERIFY(showActive(dlg));
    dlg.EditName->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dlg.result(), int(QDialog::Accepted));
    QVERIFY(!dlg.isVisible());

    QVERIFY(showActive(dlg));
    dlg.EditArea->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
    QVERIFY(!dlg.isVisible());

    QVERIFY(showActive(dlg));
    QTest::mouseClick(dlg.HelpBtn, Qt::LeftButton);
    QCOMPARE(services.help.contexts, std::vector<int>{100});
    QVERIFY(dlg.isVisible());
    dlg.setResult(QDialog::Accepted);
    dlg.close(); // the close box counts as Cancel
    QCOMPARE(dlg.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestProjectDlg)
#include "ProjectDialogTest.moc"
