// The main window: start states, status panels, toggles, result windows, help and leaving.

#include "app/MainWindow.h"

#include "core/Errors.h"
#include "core/SessionState.h"
#include "dialogs/DefaultValuesDialog.h"
#include "dialogs/SettingsRecord.h"
#include "lamps/LampList.h"
#include "platform/testing/Doubles.h"

#include <QAction>
#include <QDir>
#include <QFile>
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
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <cstring>
#include <memory>

using namespace lumora;
using lumora::platform::testing::ScopedTestServices;

namespace {

QByteArray readFile(const QString& name) {
    QFile f(name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

template <typename T> T at(const QByteArray& bytes, int offset) {
    T v{};
    std::memcpy(&v, bytes.constData() + offset, sizeof v);
    return v;
}

} // namespace

class MainFormTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startStatesOfToolbarAndMenus();
    void creationStepsSetColoursCaptionAndClearShellState();
    void projectStateSwitchesTheCommands();
    void panelZeroFollowsTheCalculationMethod_data();
    void panelZeroFollowsTheCalculationMethod();
    void keyPanelsFollowCapsLockAndInsert();
    void hintsGoToPanelOne();
    void damagedSettingsEndTheCreationSteps();
    void toolbarAndStatusBarToggles();
    void recalcToggleOnlyFlipsItsCheckMark();
    void alwaysOnTopSwitchesTheInfoWindow();
    void showTableBringsTheExistingWindowToFront();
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

    std::unique_ptr<QTemporaryDir> dir_;
    QString savedCwd_;
    std::unique_ptr<ScopedTestServices> services_;
};

void MainFormTest::resetGlobals() {
    settingsRecord() = SettingsRecord();
    lampList().Clear();
    sessionState() = SessionState();
}

void MainFormTest::init() {
    savedCwd_ = QDir::currentPath();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    QVERIFY(QDir::setCurrent(dir_->path()));
    resetGlobals();
    services_ = std::make_unique<ScopedTestServices>();
}

void MainFormTest::cleanup() {
    services_.reset();
    resetGlobals();
    QDir::setCurrent(savedCwd_);
    dir_.reset();
}

std::unique_ptr<MainWindow> MainFormTest::makeShownForm() {
    auto w = std::make_unique<MainWindow>();
    if (w->StartupSplash())
        w->StartupSplash()->close();
    w->resize(1000, 700);
    w->show();
    if (!QTest::qWaitForWindowActive(w.get()))
        qWarning("main window did not become active");
    return w;
}

void MainFormTest::startStatesOfToolbarAndMenus() {
    MainWindow w;
    QVERIFY(w.StartupSplash() && w.StartupSplash()->isVisible());

    // Buttons left to right, with a gap before SBTable and before SBExit.
    QStringList order;
    for (QAction* a : w.ToolPanel->actions()) {
        QWidget* widget = w.ToolPanel->widgetForAction(a);
        order << (widget && !widget->objectName().isEmpty() ? widget->objectName()
                                                            : QStringLiteral("gap"));
    }
    QCOMPARE(order, QStringList({"SBNew", "SBOpen", "SBSave", "SBPrint", "gap", "SBTable", "SBBar",
                                 "SBLumInfo", "SBLifeCycle", "gap", "SBExit"}));
    QCOMPARE(w.ToolPanel->height(), 32);

    struct Button {
        QToolButton* button;
        bool enabled;
        const char* tip;
        const char* status;
    };
    const Button buttons[] = {
        {w.SBNew, true, "Nytt ", " Skapa nytt projekt"},
        {w.SBOpen, true, "Öppna", "Öppna sparat projekt"},
        {w.SBSave, false, "Spara", "Spara projektet på hårddisken"},
        {w.SBPrint, false, "Utskrift", "Utskrift av resultat och indata"},
        {w.SBTable, false, "Tabell", "Visar resultat som tabell."},
        {w.SBBar, false, "Stapeldiagram", "Visar resultat som stapeldiagram."},
        {w.SBLumInfo, false, "Armaturinfo", "Visar information om armaturer i projektet."},
        {w.SBLifeCycle, false, "Livscykelkostnad", "Visar livscykelkostnad."},
        {w.SBExit, true, "Avsluta ", " Avsluta programmet"},
    };
    for (const Button& b : buttons) {
        QCOMPARE(b.button->isEnabled(), b.enabled);
        QCOMPARE(b.button->toolTip(), QString::fromUtf8(b.tip));
        QCOMPARE(b.button->statusTip(), QString::fromUtf8(b.status));
        QVERIFY(!b.button->icon().isNull());
    }

    for (QAction* a : {w.Stng1, w.Spara1, w.Sparasom1, w.Utskrift1})
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    for (QAction* a :
         {w.Nytt1, w.ppna1, w.Vljskrivare1, w.Avsluta1, w.Standardvrden1, w.Ljusklledatabas1})
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    QVERIFY(!w.Redigera1->menuAction()->isVisible());
    QVERIFY(!w.Fnster1->menuAction()->isVisible());
    for (QAction* a : {w.System1, w.System2, w.System3, w.System4, w.System5, w.System6})
        QVERIFY2(!a->isVisible(), qPrintable(a->objectName()));
    QVERIFY(w.Projektdialog1->isVisible());
    QVERIFY(!w.Alternativ->isVisible());

    QVERIFY(w.VisaVerktygsflt1->isChecked());
    QVERIFY(w.VisaInformationsflt1->isChecked());
    QVERIFY(w.Alltidverst1->isChecked());
    QVERIFY(!w.Omrkningvidredigering1->isChecked()); // built-in default: off

    // Items are found by their names, with their shortcuts.
    struct Item {
        const char* name;
        QKeySequence shortcut;
    };
    const Item items[] = {{"Nytt1", QKeySequence(Qt::CTRL | Qt::Key_N)},
                          {"ppna1", QKeySequence(Qt::CTRL | Qt::Key_O)},
                          {"Spara1", QKeySequence(Qt::CTRL | Qt::Key_S)},
                          {"Utskrift1", QKeySequence(Qt::CTRL | Qt::Key_P)},
                          {"Avsluta1", QKeySequence(Qt::ALT | Qt::Key_X)},
                          {"VisaArmaturinfo1", QKeySequence(Qt::Key_F2)},
                          {"BeskrivningLumora1", QKeySequence(Qt::Key_F1)},
                          {"Sparasom1", QKeySequence()}};
    for (const Item& i : items) {
        auto* a = w.findChild<QAction*>(QString::fromLatin1(i.name));
        QVERIFY2(a, i.name);
        QCOMPARE(a->shortcut(), i.shortcut);
    }
}

void MainFormTest::creationStepsSetColoursCaptionAndClearShellState() {
    sessionState().Unsaved = true;
    sessionState().FileName = QStringLiteral("/tmp/x.LM1");
    MainWindow w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Lumora"));
    QCOMPARE(w.MdiArea->background().color(), QColor(255, 255, 230));
    QCOMPARE(QToolTip::palette().color(QPalette::ToolTipBase), QColor(220, 220, 255));
    QVERIFY(!sessionState().Unsaved);
    QVERIFY(sessionState().FileName.isEmpty());
    // Lamp list before settings: with neither file the lamp message comes, and the
    // settings take their built-in defaults.
    QCOMPARE(services_->messages.texts, QStringList{QStringLiteral("Fil med lampdata ej hittad!")});
    QCOMPARE(settingsRecord().CalcMethod(), 1);
    QCOMPARE(w.StatusPanel[0]->width(), 100);
    QCOMPARE(w.StatusPanel[1]->width(), 350);
    QCOMPARE(w.StatusPanel[2]->width(), 50);
    QCOMPARE(w.StatusPanel[3]->width(), 50);
}

void MainFormTest::projectStateSwitchesTheCommands() {
    MainWindow w;
    w.SetProjectState(true);
    for (QToolButton* b : {w.SBSave, w.SBPrint, w.SBTable, w.SBBar, w.SBLumInfo, w.SBLifeCycle})
        QVERIFY(b->isEnabled());
    for (QAction* a : {w.Stng1, w.Spara1, w.Sparasom1, w.Utskrift1})
        QVERIFY(a->isEnabled());
    QVERIFY(w.Redigera1->menuAction()->isVisible());
    QVERIFY(w.Fnster1->menuAction()->isVisible());
    w.SetProjectState(false);
    for (QToolButton* b : {w.SBSave, w.SBPrint, w.SBTable, w.SBBar, w.SBLumInfo, w.SBLifeCycle})
        QVERIFY(!b->isEnabled());
    for (QAction* a : {w.Stng1, w.Spara1, w.Sparasom1, w.Utskrift1})
        QVERIFY(!a->isEnabled());
    QVERIFY(!w.Redigera1->menuAction()->isVisible());
    QVERIFY(!w.Fnster1->menuAction()->isVisible());
}

void MainFormTest::panelZeroFollowsTheCalculationMethod_data() {
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("recalc");
    QTest::addColumn<QString>("panel");
    QTest::newRow("annuity") << 1 << true << QStringLiteral(" Annuitetskalkyl");
    QTest::newRow("present value") << 2 << false << QStringLiteral(" Felaktig kalkylmetod");
    QTest::newRow("zero") << 0 << true << QStringLiteral(" Felaktig kalkylmetod");
}

void MainFormTest::panelZeroFollowsTheCalculationMethod() {
    QFETCH(int, method);
    QFETCH(bool, recalc);
    QFETCH(QString, panel);
    SettingsRecord file;
    file.setBuiltInDefaults();
    file.setCalcMethod(static_cast<std::uint8_t>(method));
    file.setRecalcOnEdit(recalc);
    saveSettings(file);
    QVERIFY(QFile::exists(QString::fromLatin1(kSettingsFileName)));

    MainWindow w;
    QCOMPARE(w.PanelText(0), panel);
    QCOMPARE(w.Omrkningvidredigering1->isChecked(), recalc);
}

void MainFormTest::keyPanelsFollowCapsLockAndInsert() {
    auto w = makeShownForm();
    QCOMPARE(w->Timer1->interval(), 1000);
    QVERIFY(w->Timer1->isActive());

    // Caps Lock on, Insert off: the timer alone brings both panels up to date.
    services_->keys.caps = true;
    QTRY_COMPARE(w->PanelText(2), QStringLiteral("VERS."));
    QCOMPARE(w->PanelText(3), QStringLiteral("ÖVER."));

    // A key going down in the window refreshes them without waiting for the timer.
    w->Timer1->stop();
    services_->keys.caps = false;
    platform::setInsertToggle(true);
    QTest::keyClick(w.get(), Qt::Key_A);
    QTRY_COMPARE(w->PanelText(3), QStringLiteral("INS."));
    QCOMPARE(w->PanelText(2), QString());
}

void MainFormTest::hintsGoToPanelOne() {
    MainWindow w;
    // A status tip from a control of the window lands in panel 1 and nowhere else.
    QStatusTipEvent tip(w.SBSave->statusTip());
    QApplication::sendEvent(w.SBSave, &tip);
    QCOMPARE(w.PanelText(1), QStringLiteral("Spara projektet på hårddisken"));
    QVERIFY(w.statusBar()->currentMessage().isEmpty());
    platform::showHint(QString());
    QCOMPARE(w.PanelText(1), QString());
}

void MainFormTest::damagedSettingsEndTheCreationSteps() {
    QFile short_(QString::fromLatin1(kSettingsFileName));
    QVERIFY(short_.open(QIODevice::WriteOnly));
    short_.write(QByteArray(50, '\x01'));
    short_.close();

    MainWindow w;
    // The lamp message, then the general error report of the settings' read error.
    QCOMPARE(services_->messages.texts.size(), 2);
    QCOMPARE(services_->messages.texts.at(0), QStringLiteral("Fil med lampdata ej hittad!"));
    // Steps after loading did not run: panel 0 stays empty, the check mark stays off.
    QCOMPARE(w.PanelText(0), QString());
    QVERIFY(!w.Omrkningvidredigering1->isChecked());
    QCOMPARE(w.windowTitle(), QStringLiteral("Lumora"));
}

void MainFormTest::toolbarAndStatusBarToggles() {
    auto w = makeShownForm();
    QVERIFY(w->ToolPanel->isVisible());
    w->VisaVerktygsflt1->trigger();
    QVERIFY(!w->VisaVerktygsflt1->isChecked());
    QVERIFY(!w->ToolPanel->isVisible());
    w->VisaVerktygsflt1->trigger();
    QVERIFY(w->VisaVerktygsflt1->isChecked());
    QVERIFY(w->ToolPanel->isVisible());

    QVERIFY(w->statusBar()->isVisible());
    w->VisaInformationsflt1->trigger();
    QVERIFY(!w->VisaInformationsflt1->isChecked());
    QVERIFY(!w->statusBar()->isVisible());
    w->VisaInformationsflt1->trigger();
    QVERIFY(w->statusBar()->isVisible());
}

void MainFormTest::recalcToggleOnlyFlipsItsCheckMark() {
    MainWindow w;
    QVERIFY(!w.Omrkningvidredigering1->isChecked());
    w.Omrkningvidredigering1->trigger();
    QVERIFY(w.Omrkningvidredigering1->isChecked());
    QVERIFY(!settingsRecord().RecalcOnEdit()); // only Exit copies it
    w.Omrkningvidredigering1->trigger();
    QVERIFY(!w.Omrkningvidredigering1->isChecked());
}

void MainFormTest::alwaysOnTopSwitchesTheInfoWindow() {
    MainWindow w;
    // No information window: only the check mark changes.
    w.Alltidverst1->trigger();
    QVERIFY(!w.Alltidverst1->isChecked());
    w.Alltidverst1->trigger();
    QVERIFY(w.Alltidverst1->isChecked());

    QWidget info(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    info.show();
    w.LumInfoForm = &info;
    w.Alltidverst1->trigger();
    QVERIFY(!w.Alltidverst1->isChecked());
    QVERIFY(!info.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(info.isVisible());
    w.Alltidverst1->trigger();
    QVERIFY(info.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(info.isVisible());
    w.LumInfoForm = nullptr;
}

void MainFormTest::showTableBringsTheExistingWindowToFront() {
    auto w = makeShownForm();
    int tablesMade = 0;
    int diagramsMade = 0;
    w->CreateResultTableHook = [&] {
        ++tablesMade;
        return new QWidget;
    };
    w->CreateBarDiagramHook = [&] {
        ++diagramsMade;
        return new QWidget;
    };
    w->SetProjectState(true);

    w->ResultatsomText1->trigger();
    QMdiSubWindow* table = w->FindResultTable();
    QVERIFY(table);
    QTest::mouseClick(w->SBBar, Qt::LeftButton);
    QMdiSubWindow* diagram = w->FindBarDiagram();
    QVERIFY(diagram && diagram != table);
    QCOMPARE(w->MdiArea->activeSubWindow(), diagram);

    // Again: no second table, the first one comes to the front.
    QTest::mouseClick(w->SBTable, Qt::LeftButton);
    QCOMPARE(tablesMade, 1);
    QCOMPARE(w->MdiArea->subWindowList().size(), 2);
    QCOMPARE(w->MdiArea->activeSubWindow(), table);

    // After it was closed the command opens a new one.
    QPointer<QMdiSubWindow> closed = table;
    table->close();
    QTRY_VERIFY(closed.isNull());
    QVERIFY(!w->FindResultTable());
    w->ResultatsomText1->trigger();
    QCOMPARE(tablesMade, 2);
    QVERIFY(w->FindResultTable());
    QCOMPARE(w->MdiArea->subWindowList().size(), 2);
    QCOMPARE(diagramsMade, 1);
}

void MainFormTest::tileArrangesWindowsInColumns() {
    auto w = makeShownForm();
    for (int i = 0; i < 3; ++i)
        w->AddChildWindow(new QWidget);
    w->SetProjectState(true);
    w->Dela1->trigger();
    const QRect area = w->MdiArea->viewport()->rect();
    const auto windows = w->MdiArea->subWindowList(QMdiArea::CreationOrder);
    int x = area.left();
    for (QMdiSubWindow* sub : windows) {
        QCOMPARE(sub->geometry().left(), x);
        QCOMPARE(sub->geometry().top(), area.top());
        QCOMPARE(sub->geometry().height(), area.height());
        QVERIFY(std::abs(sub->geometry().width() - area.width() / 3) <= 1);
        x += sub->geometry().width();
    }
    QCOMPARE(x, area.right() + 1);

    w->Stapla1->trigger();
    QVERIFY(windows[1]->geometry().top() > windows[0]->geometry().top());
}

void MainFormTest::helpCommandsOpenTheirContexts() {
    MainWindow w;
    w.Innehllhjlp2->trigger();
    QCOMPARE(services_->help.contents, 1);
    for (QAction* a :
         {w.BeskrivningLumora1, w.Anvndarhandledning1, w.Snabbtangenter1, w.Berkningsmodell2})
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
    const Case cases[] = {{w->Arkiv1, w->ppna1, 12},
                          {w->Arkiv1, w->Avsluta1, 19},
                          {w->Instllningar1, w->Standardvrden1, 45},
                          {w->Hjlp1, w->Berkningsmodell2, 6}};
    for (const Case& c : cases) {
        services_->help.contexts.clear();
        c.menu->popup(w->mapToGlobal(QPoint(10, 10)));
        QTRY_VERIFY(c.menu->isVisible());
        c.menu->setActiveAction(c.item);
        QTest::keyClick(c.menu, Qt::Key_F1);
        QCOMPARE(services_->help.contexts, std::vector<int>{c.context});
        c.menu->hide();
    }
}

namespace {
// Stands in for a result window that opens its own help context on F1.
class OwnHelpWindow : public QWidget {
public:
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
    w->AddChildWindow(child);
    child->setFocus();
    QTRY_VERIFY(child->hasFocus());
    QTest::keyClick(child, Qt::Key_F1);
    QCOMPARE(services_->help.contexts, std::vector<int>{500});
}

void MainFormTest::exitCopiesRecalcAndSavesSettings() {
    const QString file = QString::fromLatin1(kSettingsFileName);
    QVERIFY(!QFile::exists(file));
    {
        MainWindow w;
        w.show();
        w.Omrkningvidredigering1->trigger();
        QTest::mouseClick(w.SBExit, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        const QByteArray bytes = readFile(file);
        QCOMPARE(bytes.size(), 120);
        QCOMPARE(int(bytes.at(0)), 1);
        QCOMPARE(int(bytes.at(1)), 1);
        QCOMPARE(at<double>(bytes, 8), 0.6);
        QCOMPARE(at<std::uint16_t>(bytes, 32), std::uint16_t(2000));
    }
    // Still there, unchanged, after the window went away.
    QCOMPARE(readFile(file).size(), 120);
    QCOMPARE(int(readFile(file).at(1)), 1);
}

void MainFormTest::closeBoxSavesWithoutCopyingRecalc() {
    const QString file = QString::fromLatin1(kSettingsFileName);
    {
        MainWindow w;
        w.show();
        w.Omrkningvidredigering1->trigger();
        QVERIFY(w.close());
    }
    const QByteArray bytes = readFile(file);
    QCOMPARE(bytes.size(), 120);
    QCOMPARE(int(bytes.at(0)), 1);
    QCOMPARE(int(bytes.at(1)), 0); // the new check mark was not kept
    QCOMPARE(lampList().Count(), 0);
}

void MainFormTest::closeAsksTheSavePromptOnlyWhenUnsaved() {
    MainWindow w;
    w.show();
    int asked = 0;
    bool answer = false;
    w.AskSaveChangesHook = [&] {
        ++asked;
        return answer;
    };
    sessionState().Unsaved = true;
    QVERIFY(!w.close()); // cancelled: the program keeps running
    QVERIFY(w.isVisible());
    QCOMPARE(asked, 1);

    w.AskSaveChangesHook = [&]() -> bool {
        ++asked;
        throw IoError(QStringLiteral("Disken är full"));
    };
    QVERIFY(!w.close()); // a save that failed does not let the program end
    QCOMPARE(services_->messages.texts.last(), QStringLiteral("Disken är full"));

    w.AskSaveChangesHook = [&] {
        ++asked;
        return answer;
    };
    answer = true;
    QVERIFY(w.close());
    QCOMPARE(asked, 3);

    w.show();
    sessionState().Unsaved = false;
    QVERIFY(w.close());
    QCOMPARE(asked, 3); // not asked for a saved project
}

void MainFormTest::printerSetupGoesThroughItsSeam() {
    MainWindow w;
    QWidget* parent = nullptr;
    w.PrinterSetupHook = [&](QWidget* p) { parent = p; };
    w.Vljskrivare1->trigger();
    QCOMPARE(parent, &w);
}

void MainFormTest::aboutShowsTheStartInstanceModallyWithoutTimer() {
    MainWindow w;
    SplashWindow about(&w);
    w.SetAboutForm(&about);
    bool shownModally = false;
    bool timerOff = false;
    QTimer::singleShot(0, &about, [&] {
        shownModally = QApplication::activeModalWidget() == &about;
        timerOff = !about.Timer1->isActive();
        QTest::mouseClick(about.BtnOK, Qt::LeftButton);
    });
    w.Om1->trigger();
    QVERIFY(shownModally);
    QVERIFY(timerOff);
    QVERIFY(!about.isVisible());
}

void MainFormTest::defaultValuesAreStoredOnOkOnly() {
    MainWindow w;
    int answer = QDialog::Rejected;
    QDialog* shown = nullptr;
    w.ExecDialogHook = [&](QDialog& d) {
        shown = &d;
        d.show(); // fills the fields from the settings
        auto* price = d.findChild<QLineEdit*>(QStringLiteral("EditEnergyPrice"));
        auto* hours = d.findChild<QLineEdit*>(QStringLiteral("EditBurningTime"));
        if (price && hours) {
            price->setText(QStringLiteral("1.25"));
            hours->setText(QStringLiteral("3500"));
        }
        d.hide();
        return answer;
    };
    w.Standardvrden1->trigger();
    QVERIFY(shown);
    QCOMPARE(shown, static_cast<QDialog*>(&w.GlobalForm()));
    QCOMPARE(settingsRecord().EnergyPrice(), 0.6); // Cancel leaves the record
    QCOMPARE(settingsRecord().BurningTime(), std::uint16_t(2000));

    answer = QDialog::Accepted;
    w.Standardvrden1->trigger();
    QCOMPARE(settingsRecord().EnergyPrice(), 1.25);
    QCOMPARE(settingsRecord().BurningTime(), std::uint16_t(3500));
}

QTEST_MAIN(MainFormTest)
#include "MainWindowTest.moc"
