// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file dialog's list as a Swedish user reads it: sizes as "120,6 kB" and dates as
// "2026-12-15 11:17", whatever the machine's own locale. The toolkit formats these two columns
// with the system locale, which on an English machine gives "120.56 KiB" and "15 Dec 2026".

#include <QIdentityProxyModel>

namespace lumora::platform {

class SwedishFileListModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};

// A file size in Swedish, counted in 1024s: "500 byte", "1,0 kB", "11,8 MB".
QString swedishFileSize(qint64 bytes);

} // namespace lumora::platform
