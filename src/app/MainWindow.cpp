// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include "core/ProjectDocument.h"

#include "app/ProjectCommands.h"
#include "app/SplashWindow.h"
#include "app/ToolBarPictures.h"

#include "core/ProjectDocument.h"
#include "core/SessionState.h"
#include "core/SettingsRecord.h"
#include "dialogs/DefaultValuesDialog.h"
#include "lamps/LampEditorDialog.h"
#include "model/LampList.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"
#include "printdialogs/PrintCommands.h"
#include "results/BarChartWindow.h"
#include "results/LifeCycleWindow.h"
#include "results/ResultTableWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>

namespace lumora {

namespace {

// Property names: the help context of a menu item, the kind of a result window.
constexpr const char* kHelpContext = "helpContext";
constexpr const char* kChildKind = "lumoraChildKind";
constexpr const char* kResultTable = "ResultTable";
constexpr const char* kBarDiagram = "BarDiagram";
constexpr const char* kLifeCycle = "LifeCycle";

QWidget* makeResultTable(ProjectDocument& document) {
    return new ResultTableWindow(document);
}
QWidget* makeBarChart(ProjectDocument& document) {
    return new BarChartWindow(document);
}
QWidget* makeLifeCycle(ProjectDocument& document) {
    return new LifeCycleWindow(document);
}

// A slot for a control's signal that runs the table's command as a command.
auto commandRunner(MainWindow* window, CommandTable::Command command) {
    return [window, command] { platform::runCommand([window, command] { command(*window); }); };
}

int helpContextOf(const QAction* action) {
    if (!action)
        return 0;
    return action->property(kHelpContext).toInt();
}

} // namespace

HintParts splitHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(u'|');
    if (bar < 0)
        return {hint, hint};
    return {hint.left(bar), hint.mid(bar + 1)};
}

int statusPanelWidth(const QLabel& panel, const QStringList& texts) {
    const QFontMetrics metrics = panel.fontMetrics();
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    // The frame on both sides and the indent a framed label keeps (an "x" wide), on both.
    return widest + 2 * panel.frameWidth() + 2 * metrics.horizontalAdvance(u'x');
}

QVector<QRect> columnLayout(const QRect& area, int count) {
    QVector<QRect> rects;
    if (count <= 0 || area.isEmpty())
        return rects;
    const int base = area.width() / count;
    const int extra = area.width() % count;
    int x = area.left();
    for (int i = 0; i < count; ++i) {
        const int w = base + (i < extra ? 1 : 0);
        rects.append(QRect(x, area.top(), w, area.height()));
        x += w;
    }
    return rects;
}

MainWindow::MainWindow(ProjectDocument& document, QWidget* parent)
    : QMainWindow(parent), document_(document) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Lumora"));

    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);

    buildToolBar();
    buildMenus();
    buildCommands();
    // The recent projects as stored now, with what another copy has added since.
    connect(fileMenu, &QMenu::aboutToShow, this, &MainWindow::showRecentProjects);
    buildStatusBar();
    setProjectState(false);
    adaptToWindowSystem(QGuiApplication::platformName());

    keyStateTimer = new QTimer(this);
    keyStateTimer->setObjectName(QStringLiteral("keyStateTimer"));
    keyStateTimer->setInterval(1000);
    connect(keyStateTimer, &QTimer::timeout, this, &MainWindow::updateKeyPanels);
    keyStateTimer->start();

    // Key presses anywhere in this window refresh the key panels.
    qApp->installEventFilter(this);
    // Status tips from every window reach panel 1 through the one hint router.
    platform::installHintRouter(*qApp);

    loadStartState();
    // The project commands make their dialogs after the settings and lamps are loaded.
    commands_ = new ProjectCommands(*this);
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    platform::setHintSink({});
    lampList().clear();
    try {
        saveSettings(settingsRecord());
    } catch (...) {
        // Nothing can be reported any more while the window goes away.
    }
}

SplashWindow* MainWindow::showStartupSplash() {
    platform::runCommand([this] {
        startupSplash_ = new SplashWindow(this);
        startupSplash_->setAttribute(Qt::WA_DeleteOnClose);
        platform::markClosesByItself(*startupSplash_);
        startupSplash_->showStartup();
    });
    return startupSplash_;
}

void MainWindow::loadStartState() {
    // A failure while loading ends the steps where it occurs; the window stays as far as it
    // got and the error goes to the general error report.
    platform::runCommand([this] {
        mdiArea->setBackground(QColor(255, 255, 230));

        platform::setHintSink([this](const QString& hint) { showHint(hint); });

        QPalette tips = QToolTip::palette();
        tips.setColor(QPalette::ToolTipBase, QColor(220, 220, 255));
        QToolTip::setPalette(tips);

        document_.state().Unsaved = false;
        document_.state().FileName.clear();

        setWindowTitle(QStringLiteral("Lumora"));

        lampList().clear();
        lampList().loadFromFile();

        loadSettings(settingsRecord());

        statusPanels[0]->setText(settingsRecord().CalcMethod() == 1
                                     ? QStringLiteral(" Annuitetskalkyl")
                                     : QStringLiteral(" Felaktig kalkylmetod"));

        recalcOnEditAction->setChecked(settingsRecord().RecalcOnEdit());
    });
}

QToolButton* MainWindow::addButton(const CommandTable::Entry& entry) {
    auto* button = new QToolButton(toolBar);
    button->setObjectName(QString::fromLatin1(entry.name));
    const HintParts parts = splitHint(QString::fromUtf8(entry.hint));
    button->setToolTip(parts.shortHint);
    button->setStatusTip(parts.longHint);
    // A picture says nothing to a screen reader: the short hint names the button.
    button->setAccessibleName(parts.shortHint.trimmed());
    button->setAccessibleDescription(parts.longHint.trimmed());
    button->setIcon(ToolBarPictures::icon(entry.picture));
    button->setIconSize(QSize(ToolBarPictures::kSize, ToolBarPictures::kSize));
    button->setFixedSize(28, 28);
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this, commandRunner(this, entry.command));
    toolBar->addWidget(button);
    return button;
}

void MainWindow::buildToolBar() {
    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setFixedHeight(32);
    // Buttons made with the toolbar as parent take its icon size: say which.
    toolBar->setIconSize(QSize(ToolBarPictures::kSize, ToolBarPictures::kSize));
    addToolBar(Qt::TopToolBarArea, toolBar);
}

QMenu* MainWindow::addMenu(const CommandTable::Entry& entry) {
    const QString name = QString::fromLatin1(entry.name);
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(entry.caption));
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setStatusTip(QString::fromUtf8(entry.hint));
    menu->menuAction()->setProperty(kHelpContext, entry.helpContext);
    menu->menuAction()->setVisible(!(entry.flags & CommandTable::Hidden));
    menu->installEventFilter(this);
    return menu;
}

QAction* MainWindow::addItem(QMenu* menu, const CommandTable::Entry& entry) {
    QAction* action = menu->addAction(QString::fromUtf8(entry.caption));
    action->setObjectName(QString::fromLatin1(entry.name));
    action->setShortcut(entry.shortcut.toCombined() ? QKeySequence(entry.shortcut)
                                                    : QKeySequence());
    action->setStatusTip(QString::fromUtf8(entry.hint));
    action->setProperty(kHelpContext, entry.helpContext);
    action->setCheckable(entry.flags & CommandTable::Checkable);
    action->setChecked(entry.flags & CommandTable::Checked);
    action->setVisible(!(entry.flags & CommandTable::Hidden));
    if (entry.flags & CommandTable::AppWide)
        action->setShortcutContext(Qt::ApplicationShortcut);
    connect(action, &QAction::triggered, this, commandRunner(this, entry.command));
    return action;
}

void MainWindow::buildMenus() {
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    menuBar()->installEventFilter(this);
}

void MainWindow::buildCommands() {
    QMenu* menu = nullptr;
    for (const CommandTable::Entry& entry : CommandTable::entries()) {
        switch (entry.kind) {
        case CommandTable::Kind::Menu:
            menu = addMenu(entry);
            this->*entry.menu = menu;
            break;
        case CommandTable::Kind::Item:
            this->*entry.action = addItem(menu, entry);
            break;
        case CommandTable::Kind::Separator:
            menu->addSeparator();
            break;
        case CommandTable::Kind::Button:
            this->*entry.button = addButton(entry);
            break;
        case CommandTable::Kind::Gap: {
            auto* spacer = new QWidget(toolBar);
            spacer->setFixedWidth(12);
            toolBar->addWidget(spacer);
            break;
        }
        }
    }
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    for (int i = 0; i < 4; ++i) {
        statusPanels[i] = new QLabel(bar);
        statusPanels[i]->setObjectName(QStringLiteral("statusPanel%1").arg(i));
        statusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        bar->addWidget(statusPanels[i]);
    }
    sizeStatusPanels();
}

void MainWindow::sizeStatusPanels() {
    // Wide enough for every text a panel shows, in the font it shows them in; the hint panel
    // holds about fifty characters.
    const QStringList texts[4] = {
        {QStringLiteral(" Annuitetskalkyl"), QStringLiteral(" Felaktig kalkylmetod")},
        {QString(50, u'n')},
        {QStringLiteral("VERS.")},
        {QStringLiteral("INS."), QStringLiteral("ÖVER.")}};
    for (int i = 0; i < 4; ++i)
        statusPanels[i]->setFixedWidth(statusPanelWidth(*statusPanels[i], texts[i]));
}

void MainWindow::showUnsaved(bool unsaved) {
    unsavedShown_ = unsaved;
    setWindowModified(unsaved);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        sizeStatusPanels();
    // A result window's frame hands its own (never set) marker to this window when it is
    // activated: the marker belongs to the project.
    if (event->type() == QEvent::ModifiedChange && isWindowModified() != unsavedShown_)
        setWindowModified(unsavedShown_);
    QMainWindow::changeEvent(event);
}

void MainWindow::adaptToWindowSystem(const QString& platformName) {
    if (platform::windowsCanStayOnTop(platformName))
        return;
    // A Wayland client cannot keep a window on top: the item would promise what cannot be.
    const QString hint = QStringLiteral("Stöds inte under Wayland");
    alwaysOnTopAction->setChecked(false);
    alwaysOnTopAction->setEnabled(false);
    alwaysOnTopAction->setStatusTip(hint);
    alwaysOnTopAction->setToolTip(hint);
}

void MainWindow::setProjectState(bool open) {
    for (QToolButton* button : {saveButton, printButton, tableButton, barChartButton,
                                luminaireInfoButton, lifeCycleButton})
        button->setEnabled(open);
    // The information window's item too: its shortcut works wherever the focus is, also
    // while the window menu is hidden.
    for (QAction* item : {closeAction, saveAction, saveAsAction, exportWorkbookAction, printAction,
                          previewAction, luminaireInfoAction})
        item->setEnabled(open);
    editMenu->menuAction()->setVisible(open);
    windowMenu->menuAction()->setVisible(open);
}

QString MainWindow::panelText(int panel) const {
    if (panel < 0 || panel > 3)
        return {};
    return statusPanels[panel]->text();
}

void MainWindow::updateKeyPanels() {
    checkQueued_ = false;
    platform::IKeyState* keys = platform::services().keys;
    // A panel that would always stay empty (Wayland keeps the state to itself) is not shown.
    statusPanels[2]->setVisible(keys && keys->canReadCapsLock());
    statusPanels[2]->setText(keys && keys->capsLock() ? QStringLiteral("VERS.") : QString());
    statusPanels[3]->setText(platform::insertToggle() ? QStringLiteral("INS.")
                                                      : QStringLiteral("ÖVER."));
}

void MainWindow::showHint(const QString& hint) {
    statusPanels[1]->setText(hint);
}

QAction* MainWindow::appWideAction(const QKeySequence& keys) const {
    for (const CommandTable::Entry& entry : CommandTable::entries())
        if (entry.kind == CommandTable::Kind::Item && (entry.flags & CommandTable::AppWide) &&
            (this->*entry.action)->shortcut() == keys)
            return this->*entry.action;
    return nullptr;
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        auto* key = static_cast<QKeyEvent*>(event);
        // F1 on a highlighted menu item opens that item's help context.
        if (key->key() == Qt::Key_F1 && key->modifiers() == Qt::NoModifier) {
            QAction* active = nullptr;
            if (auto* menu = qobject_cast<QMenu*>(watched))
                active = menu->activeAction();
            else if (watched == menuBar())
                active = menuBar()->activeAction();
            if (active) {
                if (type == QEvent::KeyPress) {
                    const int context = helpContextOf(active);
                    platform::runCommand([context] { platform::showHelp(context); });
                }
                event->accept();
                return true;
            }
            // A result window opens its own help context: keep the window's F1 shortcut
            // from taking the key away from it.
            auto* widget = qobject_cast<QWidget*>(watched);
            if (type == QEvent::ShortcutOverride && widget && mdiArea->isAncestorOf(widget)) {
                event->accept();
                return true;
            }
        }
        // Ctrl+F4 closes the active result window, as Ctrl+W does through the window's own
        // menu: Qt's key bindings on X11 leave Ctrl+F4 out. Taking the key before any
        // shortcut sees it makes it work the same everywhere. A bar chart takes no focus:
        // the key then goes to the main window itself.
        if (key->key() == Qt::Key_F4 && key->modifiers() == Qt::ControlModifier) {
            auto* widget = qobject_cast<QWidget*>(watched);
            QMdiSubWindow* active = mdiArea->currentSubWindow();
            if (widget && widget->window() == this && active) {
                if (type == QEvent::KeyPress)
                    active->close();
                event->accept();
                return true;
            }
        }
        // A modal dialog blocks this window's application-wide shortcuts (F2): the key then
        // reaches the dialog, whose own filters may swallow it. Taken here, before them.
        if (type == QEvent::KeyPress && QApplication::activeModalWidget()) {
            if (QAction* action = appWideAction(QKeySequence(key->keyCombination()))) {
                if (action->isEnabled())
                    action->trigger();
                return true;
            }
        }
        // Any key going down in this window refreshes the key panels, after the key has done
        // its work (the Insert toggle flips on the same press).
        if (type == QEvent::KeyPress && !checkQueued_) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->window() == this) {
                checkQueued_ = true;
                QMetaObject::invokeMethod(this, &MainWindow::updateKeyPanels, Qt::QueuedConnection);
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    platform::runCommand([this, &mayClose] {
        mayClose = !document_.state().Unsaved || commands_->askSaveChanges();
    });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

// ---- child windows

QMdiSubWindow* MainWindow::addChildWindow(QWidget* window) {
    if (!window)
        return nullptr;
    QMdiSubWindow* sub = mdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A new document window gets what the desktop gives one: three quarters of the work area,
    // each a title bar's height further down and right than the one before.
    const QSize area = mdiArea->viewport()->size();
    if (!area.isEmpty()) {
        const int n = static_cast<int>(mdiArea->subWindowList().size()) - 1;
        const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        const int offset = (n * step) % std::max(1, std::min(area.width(), area.height()) / 4);
        sub->resize(
            QSize(area.width() * 3 / 4, area.height() * 3 / 4).expandedTo(sub->minimumSize()));
        sub->move(offset, offset);
    }
    sub->show();
    return sub;
}

QMdiSubWindow* MainWindow::findChildOfKind(const char* kind) const {
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (sub->property(kChildKind).toByteArray() == kind)
            return sub;
    return nullptr;
}

QMdiSubWindow* MainWindow::newChildOfKind(const char* kind, QWidget* (*create)(ProjectDocument&)) {
    QWidget* window = create(document_);
    // A term changed in the life-cycle window is an edit of the project.
    if (auto* lifeCycle = qobject_cast<LifeCycleWindow*>(window))
        connect(lifeCycle, &LifeCycleWindow::termsChanged, this,
                [this] { commands_->markUnsaved(); });
    QMdiSubWindow* sub = addChildWindow(window);
    if (sub)
        sub->setProperty(kChildKind, QByteArray(kind));
    return sub;
}

void MainWindow::showChildOfKind(const char* kind, QWidget* (*create)(ProjectDocument&)) {
    if (QMdiSubWindow* existing = findChildOfKind(kind)) {
        if (existing->isMinimized())
            existing->showNormal();
        mdiArea->setActiveSubWindow(existing);
        existing->raise();
        return;
    }
    newChildOfKind(kind, create);
}

QMdiSubWindow* MainWindow::newResultTable() {
    return newChildOfKind(kResultTable, makeResultTable);
}
QMdiSubWindow* MainWindow::newBarChart() {
    return newChildOfKind(kBarDiagram, makeBarChart);
}
QMdiSubWindow* MainWindow::findResultTable() const {
    return findChildOfKind(kResultTable);
}
QMdiSubWindow* MainWindow::findBarChart() const {
    return findChildOfKind(kBarDiagram);
}

void MainWindow::showResultTable() {
    showChildOfKind(kResultTable, makeResultTable);
}
void MainWindow::showBarChart() {
    showChildOfKind(kBarDiagram, makeBarChart);
}
void MainWindow::showLifeCycleCost() {
    showChildOfKind(kLifeCycle, makeLifeCycle);
}

void MainWindow::tileWindows() {
    // Side by side in columns (QMdiArea's own tiling makes a grid).
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : mdiArea->subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && !sub->isMinimized())
            windows.append(sub);
    const QVector<QRect> rects = columnLayout(mdiArea->viewport()->rect(), int(windows.size()));
    for (qsizetype i = 0; i < windows.size() && i < rects.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(rects[i]);
    }
}

void MainWindow::cascadeWindows() {
    mdiArea->cascadeSubWindows();
}

// ---- toggles

void MainWindow::toggleToolBar() {
    toolBar->setVisible(showToolBarAction->isChecked());
}

void MainWindow::toggleStatusBar() {
    statusBar()->setVisible(showStatusBarAction->isChecked());
}

// The check mark is the setting: edits read it, Exit stores it.
void MainWindow::toggleRecalcOnEdit() {}

void MainWindow::toggleAlwaysOnTop() {
    QWidget* info = luminaireInfoWindow;
    if (!info)
        return;
    // Switch from the window's current style, which normally follows the check mark. The
    // window stays where it is, shown or hidden.
    platform::setStaysOnTop(*info, !info->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// ---- help

void MainWindow::showHelpContents() {
    if (platform::IHelp* help = platform::services().help)
        help->showContents();
}
void MainWindow::showDescription() {
    platform::showHelp(1);
}
void MainWindow::showUserGuide() {
    platform::showHelp(2);
}
void MainWindow::showShortcuts() {
    platform::showHelp(5);
}
void MainWindow::showCalculationModel() {
    platform::showHelp(6);
}

void MainWindow::showAbout() {
    if (aboutWindow_) {
        aboutWindow_->showAbout();
        return;
    }
    SplashWindow about(this);
    about.showAbout();
}

// ---- other commands

void MainWindow::choosePrinter() {
    print::PrintCommands::instance().choosePrinter(this);
}

void MainWindow::setDefaultValuesDialog(DefaultValuesDialog* form) {
    defaultValuesDialog_ = form;
}

DefaultValuesDialog& MainWindow::defaultValuesDialog() {
    if (!defaultValuesDialog_)
        defaultValuesDialog_ = new DefaultValuesDialog(this);
    return *defaultValuesDialog_;
}

void MainWindow::editDefaultValues() {
    DefaultValuesDialog& form = defaultValuesDialog();
    // The values on disk now, also when a second copy has changed them.
    platform::runCommand([] { reloadSettingsIfChanged(settingsRecord()); });
    form.setValues(defaultValuesOf(settingsRecord()));
    if (platform::execDialog(form) != QDialog::Accepted)
        return;
    if (!storeDefaultValues(form.values(), settingsRecord()))
        platform::showMessage(invalidDefaultsMessage());
    // Written at once, so that another copy sees them and a later change there is noticed.
    if (saveSettings(settingsRecord()) == SettingsSave::ChangedOnDisk) {
        platform::showMessage(settingsChangedText());
        loadSettings(settingsRecord());
    }
}

void MainWindow::editLampDatabase() {
    // The database as it is on disk now, also when a second copy has changed it.
    platform::runCommand([] { lampList().reloadIfChanged(); });
    platform::execDialog(LampEditorDialog::of(*this));
}

void MainWindow::quit() {
    settingsRecord().setRecalcOnEdit(recalcOnEditAction->isChecked());
    if (saveSettings(settingsRecord()) == SettingsSave::ChangedOnDisk)
        platform::showMessage(settingsChangedText());
    close();
}

} // namespace lumora
