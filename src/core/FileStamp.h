// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a file held when this copy of the program read or wrote it, so that a later write can
// tell whether another program changed the file in between (two copies of Lumora on one file).

#include <QByteArray>
#include <QString>

namespace lumora {

struct FileStamp {
    bool exists = false; // false: there was no file of that name
    qint64 size = 0;
    QByteArray hash; // SHA-256 of the content; empty when the file could not be read

    bool operator==(const FileStamp&) const = default;
};

// The stamp of `path` as it is now. Taken before the file is read, so that a change made
// between the stamp and the reading shows up later as a change (a question too many, never
// one too few).
FileStamp fileStamp(const QString& path);
// The stamp of a file that holds exactly `content` (what was just written).
FileStamp contentStamp(const QByteArray& content);
// Whether the file stamped `before` holds something else now. A file that vanished is no
// change (writing it again loses nothing); a file that appeared is one. Only size and
// content count: a file written again with the same bytes has nothing to lose either.
bool changedSince(const FileStamp& before, const FileStamp& now);

} // namespace lumora
