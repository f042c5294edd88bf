// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Feeding fuzz input to readers that take a file: the bytes go to a file in a private folder
// on a memory file system where there is one, and the reader gets its path.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace lumora::fuzz {

inline const QString& scratchFolder() {
    static const QString folder = [] {
        const char* base = QFile::exists(QStringLiteral("/dev/shm")) ? "/dev/shm" : "/tmp";
        QByteArray name = QByteArray(base) + "/lumora-fuzz-XXXXXX";
        if (!::mkdtemp(name.data()))
            std::abort();
        return QFile::decodeName(name);
    }();
    return folder;
}

// Writes the input as `name` in the scratch folder and calls read(path).
template <typename Read>
bool readAsFile(const std::uint8_t* data, std::size_t size, Read read,
                const QString& name = QStringLiteral("input")) {
    const QString path = scratchFolder() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    if (file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
        static_cast<qint64>(size))
        std::abort();
    file.close();
    return read(path);
}

// Makes the folder of `path` the working folder for the object's lifetime.
class WorkingFolder {
public:
    explicit WorkingFolder(const QString& path) : saved_(QDir::currentPath()) {
        QDir::setCurrent(QFileInfo(path).absolutePath());
    }
    ~WorkingFolder() { QDir::setCurrent(saved_); }

private:
    QString saved_;
};

} // namespace lumora::fuzz
