/*
 * Builds the small modal-style form where the user ticks the sections to print, and translates
 * between its ticks and a PrintScope. The caller fills the ticks with setScope(), shows the dialog
 * and reads scope() afterwards. The ticks are the only state: scope() reports them whichever
 * button closed the dialog, so the caller must check the dialog's result before using them.
 */
#include "print/PrintScopeDialog.h"

#include "platform/HelpKey.h"
#include "platform/Platform.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lumora::print {

PrintScopeDialog::PrintScopeDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrnDlg"));
    setWindowTitle(QStringLiteral("Omfattning på utskrift"));
    // This replaces the whole set of window flags, so a hint not named here is gone.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* group = new QGroupBox(this);
    auto* boxes = new QVBoxLayout(group);
    // The boxes stand in the order of these calls, and start unticked until setScope() is called.
    const auto box = [&](const char* name, const QString& text) {
        auto* b = new QCheckBox(text, group);
        b->setObjectName(QString::fromLatin1(name));
        boxes->addWidget(b);
        return b;
    };
    CheckBox1 = box("CheckBox1", QStringLiteral("Sammanfattning av resultat"));
    CheckBox2 = box("CheckBox2", QStringLiteral("Resultat i tabellform"));
    CheckBox3 = box("CheckBox3", QStringLiteral("Indata i tabellform"));
    CheckBox4 = box("CheckBox4", QStringLiteral("Resultat som stapeldiagram"));

    const auto button = [&](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    BitBtn1 = button("BitBtn1", QStringLiteral("&Ok"));
    BitBtn2 = button("BitBtn2", QStringLiteral("&Avbryt"));
    BitBtn3 = button("BitBtn3", QStringLiteral("&Hjälp"));
    BitBtn1->setDefault(true);
    // Ok and Avbryt only end the dialog with a result; nothing is stored here. Help is tied to
    // neither, so it leaves the dialog open.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this,
            [] { platform::runCommand([] { platform::showHelp(kHelpContext); }); });

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);
    // The window takes the size its contents ask for, so a longer label widens it and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Each call places its second widget right after its first, so the pairs must run in sequence
    // to form one chain.
    setTabOrder(CheckBox1, CheckBox2);
    setTabOrder(CheckBox2, CheckBox3);
    setTabOrder(CheckBox3, CheckBox4);
    setTabOrder(CheckBox4, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);
    setTabOrder(BitBtn2, BitBtn3);
    platform::installHelpKey(this, kHelpContext);
}

void PrintScopeDialog::setScope(const PrintScope& s) {
    CheckBox1->setChecked(s.summary);
    CheckBox2->setChecked(s.tables);
    CheckBox3->setChecked(s.inputs);
    CheckBox4->setChecked(s.chart);
}

PrintScope PrintScopeDialog::scope() const {
    // The values are matched by position: their order must follow the members of PrintScope,
    // summary, tables, inputs, chart.
    return {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(),
            CheckBox4->isChecked()};
}

} // namespace lumora::print
