// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Omfattning på utskrift": which sections the print command prints: the client's overview
// and the four sections of the calculation.

#include "print/PrintJob.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace lumora::print {

class PrintScopeDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 500;

    explicit PrintScopeDialog(QWidget* parent = nullptr);

    void setScope(const PrintScope& scope);
    PrintScope scope() const;

private:
    QCheckBox* overviewBox;    // the client's overview
    QCheckBox* summaryBox;     // summary page
    QCheckBox* tablesBox;      // result tables
    QCheckBox* inputsBox;      // input page (and outdoor page)
    QCheckBox* chartBox;       // bar chart page
    QPushButton* okButton;     // OK
    QPushButton* cancelButton; // Cancel
    QPushButton* helpButton;   // Help
};

} // namespace lumora::print
