// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the program on one project file: the lock of the open project, the question
// when another copy holds it, read-only mode, and the check before Spara that the file on disk
// is still the one opened. The other copy is a child process holding the lock.
#include "CommandFixture.h"
#include "LockHolderProcess.h"
#include "TestDocument.h"

#include "core/FileLock.h"
#include "platform/QuestionDialog.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace lumora;
using lumora::platform::QuestionDialog;
using lumora::testing::child;
using lumora::testing::CommandFixture;
using lumora::testing::LockHolderProcess;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// What this copy's project is saved as: the record and its own data.
QByteArray projectBytes() {
    return testDocument().fileImage();
}

// Who holds the lock of `file` now; 0 when nobody does.
qint64 lockHolderPid(const QString& file) {
    if (!QFileInfo::exists(lockFileName(file)))
        return 0;
    QLockFile lock(lockFileName(file));
    qint64 pid = 0;
    QString host, application;
    lock.getLockInfo(&pid, &host, &application);
    return pid;
}

// A question's text, captions and default button, as the script saw them.
struct SeenQuestion {
    QString name, text;
    QStringList captions;
    int defaultButton = -1;
};

// A saved two-system project in `file`, closed again: nobody holds it.
void saveProject(CommandFixture& f, const QString& file) {
    f.newProject(2);
    f.services.files.saveAnswers.push_back(file);
    f.commands->saveProjectAs();
    f.commands->closeProject();
    f.shown.clear();
}

// A saved project kontor.LM1 that another copy (the child process) has open.
struct HeldProject {
    HeldProject() {
        saveProject(f, file);
        other = std::make_unique<LockHolderProcess>(file);
    }
    CommandFixture f;
    const QString file = f.path(QStringLiteral("kontor.LM1"));
    std::unique_ptr<LockHolderProcess> other;
};

} // namespace

class TwoCopiesTest : public QObject {
    Q_OBJECT

    // Answers the next question with button `index` (-1: Esc), noting what it showed.
    static void answerQuestion(CommandFixture& f, SeenQuestion& seen, int index) {
        f.answers.push_back([&seen, index](QDialog& d) {
            seen.name = d.objectName();
            seen.text = child<QLabel>(&d, QStringLiteral("textLabel"))->text();
            for (QPushButton* b : d.findChildren<QPushButton*>()) {
                seen.captions << b->text();
                if (b->isDefault())
                    seen.defaultButton = int(seen.captions.size()) - 1;
            }
            return index < 0 ? int(QDialog::Rejected) : QuestionDialog::answerCode(index);
        });
    }
    static qint64 ourPid() { return QCoreApplication::applicationPid(); }

private slots:
    void openProjectHoldsItsLockUntilItIsClosed() {
        CommandFixture f;
        const QString file = f.path("a.LM1");
        const QString other = f.path("b.LM1");
        saveProject(f, file);
        saveProject(f, other);
        QCOMPARE(lockHolderPid(file), 0);
        const struct {
            const char* name;
            std::function<void()> release;
        } ends[] = {
            {"Stäng", [&] { f.commands->closeProject(); }},
            {"Ny", [&] { f.commands->newProject(); }}, // project dialog cancelled
            {"Öppna of another file", [&] { f.commands->openProject(other); }},
        };
        for (const auto& end : ends) {
            f.commands->openProject(file);
            QVERIFY2(lockHolderPid(file) == ourPid(), end.name);
            // Opening it again keeps the lock and asks nothing.
            f.commands->openProject(file);
            QVERIFY2(lockHolderPid(file) == ourPid(), end.name);
            end.release();
            QVERIFY2(lockHolderPid(file) == 0, end.name);
        }
        QVERIFY(!f.shown.contains(QStringLiteral("other")));
        f.commands->openProject(file);
        f.form.reset(); // quitting
        QCOMPARE(lockHolderPid(file), 0);
    }

    void projectHeldByAnotherCopyAsksAndAvbrytOpensNothing() {
        HeldProject h;
        QVERIFY(h.other->locked());
        SeenQuestion seen;
        answerQuestion(h.f, seen, -1); // Esc
        h.f.commands->openProject(h.file);
        QCOMPARE(seen.name, QStringLiteral("ProjectInUseQuestion"));
        FileLock probe(h.file);
        QCOMPARE(probe.lock(), FileLock::HeldByOther);
        QCOMPARE(seen.text,
                 "Projektet kontor.LM1 används redan av " + lockHolderText(probe.holder()) + ".");
        QVERIFY(seen.text.contains(QSysInfo::machineHostName()));
        QCOMPARE(seen.captions,
                 (QStringList{QStringLiteral("Öppna &skrivskyddat"), QStringLiteral("Öppna &ändå"),
                              QStringLiteral("&Avbryt")}));
        QCOMPARE(seen.defaultButton, 2);
        QCOMPARE(h.f.form->windowTitle(), QStringLiteral("Lumora - [Utan Namn][*]"));
        QVERIFY(testDocument().state().FileName.isEmpty());
        QVERIFY(h.f.form->mdiArea->subWindowList().isEmpty());
        QCOMPARE(lockHolderPid(h.file), h.other->pid());
    }

    void readOnlyProjectCannotWriteItsFile() {
        HeldProject h;
        QVERIFY(h.other->locked());
        const QByteArray onDisk = readAll(h.file);
        SeenQuestion seen;
        answerQuestion(h.f, seen, 0); // Öppna skrivskyddat
        h.f.commands->openProject(h.file);
        QCOMPARE(h.f.form->windowTitle(), "Lumora - " + h.file + "[*] (skrivskyddat)");
        QVERIFY(testDocument().state().ReadOnly);
        QCOMPARE(h.f.form->mdiArea->subWindowList().size(), 2); // everything else works

        // Spara asks for a new name; cancelled, nothing is written.
        testDocument().state().Unsaved = true;
        testDocument().record().header().setProject(QStringLiteral("Ändrad"));
        h.f.commands->saveProject();
        QCOMPARE(h.f.services.files.lastSave.fileName, h.file);
        QVERIFY(testDocument().state().Unsaved);
        // The same name again, replacing it agreed: refused, the other copy has it.
        h.f.services.files.saveAnswers.push_back(h.file);
        h.f.answer(platform::QuestionDialog::answerCode(0));
        h.f.commands->saveProject();
        QCOMPARE(h.f.services.messages.texts.size(), 1);
        QVERIFY(h.f.services.messages.texts[0].startsWith(
            QStringLiteral("Projektet kontor.LM1 används redan av ")));
        QVERIFY(h.f.services.messages.texts[0].endsWith(QStringLiteral(".\rVälj ett annat namn.")));
        QCOMPARE(readAll(h.file), onDisk);
        QVERIFY(testDocument().state().Unsaved && testDocument().state().ReadOnly);
        // Another name: written, locked by this copy, and no longer read-only.
        const QString copy = h.f.path("kopia.LM1");
        h.f.services.files.saveAnswers.push_back(copy);
        h.f.commands->saveProject();
        QCOMPARE(readAll(copy), projectBytes());
        QCOMPARE(readAll(h.file), onDisk);
        QCOMPARE(h.f.form->windowTitle(), "Lumora - " + copy + "[*]");
        QVERIFY(!testDocument().state().ReadOnly && !testDocument().state().Unsaved);
        QCOMPARE(lockHolderPid(copy), ourPid());
        QCOMPARE(lockHolderPid(h.file), h.other->pid());
    }

    void openAnywayWritesUnderTheOtherCopysLock() {
        HeldProject h;
        QVERIFY(h.other->locked());
        SeenQuestion seen;
        answerQuestion(h.f, seen, 1); // Öppna ändå
        h.f.commands->openProject(h.file);
        QCOMPARE(h.f.form->windowTitle(), "Lumora - " + h.file + "[*]");
        QVERIFY(!testDocument().state().ReadOnly);
        testDocument().state().Unsaved = true;
        testDocument().record().header().setProject(QStringLiteral("Ändrad"));
        h.f.commands->saveProject();
        QCOMPARE(readAll(h.file), projectBytes());
        QCOMPARE(lockHolderPid(h.file), h.other->pid());
    }

    void lockOfAKilledCopyIsTakenOverWithoutAQuestion() {
        HeldProject h;
        QVERIFY(h.other->locked());
        h.other->kill();
        QVERIFY(QFileInfo::exists(lockFileName(h.file)));
        h.f.services.dialogs.shown.clear();
        h.f.commands->openProject(h.file);
        QVERIFY(!h.f.services.dialogs.shown.contains(QStringLiteral("ProjectInUseQuestion")));
        QCOMPARE(h.f.form->windowTitle(), "Lumora - " + h.file + "[*]");
        QCOMPARE(lockHolderPid(h.file), ourPid());
    }

    void fileChangedBehindTheProgramsBackIsNotOverwrittenUnasked() {
        CommandFixture f;
        const QString file = f.path("kontor.LM1");
        const QString elsewhere = f.path("annan.LM1");
        saveProject(f, file);
        const QByteArray original = readAll(file);
        QByteArray theirs = original;
        theirs[10] = char(theirs[10] ^ 0x55); // same size, other content

        // Esc (Avbryt) keeps their file; Spara som writes elsewhere; Skriv över writes ours.
        const struct {
            int answer;
            const char* saveAs;
            bool fileIsOurs, unsaved;
        } cases[] = {
            {-1, nullptr, false, true}, {1, "annan.LM1", false, false}, {0, nullptr, true, false}};
        for (const auto& c : cases) {
            writeAll(file, original);
            f.commands->openProject(file);
            writeAll(file, theirs);
            testDocument().state().Unsaved = true;
            testDocument().record().header().setProject(QStringLiteral("Vår"));
            SeenQuestion seen;
            answerQuestion(f, seen, c.answer);
            if (c.saveAs)
                f.services.files.saveAnswers.push_back(elsewhere);
            f.commands->saveProject();
            QCOMPARE(seen.name, QStringLiteral("FileChangedQuestion"));
            QCOMPARE(seen.text, QStringLiteral("Filen kontor.LM1 har ändrats av ett annat program "
                                               "sedan den öppnades. Vill du skriva över den?"));
            QCOMPARE(seen.captions,
                     (QStringList{QStringLiteral("&Skriv över"), QStringLiteral("Spara s&om..."),
                                  QStringLiteral("&Avbryt")}));
            QCOMPARE(seen.defaultButton, 2);
            QCOMPARE(readAll(file) == projectBytes(), c.fileIsOurs);
            QCOMPARE(testDocument().state().Unsaved, c.unsaved);
            if (c.saveAs) {
                QCOMPARE(readAll(elsewhere), projectBytes());
                QCOMPARE(testDocument().state().FileName, elsewhere);
            }
            testDocument().state().Unsaved = false;
            f.commands->closeProject();
        }
        // After Skriv över the file is ours again: the next Spara asks nothing.
        f.commands->openProject(file);
        testDocument().state().Unsaved = true;
        f.services.dialogs.shown.clear();
        f.commands->saveProject();
        QVERIFY(f.services.dialogs.shown.isEmpty());
        // A file that vanished is simply written.
        QVERIFY(QFile::remove(file));
        testDocument().state().Unsaved = true;
        f.commands->saveProject();
        QVERIFY(f.services.dialogs.shown.isEmpty());
        QCOMPARE(readAll(file), projectBytes());
    }

    void projectWhereNoLockCanBeWrittenOpensWithoutAQuestion() {
        CommandFixture f;
        const QString saved = f.path("a.LM1");
        saveProject(f, saved);
        // No room for the lock file's longer name (read-only media cannot be shown to root).
        const QString file = f.path(QString(246, 'n') + QStringLiteral(".LM1"));
        writeAll(file, readAll(saved));
        f.services.dialogs.shown.clear();
        f.commands->openProject(file);
        QVERIFY(f.services.dialogs.shown.isEmpty());
        QVERIFY(f.services.messages.texts.isEmpty());
        QCOMPARE(f.form->windowTitle(), "Lumora - " + file + "[*]");
        QVERIFY(!testDocument().state().ReadOnly);
        QCOMPARE(f.form->mdiArea->subWindowList().size(), 2);
    }
};

QTEST_MAIN(TwoCopiesTest)
#include "TwoCopiesTest.moc"
