// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Välj skrivare": the printer every print job of the run goes to, among the printing system's
// printers and "PDF-fil" (a file name is asked for when printing), with the paper size and
// what the printing system tells about the printer.

#include <QDialog>
#include <QPageSize>
#include <QString>

class QComboBox;
class QLabel;
class QPushButton;

namespace lumora::print {

// The printer chosen for the run.
struct PrinterChoice {
    QString printer; // a printing system queue; empty: "PDF-fil"
    QPageSize::PageSizeId pageSize = QPageSize::A4;
    bool operator==(const PrinterChoice&) const = default;
};

inline const QString kPdfFileChoice = QStringLiteral("PDF-fil");

// The printing system's default printer, or its first one; "PDF-fil" when it has none.
PrinterChoice defaultPrinterChoice();

class PrinterSetupDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 18;

    explicit PrinterSetupDialog(QWidget* parent = nullptr);

    void setChoice(const PrinterChoice& choice);
    PrinterChoice choice() const;

private:
    void printerChanged();

    QComboBox* printerCombo;
    QComboBox* paperCombo;
    QLabel* propertiesLabel;
    QPushButton* okButton;
    QPushButton* cancelButton;
};

} // namespace lumora::print
