// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows code page 1252, the character set of every text inside the files.

#include <QByteArray>
#include <QString>

namespace lumora {

// Unicode -> code page 1252. Characters with no code page 1252 byte become '?'.
QByteArray toCp1252(const QString& text);
// Code page 1252 -> Unicode; the five undefined bytes become the C1 control of that number.
QString fromCp1252(const char* bytes, int length);

} // namespace lumora
