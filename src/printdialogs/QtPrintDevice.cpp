// SPDX-License-Identifier: GPL-3.0-or-later
#include "printdialogs/QtPrintDevice.h"

#include <QPrinter>

namespace lumora::print {

// Hands PagedPrintDevice an abort callback that calls QPrinter::abort on a printer and does
// nothing for other devices.
QtPrintDevice::QtPrintDevice(QPagedPaintDevice& device)
    : PagedPrintDevice(device, [&device] {
          if (auto* printer = dynamic_cast<QPrinter*>(&device))
              printer->abort();
      }) {}

} // namespace lumora::print
