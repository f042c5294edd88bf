// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProjectDocument.h"

#include <QFileInfo>

namespace lumora {

// Moves a project between its file image and the members in memory. Reading works on locals, so a
// refused file changes no member, and it fills at most one of data_ and keptBlock_. Saving appends
// one of them to the record.
bool ProjectDocument::read(const QString& path, QString* notice, QString* whyNot) {
    ProjectRecord read;
    DataBlockReading own;
    if (!readProjectFile(path, read, whyNot, &own))
        return false;
    record_ = read;
    data_ = own.kind == DataBlockReading::Kind::Read ? own.data : ProjectData();
    keptBlock_ = own.kind == DataBlockReading::Kind::Newer ? own.keptBlock : QByteArray();
    if (notice)
        *notice = dataBlockNotice(QFileInfo(path).fileName(), own);
    return true;
}

QByteArray ProjectDocument::fileImage() const {
    QByteArray image(reinterpret_cast<const char*>(record_.bytes().data()), kProjectRecordSize);
    // A later version's block is not ours to rewrite: it goes back as it came.
    image += keptBlock_.isEmpty() ? dataBlockBytes(data_) : keptBlock_;
    return image;
}

void ProjectDocument::write(const QString& path) {
    const QByteArray image = fileImage();
    // writeProjectFile joins record and block again, so the stamp covers the bytes written; if it
    // throws, stamp_ stays as it was.
    writeProjectFile(path, record_, image.mid(kProjectRecordSize));
    stamp_ = contentStamp(image);
}

void ProjectDocument::clearData() {
    data_ = ProjectData();
    keptBlock_.clear();
}

} // namespace lumora
