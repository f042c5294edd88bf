// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printing commands of the main window: print (scope dialog, then the job on the chosen
// printer), print preview, printer set-up, and printing a text document (F5 in the result
// table). Failures of the printing system throw PrintError or IoError and so end the command
// in the general error report (the callers run them inside platform::runCommand).

#include "print/PrintJob.h"
#include "printdialogs/PrinterSetupDialog.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QPagedPaintDevice;
class QTextDocument;
class QWidget;

class QSettings;

namespace lumora {
class ProjectDocument;
} // namespace lumora

namespace lumora::print {

// The open project's record, shell state, terms and own data, and the outdoor records.
PrintSource currentSource(const ProjectDocument& document);

class PrintScopeDialog;

class PrintCommands {
public:
    // The key of the overview's check box in the program's options file; checked when absent.
    static constexpr const char* kOverviewKey = "Print/Overview";
    // The overview's check box as kept in `options`.
    static bool storedOverviewChoice(const QSettings& options);

    PrintCommands();
    ~PrintCommands();

    // The one instance of the running program.
    static PrintCommands& instance();
    // Routes F5 of the result table to printDocument() of the instance, and the life-cycle
    // window's print button through the printer set-up dialog to the printer chosen there.
    static void installTextPrinting();

    // Scope dialog, which names the printer or PDF file the job goes to and whose
    // "Skrivare..." runs choosePrinter(); on OK the job. The check boxes go back into the settings'
    // scope flags on OK and Cancel, but not when the job failed; the overview's box into the
    // program's options file (kOverviewKey), which keeps it from run to run.
    void print(QWidget* parent, const ProjectDocument& document);
    // Scope dialog; on OK the same pages in a print preview, whose print button runs the same
    // job as print() on the chosen printer.
    void preview(QWidget* parent, const ProjectDocument& document);
    // The printer set-up dialog; on OK (true) its choice holds for the rest of the run.
    bool choosePrinter(QWidget* parent);
    // The whole document as one job titled `title`, no dialog.
    void printDocument(QTextDocument& document, const QString& title);

    // The printer jobs go to; the printing system's default until one is chosen.
    PrinterChoice choice();
    void setChoice(const PrinterChoice& choice) { choice_ = choice; }

private:
    PrintScopeDialog& scopeDialog(QWidget* parent);
    // Scope dialog with the settings' flags; the chosen scope on OK, nothing on Cancel. The
    // flags are written back by `keepScope` once the command has not failed.
    std::optional<PrintScope> askScope(QWidget* parent, const ProjectDocument& document);
    void keepScope();
    // Runs `paint` on the chosen printer as one job named `title`; for "PDF-fil" after asking
    // for the file (a dialog over `parent`), which is then written atomically. False when the
    // user cancelled. A printer job that fails while it is painted is aborted, not sent.
    bool toChosenPrinter(const QString& title, const std::function<void(QPagedPaintDevice&)>& paint,
                         QWidget* parent = nullptr);

    // The scope dialog belongs to its parent window; one made without a parent belongs here.
    QPointer<PrintScopeDialog> scopeDialog_;
    std::unique_ptr<PrintScopeDialog> ownDialog_;
    std::optional<PrinterChoice> choice_;
    QString targetTitle_; // the job's title while the scope dialog names where it goes
};

} // namespace lumora::print
