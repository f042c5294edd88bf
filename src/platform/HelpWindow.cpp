#include "platform/HelpWindow.h"

#include "platform/HelpTopics.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace lumora::platform {

namespace {
constexpr int kFileRole = Qt::UserRole;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Lumora - Hjälp"));
    resize(820, 560);

    HelpSearchEdit = new QLineEdit(this);
    HelpSearchEdit->setObjectName(QStringLiteral("HelpSearchEdit"));
    HelpSearchEdit->setPlaceholderText(QStringLiteral("Sökord"));
    HelpSearchEdit->setClearButtonEnabled(true);
    HelpSearchButton = new QPushButton(QStringLiteral("&Sök"), this);
    HelpSearchButton->setObjectName(QStringLiteral("HelpSearchButton"));
    HelpSearchResult = new QLabel(this);
    HelpSearchResult->setObjectName(QStringLiteral("HelpSearchResult"));
    HelpContents = new QListWidget(this);
    HelpContents->setObjectName(QStringLiteral("HelpContents"));
    HelpBrowser = new QTextBrowser(this);
    HelpBrowser->setObjectName(QStringLiteral("HelpBrowser"));
    HelpBrowser->setOpenExternalLinks(false);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(HelpSearchEdit);
    searchRow->addWidget(HelpSearchButton);
    auto* left = new QWidget(this);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addLayout(searchRow);
    leftLayout->addWidget(HelpSearchResult);
    leftLayout->addWidget(HelpContents);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(left);
    splitter->addWidget(HelpBrowser);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    connect(HelpSearchButton, &QPushButton::clicked, this,
            [this] { search(HelpSearchEdit->text()); });
    connect(HelpSearchEdit, &QLineEdit::returnPressed, this,
            [this] { search(HelpSearchEdit->text()); });
    connect(HelpContents, &QListWidget::itemActivated, this, &HelpWindow::contentsItemActivated);
    connect(HelpContents, &QListWidget::itemClicked, this, &HelpWindow::contentsItemActivated);
    // Links between topics stay inside the window and keep the contents list in step.
    connect(HelpBrowser, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        current_ = url.fileName();
        markCurrent();
    });

    helpTopics(); // registers the topic resources before the browser asks for them
    QStringList all;
    for (const HelpTopic& t : helpTopics())
        all.append(t.file);
    fillContents(all);
}

void HelpWindow::showContents() {
    HelpSearchEdit->clear();
    search(QString());
    showTopic(helpTopics().front().file);
    HelpContents->setFocus();
}

void HelpWindow::showContext(int context) {
    showTopic(helpTopicForContext(context));
}

void HelpWindow::showTopic(const QString& file) {
    current_ = file;
    HelpBrowser->setSource(helpTopicUrl(file));
    if (!words_.isEmpty()) {
        // Put the first hit of the search in view.
        HelpBrowser->moveCursor(QTextCursor::Start);
        HelpBrowser->find(words_.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0));
    }
    markCurrent();
}

int HelpWindow::search(const QString& words) {
    words_ = words.simplified();
    if (words_.isEmpty()) {
        QStringList all;
        for (const HelpTopic& t : helpTopics())
            all.append(t.file);
        fillContents(all);
        HelpSearchResult->clear();
        return static_cast<int>(all.size());
    }
    const QStringList found = searchHelp(words_);
    fillContents(found);
    HelpSearchResult->setText(
        found.isEmpty()
            ? QStringLiteral("Inga träffar.")
            : QStringLiteral("%1 avsnitt innehåller \"%2\".").arg(found.size()).arg(words_));
    if (!found.isEmpty())
        showTopic(found.front());
    return static_cast<int>(found.size());
}

void HelpWindow::fillContents(const QStringList& files) {
    HelpContents->clear();
    for (const QString& file : files) {
        auto* item = new QListWidgetItem(helpTopicTitle(file), HelpContents);
        item->setData(kFileRole, file);
    }
    markCurrent();
}

void HelpWindow::contentsItemActivated(QListWidgetItem* item) {
    if (item)
        showTopic(item->data(kFileRole).toString());
}

void HelpWindow::markCurrent() {
    for (int i = 0; i < HelpContents->count(); ++i) {
        QListWidgetItem* item = HelpContents->item(i);
        if (item->data(kFileRole).toString() == current_) {
            const QSignalBlocker block(HelpContents);
            HelpContents->setCurrentItem(item);
            return;
        }
    }
}

} // namespace lumora::platform
