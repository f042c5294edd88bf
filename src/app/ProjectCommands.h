#pragma once
// The project commands of the main window: New, Open, Close, Save and Save as, the save
// prompt, the window title and the command states that follow the project. The commands
// keep the life of a project out of the window class; the window's slots call them.
//
// Every modal dialog is shown through `execDialog`, which runs exec() in the program and is
// replaced by tests to answer the dialogs.

#include "platform/Platform.h"

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QDialog;

namespace lumora {

class MainWindow;
class ProjectDialog;
class SystemInputDialog;
class AlternativesDialog;
class SaveChangesDialog;
class LampChoiceDialog;
class OutdoorDialog;

// Project files: "Lumora ver 1" files with the suffix LM1 (either case: Linux names are
// case-sensitive), starting in ~/Lumora or, when it does not exist, the working folder.
QString projectFolder();
platform::FileDialogOptions projectFileOptions(const QString& fileName);

// The menu caption of a system: its description, or in a comparative calculation its
// alternative's name, " - " and the description; empty when the description is empty
// (the item keeps its standard caption).
QString systemCaption(int altNo, const QString& altName, const QString& descr);

// The check made before a newly entered system is accepted: the message of the first of
// luminaire count, light sources per luminaire and light source power that reads (leading
// digits only, empty as 0) below 1; empty when all pass.
QString systemInputMessage(const QString& lumNo, const QString& lampNo, const QString& power);

class ProjectCommands : public QObject {
    Q_OBJECT
public:
    // Creates the dialogs the commands show and wires the window's save prompt and result
    // window hooks to them.
    explicit ProjectCommands(MainWindow& form);
    // The commands of `form`, made on first use.
    static ProjectCommands& of(MainWindow& form);

    // Shows a dialog modally and returns its result.
    std::function<int(QDialog&)> execDialog;

    // The commands.
    void New();
    // Without a file the file-open dialog asks for one; with one (the command line) it is
    // opened as if chosen there.
    void Open(const QString& file = QString());
    void Close();
    void Save();
    void SaveAs();

    // The no-project state: unsaved flag and file name cleared, "Lumora - [Utan Namn]",
    // commands disabled and hidden, system captions restored. The record is not touched.
    void ResetSoftware();
    // The save prompt: true lets the calling command go on.
    bool AskSaveChanges();
    bool SaveProject();
    bool SaveProjectAs();
    bool CheckSystemInput();
    // Shows the input dialog once per system; the number entered, 0 when cancelled.
    int EnterSystems();
    // The alternatives dialog's names, counts and common costs into the record.
    void ApplyAlternatives(const AlternativesDialog& dlg);

    // The result windows and the luminaire information window closed.
    void CloseProjectWindows();
    // Bar diagram, then result table; the commands of an open project enabled.
    void OpenResultWindows();
    // The menu item of system i (1..6) shown with its caption.
    void SetSystemCaption(int i);

    ProjectDialog& ProjectDlg() { return *projectDlg_; }
    SystemInputDialog& InputDlg() { return *inputDlg_; }
    SaveChangesDialog& YesNoDlg() { return *yesNoDlg_; }
    LampChoiceDialog& LampChoiceDlg() { return *lampChoiceDlg_; }
    OutdoorDialog& TrafikCalc() { return *trafikCalc_; }

private:
    QAction* systemItem(int i) const;
    bool calculate();

    MainWindow& form_;
    ProjectDialog* projectDlg_;
    LampChoiceDialog* lampChoiceDlg_;
    OutdoorDialog* trafikCalc_;
    SystemInputDialog* inputDlg_;
    SaveChangesDialog* yesNoDlg_;
};

} // namespace lumora
