// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary arguments of the lumora program (separated by NUL bytes in the input, UTF-8): the
// project files it is asked to open, plain names, "--" and file: URLs. Every file taken is an
// absolute, clean path, one at most an argument.
#include "FuzzArguments.h"
#include "app/StartupFiles.h"

#include <QDir>
#include <cstdlib>

using namespace lumora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QStringList arguments = fuzz::argumentList(data, size);
    const QStringList files = startupFiles(arguments, QStringLiteral("/home/user/projekt"));
    if (files.size() > arguments.size())
        std::abort();
    for (const QString& file : files)
        if (!QDir::isAbsolutePath(file) || QDir::cleanPath(file) != file)
            std::abort();
    return 0;
}
