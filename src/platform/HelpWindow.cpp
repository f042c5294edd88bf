// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/HelpWindow.h"

#include "platform/HelpTopics.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace lumora::platform {

namespace {
// Shows help topics in a window with the contents list and search on the left and the text on the
// right. List clicks, search hits and help contexts end in showTopic, which loads the page, seeks
// the first search word and marks the topic in the list. A link followed in the browser reports
// back through sourceChanged instead. current_ holds the topic shown and words_ the search in
// force, and fillContents rebuilds the list for either the whole help or the hits.
constexpr int kFileRole = Qt::UserRole;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Lumora - Hjälp"));
    resize(820, 560);

    searchEdit = new QLineEdit(this);
    searchEdit->setObjectName(QStringLiteral("searchEdit"));
    searchEdit->setPlaceholderText(QStringLiteral("Sökord"));
    searchEdit->setClearButtonEnabled(true);
    searchEdit->setAccessibleName(QStringLiteral("Sök i hjälpen"));
    searchButton = new QPushButton(QStringLiteral("&Sök"), this);
    searchButton->setObjectName(QStringLiteral("searchButton"));
    searchResultLabel = new QLabel(this);
    searchResultLabel->setObjectName(QStringLiteral("searchResultLabel"));
    contentsList = new QListWidget(this);
    contentsList->setObjectName(QStringLiteral("contentsList"));
    contentsList->setAccessibleName(QStringLiteral("Innehåll"));
    browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("browser"));
    browser->setOpenExternalLinks(false);
    browser->setAccessibleName(QStringLiteral("Hjälptext"));

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchEdit);
    searchRow->addWidget(searchButton);
    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addLayout(searchRow);
    leftLayout->addWidget(searchResultLabel);
    leftLayout->addWidget(contentsList);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(browser);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    connect(searchButton, &QPushButton::clicked, this, [this] { search(searchEdit->text()); });
    connect(searchEdit, &QLineEdit::returnPressed, this, [this] { search(searchEdit->text()); });
    // Activation covers the keyboard and clicks cover the mouse. Where one click raises both
    // signals, the same topic is simply shown twice.
    connect(contentsList, &QListWidget::itemActivated, this, &HelpWindow::contentsItemActivated);
    connect(contentsList, &QListWidget::itemClicked, this, &HelpWindow::contentsItemActivated);
    // Links between topics stay inside the window and keep the contents list in step.
    connect(browser, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        // The file name leaves out folder and fragment, so a link to "a.html#del" still matches
        // the list entry "a.html".
        current_ = url.fileName();
        markCurrent();
    });

    helpTopics(); // registers the topic resources before the browser asks for them
    QStringList all;
    for (const HelpTopic& t : helpTopics())
        all.append(t.file);
    fillContents(all);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::showContents() {
    searchEdit->clear();
    // Must come before showTopic: it empties words_, so the contents page opens at its top and not
    // at a hit of the previous search.
    search(QString());
    showTopic(helpTopics().front().file);
    contentsList->setFocus();
}

void HelpWindow::showContext(int context) {
    showTopic(helpTopicForContext(context));
}

void HelpWindow::showTopic(const QString& file) {
    current_ = file;
    browser->setSource(helpTopicUrl(file));
    if (!words_.isEmpty()) {
        // Put the first hit of the search in view.
        browser->moveCursor(QTextCursor::Start);
        // find looks forward from the cursor, hence the move to the start. It seeks just the first
        // word, since the words of a search may stand apart in the text: "ljus lampa" seeks
        // "ljus".
        browser->find(words_.split(u' ', Qt::SkipEmptyParts).value(0));
    }
    markCurrent();
}

int HelpWindow::search(const QString& words) {
    // Trims the ends and turns each inner run of white space into one space, so "  ljus   lampa "
    // becomes "ljus lampa". Text of blanks alone counts as empty and lists every topic.
    words_ = words.simplified();
    if (words_.isEmpty()) {
        QStringList all;
        for (const HelpTopic& t : helpTopics())
            all.append(t.file);
        fillContents(all);
        searchResultLabel->clear();
        return static_cast<int>(all.size());
    }
    const QStringList found = searchHelp(words_);
    // Without hits the list is left empty while the browser keeps the topic it had.
    fillContents(found);
    searchResultLabel->setText(
        found.isEmpty()
            ? QStringLiteral("Inga träffar.")
            : QStringLiteral("%1 avsnitt innehåller \"%2\".").arg(found.size()).arg(words_));
    if (!found.isEmpty())
        showTopic(found.front());
    return static_cast<int>(found.size());
}

void HelpWindow::fillContents(const QStringList& files) {
    contentsList->clear();
    for (const QString& file : files) {
        auto* item = new QListWidgetItem(helpTopicTitle(file), contentsList);
        // The list shows titles, but topics are opened and compared by the file name kept here.
        item->setData(kFileRole, file);
    }
    markCurrent();
}

void HelpWindow::contentsItemActivated(QListWidgetItem* item) {
    if (item)
        showTopic(item->data(kFileRole).toString());
}

// When a search has left the current topic out of the list, no row matches and the selection is
// not touched.
void HelpWindow::markCurrent() {
    for (int i = 0; i < contentsList->count(); ++i) {
        QListWidgetItem* item = contentsList->item(i);
        if (item->data(kFileRole).toString() == current_) {
            // The topic is already shown, so the list's selection signals are held back from
            // listeners.
            const QSignalBlocker block(contentsList);
            contentsList->setCurrentItem(item);
            return;
        }
    }
}

} // namespace lumora::platform
