// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/DefaultValuesDialog.h"

#include "core/NumberFormat.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/NamedControls.h"
#include "platform/DialogButtons.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdint>
#include <limits>

namespace lumora {

namespace {

// Builds the form for the default values and carries them as texts: setValues puts them into the
// fields and values reads them back, with no conversion on the way. The range check waits until
// accept, which reads the three whole-number fields in turn and keeps the dialog open at the first
// one outside 0..65535. The energy price is instead filtered while it is typed.
constexpr std::int64_t kMaxU16 = std::numeric_limits<std::uint16_t>::max();

// Hands the edit back, so that a field can be created, named and assigned in one expression.
QLineEdit* setUpEdit(QLineEdit* edit, const QString& name, const QString& hint) {
    edit->setObjectName(name);
    edit->setStatusTip(hint);
    return edit;
}

// A whole number outside 0..65535, including one too long to be read at all (the reading
// then stops at a digit rather than at something that is no digit).
bool outsideU16(const QString& text) {
    const IntReading v = readInt(text);
    if (v.ok())
        return v.value < 0 || v.value > kMaxU16;
    // The code is a 1-based position and the index 0-based. If the reading of "12x" stops at the
    // x, the code is 3 and the index 2; x is no digit, so the text does not count as out of range.
    // An index at the end of the text is not read.
    const qsizetype at = v.code - 1;
    return at < text.size() && text[at] >= u'0' && text[at] <= u'9';
}

} // namespace

// The field name opens the sentence, which is why accept passes definite forms such as
// "Brinntiden".
QString defaultsRangeMessage(const QString& field) {
    return QStringLiteral("%1 måste vara ett heltal mellan 0 och 65535.").arg(field);
}

DefaultValuesDialog::DefaultValuesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DefaultValuesDialog"));
    setWindowTitle(QStringLiteral("Inställning av standardvärden"));
    // This call replaces the whole set of window flags, so a title bar button that is not listed
    // here is not asked for.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    energyPriceEdit = new FilteredEdit(this);
    // Typing "1,25" here gives "1.25". The other fields are plain line edits and take any
    // character.
    energyPriceEdit->setRule(decimalRule());
    setUpEdit(energyPriceEdit, QStringLiteral("energyPriceEdit"),
              QStringLiteral("Standardförslag till energipris."));
    burningTimeEdit = setUpEdit(new QLineEdit(this), QStringLiteral("burningTimeEdit"),
                                QStringLiteral("Standardförslag för årlig brinntid."));
    writeOffEdit = setUpEdit(new QLineEdit(this), QStringLiteral("writeOffEdit"),
                             QStringLiteral("Standardförslag för avskrivningstid."));
    rateEdit = setUpEdit(new QLineEdit(this), QStringLiteral("rateEdit"),
                         QStringLiteral("Standardförslag för kalkylränta."));
    lampChangeEdit =
        setUpEdit(new QLineEdit(this), QStringLiteral("lampChangeEdit"),
                  QStringLiteral("Standardförslag för arbetskostnad att byta en lampa."));
    cleaningEdit = setUpEdit(new QLineEdit(this), QStringLiteral("cleaningEdit"),
                             QStringLiteral("Standardförslag för rengöring av en armatur."));
    cleaningIntervalEdit =
        setUpEdit(new QLineEdit(this), QStringLiteral("cleaningIntervalEdit"),
                  QStringLiteral("Standardförslag för antal månader mellan armaturrengöringarna."));
    designerEdit = setUpEdit(new QLineEdit(this), QStringLiteral("designerEdit"),
                             QStringLiteral("Standardprojektör"));
    // Unlike the typing limit of a FilteredEdit, this maximum also cuts text set by the program: a
    // longer name is shortened as soon as setValues shows it.
    designerEdit->setMaxLength(40);

    auto* grid = new QGridLayout;
    int row = 0;
    // The rows follow the order in which the edits were created, which is also Qt's default tab
    // order. The letters marked with & differ from row to row; a repeated one would make the
    // shortcut ambiguous.
    auto addRow = [&](const QString& name, const QString& caption, QLineEdit* field) {
        addLabelledRow(*grid, row, this, caption, field, name);
    };
    addRow(QStringLiteral("energyPriceLabel"), QStringLiteral("&Energipris ( kr/kWh )"),
           energyPriceEdit);
    addRow(QStringLiteral("burningTimeLabel"), QStringLiteral("&Brinntid ( tim )"),
           burningTimeEdit);
    addRow(QStringLiteral("writeOffLabel"), QStringLiteral("&Avskrivningstid ( år )"),
           writeOffEdit);
    addRow(QStringLiteral("rateLabel"), QStringLiteral("&Ränta ( % )"), rateEdit);
    addRow(QStringLiteral("lampChangeLabel"), QStringLiteral("&Lampbyte ( kr/st )"),
           lampChangeEdit);
    addRow(QStringLiteral("cleaningLabel"), QStringLiteral("Ar&maturengöring ( kr / st )"),
           cleaningEdit);
    addRow(QStringLiteral("cleaningIntervalLabel"), QStringLiteral("Rengörings&termin (mån )"),
           cleaningIntervalEdit);
    addRow(QStringLiteral("designerLabel"), QStringLiteral("&Projektör:"), designerEdit);

    platform::DialogButtonTexts texts;
    texts.cancel = QStringLiteral("Avbryt");
    const platform::DialogButtons dialogButtons =
        platform::makeDialogButtons(*this, kDefaultValuesHelpContext, texts);
    okButton = dialogButtons.ok;
    cancelButton = dialogButtons.cancel;
    helpButton = dialogButtons.help;
    platform::installHelpKey(this, kDefaultValuesHelpContext);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    platform::addDialogButtons(*buttons, dialogButtons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    // The window takes the size the layout asks for and follows it, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// setText does not pass the character rule, so a stored energy price appears exactly as it was
// given.
void DefaultValuesDialog::setValues(const DefaultValues& v) {
    energyPriceEdit->setText(v.energyPrice);
    burningTimeEdit->setText(v.burningTime);
    writeOffEdit->setText(v.writeOff);
    rateEdit->setText(v.rate);
    lampChangeEdit->setText(v.lampChange);
    cleaningEdit->setText(v.cleaning);
    cleaningIntervalEdit->setText(v.cleaningInterval);
    designerEdit->setText(v.designer);
}

DefaultValues DefaultValuesDialog::values() const {
    // The texts are matched by position: their order must stay that of the members of
    // DefaultValues, because two swapped texts would still compile.
    return {energyPriceEdit->text(),      burningTimeEdit->text(),
            writeOffEdit->text(),         rateEdit->text(),
            lampChangeEdit->text(),       cleaningEdit->text(),
            cleaningIntervalEdit->text(), designerEdit->text()};
}

void DefaultValuesDialog::accept() {
    const struct {
        QLineEdit* edit;
        QString field;
    } wholeFields[] = {{burningTimeEdit, QStringLiteral("Brinntiden")},
                       {writeOffEdit, QStringLiteral("Avskrivningstiden")},
                       {cleaningIntervalEdit, QStringLiteral("Rengöringsterminen")}};
    // Stops at the first field out of range, so one message is shown per OK. With 70000 as burning
    // time, the message comes first, then the field gets the focus with its text selected, ready
    // to be overtyped.
    for (const auto& f : wholeFields) {
        if (outsideU16(f.edit->text())) {
            platform::showMessage(defaultsRangeMessage(f.field));
            f.edit->setFocus();
            f.edit->selectAll();
            return;
        }
    }
    QDialog::accept();
}

} // namespace lumora
