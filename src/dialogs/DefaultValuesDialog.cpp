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

} // namespace

QString globalsRangeMessage(const QString& field) {
    return QStringLiteral("%1 måste vara ett heltal mellan 0 och 65535.").arg(field);
}

DefaultValuesDialog::DefaultValuesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GlobalForm"));
    setWindowTitle(QStringLiteral("Inställning av standardvärden"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    EditEnergyPrice = new FilteredEdit(this);
    EditEnergyPrice->setRule(decimalRule());
    setUpEdit(EditEnergyPrice, "EditEnergyPrice",
              QStringLiteral("Standardförslag till energipris."));
    EditBurningTime = setUpEdit(new QLineEdit(this), "EditBurningTime",
                                QStringLiteral("Standardförslag för årlig brinntid."));
    EditWriteOff = setUpEdit(new QLineEdit(this), "EditWriteOff",
                             QStringLiteral("Standardförslag för avskrivningstid."));
    EditRate = setUpEdit(new QLineEdit(this), "EditRate",
                         QStringLiteral("Standardförslag för kalkylränta."));
    EditLampChange =
        setUpEdit(new QLineEdit(this), "EditLampChange",
                  QStringLiteral("Standardförslag för arbetskostnad att byta en lampa."));
    EditLumCleaning = setUpEdit(new QLineEdit(this), "EditLumCleaning",
                                QStringLiteral("Standardförslag för rengöring av en armatur."));
    EditTermin =
        setUpEdit(new QLineEdit(this), "EditTermin",
                  QStringLiteral("Standardförslag för antal månader mellan armaturrengöringarna."));
    EditDesigner =
        setUpEdit(new QLineEdit(this), "EditDesigner", QStringLiteral("Standardprojektör"));
    EditDesigner->setMaxLength(40);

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
    addRow("LabelEnergyPrice", QStringLiteral("&Energipris ( kr/kWh )"), EditEnergyPrice);
    addRow("LabelBurningTime", QStringLiteral("&Brinntid ( tim )"), EditBurningTime);
    addRow("LabelWriteOff", QStringLiteral("&Avskrivningstid ( år )"), EditWriteOff);
    addRow("LabelRate", QStringLiteral("&Ränta ( % )"), EditRate);
    addRow("LabelLampChange", QStringLiteral("&Lampbyte ( kr/st )"), EditLampChange);
    addRow("LabelLumCleaning", QStringLiteral("Ar&maturengöring ( kr / st )"), EditLumCleaning);
    addRow("LabelTermin", QStringLiteral("Rengörings&termin (mån )"), EditTermin);
    addRow("LabelDesigner", QStringLiteral("&Projektör:"), EditDesigner);

    BtnOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setDefault(true);
    BtnCancel = new QPushButton(QStringLiteral("Avbryt"), this);
    BtnCancel->setObjectName(QStringLiteral("BtnCancel"));
    BtnHelp = new QPushButton(QStringLiteral("&Hjälp"), this);
    BtnHelp->setObjectName(QStringLiteral("BtnHelp"));
    connect(BtnOk, &QPushButton::clicked, this, &DefaultValuesDialog::accept);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnHelp, &QPushButton::clicked, this,
            [] { platform::runCommand([] { platform::showHelp(kDefaultValuesHelpContext); }); });
    platform::installHelpKey(this, kDefaultValuesHelpContext);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(BtnHelp);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void DefaultValuesDialog::FormShow() {
    const SettingsRecord& s = settingsRecord();
    EditEnergyPrice->setText(formatFixed(s.EnergyPrice(), 8, 2));
    EditBurningTime->setText(formatInt(s.BurningTime()));
    EditWriteOff->setText(formatInt(s.WriteOff()));
    EditRate->setText(formatFixed(s.Rate(), 8, 2));
    EditLampChange->setText(formatFixed(s.LampChange(), 8, 2));
    EditLumCleaning->setText(formatFixed(s.LumCleaning(), 8, 2));
    EditTermin->setText(formatInt(s.MaintTermin()));
    EditDesigner->setText(s.Designer());
}

void DefaultValuesDialog::GetValues() {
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
    s.setEnergyPrice(real(EditEnergyPrice));
    s.setBurningTime(whole(EditBurningTime));
    s.setWriteOff(whole(EditWriteOff));
    s.setRate(real(EditRate));
    s.setLampChange(real(EditLampChange));
    s.setLumCleaning(real(EditLumCleaning));
    s.setMaintTermin(whole(EditTermin));
    s.setDesigner(EditDesigner->text());
    if (!allValid)
        platform::showMessage(QStringLiteral("Något värde är felaktigt angett.") + QChar(u'\r') +
                              QStringLiteral("Det kommer att sättas till noll"));
}

void DefaultValuesDialog::accept() {
    const struct {
        QLineEdit* edit;
        const char* field;
    } wholeFields[] = {{EditBurningTime, "Brinntiden"},
                       {EditWriteOff, "Avskrivningstiden"},
                       {EditTermin, "Rengöringsterminen"}};
    for (const auto& f : wholeFields) {
        const IntReading v = readInt(f.edit->text());
        if (v.ok() && (v.value < 0 || v.value > kMaxU16)) {
            platform::showMessage(globalsRangeMessage(QString::fromUtf8(f.field)));
            f.edit->setFocus();
            f.edit->selectAll();
            return;
        }
    }
    QDialog::accept();
}

void DefaultValuesDialog::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

} // namespace lumora
