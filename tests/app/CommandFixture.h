// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window with its project commands in a scratch working folder, the platform doubles
// installed, and the dialogs answered from a script. Restores every global it changes.

#include "TestDocument.h"
#include "WidgetTestSupport.h"

#include "app/MainWindow.h"
#include "app/ProjectCommands.h"
#include "app/SaveChangesDialog.h"

#include "core/ProjectRecord.h"
#include "core/SessionState.h"
#include "core/SettingsRecord.h"
#include "dialogs/AlternativesDialog.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/ProjectDialog.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/SystemInputDialog.h"
#include "platform/testing/Doubles.h"

#include <QDialog>
#include <QDir>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>

namespace lumora::testing {

// Which of the program's dialogs this is, for the log of shown dialogs.
inline QString dialogKind(QDialog& d) {
    if (dynamic_cast<ProjectDialog*>(&d))
        return QStringLiteral("project");
    if (dynamic_cast<AlternativesDialog*>(&d))
        return QStringLiteral("alternatives");
    if (dynamic_cast<SystemInputDialog*>(&d))
        return QStringLiteral("input");
    if (dynamic_cast<SaveChangesDialog*>(&d))
        return QStringLiteral("yesno");
    return QStringLiteral("other");
}

class CommandFixture {
public:
    using Answer = std::function<int(QDialog&)>;

    CommandFixture()
        : oldCwd_(QDir::currentPath()), savedRecord_(testDocument().record()),
          savedData_(testDocument().data()), savedShell_(testDocument().state()),
          savedSettings_(settingsRecord()) {
        QDir::setCurrent(dir.path());
        testDocument().record() = ProjectRecord();
        testDocument().clearData();
        testDocument().state() = SessionState();
        services.dialogs.onShow = [this](QDialog& d) { shown << dialogKind(d); };
        form = std::make_unique<MainWindow>(testDocument());
        commands = &form->commands();
        services.messages.texts.clear(); // the missing light source file at start
    }
    ~CommandFixture() {
        form.reset();
        testDocument().record() = savedRecord_;
        testDocument().clearData();
        testDocument().data() = savedData_;
        testDocument().setLock(nullptr);
        testDocument().setStamp(FileStamp());
        testDocument().state() = savedShell_;
        settingsRecord() = savedSettings_;
        QDir::setCurrent(oldCwd_);
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // The project dialog for a normal calculation of `systems` systems, confirmed.
    void answerProject(int systems, const QString& project = QStringLiteral("Kontor")) {
        answers.push_back([=](QDialog& d) {
            child<RadioGroup>(&d, "calculationTypeGroup")->setSelectedIndex(0);
            child<QLineEdit>(&d, "projectEdit")->setText(project);
            child<QLineEdit>(&d, "countEdit")->setText(QString::number(systems));
            return int(QDialog::Accepted);
        });
    }
    void answerComparative(int alternatives) {
        answers.push_back([=](QDialog& d) {
            child<RadioGroup>(&d, "calculationTypeGroup")->setSelectedIndex(1);
            child<QLineEdit>(&d, "countEdit")->setText(QString::number(alternatives));
            return int(QDialog::Accepted);
        });
    }
    // One system with data the calculation accepts; `edit` changes fields before OK.
    void answerSystem(
        const QString& descr,
        std::function<void(SystemInputDialog&)> edit = [](SystemInputDialog&) {}) {
        answers.push_back([=](QDialog& d) {
            auto& in = static_cast<SystemInputDialog&>(d);
            fillSystem(in, descr);
            edit(in);
            return int(QDialog::Accepted);
        });
    }
    static void fillSystem(SystemInputDialog& in, const QString& descr) {
        inputEdit(in, &SystemInput::description)->setText(descr);
        inputEdit(in, &SystemInput::luminaireType)->setText(QStringLiteral("Armatur"));
        inputEdit(in, &SystemInput::luminaireCount)->setText(QStringLiteral("10"));
        inputEdit(in, &SystemInput::luminairePrice)->setText(QStringLiteral("500"));
        inputEdit(in, &SystemInput::mounting)->setText(QStringLiteral("100"));
        inputEdit(in, &SystemInput::lampCount)->setText(QStringLiteral("2"));
        inputEdit(in, &SystemInput::lampType)->setText(QStringLiteral("T8"));
        inputEdit(in, &SystemInput::lampPower)->setText(QStringLiteral("36"));
        inputEdit(in, &SystemInput::lampPrice)->setText(QStringLiteral("20"));
        inputEdit(in, &SystemInput::lampLife)->setText(QStringLiteral("10000"));
        inputEdit(in, &SystemInput::ballast)->setText(QStringLiteral("8"));
    }
    void answer(int result) {
        answers.push_back([=](QDialog&) { return result; });
    }

    // A normal project of `systems` systems through New, calculated and open.
    void newProject(int systems) {
        answerProject(systems);
        for (int i = 1; i <= systems; ++i)
            answerSystem(QStringLiteral("System %1").arg(i));
        commands->newProject();
    }

    QTemporaryDir dir;
    platform::testing::ScopedTestServices services;
    std::unique_ptr<MainWindow> form;
    ProjectCommands* commands = nullptr;
    // The answers to the dialogs, in the order they are shown; none left answers "cancelled".
    std::deque<Answer>& answers = services.dialogs.scripts;
    QStringList shown;

private:
    QString oldCwd_;
    ProjectRecord savedRecord_;
    ProjectData savedData_;
    SessionState savedShell_;
    SettingsRecord savedSettings_;
};

} // namespace lumora::testing
