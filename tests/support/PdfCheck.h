// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading a written PDF back through poppler's tools: page count, title and text.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace lumora::print::testing {

inline QString runTool(const QString& tool, const QStringList& args) {
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(tool, QString::fromUtf8(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A field of pdfinfo's report ("Pages", "Title"), trimmed.
inline QString pdfInfo(const QString& path, const QString& field) {
    for (const QString& line : runTool(QStringLiteral("pdfinfo"), {path}).split(u'\n'))
        if (line.startsWith(field + u':'))
            return line.mid(field.size() + 1).trimmed();
    return {};
}

// The text of the file with its layout kept, so that value columns stay on their lines.
inline QString pdfText(const QString& path) {
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

} // namespace lumora::print::testing
