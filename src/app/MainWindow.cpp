#include "app/MainWindow.h"

#include "app/SplashWindow.h"

#include "core/SessionState.h"
#include "dialogs/DefaultValuesDialog.h"
#include "dialogs/SettingsRecord.h"
#include "lamps/LampList.h"
#include "platform/Platform.h"
#include "print/PrintCommands.h"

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
#include <QStatusTipEvent>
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

int helpContextOf(const QAction* action) {
    if (!action)
        return 0;
    return action->property(kHelpContext).toInt();
}

} // namespace

HintParts splitHint(const QString& hint) {
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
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
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Lumora"));

    MdiArea = new QMdiArea(this);
    MdiArea->setObjectName(QStringLiteral("MdiArea"));
    MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(MdiArea);

    BuildToolbar();
    BuildMenus();
    BuildStatusBar();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &MainWindow::CheckVK);
    Timer1->start();

    // Key presses anywhere in this window refresh the key panels.
    qApp->installEventFilter(this);

    FormCreate();
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    platform::setHintSink({});
    lampList().Clear();
    try {
        saveSettings(settingsRecord());
    } catch (...) {
        // Nothing can be reported any more while the window goes away.
    }
}

void MainWindow::FormCreate() {
    // A failure while loading ends the steps where it occurs; the window stays as far as it
    // got and the error goes to the general error report.
    platform::runCommand([this] {
        startupSplash_ = new SplashWindow(this);
        startupSplash_->setAttribute(Qt::WA_DeleteOnClose);
        startupSplash_->ShowStartup();

        MdiArea->setBackground(QColor(255, 255, 230));

        platform::setHintSink([this](const QString& hint) { ShowHint(hint); });

        QPalette tips = QToolTip::palette();
        tips.setColor(QPalette::ToolTipBase, QColor(220, 220, 255));
        QToolTip::setPalette(tips);

        sessionState().Unsaved = false;
        sessionState().FileName.clear();

        setWindowTitle(QStringLiteral("Lumora"));

        lampList().Clear();
        lampList().LoadFromFile();

        loadSettings(settingsRecord());

        StatusPanel[0]->setText(settingsRecord().CalcMethod() == 1
                                    ? QStringLiteral(" Annuitetskalkyl")
                                    : QStringLiteral(" Felaktig kalkylmetod"));

        Omrkningvidredigering1->setChecked(settingsRecord().RecalcOnEdit());
    });
}

QToolButton* MainWindow::AddButton(const char* name, const QString& hint, int icon,
                                   void (MainWindow::*command)()) {
    auto* button = new QToolButton(ToolPanel);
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
    ToolPanel->addWidget(button);
    return button;
}

void MainWindow::BuildToolbar() {
    ToolPanel = new QToolBar(this);
    ToolPanel->setObjectName(QStringLiteral("ToolPanel"));
    ToolPanel->setMovable(false);
    ToolPanel->setFloatable(false);
    ToolPanel->setFixedHeight(32);
    addToolBar(Qt::TopToolBarArea, ToolPanel);

    auto gap = [this] {
        auto* spacer = new QWidget(ToolPanel);
        spacer->setFixedWidth(12);
        ToolPanel->addWidget(spacer);
    };

    SBNew = AddButton("SBNew", QStringLiteral("Nytt | Skapa nytt projekt"), QStyle::SP_FileIcon,
                      &MainWindow::Nytt1Click);
    SBOpen = AddButton("SBOpen", QStringLiteral("Öppna|Öppna sparat projekt"),
                       QStyle::SP_DialogOpenButton, &MainWindow::ppna1Click);
    SBSave = AddButton("SBSave", QStringLiteral("Spara|Spara projektet på hårddisken"),
                       QStyle::SP_DialogSaveButton, &MainWindow::Spara1Click);
    SBPrint = AddButton("SBPrint", QStringLiteral("Utskrift|Utskrift av resultat och indata"),
                        QStyle::SP_FileDialogContentsView, &MainWindow::Utskrift1Click);
    gap();
    SBTable = AddButton("SBTable", QStringLiteral("Tabell|Visar resultat som tabell."),
                        QStyle::SP_FileDialogDetailedView, &MainWindow::ResultatsomText1Click);
    SBBar = AddButton("SBBar", QStringLiteral("Stapeldiagram|Visar resultat som stapeldiagram."),
                      QStyle::SP_FileDialogListView, &MainWindow::ResultatsomGrafik1Click);
    SBLumInfo = AddButton("SBLumInfo",
                          QStringLiteral("Armaturinfo|Visar information om armaturer i projektet."),
                          QStyle::SP_FileDialogInfoView, &MainWindow::VisaArmaturinfo1Click);
    gap();
    SBExit = AddButton("SBExit", QStringLiteral("Avsluta | Avsluta programmet"),
                       QStyle::SP_DialogCloseButton, &MainWindow::Avsluta1Click);

    SBSave->setEnabled(false);
    SBPrint->setEnabled(false);
    SBTable->setEnabled(false);
    SBBar->setEnabled(false);
    SBLumInfo->setEnabled(false);
}

QMenu* MainWindow::AddMenu(const char* name, const QString& caption, int helpContext,
                           const QString& hint) {
    QMenu* menu = menuBar()->addMenu(caption);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setStatusTip(hint);
    menu->menuAction()->setProperty(kHelpContext, helpContext);
    menu->installEventFilter(this);
    return menu;
}

QAction* MainWindow::AddItem(QMenu* menu, const char* name, const QString& caption,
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

void MainWindow::BuildMenus() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    menuBar()->installEventFilter(this);
    const QKeySequence none;

    Arkiv1 = AddMenu("Arkiv1", QStringLiteral("&Arkiv"), 0,
                     QStringLiteral("Hantering av projekt och filer"));
    Nytt1 = AddItem(Arkiv1, "Nytt1", QStringLiteral("&Nytt..."), QKeySequence(Qt::CTRL | Qt::Key_N),
                    11, QStringLiteral("Skapa nytt projekt"), &MainWindow::Nytt1Click);
    ppna1 =
        AddItem(Arkiv1, "ppna1", QStringLiteral("&Öppna..."), QKeySequence(Qt::CTRL | Qt::Key_O),
                12, QStringLiteral("Öppnar ett sparat projekt."), &MainWindow::ppna1Click);
    Stng1 = AddItem(Arkiv1, "Stng1", QStringLiteral("St&äng"), none, 14,
                    QStringLiteral("Avslutar och stänger projektet"), &MainWindow::Stng1Click);
    Arkiv1->addSeparator();
    Spara1 =
        AddItem(Arkiv1, "Spara1", QStringLiteral("&Spara"), QKeySequence(Qt::CTRL | Qt::Key_S), 15,
                QStringLiteral("Sparar projektdata på hårddisken."), &MainWindow::Spara1Click);
    Sparasom1 = AddItem(Arkiv1, "Sparasom1", QStringLiteral("Spara s&om..."), none, 16,
                        QStringLiteral("Sparar projektets indata med nytt namn."),
                        &MainWindow::Sparasom1Click);
    Arkiv1->addSeparator();
    Utskrift1 = AddItem(Arkiv1, "Utskrift1", QStringLiteral("&Utskrift..."),
                        QKeySequence(Qt::CTRL | Qt::Key_P), 17,
                        QStringLiteral("Utskrift av resultat."), &MainWindow::Utskrift1Click);
    PreviewItem =
        AddItem(Arkiv1, "PreviewItem", QStringLiteral("Förhandsgranska..."), none, 17,
                QStringLiteral("Visar utskriften på skärmen."), &MainWindow::PreviewClick);
    Vljskrivare1 =
        AddItem(Arkiv1, "Vljskrivare1", QStringLiteral("&Välj skrivare..."), none, 18,
                QStringLiteral("Val och inställning av skrivare."), &MainWindow::Vljskrivare1Click);
    Arkiv1->addSeparator();
    Avsluta1 =
        AddItem(Arkiv1, "Avsluta1", QStringLiteral("&Avsluta"), QKeySequence(Qt::ALT | Qt::Key_X),
                19, QStringLiteral("Avsluta programmet"), &MainWindow::Avsluta1Click);

    Redigera1 = AddMenu("Redigera1", QStringLiteral("&Redigera"), 0, QString());
    const QString systemHint = QStringLiteral("Öppnar armatursystem för redigering");
    System1 = AddItem(Redigera1, "System1", QStringLiteral("System &1"), none, 24, systemHint,
                      &MainWindow::System1Click);
    System2 = AddItem(Redigera1, "System2", QStringLiteral("System &2"), none, 24, systemHint,
                      &MainWindow::System2Click);
    System3 = AddItem(Redigera1, "System3", QStringLiteral("System &3"), none, 24, systemHint,
                      &MainWindow::System3Click);
    System4 = AddItem(Redigera1, "System4", QStringLiteral("System &4"), none, 24, systemHint,
                      &MainWindow::System4Click);
    System5 = AddItem(Redigera1, "System5", QStringLiteral("System &5"), none, 24, systemHint,
                      &MainWindow::System5Click);
    System6 = AddItem(Redigera1, "System6", QStringLiteral("System &6"), none, 24, systemHint,
                      &MainWindow::System6Click);
    for (QAction* item : {System1, System2, System3, System4, System5, System6})
        item->setVisible(false);
    Redigera1->addSeparator();
    Projektdialog1 = AddItem(Redigera1, "Projektdialog1", QStringLiteral("&Projektdialog"), none,
                             25, QStringLiteral("Visar projektdialogen för redigering av värden"),
                             &MainWindow::Projektdialog1Click);
    Alternativ =
        AddItem(Redigera1, "Alternativ", QStringLiteral("&Beskrivning av alternativ"), none, 26,
                QStringLiteral("Redigering av alterntiv"), &MainWindow::AlternativClick);
    Alternativ->setVisible(false);
    Redigera1->menuAction()->setVisible(false);

    Instllningar1 = AddMenu("Instllningar1", QStringLiteral("&Inställningar"), 41,
                            QStringLiteral("Inställningar av programmet"));
    VisaVerktygsflt1 = AddItem(
        Instllningar1, "VisaVerktygsflt1", QStringLiteral("Visa &Verktygsfält"), none, 41,
        QStringLiteral("Visa/dölj panel med tryckknappar"), &MainWindow::VisaVerktygsflt1Click);
    VisaInformationsflt1 =
        AddItem(Instllningar1, "VisaInformationsflt1", QStringLiteral("Visa &Informationsfält"),
                none, 42, QString(), &MainWindow::VisaInformationsflt1Click);
    Omrkningvidredigering1 = AddItem(
        Instllningar1, "Omrkningvidredigering1", QStringLiteral("&Omräkning vid redigering"), none,
        43, QStringLiteral("Räknar automatiskt om när ett system redigerats och visar resultat"),
        &MainWindow::Omrkningvidredigering1Click);
    Instllningar1->addSeparator();
    Standardvrden1 =
        AddItem(Instllningar1, "Standardvrden1", QStringLiteral("&Standardvärden..."), none, 45,
                QStringLiteral("Öppnar dialog för att ange standard / default värden"),
                &MainWindow::Standardvrden1Click);
    Ljusklledatabas1 =
        AddItem(Instllningar1, "Ljusklledatabas1", QStringLiteral("&Ljuskälledatabas..."), none, 46,
                QStringLiteral(
                    "Öppnar dialog för att redigera / lägga till ljuskällor i ljuskälledatabasen"),
                &MainWindow::Ljusklledatabas1Click);
    // The check marks flip on their own when chosen; the commands act on the new state.
    for (QAction* item : {VisaVerktygsflt1, VisaInformationsflt1, Omrkningvidredigering1})
        item->setCheckable(true);
    VisaVerktygsflt1->setChecked(true);
    VisaInformationsflt1->setChecked(true);

    Fnster1 = AddMenu("Fnster1", QStringLiteral("&Fönster"), 0,
                      QStringLiteral("Visa, stapla och dela fönster"));
    Dela1 = AddItem(Fnster1, "Dela1", QStringLiteral("&Dela"), none, 31,
                    QStringLiteral("Fördela fönster över arbetsytan."), &MainWindow::Dela1Click);
    Stapla1 = AddItem(Fnster1, "Stapla1", QStringLiteral("&Stapla"), none, 32,
                      QStringLiteral("Staplar alla öppnade fönster med resultat."),
                      &MainWindow::Stapla1Click);
    Fnster1->addSeparator();
    ResultatsomText1 = AddItem(Fnster1, "ResultatsomText1", QStringLiteral("Resultat som &Text"),
                               none, 33, QStringLiteral("Visar resultatsidan som text / tabell."),
                               &MainWindow::ResultatsomText1Click);
    ResultatsomGrafik1 =
        AddItem(Fnster1, "ResultatsomGrafik1", QStringLiteral("Resultat som &Grafik"), none, 34,
                QStringLiteral("Visar resultatet med stapeldiagram."),
                &MainWindow::ResultatsomGrafik1Click);
    Fnster1->addSeparator();
    VisaArmaturinfo1 = AddItem(Fnster1, "VisaArmaturinfo1", QStringLiteral("Visa &Armaturinfo"),
                               QKeySequence(Qt::Key_F2), 36,
                               QStringLiteral("Visar fönster med beskrivning av armatursystem"),
                               &MainWindow::VisaArmaturinfo1Click);
    Alltidverst1 = AddItem(Fnster1, "Alltidverst1", QStringLiteral("Alltid &Överst"), none, 37,
                           QStringLiteral("Visar alltid armaturinfomationen överst."),
                           &MainWindow::Alltidverst1Click);
    Alltidverst1->setCheckable(true);
    Alltidverst1->setChecked(true);
    Fnster1->menuAction()->setVisible(false);

    Hjlp1 = AddMenu("Hjlp1", QStringLiteral("&Hjälp"), 0, QStringLiteral("Olika hjälpalternativ."));
    Innehllhjlp2 = AddItem(Hjlp1, "Innehllhjlp2", QStringLiteral("&Innehåll hjälp"), none, 51,
                           QStringLiteral("Visar innehållsförteckning, Index och sökning."),
                           &MainWindow::Innehllhjlp2Click);
    BeskrivningLumora1 =
        AddItem(Hjlp1, "BeskrivningLumora1", QStringLiteral("&Beskrivning Lumora"),
                QKeySequence(Qt::Key_F1), 52,
                QStringLiteral("Allmän beskrivning av vad Lumora kan användas till etc."),
                &MainWindow::BeskrivningLumora1Click);
    Anvndarhandledning1 =
        AddItem(Hjlp1, "Anvndarhandledning1", QStringLiteral("&Användarhandledning"), none, 53,
                QStringLiteral("Kort beskrivning av hur man gör en kalkyl."),
                &MainWindow::Anvndarhandledning1Click);
    Snabbtangenter1 =
        AddItem(Hjlp1, "Snabbtangenter1", QStringLiteral("&Snabbtangenter"), none, 54,
                QStringLiteral("Tabell med alla kortkomandon"), &MainWindow::Snabbtangenter1Click);
    Berkningsmodell2 = AddItem(Hjlp1, "Berkningsmodell2", QStringLiteral("Beräknings&modell"), none,
                               6, QStringLiteral("Beskrivning av beräkningsmodellen"),
                               &MainWindow::Berkningsmodell2Click);
    Hjlp1->addSeparator();
    Om1 = AddItem(Hjlp1, "Om1", QStringLiteral("&Om Lumora..."), none, 55, QString(),
                  &MainWindow::Om1Click);

    SetProjectState(false);
}

void MainWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    const int widths[4] = {100, 350, 50, 50};
    for (int i = 0; i < 4; ++i) {
        StatusPanel[i] = new QLabel(bar);
        StatusPanel[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        StatusPanel[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusPanel[i]->setFixedWidth(widths[i]);
        bar->addWidget(StatusPanel[i]);
    }
}

void MainWindow::SetProjectState(bool open) {
    for (QToolButton* button : {SBSave, SBPrint, SBTable, SBBar, SBLumInfo})
        button->setEnabled(open);
    for (QAction* item : {Stng1, Spara1, Sparasom1, Utskrift1, PreviewItem})
        item->setEnabled(open);
    Redigera1->menuAction()->setVisible(open);
    Fnster1->menuAction()->setVisible(open);
}

QString MainWindow::PanelText(int panel) const {
    if (panel < 0 || panel > 3)
        return {};
    return StatusPanel[panel]->text();
}

void MainWindow::CheckVK() {
    checkQueued_ = false;
    platform::IKeyState* keys = platform::services().keys;
    StatusPanel[2]->setText(keys && keys->capsLock() ? QStringLiteral("VERS.") : QString());
    StatusPanel[3]->setText(platform::insertToggle() ? QStringLiteral("INS.")
                                                     : QStringLiteral("ÖVER."));
}

void MainWindow::ShowHint(const QString& hint) {
    StatusPanel[1]->setText(hint);
}

bool MainWindow::event(QEvent* event) {
    // Help lines go to panel 1, never as a temporary message over the panels.
    if (event->type() == QEvent::StatusTip) {
        platform::showHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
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
            if (type == QEvent::ShortcutOverride && widget && MdiArea->isAncestorOf(widget)) {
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
                QMetaObject::invokeMethod(this, &MainWindow::CheckVK, Qt::QueuedConnection);
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    bool mayClose = false;
    platform::runCommand([this, &mayClose] {
        mayClose = !sessionState().Unsaved || !AskSaveChangesHook || AskSaveChangesHook();
    });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

// ---- child windows

QMdiSubWindow* MainWindow::AddChildWindow(QWidget* window) {
    if (!window)
        return nullptr;
    QMdiSubWindow* sub = MdiArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // A new document window gets what the desktop gives one: three quarters of the work area,
    // each a title bar's height further down and right than the one before.
    const QSize area = MdiArea->viewport()->size();
    if (!area.isEmpty()) {
        const int n = static_cast<int>(MdiArea->subWindowList().size()) - 1;
        const int step = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub);
        const int offset = (n * step) % std::max(1, std::min(area.width(), area.height()) / 4);
        sub->resize(
            QSize(area.width() * 3 / 4, area.height() * 3 / 4).expandedTo(sub->minimumSize()));
        sub->move(offset, offset);
    }
    sub->show();
    return sub;
}

QMdiSubWindow* MainWindow::FindChildOfKind(const char* kind) const {
    for (QMdiSubWindow* sub : MdiArea->subWindowList())
        if (sub->property(kChildKind).toByteArray() == kind)
            return sub;
    return nullptr;
}

QMdiSubWindow* MainWindow::NewChildOfKind(const char* kind,
                                          const std::function<QWidget*()>& create) {
    if (!create)
        return nullptr;
    QMdiSubWindow* sub = AddChildWindow(create());
    if (sub)
        sub->setProperty(kChildKind, QByteArray(kind));
    return sub;
}

void MainWindow::ShowChildOfKind(const char* kind, const std::function<QWidget*()>& create) {
    if (QMdiSubWindow* existing = FindChildOfKind(kind)) {
        if (existing->isMinimized())
            existing->showNormal();
        MdiArea->setActiveSubWindow(existing);
        existing->raise();
        return;
    }
    NewChildOfKind(kind, create);
}

QMdiSubWindow* MainWindow::NewResultTable() {
    return NewChildOfKind(kResultTable, CreateResultTableHook);
}
QMdiSubWindow* MainWindow::NewBarDiagram() {
    return NewChildOfKind(kBarDiagram, CreateBarDiagramHook);
}
QMdiSubWindow* MainWindow::FindResultTable() const {
    return FindChildOfKind(kResultTable);
}
QMdiSubWindow* MainWindow::FindBarDiagram() const {
    return FindChildOfKind(kBarDiagram);
}

void MainWindow::ResultatsomText1Click() {
    ShowChildOfKind(kResultTable, CreateResultTableHook);
}
void MainWindow::ResultatsomGrafik1Click() {
    ShowChildOfKind(kBarDiagram, CreateBarDiagramHook);
}

void MainWindow::Dela1Click() {
    // Side by side in columns (QMdiArea's own tiling makes a grid).
    QList<QMdiSubWindow*> windows;
    for (QMdiSubWindow* sub : MdiArea->subWindowList(QMdiArea::CreationOrder))
        if (sub->isVisible() && !sub->isMinimized())
            windows.append(sub);
    const QVector<QRect> rects = columnLayout(MdiArea->viewport()->rect(), int(windows.size()));
    for (qsizetype i = 0; i < windows.size() && i < rects.size(); ++i) {
        if (windows[i]->isMaximized())
            windows[i]->showNormal();
        windows[i]->setGeometry(rects[i]);
    }
}

void MainWindow::Stapla1Click() {
    MdiArea->cascadeSubWindows();
}

// ---- toggles

void MainWindow::VisaVerktygsflt1Click() {
    ToolPanel->setVisible(VisaVerktygsflt1->isChecked());
}

void MainWindow::VisaInformationsflt1Click() {
    statusBar()->setVisible(VisaInformationsflt1->isChecked());
}

// The check mark is the setting: edits read it, Exit stores it.
void MainWindow::Omrkningvidredigering1Click() {}

void MainWindow::Alltidverst1Click() {
    QWidget* info = LumInfoForm;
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
    if (aboutForm_) {
        aboutForm_->ShowAbout();
        return;
    }
    SplashWindow about(this);
    about.ShowAbout();
}

// ---- other commands

QPrinter& MainWindow::Printer() {
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void MainWindow::Vljskrivare1Click() {
    if (PrinterSetupHook) {
        PrinterSetupHook(this);
        return;
    }
    print::PrintCommands::instance().choosePrinter(this);
}

int MainWindow::ExecDialog(QDialog& dialog) {
    return ExecDialogHook ? ExecDialogHook(dialog) : dialog.exec();
}

void MainWindow::SetGlobalForm(DefaultValuesDialog* form) {
    globalForm_ = form;
}

DefaultValuesDialog& MainWindow::GlobalForm() {
    if (!globalForm_)
        globalForm_ = new DefaultValuesDialog(this);
    return *globalForm_;
}

void MainWindow::Standardvrden1Click() {
    DefaultValuesDialog& form = GlobalForm();
    if (ExecDialog(form) == QDialog::Accepted)
        form.GetValues();
}

// The light source database editor comes with its own window; until then the command
// has nothing to show.
void MainWindow::Ljusklledatabas1Click() {}

void MainWindow::Avsluta1Click() {
    settingsRecord().setRecalcOnEdit(Omrkningvidredigering1->isChecked());
    saveSettings(settingsRecord());
    close();
}

} // namespace lumora
