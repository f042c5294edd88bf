// SPDX-License-Identifier: GPL-3.0-or-later
#include "printdialogs/PrintPreviewDialog.h"

#include "platform/HelpKey.h"
#include "platform/Platform.h"

#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumora::print {

namespace {

// Builds the preview window, a row of buttons over Qt's QPrintPreviewWidget, and ties it to two
// callbacks handed to the constructor. The widget emits paintRequested when it needs its pages,
// and paint_ draws them on the printer it passes along. Page turns and changes in the widget end
// in showPageNumber, which rewrites the label from the widget's own state, so no page number is
// kept here. The print button goes to printNow, which runs print_ and closes the dialog only when
// a job ran.
QPushButton* addButton(QHBoxLayout* row, QWidget* parent, const char* name, const QString& text,
                       const QString& hint) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setStatusTip(hint);
    button->setToolTip(hint);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter would then press one
    // of them, perhaps the print button.
    button->setAutoDefault(false);
    row->addWidget(button);
    return button;
}

} // namespace

PrintPreviewDialog::PrintPreviewDialog(QPrinter& printer, std::function<void(QPrinter&)> paint,
                                       std::function<bool()> print, QWidget* parent)
    : QDialog(parent), paint_(std::move(paint)), print_(std::move(print)) {
    setObjectName(QStringLiteral("PrintPreviewDialog"));
    setWindowTitle(QStringLiteral("Förhandsgranska"));

    auto* bar = new QHBoxLayout;
    printButton = addButton(bar, this, "printButton", QStringLiteral("Skriv &ut..."),
                            QStringLiteral("Skriver ut sidorna på den valda skrivaren."));
    bar->addSpacing(12);
    previousButton = addButton(bar, this, "previousButton", QStringLiteral("&Föregående sida"),
                               QStringLiteral("Visar föregående sida."));
    nextButton = addButton(bar, this, "nextButton", QStringLiteral("&Nästa sida"),
                           QStringLiteral("Visar nästa sida."));
    pageLabel = new QLabel(this);
    pageLabel->setObjectName(QStringLiteral("pageLabel"));
    bar->addWidget(pageLabel);
    bar->addSpacing(12);
    zoomInButton = addButton(bar, this, "zoomInButton", QStringLiteral("För&stora"),
                             QStringLiteral("Förstorar sidan."));
    zoomOutButton = addButton(bar, this, "zoomOutButton", QStringLiteral("För&minska"),
                              QStringLiteral("Förminskar sidan."));
    fitPageButton = addButton(bar, this, "fitPageButton", QStringLiteral("&Hela sidan"),
                              QStringLiteral("Visar hela sidan i fönstret."));
    fitWidthButton = addButton(bar, this, "fitWidthButton", QStringLiteral("Sid&bredd"),
                               QStringLiteral("Visar sidan över fönstrets bredd."));
    bar->addStretch(1);
    closeButton = addButton(bar, this, "closeButton", QStringLiteral("St&äng"),
                            QStringLiteral("Stänger förhandsgranskningen."));

    // The widget keeps the pointer to the caller's printer and does not own it, so the printer has
    // to outlive this dialog.
    previewWidget = new QPrintPreviewWidget(&printer, this);
    previewWidget->setObjectName(QStringLiteral("previewWidget"));
    previewWidget->fitInView();
    // The toolkit's page view inside is what the focus reaches: it needs a name.
    for (QGraphicsView* pages : previewWidget->findChildren<QGraphicsView*>())
        pages->setAccessibleName(QStringLiteral("Sidor"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(previewWidget, 1);

    // Connected before the dialog is shown, since the widget asks for its pages when it first
    // appears. runCommand stands between because an exception from paint_ must not travel up
    // through Qt's signal code.
    connect(previewWidget, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* target) {
        platform::runCommand([this, target] { paint_(*target); });
    });
    // Covers changes made without the paging buttons, such as scrolling to another page or the
    // pages having been generated.
    connect(previewWidget, &QPrintPreviewWidget::previewChanged, this,
            &PrintPreviewDialog::showPageNumber);
    connect(printButton, &QPushButton::clicked, this, &PrintPreviewDialog::printNow);
    // No range check is needed here: setCurrentPage ignores a number outside 1 to pageCount. On
    // page 1 this asks for page 0, and the view and the label stay as they are.
    connect(previousButton, &QPushButton::clicked, this, [this] {
        previewWidget->setCurrentPage(previewWidget->currentPage() - 1);
        showPageNumber();
    });
    connect(nextButton, &QPushButton::clicked, this, [this] {
        previewWidget->setCurrentPage(previewWidget->currentPage() + 1);
        showPageNumber();
    });
    // The lambda drops the checked flag that clicked carries. Connected directly, that bool would
    // become zoomIn's factor, 0 instead of its default 1.1; the same holds for zoomOut below.
    connect(zoomInButton, &QPushButton::clicked, previewWidget,
            [this] { previewWidget->zoomIn(); });
    connect(zoomOutButton, &QPushButton::clicked, previewWidget,
            [this] { previewWidget->zoomOut(); });
    connect(fitPageButton, &QPushButton::clicked, previewWidget, &QPrintPreviewWidget::fitInView);
    connect(fitWidthButton, &QPushButton::clicked, previewWidget, &QPrintPreviewWidget::fitToWidth);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    platform::installHelpKey(this, kHelpContext);
    printButton->setFocus();
    resize(820, 900);
}

void PrintPreviewDialog::printNow() {
    // Stays false both when print_ returns false and when it throws inside runCommand, so either
    // way the preview remains open for another try.
    bool printed = false;
    platform::runCommand([this, &printed] { printed = print_(); });
    if (printed)
        accept();
}

// QPrintPreviewWidget counts pages from 1, so its number is shown unchanged: the third of five
// pages reads "Sida 3 av 5".
void PrintPreviewDialog::showPageNumber() {
    pageLabel->setText(QStringLiteral("Sida %1 av %2")
                           .arg(previewWidget->currentPage())
                           .arg(previewWidget->pageCount()));
}

} // namespace lumora::print
