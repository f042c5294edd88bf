// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project commands of the main window: New, Open, Close, Save and Save as, the save
// prompt, the window title and the command states that follow the project. The commands
// keep the life of a project out of the window class; the window's slots call them.
//
// Every modal dialog is shown through platform::execDialog(), which tests answer from a script.

#include "platform/Platform.h"
#include "platform/QuestionDialog.h"

#include <QObject>
#include <QRect>
#include <QString>
#include <functional>
#include <memory>

class QAction;
class QDialog;

namespace lumora {

class FileLock;
class MainWindow;
class ProjectDocument;
class ProjectDialog;
class SystemInputDialog;
class SaveChangesDialog;
class LampChoiceDialog;
class OutdoorDialog;

// Project files: "Lumora ver 1" files with the suffix LM1 (either case: Linux names are
// case-sensitive), starting in ~/Lumora or, when it does not exist, the working folder.
QString projectFolder();
platform::FileDialogOptions projectFileOptions(const QString& fileName);

// Where a window of `window`'s size goes beside `avoid` (a dialog that keeps the input), within
// `area`: the first of left of it, right of it (both level with its top), below and above it
// (both level with its left edge) where the two do not overlap; where none is, the place in
// `area` where they overlap least.
QRect placedBeside(const QRect& window, const QRect& avoid, const QRect& area);

// Asked before Spara writes over a file another program changed since it was read:
// Skriv över (0), Spara som... (1), Avbryt (2, the default).
platform::Question fileChangedQuestion(const QString& path);
// Asked before opening a project another copy holds, with `text` naming the holder:
// Öppna skrivskyddat (0), Öppna ändå (1), Avbryt (2, the default).
platform::Question projectInUseQuestion(const QString& text);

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
    // Creates the dialogs the commands show. The main window makes its one instance.
    explicit ProjectCommands(MainWindow& window);
    ~ProjectCommands() override;

    // The commands.
    void newProject();
    // Without a file the file-open dialog asks for one; with one (the command line) it is
    // opened as if chosen there.
    void openProject(const QString& file = QString());
    void closeProject();
    void saveProject();
    void saveProjectAs();

    // The edit commands: system n (1..6), the project texts and area, the alternatives.
    // Each ends a confirmed edit with the after-edit refresh.
    void editSystem(int n);
    void editProject();
    void editAlternatives();
    // Recalculate, mark unsaved, close the result windows and the luminaire window, and with
    // "recalculation on edit" checked open them again (bar diagram, table, luminaire window).
    void refreshAfterEdit();

    // A new luminaire information window, styled by "Alltid Överst", shown and made current.
    void showLuminaireInfo();
    // The show/hide command: the menu caption tells which of the two the next choice does.
    void toggleLuminaireInfo();

    // The no-project state: unsaved flag, read-only mode and file name cleared, the project's
    // lock released, "Lumora - [Utan Namn]", commands disabled and hidden, system captions
    // restored. The record is not touched.
    void resetToNoProject();
    // The save prompt: true lets the calling command go on.
    bool askSaveChanges();
    // Spara: the open file, after checking that no other program changed it since it was
    // opened or last saved; without a file or in read-only mode, Spara som.
    bool saveToFile();
    // Spara som: the file chosen, taking its lock; a file another copy holds is refused.
    bool saveToChosenFile();
    bool checkSystemInput();
    // Shows the input dialog once per system; the number entered, 0 when cancelled.
    int enterSystems();
    // The stored system before system n for the input dialog's "Som föregående system".
    void showSystemBefore(int n);

    // The result windows and the luminaire information window closed.
    void closeProjectWindows();
    // Bar diagram, then result table; the commands of an open project enabled.
    void openResultWindows();
    // The menu item of system i (1..6) shown with its caption.
    void setSystemCaption(int i);
    // An edit outside the commands (the life-cycle terms): the project is unsaved.
    void markUnsaved() { setUnsaved(true); }

    // The dialogs the commands show, each made once, on first use or by makeDialogs().
    ProjectDialog& projectDialog();
    SystemInputDialog& systemInputDialog();
    SaveChangesDialog& saveChangesDialog();
    LampChoiceDialog& lampChoiceDialog();
    OutdoorDialog& outdoorDialog();
    // Makes every dialog now; the program calls it once the main window is on the screen, so
    // that the first command opens at once.
    void makeDialogs();

private:
    QAction* systemItem(int i) const;
    // The recent projects list in the file menu, after an open or save and after a failed open.
    void rememberRecentProject(const QString& path);
    void forgetRecentProject(const QString& path);
    bool calculate();
    // The lock for opening `path` into `lock` (left empty where none can be written); when
    // another copy holds it, the user chooses read-only, open anyway or cancel (false).
    bool lockForOpening(const QString& path, std::unique_ptr<FileLock>& lock, bool& readOnly);
    bool saveAs(const QString& path);
    bool writeOpenFile();
    void showFileTitle();
    // The unsaved flag and the title's modified marker, always together.
    void setUnsaved(bool unsaved);

    MainWindow& window_;
    ProjectDocument& document_;
    ProjectDialog* projectDialog_ = nullptr;
    LampChoiceDialog* lampChoiceDialog_ = nullptr;
    OutdoorDialog* outdoorDialog_ = nullptr;
    SystemInputDialog* systemInputDialog_ = nullptr;
    SaveChangesDialog* saveChangesDialog_ = nullptr;
};

} // namespace lumora
