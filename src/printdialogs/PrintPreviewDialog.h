// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Förhandsgranska": the pages of a print job on screen, with page and zoom buttons, and a
// print button that runs the program's own job (the same as Arkiv > Utskrift, on the chosen
// printer) instead of the toolkit's print dialog.

#include <QDialog>
#include <functional>

class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QPushButton;

namespace lumora::print {

class PrintPreviewDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 905;

    // `paint` draws the pages on the preview's printer; `print` runs the job on the chosen
    // printer and says whether it ran (false: the user cancelled it). Both run inside
    // platform::runCommand: a failure reaches the error report and the preview stays open.
    // After a print that ran, the preview closes.
    PrintPreviewDialog(QPrinter& printer, std::function<void(QPrinter&)> paint,
                       std::function<bool()> print, QWidget* parent = nullptr);

    QPrintPreviewWidget* previewWidget;
    QPushButton* printButton;
    QPushButton* previousButton;
    QPushButton* nextButton;
    QPushButton* zoomInButton;
    QPushButton* zoomOutButton;
    QPushButton* fitPageButton;
    QPushButton* fitWidthButton;
    QPushButton* closeButton;
    QLabel* pageLabel;

private:
    void printNow();
    void showPageNumber();

    std::function<void(QPrinter&)> paint_;
    std::function<bool()> print_;
};

} // namespace lumora::print
