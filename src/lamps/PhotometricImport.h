// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Choosing and reading a luminaire maker's photometric file, shared by the system input dialog
// and the light source editor.

#include "core/PhotometricFile.h"

#include <optional>

class QWidget;

namespace lumora {

// The file dialog's filter; the list matches names in any letter case.
inline constexpr const char* kPhotometricFileFilter = "Fotometriska filer (*.ldt *.ies)";

// Asks for a photometric file and reads it. Nothing when the user cancelled, or when the file
// was refused: the user has then been told its name, the line and the reason. The file read
// is given in `path`.
std::optional<PhotometricData> importPhotometricFile(QWidget* parent, QString* path = nullptr);

} // namespace lumora
