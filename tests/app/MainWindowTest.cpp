// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start states, status panels, toggles, result windows, help and leaving.

#include "app/MainWindow.h"
#include "TestDocument.h"
#include "WidgetTestSupport.h"
#include "app/CommandTable.h"
#include "app/SaveChangesDialog.h"

#include "core/Errors.h"
#include "core/SessionState.h"
#include "core/SettingsRecord.h"
#include "dialogs/DefaultValuesDialog.h"
#include "model/LampList.h"
#include "platform/testing/Doubles.h"
#include "results/BarChartWindow.h"
#include "results/ResultTableWindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QWindow>
#include <cstring>
#include <memory>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;
using lumora::testing::child;

namespace {

// An unreadable file and an empty one both come back as an empty array, so callers compare the
// size before they index into the bytes.
QByteArray readFile(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// Reads a value of type T straight from the raw bytes, in the byte order of the machine. The copy
// works at unaligned offsets too. Nothing checks the bounds, so offset + sizeof(T) must lie within
// the array: a double at offset 8 takes bytes 8 to 15.
template <typename T> T at(const QByteArray& bytes, int offset) {
    T v{};
    std::memcpy(&v, bytes.constData() + offset, sizeof v);
    return v;
}

} // namespace

// Qt Test runs init() before and cleanup() after each test function, and again for each data row.
// The tests share global settings, lamp list and session state, so a new test can count on
// starting from the values set in resetGlobals() and from an empty working directory.
class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startStatesOfToolbarAndMenus();
    void everyTableEntryBuiltItsControl();
    void everyMenuItemHasItsOwnAcceleratorLetter();
    void creationStepsSetColoursCaptionAndClearShellState();
    void projectStateSwitchesTheCommands();
    void panelZeroFollowsTheCalculationMethod_data();
    void panelZeroFollowsTheCalculationMethod();
    void keyPanelsFollowCapsLockAndInsert();
    void capsLockPanelOnlyWhereTheStateCanBeRead();
    void statusPanelsFitTheirTextsInALargerFont();
    void hintsGoToPanelOne();
    void damagedSettingsEndTheCreationSteps();
    void toolbarAndStatusBarToggles();
    void recalcToggleOnlyFlipsItsCheckMark();
    void alwaysOnTopSwitchesTheInfoWindow();
    void alwaysOnTopIsOffAndDisabledOnWayland();
    void showTableBringsTheExistingWindowToFront();
    void ctrlF4AndCtrlWCloseTheActiveResultWindow();
    void tileArrangesWindowsInColumns();
    void helpCommandsOpenTheirContexts();
    void f1OnAHighlightedItemOpensItsContext();
    void f1InAResultWindowIsLeftToThatWindow();
    void exitCopiesRecalcAndSavesSettings();
    void closeBoxSavesWithoutCopyingRecalc();
    void closeAsksTheSavePromptOnlyWhenUnsaved();
    void printerSetupGoesThroughItsSeam();
    void defaultValuesAreStoredOnOkOnly();
    void aboutShowsTheStartInstanceModallyWithoutTimer();

private:
    std::unique_ptr<MainWindow> makeShownForm();
    void resetGlobals();

    // Working directory of the running test. The settings file is opened by its bare name, so it
    // lands here and goes away with the directory.
    std::unique_ptr<QTemporaryDir> dir_;
    QString savedCwd_;
    // Holds the test doubles. Tests queue dialog and file answers in it beforehand, and read back
    // the messages, help contexts and dialog names it has recorded.
    std::unique_ptr<ScopedTestServices> services_;
};

// Called from both init() and cleanup(), so a test neither inherits these globals nor hands them
// on, even when it returned early from a failed check.
void MainFormTest::resetGlobals() {
    settingsRecord() = SettingsRecord();
    lampList().clear();
    testDocument().state() = SessionState();
}

// The old directory has to be read before the change, or cleanup() could not go back to it. The
// globals are reset before a test builds its first MainWindow, because the constructor loads the
// lamp list and the settings into them.
void MainFormTest::init() {
    savedCwd_ = QDir::currentPath();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir::setCurrent(dir_->path()));
    resetGlobals();
    services_ = std::make_unique<ScopedTestServices>();
}

// The working directory is restored before dir_ is reset, since some systems refuse to remove a
// directory that is still the current one of a process.
void MainFormTest::cleanup() {
    services_.reset();
    resetGlobals();
    QDir::setCurrent(savedCwd_);
    dir_.reset();
}

// Gives a window that is really on the screen. Tests need this where they check isVisible() of a
// child, which is false as long as the window around it is hidden, or where they send keys that
// depend on focus.
std::unique_ptr<MainWindow> MainFormTest::makeShownForm() {
    auto w = std::make_unique<MainWindow>(testDocument());
    if (w->startupSplash())
        w->startupSplash()->close();
    w->resize(1000, 700);
    w->show();
    // A missing activation is a warning and not a failure, because this function returns a value
    // and QVERIFY can only leave a void function. A test that depends on focus then fails at its
    // own check, with this line in the log as the clue.
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("main window did not become active");
    return w;
}

void MainFormTest::startStatesOfToolbarAndMenus() {
    MainWindow w(testDocument());
    // The splash comes once the main window is on the screen, not with the window itself.
    QVERIFY(!w.startupSplash());
    w.showStartupSplash();
    QVERIFY(w.startupSplash() && w.startupSplash()->isVisible());

    // Buttons left to right, with a gap before tableButton and before exitButton.
    QStringList order;
    // A separator has no object name and is listed as "gap". A button that lost its name would
    // read as "gap" as well, and so fail the comparison below.
    for (QAction* a : w.toolBar->actions()) {
        QWidget* widget = w.toolBar->widgetForAction(a);
        order << (widget && !widget->objectName().isEmpty() ? widget->objectName()
                                                            : QStringLiteral("gap"));
    }
    QCOMPARE(order, QStringList({"newButton", "openButton", "saveButton", "printButton", "gap",
                                 "tableButton", "barChartButton", "luminaireInfoButton",
                                 "lifeCycleButton", "gap", "exitButton"}));
    QCOMPARE(w.toolBar->height(), 32);

    struct Button {
        QToolButton* button;
        bool enabled;
        const char* tip;
        const char* status;
    };
    // The texts are compared exactly, so the leading and trailing blanks in some of them belong to
    // the expected value.
    const Button buttons[] = {
        {w.newButton, true, "Nytt ", " Skapa nytt projekt"},
        {w.openButton, true, "Öppna", "Öppna sparat projekt"},
        {w.saveButton, false, "Spara", "Spara projektet på hårddisken"},
        {w.printButton, false, "Utskrift", "Utskrift av resultat och indata"},
        {w.tableButton, false, "Tabell", "Visar resultat som tabell."},
        {w.barChartButton, false, "Stapeldiagram", "Visar resultat som stapeldiagram."},
        {w.luminaireInfoButton, false, "Armaturinfo",
         "Visar information om armaturer i projektet."},
        {w.lifeCycleButton, false, "Livscykelkostnad", "Visar livscykelkostnad."},
        {w.exitButton, true, "Avsluta ", " Avsluta programmet"},
    };
    for (const Button& b : buttons) {
        QCOMPARE(b.button->isEnabled(), b.enabled);
        QCOMPARE(b.button->toolTip(), QString::fromUtf8(b.tip));
        QCOMPARE(b.button->statusTip(), QString::fromUtf8(b.status));
        QVERIFY(!b.button->icon().isNull());
    }

    // The object name goes into the failure text, since the line number alone would not tell which
    // action of the loop was wrong.
    for (QAction* a : {w.closeAction, w.saveAction, w.saveAsAction, w.printAction})
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    for (QAction* a : {w.newAction, w.openAction, w.printerSetupAction, w.exitAction,
                       w.defaultValuesAction, w.lampDatabaseAction})
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    // The menu's action is asked, not the menu: QMenu::isVisible() tells whether the menu is
    // popped up, while its action tells whether the title stands in the menu bar.
    QVERIFY(!w.editMenu->menuAction()->isVisible());
    QVERIFY(!w.windowMenu->menuAction()->isVisible());
    for (QAction* a : {w.system1Action, w.system2Action, w.system3Action, w.system4Action,
                       w.system5Action, w.system6Action})
        QVERIFY2(!a->isVisible(), qPrintable(a->objectName()));
    QVERIFY(w.projectAction->isVisible());
    QVERIFY(!w.alternativesAction->isVisible());

    QVERIFY(w.showToolBarAction->isChecked());
    QVERIFY(w.showStatusBarAction->isChecked());
    QVERIFY(w.alwaysOnTopAction->isChecked());
    QVERIFY(!w.recalcOnEditAction->isChecked()); // built-in default: off

    // Items are found by their names, with their shortcuts.
    struct Item {
        const char* name;
        QKeySequence shortcut;
    };
    // An empty QKeySequence means that the item must have no shortcut, as for saveAsAction.
    const Item items[] = {{"newAction", QKeySequence(Qt::CTRL | Qt::Key_N)},
                          {"openAction", QKeySequence(Qt::CTRL | Qt::Key_O)},
                          {"saveAction", QKeySequence(Qt::CTRL | Qt::Key_S)},
                          {"printAction", QKeySequence(Qt::CTRL | Qt::Key_P)},
                          {"exitAction", QKeySequence(Qt::ALT | Qt::Key_X)},
                          {"luminaireInfoAction", QKeySequence(Qt::Key_F2)},
                          {"descriptionAction", QKeySequence(Qt::Key_F1)},
                          {"saveAsAction", QKeySequence()}};
    for (const Item& i : items) {
        auto* a = w.findChild<QAction*>(QString::fromLatin1(i.name));
        QVERIFY2(a, i.name);
        QCOMPARE(a->shortcut(), i.shortcut);
    }
}

// Walks the command table once and compares it with what the window built. Items and separators
// are collected until the next Menu entry, then held against the finished menu: item a, a
// separator and item b must give the list a, "-", b. Buttons and gaps are collected over the whole
// table and compared with the toolbar at the end.
void MainFormTest::everyTableEntryBuiltItsControl() {
    MainWindow w(testDocument());
    using Kind = CommandTable::Kind;
    // What each menu and the toolbar hold, in the table's order.
    auto namesOf = [](const QList<QAction*>& actions) {
        QStringList names;
        for (QAction* a : actions)
            names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
        return names;
    };
    QStringList menus;
    QStringList items;
    QMenu* menu = nullptr;
    QStringList buttons;
    for (const CommandTable::Entry& e : CommandTable::entries()) {
        const QString name = QString::fromLatin1(e.name);
        switch (e.kind) {
        case Kind::Menu: {
            // A new Menu entry closes the one before it, so the previous menu is compared here. At
            // the first entry there is none yet.
            if (menu)
                QCOMPARE(namesOf(menu->actions()), items);
            // The table holds a pointer to a member of MainWindow, so this reads the very field
            // that the entry is meant to fill.
            menu = w.*e.menu;
            QVERIFY2(menu, e.name);
            QCOMPARE(menu->objectName(), name);
            // The action needs the name as well as the menu, because namesOf() reads the menu bar
            // through its actions.
            QCOMPARE(menu->menuAction()->objectName(), name);
            QCOMPARE(menu->title(), QString::fromUtf8(e.caption));
            QCOMPARE(menu->menuAction()->statusTip(), QString::fromUtf8(e.hint));
            QCOMPARE(menu->menuAction()->property("helpContext").toInt(), e.helpContext);
            menus << name;
            items.clear();
            break;
        }
        case Kind::Item: {
            QAction* a = w.*e.action;
            QVERIFY2(a, e.name);
            QCOMPARE(w.findChild<QAction*>(name), a);
            QCOMPARE(a->text(), QString::fromUtf8(e.caption));
            // A combined value of 0 stands for no shortcut in the table and is compared with an
            // empty sequence.
            QCOMPARE(a->shortcut(),
                     e.shortcut.toCombined() ? QKeySequence(e.shortcut) : QKeySequence());
            QCOMPARE(a->property("helpContext").toInt(), e.helpContext);
            QCOMPARE(a->statusTip(), QString::fromUtf8(e.hint));
            QCOMPARE(a->isCheckable(), bool(e.flags & CommandTable::Checkable));
            items << name;
            break;
        }
        case Kind::Separator:
            items << QStringLiteral("-");
            break;
        case Kind::Button:
            QVERIFY2(w.*e.button, e.name);
            QCOMPARE((w.*e.button)->objectName(), name);
            buttons << name;
            break;
        case Kind::Gap:
            buttons << QStringLiteral("gap");
            break;
        }
    }
    // No further Menu entry follows the last menu, so its items are compared after the loop. The
    // check before it keeps a table without menus from leading to a null pointer.
    QVERIFY(menu);
    QCOMPARE(namesOf(menu->actions()), items);
    QCOMPARE(namesOf(w.menuBar()->actions()), menus);

    QStringList shown;
    for (QAction* a : w.toolBar->actions()) {
        QWidget* widget = w.toolBar->widgetForAction(a);
        shown << (widget && !widget->objectName().isEmpty() ? widget->objectName()
                                                            : QStringLiteral("gap"));
    }
    QCOMPARE(shown, buttons);
}

void MainFormTest::creationStepsSetColoursCaptionAndClearShellState() {
    // The state is made dirty before the window exists, so the checks below show that the
    // constructor cleared it and not merely that it was clean from the start.
    testDocument().state().Unsaved = true;
    testDocument().state().FileName = QStringLiteral("/tmp/x.LM1");
    MainWindow w(testDocument());
    QCOMPARE(w.windowTitle(), QStringLiteral("Lumora"));
    QCOMPARE(w.mdiArea->background().color(), QColor(255, 255, 230));
    // The tooltip palette belongs to the whole application and not to this window, so it is read
    // through the static QToolTip function.
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(220, 220, 255));
    QVERIFY(!testDocument().state().Unsaved);
    QVERIFY(testDocument().state().FileName.isEmpty());
    // Lamp list before settings: with neither file the lamp message comes, and the
    // settings take their built-in defaults.
    QCOMPARE(services_->messages.texts, QStringList{QStringLiteral("Fil med lampdata ej hittad!")});
    QCOMPARE(settingsRecord().CalcMethod(), 1);
}

// Switches on and then off again. The commands are already disabled in a new window, so checking
// the off state alone would also pass if setProjectState() did nothing.
void MainFormTest::projectStateSwitchesTheCommands() {
    MainWindow w(testDocument());
    w.setProjectState(true);
    for (QToolButton* b : {w.saveButton, w.printButton, w.tableButton, w.barChartButton,
                           w.luminaireInfoButton, w.lifeCycleButton})
        QVERIFY(b->isEnabled());
    for (QAction* a : {w.closeAction, w.saveAction, w.saveAsAction, w.printAction, w.previewAction,
                       w.luminaireInfoAction})
        QVERIFY(a->isEnabled());
    QVERIFY(w.editMenu->menuAction()->isVisible());
    QVERIFY(w.windowMenu->menuAction()->isVisible());
    w.setProjectState(false);
    for (QToolButton* b : {w.saveButton, w.printButton, w.tableButton, w.barChartButton,
                           w.luminaireInfoButton, w.lifeCycleButton})
        QVERIFY(!b->isEnabled());
    for (QAction* a : {w.closeAction, w.saveAction, w.saveAsAction, w.printAction, w.previewAction,
                       w.luminaireInfoAction})
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(!w.editMenu->menuAction()->isVisible());
    QVERIFY(!w.windowMenu->menuAction()->isVisible());
}

// Of the three methods tried, 1 has a name of its own, while 0 and 2 give the same error text. The
// recalc values differ between the rows, so the check mark is seen to follow the file in both
// directions.
void MainFormTest::panelZeroFollowsTheCalculationMethod_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("recalc");
    QTest::addColumn<QString>("panel");
    QTest::newRow("annuity") << 1 << true << QStringLiteral(" Annuitetskalkyl");
    QTest::newRow("present value") << 2 << false << QStringLiteral(" Felaktig kalkylmetod");
    QTest::newRow("zero") << 0 << true << QStringLiteral(" Felaktig kalkylmetod");
}

// The settings file is written before the window is made, because the constructor is what reads
// it.
void MainFormTest::panelZeroFollowsTheCalculationMethod() {
    QFETCH(int, method);
    QFETCH(bool, recalc);
    QFETCH(QString, panel);
    SettingsRecord file;
    file.setBuiltInDefaults();
    file.setCalcMethod(static_cast<std::uint8_t>(method));
    file.setRecalcOnEdit(recalc);
    saveSettings(file);
    // If the file were missing, the window would take the built-in defaults, whose method is 1,
    // and the panel text of the first row would be right by accident.
    QVERIFY(QFile::exists(QString::fromLatin1(kSettingsFileName)));

    MainWindow w(testDocument());
    QCOMPARE(w.panelText(0), panel);
    QCOMPARE(w.recalcOnEditAction->isChecked(), recalc);
}

void MainFormTest::keyPanelsFollowCapsLockAndInsert() {
    auto w = makeShownForm();
    // The interval is well below the default five seconds that QTRY_COMPARE waits, so at least one
    // tick falls within the wait below.
    QCOMPARE(w->keyStateTimer->interval(), 1000);
    QVERIFY(w->keyStateTimer->isActive());

    // Caps Lock on, Insert off: the timer alone brings both panels up to date.
    services_->keys.caps = true;
    QTRY_COMPARE(w->panelText(2), QStringLiteral("VERS."));
    QCOMPARE(w->panelText(3), QStringLiteral("ÖVER."));

    // A key going down in the window refreshes them without waiting for the timer.
    w->keyStateTimer->stop();
    services_->keys.caps = false;
    // Both states are turned round from the first half, so each panel has to change. With the
    // timer stopped, the key press is the one thing left that can refresh them.
    platform::setInsertToggle(true);
    QTest::keyClick(w.get(), Qt::Key_A);
    QTRY_COMPARE(w->panelText(3), QStringLiteral("INS."));
    QCOMPARE(w->panelText(2), QString());
}

// An unreadable Caps Lock state hides panel 2, but panel 3 stays: the Insert state is a toggle
// kept in the program and does not depend on the window system. updateKeyPanels() is called
// directly to avoid waiting for the timer.
void MainFormTest::capsLockPanelOnlyWhereTheStateCanBeRead() {
    auto w = makeShownForm();
    services_->keys.readable = false; // Wayland: the state is the compositor's
    w->updateKeyPanels();
    QVERIFY(!w->statusPanels[2]->isVisible());
    QVERIFY(w->statusPanels[3]->isVisible());
    services_->keys.readable = true;
    services_->keys.caps = true;
    w->updateKeyPanels();
    QVERIFY(w->statusPanels[2]->isVisible());
    QCOMPARE(w->panelText(2), QStringLiteral("VERS."));
}

void MainFormTest::statusPanelsFitTheirTextsInALargerFont() {
    const QFont saved = QApplication::font();
    QFont large = saved;
    large.setPointSize(saved.pointSize() * 2);
    // Set before the window is made, so that its very first layout has to measure with the large
    // font.
    QApplication::setFont(large);
    auto w = makeShownForm();
    w->statusPanels[0]->setText(QStringLiteral(" Felaktig kalkylmetod"));
    const struct {
        int panel;
        QStringList texts;
    } cases[] = {{0, {QStringLiteral(" Annuitetskalkyl"), QStringLiteral(" Felaktig kalkylmetod")}},
                 {1, {QStringLiteral("Spara projektet på hårddisken")}},
                 {2, {QStringLiteral("VERS.")}},
                 {3, {QStringLiteral("INS."), QStringLiteral("ÖVER.")}}};
    // Each panel must hold the widest text listed for it. With a contents width of 100 pixels and
    // an "x" of 10, the room is 100 - 10 / 2 = 95, so a text 96 pixels wide fails.
    for (const auto& c : cases) {
        QLabel* panel = w->statusPanels[c.panel];
        // Makes sure that the panel took over the large font. Otherwise the widths below would be
        // measured in the small one and prove nothing.
        QCOMPARE(panel->font().pointSize(), large.pointSize());
        // A framed label keeps half an "x" free before its text.
        const int room =
            panel->contentsRect().width() - panel->fontMetrics().horizontalAdvance(u'x') / 2;
        for (const QString& text : c.texts)
            QVERIFY2(panel->fontMetrics().horizontalAdvance(text) <= room, qPrintable(text));
    }
    // The desktop font changing under a running program sizes them again.
    const int wide = w->statusPanels[0]->width();
    // Also puts the application font back for the tests that follow.
    QApplication::setFont(saved);
    QTRY_VERIFY(w->statusPanels[0]->width() < wide);
}

void MainFormTest::hintsGoToPanelOne() {
    MainWindow w(testDocument());
    // A status tip from a control of the window lands in panel 1 and nowhere else.
    QStatusTipEvent tip(w.saveButton->statusTip());
    // Qt passes a status tip event from the button up through its parents until one takes it, so
    // sending it to the button tests the whole way to the window.
    QApplication::sendEvent(w.saveButton, &tip);
    QCOMPARE(w.panelText(1), QStringLiteral("Spara projektet på hårddisken"));
    // QMainWindow's own handling would show the tip as a temporary message of the status bar. An
    // empty message shows that the window took the event before that.
    QVERIFY(w.statusBar()->currentMessage().isEmpty());
    // An empty hint clears the panel, so the old text does not stay behind once no control is
    // pointed at.
    platform::showHint(QString());
    QCOMPARE(w.panelText(1), QString());
}

void MainFormTest::damagedSettingsEndTheCreationSteps() {
    QFile short_(QString::fromLatin1(kSettingsFileName));
    QVERIFY(short_.open(QIODevice::WriteOnly));
    // 50 bytes are fewer than the 120 of a complete settings file, so reading the record runs out
    // of data.
    short_.write(QByteArray(50, '\x01'));
    // Closing writes out the buffered bytes. The window opens the same file next and must find
    // them on disk.
    short_.close();

    MainWindow w(testDocument());
    // The lamp message, then the general error report of the settings' read error.
    QCOMPARE(services_->messages.texts.size(), 2);
    QCOMPARE(services_->messages.texts.at(0), QStringLiteral("Fil med lampdata ej hittad!"));
    // Steps after loading did not run: panel 0 stays empty, the check mark stays off.
    QCOMPARE(w.panelText(0), QString());
    QVERIFY(!w.recalcOnEditAction->isChecked());
    // The caption is there in spite of the failed load, so it does not depend on the steps that
    // were left out.
    QCOMPARE(w.windowTitle(), QStringLiteral("Lumora"));
}

// The toggles are tested on a shown window, since in a hidden one both bars would report not
// visible whatever the check marks say.
void MainFormTest::toolbarAndStatusBarToggles() {
    auto w = makeShownForm();
    QVERIFY(w->toolBar->isVisible());
    w->showToolBarAction->trigger();
    QVERIFY(!w->showToolBarAction->isChecked());
    QVERIFY(!w->toolBar->isVisible());
    w->showToolBarAction->trigger();
    QVERIFY(w->showToolBarAction->isChecked());
    QVERIFY(w->toolBar->isVisible());

    QVERIFY(w->statusBar()->isVisible());
    w->showStatusBarAction->trigger();
    QVERIFY(!w->showStatusBarAction->isChecked());
    QVERIFY(!w->statusBar()->isVisible());
    w->showStatusBarAction->trigger();
    QVERIFY(w->statusBar()->isVisible());
}

// The check mark and the settings record are two separate states. Triggering the action changes
// the first and leaves the second alone until the program is left through Exit.
void MainFormTest::recalcToggleOnlyFlipsItsCheckMark() {
    MainWindow w(testDocument());
    QVERIFY(!w.recalcOnEditAction->isChecked());
    w.recalcOnEditAction->trigger();
    QVERIFY(w.recalcOnEditAction->isChecked());
    QVERIFY(!settingsRecord().RecalcOnEdit()); // only Exit copies it
    w.recalcOnEditAction->trigger();
    QVERIFY(!w.recalcOnEditAction->isChecked());
}

void MainFormTest::alwaysOnTopSwitchesTheInfoWindow() {
    MainWindow w(testDocument());
    // No information window: only the check mark changes.
    w.alwaysOnTopAction->trigger();
    QVERIFY(!w.alwaysOnTopAction->isChecked());
    w.alwaysOnTopAction->trigger();
    QVERIFY(w.alwaysOnTopAction->isChecked());

    // Starts with the flag set, to agree with the check mark, which is on again after the two
    // triggers above.
    QWidget info(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    info.move(123, 45);
    info.show();
    // The native window exists once the widget has been shown. Before that windowHandle() could be
    // null and there would be nothing to compare.
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    // The same native window, where it was: a new one would be placed anew.
    const QWindow* native = info.windowHandle();
    const QPoint place = info.pos();
    // The main window is handed a pointer to an object on this test's stack, which it must not
    // delete.
    w.luminaireInfoWindow = &info;
    w.alwaysOnTopAction->trigger();
    QVERIFY(!w.alwaysOnTopAction->isChecked());
    // The widget and its native window each keep their own flags, so both are checked.
    // QWidget::setWindowFlags() would hide the window, hence the visibility checks after each
    // switch.
    QVERIFY(!info.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!native->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(info.isVisible());
    w.alwaysOnTopAction->trigger();
    QVERIFY(info.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(native->flags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(info.isVisible());
    QCOMPARE(info.windowHandle(), native);
    QCOMPARE(info.pos(), place);
    // info is declared after w and is therefore destroyed first. Clearing the pointer keeps w from
    // holding the address of a dead widget while it is itself destroyed.
    w.luminaireInfoWindow = nullptr;
}

// The platform name is passed in as text, so the Wayland case can be checked under whatever system
// the test runs on. The xcb call comes first to show that the function leaves the action alone
// there.
void MainFormTest::alwaysOnTopIsOffAndDisabledOnWayland() {
    MainWindow w(testDocument());
    w.adaptToWindowSystem(QStringLiteral("xcb"));
    QVERIFY(w.alwaysOnTopAction->isEnabled());
    QVERIFY(w.alwaysOnTopAction->isChecked());
    w.adaptToWindowSystem(QStringLiteral("wayland"));
    QVERIFY(!w.alwaysOnTopAction->isEnabled());
    QVERIFY(!w.alwaysOnTopAction->isChecked());
    QCOMPARE(w.alwaysOnTopAction->statusTip(), QStringLiteral("Stöds inte under Wayland"));
}

void MainFormTest::everyMenuItemHasItsOwnAcceleratorLetter() {
    // Within one open menu a letter chooses one item: none without, none shared.
    QString menu;
    // Holds the letters used so far in the current menu. It is emptied at each Menu entry, so two
    // different menus may use the same letter.
    QStringList letters;
    for (const CommandTable::Entry& e : CommandTable::entries()) {
        const QString caption = QString::fromUtf8(e.caption ? e.caption : "");
        if (e.kind == CommandTable::Kind::Menu) {
            menu = caption;
            letters.clear();
        }
        if (e.kind != CommandTable::Kind::Item)
            continue;
        // Gives Alt plus the letter after a single "&", or an empty sequence if the caption has
        // none. The letter is made upper case, so "&Spara" and "&spara" both give Alt+S and count
        // as a clash.
        const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
        QVERIFY2(!mnemonic.isEmpty(), qPrintable(menu + ": " + caption));
        const QString letter = mnemonic.toString();
        QVERIFY2(!letters.contains(letter), qPrintable(menu + ": " + caption));
        letters << letter;
    }
}

void MainFormTest::ctrlF4AndCtrlWCloseTheActiveResultWindow() {
    auto w = makeShownForm();
    w->setProjectState(true);
    // QPointer turns null when the object is deleted. This way the test sees that the sub-window
    // is really gone and not just hidden.
    QPointer<QMdiSubWindow> table = w->newResultTable();
    QPointer<QMdiSubWindow> diagram = w->newBarChart();
    // Ctrl+F4 as it arrives on X11, where no key binding of Qt's takes it: a plain key press.
    // The active bar chart takes no focus, so the key goes to the main window itself.
    QCOMPARE(w->mdiArea->activeSubWindow(), diagram.data());
    w->setFocus();
    // Sent with sendEvent(), the event goes straight to the widget and passes by Qt's shortcut
    // handling, unlike QTest::keyClick() further down.
    QKeyEvent ctrlF4(QEvent::KeyPress, Qt::Key_F4, Qt::ControlModifier);
    QApplication::sendEvent(w.get(), &ctrlF4);
    // Waits with the event loop running, because a closed sub-window is deleted later and not
    // within close().
    QTRY_VERIFY(diagram.isNull());
    // Puts the focus into the active sub-window, so that a key arrives where a user would type it.
    // The focus may end up on a widget inside the result window, hence the ancestor test instead
    // of a comparison. A failed check leaves just this lambda, not the test function.
    const auto focusActive = [&] {
        QMdiSubWindow* active = w->mdiArea->activeSubWindow();
        QVERIFY(active);
        active->widget()->setFocus();
        QTRY_VERIFY(active->isAncestorOf(QApplication::focusWidget()));
    };
    focusActive(); // in the table's text
    // A key press that a widget does not accept goes on to its parent, so the event must get from
    // the focused text up to the code that closes the window.
    QApplication::sendEvent(QApplication::focusWidget(), &ctrlF4);
    QTRY_VERIFY(table.isNull());

    // Through the shortcut system Ctrl+F4 is no double of a key binding; Ctrl+W still works.
    w->newResultTable();
    w->newResultTable();
    // left is the number of windows that must remain. The first round presses Ctrl+F4 and goes
    // from two windows to one, the second presses Ctrl+W and goes to none. A key handled twice
    // would close both windows in the first round.
    for (const int left : {1, 0}) {
        focusActive();
        QTest::keyClick(QApplication::focusWidget(), left ? Qt::Key_F4 : Qt::Key_W,
                        Qt::ControlModifier);
        QTRY_COMPARE(w->mdiArea->subWindowList().size(), left);
    }
}

void MainFormTest::showTableBringsTheExistingWindowToFront() {
    auto w = makeShownForm();
    // Counts the objects themselves below the main window, so a table that was hidden or replaced
    // but not deleted would be noticed.
    const auto tablesMade = [&] { return w->findChildren<ResultTableWindow*>().size(); };
    w->setProjectState(true);

    w->resultTableAction->trigger();
    QMdiSubWindow* table = w->findResultTable();
    QVERIFY(table);
    // Opened with the toolbar button, while the table above came from the menu action, so both
    // ways into the result windows are used.
    QTest::mouseClick(w->barChartButton, Qt::LeftButton);
    QMdiSubWindow* diagram = w->findBarChart();
    QVERIFY(diagram && diagram != table);
    QCOMPARE(w->mdiArea->activeSubWindow(), diagram);

    // Again: no second table, the first one comes to the front.
    QTest::mouseClick(w->tableButton, Qt::LeftButton);
    QCOMPARE(tablesMade(), 1);
    QCOMPARE(w->mdiArea->subWindowList().size(), 2);
    QCOMPARE(w->mdiArea->activeSubWindow(), table);

    // After it was closed the command opens a new one.
    QPointer<QMdiSubWindow> closed = table;
    table->close();
    QTRY_VERIFY(closed.isNull());
    // The lookup must return null after the close and not the old window, or the command would try
    // to raise a window that is gone.
    QVERIFY(!w->findResultTable());
    QCOMPARE(tablesMade(), 0);
    w->resultTableAction->trigger();
    QCOMPARE(tablesMade(), 1);
    QVERIFY(w->findResultTable());
    QCOMPARE(w->mdiArea->subWindowList().size(), 2);
    QCOMPARE(w->findBarChart(), diagram);
    QCOMPARE(w->findChildren<BarChartWindow*>().size(), 1);
}

void MainFormTest::tileArrangesWindowsInColumns() {
    auto w = makeShownForm();
    for (int i = 0; i < 3; ++i)
        w->addChildWindow(new QWidget);
    w->setProjectState(true);
    w->tileAction->trigger();
    const QRect area = w->mdiArea->viewport()->rect();
    // Tiling places the windows from left to right in the order of their creation. The default
    // order of the list is that same one, but is named here because the loop relies on it.
    const auto windows = w->mdiArea->subWindowList(QMdiArea::CreationOrder);
    int x = area.left();
    for (QMdiSubWindow* sub : windows) {
        QCOMPARE(sub->geometry().left(), x);
        QCOMPARE(sub->geometry().top(), area.top());
        QCOMPARE(sub->geometry().height(), area.height());
        // The width need not divide by three, so a column may differ by one pixel: 1000 gives 333
        // as the expected width, and columns of 333, 333 and 334 pass.
        QVERIFY(std::abs(sub->geometry().width() - area.width() / 3) <= 1);
        x += sub->geometry().width();
    }
    // QRect::right() is the last pixel inside, left + width - 1, so one is added to get the edge.
    // Together with the checks in the loop, this means the columns leave neither a gap nor an
    // uncovered strip.
    QCOMPARE(x, area.right() + 1);

    w->cascadeAction->trigger();
    QVERIFY(windows[1]->geometry().top() > windows[0]->geometry().top());
}

// Contents is counted apart from the numbered contexts. The list comparison below covers the order
// too, and would show an extra call made by one of the commands.
void MainFormTest::helpCommandsOpenTheirContexts() {
    MainWindow w(testDocument());
    w.helpContentsAction->trigger();
    QCOMPARE(services_->help.contents, 1);
    for (QAction* a :
         {w.descriptionAction, w.userGuideAction, w.shortcutsAction, w.calculationModelAction})
        a->trigger();
    QCOMPARE(services_->help.contexts, (std::vector<int>{1, 2, 5, 6}));
}

void MainFormTest::f1OnAHighlightedItemOpensItsContext() {
    auto w = makeShownForm();
    // F1 in the window itself: context 1.
    QTest::keyClick(w.get(), Qt::Key_F1);
    QCOMPARE(services_->help.contexts, std::vector<int>{1});

    struct Case {
        QMenu* menu;
        QAction* item;
        int context;
    };
    const Case cases[] = {{w->fileMenu, w->openAction, 12},
                          {w->fileMenu, w->exitAction, 19},
                          {w->settingsMenu, w->defaultValuesAction, 45},
                          {w->helpMenu, w->calculationModelAction, 6}};
    for (const Case& c : cases) {
        services_->help.contexts.clear();
        c.menu->popup(w->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(c.menu->isVisible());
        // Highlights the item without moving the mouse, as the arrow keys would.
        c.menu->setActiveAction(c.item);
        // F1 is also the shortcut of descriptionAction, which opens context 1. The list must hold
        // just the item's own context, so the shortcut may not fire in addition.
        QTest::keyClick(c.menu, Qt::Key_F1);
        QCOMPARE(services_->help.contexts, std::vector<int>{c.context});
        c.menu->hide();
    }
}

namespace {
// Stands in for a result window that opens its own help context on F1.
class OwnHelpWindow : public QWidget {
    Q_OBJECT
public:
    // F1 is taken by not calling the base class, which would ignore the event and let it travel on
    // to the parent widgets. Other keys are passed on in that way.
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_F1)
            platform::showHelp(500);
        else
            QWidget::keyPressEvent(e);
    }
};
} // namespace

void MainFormTest::f1InAResultWindowIsLeftToThatWindow() {
    auto w = makeShownForm();
    auto* child = new OwnHelpWindow;
    child->setFocusPolicy(Qt::StrongFocus);
    w->addChildWindow(child);
    child->setFocus();
    QTRY_VERIFY(child->hasFocus());
    QTest::keyClick(child, Qt::Key_F1);
    // A single entry shows that the main window's own F1 handling, which would add context 1,
    // stayed out of it.
    QCOMPARE(services_->help.contexts, std::vector<int>{500});
}

void MainFormTest::exitCopiesRecalcAndSavesSettings() {
    const QString file = QString::fromLatin1(kSettingsFileName);
    // The file must be absent at the start, or the bytes checked below could stem from something
    // other than Exit.
    QVERIFY(!QFile::exists(file));
    {
        // The inner block destroys the window before the file is read a second time, to show that
        // destruction does not write it again or change it.
        MainWindow w(testDocument());
        w.show();
        w.recalcOnEditAction->trigger();
        QTest::mouseClick(w.exitButton, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        const QByteArray bytes = readFile(file);
        // The size comes first, because the reads below do not check their offsets.
        QCOMPARE(bytes.size(), 120);
        QCOMPARE(int(bytes.at(0)), 1);
        // Byte 1 carries the recalc setting: 1 here after Exit copied the check mark, and 0 in the
        // next test, where the window is closed without Exit.
        QCOMPARE(int(bytes.at(1)), 1);
        // 0.6 and 2000 equal the energy price and burning time that the record has by default, so
        // these reads also pin down where the two values lie in the file.
        QCOMPARE(at<double>(bytes, 8), 0.6);
        QCOMPARE(at<std::uint16_t>(bytes, 32), std::uint16_t(2000));
    }
    // Still there, unchanged, after the window went away.
    QCOMPARE(readFile(file).size(), 120);
    QCOMPARE(int(readFile(file).at(1)), 1);
}

// The counterpart of the Exit test: the same toggle, but the window is closed directly. The
// settings are still written, with the recalc value that the record had before.
void MainFormTest::closeBoxSavesWithoutCopyingRecalc() {
    const QString file = QString::fromLatin1(kSettingsFileName);
    {
        MainWindow w(testDocument());
        w.show();
        w.recalcOnEditAction->trigger();
        QVERIFY(w.close());
    }
    const QByteArray bytes = readFile(file);
    QCOMPARE(bytes.size(), 120);
    QCOMPARE(int(bytes.at(0)), 1);
    QCOMPARE(int(bytes.at(1)), 0); // the new check mark was not kept
    QCOMPARE(lampList().count(), 0);
}

void MainFormTest::closeAsksTheSavePromptOnlyWhenUnsaved() {
    MainWindow w(testDocument());
    w.show();
    // Counts over the whole test and is not reset, so the expected numbers grow: one prompt for
    // Cancel, then one each for Yes and No, which makes three.
    const auto asked = [&] {
        return services_->dialogs.shown.count(QStringLiteral("SaveChangesDialog"));
    };
    testDocument().state().Unsaved = true;
    // The answer has to be queued before close(), because the prompt is opened and answered within
    // that call.
    services_->dialogs.answer(SaveChangesDialog::Cancel);
    QVERIFY(!w.close()); // cancelled: the program keeps running
    QVERIFY(w.isVisible());
    QCOMPARE(asked(), 1);

    // Yes on a project never saved asks for a file; a write that fails does not let the
    // program end, and its reason reaches the error report.
    QFile blocker(dir_->filePath(QStringLiteral("fil")));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // "fil" is an ordinary file and not a directory, so no file can be created below it. Unlike a
    // write-protected directory, this also fails for a user with full rights.
    services_->files.saveAnswers.push_back(dir_->filePath(QStringLiteral("fil/p.LM1")));
    services_->dialogs.answer(SaveChangesDialog::Yes);
    QVERIFY(!w.close());
    QCOMPARE(services_->messages.texts.size(), 2); // the lamp file message at start, then this
    QVERIFY(!services_->messages.texts.last().isEmpty());

    services_->dialogs.answer(SaveChangesDialog::No);
    // Unsaved is still true here, as neither Cancel nor the failed save cleared it. No lets the
    // window close all the same.
    QVERIFY(w.close());
    QCOMPARE(asked(), 3);

    // Closing only hid the window, which lives on the stack, so it can be shown and closed once
    // more.
    w.show();
    testDocument().state().Unsaved = false;
    QVERIFY(w.close());
    QCOMPARE(asked(), 3); // not asked for a saved project
}

void MainFormTest::printerSetupGoesThroughItsSeam() {
    MainWindow w(testDocument());
    QWidget* parent = nullptr;
    QString title;
    // The script gets the dialog in place of a user, and its return value becomes the dialog's
    // result. Parent and title are copied out here, since the dialog may no longer exist once the
    // command has returned.
    services_->dialogs.scripts.push_back([&](QDialog& d) {
        parent = d.parentWidget();
        title = d.windowTitle();
        return int(QDialog::Rejected);
    });
    w.printerSetupAction->trigger();
    QCOMPARE(parent, &w);
    QCOMPARE(title, QStringLiteral("Välj skrivare"));
}

void MainFormTest::aboutShowsTheStartInstanceModallyWithoutTimer() {
    MainWindow w(testDocument());
    // The parent is w, yet nothing is deleted twice: about is declared later, is destroyed first
    // and then takes itself out of its parent's list of children.
    SplashWindow about(&w);
    w.setAboutWindow(&about);
    bool shownModally = false;
    bool timerOff = false;
    // Queued before the command is triggered, but run inside the event loop that exec() starts.
    // That is the one moment when the window is modal and can be inspected.
    QTimer::singleShot(0, &about, [&] {
        shownModally = QApplication::activeModalWidget() == &about;
        timerOff = !child<QTimer>(&about, "closeTimer")->isActive();
        // The click ends exec(). Without it the call to trigger() below would not return.
        QTest::mouseClick(child<QPushButton>(&about, "okButton"), Qt::LeftButton);
    });
    // The window runs through the dialog runner; here the runner runs it for real.
    services_->dialogs.scripts.push_back([](QDialog& d) { return d.exec(); });
    w.aboutAction->trigger();
    QCOMPARE(services_->dialogs.shown, QStringList{QStringLiteral("SplashWindow")});
    QVERIFY(shownModally);
    QVERIFY(timerOff);
    QVERIFY(!about.isVisible());
}

void MainFormTest::defaultValuesAreStoredOnOkOnly() {
    MainWindow w(testDocument());
    services_->messages.texts.clear(); // the missing light source file at start
    // answer and hoursTyped are captured by reference, so the same script can play Cancel, OK and
    // a bad number just by changing them between the runs.
    int answer = QDialog::Rejected;
    QDialog* shown = nullptr;
    QString shownPrice;
    QString hoursTyped = QStringLiteral("3500");
    const auto script = [&](QDialog& d) {
        shown = &d;
        d.show();
        auto* price = child<QLineEdit>(&d, "energyPriceEdit");
        // Read before the new text is set, so it shows what the command filled in. The field is
        // padded to eight characters with two decimals: 0.6 becomes four blanks and "0.60".
        shownPrice = price->text(); // filled from the settings by the command
        price->setText(QStringLiteral("1.25"));
        child<QLineEdit>(&d, "burningTimeEdit")->setText(hoursTyped);
        d.hide();
        return answer;
    };
    services_->dialogs.scripts.push_back(script);
    w.defaultValuesAction->trigger();
    QVERIFY(shown);
    // The command runs the window's one lasting dialog and does not make a new one. Text typed
    // before a Cancel would therefore still be there next time if the command did not fill the
    // fields again.
    QCOMPARE(shown, static_cast<QDialog*>(&w.defaultValuesDialog()));
    QCOMPARE(shownPrice, QStringLiteral("    0.60"));
    QCOMPARE(settingsRecord().EnergyPrice(), 0.6); // Cancel leaves the record
    QCOMPARE(settingsRecord().BurningTime(), std::uint16_t(2000));

    answer = QDialog::Accepted;
    services_->dialogs.scripts.push_back(script);
    w.defaultValuesAction->trigger();
    QCOMPARE(shownPrice, QStringLiteral("    0.60")); // the typed price was not kept by Cancel
    QCOMPARE(settingsRecord().EnergyPrice(), 1.25);
    QCOMPARE(settingsRecord().BurningTime(), std::uint16_t(3500));
    // Readable numbers must not bring up the message. The list was emptied at the start, so an
    // empty list here covers both runs so far.
    QCOMPARE(services_->messages.texts, QStringList());

    // An unreadable number is stored as 0 with the one message.
    hoursTyped = QStringLiteral("x");
    services_->dialogs.scripts.push_back(script);
    // answer is still Accepted, so this run stores its values too: the price typed again as 1.25,
    // and the "x" as the burning time.
    w.defaultValuesAction->trigger();
    QCOMPARE(shownPrice, QStringLiteral("    1.25"));
    QCOMPARE(settingsRecord().BurningTime(), std::uint16_t(0));
    QCOMPARE(services_->messages.texts,
             QStringList{QStringLiteral("Något värde är felaktigt angett.\rDet kommer att sättas "
                                        "till noll")});
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the classes with Q_OBJECT are declared in this source file and not in a header.
QTEST_MAIN(MainFormTest)
#include "MainWindowTest.moc"
