// SPDX-License-Identifier: GPL-3.0-or-later
// Where the input dialogs come up: the system input, outdoor, room and alternatives dialogs are
// centred on the screen, not over the window that opens them.
#include "TestDocument.h"
#include "WidgetTestSupport.h"

#include "dialogs/AlternativesDialog.h"
#include "dialogs/OutdoorDialog.h"
#include "dialogs/RoomDialog.h"
#include "dialogs/SystemInputDialog.h"
#include "lamps/LampChoiceDialog.h"
#include "platform/testing/Doubles.h"

#include <QScreen>
#include <QTest>
#include <functional>
#include <memory>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::GlobalsGuard;

namespace {

// Opens four input dialogs with a small owner window in the screen's corner and checks that each
// comes up at the centre of the screen. The data rows hold factories instead of finished dialogs,
// so each dialog is built inside the test, after the services and default settings are in place.
// The two dialogs kept here are passed by the test to every factory, but only the system input
// dialog uses them, and they must outlive it.
struct Helpers {
    LampChoiceDialog choice;
    OutdoorDialog outdoor;
};

using Factory = std::function<std::unique_ptr<QDialog>(Helpers&, QWidget*)>;

} // namespace

// QtTest keeps column values by meta type, so Factory has to be declared as one before addColumn
// and QFETCH use it. The macro must stand outside any namespace.
Q_DECLARE_METATYPE(Factory)

class DialogPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void centredOnTheScreen_data();
    void centredOnTheScreen();
};

void DialogPlacementTest::centredOnTheScreen_data() {
    QTest::addColumn<Factory>("make");
    QTest::newRow("system input") << Factory([](Helpers& h, QWidget* owner) {
        // This runs when the test calls the factory, not when the row is added. The system number
        // is set before newSystemInput() is given the record.
        testDocument().record().header().setSystNo(1);
        auto d =
            std::make_unique<SystemInputDialog>(h.choice, h.outdoor, testDocument().state(), owner);
        AltNumbering numbering;
        d->setValues(newSystemInput(testDocument().record(), settingsRecord(), 1, numbering));
        return std::unique_ptr<QDialog>(std::move(d));
    });
    QTest::newRow("outdoor") << Factory([](Helpers&, QWidget* owner) {
        return std::unique_ptr<QDialog>(std::make_unique<OutdoorDialog>(owner));
    });
    QTest::newRow("room") << Factory([](Helpers&, QWidget* owner) {
        return std::unique_ptr<QDialog>(std::make_unique<RoomDialog>(owner));
    });
    QTest::newRow("alternatives") << Factory([](Helpers&, QWidget* owner) {
        return std::unique_ptr<QDialog>(std::make_unique<AlternativesDialog>(2, owner));
    });
}

void DialogPlacementTest::centredOnTheScreen() {
    QFETCH(Factory, make);
    // Declared first and so destroyed last, after the dialog, its helpers and the services.
    GlobalsGuard guard;
    ScopedTestServices services;
    settingsRecord().setBuiltInDefaults();
    // A small owner in the screen's corner, far from its centre.
    QWidget owner;
    // The owner's centre is near 110, 85, so a dialog placed over its owner would miss the
    // screen's centre clearly.
    owner.setGeometry(10, 10, 200, 150);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    Helpers helpers;
    // Declared after the helpers and the owner, so the dialog is destroyed before both.
    const std::unique_ptr<QDialog> dlg = make(helpers, &owner);
    for (int round = 0; round < 2; ++round) { // and again at the next opening
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        const QPoint centre = dlg->screen()->availableGeometry().center();
        const QPoint shown = dlg->frameGeometry().center();
        // The frame includes the title bar, and the available area leaves out task bars. The two
        // offsets are added: 1 and 1 pass as rounding, 2 and 1 fail.
        QVERIFY2((shown - centre).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("centre at %1,%2, screen centre at %3,%4")
                                .arg(shown.x())
                                .arg(shown.y())
                                .arg(centre.x())
                                .arg(centre.y())));
        dlg->reject();
    }
}

QTEST_MAIN(DialogPlacementTest)
#include "DialogPlacementTest.moc"
