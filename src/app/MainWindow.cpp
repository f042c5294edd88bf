#include "app/MainWindow.h"

#include "app/ProjectCommands.h"
#include "app/SplashWindow.h"

#include "core/SessionState.h"
#include "core/SettingsRecord.h"
#include "dialogs/DefaultValuesDialog.h"
#include "lamps/LampEditorDialog.h"
#include "lamps/LampList.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"
#include "print/PrintCommands.h"
#include "results/BarChartWindow.h"
#include "results/LifeCycleWindow.h"
#include "results/ResultTableWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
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

QWidget* makeResultTable() {
    return new ResultTableWindow;
}
QWidget* makeBarChart() {
    return new BarChartWindow;
}
QWidget* makeLifeCycle() {
    return new LifeCycleWindow;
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

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("Lumora"));

    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(mdiArea);

    buildToolBar();
    buildMenus();
    buildStatusBar();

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

void MainWindow::loadStartState() {
    // A failure while loading ends the steps where it occurs; the window stays as far as it
    // got and the error goes to the general error report.
    platform::runCommand([this] {
        startupSplash_ = new SplashWindow(this);
        startupSplash_->setAttribute(Qt::WA_DeleteOnClose);
        startupSplash_->showStartup();

        mdiArea->setBackground(QColor(255, 255, 230));

        platform::setHintSink([this](const QString& hint) { showHint(hint); });

        QPalette tips = QToolTip::palette();
        tips.setColor(QPalette::ToolTipBase, QColor(220, 220, 255));
        QToolTip::setPalette(tips);

        sessionState().Unsaved = false;
        sessionState().FileName.clear();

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

QToolButton* MainWindow::addButton(const char* name, const QString& hint, int icon,
                                   void (MainWindow::*command)()) {
    auto* button = new QToolButton(toolBar);
    button->setObjectName(QString::fromLatin1(name));
    const HintParts parts = splitHint(hint);
    button->setToolTip(parts.shortHint);
    button->setStatusTip(parts.longHint);
    // QIcon makes the disabled image from the normal one.
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icon)));
    button->setIconSize(QSize(20, 20));
    button->setFixedSize(28, 28);
    button->setAutoRaise(true);
    connect(button, &QToolButton::clicked, this,
            [this, command] { platform::runCommand([this, command] { (this->*command)(); }); });
    toolBar->addWidget(button);
    return button;
}

void MainWindow::buildToolBar() {
    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("toolBar"));
    toolBar->setMovable(false);
    toolBar->setFloatable(false);
    toolBar->setFixedHeight(32);
    addToolBar(Qt::TopToolBarArea, toolBar);

    auto gap = [this] {
        auto* spacer = new QWidget(toolBar);
        spacer->setFixedWidth(12);
        toolBar->addWidget(spacer);
    };

    newButton = addButton("newButton", QStringLiteral("Nytt | Skapa nytt projekt"),
                          QStyle::SP_FileIcon, &MainWindow::Nytt1Click);
    openButton = addButton("openButton", QStringLiteral("Öppna|Öppna sparat projekt"),
                           QStyle::SP_DialogOpenButton, &MainWindow::ppna1Click);
    saveButton = addButton("saveButton", QStringLiteral("Spara|Spara projektet på hårddisken"),
                           QStyle::SP_DialogSaveButton, &MainWindow::Spara1Click);
    printButton =
        addButton("printButton", QStringLiteral("Utskrift|Utskrift av resultat och indata"),
                  QStyle::SP_FileDialogContentsView, &MainWindow::Utskrift1Click);
    gap();
    tableButton = addButton("tableButton", QStringLiteral("Tabell|Visar resultat som tabell."),
                            QStyle::SP_FileDialogDetailedView, &MainWindow::ResultatsomText1Click);
    barChartButton = addButton("barChartButton",
                               QStringLiteral("Stapeldiagram|Visar resultat som stapeldiagram."),
                               QStyle::SP_FileDialogListView, &MainWindow::ResultatsomGrafik1Click);
    luminaireInfoButton =
        addButton("luminaireInfoButton",
                  QStringLiteral("Armaturinfo|Visar information om armaturer i projektet."),
                  QStyle::SP_FileDialogInfoView, &MainWindow::VisaArmaturinfo1Click);
    lifeCycleButton =
        addButton("lifeCycleButton", QStringLiteral("Livscykelkostnad|Visar livscykelkostnad."),
                  QStyle::SP_MediaSeekForward, &MainWindow::ResultatsomLivscykelkostnad1Click);
    gap();
    exitButton = addButton("exitButton", QStringLiteral("Avsluta | Avsluta programmet"),
                           QStyle::SP_DialogCloseButton, &MainWindow::Avsluta1Click);

    saveButton->setEnabled(false);
    printButton->setEnabled(false);
    tableButton->setEnabled(false);
    barChartButton->setEnabled(false);
    luminaireInfoButton->setEnabled(false);
    lifeCycleButton->setEnabled(false);
}

QMenu* MainWindow::addMenu(const char* name, const QString& caption, int helpContext,
                           const QString& hint) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setStatusTip(hint);
    menu->menuAction()->setProperty(kHelpContext, helpContext);
    menu->installEventFilter(this);
    return menu;
}

QAction* MainWindow::addItem(QMenu* menu, const char* name, const QString& caption,
                             const QKeySequence& shortcut, int helpContext, const QString& hint,
                             void (MainWindow::*command)()) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    action->setStatusTip(hint);
    action->setProperty(kHelpContext, helpContext);
    connect(action, &QAction::triggered, this,
            [this, command] { platform::runCommand([this, command] { (this->*command)(); }); });
    return action;
}

void MainWindow::buildMenus() {
    menuBar()->setObjectName(QStringLiteral("menuBar"));
    menuBar()->installEventFilter(this);
    const QKeySequence none;

    fileMenu = addMenu("fileMenu", QStringLiteral("&Arkiv"), 0,
                       QStringLiteral("Hantering av projekt och filer"));
    newAction = addItem(fileMenu, "newAction", QStringLiteral("&Nytt..."),
                        QKeySequence(Qt::CTRL | Qt::Key_N), 11,
                        QStringLiteral("Skapa nytt projekt"), &MainWindow::Nytt1Click);
    openAction = addItem(fileMenu, "openAction", QStringLiteral("&Öppna..."),
                         QKeySequence(Qt::CTRL | Qt::Key_O), 12,
                         QStringLiteral("Öppnar ett sparat projekt."), &MainWindow::ppna1Click);
    closeAction =
        addItem(fileMenu, "closeAction", QStringLiteral("St&äng"), none, 14,
                QStringLiteral("Avslutar och stänger projektet"), &MainWindow::Stng1Click);
    fileMenu->addSeparator();
    saveAction = addItem(
        fileMenu, "saveAction", QStringLiteral("&Spara"), QKeySequence(Qt::CTRL | Qt::Key_S), 15,
        QStringLiteral("Sparar projektdata på hårddisken."), &MainWindow::Spara1Click);
    saveAsAction = addItem(fileMenu, "saveAsAction", QStringLiteral("Spara s&om..."), none, 16,
                           QStringLiteral("Sparar projektets indata med nytt namn."),
                           &MainWindow::Sparasom1Click);
    fileMenu->addSeparator();
    printAction = addItem(fileMenu, "printAction", QStringLiteral("&Utskrift..."),
                          QKeySequence(Qt::CTRL | Qt::Key_P), 17,
                          QStringLiteral("Utskrift av resultat."), &MainWindow::Utskrift1Click);
    previewAction =
        addItem(fileMenu, "previewAction", QStringLiteral("Förhandsgranska..."), none, 17,
                QStringLiteral("Visar utskriften på skärmen."), &MainWindow::PreviewClick);
    printerSetupAction =
        addItem(fileMenu, "printerSetupAction", QStringLiteral("&Välj skrivare..."), none, 18,
                QStringLiteral("Val och inställning av skrivare."), &MainWindow::Vljskrivare1Click);
    fileMenu->addSeparator();
    exitAction = addItem(fileMenu, "exitAction", QStringLiteral("&Avsluta"),
                         QKeySequence(Qt::ALT | Qt::Key_X), 19,
                         QStringLiteral("Avsluta programmet"), &MainWindow::Avsluta1Click);

    editMenu = addMenu("editMenu", QStringLiteral("&Redigera"), 0, QString());
    const QString systemHint = QStringLiteral("Öppnar armatursystem för redigering");
    system1Action = addItem(editMenu, "system1Action", QStringLiteral("System &1"), none, 24,
                            systemHint, &MainWindow::System1Click);
    system2Action = addItem(editMenu, "system2Action", QStringLiteral("System &2"), none, 24,
                            systemHint, &MainWindow::System2Click);
    system3Action = addItem(editMenu, "system3Action", QStringLiteral("System &3"), none, 24,
                            systemHint, &MainWindow::System3Click);
    system4Action = addItem(editMenu, "system4Action", QStringLiteral("System &4"), none, 24,
                            systemHint, &MainWindow::System4Click);
    system5Action = addItem(editMenu, "system5Action", QStringLiteral("System &5"), none, 24,
                            systemHint, &MainWindow::System5Click);
    system6Action = addItem(editMenu, "system6Action", QStringLiteral("System &6"), none, 24,
                            systemHint, &MainWindow::System6Click);
    for (QAction* item :
         {system1Action, system2Action, system3Action, system4Action, system5Action, system6Action})
        item->setVisible(false);
    editMenu->addSeparator();
    projectAction = addItem(editMenu, "projectAction", QStringLiteral("&Projektdialog"), none, 25,
                            QStringLiteral("Visar projektdialogen för redigering av värden"),
                            &MainWindow::Projektdialog1Click);
    alternativesAction =
        addItem(editMenu, "alternativesAction", QStringLiteral("&Beskrivning av alternativ"), none,
                26, QStringLiteral("Redigering av alterntiv"), &MainWindow::editAlternatives);
    alternativesAction->setVisible(false);
    editMenu->menuAction()->setVisible(false);

    settingsMenu = addMenu("settingsMenu", QStringLiteral("&Inställningar"), 41,
                           QStringLiteral("Inställningar av programmet"));
    showToolBarAction = addItem(
        settingsMenu, "showToolBarAction", QStringLiteral("Visa &Verktygsfält"), none, 41,
        QStringLiteral("Visa/dölj panel med tryckknappar"), &MainWindow::VisaVerktygsflt1Click);
    showStatusBarAction =
        addItem(settingsMenu, "showStatusBarAction", QStringLiteral("Visa &Informationsfält"), none,
                42, QString(), &MainWindow::VisaInformationsflt1Click);
    recalcOnEditAction = addItem(
        settingsMenu, "recalcOnEditAction", QStringLiteral("&Omräkning vid redigering"), none, 43,
        QStringLiteral("Räknar automatiskt om när ett system redigerats och visar resultat"),
        &MainWindow::Omrkningvidredigering1Click);
    settingsMenu->addSeparator();
    defaultValuesAction =
        addItem(settingsMenu, "defaultValuesAction", QStringLiteral("&Standardvärden..."), none, 45,
                QStringLiteral("Öppnar dialog för att ange standard / default värden"),
                &MainWindow::Standardvrden1Click);
    lampDatabaseAction = addItem(
        settingsMenu, "lampDatabaseAction", QStringLiteral("&Ljuskälledatabas..."), none, 46,
        QStringLiteral(
            "Öppnar dialog för att redigera / lägga till ljuskällor i ljuskälledatabasen"),
        &MainWindow::Ljusklledatabas1Click);
    // The check marks flip on their own when chosen; the commands act on the new state.
    for (QAction* item : {showToolBarAction, showStatusBarAction, recalcOnEditAction})
        item->setCheckable(true);
    showToolBarAction->setChecked(true);
    showStatusBarAction->setChecked(true);

    windowMenu = addMenu("windowMenu", QStringLiteral("&Fönster"), 0,
                         QStringLiteral("Visa, stapla och dela fönster"));
    tileAction =
        addItem(windowMenu, "tileAction", QStringLiteral("&Dela"), none, 31,
                QStringLiteral("Fördela fönster över arbetsytan."), &MainWindow::Dela1Click);
    cascadeAction = addItem(windowMenu, "cascadeAction", QStringLiteral("&Stapla"), none, 32,
                            QStringLiteral("Staplar alla öppnade fönster med resultat."),
                            &MainWindow::Stapla1Click);
    windowMenu->addSeparator();
    resultTableAction =
        addItem(windowMenu, "resultTableAction", QStringLiteral("Resultat som &Text"), none, 33,
                QStringLiteral("Visar resultatsidan som text / tabell."),
                &MainWindow::ResultatsomText1Click);
    barChartAction = addItem(windowMenu, "barChartAction", QStringLiteral("Resultat som &Grafik"),
                             none, 34, QStringLiteral("Visar resultatet med stapeldiagram."),
                             &MainWindow::ResultatsomGrafik1Click);
    lifeCycleAction = addItem(
        windowMenu, "lifeCycleAction", QStringLiteral("Resultat som &Livscykelkostnad"), none, 0,
        QStringLiteral("Visar livscykelkostnad, återbetalning och CO₂."),
        &MainWindow::ResultatsomLivscykelkostnad1Click);
    windowMenu->addSeparator();
    luminaireInfoAction = addItem(windowMenu, "luminaireInfoAction",
                                  QStringLiteral("Visa &Armaturinfo"), QKeySequence(Qt::Key_F2), 36,
                                  QStringLiteral("Visar fönster med beskrivning av armatursystem"),
                                  &MainWindow::VisaArmaturinfo1Click);
    alwaysOnTopAction = addItem(
        windowMenu, "alwaysOnTopAction", QStringLiteral("Alltid &Överst"), none, 37,
        QStringLiteral("Visar alltid armaturinfomationen överst."), &MainWindow::Alltidverst1Click);
    alwaysOnTopAction->setCheckable(true);
    alwaysOnTopAction->setChecked(true);
    windowMenu->menuAction()->setVisible(false);

    helpMenu =
        addMenu("helpMenu", QStringLiteral("&Hjälp"), 0, QStringLiteral("Olika hjälpalternativ."));
    helpContentsAction =
        addItem(helpMenu, "helpContentsAction", QStringLiteral("&Innehåll hjälp"), none, 51,
                QStringLiteral("Visar innehållsförteckning, Index och sökning."),
                &MainWindow::Innehllhjlp2Click);
    descriptionAction =
        addItem(helpMenu, "descriptionAction", QStringLiteral("&Beskrivning Lumora"),
                QKeySequence(Qt::Key_F1), 52,
                QStringLiteral("Allmän beskrivning av vad Lumora kan användas till etc."),
                &MainWindow::BeskrivningLumora1Click);
    userGuideAction =
        addItem(helpMenu, "userGuideAction", QStringLiteral("&Användarhandledning"), none, 53,
                QStringLiteral("Kort beskrivning av hur man gör en kalkyl."),
                &MainWindow::Anvndarhandledning1Click);
    shortcutsAction =
        addItem(helpMenu, "shortcutsAction", QStringLiteral("&Snabbtangenter"), none, 54,
                QStringLiteral("Tabell med alla kortkomandon"), &MainWindow::Snabbtangenter1Click);
    calculationModelAction = addItem(
        helpMenu, "calculationModelAction", QStringLiteral("Beräknings&modell"), none, 6,
        QStringLiteral("Beskrivning av beräkningsmodellen"), &MainWindow::Berkningsmodell2Click);
    helpMenu->addSeparator();
    aboutAction = addItem(helpMenu, "aboutAction", QStringLiteral("&Om Lumora..."), none, 55,
                          QString(), &MainWindow::Om1Click);

    setProjectState(false);
}

void MainWindow::buildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("statusBar"));
    const int widths[4] = {100, 350, 50, 50};
    for (int i = 0; i < 4; ++i) {
        statusPanels[i] = new QLabel(bar);
        statusPanels[i]->setObjectName(QStringLiteral("statusPanel%1").arg(i));
        statusPanels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        statusPanels[i]->setFixedWidth(widths[i]);
        bar->addWidget(statusPanels[i]);
    }
}

void MainWindow::setProjectState(bool open) {
    for (QToolButton* button :
         {saveButton, printButton, tableButton, barChartButton, luminaireInfoButton, lifeCycleButton})
        button->setEnabled(open);
    for (QAction* item : {closeAction, saveAction, saveAsAction, printAction, previewAction})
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
    statusPanels[2]->setText(keys && keys->capsLock() ? QStringLiteral("VERS.") : QString());
    statusPanels[3]->setText(platform::insertToggle() ? QStringLiteral("INS.")
                                                      : QStringLiteral("ÖVER."));
}

void MainWindow::showHint(const QString& hint) {
    statusPanels[1]->setText(hint);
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
    platform::runCommand(
        [this, &mayClose] { mayClose = !sessionState().Unsaved || commands_->askSaveChanges(); });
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

QMdiSubWindow* MainWindow::newChildOfKind(const char* kind, QWidget* (*create)()) {
    QMdiSubWindow* sub = addChildWindow(create());
    if (sub)
        sub->setProperty(kChildKind, QByteArray(kind));
    return sub;
}

void MainWindow::showChildOfKind(const char* kind, QWidget* (*create)()) {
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

void MainWindow::ResultatsomText1Click() {
    showChildOfKind(kResultTable, makeResultTable);
}
void MainWindow::ResultatsomGrafik1Click() {
    showChildOfKind(kBarDiagram, makeBarChart);
}
void MainWindow::ResultatsomLivscykelkostnad1Click() {
    showChildOfKind(kLifeCycle, makeLifeCycle);
}

void MainWindow::Dela1Click() {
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

void MainWindow::Stapla1Click() {
    mdiArea->cascadeSubWindows();
}

// ---- toggles

void MainWindow::VisaVerktygsflt1Click() {
    toolBar->setVisible(showToolBarAction->isChecked());
}

void MainWindow::VisaInformationsflt1Click() {
    statusBar()->setVisible(showStatusBarAction->isChecked());
}

// The check mark is the setting: edits read it, Exit stores it.
void MainWindow::Omrkningvidredigering1Click() {}

void MainWindow::Alltidverst1Click() {
    QWidget* info = luminaireInfoWindow;
    if (!info)
        return;
    // Switch from the window's current style, which normally follows the check mark.
    const bool onTop = info->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    const bool visible = info->isVisible();
    info->setWindowFlag(Qt::WindowStaysOnTopHint, !onTop);
    if (visible)
        info->show();
}

// ---- help

void MainWindow::Innehllhjlp2Click() {
    if (platform::IHelp* help = platform::services().help)
        help->showContents();
}
void MainWindow::BeskrivningLumora1Click() {
    platform::showHelp(1);
}
void MainWindow::Anvndarhandledning1Click() {
    platform::showHelp(2);
}
void MainWindow::Snabbtangenter1Click() {
    platform::showHelp(5);
}
void MainWindow::Berkningsmodell2Click() {
    platform::showHelp(6);
}

void MainWindow::Om1Click() {
    if (aboutWindow_) {
        aboutWindow_->showAbout();
        return;
    }
    SplashWindow about(this);
    about.showAbout();
}

// ---- other commands

QPrinter& MainWindow::printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void MainWindow::Vljskrivare1Click() {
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

void MainWindow::Standardvrden1Click() {
    DefaultValuesDialog& form = defaultValuesDialog();
    form.setValues(defaultValuesOf(settingsRecord()));
    if (platform::execDialog(form) != QDialog::Accepted)
        return;
    if (!storeDefaultValues(form.values(), settingsRecord()))
        platform::showMessage(invalidDefaultsMessage());
}

void MainWindow::Ljusklledatabas1Click() {
    platform::execDialog(LampEditorDialog::of(*this));
}

void MainWindow::Avsluta1Click() {
    settingsRecord().setRecalcOnEdit(recalcOnEditAction->isChecked());
    saveSettings(settingsRecord());
    close();
}

} // namespace lumora
