// SPDX-License-Identifier: GPL-3.0-or-later
// No two controls of one window share an Alt letter: Alt and a shared letter presses neither,
// it only moves the focus between them. Every dialog, question and window of the program in
// each of its forms, walked over the controls that take a letter.
#include "CommandFixture.h"
#include "TestDocument.h"

#include "app/SaveChangesDialog.h"
#include "dialogs/AlternativesDialog.h"
#include "dialogs/DefaultValuesDialog.h"
#include "dialogs/LightDataDialog.h"
#include "dialogs/OutdoorDialog.h"
#include "dialogs/ProjectDialog.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/RoomDialog.h"
#include "dialogs/SystemInputDialog.h"
#include "lamps/DeleteLampDialog.h"
#include "lamps/LampChoiceDialog.h"
#include "lamps/LampEditorDialog.h"
#include "platform/HelpWindow.h"
#include "platform/QuestionDialog.h"
#include "printdialogs/PrintPreviewDialog.h"
#include "printdialogs/PrintScopeDialog.h"
#include "printdialogs/PrinterSetupDialog.h"
#include "results/LifeCycleWindow.h"
#include "results/LuminaireInfoWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QMdiArea>
#include <QMenuBar>
#include <QPrinter>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace lumora;
using lumora::testing::child;
using lumora::testing::CommandFixture;

namespace {

// The letters the window's shown controls take (buttons, labels with a field, group boxes,
// tabs and menu titles), with the texts that take each more than once.
QStringList sharedLetters(QWidget& window) {
    // Keyed by the portable key text, such as "Alt+S", and sorted by it, so the report keeps the
    // same order from run to run. The values are lists rather than sets: two controls with the
    // identical text still count as two takers.
    QMap<QString, QStringList> takers;
    const auto take = [&takers](const QString& text) {
        // mnemonic() gives an empty sequence for a text without a marked letter, and "&&" is a
        // plain ampersand. It ignores the letter's case, so "&Spara" and "in&ställningar" both
        // land under "Alt+S".
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            takers[key.toString()].append(text);
    };
    // The search is recursive, so it also meets child dialogs and pop-up menus. These are windows
    // of their own with their own letters, and the window() test drops them. isVisibleTo() asks
    // whether a control would show if the window did; isVisible() would be false for everything in
    // a dialog that is never shown.
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window || !w->isVisibleTo(&window))
            continue;
        if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            // A label counts only with a buddy, since without one its "&" marks no shortcut.
            take(button->text());
        } else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy()) {
            take(label->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            take(group->title());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            // A QTabWidget's own tab bar is found here too. Its titles therefore count on
            // whichever page is showing, and a clash between a tab and a control on that page is
            // caught.
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i))
                    take(tabs->tabText(i));
        } else if (auto* bar = qobject_cast<QMenuBar*>(w)) {
            // Only the titles on the bar; the entries inside a menu take their letters while that
            // menu is open.
            for (QAction* menu : bar->actions())
                if (menu->isVisible())
                    take(menu->text());
        }
    }
    QStringList shared;
    // One line per letter, for example "Alt+S: &Spara | &Stäng".
    for (auto it = takers.cbegin(); it != takers.cend(); ++it)
        if (it->size() > 1)
            shared << it.key() + QStringLiteral(": ") + it->join(QStringLiteral(" | "));
    return shared;
}

// Walks `window` on each page of its tab widgets (only the shown page's controls take keys).
void verifyOwnLetters(QWidget& window, const QString& what) {
    QStringList shared;
    const QList<QTabWidget*> tabWidgets = window.findChildren<QTabWidget*>();
    if (tabWidgets.isEmpty())
        shared = sharedLetters(window);
    // One tab widget is turned at a time while the others stay on their current page, so
    // combinations of pages are not walked. A clash between controls outside the tabs is reported
    // once for each page.
    for (QTabWidget* pages : tabWidgets) {
        const int was = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            pages->setCurrentIndex(i);
            for (const QString& s : sharedLetters(window))
                shared << pages->tabText(i) + QStringLiteral(": ") + s;
        }
        // Back to the page it had, so the next tab widget and the caller's later steps start from
        // the same state.
        pages->setCurrentIndex(was);
    }
    // On failure QVERIFY2 returns from this helper only. The calling test goes on to its next
    // window, and one run reports the clashes of them all.
    QVERIFY2(shared.isEmpty(), qPrintable(what + QStringLiteral(": ") + shared.join(u'\n')));
}

} // namespace

// Qt Test runs each private slot as a separate test. The dialogs are built but not shown.
class AcceleratorKeysTest : public QObject {
    Q_OBJECT
private slots:
    void dialogs() {
        testing::GlobalsGuard globals;
        platform::testing::ScopedTestServices services;

        ProjectDialog project;
        verifyOwnLetters(project, "Projektbeskrivning, normal");
        // The same dialog is walked again after the switch, because the choice can change which
        // controls are visible.
        child<RadioGroup>(&project, "calculationTypeGroup")->setSelectedIndex(1);
        verifyOwnLetters(project, "Projektbeskrivning, jämförande");

        LampChoiceDialog lampChoice;
        OutdoorDialog outdoor;
        // Takes the two dialogs above, which are declared first and so are destroyed after it.
        SystemInputDialog input(lampChoice, outdoor, testDocument().state());
        verifyOwnLetters(input, "Indata");
        SystemInput comparative;
        comparative.comparative = true;
        comparative.annuity = false;
        input.setValues(comparative);
        verifyOwnLetters(input, "Indata, jämförande");
        // Builds on the values set just before: this third pass checks the comparative form with a
        // previous system added.
        input.setPreviousSystem(comparative); // system 2 and on
        verifyOwnLetters(input, "Indata, system 2");
        verifyOwnLetters(lampChoice, "Val av ljuskälla");
        verifyOwnLetters(outdoor, "Utomhus");
        LightDataDialog lightData;
        verifyOwnLetters(lightData, "Ljusdata");
        RoomDialog room;
        verifyOwnLetters(room, "Rum och styrning");

        AlternativesDialog alternatives(6);
        verifyOwnLetters(alternatives, "Alternativ");
        DefaultValuesDialog defaults;
        verifyOwnLetters(defaults, "Standardvärden");
        LampEditorDialog editor;
        verifyOwnLetters(editor, "Ljuskälledatabas");
        DeleteLampDialog deleteLamp;
        verifyOwnLetters(deleteLamp, "Radera ljuskälla");
        SaveChangesDialog saveChanges;
        verifyOwnLetters(saveChanges, "Spara ändringar");

        print::PrintScopeDialog scope;
        verifyOwnLetters(scope, "Utskrift");
        print::PrinterSetupDialog printerSetup;
        verifyOwnLetters(printerSetup, "Välj skrivare");
        QPrinter printer;
        // The callbacks do nothing, as only the preview's own controls matter here.
        print::PrintPreviewDialog preview(
            printer, [](QPrinter&) {}, [] { return false; });
        verifyOwnLetters(preview, "Förhandsgranska");
        platform::HelpWindow help;
        verifyOwnLetters(help, "Hjälp");
    }

    void questions() {
        platform::testing::ScopedTestServices services;
        for (const platform::Question& q :
             {platform::replaceFileQuestion(QStringLiteral("/p/a.LM1")),
              fileChangedQuestion(QStringLiteral("/p/a.LM1")),
              projectInUseQuestion(QStringLiteral("Projektet a.LM1 används redan."))}) {
            platform::QuestionDialog dialog(q);
            verifyOwnLetters(dialog, q.name);
        }
    }

    // The main window with every result window open: the menu titles and the result
    // windows' controls take their letters in one window.
    void mainWindowWithItsResultWindows() {
        CommandFixture f;
        f.newProject(2);
        f.form->lifeCycleAction->trigger();
        // Without this check the walk below would pass even if the life-cycle window had not
        // opened.
        QVERIFY(f.form->mdiArea->findChild<LifeCycleWindow*>());
        verifyOwnLetters(*f.form, "Huvudfönstret");
        f.form->luminaireInfoAction->trigger();
        QVERIFY(f.form->luminaireInfoWindow);
        verifyOwnLetters(*f.form->luminaireInfoWindow, "Armaturinfo");
        // QSettings keeps its values beyond the window, so the key is removed to leave no stored
        // factor for whatever reads the file next.
        LifeCycleWindow::optionsFile()->remove(QLatin1String(LifeCycleWindow::kCo2FactorKey));
    }
};

// Supplies main() with the application object that widgets need before they can be built.
QTEST_MAIN(AcceleratorKeysTest)
#include "AcceleratorKeysTest.moc"
