// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decoding of the JPEG pictures the program carries in its resources.

#include <QByteArray>
#include <QImage>
#include <QString>

namespace lumora {

struct JpegDecodeResult {
    QImage image;  // null when the picture could not be decoded completely
    QString error; // why not; empty on success
    bool ok() const { return error.isEmpty(); }
};

// Decodes a complete JPEG file image. A damaged or truncated picture is refused: libjpeg
// would fill the missing part grey and only count a warning, which must not pass unseen.
JpegDecodeResult decodeJpeg(const QByteArray& data);

} // namespace lumora
