// SPDX-License-Identifier: GPL-3.0-or-later
// Each dialog's help topic speaks of the dialog's fields, groups and buttons in the words the
// dialog shows, so that a user can find in the topic what the window says.

#include "TestDocument.h"
#include "dialogs/AlternativesDialog.h"
#include "dialogs/DefaultValuesDialog.h"
#include "dialogs/LightDataDialog.h"
#include "dialogs/OutdoorDialog.h"
#include "dialogs/ProjectDialog.h"
#include "dialogs/RoomDialog.h"
#include "dialogs/SystemInputDialog.h"
#include "lamps/LampChoiceDialog.h"
#include "platform/HelpTopics.h"

#include "WidgetTestSupport.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <memory>

using namespace lumora;

namespace {

// A caption as a reader meets it in prose: without the accelerator mark, the colon and a
// trailing unit in brackets ("Brinntid ( tim )" is "Brinntid").
QString captionWord(QString text) {
    text.remove(u'&');
    static const QRegularExpression unit(QStringLiteral("\\(.*\\)\\s*:?\\s*$"));
    text.remove(unit);
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.simplified();
}

// Every caption of the dialog's labels, groups and buttons that a topic can speak of.
QStringList captions(const QWidget& dialog) {
    QStringList texts;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>())
        texts << group->title();
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    QStringList words;
    for (const QString& text : texts) {
        const QString word = captionWord(text);
        // Row numbers and texts filled in from the project are no words of the window.
        static const QRegularExpression filled(QStringLiteral("^(\\d*|Armatursystem \\d+|Hjälp)$"));
        if (!filled.match(word).hasMatch())
            words << word;
    }
    words.removeDuplicates();
    return words;
}

QString topicText(int context) {
    QTextDocument document;
    document.setHtml(platform::helpTopicText(platform::helpTopicForContext(context)));
    return document.toPlainText().simplified();
}

} // namespace

class HelpWordsTest : public QObject {
    Q_OBJECT
private slots:
    void topicUsesTheWindowsWords_data();
    void topicUsesTheWindowsWords();

private:
    // The system input dialog's partners, which must outlive it.
    LampChoiceDialog choice_;
    OutdoorDialog outdoor_;
};

void HelpWordsTest::topicUsesTheWindowsWords_data() {
    QTest::addColumn<std::function<QWidget*()>>("make");
    QTest::addColumn<int>("context");
    QTest::newRow("project") << std::function<QWidget*()>([] { return new ProjectDialog; })
                             << kProjectHelpContext;
    QTest::newRow("system input") << std::function<QWidget*()>([this] {
        return new SystemInputDialog(choice_, outdoor_, testDocument().state());
    }) << kInputHelpContext;
    QTest::newRow("outdoor") << std::function<QWidget*()>([] { return new OutdoorDialog; })
                             << kOutdoorHelpContext;
    QTest::newRow("room") << std::function<QWidget*()>([] { return new RoomDialog; })
                          << kRoomHelpContext;
    QTest::newRow("alternatives") << std::function<QWidget*()>([] {
        return new AlternativesDialog(6);
    }) << kAlternativesHelpContext;
    QTest::newRow("default values")
        << std::function<QWidget*()>([] { return new DefaultValuesDialog; })
        << kDefaultValuesHelpContext;
    QTest::newRow("lamp choice") << std::function<QWidget*()>([] { return new LampChoiceDialog; })
                                 << kLampChoiceHelpContext;
    QTest::newRow("light data") << std::function<QWidget*()>([] { return new LightDataDialog; })
                                << kLightDataHelpContext;
}

void HelpWordsTest::topicUsesTheWindowsWords() {
    QFETCH(std::function<QWidget*()>, make);
    QFETCH(int, context);
    const std::unique_ptr<QWidget> dialog(make());
    const QString topic = topicText(context);
    const QStringList words = captions(*dialog);
    QVERIFY(words.size() >= 2);
    QStringList missing;
    for (const QString& word : words)
        if (!topic.contains(word, Qt::CaseInsensitive))
            missing << word;
    QVERIFY2(missing.isEmpty(), qPrintable("not in the topic: " + missing.join(u'|')));
}

QTEST_MAIN(HelpWordsTest)
#include "HelpWordsTest.moc"
