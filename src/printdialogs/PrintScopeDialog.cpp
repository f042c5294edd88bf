// SPDX-License-Identifier: GPL-3.0-or-later
#include "printdialogs/PrintScopeDialog.h"

#include "platform/DialogButtons.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumora::print {

// Builds the dialog in which the sections of a print job are ticked, and words the line that tells
// where the job goes. The check boxes are the only store of the scope: setScope writes them, scope
// reads them back, and no PrintScope is kept. The dialog knows nothing of printers either. Its
// printer button only emits printerChoiceAsked, and the owner answers by passing a new text, made
// by printTargetText, to setTarget.
QString printTargetText(const PrinterChoice& choice, const QString& title) {
    // An empty printer name stands for the PDF file. With the title "Kontor" the text names
    // Kontor.pdf, the proposal the user can still change after OK.
    if (choice.printer.isEmpty())
        return QStringLiteral("Skrivs till PDF-filen %1.pdf (namn och mapp väljs efter Ok)")
            .arg(title);
    return QStringLiteral("Skrivs ut på skrivaren %1").arg(choice.printer);
}

PrintScopeDialog::PrintScopeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrnDlg"));
    setWindowTitle(QStringLiteral("Omfattning på utskrift"));
    // Replaces the window's flags as a whole, so the title bar and the close button have to be
    // named again; minimise and maximise buttons are left out.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* group = new QGroupBox(this);
    auto* boxes = new QVBoxLayout(group);
    // Creates a box and appends it to the group, so the order of the calls below is the order on
    // screen.
    const auto box = [&](const char* name, const QString& text) {
        auto* b = new QCheckBox(text, group);
        b->setObjectName(QString::fromLatin1(name));
        boxes->addWidget(b);
        return b;
    };
    overviewBox = box("overviewBox", QStringLiteral("Sammanfattning för beställare"));
    summaryBox = box("summaryBox", QStringLiteral("Sammanfattning av resultat"));
    tablesBox = box("tablesBox", QStringLiteral("Resultat i tabellform"));
    inputsBox = box("inputsBox", QStringLiteral("Indata i tabellform"));
    chartBox = box("chartBox", QStringLiteral("Resultat som stapeldiagram"));

    const auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    targetLabel = new QLabel(this);
    targetLabel->setObjectName(QStringLiteral("targetLabel"));
    targetLabel->setWordWrap(true);
    // Printer names and job titles come from outside the program; as plain text, a "<" or "&" in
    // them shows as typed and is not taken for markup.
    targetLabel->setTextFormat(Qt::PlainText);
    targetLabel->setMinimumWidth(260);
    printerButton = button("printerButton", QStringLiteral("&Skrivare..."));
    printerButton->setStatusTip(QStringLiteral("Väljer skrivaren eller PDF-fil för utskriften"));
    connect(printerButton, &QPushButton::clicked, this, &PrintScopeDialog::printerChoiceAsked);
    const platform::DialogButtons dialogButtons = platform::makeDialogButtons(*this, kHelpContext);
    okButton = dialogButtons.ok;
    cancelButton = dialogButtons.cancel;
    helpButton = dialogButtons.help;

    auto* buttons = new QHBoxLayout;
    platform::addDialogButtons(*buttons, dialogButtons);
    auto* target = new QHBoxLayout;
    target->addWidget(targetLabel, 1);
    target->addWidget(printerButton);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(target);
    layout->addLayout(buttons);
    // Keeps the dialog at its layout's size hint: it follows when setTarget brings a longer text,
    // and the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The chain runs from the boxes through the printer button to the dialog buttons. Each call
    // links one pair, so a new control has to be put in between two of them.
    setTabOrder(overviewBox, summaryBox);
    setTabOrder(summaryBox, tablesBox);
    setTabOrder(tablesBox, inputsBox);
    setTabOrder(inputsBox, chartBox);
    setTabOrder(chartBox, printerButton);
    setTabOrder(printerButton, okButton);
    setTabOrder(okButton, cancelButton);
    setTabOrder(cancelButton, helpButton);
    platform::installHelpKey(this, kHelpContext);
}

// Sets all five boxes, so a dialog that is shown again carries no tick over from its last use.
void PrintScopeDialog::setScope(const PrintScope& s) {
    overviewBox->setChecked(s.overview);
    summaryBox->setChecked(s.summary);
    tablesBox->setChecked(s.tables);
    inputsBox->setChecked(s.inputs);
    chartBox->setChecked(s.chart);
}

void PrintScopeDialog::setTarget(const QString& text) {
    targetLabel->setText(text);
    printerButton->setAccessibleDescription(text);
}

// The values go by position and must follow the order of PrintScope's fields: overview comes last
// here, though its box is first on screen. All five are bools, so a swapped pair would still
// compile.
PrintScope PrintScopeDialog::scope() const {
    return {summaryBox->isChecked(), tablesBox->isChecked(), inputsBox->isChecked(),
            chartBox->isChecked(), overviewBox->isChecked()};
}

} // namespace lumora::print
