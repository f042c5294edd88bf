// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The toolkit's own windows (file and printer dialogs, standard buttons, edit menus) in Swedish.

class QCoreApplication;

namespace lumora {

// Makes Swedish the default locale, installs Qt's Swedish catalogue and then ours, which fills in
// what Qt's leaves English; the one installed last is asked first. Returns false when our catalogue
// is missing from the program's resources. The translators belong to `app`.
bool installSwedishToolkitTexts(QCoreApplication& app);

} // namespace lumora
