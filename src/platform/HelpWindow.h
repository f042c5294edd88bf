// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: a contents list of every topic, a plain text search over them and a
// browser showing the chosen topic. Our stand-in for the desktop help viewer.

#include <QString>
#include <QWidget>

class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextBrowser;

namespace lumora::platform {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the contents page with the full contents list.
    void showContents();
    // Shows the topic of a help context.
    void showContext(int context);
    // Shows a topic file (see HelpTopics.h).
    void showTopic(const QString& file);
    // Runs the search and lists the topics found; returns how many. Empty text lists all.
    int search(const QString& words);

    // The topic file shown now.
    QString currentTopic() const { return current_; }

    QLineEdit* searchEdit;
    QPushButton* searchButton;
    QListWidget* contentsList;
    QLabel* searchResultLabel;
    QTextBrowser* browser;

protected:
    // Esc closes the window, as it closes the program's dialogs.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillContents(const QStringList& files);
    void contentsItemActivated(QListWidgetItem* item);
    void markCurrent();

    QString current_;
    QString words_; // the search in force, highlighted in the topics shown
};

} // namespace lumora::platform
