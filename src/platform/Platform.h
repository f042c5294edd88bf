// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Our stand-ins for the desktop toolkit pieces the program relies on: message box, beep,
// key toggles, help and file dialogs. Code calls them through `services()`; the program
// installs the Qt implementations at start (installQtServices), tests install doubles
// (testing/Doubles.h) so that nothing modal ever runs headless.

#include "platform/MessageBox.h"

#include <QString>
#include <QStringList>
#include <array>
#include <exception>
#include <functional>
#include <utility>

class QDialog;
class QWidget;

namespace lumora::platform {

class IBeep {
public:
    virtual ~IBeep() = default;
    virtual void beep() = 0;
};

class IKeyState {
public:
    virtual ~IKeyState() = default;
    // The Caps Lock toggle as the windowing system keeps it; false where it cannot be asked.
    virtual bool capsLock() = 0;
    // Whether the windowing system answers at all (X11 does, Wayland does not).
    virtual bool canReadCapsLock() = 0;
};

class IHelp {
public:
    virtual ~IHelp() = default;
    // The help window on its contents list.
    virtual void showContents() = 0;
    // The help window on the topic of a numbered help context.
    virtual void showContext(int context) = 0;
};

// The kinds of file the program's dialogs choose; each remembers its own last folder in a run,
// so fetching a maker's photometric file does not move where the next project is saved.
enum class FileKind { Project, Photometric, Workbook, PdfOrImage, CsvList };
inline constexpr int kFileKindCount = 5;
using FileFolders = std::array<QString, kFileKindCount>;

struct FileDialogOptions {
    FileKind kind = FileKind::Project;
    QString caption;
    QString folder;         // initial folder before a file of this kind was chosen in the run
    QString filter;         // Qt filter text, e.g. "PNG-bild (*.png);;SVG-bild (*.svg)"
    QString defaultSuffix;  // a save dialog's ending when the chosen filter names none
    QString fileName;       // proposed name
    QString selectedFilter; // the filter a dialog starts on; empty: the first
};

// A save dialog's answer: the name as the user typed or picked it, and the filter in force.
struct SaveChoice {
    QString path;
    QString filter;
};

class IFileDialogs {
public:
    virtual ~IFileDialogs() = default;
    // The chosen file's full path, or empty when the user cancelled.
    virtual QString openFileName(QWidget* parent, const FileDialogOptions& options) = 0;
    // The chosen name as it stands (no ending added, nothing asked); an empty path when the
    // user cancelled.
    virtual SaveChoice saveFileName(QWidget* parent, const FileDialogOptions& options) = 0;
};

// Runs a modal dialog. Every modal dialog of the program (its own and the toolkit's printer
// dialogs) goes through here, so that tests answer them without a modal loop.
class IDialogRunner {
public:
    virtual ~IDialogRunner() = default;
    // The dialog's result: QDialog::Accepted, QDialog::Rejected or a dialog's own answer code.
    virtual int exec(QDialog& dialog) = 0;
};

struct Services {
    IMessageBox* messages = nullptr;
    IBeep* beep = nullptr;
    IKeyState* keys = nullptr;
    IHelp* help = nullptr;
    IFileDialogs* files = nullptr;
    IDialogRunner* dialogs = nullptr;
};

// The services in force. Empty until installQtServices() or a test installs some.
Services& services();

// Whether one of the program's visible windows other than `modal` stays above the others
// (the luminaire information window with "Alltid Överst").
bool anotherWindowStaysOnTop(const QWidget& modal);

// For the life of a modal dialog or message box: it stays on top itself while another of the
// program's visible windows does. A window manager keeps a window that stays on top above every
// ordinary window, the modal one included, where the modal one cannot be seen or answered.
class ModalInFront {
public:
    explicit ModalInFront(QWidget& modal);
    ~ModalInFront();
    ModalInFront(const ModalInFront&) = delete;
    ModalInFront& operator=(const ModalInFront&) = delete;

private:
    QWidget* modal_;
    bool raised_ = false;
};

// A window that goes away by itself (the start-up splash on its timer) never owns a message box
// or a file dialog: they would go with it, under the user's hands.
void markClosesByItself(QWidget& window);
bool closesByItself(const QWidget& window);

// Shorthands for the services in force.
void showMessage(const QString& text);
// The message service in force as an IMessageBox, for code that takes one (the calculation
// reports its input errors through it).
class ServiceMessageBox : public IMessageBox {
public:
    void showMessage(const QString& text) override;
};
void beep();
void showHelp(int context);
void showHelpContents();
// Runs `dialog` modally through the dialog runner in force, in front (ModalInFront).
int execDialog(QDialog& dialog);

// The file dialogs in force; empty when cancelled or when none is installed. Within one run
// a dialog opens in the folder of the file of its kind (`options.kind`) last chosen, in place
// of `options.folder`; a proposed file name with a folder of its own still wins.
QString openFileName(QWidget* parent, FileDialogOptions options);
// The final name of the file to write (savedFileName). When that file exists, asks
// replaceFileQuestion first; Nej shows the file dialog again on the same name.
QString saveFileName(QWidget* parent, FileDialogOptions options);

// The file a save dialog's answer names: `chosen` as it stands when it ends in one of the
// endings `filters` offers, else with the chosen filter's first ending added (`fallbackSuffix`
// when that filter names none). So the chosen filter decides the ending of a bare name, and a
// name never ends in an ending that none of the filters offers.
QString savedFileName(const QString& chosen, const QString& filters, const QString& chosenFilter,
                      const QString& fallbackSuffix);

// The endings a filter text offers, without their dots: "PNG-bild (*.png);;SVG-bild (*.svg)"
// gives png, svg.
QStringList filterSuffixes(const QString& filters);
// The folder of the file of `kind` last chosen in a file dialog in this run; empty before the
// first.
QString lastFileFolder(FileKind kind);
void setLastFileFolder(FileKind kind, const QString& folder);
// Every kind's at once (tests keep and restore them).
FileFolders lastFileFolders();
void setLastFileFolders(const FileFolders& folders);

// The program's own Insert toggle (Linux keeps none): starts off, flipped by every Insert key
// press in any of the program's windows (see installInsertToggle in QtPlatform.h).
bool insertToggle();
void flipInsertToggle();
void setInsertToggle(bool on);

// Help lines: a control's hint is its statusTip (a menu item's too). The program's hint
// router (QtPlatform.h) passes the hint of the control under the mouse or of the highlighted
// menu item, from any of the program's windows, to this sink: the main window's status panel 1.
void setHintSink(std::function<void(const QString&)> sink);
void showHint(const QString& hint);

// The general error report: shows an error's text in the message box.
void reportError(const std::exception& error);

// Runs one command. Any error it throws ends it there and reaches the general error report;
// the program goes on with the state reached. No exception ever leaves a Qt event handler.
template <typename F> void runCommand(F&& command) {
    try {
        std::forward<F>(command)();
    } catch (const std::exception& e) {
        reportError(e);
    } catch (...) {
        showMessage(QStringLiteral("Okänt fel"));
    }
}

} // namespace lumora::platform
