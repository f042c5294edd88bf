// SPDX-License-Identifier: GPL-3.0-or-later
// The help topics, their contexts, the search and the help window.

#include "core/Leni.h"
#include "platform/HelpTopics.h"
#include "platform/HelpWindow.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

using namespace lumora::platform;

namespace {
// Every help context that a window, dialog or menu item of the program names.
const int kContexts[] = {1,   2,   5,   6,   11,  12,  14,  15,  16,  17,  18,  19,
                         24,  25,  26,  31,  32,  33,  34,  36,  37,  41,  42,  43,
                         45,  46,  51,  52,  53,  54,  55,  100, 200, 250, 260, 270,
                         300, 400, 500, 600, 700, 901, 902, 903, 35,  904, 905};

// Finds the window that showHelp opened, as the tests get no pointer from that call. Windows that
// are closed but still exist are skipped, and nullptr means that none is visible.
HelpWindow* openHelpWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* h = qobject_cast<HelpWindow*>(w); h && h->isVisible())
            return h;
    return nullptr;
}
} // namespace

// Qt Test runs each private slot as a test of its own; a slot ending in _data only supplies the
// rows for its namesake. Most tests build their own window on the stack, and only the last goes
// through the installed services.
class HelpTest : public QObject {
    Q_OBJECT
private slots:
    // Each row takes one help context through both steps: the number must map to the file, and
    // that file, once shown, must contain the word. The column names here must match the QFETCH
    // names in the test.
    void namedContextsOpenTheirTopic_data() {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("word"); // a word the topic must explain
        QTest::newRow("main window") << 1 << "beskrivning.html"
                                     << "annuitetsmetoden";
        QTest::newRow("user's guide") << 2 << "handledning.html"
                                      << "Ctrl+N";
        QTest::newRow("shortcuts") << 5 << "snabbtangenter.html"
                                   << "F4";
        QTest::newRow("model") << 6 << "berakningsmodell.html"
                               << "annuitetsfaktor";
        QTest::newRow("project dialog") << 100 << "projekt.html"
                                        << "Lokalyta";
        QTest::newRow("system input") << 200 << "system.html"
                                      << "F6";
        QTest::newRow("outdoor") << 250 << "utomhus.html"
                                 << "stolpe";
        QTest::newRow("room") << 270 << "rum.html"
                              << "krav-ID 11013:1";
        QTest::newRow("default values") << 300 << "standardvarden.html"
                                        << "65535";
        // A menu item and the dialog it concerns have separate contexts but may share a topic: 45
        // and 300 both lead here, as 35 and 904 both lead to the life-cycle page.
        QTest::newRow("default values menu") << 45 << "standardvarden.html"
                                             << "65535";
        QTest::newRow("lamp editor") << 400 << "ljuskalledatabas.html"
                                     << "QXLAMPS.DAT";
        QTest::newRow("print scope") << 500 << "utskrift.html"
                                     << "Indata i tabellform";
        QTest::newRow("alternatives") << 600 << "alternativ.html"
                                      << "återbetalningstid";
        QTest::newRow("lamp choice") << 700 << "ljuskallval.html"
                                     << "livslängd";
        QTest::newRow("result table") << 901 << "resultattabell.html"
                                      << "F5";
        QTest::newRow("bar diagram") << 902 << "stapeldiagram.html"
                                     << "stapel";
        QTest::newRow("luminaire info") << 903 << "armaturinfo.html"
                                        << "F2";
        QTest::newRow("life-cycle window") << 904 << "livscykel.html"
                                           << "Jämn årskostnad över T år (kr/år)";
        QTest::newRow("life-cycle menu item") << 35 << "livscykel.html"
                                              << "Totalt";
        QTest::newRow("print preview") << 905 << "forhandsgranska.html"
                                       << "Skriv ut";
        QTest::newRow("contents item") << 51 << "innehall.html"
                                       << "Användarhandledning";
        // A number no topic claims falls back to the contents page instead of showing nothing.
        QTest::newRow("unknown") << 4711 << "innehall.html"
                                 << "Beräkningsmodell";
    }
    void namedContextsOpenTheirTopic() {
        QFETCH(int, context);
        QFETCH(QString, file);
        QFETCH(QString, word);
        // Checks the mapping by itself first, so that a wrong table entry is told apart from a
        // window that fails to load the page.
        QCOMPARE(helpTopicForContext(context), file);
        HelpWindow window;
        window.showContext(context);
        QCOMPARE(window.currentTopic(), file);
        // Searches the rendered text, in which tags no longer appear, and ignores case because a
        // word may open a sentence. On failure the first 200 characters show which page was
        // loaded.
        QVERIFY2(window.browser->toPlainText().contains(word, Qt::CaseInsensitive),
                 qPrintable(window.browser->toPlainText().left(200)));
        // The list beside the text must follow along, with the current topic's title selected.
        QCOMPARE(window.contentsList->currentItem()->text(), helpTopicTitle(file));
    }

    void everyContextAndLinkLeadsToARealTopic() {
        for (int context : kContexts) {
            const QString file = helpTopicForContext(context);
            // The length demand catches both a missing text and a page that is only a stub.
            QVERIFY2(helpTopicText(file).size() > 100, qPrintable(QString::number(context)));
        }
        // Captures the target up to the closing quote or a '#': "rum.html#tabell" gives
        // "rum.html". A link within the page, such as "#tabell", does not match at all, since at
        // least one character must come before the '#'.
        static const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)"));
        for (const HelpTopic& topic : helpTopics()) {
            // Reads the page's source from the resources, because the link targets stand in the
            // markup and not in the visible text.
            QFile f(":/help/" + topic.file);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(topic.file));
            const QString html = QString::fromUtf8(f.readAll());
            for (auto m = link.globalMatch(html); m.hasNext();) {
                const QString target = m.next().captured(1);
                // A target is real if it has a title; the message names the page and the broken
                // link.
                QVERIFY2(!helpTopicTitle(target).isEmpty(),
                         qPrintable(topic.file + " -> " + target));
            }
        }
    }

    // The room topic's table of the criterion is the one the checks use: every room type with
    // its three limits on its row, and each group's utilisation time.
    void roomTopicListsTheCriterionsLimits() {
        // The expected rows are built from the calculation's own table, so a limit changed there
        // without the help page, or the reverse, fails here.
        const QString text = helpTopicText("rum.html");
        for (const lumora::CriterionRoomGroup& g : lumora::criterionRoomGroups()) {
            const QString hours = QStringLiteral("%1 h/år").arg(g.hours);
            QVERIFY2(text.contains(hours), qPrintable(hours));
            for (const lumora::CriterionRoomType& t : g.types) {
                // Name and three limits are joined by single spaces, the form a table row takes in
                // the topic's text. Their order must be manual, presence, daylight, as the columns
                // stand on the page.
                const QString row = QStringLiteral("%1 %2 %3 %4")
                                        .arg(QString::fromUtf8(t.name))
                                        .arg(t.manual)
                                        .arg(t.presence)
                                        .arg(t.daylight);
                QVERIFY2(text.contains(row), qPrintable(row));
            }
        }
        // These phrases are not derived from the table; they are written out here and must be
        // updated together with the page.
        for (const char* words : {"krav-ID 11304", "SS-EN 15193-1", "kontor högst 17,0",
                                  "skola högst 13,0", "vårdlokal högst 57,0"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        QVERIFY(searchHelp("LENI").contains("rum.html"));
        QVERIFY(searchHelp("LENI").contains("system.html"));
    }

    void searchFindsTopicsHoldingEveryWord() {
        // Capitals in the query still match the word in the text, and the full comparison demands
        // that no other topic is found.
        QCOMPARE(searchHelp("ANNUITETSFAKTOR"), QStringList{"berakningsmodell.html"});
        QVERIFY(searchHelp("QXGLOBAL.DAT").contains("standardvarden.html"));
        // Several words: only topics holding all of them.
        const QStringList both = searchHelp("F6 stolpe");
        // Also guarantees that the list is not empty, without which the loop below would pass
        // without checking anything.
        QVERIFY(both.contains("system.html") || both.contains("utomhus.html"));
        for (const QString& file : both)
            QVERIFY(searchHelp("F6").contains(file) && searchHelp("stolpe").contains(file));
        // Strictly fewer hits than for "F6" alone proves that the second word narrows the result.
        QVERIFY(both.size() < searchHelp("F6").size());
        // The life-cycle window and the preview are found by their names.
        QVERIFY(searchHelp("livscykel").contains("livscykel.html"));
        QVERIFY(searchHelp("förhandsgranska").contains("forhandsgranska.html"));
        QCOMPARE(searchHelp("xyzzy"), QStringList{});
        // Blanks hold no word to look for; the answer must be no topics, not all of them.
        QCOMPARE(searchHelp("   "), QStringList{});
        // Markup is not text: a tag name is no hit.
        QCOMPARE(searchHelp("href"), QStringList{});
    }

    void searchFieldListsHitsAndShowsFirst() {
        HelpWindow window;
        window.show();
        // Keyboard focus can only be given within an active window, so this wait must come before
        // the focus is set and keys are sent.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        window.searchEdit->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), window.searchEdit);
        QTest::keyClicks(QApplication::focusWidget(), "lampbyte");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(window.contentsList->count() >= 1);
        // After a search the contents list holds only the hits, so it must be shorter than the
        // full list of topics.
        QVERIFY(window.contentsList->count() < static_cast<int>(helpTopics().size()));
        // Each list item carries its topic's file name under Qt::UserRole; the first hit is opened
        // without a further click.
        QCOMPARE(window.currentTopic(),
                 window.contentsList->item(0)->data(Qt::UserRole).toString());
        QVERIFY(window.browser->textCursor().hasSelection()); // the hit is in view
        QCOMPARE(window.search("xyzzy"), 0);
        QCOMPARE(window.searchResultLabel->text(), QStringLiteral("Inga träffar."));
        // Returning to the contents undoes the search: all topics are listed again, even after a
        // search that found none.
        window.showContents();
        QCOMPARE(window.contentsList->count(), static_cast<int>(helpTopics().size()));
        QCOMPARE(window.currentTopic(), QString("innehall.html"));
        window.close();
    }

    void linkInTopicMovesContentsSelection() {
        HelpWindow window;
        window.showContents();
        // Sets the source directly, as the browser does when a link is followed, so no click
        // position in the page is needed.
        window.browser->setSource(helpTopicUrl("snabbtangenter.html"));
        QCOMPARE(window.currentTopic(), QString("snabbtangenter.html"));
        QCOMPARE(window.contentsList->currentItem()->text(), QString("Snabbtangenter"));
    }

    void escapeClosesTheWindowFromEachPart() {
        HelpWindow window;
        // The parts are tried one by one because a focused child sees the key first and could keep
        // it from the window. The list type is spelled out since the three pointers have different
        // types.
        for (QWidget* part : std::initializer_list<QWidget*>{window.searchEdit, window.contentsList,
                                                             window.browser}) {
            // The previous round closed the window, so each round has to show it again.
            window.showContents();
            window.show();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            part->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), part);
            QTest::keyClick(part, Qt::Key_Escape);
            QVERIFY2(!window.isVisible(), qPrintable(part->objectName()));
        }
    }

    void showHelpOpensOneWindowOnTheContext() {
        // A copy, not a reference: installing the Qt services replaces the shared set, and the old
        // one is put back at the end for whatever runs next.
        const Services saved = services();
        installQtServices(nullptr);
        showHelp(300);
        HelpWindow* w = openHelpWindow();
        QVERIFY(w);
        QCOMPARE(w->currentTopic(), QString("standardvarden.html"));
        showHelpContents();
        // The second call must reuse the window already open, hence the comparison of pointers and
        // not only of topics.
        QCOMPARE(openHelpWindow(), w);
        QCOMPARE(w->currentTopic(), QString("innehall.html"));
        w->close();
        services() = saved;
    }
};

// Supplies main() with an application object and runs the slots. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(HelpTest)
#include "HelpTest.moc"
