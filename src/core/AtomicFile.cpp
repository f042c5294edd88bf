#include "core/AtomicFile.h"

#include "core/Errors.h"

#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace lumora {

void writeFileAtomically(const QString& path, const char* data, qint64 size) {
    // Unbuffered: QSaveFile::commit() does not notice a failure while flushing its own write
    // buffer and would rename a truncated file over the good one (seen with Qt 6.4 on a full
    // disk or at the file size limit). Writing straight through, every failure shows here.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw IoError(file.errorString());
    qint64 written = 0;
    while (written < size) {
        // A short write is followed by one more, which then reports the system's reason.
        const qint64 n = file.write(data + written, size - written);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            throw IoError(reason);
        }
        written += n;
    }
    if (::fsync(file.handle()) != 0) {
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        file.cancelWriting();
        throw IoError(reason);
    }
    if (!file.commit())
        throw IoError(file.errorString());
}

} // namespace lumora
