// SPDX-License-Identifier: GPL-3.0-or-later
#include "printdialogs/PrintCommands.h"

#include "core/AtomicFile.h"
#include "core/ProjectDocument.h"
#include "core/SettingsRecord.h"
#include "core/Version.h"
#include "model/OutdoorRecord.h"
#include "platform/Platform.h"
#include "printdialogs/PrintPreviewDialog.h"
#include "printdialogs/PrintScopeDialog.h"
#include "printdialogs/QtPrintDevice.h"
#include "results/LifeCycleWindow.h"
#include "results/ResultTableWindow.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QTextDocument>

namespace lumora::print {

// Carries the print and preview commands from the scope dialog to a printer, a PDF file or the
// preview. askScope fills the dialog from the stored settings, currentSource gathers what a job
// prints, and toChosenPrinter opens the device and hands it to a paint callback; text documents
// and the life cycle window go through the same last step. The single PrintCommands instance keeps
// the printer choice between commands. A PrintSource points into the document and the outdoor
// records, so it is built for each job and must not outlive them.
PrintSource currentSource(const ProjectDocument& document) {
    PrintSource source{
        document.record(), document.state().Outdoor, document.state().FileName, {}, {}};
    for (int n = 1; n <= 6; ++n)
        source.outdoorRecords[static_cast<size_t>(n - 1)] = &outdoorRecord(n);
    source.lifeCycle = LifeCycleWindow::openingOptions(document);
    source.data = &document.data();
    return source;
}

PrintCommands::PrintCommands() = default;
PrintCommands::~PrintCommands() = default;

// Without a stored value the overview counts as chosen.
bool PrintCommands::storedOverviewChoice(const QSettings& options) {
    return options.value(QLatin1String(kOverviewKey), true).toBool();
}

// Created at first use and kept until the program ends, which is why a printer choice lasts from
// one command to the next.
PrintCommands& PrintCommands::instance() {
    static PrintCommands commands;
    return commands;
}

// Hands the two result windows their print handlers, so it has to run before they can print. Text
// documents go straight to the current printer; the life cycle window asks for a printer first,
// and cancelling that prints nothing.
void PrintCommands::installTextPrinting() {
    ResultTableWindow::setPrintTextHandler([](QTextDocument& document, const QString& title) {
        instance().printDocument(document, title);
    });
    LifeCycleWindow::setPrintHandler([](QWidget* parent, const QString& title,
                                        const std::function<void(QPagedPaintDevice&)>& paint) {
        if (instance().choosePrinter(parent))
            instance().toChosenPrinter(title, paint, parent);
    });
}

// The default is looked up at the first request. The result is a copy, so a job that has taken its
// choice is not affected by a later change.
PrinterChoice PrintCommands::choice() {
    if (!choice_)
        choice_ = defaultPrinterChoice();
    return *choice_;
}

PrintScopeDialog& PrintCommands::scopeDialog(QWidget* parent) {
    // Made once and refilled at every use; a new parent (another main window in tests) gets a
    // new dialog.
    if (!scopeDialog_ || scopeDialog_->parentWidget() != parent) {
        // A dialog without a parent is owned by ownDialog_, one with a parent by that parent
        // through Qt. scopeDialog_ just points at whichever is in use.
        ownDialog_.reset();
        if (parent) {
            scopeDialog_ = new PrintScopeDialog(parent);
        } else {
            ownDialog_ = std::make_unique<PrintScopeDialog>();
            scopeDialog_ = ownDialog_.get();
        }
        PrintScopeDialog* dialog = scopeDialog_;
        // The same choice as Arkiv > Välj skrivare, over the scope dialog; print and preview
        // then go to it.
        QObject::connect(dialog, &PrintScopeDialog::printerChoiceAsked, dialog, [this, dialog] {
            platform::runCommand([&] {
                if (choosePrinter(dialog))
                    dialog->setTarget(printTargetText(choice(), targetTitle_));
            });
        });
    }
    return *scopeDialog_;
}

std::optional<PrintScope> PrintCommands::askScope(QWidget* parent,
                                                  const ProjectDocument& document) {
    PrintScopeDialog& dialog = scopeDialog(parent);
    const SettingsRecord& s = settingsRecord();
    const bool overview = storedOverviewChoice(*LifeCycleWindow::optionsFile());
    dialog.setScope({s.PrintSummary(), s.PrintTables(), s.PrintInputs(), s.PrintChart(), overview});
    // Kept in a member because the dialog is reused: its printer button reads the title when
    // pressed and must find that of the current document.
    targetTitle_ = jobTitle(currentSource(document));
    dialog.setTarget(printTargetText(choice(), targetTitle_));
    if (platform::execDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.scope();
}

// Reads the dialog itself, not the result of askScope, so the sections ticked are stored after a
// cancel too. askScope must have run before, or there is no dialog to read.
void PrintCommands::keepScope() {
    const PrintScope scope = scopeDialog_->scope();
    SettingsRecord& s = settingsRecord();
    s.setPrintSummary(scope.summary);
    s.setPrintTables(scope.tables);
    s.setPrintInputs(scope.inputs);
    s.setPrintChart(scope.chart);
    // The settings record holds only the four sections of the calculation.
    LifeCycleWindow::optionsFile()->setValue(QLatin1String(kOverviewKey), scope.overview);
}

void PrintCommands::print(QWidget* parent, const ProjectDocument& document) {
    if (const auto scope = askScope(parent, document)) {
        const PrintSource source = currentSource(document);
        // The callback refers to scope and source by reference; that holds because toChosenPrinter
        // paints before it returns.
        toChosenPrinter(jobTitle(source), [&](QPagedPaintDevice& device) {
            QtPrintDevice printer(device);
            runPrintJob(printer, *scope, source);
        });
    }
    keepScope();
}

void PrintCommands::preview(QWidget* parent, const ProjectDocument& document) {
    const auto scope = askScope(parent, document);
    // Stands before the early return so that the ticks are stored when the dialog is cancelled as
    // well.
    keepScope();
    if (!scope)
        return;
    const PrintSource source = currentSource(document);
    const PrinterChoice chosen = choice();
    const auto paintJob = [&](QPagedPaintDevice& device) {
        QtPrintDevice printer(device);
        runPrintJob(printer, *scope, source);
    };
    QPrinter printer(QPrinter::HighResolution);
    if (!chosen.printer.isEmpty()) {
        // An empty name (PDF output) or a printer that is no longer found leaves the QPrinter on
        // its default; the preview still opens with the chosen page size.
        const QPrinterInfo info = QPrinterInfo::printerInfo(chosen.printer);
        if (!info.isNull())
            printer.setPrinterName(info.printerName());
    }
    // The same resolution as in toChosenPrinter, so that the preview and the printout are laid out
    // on the same grid.
    printer.setResolution(kPrintDpi);
    printer.setDocName(jobTitle(source));
    printer.setPageSize(QPageSize(chosen.pageSize));
    // The print button runs the same job as the print command, on the chosen printer.
    PrintPreviewDialog* shown = nullptr;
    // The print callback needs the dialog as parent, but the dialog does not exist until this
    // constructor has run. It therefore captures the pointer by reference, and the pointer is set
    // before the dialog is shown.
    PrintPreviewDialog dialog(
        printer, [&](QPrinter& target) { paintJob(target); },
        [&] { return toChosenPrinter(jobTitle(source), paintJob, shown); }, parent);
    shown = &dialog;
    platform::execDialog(dialog);
}

bool PrintCommands::choosePrinter(QWidget* parent) {
    PrinterSetupDialog dialog(parent);
    dialog.setChoice(choice());
    if (platform::execDialog(dialog) != QDialog::Accepted)
        return false;
    // Reached on acceptance alone, so a cancelled dialog leaves the earlier choice in force.
    choice_ = dialog.choice();
    return true;
}

void PrintCommands::printDocument(QTextDocument& document, const QString& title) {
    toChosenPrinter(title, [&](QPagedPaintDevice& device) { document.print(&device); });
}

// An empty printer name means output to a PDF file. The result is false when the file dialog is
// cancelled; a missing or failing printer is reported by a PrintError instead.
bool PrintCommands::toChosenPrinter(const QString& title,
                                    const std::function<void(QPagedPaintDevice&)>& paint,
                                    QWidget* parent) {
    const PrinterChoice chosen = choice();
    if (chosen.printer.isEmpty()) {
        platform::FileDialogOptions options;
        options.kind = platform::FileKind::PdfOrImage;
        options.caption = QStringLiteral("Skriv ut till PDF-fil");
        options.filter = QStringLiteral("PDF-fil (*.pdf)");
        options.defaultSuffix = QStringLiteral("pdf");
        options.fileName = title + QStringLiteral(".pdf");
        const QString path = platform::saveFileName(parent, options);
        if (path.isEmpty())
            return false;
        // The PDF is built in memory and written in one step afterwards, so a paint callback that
        // throws leaves an existing file at that path untouched.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The inner block ends the writer before the buffer is read, so that its output is
            // complete by then.
            QPdfWriter writer(&buffer);
            writer.setResolution(kPrintDpi);
            writer.setTitle(title);
            writer.setCreator(QStringLiteral("Lumora ") + QLatin1String(kLumoraVersion));
            writer.setPageLayout(QPageLayout(QPageSize(chosen.pageSize), QPageLayout::Portrait,
                                             QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter));
            paint(writer);
        }
        writeFileAtomically(path, buffer.data().constData(), buffer.data().size());
        return true;
    }
    const QPrinterInfo info = QPrinterInfo::printerInfo(chosen.printer);
    // The choice is only a name, and the printer may have been removed since it was made.
    if (info.isNull())
        throw PrintError(QStringLiteral("Skrivaren \"%1\" finns inte.").arg(chosen.printer));
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setResolution(kPrintDpi);
    printer.setDocName(title);
    printer.setPageSize(QPageSize(chosen.pageSize));
    paint(printer);
    // The paint callback returns nothing, so the printer's state afterwards is what tells whether
    // the job failed.
    if (printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted)
        throw PrintError(
            QStringLiteral("Skrivaren \"%1\" tog inte emot utskriften.").arg(chosen.printer));
    return true;
}

} // namespace lumora::print
