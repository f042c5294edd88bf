// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SwedishFileListModel.h"

#include <QFileSystemModel>
#include <QLocale>

namespace lumora::platform {

namespace {

// The columns of QFileSystemModel.
constexpr int kSizeColumn = 1;
constexpr int kDateColumn = 3;

QLocale swedish() {
    return QLocale(QLocale::Swedish, QLocale::Sweden);
}

} // namespace

QString swedishFileSize(qint64 bytes) {
    // The traditional format divides by 1024 but writes kB rather than KiB: 1536 bytes become "1,5
    // kB".
    return swedish().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

QVariant SwedishFileListModel::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    // Other roles, and any source that is not a QFileSystemModel, pass through unchanged.
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    // size(), isDir() and lastModified() need an index of the source model; the proxy's own index
    // belongs to this model.
    const QModelIndex source = mapToSource(index);
    // A folder falls through to the source model's own text.
    if (index.column() == kSizeColumn && !files->isDir(source))
        return swedishFileSize(files->size(source));
    if (index.column() == kDateColumn)
        return swedish().toString(files->lastModified(source), QLocale::ShortFormat);
    return QIdentityProxyModel::data(index, role);
}

} // namespace lumora::platform
