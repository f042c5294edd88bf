// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Platform.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <algorithm>

namespace lumora::platform {

namespace {
bool gInsert = false;
QString gLastFileFolder;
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

Services& services() {
    static Services s;
    return s;
}

void showMessage(const QString& text) {
    if (auto* m = services().messages)
        m->showMessage(text);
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
        raised_ = true;
    }
}

ModalInFront::~ModalInFront() {
    // The dialogs live on between uses: the next use decides again.
    if (raised_ && !modal_->isVisible())
        modal_->setWindowFlag(Qt::WindowStaysOnTopHint, false);
}

int execDialog(QDialog& dialog) {
    // Without a runner nothing modal may run: the dialog counts as cancelled.
    if (auto* d = services().dialogs) {
        const ModalInFront inFront(dialog);
        return d->exec(dialog);
    }
    return QDialog::Rejected;
}

namespace {
template <typename Ask> QString askFileName(FileDialogOptions& options, Ask ask) {
    IFileDialogs* files = services().files;
    if (!files)
        return {};
    if (!gLastFileFolder.isEmpty())
        options.folder = gLastFileFolder;
    const QString chosen = ask(*files);
    if (!chosen.isEmpty())
        gLastFileFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}
} // namespace

QString openFileName(QWidget* parent, FileDialogOptions options) {
    return askFileName(options, [&](IFileDialogs& f) { return f.openFileName(parent, options); });
}

QString saveFileName(QWidget* parent, FileDialogOptions options) {
    return askFileName(options, [&](IFileDialogs& f) { return f.saveFileName(parent, options); });
}

QString lastFileFolder() {
    return gLastFileFolder;
}
void setLastFileFolder(const QString& folder) {
    gLastFileFolder = folder;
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

void reportError(const std::exception& error) {
    showMessage(QString::fromUtf8(error.what()));
}

} // namespace lumora::platform
