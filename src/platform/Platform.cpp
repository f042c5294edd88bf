// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

#include "platform/QuestionDialog.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace lumora::platform {

namespace {
// One state for the whole program, off at the start.
bool gInsert = false;
FileFolders gLastFileFolders;

// The numeric value of the kind is the index, so the order of the enum decides which slot a folder
// belongs to. Returns a reference, through which the file dialogs below store the new folder.
QString& lastFolderOf(FileKind kind) {
    return gLastFileFolders[static_cast<std::size_t>(kind)];
}
// Held in a function so that it is constructed on first use. An empty function means that hints go
// nowhere.
std::function<void(const QString&)>& hintSink() {
    static std::function<void(const QString&)> sink;
    return sink;
}
} // namespace

void setHintSink(std::function<void(const QString&)> sink) {
    hintSink() = std::move(sink);
}
void showHint(const QString& hint) {
    if (hintSink())
        hintSink()(hint);
}

// The one shared set of services. The functions here test a service pointer before use, so without
// the service they do nothing or return an empty or rejected result.
Services& services() {
    static Services s;
    return s;
}

void showMessage(const QString& text) {
    if (auto* m = services().messages)
        m->showMessage(text);
}

void ServiceMessageBox::showMessage(const QString& text) {
    // The qualified name reaches the free function; a plain showMessage would find this member and
    // call itself forever.
    platform::showMessage(text);
}

void beep() {
    if (auto* b = services().beep)
        b->beep();
}

void showHelp(int context) {
    if (auto* h = services().help)
        h->showContext(context);
}

void showHelpContents() {
    if (auto* h = services().help)
        h->showContents();
}

// Popups, tooltips and splash screens are other window types and do not count.
bool anotherWindowStaysOnTop(const QWidget& modal) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [&modal](const QWidget* w) {
        const Qt::WindowType type = w->windowType();
        return w != &modal && w->isVisible() &&
               (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool) &&
               w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    });
}

ModalInFront::ModalInFront(QWidget& modal) : modal_(&modal) {
    // Set before the modal window is shown: changing the flags of a shown window hides it.
    if (!modal.isVisible() && !modal.windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
        anotherWindowStaysOnTop(modal)) {
        modal.setWindowFlag(Qt::WindowStaysOnTopHint, true);
        // Remembers that the flag was added here, so the destructor leaves a flag the dialog
        // already had.
        raised_ = true;
    }
}

// A window still visible keeps the flag, as clearing it would hide the window. The modal must
// outlive this object.
ModalInFront::~ModalInFront() {
    // The dialogs live on between uses: the next use decides again.
    if (raised_ && !modal_->isVisible())
        modal_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
}

namespace {
constexpr char kClosesByItself[] = "lumoraClosesByItself";
}

void markClosesByItself(QWidget& window) {
    window.setProperty(kClosesByItself, true);
}

bool closesByItself(const QWidget& window) {
    // A window never marked has no such property, and the invalid value reads as false.
    return window.property(kClosesByItself).toBool();
}

int execDialog(QDialog& dialog) {
    // Without a runner nothing modal may run: the dialog counts as cancelled.
    if (auto* d = services().dialogs) {
        // Lives until exec() has returned, so the flag is set before the dialog shows and taken
        // back after it closes.
        const ModalInFront inFront(dialog);
        return d->exec(dialog);
    }
    return QDialog::Rejected;
}

QString openFileName(QWidget* parent, FileDialogOptions options) {
    IFileDialogs* files = services().files;
    if (!files)
        return {};
    // The remembered folder wins over the caller's, which therefore serves only until a file of
    // this kind has been chosen. Cancelling leaves the memory as it was.
    QString& last = lastFolderOf(options.kind);
    if (!last.isEmpty())
        options.folder = last;
    const QString chosen = files->openFileName(parent, options);
    if (!chosen.isEmpty())
        last = QFileInfo(chosen).absolutePath();
    return chosen;
}

// Loops until the user cancels, picks a free name or agrees to replace the file; answer 0 from
// ask() means replace.
QString saveFileName(QWidget* parent, FileDialogOptions options) {
    IFileDialogs* files = services().files;
    if (!files)
        return {};
    QString& last = lastFolderOf(options.kind);
    for (;;) {
        if (!last.isEmpty())
            options.folder = last;
        const SaveChoice choice = files->saveFileName(parent, options);
        if (choice.path.isEmpty())
            return {};
        // Asked for the name that will be written, so an ending added here is asked about too.
        const QString path =
            savedFileName(choice.path, options.filter, choice.filter, options.defaultSuffix);
        // Stored before the question, so a refusal reopens the dialog in the folder just chosen.
        last = QFileInfo(path).absolutePath();
        if (!QFileInfo::exists(path) || ask(parent, replaceFileQuestion(path)) == 0)
            return path;
        // Nej: back to the dialog, as the toolkit's own question does, on the same name.
        options.fileName = path;
        options.selectedFilter = choice.filter;
    }
}

// Collects endings without "*.": "Text (*.txt *.csv);;Alla (*.*)" gives txt and csv. "*.*" adds
// nothing, since the pattern allows no star in an ending.
QStringList filterSuffixes(const QString& filters) {
    QStringList suffixes;
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s;()*]+)"));
    for (const QString& filter : filters.split(QStringLiteral(";;"))) {
        // The patterns are the text in the last brackets, or the whole filter without any.
        const qsizetype open = filter.lastIndexOf(u'(');
        const QString patterns = open >= 0 ? filter.mid(open) : filter;
        for (const QRegularExpressionMatch& m : pattern.globalMatch(patterns))
            suffixes.append(m.captured(1));
    }
    return suffixes;
}

QString savedFileName(const QString& chosen, const QString& filters, const QString& chosenFilter,
                      const QString& fallbackSuffix) {
    const QString name = QFileInfo(chosen).fileName();
    // An ending from any filter is accepted, not just the chosen one. The size test demands
    // something before the dot, so a bare ".txt" does not count as having the ending.
    for (const QString& suffix : filterSuffixes(filters))
        if (name.endsWith(u'.' + suffix, Qt::CaseInsensitive) && name.size() > suffix.size() + 1)
            return chosen;
    // Without a chosen filter the first in the list decides. With "Text (*.txt)" chosen, "plan.v2"
    // becomes "plan.v2.txt", as v2 is no known ending.
    const QStringList own = filterSuffixes(
        chosenFilter.isEmpty() ? filters.section(QStringLiteral(";;"), 0, 0) : chosenFilter);
    // The fallback serves only a filter that names no ending, such as "*.*"; if it is empty too,
    // the name stays as typed.
    const QString suffix = own.isEmpty() ? fallbackSuffix : own.first();
    return suffix.isEmpty() ? chosen : chosen + u'.' + suffix;
}

QString lastFileFolder(FileKind kind) {
    return lastFolderOf(kind);
}
void setLastFileFolder(FileKind kind, const QString& folder) {
    lastFolderOf(kind) = folder;
}
FileFolders lastFileFolders() {
    return gLastFileFolders;
}
// Replaces the folders of all kinds at once; an empty entry lets the caller's own folder apply
// again.
void setLastFileFolders(const FileFolders& folders) {
    gLastFileFolders = folders;
}

bool insertToggle() {
    return gInsert;
}
void flipInsertToggle() {
    gInsert = !gInsert;
}
void setInsertToggle(bool on) {
    gInsert = on;
}

// The text of the exception is read as UTF-8, so whoever throws must encode it that way for
// Swedish letters to show correctly.
void reportError(const std::exception& error) {
    showMessage(QString::fromUtf8(error.what()));
}

} // namespace lumora::platform
