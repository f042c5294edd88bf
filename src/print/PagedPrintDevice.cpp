// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/PagedPrintDevice.h"

#include "core/AtomicFile.h"
#include "core/ProjectRecord.h"
#include "core/Version.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <cmath>
#include <exception>
#include <utility>

namespace lumora::print {

PagedPrintDevice::PagedPrintDevice(QPagedPaintDevice& device, std::function<void()> abortQueue)
    : device_(device), abortQueue_(std::move(abortQueue)),
      exceptionsAtStart_(std::uncaught_exceptions()) {}

PagedPrintDevice::~PagedPrintDevice() {
    if (!painter_.isActive())
        return;
    // Left by a failure while painting: the job is aborted before the painter lets it go.
    if (std::uncaught_exceptions() > exceptionsAtStart_)
        abortJob();
    painter_.end();
}

void PagedPrintDevice::abortJob() {
    // A printer's job is aborted, so that no half document reaches its queue; a file or a
    // preview has no queue.
    if (aborted_)
        return;
    aborted_ = true;
    if (abortQueue_)
        abortQueue_();
}

void PagedPrintDevice::begin() {
    device_.setPageOrientation(QPageLayout::Portrait);
    if (!painter_.begin(&device_))
        throw PrintError(QStringLiteral("Utskriften kunde inte påbörjas: skrivaren tog inte "
                                        "emot utskriftsjobbet."));
    page_ = 1;
    setPageUnits();
    surface_ = std::make_unique<platform::QtDrawSurface>(painter_, dpi() / 72.0, true);
}

void PagedPrintDevice::setPageUnits() {
    // The painter's origin is the top left corner of the printable area; a window with a
    // negative height in 0.1 mm makes y grow upwards from there.
    const double tenthsPerDot = 254.0 / dpi();
    const int w = device_.width();
    const int h = device_.height();
    painter_.setViewport(0, 0, w, h);
    painter_.setWindow(0, 0, static_cast<int>(std::lround(w * tenthsPerDot)),
                       -static_cast<int>(std::lround(h * tenthsPerDot)));
}

int PagedPrintDevice::dpi() const {
    return device_.logicalDpiY();
}

platform::IDrawSurface& PagedPrintDevice::surface() {
    return *surface_;
}

void PagedPrintDevice::newPage() {
    if (!device_.newPage()) {
        abortJob();
        throw PrintError(QStringLiteral("Utskriften avbröts: en ny sida kunde inte påbörjas."));
    }
    ++page_;
    setPageUnits();
}

void PagedPrintDevice::end() {
    if (!painter_.end())
        throw PrintError(QStringLiteral("Utskriften kunde inte avslutas."));
}

QString jobTitle(const PrintSource& source) {
    const QString project = source.rec.header().Project().trimmed();
    return project.isEmpty() ? QStringLiteral("Lumora") : QStringLiteral("Lumora - ") + project;
}

QByteArray renderPdf(const PrintScope& scope, const PrintSource& source, const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(kPrintDpi);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Lumora ") + QLatin1String(kLumoraVersion));
        // A printer's usual unprintable edge, so that the page matches a printed one.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
        PagedPrintDevice device(writer);
        runPrintJob(device, scope, source);
    }
    return buffer.data();
}

void writePdf(const QString& path, const PrintScope& scope, const PrintSource& source,
              const QString& title) {
    const QByteArray pdf = renderPdf(scope, source, title);
    writeFileAtomically(path, pdf.constData(), pdf.size());
}

} // namespace lumora::print
