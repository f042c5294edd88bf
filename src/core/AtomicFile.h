// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file without ever leaving a half-written one in its place, and reading files that
// may be anything at all (a pipe, a device, a folder, a huge file).

#include <QByteArray>
#include <QString>
#include <optional>

namespace lumora {

// Writes `size` bytes to a hidden temporary file in the target's folder, flushes it to disk,
// renames it over `path` and flushes the folder, so that a crash or power cut leaves either the
// old or the new file. A symbolic link stays a link and the file it points to is replaced; a
// replaced file keeps its permissions (and its owner where the system allows). On any failure
// the previous file is left as it was and IoError is thrown with a Swedish reason followed by
// the system's words in parentheses.
void writeFileAtomically(const QString& path, const char* data, qint64 size);

// Why the mode bits of the file `path` (a link: the file it leads to) forbid this process to
// write it, as the system would judge for a user without special rights; empty when they
// allow it or there is no such file. writeFileAtomically replaces a file by renaming, which
// the bits of the file itself do not stop, and root passes every check: a writer that must
// respect a write-protected file asks this first.
QString writeProtection(const QString& path);

// The Swedish reason for a system error number, followed by the system's words in parentheses.
QString ioFailureText(int errorNumber);

// What readFileStart found.
struct FileStart {
    std::optional<QByteArray> bytes; // nullopt: nothing could be read
    bool missing = false;            // there is no file of that name
    qint64 fileSize = 0;             // the whole file's size, when it was read
    QString reason;                  // why nothing was read, for the user
    QString systemReason;            // the system's own words for it, where it gave any
};
// Reads at most `maxBytes` from the start of `path` without ever blocking: a pipe, a device, a
// folder or anything else that is not a regular file is refused.
FileStart readFileStart(const QString& path, qint64 maxBytes);

// The name a copy of the damaged file `path` gets beside it: "<path>.skadad", or
// "<path>.skadad2", "<path>.skadad3", ... when that name is taken.
QString damagedCopyName(const QString& path);
// Keeps what `path` holds now in damagedCopyName(path), before the file is overwritten, so that
// nothing the user had is lost without trace. Returns the copy's name, or an empty text when
// there is no regular file to copy. Throws IoError when the copy cannot be written.
QString keepDamagedCopy(const QString& path);

} // namespace lumora
