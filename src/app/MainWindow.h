#pragma once
// The main window: a multiple-document frame with toolbar, menus and a status bar of four
// panels. It owns the result windows and runs the commands that do not change the project;
// the project commands live in MainWindowCommands.cpp.

#include "app/SplashWindow.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>
#include <functional>
#include <memory>

class QAction;
class QDialog;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QPrinter;
class QTimer;
class QToolBar;
class QToolButton;

namespace lumora {

class DefaultValuesDialog;

// A hint "short|long": the short part is the tooltip, the long part the status bar line.
// Both are taken as they stand, blanks included; a hint without "|" is both.
struct HintParts {
    QString shortHint;
    QString longHint;
};
HintParts splitHint(const QString& hint);

// Rectangles that place `count` windows side by side in columns of equal width over `area`,
// left to right; the pixels left over go to the leftmost columns, one each.
QVector<QRect> columnLayout(const QRect& area, int count);

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int HelpContext = 1;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The command states of "no project" (false) and "project open" (true): Save, Print,
    // Table, Bar and Luminaire info buttons, the Close, Save, Save as and Print items, and the
    // visibility of the edit and window menus.
    void SetProjectState(bool open);

    // Text of status panel 0..3.
    QString PanelText(int panel) const;

    // Child windows. A widget that is not a QMdiSubWindow gets one around it.
    QMdiSubWindow* AddChildWindow(QWidget* window);
    // Always a new window (used after a calculation); null while no factory is set.
    QMdiSubWindow* NewResultTable();
    QMdiSubWindow* NewBarDiagram();
    // The result window of that kind among the children, or null.
    QMdiSubWindow* FindResultTable() const;
    QMdiSubWindow* FindBarDiagram() const;

    // The splash window the About command shows (the one made at program start).
    void SetAboutForm(SplashWindow* form) { aboutForm_ = form; }
    // The splash window shown at start, until it closes.
    SplashWindow* StartupSplash() const { return startupSplash_; }

    // The default values dialog made at program start; one of its own is made when none is set.
    void SetGlobalForm(DefaultValuesDialog* form);
    DefaultValuesDialog& GlobalForm();

    // The printer chosen with "Välj skrivare..."; printing uses it.
    QPrinter& Printer();

    // The current luminaire information window, if any (kept by its show/hide command).
    QPointer<QWidget> LumInfoForm;

    // Filled by the final wiring: they make a new result window of their kind.
    std::function<QWidget*()> CreateResultTableHook;
    std::function<QWidget*()> CreateBarDiagramHook;
    // The save prompt: true lets the command go on. Asked only while the project is unsaved.
    std::function<bool()> AskSaveChangesHook;
    // The printer set-up dialog; the default shows QPrintDialog on Printer().
    std::function<void(QWidget* parent)> PrinterSetupHook;
    // Runs a modal dialog and returns its result; exec() unless a test answers instead.
    std::function<int(QDialog&)> ExecDialogHook;

    // Controls, named as the program names them.
    QMdiArea* MdiArea;
    QToolBar* ToolPanel;
    QToolButton* SBNew;
    QToolButton* SBOpen;
    QToolButton* SBSave;
    QToolButton* SBPrint;
    QToolButton* SBTable;
    QToolButton* SBBar;
    QToolButton* SBLumInfo;
    QToolButton* SBExit;
    QLabel* StatusPanel[4];
    QTimer* Timer1;

    QMenu* Arkiv1;
    QAction* Nytt1;
    QAction* ppna1;
    QAction* Stng1;
    QAction* Spara1;
    QAction* Sparasom1;
    QAction* Utskrift1;
    QAction* PreviewItem; // "Förhandsgranska...": the print job's pages in a print preview
    QAction* Vljskrivare1;
    QAction* Avsluta1;
    QMenu* Redigera1;
    QAction* System1;
    QAction* System2;
    QAction* System3;
    QAction* System4;
    QAction* System5;
    QAction* System6;
    QAction* Projektdialog1;
    QAction* Alternativ;
    QMenu* Instllningar1;
    QAction* VisaVerktygsflt1;
    QAction* VisaInformationsflt1;
    QAction* Omrkningvidredigering1;
    QAction* Standardvrden1;
    QAction* Ljusklledatabas1;
    QMenu* Fnster1;
    QAction* Dela1;
    QAction* Stapla1;
    QAction* ResultatsomText1;
    QAction* ResultatsomGrafik1;
    QAction* VisaArmaturinfo1;
    QAction* Alltidverst1;
    QMenu* Hjlp1;
    QAction* Innehllhjlp2;
    QAction* BeskrivningLumora1;
    QAction* Anvndarhandledning1;
    QAction* Snabbtangenter1;
    QAction* Berkningsmodell2;
    QAction* Om1;

public slots:
    // Refreshes the Caps Lock and Insert panels.
    void CheckVK();
    // Shows a help line in status panel 1.
    void ShowHint(const QString& hint);

    // Project and editing commands (MainWindowCommands.cpp).
    void Nytt1Click();
    void ppna1Click();
    void Stng1Click();
    void Spara1Click();
    void Sparasom1Click();
    void Utskrift1Click();
    void PreviewClick();
    void System1Click();
    void System2Click();
    void System3Click();
    void System4Click();
    void System5Click();
    void System6Click();
    void Projektdialog1Click();
    void AlternativClick();
    void VisaArmaturinfo1Click();

    // Commands of the main window itself.
    void Vljskrivare1Click();
    void Avsluta1Click();
    void VisaVerktygsflt1Click();
    void VisaInformationsflt1Click();
    void Omrkningvidredigering1Click();
    void Standardvrden1Click();
    void Ljusklledatabas1Click();
    void Dela1Click();
    void Stapla1Click();
    void ResultatsomText1Click();
    void ResultatsomGrafik1Click();
    void Alltidverst1Click();
    void Innehllhjlp2Click();
    void BeskrivningLumora1Click();
    void Anvndarhandledning1Click();
    void Snabbtangenter1Click();
    void Berkningsmodell2Click();
    void Om1Click();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // No toolbar context menu: the toolbar's visibility belongs to its menu item.
    QMenu* createPopupMenu() override { return nullptr; }

private:
    void BuildToolbar();
    void BuildMenus();
    void BuildStatusBar();
    void FormCreate();
    QToolButton* AddButton(const char* name, const QString& hint, int icon,
                           void (MainWindow::*command)());
    QAction* AddItem(QMenu* menu, const char* name, const QString& caption,
                     const QKeySequence& shortcut, int helpContext, const QString& hint,
                     void (MainWindow::*command)());
    QMenu* AddMenu(const char* name, const QString& caption, int helpContext, const QString& hint);
    int ExecDialog(QDialog& dialog);
    QMdiSubWindow* FindChildOfKind(const char* kind) const;
    QMdiSubWindow* NewChildOfKind(const char* kind, const std::function<QWidget*()>& create);
    void ShowChildOfKind(const char* kind, const std::function<QWidget*()>& create);

    QPointer<SplashWindow> startupSplash_;
    QPointer<SplashWindow> aboutForm_;
    QPointer<DefaultValuesDialog> globalForm_;
    std::unique_ptr<QPrinter> printer_;
    bool checkQueued_ = false;
};

} // namespace lumora
