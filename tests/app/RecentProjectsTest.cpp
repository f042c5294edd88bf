// SPDX-License-Identifier: GPL-3.0-or-later
// The file menu's recent projects: the list rule, the captions, and the menu items in use.
#include "CommandFixture.h"
#include "TestDocument.h"

#include "app/RecentProjects.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QTest>

using namespace lumora;
using lumora::testing::CommandFixture;

class RecentProjectsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { storeRecentProjects({}); }
    void cleanupTestCase() { storeRecentProjects({}); }

    void listRule_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QString>("added");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("first") << QStringList{} << "/p/a.LM1" << QStringList{"/p/a.LM1"};
        QTest::newRow("newest first")
            << QStringList{"/p/a.LM1"} << "/p/b.LM1" << QStringList{"/p/b.LM1", "/p/a.LM1"};
        QTest::newRow("again moves to the top, once")
            << QStringList{"/p/a.LM1", "/p/b.LM1", "/p/c.LM1"} << "/p/c.LM1"
            << QStringList{"/p/c.LM1", "/p/a.LM1", "/p/b.LM1"};
        QTest::newRow("the same file by another spelling")
            << QStringList{"/p/a.LM1"} << "/p/x/../a.LM1" << QStringList{"/p/a.LM1"};
        QTest::newRow("at most four, the oldest goes")
            << QStringList{"/1.LM1", "/2.LM1", "/3.LM1", "/4.LM1"} << "/5.LM1"
            << QStringList{"/5.LM1", "/1.LM1", "/2.LM1", "/3.LM1"};
        QTest::newRow("case matters on Linux")
            << QStringList{"/p/a.LM1"} << "/p/A.LM1" << QStringList{"/p/A.LM1", "/p/a.LM1"};
    }
    void listRule() {
        QFETCH(QStringList, before);
        QFETCH(QString, added);
        QFETCH(QStringList, after);
        QCOMPARE(withRecentProject(before, added), after);
    }

    // A settings file edited by hand or damaged may hold a name with a NUL in it: no file has
    // such a name (the system's names end at it), so it is not listed as one.
    void aNameNoFileCanHaveIsNotListed() {
        const QString broken = QStringLiteral("båt/") + QChar(0) + QStringLiteral("x.LM1");
        storeRecentProjects({"/p/a.LM1", broken, QStringLiteral("/p/b") + QChar(0) + ".LM1"});
        QCOMPARE(loadRecentProjects(), QStringList{"/p/a.LM1"});
    }

    void captionAndHint() {
        QCOMPARE(recentProjectCaption(0, "/hem/anna/Kontor plan 3.LM1"), "&1 Kontor plan 3.LM1");
        QCOMPARE(recentProjectCaption(3, "/p/Ljus & luft.LM1"), "&4 Ljus && luft.LM1");
        QCOMPARE(recentProjectHint("/hem/anna/Kontor plan 3.LM1"), "/hem/anna");
    }

    void openedAndSavedProjectsAreListedAndKept() {
        QTemporaryDir keep;
        const QString a = keep.filePath("Kontor plan 3.LM1");
        {
            CommandFixture f;
            f.newProject(1);
            f.services.files.saveAnswers.push_back(a);
            f.commands->saveProjectAs();
            QVERIFY(f.form->recent1Action->isVisible());
            QVERIFY(!f.form->recent2Action->isVisible());
            QCOMPARE(f.form->recent1Action->text(), "&1 Kontor plan 3.LM1");
            QCOMPARE(f.form->recent1Action->statusTip(), QFileInfo(a).absolutePath());

            const QString b = keep.filePath("b.LM1");
            QVERIFY(QFile::copy(a, b));
            f.commands->openProject(b);
            QCOMPARE(f.form->recent1Action->text(), "&1 b.LM1");
            QCOMPARE(f.form->recent2Action->text(), "&2 Kontor plan 3.LM1");
        }

        // Kept between runs: a new window lists them, and its items open them.
        CommandFixture g;
        g.form->showRecentProjects();
        QCOMPARE(g.form->recent2Action->text(), "&2 Kontor plan 3.LM1");
        g.form->recent2Action->trigger();
        QCOMPARE(testDocument().state().FileName, QFileInfo(a).absoluteFilePath());
        QVERIFY(!g.form->mdiArea->subWindowList().isEmpty()); // opened and calculated
        QCOMPARE(g.form->recent1Action->text(), "&1 Kontor plan 3.LM1");
    }

    // Two copies share the stored list. Another copy rewrites it; an item of this copy's menu
    // still opens the file it shows, and the list this copy stores keeps the other's entries.
    void anItemOpensTheFileItShows() {
        CommandFixture f;
        f.newProject(1);
        QStringList files;
        for (const char* name : {"a.LM1", "b.LM1", "c.LM1", "d.LM1"}) {
            files << QFileInfo(f.path(name)).absoluteFilePath();
            f.services.files.saveAnswers.push_back(files.last());
            f.commands->saveProjectAs();
        }
        QCOMPARE(f.form->recent3Action->text(), "&3 b.LM1");
        storeRecentProjects(files); // the other copy's order: a, b, c, d
        f.form->recent3Action->trigger();
        QCOMPARE(testDocument().state().FileName, files[1]); // b, as shown
        QCOMPARE(loadRecentProjects(), (QStringList{files[1], files[0], files[2], files[3]}));
    }

    // Opened with Alt+A, the file menu shows the list as another copy stored it, and its
    // number keys open what it shows.
    void theFileMenuShowsWhatAnotherCopyStored() {
        CommandFixture f;
        f.newProject(1);
        const QString a = QFileInfo(f.path("a.LM1")).absoluteFilePath();
        const QString b = QFileInfo(f.path("b.LM1")).absoluteFilePath();
        for (const QString& file : {a, b}) {
            f.services.files.saveAnswers.push_back(file);
            f.commands->saveProjectAs();
        }
        storeRecentProjects({a, b, QStringLiteral("/annan/c.LM1")});
        f.form->show();
        QVERIFY(QTest::qWaitForWindowActive(f.form.get()));
        QTest::keyClick(f.form.get(), Qt::Key_A, Qt::AltModifier);
        QTRY_VERIFY(f.form->fileMenu->isVisible());
        QCOMPARE(f.form->recent1Action->text(), "&1 a.LM1");
        QCOMPARE(f.form->recent3Action->text(), "&3 c.LM1");
        QCOMPARE(f.form->recent3Action->statusTip(), "/annan");
        QTest::keyClick(f.form->fileMenu, Qt::Key_1); // this copy had b first
        QTRY_VERIFY(!f.form->fileMenu->isVisible());
        QCOMPARE(testDocument().state().FileName, a);
    }

    void aFileThatNoLongerOpensLeavesTheList() {
        CommandFixture f;
        f.newProject(1);
        const QString a = f.path("a.LM1"), b = f.path("b.LM1");
        for (const QString& file : {a, b}) {
            f.services.files.saveAnswers.push_back(file);
            f.commands->saveProjectAs();
        }
        QVERIFY(QFile::remove(a));
        f.services.messages.texts.clear();
        f.form->recent2Action->trigger(); // a.LM1
        QCOMPARE(f.services.messages.texts,
                 QStringList{"Fösök att ladda felaktig filtyp eller fel vid läsning från fil."});
        QCOMPARE(loadRecentProjects(), QStringList{QFileInfo(b).absoluteFilePath()});
        QVERIFY(!f.form->recent2Action->isVisible());
    }
};

QTEST_MAIN(RecentProjectsTest)
#include "RecentProjectsTest.moc"
