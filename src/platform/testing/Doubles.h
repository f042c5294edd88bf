// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Test doubles for the platform services; install them with ScopedTestServices.

#include "platform/Platform.h"

#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace lumora::platform::testing {

// Records the messages instead of showing them; the calculation takes one directly too.
class RecordingMessageBox : public IMessageBox {
public:
    void showMessage(const QString& text) override { texts.append(text); }
    QStringList texts;
};

class CountingBeep : public IBeep {
public:
    void beep() override { ++count; }
    int count = 0;
};

class FakeKeyState : public IKeyState {
public:
    bool capsLock() override { return caps; }
    bool canReadCapsLock() override { return readable; }
    bool caps = false;
    bool readable = true;
};

class RecordingHelp : public IHelp {
public:
    void showContents() override { ++contents; }
    void showContext(int context) override { contexts.push_back(context); }
    int contents = 0;
    std::vector<int> contexts;
};

// Answers file dialogs from queues; an empty queue answers "cancelled". A save answer is taken
// with the filter from `saveFilters`, else the one the dialog starts on.
class FakeFileDialogs : public IFileDialogs {
public:
    QString openFileName(QWidget*, const FileDialogOptions& o) override {
        lastOpen = o;
        return take(openAnswers);
    }
    SaveChoice saveFileName(QWidget*, const FileDialogOptions& o) override {
        lastSave = o;
        ++saveDialogs;
        const QString filter = take(saveFilters);
        return {take(saveAnswers), filter.isEmpty()
                                       ? o.selectedFilter.isEmpty()
                                             ? o.filter.section(QStringLiteral(";;"), 0, 0)
                                             : o.selectedFilter
                                       : filter};
    }
    std::deque<QString> openAnswers, saveAnswers, saveFilters;
    FileDialogOptions lastOpen, lastSave;
    int saveDialogs = 0; // save dialogs shown

private:
    static QString take(std::deque<QString>& q) {
        if (q.empty())
            return {};
        QString s = q.front();
        q.pop_front();
        return s;
    }
};

// Answers modal dialogs without a modal loop. Each shown dialog takes the next script from
// the queue, which may fill the dialog's fields and returns its result; an empty queue answers
// QDialog::Rejected. `shown` records each dialog's objectName; `onShow`, when set, sees every
// dialog before its script does.
class ScriptedDialogs : public IDialogRunner {
public:
    using Script = std::function<int(QDialog&)>;
    int exec(QDialog& dialog) override {
        shown.append(dialog.objectName());
        if (onShow)
            onShow(dialog);
        if (scripts.empty())
            return QDialog::Rejected;
        Script script = std::move(scripts.front());
        scripts.pop_front();
        return script(dialog);
    }
    // Queues an answer that leaves the dialog as it is.
    void answer(int result) {
        scripts.push_back([result](QDialog&) { return result; });
    }
    std::deque<Script> scripts;
    QStringList shown;
    std::function<void(QDialog&)> onShow;
};

// Installs a fresh set of doubles for its lifetime and restores what was there before.
class ScopedTestServices {
public:
    ScopedTestServices() : saved_(services()) {
        services() = Services{&messages, &beeper, &keys, &help, &files, &dialogs};
        setInsertToggle(false);
        setLastFileFolders({});
    }
    ~ScopedTestServices() {
        services() = saved_;
        setLastFileFolders(savedFolders_);
    }
    ScopedTestServices(const ScopedTestServices&) = delete;
    ScopedTestServices& operator=(const ScopedTestServices&) = delete;

    RecordingMessageBox messages;
    CountingBeep beeper;
    FakeKeyState keys;
    RecordingHelp help;
    FakeFileDialogs files;
    ScriptedDialogs dialogs;

private:
    Services saved_;
    FileFolders savedFolders_ = lastFileFolders();
};

} // namespace lumora::platform::testing
