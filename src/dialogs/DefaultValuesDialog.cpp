#include "dialogs/DefaultValuesDialog.h"

#include "core/NumberFormat.h"
#include "core/SettingsRecord.h"
#include "dialogs/FilteredEdit.h"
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

constexpr std::int64_t kMaxU16 = std::numeric_limits<std::uint16_t>::max();

QLineEdit* setUpEdit(QLineEdit* edit, const char* name, const QString& hint) {
    edit->setObjectName(QLatin1String(name));
    edit->setStatusTip(hint);
    return edit;
}

// A whole-number field's value when it holds a number that fits 16 bits.
std::optional<std::uint16_t> readU16(const QString& text) {
    const IntReading v = readInt(text);
    if (!v.ok() || v.value < 0 || v.value > kMaxU16)
        return std::nullopt;
    return static_cast<std::uint16_t>(v.value);
}

// A whole number outside 0..65535, including one too long to be read at all (the reading
// then stops at a digit rather than at something that is no digit).
bool outsideU16(const QString& text) {
    const IntReading v = readInt(text);
    if (v.ok())
        return v.value < 0 || v.value > kMaxU16;
    const qsizetype at = v.code - 1;
    return at < text.size() && text[at] >= u'0' && text[at] <= u'9';
}

} // namespace

QString defaultsRangeMessage(const QString& field) {
    return QStringLiteral("%1 måste vara ett heltal mellan 0 och 65535.").arg(field);
}

DefaultValuesDialog::DefaultValuesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("DefaultValuesDialog"));
    setWindowTitle(QStringLiteral("Inställning av standardvärden"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    energyPriceEdit = new FilteredEdit(this);
    energyPriceEdit->setRule(decimalRule());
    setUpEdit(energyPriceEdit, "energyPriceEdit",
              QStringLiteral("Standardförslag till energipris."));
    burningTimeEdit = setUpEdit(new QLineEdit(this), "burningTimeEdit",
                                QStringLiteral("Standardförslag för årlig brinntid."));
    writeOffEdit = setUpEdit(new QLineEdit(this), "writeOffEdit",
                             QStringLiteral("Standardförslag för avskrivningstid."));
    rateEdit = setUpEdit(new QLineEdit(this), "rateEdit",
                         QStringLiteral("Standardförslag för kalkylränta."));
    lampChangeEdit =
        setUpEdit(new QLineEdit(this), "lampChangeEdit",
                  QStringLiteral("Standardförslag för arbetskostnad att byta en lampa."));
    cleaningEdit = setUpEdit(new QLineEdit(this), "cleaningEdit",
                             QStringLiteral("Standardförslag för rengöring av en armatur."));
    cleaningIntervalEdit =
        setUpEdit(new QLineEdit(this), "cleaningIntervalEdit",
                  QStringLiteral("Standardförslag för antal månader mellan armaturrengöringarna."));
    designerEdit =
        setUpEdit(new QLineEdit(this), "designerEdit", QStringLiteral("Standardprojektör"));
    designerEdit->setMaxLength(40);

    auto* grid = new QGridLayout;
    int row = 0;
    auto addRow = [&](const char* name, const QString& caption, QLineEdit* field) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QLatin1String(name));
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    addRow("energyPriceLabel", QStringLiteral("&Energipris ( kr/kWh )"), energyPriceEdit);
    addRow("burningTimeLabel", QStringLiteral("&Brinntid ( tim )"), burningTimeEdit);
    addRow("writeOffLabel", QStringLiteral("&Avskrivningstid ( år )"), writeOffEdit);
    addRow("rateLabel", QStringLiteral("&Ränta ( % )"), rateEdit);
    addRow("lampChangeLabel", QStringLiteral("&Lampbyte ( kr/st )"), lampChangeEdit);
    addRow("cleaningLabel", QStringLiteral("Ar&maturengöring ( kr / st )"), cleaningEdit);
    addRow("cleaningIntervalLabel", QStringLiteral("Rengörings&termin (mån )"),
           cleaningIntervalEdit);
    addRow("designerLabel", QStringLiteral("&Projektör:"), designerEdit);

    okButton = new QPushButton(QStringLiteral("&Ok"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setDefault(true);
    cancelButton = new QPushButton(QStringLiteral("Avbryt"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    helpButton = new QPushButton(QStringLiteral("&Hjälp"), this);
    helpButton->setObjectName(QStringLiteral("helpButton"));
    connect(okButton, &QPushButton::clicked, this, &DefaultValuesDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this,
            [] { platform::runCommand([] { platform::showHelp(kDefaultValuesHelpContext); }); });
    platform::installHelpKey(this, kDefaultValuesHelpContext);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DefaultValuesDialog::fillFromSettings() {
    const SettingsRecord& s = settingsRecord();
    energyPriceEdit->setText(formatFixed(s.EnergyPrice(), 8, 2));
    burningTimeEdit->setText(formatInt(s.BurningTime()));
    writeOffEdit->setText(formatInt(s.WriteOff()));
    rateEdit->setText(formatFixed(s.Rate(), 8, 2));
    lampChangeEdit->setText(formatFixed(s.LampChange(), 8, 2));
    cleaningEdit->setText(formatFixed(s.LumCleaning(), 8, 2));
    cleaningIntervalEdit->setText(formatInt(s.MaintTermin()));
    designerEdit->setText(s.Designer());
}

void DefaultValuesDialog::storeIntoSettings() {
    SettingsRecord& s = settingsRecord();
    bool allValid = true;
    auto real = [&](QLineEdit* edit) {
        const RealReading v = readReal(edit->text());
        allValid = allValid && v.ok();
        return v.ok() ? v.value : 0.0;
    };
    // A number that does not fit 16 bits counts as unreadable too, rather than wrapping:
    // OK refuses such values, so only a caller that skips OK meets this.
    auto whole = [&](QLineEdit* edit) {
        const auto v = readU16(edit->text());
        allValid = allValid && v.has_value();
        return v.value_or(0);
    };
    s.setEnergyPrice(real(energyPriceEdit));
    s.setBurningTime(whole(burningTimeEdit));
    s.setWriteOff(whole(writeOffEdit));
    s.setRate(real(rateEdit));
    s.setLampChange(real(lampChangeEdit));
    s.setLumCleaning(real(cleaningEdit));
    s.setMaintTermin(whole(cleaningIntervalEdit));
    s.setDesigner(designerEdit->text());
    if (!allValid)
        platform::showMessage(QStringLiteral("Något värde är felaktigt angett.") + QChar(u'\r') +
                              QStringLiteral("Det kommer att sättas till noll"));
}

void DefaultValuesDialog::accept() {
    const struct {
        QLineEdit* edit;
        const char* field;
    } wholeFields[] = {{burningTimeEdit, "Brinntiden"},
                       {writeOffEdit, "Avskrivningstiden"},
                       {cleaningIntervalEdit, "Rengöringsterminen"}};
    for (const auto& f : wholeFields) {
        if (outsideU16(f.edit->text())) {
            platform::showMessage(defaultsRangeMessage(QString::fromUtf8(f.field)));
            f.edit->setFocus();
            f.edit->selectAll();
            return;
        }
    }
    QDialog::accept();
}

void DefaultValuesDialog::showEvent(QShowEvent* event) {
    fillFromSettings();
    QDialog::showEvent(event);
}

} // namespace lumora
