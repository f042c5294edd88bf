// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/FileStamp.h"

#include "core/AtomicFile.h"

#include <QCryptographicHash>

namespace lumora {

FileStamp fileStamp(const QString& path) {
    // Every file stamped is small (a project, the settings, the light sources); a huge one
    // is hashed over its start and told apart by its size.
    constexpr qint64 kMaxHashed = qint64(64) << 20;
    const FileStart file = readFileStart(path, kMaxHashed);
    FileStamp stamp;
    stamp.exists = !file.missing;
    if (file.bytes) {
        stamp.size = file.fileSize;
        stamp.hash = QCryptographicHash::hash(*file.bytes, QCryptographicHash::Sha256);
    }
    return stamp;
}

FileStamp contentStamp(const QByteArray& content) {
    return {true, content.size(), QCryptographicHash::hash(content, QCryptographicHash::Sha256)};
}

bool changedSince(const FileStamp& before, const FileStamp& now) {
    if (!now.exists)
        return false;
    return !before.exists || before.size != now.size || before.hash != now.hash ||
           now.hash.isEmpty();
}

} // namespace lumora
