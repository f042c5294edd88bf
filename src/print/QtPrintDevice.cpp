// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/QtPrintDevice.h"

#include "core/AtomicFile.h"
#include "core/ProjectRecord.h"
#include "core/Version.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>
#include <exception>

namespace lumora::print {

QtPrintDevice::QtPrintDevice(QPagedPaintDevice& device)
    : device_(device), exceptionsAtStart_(std::uncaught_exceptions()) {}

QtPrintDevice::~QtPrintDevice() {
    if (!painter_.isActive())
        return;
    // Left by a failure while painting: the job is aborted before the painter lets it go.
    if (std::uncaught_exceptions() > exceptionsAtStart_)
        abortJob();
    painter_.end();
}

void QtPrintDevice::abortJob() {
    // A printer's job is aborted, so that no half document reaches its queue; a file or a
    // preview has no queue.
    if (aborted_)
        return;
    aborted_ = true;
    if (auto* printer = dynamic_cast<QPrinter*>(&device_))
        printer->abort();
}

void QtPrintDevice::begin() {
    device_.setPageOrientation(QPageLayout::Portrait);
    if (!painter_.begin(&device_))
        throw PrintError(QStringLiteral("Utskriften kunde inte påbörjas: skrivaren tog inte "
                                        "emot utskriftsjobbet."));
    page_ = 1;
    setPageUnits();
    surface_ = std::make_unique<platform::QtDrawSurface>(painter_, dpi() / 72.0, true);
}

void QtPrintDevice::setPageUnits() {
    // The painter's origin is the top left corner of the printable area; a window with a
    // negative height in 0.1 mm makes y grow upwards from there.
    const double tenthsPerDot = 254.0 / dpi();
    const int w = device_.width();
    const int h = device_.height();
    painter_.setViewport(0, 0, w, h);
    painter_.setWindow(0, 0, static_cast<int>(std::lround(w * tenthsPerDot)),
                       -static_cast<int>(std::lround(h * tenthsPerDot)));
}

int QtPrintDevice::dpi() const {
    return device_.logicalDpiY();
}

platform::IDrawSurface& QtPrintDevice::surface() {
    return *surface_;
}

void QtPrintDevice::newPage() {
    if (!device_.newPage()) {
        abortJob();
        throw PrintError(QStringLiteral("Utskriften avbröts: en ny sida kunde inte påbörjas."));
    }
    ++page_;
    setPageUnits();
}

void QtPrintDevice::end() {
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
        QtPrintDevice device(writer);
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
