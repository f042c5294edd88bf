// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Omfattning på utskrift": which sections the print command prints (the client's overview
// and the four sections of the calculation) and where it prints them, with a way to choose
// another printer.

#include "print/PrintJob.h"
#include "printdialogs/PrinterSetupDialog.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace lumora::print {

// Where a job titled `title` goes, as the scope dialog says it: the printer's queue, or for
// "PDF-fil" the file name proposed when the file is asked for after OK.
QString printTargetText(const PrinterChoice& choice, const QString& title);

class PrintScopeDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 500;

    explicit PrintScopeDialog(QWidget* parent = nullptr);

    void setScope(const PrintScope& scope);
    PrintScope scope() const;
    // The text that names where the job goes (printTargetText); also the description a screen
    // reader gives of "Skrivare...".
    void setTarget(const QString& text);

signals:
    // "Skrivare..." was pressed: the owner runs the printer choice and sets the new target.
    void printerChoiceAsked();

private:
    QCheckBox* overviewBox;     // the client's overview
    QCheckBox* summaryBox;      // summary page
    QCheckBox* tablesBox;       // result tables
    QCheckBox* inputsBox;       // input page (and outdoor page)
    QCheckBox* chartBox;        // bar chart page
    QLabel* targetLabel;        // where the job goes
    QPushButton* printerButton; // the printer choice
    QPushButton* okButton;      // OK
    QPushButton* cancelButton;  // Cancel
    QPushButton* helpButton;    // Help
};

} // namespace lumora::print
