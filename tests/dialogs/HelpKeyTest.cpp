// SPDX-License-Identifier: GPL-3.0-or-later
// F1 pressed in a dialog's focused control opens the dialog's own help context; F1 with a
// modifier does not.
#include "TestDocument.h"
#include "dialogs/AlternativesDialog.h"
#include "dialogs/DefaultValuesDialog.h"
#include "dialogs/LightDataDialog.h"
#include "dialogs/OutdoorDialog.h"
#include "dialogs/ProjectDialog.h"
#include "dialogs/SystemInputDialog.h"
#include "lamps/LampChoiceDialog.h"
#include "platform/testing/Doubles.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <functional>
#include <memory>

using namespace lumora;

// Shows seven dialogs in turn and checks which context number reaches the help service when F1 is
// pressed in the focused control. Each data row gives an index, which the switch turns into a
// dialog, and the number expected from it. Two of the dialogs are locals that the system input
// dialog also needs, and the others are created on demand.
class HelpKeyTest : public QObject {
    Q_OBJECT

private slots:
    void f1OpensTheDialogsContext_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("context");
        // The first number selects the case in the switch below. A new row needs a case of its
        // own, since the dialog pointer stays null until one sets it.
        QTest::newRow("project") << 0 << 100;
        QTest::newRow("system input") << 1 << 200;
        QTest::newRow("outdoor") << 2 << 250;
        QTest::newRow("default values") << 3 << 300;
        QTest::newRow("alternatives") << 4 << 600;
        QTest::newRow("light source choice") << 5 << 700;
        QTest::newRow("light data") << 6 << 260;
    }

    void f1OpensTheDialogsContext() {
        QFETCH(int, which);
        QFETCH(int, context);
        platform::testing::ScopedTestServices services;
        LampChoiceDialog choice;
        OutdoorDialog outdoor;
        // Declared after choice and outdoor, so a system input dialog is destroyed before the two
        // it was given.
        std::unique_ptr<QDialog> owned;
        QDialog* dialog = nullptr;
        switch (which) {
        case 0:
            owned = std::make_unique<ProjectDialog>();
            break;
        case 1:
            owned = std::make_unique<SystemInputDialog>(choice, outdoor, testDocument().state());
            break;
        case 2:
            // Points at the local object and leaves owned empty, so the dialog is not deleted
            // twice.
            dialog = &outdoor;
            break;
        case 3:
            owned = std::make_unique<DefaultValuesDialog>();
            break;
        case 4:
            owned = std::make_unique<AlternativesDialog>(3);
            break;
        case 5:
            dialog = &choice;
            break;
        case 6:
            owned = std::make_unique<LightDataDialog>();
            break;
        }
        if (owned)
            dialog = owned.get();
        dialog->show();
        dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // If no control has the focus, the key goes to the dialog itself.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : dialog;

        // Shift+F1 comes first, while the list is still empty. The plain F1 must then leave
        // exactly one entry, which also shows that the key is not handled twice.
        QTest::keyClick(target, Qt::Key_F1, Qt::ShiftModifier);
        QVERIFY(services.help.contexts.empty());
        QTest::keyClick(target, Qt::Key_F1);
        QCOMPARE(services.help.contexts, std::vector<int>{context});
        dialog->hide();
    }
};

QTEST_MAIN(HelpKeyTest)
#include "HelpKeyTest.moc"
