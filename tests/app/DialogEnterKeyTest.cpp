// SPDX-License-Identifier: GPL-3.0-or-later
// Enter on a focused button presses that button, in every dialog of the program.
#include "TestDocument.h"
#include "WidgetTestSupport.h"

#include "app/SaveChangesDialog.h"
#include "dialogs/AlternativesDialog.h"
#include "dialogs/DefaultValuesDialog.h"
#include "dialogs/OutdoorDialog.h"
#include "dialogs/ProjectDialog.h"
#include "dialogs/RoomDialog.h"
#include "dialogs/SystemInputDialog.h"
#include "lamps/LampChoiceDialog.h"
#include "platform/testing/Doubles.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::GlobalsGuard;

namespace {

// The dialogs the system input dialog leans on live as long as the test row.
struct Dialogs {
    LampChoiceDialog choice;
    OutdoorDialog outdoor;
};

using Factory = std::function<std::unique_ptr<QDialog>(Dialogs&)>;

} // namespace

// The macro specialises a template in Qt's own namespace, so it must stand at global scope, after
// the anonymous namespace has closed. Without it the std::function type could not be a column of
// the data table.
Q_DECLARE_METATYPE(Factory)

class DialogEnterKeyTest : public QObject {
    Q_OBJECT
private slots:
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
};

// Makes 25 rows: seven dialogs with three buttons and the system input dialog with four. A row
// carries a factory and not a dialog, so that each dialog is built inside the test function, after
// the guard and the test services are in place.
void DialogEnterKeyTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<Factory>("make");
    QTest::addColumn<QString>("button");

    const Factory project = [](Dialogs&) { return std::make_unique<ProjectDialog>(); };
    const Factory input = [](Dialogs& d) {
        // The record gets its one system before newSystemInput is asked for the values of system
        // 1.
        testDocument().record().header().setSystNo(1);
        auto dlg = std::make_unique<SystemInputDialog>(d.choice, d.outdoor, testDocument().state());
        AltNumbering numbering;
        dlg->setValues(newSystemInput(testDocument().record(), settingsRecord(), 1, numbering));
        return dlg;
    };
    const Factory outdoor = [](Dialogs&) { return std::make_unique<OutdoorDialog>(); };
    const Factory room = [](Dialogs&) { return std::make_unique<RoomDialog>(); };
    const Factory alternatives = [](Dialogs&) { return std::make_unique<AlternativesDialog>(2); };
    const Factory defaults = [](Dialogs&) { return std::make_unique<DefaultValuesDialog>(); };
    const Factory choice = [](Dialogs&) { return std::make_unique<LampChoiceDialog>(); };
    const Factory save = [](Dialogs&) { return std::make_unique<SaveChangesDialog>(); };

    const struct {
        const char* dialog;
        Factory make;
        QStringList buttons;
    } rows[] = {
        {"project", project, {"okButton", "cancelButton", "helpButton"}},
        {"system input", input, {"chooseLampButton", "okButton", "cancelButton", "helpButton"}},
        {"outdoor", outdoor, {"okButton", "cancelButton", "helpButton"}},
        {"room", room, {"okButton", "cancelButton", "helpButton"}},
        {"alternatives", alternatives, {"okButton", "cancelButton", "helpButton"}},
        {"default values", defaults, {"okButton", "cancelButton", "helpButton"}},
        {"light source choice", choice, {"okButton", "cancelButton", "helpButton"}},
        {"save question", save, {"yesButton", "noButton", "cancelButton"}},
    };
    // A row is named after both parts, for example "room okButton", so a failure tells the dialog
    // and the button.
    for (const auto& row : rows)
        for (const QString& button : row.buttons)
            QTest::addRow("%s %s", row.dialog, qPrintable(button)) << row.make << button;
}

void DialogEnterKeyTest::enterPressesTheFocusedButton() {
    QFETCH(Factory, make);
    QFETCH(QString, button);
    GlobalsGuard guard;
    ScopedTestServices services;
    // Must come before make(), because the system input factory reads the settings record.
    settingsRecord().setBuiltInDefaults();
    // Declared before the dialog so that it is destroyed after it; the system input dialog is
    // built on these two.
    Dialogs helpers;
    const std::unique_ptr<QDialog> dlg = make(helpers);
    dlg->show();
    // A widget has the keyboard focus only while its window is active, so the focus check below
    // depends on this wait.
    QVERIFY(QTest::qWaitForWindowActive(dlg.get()));

    // Every button of the window is watched: exactly the focused one may fire.
    QList<QPushButton*> buttons = dlg->findChildren<QPushButton*>();
    // A QSignalSpy cannot be copied, hence the pointers. Spy i belongs to button i, and the final
    // loop relies on that order.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QPushButton* b : buttons)
        spies.push_back(std::make_unique<QSignalSpy>(b, &QPushButton::clicked));
    auto* target = lumora::testing::child<QPushButton>(dlg.get(), button);
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());

    // A Return that the button does not use goes on to the dialog, which would click its default
    // button. The spies would then show a click on the wrong button.
    QTest::keyClick(target, Qt::Key_Return);

    // With cancelButton focused, its count must be 1 and the others 0, so a double click signal
    // fails too. The message names the button whose count is off.
    for (qsizetype i = 0; i < buttons.size(); ++i)
        QVERIFY2(spies[static_cast<size_t>(i)]->count() == (buttons[i] == target ? 1 : 0),
                 qPrintable(buttons[i]->objectName()));
}

QTEST_MAIN(DialogEnterKeyTest)
#include "DialogEnterKeyTest.moc"
