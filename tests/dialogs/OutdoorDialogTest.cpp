// The outdoor installation dialog, headless: reset request, close computing the result,
// digit filter, focus on opening.
#include "DialogTestUtil.h"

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

class TraficDlgTest : public QObject {
    Q_OBJECT
private slots:
    void designTimeFields();
    void resetRequestClearsFieldsOnce();
    void closeComputesResultAlsoOnCancel();
    void failedCountEndsWithOnlyTheDescription();
    void digitsOnlyAndFocusOnDescription();
    void buttonsCloseAndHelp();
};

void TraficDlgTest::designTimeFields() {
    OutdoorDialog d;
    QCOMPARE(d.windowTitle(), QString::fromUtf8("Kalkyl för utomhusbelysning"));
    QCOMPARE(d.ItemIndex(), int(SingleSided));
    QCOMPARE(d.RadioGroup1->count(), kGeometryCount);
    for (FilteredEdit* e : {d.Edit1, d.Edit2, d.Edit3, d.Edit11})
        QCOMPARE(e->text(), QStringLiteral("0"));
    QCOMPARE(d.Edit12->text(), QString());
}

void TraficDlgTest::resetRequestClearsFieldsOnce() {
    GlobalsGuard guard;
    OutdoorDialog d;
    OutdoorFields seen;
    d.RunModal = [&] {
        seen = d.Fields();
        return int(QDialog::Accepted);
    };
    OutdoorFields edited;
    edited.Geometry = SpanWire;
    edited.Edit1 = QStringLiteral("20");
    edited.Edit2 = QStringLiteral("3");
    edited.Edit7 = QStringLiteral("12");
    edited.Edit12 = QStringLiteral("Linspann 2x70");
    d.SetFields(edited);

    bool reset = true;
    QCOMPARE(d.MyShowModal(reset), int(QDialog::Accepted));
    QVERIFY(!reset);
    QCOMPARE(seen.Geometry, int(SingleSided));
    QCOMPARE(seen.Edit1, QStringLiteral("0"));
    QCOMPARE(seen.Edit2, QStringLiteral("1"));
    QCOMPARE(seen.Edit7, QStringLiteral("0"));
    QCOMPARE(seen.Edit12, QString());
    QCOMPARE(outdoorResult().LampsPerPole, 1);
    QCOMPARE(outdoorResult().MaterialCost, 0.0);

    // Without the request the previous use's texts stay, whichever system that was.
    d.SetFields(edited);
    QCOMPARE(d.MyShowModal(reset), int(QDialog::Accepted));
    QCOMPARE(seen.Geometry, int(SpanWire));
    QCOMPARE(seen.Edit12, QStringLiteral("Linspann 2x70"));
    QCOMPARE(outdoorResult().LampsPerPole, 3);
}

void TraficDlgTest::closeComputesResultAlsoOnCancel() {
    GlobalsGuard guard;
    OutdoorDialog d;
    d.RunModal = [&] {
        d.Edit1->setText(QStringLiteral("25"));
        d.Edit12->setText(QStringLiteral("Avbruten"));
        return int(QDialog::Rejected);
    };
    bool reset = false;
    QCOMPARE(d.MyShowModal(reset), int(QDialog::Rejected));
    QCOMPARE(outdoorResult().Description, QStringLiteral("Avbruten"));
    QCOMPARE(outdoorResult().Poles, 25);
}

void TraficDlgTest::failedCountEndsWithOnlyTheDescription() {
    GlobalsGuard guard;
    outdoorResult() = OutdoorResult{QStringLiteral("Gammal"), 7, 1, 2, 1};
    OutdoorDialog d;
    d.RunModal = [&] {
        d.Edit12->setText(QStringLiteral("Ny"));
        d.Edit2->clear();
        return int(QDialog::Accepted);
    };
    bool reset = false;
    QVERIFY_THROWS_EXCEPTION(ConversionError, d.MyShowModal(reset));
    QCOMPARE(outdoorResult().Description, QStringLiteral("Ny"));
    QCOMPARE(outdoorResult().Poles, 7);
}

void TraficDlgTest::digitsOnlyAndFocusOnDescription() {
    ScopedTestServices services;
    OutdoorDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QCOMPARE(QApplication::focusWidget(), d.Edit12);
    QTest::keyClicks(d.Edit12, QStringLiteral("Mast 8m, 70W"));
    QCOMPARE(d.Edit12->text(), QStringLiteral("Mast 8m, 70W"));
    QCOMPARE(services.beeper.count, 0);

    d.Edit3->setFocus(Qt::OtherFocusReason);
    d.Edit3->clear();
    QTest::keyClicks(d.Edit3, QStringLiteral("32,5m"));
    QCOMPARE(d.Edit3->text(), QStringLiteral("325"));
    QCOMPARE(services.beeper.count, 2);
    d.close();
}

void TraficDlgTest::buttonsCloseAndHelp() {
    ScopedTestServices services;
    OutdoorDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QTest::keyClick(d.Edit1, Qt::Key_Return);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    d.show();
    QVERIFY(QTest::qWaitForWindowActive(&d));
    QTest::keyClick(d.Edit1, Qt::Key_Escape);
    QCOMPARE(d.result(), int(QDialog::Rejected));
    d.BitBtn3->click();
    QCOMPARE(services.help.contexts, std::vector<int>{250});
}

QTEST_MAIN(TraficDlgTest)
#include "OutdoorDialogTest.moc"
