// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's help: Swedish HTML topics compiled into the program (help/help.qrc), the
// mapping from numbered help contexts to topics, and a plain text search over them.

#include <QString>
#include <QStringList>
#include <QUrl>
#include <vector>

namespace lumora::platform {

struct HelpTopic {
    QString file;  // file name under the help resource folder, e.g. "handledning.html"
    QString title; // the title shown in the contents list
};

// Every topic, in the order of the contents list. The first is the contents page.
const std::vector<HelpTopic>& helpTopics();

// The topic file that a help context opens; the contents page for a context we do not know.
QString helpTopicForContext(int context);

// The resource address of a topic file.
QUrl helpTopicUrl(const QString& file);

// The title of a topic file (empty for an unknown file).
QString helpTopicTitle(const QString& file);

// A topic's text without markup (empty for an unknown file).
QString helpTopicText(const QString& file);

// The topic files whose text holds every word of `words`, ignoring case, in contents order.
// Empty words give no topics.
QStringList searchHelp(const QString& words);

} // namespace lumora::platform
