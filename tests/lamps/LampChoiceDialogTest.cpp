// The light source choice dialog, headless: list lines, no selection at each opening, double
// click and keys.
#include "DialogTestUtil.h"

#include "lamps/LampChoiceDialog.h"
#include "lamps/LampList.h"
#include "platform/testing/Doubles.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::GlobalsGuard;

namespace {

void fillLamps() {
    lampList().clear();
    for (const auto& [type, power] :
         {std::pair{"TL-D 36W/840", 36.0}, std::pair{"HQI-TS 1500W", 1500.0},
          std::pair{"Provlampa", 12345.0}}) {
        LampItem item;
        item.Type = QString::fromLatin1(type);
        item.Power = power;
        lampList().append(item);
    }
}

bool showActive(QDialog& d) {
    d.show();
    return QTest::qWaitForWindowActive(&d);
}

} // namespace

class LampChoiceDlgTest : public QObject {
    Q_OBJECT
private slots:
    void linesFollowTheLampList();
    void emptyListGivesOkWithoutChoice();
    void eachOpeningStartsWithoutSelection();
    void doubleClickNeedsASelectedLine();
    void spaceActsAsDoubleClickEnterAsOk();
};

void LampChoiceDlgTest::linesFollowTheLampList() {
    GlobalsGuard guard;
    fillLamps();
    LampChoiceDialog d;
    QCOMPARE(d.windowTitle(), QString::fromUtf8("Välj ljuskälla"));
    QVERIFY(showActive(d));
    QCOMPARE(d.LampListBox->count(), 3);
    QCOMPARE(d.LampListBox->item(0)->text(), QStringLiteral("TL-D 36W/840\t  36 W"));
    QCOMPARE(d.LampListBox->item(1)->text(), QStringLiteral("HQI-TS 1500W\t1500 W"));
    QCOMPARE(d.LampListBox->item(2)->text(), QStringLiteral("Provlampa\t12345 W"));
    QCOMPARE(d.LampListBox->visualItemRect(d.LampListBox->item(0)).height(), kLampItemHeight);
    // The tab-stop lines paint, a selected one and one whose type runs past the first stop.
    d.LampListBox->addItem(QStringLiteral("En mycket lång typbeteckning för en lampa\t  70 W"));
    d.LampListBox->setCurrentRow(0);
    QVERIFY(!d.LampListBox->viewport()->grab().isNull());
    d.close();
}

void LampChoiceDlgTest::emptyListGivesOkWithoutChoice() {
    GlobalsGuard guard;
    ScopedTestServices services;
    lampList().clear();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    QCOMPARE(d.LampListBox->count(), 0);
    d.BitBtn1->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.ItemIndex(), -1);
    QVERIFY(showActive(d));
    d.BitBtn2->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    d.BitBtn3->click();
    QCOMPARE(services.help.contexts, std::vector<int>{700});
}

void LampChoiceDlgTest::eachOpeningStartsWithoutSelection() {
    GlobalsGuard guard;
    fillLamps();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    QCOMPARE(d.ItemIndex(), -1);
    d.LampListBox->setCurrentRow(2);
    QCOMPARE(d.ItemIndex(), 2);
    d.BitBtn1->click();
    QCOMPARE(d.ItemIndex(), 2);

    lampList().removeAt(0); // the list is read afresh at each opening
    QVERIFY(showActive(d));
    QCOMPARE(d.ItemIndex(), -1);
    QCOMPARE(d.LampListBox->count(), 2);
    d.close();
}

void LampChoiceDlgTest::doubleClickNeedsASelectedLine() {
    GlobalsGuard guard;
    fillLamps();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    QWidget* viewport = d.LampListBox->viewport();
    const QPoint below(10, viewport->height() - 5);
    QVERIFY(!d.LampListBox->itemAt(below));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, below);
    QVERIFY(d.isVisible());

    const QPoint second = d.LampListBox->visualItemRect(d.LampListBox->item(1)).center();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, second);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, second);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.ItemIndex(), 1);
}

void LampChoiceDlgTest::spaceActsAsDoubleClickEnterAsOk() {
    GlobalsGuard guard;
    fillLamps();
    LampChoiceDialog d;
    QVERIFY(showActive(d));
    d.LampListBox->setFocus();
    d.LampListBox->setCurrentRow(0);
    QTest::keyClick(d.LampListBox, Qt::Key_Space);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.ItemIndex(), 0);

    // Enter reaches the default OK button even with no line selected.
    QVERIFY(showActive(d));
    d.LampListBox->setFocus();
    QTest::keyClick(d.LampListBox, Qt::Key_Return);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.ItemIndex(), -1);
}

QTEST_MAIN(LampChoiceDlgTest)
#include "LampChoiceDialogTest.moc"
