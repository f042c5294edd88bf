// SPDX-License-Identifier: GPL-3.0-or-later
#include "printdialogs/PrinterSetupDialog.h"

#include "platform/DialogButtons.h"
#include "platform/HelpKey.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumora::print {

namespace {

// Paper sizes offered for a PDF file, which has no printer to ask.
const QPageSize::PageSizeId kPdfSizes[] = {QPageSize::A4, QPageSize::A3, QPageSize::A5,
                                           QPageSize::Letter, QPageSize::Legal};

// There is no default label, so that the compiler can warn when the enumeration gains a state. A
// value outside the four gives an empty text.
QString stateText(QPrinter::PrinterState state) {
    switch (state) {
    case QPrinter::Idle:
        return QStringLiteral("Ledig");
    case QPrinter::Active:
        return QStringLiteral("Skriver ut");
    case QPrinter::Aborted:
        return QStringLiteral("Avbruten");
    case QPrinter::Error:
        return QStringLiteral("Fel");
    }
    return {};
}

} // namespace

PrinterChoice defaultPrinterChoice() {
    // Only the printer is looked up below; pageSize keeps its initial A4, whatever paper the
    // printer itself is set to.
    PrinterChoice choice;
    choice.printer = QPrinterInfo::defaultPrinterName();
    if (choice.printer.isEmpty()) {
        const QStringList names = QPrinterInfo::availablePrinterNames();
        if (!names.isEmpty())
            choice.printer = names.first();
    }
    return choice;
}

PrinterSetupDialog::PrinterSetupDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrinterSetupDialog"));
    setWindowTitle(QStringLiteral("Välj skrivare"));

    printerCombo = new QComboBox(this);
    printerCombo->setObjectName(QStringLiteral("printerCombo"));
    printerCombo->addItems(QPrinterInfo::availablePrinterNames());
    // Added last, and setChoice counts on that place for its fallback. It also means that the list
    // is never empty, even on a computer without printers.
    printerCombo->addItem(kPdfFileChoice);
    paperCombo = new QComboBox(this);
    paperCombo->setObjectName(QStringLiteral("paperCombo"));
    propertiesLabel = new QLabel(this);
    propertiesLabel->setObjectName(QStringLiteral("propertiesLabel"));
    propertiesLabel->setTextFormat(Qt::PlainText);

    auto* printerLabel = new QLabel(QStringLiteral("&Skrivare:"), this);
    printerLabel->setBuddy(printerCombo);
    auto* paperLabel = new QLabel(QStringLiteral("&Pappersstorlek:"), this);
    paperLabel->setBuddy(paperCombo);
    auto* form = new QFormLayout;
    form->addRow(printerLabel, printerCombo);
    form->addRow(paperLabel, paperCombo);
    auto* properties = new QGroupBox(QStringLiteral("Egenskaper"), this);
    auto* propertiesLayout = new QVBoxLayout(properties);
    propertiesLayout->addWidget(propertiesLabel);

    platform::DialogButtonTexts texts;
    texts.ok = QStringLiteral("OK");
    texts.cancel = QStringLiteral("Avbryt");
    // Only OK and Cancel are taken from the result; the help context is given to installHelpKey
    // further down.
    const platform::DialogButtons dialogButtons =
        platform::makeDialogButtons(*this, std::nullopt, texts);
    okButton = dialogButtons.ok;
    cancelButton = dialogButtons.cancel;
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    platform::addDialogButtons(*buttons, dialogButtons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(properties);
    layout->addLayout(buttons);

    // Connected after the list is filled: adding the first item changes the current index, and
    // printerChanged would then have run before paperCombo existed.
    connect(printerCombo, &QComboBox::currentIndexChanged, this,
            &PrinterSetupDialog::printerChanged);
    platform::installHelpKey(this, kHelpContext);
    // The first printer was selected before the connection was made, so its paper sizes and
    // properties are filled in by hand.
    printerChanged();
}

// Rebuilds the paper list and the properties text for the selected printer, keeping the chosen
// paper if the new printer offers it too.
void PrinterSetupDialog::printerChanged() {
    const QString name = printerCombo->currentText();
    const bool pdf = name == kPdfFileChoice;
    // Has to be read before the list is cleared. During construction the list is still empty and
    // A4 is the starting point.
    const QPageSize::PageSizeId keep =
        paperCombo->count() ? static_cast<QPageSize::PageSizeId>(paperCombo->currentData().toInt())
                            : QPageSize::A4;
    paperCombo->clear();
    QList<QPageSize> sizes;
    QPrinterInfo info;
    if (!pdf) {
        info = QPrinterInfo::printerInfo(name);
        sizes = info.supportedPageSizes();
    }
    // Serves "PDF-fil" and also a printer that reports no paper sizes.
    if (sizes.isEmpty())
        for (QPageSize::PageSizeId id : kPdfSizes)
            sizes.append(QPageSize(id));
    // Custom sizes share one id, and a PrinterChoice holds nothing but the id, so they could not
    // be told apart later.
    for (const QPageSize& size : sizes)
        if (size.id() != QPageSize::Custom)
            paperCombo->addItem(size.name(), static_cast<int>(size.id()));
    // With A3 chosen and a new printer that offers only A4 and Letter, findData gives -1 and the
    // first entry, A4, is selected.
    const int keepIndex = paperCombo->findData(static_cast<int>(keep));
    paperCombo->setCurrentIndex(keepIndex >= 0 ? keepIndex : 0);

    if (pdf) {
        propertiesLabel->setText(
            QStringLiteral("Utskriften sparas som PDF-fil.\nFilens namn anges vid utskrift."));
        // For a PDF file info is still a null QPrinterInfo, with no state or model to show.
        return;
    }
    QStringList lines;
    lines << QStringLiteral("Status: ") + stateText(info.state());
    if (!info.makeAndModel().isEmpty())
        lines << QStringLiteral("Modell: ") + info.makeAndModel();
    if (!info.location().isEmpty())
        lines << QStringLiteral("Plats: ") + info.location();
    if (!info.description().isEmpty())
        lines << QStringLiteral("Beskrivning: ") + info.description();
    propertiesLabel->setText(lines.join(u'\n'));
}

void PrinterSetupDialog::setChoice(const PrinterChoice& choice) {
    const int index = choice.printer.isEmpty() ? printerCombo->findText(kPdfFileChoice)
                                               : printerCombo->findText(choice.printer);
    // A printer that is no longer listed falls back to the last entry, "PDF-fil": with two
    // printers the count is 3 and the index 2.
    printerCombo->setCurrentIndex(index >= 0 ? index : printerCombo->count() - 1);
    // Called directly because setCurrentIndex emits nothing when the index stays the same. It must
    // come before the paper is selected, since it rebuilds that list.
    printerChanged();
    // A paper the printer does not offer leaves the selection that printerChanged made.
    const int paper = paperCombo->findData(static_cast<int>(choice.pageSize));
    if (paper >= 0)
        paperCombo->setCurrentIndex(paper);
}

// The reverse of setChoice: the entry "PDF-fil" becomes an empty printer name.
PrinterChoice PrinterSetupDialog::choice() const {
    PrinterChoice c;
    const QString name = printerCombo->currentText();
    c.printer = name == kPdfFileChoice ? QString() : name;
    // The list can be empty when a printer reports nothing but custom sizes; pageSize then keeps
    // its A4.
    if (paperCombo->currentIndex() >= 0)
        c.pageSize = static_cast<QPageSize::PageSizeId>(paperCombo->currentData().toInt());
    return c;
}

} // namespace lumora::print
