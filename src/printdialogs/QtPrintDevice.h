// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print job's device over any Qt paged device, a QPrinter's job aborted in its queue when
// the job fails midway (see print/PagedPrintDevice.h).

#include "print/PagedPrintDevice.h"

namespace lumora::print {

class QtPrintDevice : public PagedPrintDevice {
public:
    explicit QtPrintDevice(QPagedPaintDevice& device);
};

} // namespace lumora::print
