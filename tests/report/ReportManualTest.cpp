// SPDX-License-Identifier: GPL-3.0-or-later
// The manual page lumora-report(1) and the usage text --help prints describe the same tool:
// every command the usage text lists has an entry in the manual headed by the usage text's own
// line for it (so every option of it is there), the manual lists no command the tool lacks,
// and the tool's own options are in the manual's OPTIONS.
#include "ReportRun.h"
#include "TestPaths.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

using namespace lumora::reporttest;

namespace {

QString usageText() {
    const Outcome r = run({"--help"});
    EXPECT_EQ(r.code, 0);
    return QString::fromStdString(r.out);
}

QStringList manualLines() {
    QFile f(QStringLiteral(REPORT_MANUAL_PAGE));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << REPORT_MANUAL_PAGE;
    return QString::fromUtf8(f.readAll()).split(u'\n');
}

// A roff line as it reads: the font macro at its start and the font escapes dropped, "\-" a
// hyphen, blanks simplified.
QString plainRoff(QString line) {
    static const QRegularExpression fontMacro(QStringLiteral("^\\.(B|I|BR|RB|IR|RI|BI|IB)\\s+"));
    static const QRegularExpression fontEscape(QStringLiteral("\\\\f[BIRP]"));
    line.remove(fontMacro);
    line.remove(fontEscape);
    line.replace(QStringLiteral("\\-"), QStringLiteral("-"));
    return line.simplified();
}

// The heading lines (the line after each .TP) of one section of the manual.
QStringList manualHeadings(const QStringList& lines, const QString& section) {
    QStringList headings;
    bool inSection = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QLatin1String(".SH ")))
            inSection = lines[i].mid(4).trimmed() == section;
        else if (inSection && lines[i].trimmed() == QLatin1String(".TP") && i + 1 < lines.size())
            headings << plainRoff(lines[i + 1]);
    }
    return headings;
}

// The command lines of the usage text: under "Commands:", each "  NAME ARGUMENTS" line (the
// summary below it is indented further).
QStringList usageCommandLines(const QString& usage) {
    QStringList commands;
    bool inCommands = false;
    for (const QString& line : usage.split(u'\n')) {
        if (line == QLatin1String("Commands:")) {
            inCommands = true;
        } else if (inCommands && line.isEmpty()) {
            break;
        } else if (inCommands && line.startsWith(QLatin1String("  ")) &&
                   !line.startsWith(QLatin1String("   "))) {
            commands << line.simplified();
        }
    }
    return commands;
}

QString commandName(const QString& line) {
    return line.section(u' ', 0, 0);
}

TEST(ReportManual, EveryCommandOfTheUsageTextHasItsOwnLineAsItsHeading) {
    const QStringList commands = usageCommandLines(usageText());
    ASSERT_GE(commands.size(), 10) << "the usage text's command list was not found";
    const QStringList headings = manualHeadings(manualLines(), QStringLiteral("COMMANDS"));
    for (const QString& command : commands) {
        SCOPED_TRACE(command.toStdString());
        QString heading;
        for (const QString& h : headings)
            if (commandName(h) == commandName(command))
                heading = h;
        if (heading.isEmpty()) {
            ADD_FAILURE() << "lumora-report(1) has no entry for this command";
            continue;
        }
        EXPECT_EQ(heading.toStdString(), command.toStdString());
    }
}

TEST(ReportManual, ListsNoCommandTheToolLacks) {
    QStringList names;
    for (const QString& command : usageCommandLines(usageText()))
        names << commandName(command);
    const QStringList headings = manualHeadings(manualLines(), QStringLiteral("COMMANDS"));
    for (const QString& heading : headings)
        EXPECT_TRUE(names.contains(commandName(heading))) << heading.toStdString();
    EXPECT_EQ(headings.size(), names.size()) << headings.join(u'\n').toStdString();
}

TEST(ReportManual, TheToolsOwnOptionsAreExplained) {
    // The usage lines above the description name the options that stand alone.
    QStringList options;
    for (const QString& line : usageText().split(u'\n')) {
        if (line.isEmpty())
            break;
        for (const QString& word : line.split(u' ', Qt::SkipEmptyParts))
            if (word.startsWith(u'-'))
                options << word;
    }
    ASSERT_TRUE(options.contains(QStringLiteral("--help"))) << options.join(u' ').toStdString();
    const QStringList headings = manualHeadings(manualLines(), QStringLiteral("OPTIONS"));
    static const QRegularExpression separators(QStringLiteral("[\\s,\"]+"));
    for (const QString& option : options) {
        bool explained = false;
        for (const QString& heading : headings)
            explained = explained || heading.split(separators).contains(option);
        EXPECT_TRUE(explained) << option.toStdString();
        EXPECT_EQ(run({option}).code, 0) << option.toStdString();
    }
}

} // namespace
