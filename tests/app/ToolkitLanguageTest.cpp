// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's own dialogs in Swedish once our catalogue is installed: the file dialog, the
// print dialog, standard buttons and the edit menu of a text field.

#include "app/ToolkitLanguage.h"

#include "WidgetTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>

#include <memory>

using namespace lumora;
using lumora::testing::child;

namespace {

// Every label, button and check box text of a window, shown or not.
QStringList visibleTexts(const QWidget& window) {
    // Despite the name, hidden children count as well, since findChildren walks the whole tree
    // without asking about visibility. Check boxes, radio buttons and tool buttons come in as
    // QAbstractButton; text in combo boxes or group box titles is not collected.
    QStringList texts;
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts << label->text();
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts << button->text();
    return texts;
}

} // namespace

class ToolkitLanguageTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void fileDialogLabelsAndButtons_data();
    void fileDialogLabelsAndButtons();
    void fileDialogListAndMenu();
    void printDialog();
    void standardButtons_data();
    void standardButtons();
    void lineEditMenu();
};

// Qt Test runs this before the other functions and skips them all if it fails. Each dialog below
// is therefore built with the Swedish texts already installed.
void ToolkitLanguageTest::initTestCase() {
    QVERIFY(installSwedishToolkitTexts(*qApp));
}

void ToolkitLanguageTest::fileDialogLabelsAndButtons_data() {
    // The accept mode travels as a plain int and is cast back in the test.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("acceptText");
    QTest::newRow("open") << int(QFileDialog::AcceptOpen) << QStringLiteral("&Öppna");
    QTest::newRow("save") << int(QFileDialog::AcceptSave) << QStringLiteral("&Spara");
}

void ToolkitLanguageTest::fileDialogLabelsAndButtons() {
    QFETCH(int, mode);
    QFETCH(QString, acceptText);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFileDialog dialog(nullptr, QStringLiteral("Öppna projekt"), folder.path(),
                       QStringLiteral("Projekt (*.lum)"));
    // A native dialog would have no Qt child widgets to look up. The option has to be set before
    // the dialog is shown.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptMode(mode));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // These object names are internal to Qt's own file dialog, so a new Qt release may change
    // them. The ampersand marks the shortcut letter and is part of the compared text.
    QCOMPARE(child<QLabel>(&dialog, "lookInLabel")->text(), QStringLiteral("Leta i:"));
    QCOMPARE(child<QLabel>(&dialog, "fileNameLabel")->text(), QStringLiteral("Fil&namn:"));
    QCOMPARE(child<QLabel>(&dialog, "fileTypeLabel")->text(), QStringLiteral("Filer av typen:"));
    auto* buttons = child<QDialogButtonBox>(&dialog, "buttonBox");
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Avbryt"));
    // The button box holds either Open or Save depending on the mode, and asking for the absent
    // one returns null, so the lookup has to follow the mode.
    const auto acceptButton =
        mode == QFileDialog::AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save;
    QCOMPARE(buttons->button(acceptButton)->text(), acceptText);
    QCOMPARE(child<QAbstractButton>(&dialog, "backButton")->toolTip(), QStringLiteral("Bakåt"));
    QCOMPARE(child<QAbstractButton>(&dialog, "toParentButton")->toolTip(),
             QStringLiteral("Överordnad mapp"));
    QCOMPARE(child<QAbstractButton>(&dialog, "newFolderButton")->toolTip(),
             QStringLiteral("Skapa ny mapp"));
    QCOMPARE(child<QAbstractButton>(&dialog, "detailModeButton")->toolTip(),
             QStringLiteral("Detaljvy"));
}

void ToolkitLanguageTest::fileDialogListAndMenu() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFileDialog dialog(nullptr, QString(), folder.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The detail view's columns.
    const QAbstractItemModel* model = child<QTreeView>(&dialog, "treeView")->model();
    // The headers are read from the model, so the detail view need not be the one on display. The
    // whole list is compared, which fixes the order as well as the words.
    QStringList columns;
    for (int c = 0; c < model->columnCount(); ++c)
        columns << model->headerData(c, Qt::Horizontal).toString();
    QCOMPARE(columns, (QStringList{"Namn", "Storlek", "Typ", "Ändringsdatum"}));

    // The side bar's place for the whole computer.
    const QAbstractItemModel* places = child<QAbstractItemView>(&dialog, "sidebar")->model();
    // The side bar also lists other places that vary between machines, so only the presence of
    // this one entry is required.
    QStringList placeNames;
    for (int r = 0; r < places->rowCount(); ++r)
        placeNames << places->index(r, 0).data().toString();
    QVERIFY2(placeNames.contains(QStringLiteral("Dator")), qPrintable(placeNames.join(u'|')));

    // A file of no known kind (an installed Lumora makes project files a known kind).
    QFile project(folder.filePath(QStringLiteral("kontor.okand")));
    // The length is given explicitly because the second byte is zero; without it the array would
    // end after one byte. Closing the file makes all four bytes visible to the dialog.
    QVERIFY(project.open(QIODevice::WriteOnly));
    QVERIFY(project.write(QByteArray("\x01\x00\x02\xff", 4)) == 4);
    project.close();
    // The file system model reads folders in the background, so the new row may appear late and
    // has to be waited for. Rows are counted under the view's root index, because the model itself
    // starts at the top of the file system.
    QTRY_VERIFY(model->rowCount(child<QTreeView>(&dialog, "treeView")->rootIndex()) == 1);
    const QModelIndex row = model->index(0, 0, child<QTreeView>(&dialog, "treeView")->rootIndex());
    // Column 2 is Typ in the order checked above: Namn 0, Storlek 1, Typ 2.
    QCOMPARE(row.siblingAtColumn(2).data().toString(), QStringLiteral("okänd"));

    // The list's context menu.
    QCOMPARE(child<QAction>(&dialog, "qt_rename_action")->text(), QStringLiteral("&Byt namn"));
    QCOMPARE(child<QAction>(&dialog, "qt_delete_action")->text(), QStringLiteral("&Ta bort"));
    QCOMPARE(child<QAction>(&dialog, "qt_show_hidden_action")->text(),
             QStringLiteral("Visa &dolda filer"));
    QCOMPARE(child<QAction>(&dialog, "qt_new_folder_action")->text(), QStringLiteral("&Ny mapp"));
}

void ToolkitLanguageTest::printDialog() {
    // The dialog is never shown; its texts are set when it is built. The test relies on the dialog
    // Qt draws with widgets, since a native one would offer no children to read.
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Skriv ut"));
    const QStringList texts = visibleTexts(dialog);
    // contains compares whole strings, ampersands and colons included, so "Typ:" is not satisfied
    // by a leftover "Type:". The literals are UTF-8 and must be decoded as such for å, ä and ö.
    for (const char* swedish : {"Skriv &ut", "Avbryt", "&Namn:", "&Egenskaper", "Plats:", "Typ:",
                                "&Alternativ >>", "Kopior:", "Skriv ut allt", "Sidor från"})
        QVERIFY2(texts.contains(QString::fromUtf8(swedish)),
                 qPrintable(QString::fromUtf8(swedish) + " not in " + texts.join(u'|')));
    // Finding the Swedish text is not enough: a second widget with the same caption could still be
    // in English. These strings must be absent altogether.
    for (const char* english :
         {"&Print", "Cancel", "&Name:", "P&roperties", "Location:", "Type:", "Copies:"})
        QVERIFY2(!texts.contains(QString::fromUtf8(english)), english);
}

void ToolkitLanguageTest::standardButtons_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("text");
    QTest::newRow("ok") << int(QMessageBox::Ok) << QStringLiteral("OK");
    QTest::newRow("cancel") << int(QMessageBox::Cancel) << QStringLiteral("Avbryt");
    QTest::newRow("yes") << int(QMessageBox::Yes) << QStringLiteral("&Ja");
    QTest::newRow("no") << int(QMessageBox::No) << QStringLiteral("&Nej");
    QTest::newRow("close") << int(QMessageBox::Close) << QStringLiteral("Stäng");
    QTest::newRow("help") << int(QMessageBox::Help) << QStringLiteral("Hjälp");
    QTest::newRow("save") << int(QMessageBox::Save) << QStringLiteral("Spara");
    QTest::newRow("discard") << int(QMessageBox::Discard) << QStringLiteral("Förkasta");
}

// Each row builds a box with a single button, so button() returns exactly that one. The box needs
// no showing, as the caption is set when the button is added.
void ToolkitLanguageTest::standardButtons() {
    QFETCH(int, button);
    QFETCH(QString, text);
    QMessageBox box;
    box.setStandardButtons(QMessageBox::StandardButton(button));
    QCOMPARE(box.button(QMessageBox::StandardButton(button))->text(), text);
}

void ToolkitLanguageTest::lineEditMenu() {
    QLineEdit edit;
    // The caller owns the menu. Declared after the edit, it is destroyed first, while the field it
    // acts on still exists.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    QStringList items;
    // Separators have no text to compare. A caption and its shortcut are split by a tab, so
    // "&Ångra\tCtrl+Z" is cut to "&Ångra".
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            items << action->text().section(u'\t', 0, 0); // without the shortcut
    QStringList expected{"&Ångra",      "&Gör om", "Klipp &ut",   "&Kopiera",
                         "Klistra &in", "Ta bort", "Markera allt"};
    // Some platforms add the menu of Unicode control characters at the end.
    if (items.size() > expected.size())
        expected << QStringLiteral("Infoga Unicode-styrtecken");
    // With seven items the list must match as it stands. With eight, the last must be the Unicode
    // entry; nine or more still fail, because only one extra is added to the expectation.
    QCOMPARE(items, expected);
}

QTEST_MAIN(ToolkitLanguageTest)
#include "ToolkitLanguageTest.moc"
