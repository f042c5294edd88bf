#pragma once
// Replacing a file without ever leaving a half-written one in its place.

#include <QString>

namespace lumora {

// Writes `size` bytes to a temporary file in the target's folder, flushes them to disk and
// renames the temporary file over `path`. On any failure the previous file is left as it was
// and IoError is thrown with the system's reason.
void writeFileAtomically(const QString& path, const char* data, qint64 size);

} // namespace lumora
