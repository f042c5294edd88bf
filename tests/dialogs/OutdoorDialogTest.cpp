// The outdoor installation dialog, headless: reset request, close computing the result,
// digit filter, focus on opening.
#include "WidgetTestSupport.h"

#include "core/Errors.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/OutdoorDialog.h"
#include "dialogs/RadioGroup.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::GlobalsGuard;

class OutdoorDialogTest : public QObject {
    Q_OBJECT
private slots:
    void designTimeFields();
    void resetRequestClearsFieldsOnce();
    void closeComputesResultAlsoOnCancel();
    void failedCountEndsWithOnlyTheDescription();
    void digitsOnlyAndFocusOnDescription();
    void buttonsCloseAndHelp();
};

void OutdoorDialogTest::designTimeFields() {
    OutdoorDialog d;
    QCOMPARE(d.windowTitle(), QString::fromUtf8("Kalkyl för utomhusbelysning"));
    QCOMPARE(d.selectedGeometry(), int(SingleSided));
    QCOMPARE(d.geometryGroup->count(), kGeometryCount);
    for (FilteredEdit* e : {d.polesEdit, d.luminairesPerPoleEdit, d.spacingEdit, d.cableLayingEdit})
        QCOMPARE(e->text(), QStringLiteral("0"));
    QCOMPARE(d.descriptionEdit->text(), QString());
}

void OutdoorDialogTest::resetRequestClearsFieldsOnce() {
    GlobalsGuard guard;
    OutdoorDialog d;
    OutdoorFields seen;
    d.RunModal = [&] {
        seen = d.fields();
        return int(QDialog::Accepted);
    };
    OutdoorFields edited;
    edited.geometry = SpanWire;
    edited.poles = QStringLiteral("20");
    edited.luminairesPerPole = QStringLiteral("3");
    edited.cablePrice = QStringLiteral("12");
    edited.description = QStringLiteral("Linspann 2x70");
    d.setFields(edited);

    bool reset = true;
    QCOMPARE(d.run(reset), int(QDialog::Accepted));
    QVERIFY(!reset);
    QCOMPARE(seen.geometry, int(SingleSided));
    QCOMPARE(seen.poles, QStringLiteral("0"));
    QCOMPARE(seen.luminairesPerPole, QStringLiteral("1"));
    QCOMPARE(seen.cablePrice, QStringLiteral("0"));
    QCOMPARE(seen.description, QString());
    QCOMPARE(outdoorResult().LampsPerPole, 1);
    QCOMPARE(outdoorResult().MaterialCost, 0.0);

    // Without the request the previous use's texts stay, whichever system that was.
    d.setFields(edited);
    QCOMPARE(d.run(reset), int(QDialog::Accepted));
    QCOMPARE(seen.geometry, int(SpanWire));
    QCOMPARE(seen.description, QStringLiteral("Linspann 2x70"));
    QCOMPARE(outdoorResult().LampsPerPole, 3);
}

void OutdoorDialogTest::closeComputesResultAlsoOnCancel() {
    GlobalsGuard guard;
    OutdoorDialog d;
    d.RunModal = [&] {
        d.polesEdit->setText(QStringLiteral("25"));
        d.descriptionEdit->setText(QStringLiteral("Avbruten"));
        return int(QDialog::Rejected);
    };
    bool reset = false;
    QCOMPARE(d.run(reset), int(QDialog::Rejected));
    QCOMPARE(outdoorResult().Description, QStringLiteral("Avbruten"));
    QCOMPARE(outdoorResult().Poles, 25);
}

void OutdoorDialogTest::failedCountEndsWithOnlyTheDescription() {
    GlobalsGuard guard;
    outdoorResult() = OutdoorResult{QStringLiteral("Gammal"), 7, 1, 2, 1};
    OutdoorDialog d;
    d.RunModal = [&] {
        d.descriptionEdit->setText(QStringLiteral("Ny"));
        d.luminairesPerPoleEdit->clear();
        return int(QDialog::Accepted);
    };
    bool reset = false;
    QVERIFY_THROWS_EXCEPTION(ConversionError, d.run(reset));
    QCOMPARE(outdoorResult().Description, QStringLiteral("Ny"));
    QCOMPARE(outdoorResult().Poles, 7);
}

void OutdoorDialogTest::digitsOnlyAndFocusOnDescription() {
    ScopedTestServices services;
    OutdoorDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(QApplication::focusWidget(), d.descriptionEdit);
    QTest::keyClicks(d.descriptionEdit, QStringLiteral("Mast 8m, 70W"));
    QCOMPARE(d.descriptionEdit->text(), QStringLiteral("Mast 8m, 70W"));
    QCOMPARE(services.beeper.count, 0);

    d.spacingEdit->setFocus(Qt::OtherFocusReason);
    d.spacingEdit->clear();
    QTest::keyClicks(d.spacingEdit, QStringLiteral("32,5m"));
    QCOMPARE(d.spacingEdit->text(), QStringLiteral("325"));
    QCOMPARE(services.beeper.count, 2);
    d.close();
}

void OutdoorDialogTest::buttonsCloseAndHelp() {
    ScopedTestServices services;
    OutdoorDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QTest::keyClick(d.polesEdit, Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QTest::keyClick(d.polesEdit, Qt::Key_Escape);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    d.helpButton->click();
    QCOMPARE(services.help.contexts, std::vector<int>{250});
}

QTEST_MAIN(OutdoorDialogTest)
#include "OutdoorDialogTest.moc"
