// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print job's device over a Qt paged device (here a QPdfWriter; a QPrinter or a preview's
// printer through printdialogs/QtPrintDevice.h): page units of 0.1 mm with y upwards from the
// top left corner of the printable area, fonts sized by the printer interface's
// points-to-dots rule.

#include "model/QtDrawSurface.h"
#include "print/PrintJob.h"

#include <QPainter>
#include <functional>
#include <memory>

class QPagedPaintDevice;

namespace lumora::print {

class PagedPrintDevice : public IPrintDevice {
public:
    // `abortQueue` stops the job in the printer's queue (QPrinter::abort); a file or a preview
    // has no queue and passes none.
    explicit PagedPrintDevice(QPagedPaintDevice& device, std::function<void()> abortQueue = {});
    ~PagedPrintDevice() override;

    void begin() override;
    int dpi() const override;
    platform::IDrawSurface& surface() override;
    void newPage() override;
    int pageNumber() const override { return page_; }
    void end() override;

private:
    void setPageUnits();
    // Aborts a printer's job once (abortQueue); the painter is ended afterwards.
    void abortJob();

    QPagedPaintDevice& device_;
    std::function<void()> abortQueue_;
    QPainter painter_;
    std::unique_ptr<platform::QtDrawSurface> surface_;
    int page_ = 1;
    int exceptionsAtStart_; // exceptions in flight when made: more at the end is a failure
    bool aborted_ = false;
};

// The resolution the program prints at: fine enough for print, and with the font rule's
// factor of 0.5 the nominal sizes keep their intended em heights (10 points: 4.2 mm).
inline constexpr int kPrintDpi = 600;

// The pages of a job as a PDF document (A4 portrait), text kept as text with fonts embedded.
QByteArray renderPdf(const PrintScope& scope, const PrintSource& source, const QString& title);
// The same, written to `path` atomically (an old file stays intact on failure; IoError).
void writePdf(const QString& path, const PrintScope& scope, const PrintSource& source,
              const QString& title);
// The document name of a job of the project: "Lumora - " and the project's name.
QString jobTitle(const PrintSource& source);

} // namespace lumora::print
