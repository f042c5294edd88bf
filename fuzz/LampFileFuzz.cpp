// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as the light source file, loaded and written back.
#include "FuzzSupport.h"
#include "core/Errors.h"
#include "model/LampList.h"

using namespace lumora;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::readAsFile(data, size, [](const QString& path) {
        LampList list;
        list.loadFromFile(path);
        for (int i = 0; i < list.count(); ++i)
            list.item(i).toRecord();
        return true;
    });
    return 0;
}
