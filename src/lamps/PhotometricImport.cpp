// SPDX-License-Identifier: GPL-3.0-or-later
#include "lamps/PhotometricImport.h"

#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>

namespace lumora {

std::optional<PhotometricData> importPhotometricFile(QWidget* parent, QString* chosen) {
    platform::FileDialogOptions options;
    options.kind = platform::FileKind::Photometric;
    options.caption = QStringLiteral("Hämta från fotometrisk fil");
    options.folder = QDir::homePath();
    options.filter = QString::fromUtf8(kPhotometricFileFilter);
    const QString path = platform::openFileName(parent, options);
    // An empty path means the user cancelled, which needs no message.
    if (path.isEmpty())
        return std::nullopt;
    PhotometricReading reading = readPhotometricFile(path);
    if (!reading.ok()) {
        platform::showMessage(photometricRefusalMessage(QFileInfo(path).fileName(), reading));
        return std::nullopt;
    }
    // Set only after a successful read, so the caller's string is unchanged on cancel or refusal.
    if (chosen)
        *chosen = path;
    // A member of a local is not moved implicitly on return; without std::move the data would be
    // copied.
    return std::move(reading.data);
}

} // namespace lumora
