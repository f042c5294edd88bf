// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: a multiple-document frame with toolbar, menus and a status bar of four
// panels. It owns the result windows and runs the commands that do not change the project;
// the project commands live in MainWindowCommands.cpp.

#include "app/CommandTable.h"
#include "app/SplashWindow.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class QAction;
class QDialog;
class QKeySequence;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolBar;
class QToolButton;

namespace lumora {

class DefaultValuesDialog;
class ProjectCommands;
class ProjectDocument;

// A hint "short|long": the short part is the tooltip, the long part the status bar line.
// Both are taken as they stand, blanks included; a hint without "|" is both.
struct HintParts {
    QString shortHint;
    QString longHint;
};
HintParts splitHint(const QString& hint);

// The width of a status panel that shows each of `texts` whole in its own font.
int statusPanelWidth(const QLabel& panel, const QStringList& texts);

// Rectangles that place `count` windows side by side in columns of equal width over `area`,
// left to right; the pixels left over go to the leftmost columns, one each.
QVector<QRect> columnLayout(const QRect& area, int count);

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int HelpContext = 1;

    // The window shows and edits `document`, the open project, which outlives it.
    explicit MainWindow(ProjectDocument& document, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The command states of "no project" (false) and "project open" (true): Save, Print,
    // Table, Bar and Luminaire info buttons, the Close, Save, Save as, Print, Preview and
    // Luminaire info items, and the visibility of the edit and window menus.
    void setProjectState(bool open);
    // The title's modified marker ("[*]" in the title) for a project with unsaved changes.
    void showUnsaved(bool unsaved);

    // Text of status panel 0..3.
    QString panelText(int panel) const;

    // What the window system allows: under Wayland "Alltid Överst" is off and disabled.
    // The window calls it with the platform it runs on.
    void adaptToWindowSystem(const QString& platformName);

    // Child windows. A widget that is not a QMdiSubWindow gets one around it.
    QMdiSubWindow* addChildWindow(QWidget* window);
    // Always a new window (used after a calculation).
    QMdiSubWindow* newResultTable();
    QMdiSubWindow* newBarChart();
    // The result window of that kind among the children, or null.
    QMdiSubWindow* findResultTable() const;
    QMdiSubWindow* findBarChart() const;

    // The splash window the About command shows (the one made at program start).
    void setAboutWindow(SplashWindow* form) { aboutWindow_ = form; }
    // Makes and shows the start-up splash window over this window (it closes itself); the
    // program does this once its main window is on the screen, so the picture's decoding
    // does not hold the main window back.
    SplashWindow* showStartupSplash();
    // The splash window shown at start, until it closes.
    SplashWindow* startupSplash() const { return startupSplash_; }

    // The default values dialog made at program start; one of its own is made when none is set.
    void setDefaultValuesDialog(DefaultValuesDialog* form);
    DefaultValuesDialog& defaultValuesDialog();

    // The current luminaire information window, if any (kept by its show/hide command).
    QPointer<QWidget> luminaireInfoWindow;

    // The project commands (New, Open, Close, Save, Save as) with their dialogs.
    ProjectCommands& commands() { return *commands_; }
    // The open project.
    ProjectDocument& document() { return document_; }

    // Controls, named as the program names them.
    QMdiArea* mdiArea;
    QToolBar* toolBar;
    QToolButton* newButton;
    QToolButton* openButton;
    QToolButton* saveButton;
    QToolButton* printButton;
    QToolButton* tableButton;
    QToolButton* barChartButton;
    QToolButton* luminaireInfoButton;
    QToolButton* lifeCycleButton;
    QToolButton* exitButton;
    QLabel* statusPanels[4];
    QTimer* keyStateTimer;

    QMenu* fileMenu;
    QAction* newAction;
    QAction* openAction;
    QAction* closeAction;
    QAction* saveAction;
    QAction* saveAsAction;
    QAction* exportWorkbookAction; // "Exportera till kalkylblad...": WorkbookExport.cpp
    QAction* printAction;
    QAction* previewAction; // "Förhandsgranska...": the print job's pages in a print preview
    QAction* printerSetupAction;
    QAction* recent1Action; // the recent projects, most recent first
    QAction* recent2Action;
    QAction* recent3Action;
    QAction* recent4Action;
    QAction* exitAction;
    QMenu* editMenu;
    QAction* system1Action;
    QAction* system2Action;
    QAction* system3Action;
    QAction* system4Action;
    QAction* system5Action;
    QAction* system6Action;
    QAction* projectAction;
    QAction* alternativesAction;
    QMenu* settingsMenu;
    QAction* showToolBarAction;
    QAction* showStatusBarAction;
    QAction* recalcOnEditAction;
    QAction* defaultValuesAction;
    QAction* lampDatabaseAction;
    QMenu* windowMenu;
    QAction* tileAction;
    QAction* cascadeAction;
    QAction* resultTableAction;
    QAction* barChartAction;
    QAction* lifeCycleAction;
    QAction* luminaireInfoAction;
    QAction* alwaysOnTopAction;
    QMenu* helpMenu;
    QAction* helpContentsAction;
    QAction* descriptionAction;
    QAction* userGuideAction;
    QAction* shortcutsAction;
    QAction* calculationModelAction;
    QAction* aboutAction;

public slots:
    // Refreshes the Caps Lock and Insert panels.
    void updateKeyPanels();
    // Shows a help line in status panel 1.
    void showHint(const QString& hint);

    // Project and editing commands (MainWindowCommands.cpp).
    void newProject();
    void openProject();
    // Opens the file item `place` (1..4) of the recent projects shows; one that no longer opens
    // leaves the list.
    void openRecentProject(int place);
    // Fills the recent project items from the stored list (also each time the file menu opens,
    // so that it shows what another copy has stored).
    void showRecentProjects();
    void closeProject();
    void saveProject();
    void saveProjectAs();
    void exportWorkbook();
    void print();
    void printPreview();
    void editSystem(int system);
    void editProject();
    void editAlternatives();
    void toggleLuminaireInfo();

    // Commands of the main window itself.
    void choosePrinter();
    void quit();
    void toggleToolBar();
    void toggleStatusBar();
    void toggleRecalcOnEdit();
    void editDefaultValues();
    void editLampDatabase();
    void tileWindows();
    void cascadeWindows();
    void showResultTable();
    void showBarChart();
    void showLifeCycleCost();
    void toggleAlwaysOnTop();
    void showHelpContents();
    void showDescription();
    void showUserGuide();
    void showShortcuts();
    void showCalculationModel();
    void showAbout();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The item whose shortcut `keys` works in every window of the program, or null.
    QAction* appWideAction(const QKeySequence& keys) const;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // No toolbar context menu: the toolbar's visibility belongs to its menu item.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    void buildToolBar();
    void buildMenus();
    void buildStatusBar();
    void sizeStatusPanels();
    void loadStartState();
    // Builds the menus and the toolbar buttons from the command table.
    void buildCommands();
    QToolButton* addButton(const CommandTable::Entry& entry);
    QAction* addItem(QMenu* menu, const CommandTable::Entry& entry);
    QMenu* addMenu(const CommandTable::Entry& entry);
    QMdiSubWindow* findChildOfKind(const char* kind) const;
    QMdiSubWindow* newChildOfKind(const char* kind, QWidget* (*create)(ProjectDocument&));
    void showChildOfKind(const char* kind, QWidget* (*create)(ProjectDocument&));

    QPointer<SplashWindow> startupSplash_;
    QPointer<SplashWindow> aboutWindow_;
    QPointer<DefaultValuesDialog> defaultValuesDialog_;
    ProjectDocument& document_;
    ProjectCommands* commands_ = nullptr;
    bool checkQueued_ = false;
    bool unsavedShown_ = false;
};

} // namespace lumora
