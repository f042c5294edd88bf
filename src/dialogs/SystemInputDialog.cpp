// The system input dialog.
#include "dialogs/SystemInputDialog.h"

#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"
#include "core/SessionState.h"
#include "core/SettingsRecord.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/OutdoorDialog.h"
#include "lamps/LampChoiceDialog.h"
#include "lamps/LampList.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <limits>

namespace lumora {

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// Whole numbers go into 16- and 8-bit record fields: a value that does not fit is refused
// rather than wrapped.
template <typename T> T fitting(std::int64_t value) {
    if (value < 0 || value > std::numeric_limits<T>::max())
        throw RangeError();
    return static_cast<T>(value);
}

double realOf(const QLineEdit* e) {
    return readReal(e->text()).value;
}
std::int64_t wholeOf(const QLineEdit* e) {
    return readInt(e->text()).value;
}

QString systemNumberText(int number) {
    return QStringLiteral("Armatursystem ") + QString::number(number);
}

} // namespace

SystemInputDialog::SystemInputDialog(LampChoiceDialog& lampChoice, OutdoorDialog& outdoor,
                                     QWidget* parent)
    : QDialog(parent), lampChoice_(lampChoice), outdoor_(outdoor) {
    setObjectName(QStringLiteral("SystemInputDialog"));
    setWindowTitle(QStringLiteral("Inmatning av kalkylförutsättningar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    const auto makeGroup = [this](const char* name, const char* caption) {
        auto* g = new QGroupBox(u8(caption), this);
        g->setObjectName(QString::fromLatin1(name));
        return g;
    };
    generalGroup = makeGroup("generalGroup", " Allmänna uppgifter ");
    luminaireGroup = makeGroup("luminaireGroup", " Armaturer ");
    lampGroup = makeGroup("lampGroup", " Ljuskällor ");
    maintenanceGroup = makeGroup("maintenanceGroup", " Underhåll ");

    const auto makeLabel = [](QGroupBox* group, const char* name, const char* caption) {
        auto* l = new QLabel(u8(caption), group);
        if (name)
            l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    // Fields are created in tab order.
    const auto makeEdit = [](QGroupBox* group, const char* name, const char* hint, int limit,
                             CharRule rule) {
        auto* e = new FilteredEdit(group);
        e->setObjectName(QString::fromLatin1(name));
        e->setStatusTip(u8(hint));
        e->setTypingLimit(limit);
        e->setRule(std::move(rule));
        return e;
    };
    // Decimal fields turn "," into "."; whole-number fields take digits only.
    const CharRule decimal = decimalRule();
    const CharRule digits = digitRule(u'0', u'9');

    // Group 1: general running data.
    auto* g1 = new QGridLayout(generalGroup);
    alternativeLabel = makeLabel(generalGroup, "alternativeLabel", "");
    systemNumberLabel = makeLabel(generalGroup, "systemNumberLabel", "Armatursystem ");
    descriptionEdit = makeEdit(generalGroup, "descriptionEdit",
                               "Beskriv armatursystemet (T.ex allmänbelysning) 20 tecken ", 20, {});
    saveFactorEdit =
        makeEdit(generalGroup, "saveFactorEdit", "Ange ett värde  mellan 0 och 0.99", 4, decimal);
    energyPriceEdit = makeEdit(generalGroup, "energyPriceEdit", "Mata in energipris", 4, decimal);
    burningTimeEdit =
        makeEdit(generalGroup, "burningTimeEdit", "Ange årlig brinntid i timmar", 4, digits);
    writeOffEdit = makeEdit(generalGroup, "writeOffEdit", "Ange avskrivningstid i år", 2, digits);
    rateEdit = makeEdit(generalGroup, "rateEdit", "", 4, decimal);
    rateLabel = makeLabel(generalGroup, "rateLabel", "Ränta ( % )");
    setRateCaption(true);
    rateLabel->setText(QStringLiteral("Ränta ( % )"));
    int row = 0;
    g1->addWidget(alternativeLabel, row, 0);
    g1->addWidget(systemNumberLabel, row++, 1);
    const auto addRow = [&row](QGridLayout* grid, QLabel* label, QWidget* field) {
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1);
    };
    addRow(g1, makeLabel(generalGroup, nullptr, "Beskrivning:"), descriptionEdit);
    addRow(g1, makeLabel(generalGroup, nullptr, "Besparingsfaktor:"), saveFactorEdit);
    addRow(g1, makeLabel(generalGroup, nullptr, "&Energipris ( Kr/kWh )"), energyPriceEdit);
    addRow(g1, makeLabel(generalGroup, nullptr, "Brinntid ( tim )"), burningTimeEdit);
    addRow(g1, makeLabel(generalGroup, nullptr, "Avskrivningstid ( år )"), writeOffEdit);
    addRow(g1, rateLabel, rateEdit);

    // Group 2: luminaires (poles in outdoor mode).
    auto* g2 = new QGridLayout(luminaireGroup);
    row = 0;
    luminaireTypeEdit =
        makeEdit(luminaireGroup, "luminaireTypeEdit",
                 "Ange armaturtyp, fabrikat, katalognummer etc.\rF6 för utomhusdialog", 20, {});
    luminaireCountEdit = makeEdit(luminaireGroup, "luminaireCountEdit",
                                  "Ange antal av ovanstående armatyrtyp.", 4, digits);
    luminairePriceEdit =
        makeEdit(luminaireGroup, "luminairePriceEdit", "Ange pris per armatur.", 8, decimal);
    mountingEdit = makeEdit(luminaireGroup, "mountingEdit",
                            "Ange kostnad för armaturmontage inkl kablage.", 8, decimal);
    lampCountEdit = makeEdit(luminaireGroup, "lampCountEdit",
                             "Ange antal ljuskällor i varje armatur.", 1, digits);
    luminaireCountLabel = makeLabel(luminaireGroup, "luminaireCountLabel", "");
    luminairePriceLabel = makeLabel(luminaireGroup, "luminairePriceLabel", "");
    mountingLabel = makeLabel(luminaireGroup, "mountingLabel", "");
    lampCountLabel = makeLabel(luminaireGroup, "lampCountLabel", "");
    setStandardCaptions();
    addRow(g2, makeLabel(luminaireGroup, nullptr, "Typ:"), luminaireTypeEdit);
    addRow(g2, luminaireCountLabel, luminaireCountEdit);
    addRow(g2, luminairePriceLabel, luminairePriceEdit);
    addRow(g2, mountingLabel, mountingEdit);
    addRow(g2, lampCountLabel, lampCountEdit);

    // Group 3: light sources.
    auto* g3 = new QGridLayout(lampGroup);
    row = 0;
    lampTypeEdit = makeEdit(lampGroup, "lampTypeEdit", "Beskrivning av ljuskällan", 0, {});
    chooseLampButton = new QPushButton(QStringLiteral("&Välj"), lampGroup);
    chooseLampButton->setObjectName(QStringLiteral("chooseLampButton"));
    chooseLampButton->setStatusTip(QStringLiteral("Hämta ljuskälledata från databas"));
    lampPowerEdit = makeEdit(lampGroup, "lampPowerEdit", "Ljuskällans märkeffekt", 0, decimal);
    lampPriceEdit = makeEdit(lampGroup, "lampPriceEdit",
                             "Pris per lampa inkl ev starter och lagerpåslag", 0, decimal);
    lampLifeEdit = makeEdit(lampGroup, "lampLifeEdit",
                            "Lampans livslängd = Tid mellan byten i timmar", 0, digits);
    ballastEdit = makeEdit(lampGroup, "ballastEdit", "Driftdonets egenförbrukning", 0, decimal);
    // The 20-character texts are shown whole.
    for (FilteredEdit* e : {descriptionEdit, luminaireTypeEdit, lampTypeEdit})
        e->fitWidthToCharacters(20);
    auto* typeLabel = makeLabel(lampGroup, nullptr, "Typ:");
    typeLabel->setBuddy(lampTypeEdit);
    g3->addWidget(typeLabel, row, 0);
    g3->addWidget(lampTypeEdit, row, 1);
    g3->addWidget(chooseLampButton, row++, 2);
    addRow(g3, makeLabel(lampGroup, nullptr, "Effekt/st ( W )"), lampPowerEdit);
    addRow(g3, makeLabel(lampGroup, nullptr, "Pris/st ( kr )"), lampPriceEdit);
    addRow(g3, makeLabel(lampGroup, nullptr, "Livslängd ( tim )"), lampLifeEdit);
    addRow(g3, makeLabel(lampGroup, nullptr, "Egenförbrukning ( W )"), ballastEdit);

    // Group 4: maintenance.
    auto* g4 = new QGridLayout(maintenanceGroup);
    row = 0;
    lampChangeEdit = makeEdit(maintenanceGroup, "lampChangeEdit",
                              "Ange kostnaden för byte av lampa (/st)", 5, decimal);
    cleaningEdit = makeEdit(maintenanceGroup, "cleaningEdit",
                            "Rengöring av en armatur (Inkl lampbyten)", 5, decimal);
    cleaningIntervalEdit = makeEdit(maintenanceGroup, "cleaningIntervalEdit",
                                    "Ange antal månader mellan varje rengöring.", 4, digits);
    addRow(g4, makeLabel(maintenanceGroup, nullptr, "Lampbyte ( Kr/st )"), lampChangeEdit);
    addRow(g4, makeLabel(maintenanceGroup, nullptr, "Rengöring ( Kr/st )"), cleaningEdit);
    addRow(g4, makeLabel(maintenanceGroup, nullptr, "Termin ( mån )"), cleaningIntervalEdit);

    const auto makeButton = [this](const char* name, const char* caption, const char* hint) {
        auto* b = new QPushButton(u8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setStatusTip(u8(hint));
        return b;
    };
    okButton = makeButton("okButton", "&Ok", "Sparar angivna värden för beräkning");
    cancelButton = makeButton("cancelButton", "&Avbryt", "Avbryter utan att spara värden");
    helpButton = makeButton("helpButton", "&Hjälp", "Anrop av hjälpsystemet");
    // Enter on a focused button presses that button; elsewhere it presses OK.
    okButton->setDefault(true);

    auto* groups = new QGridLayout;
    groups->addWidget(generalGroup, 0, 0);
    groups->addWidget(luminaireGroup, 0, 1);
    groups->addWidget(lampGroup, 1, 0);
    groups->addWidget(maintenanceGroup, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);
    auto* top = new QVBoxLayout(this);
    top->addLayout(groups);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    connect(chooseLampButton, &QPushButton::clicked, this,
            [this] { platform::runCommand([this] { chooseLamp(); }); });
    connect(okButton, &QPushButton::clicked, this, [this] { acceptIfValuesFit(); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [] { platform::showHelp(kInputHelpContext); });
    platform::installHelpKey(this, kInputHelpContext);
    connect(burningTimeEdit, &QLineEdit::textChanged, this,
            [this] { platform::runCommand([this] { deriveCleaningInterval(); }); });
    connect(lampLifeEdit, &QLineEdit::textChanged, this,
            [this] { platform::runCommand([this] { deriveCleaningInterval(); }); });

    checked_ = {
        {saveFactorEdit, InputField::SaveFactor},
        {energyPriceEdit, InputField::EnergyPrice},
        {burningTimeEdit, InputField::BurningTime},
        {writeOffEdit, InputField::WriteOff},
        {rateEdit, InputField::Rate},
        {luminaireCountEdit, InputField::LumNo},
        {luminairePriceEdit, InputField::LumPrice},
        {mountingEdit, InputField::LumMont},
        {lampCountEdit, InputField::LampNo},
        {lampPowerEdit, InputField::LampPower},
        {lampPriceEdit, InputField::LampPrice},
        {lampLifeEdit, InputField::LampLife},
        {ballastEdit, InputField::Ballast},
        {lampChangeEdit, InputField::LampChange},
        {cleaningEdit, InputField::LumCleaning},
        {cleaningIntervalEdit, InputField::MaintTermin},
    };
    // The window sees every key (F4, F6) and every focus change before the field does.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
}

// ---------------------------------------------------------------------------------------------
// Filling and reading back

void SystemInputDialog::fillForNewSystem(int n) {
    ProjectRecord& rec = projectRecord();
    const ProjectHeaderRef header = rec.header();
    const SettingsRecord& settings = settingsRecord();

    generalGroup->setTitle(header.Project());
    if (header.AltNo() > 1) {
        const SystemRecordRef syst = rec.syst(n);
        alternativeLabel->setText(syst.AltName());
        alternativeLabel->show();
        systemNumberLabel->setText(systemNumberText(numbering_.next(n, syst.Alternative())));
    } else {
        alternativeLabel->hide();
        systemNumberLabel->setText(systemNumberText(n));
    }
    descriptionEdit->clear();
    saveFactorEdit->setText(QStringLiteral("0.00"));
    energyPriceEdit->setText(formatFixed(settings.EnergyPrice(), 4, 2));
    burningTimeEdit->setText(formatInt(settings.BurningTime()));
    writeOffEdit->setText(formatInt(settings.WriteOff()));
    const bool annuity = header.CalcMethod() == 1;
    setRateCaption(annuity);
    rateEdit->setText(formatFixed(annuity ? settings.Rate() : settings.EnergyPriceRise(), 4, 2));
    for (FilteredEdit* e :
         {luminaireTypeEdit, luminaireCountEdit, luminairePriceEdit, mountingEdit, lampCountEdit,
          lampTypeEdit, lampPowerEdit, lampPriceEdit, lampLifeEdit, ballastEdit})
        e->clear();
    lampChangeEdit->setText(formatFixed(settings.LampChange(), 6, 2));
    cleaningEdit->setText(formatFixed(settings.LumCleaning(), 6, 2));
    cleaningIntervalEdit->setText(formatInt(settings.MaintTermin()));
    startAtFirstField();
}

void SystemInputDialog::fillFromSystem(int n) {
    ProjectRecord& rec = projectRecord();
    const ProjectHeaderRef header = rec.header();
    const SystemRecordRef s = rec.syst(n);

    generalGroup->setTitle(header.Project());
    if (header.AltNo() > 1) {
        alternativeLabel->setText(s.AltName());
        alternativeLabel->show();
        systemNumberLabel->setText(systemNumberText(positionInAlternative(rec, n)));
    } else {
        alternativeLabel->hide();
        systemNumberLabel->setText(systemNumberText(n));
    }
    descriptionEdit->setText(s.Descr());
    saveFactorEdit->setText(formatFixed(s.SaveFactor(), 4, 2));
    energyPriceEdit->setText(formatFixed(s.EnergyPrice(), 4, 2));
    burningTimeEdit->setText(formatInt(s.BurningTime()));
    writeOffEdit->setText(formatInt(s.WriteOff()));
    const bool annuity = header.CalcMethod() == 1;
    setRateCaption(annuity);
    rateEdit->setText(formatFixed(annuity ? s.Rate() : settingsRecord().EnergyPriceRise(), 4, 2));
    luminaireTypeEdit->setText(s.LumType());
    luminaireCountEdit->setText(formatInt(s.LumNo()));
    luminairePriceEdit->setText(formatFixed(s.LumPrice(), 8, 2));
    mountingEdit->setText(formatFixed(s.LumMont(), 8, 2));
    lampCountEdit->setText(formatInt(s.LampNo()));
    lampTypeEdit->setText(s.LampType());
    lampPowerEdit->setText(formatFixed(s.LampPower(), 8, 0));
    lampPriceEdit->setText(formatFixed(s.LampPrice(), 8, 2));
    lampLifeEdit->setText(formatInt(s.LampLife()));
    ballastEdit->setText(formatFixed(s.Ballast(), 8, 2));
    lampChangeEdit->setText(formatFixed(s.LampChange(), 8, 2));
    cleaningEdit->setText(formatFixed(s.LumCleaning(), 8, 2));
    cleaningIntervalEdit->setText(formatInt(s.MaintTermin()));
    startAtFirstField();
}

void SystemInputDialog::startAtFirstField() {
    // The dialog lives for the whole run: each system starts at its description, not in the
    // field used last (which may have been left empty and would refuse the first Tab).
    descriptionEdit->setFocus(Qt::OtherFocusReason);
}

void SystemInputDialog::storeIntoSystem(int n) {
    ProjectRecord& rec = projectRecord();
    SystemRecordRef s = rec.syst(n);
    // Converted before anything is written, so a value that does not fit changes nothing.
    const auto burningTime = fitting<std::uint16_t>(wholeOf(burningTimeEdit));
    const auto writeOff = fitting<std::uint16_t>(wholeOf(writeOffEdit));
    const auto lumNo = fitting<std::uint16_t>(wholeOf(luminaireCountEdit));
    const auto lampNo = fitting<std::uint8_t>(wholeOf(lampCountEdit));
    const auto lampLife = fitting<std::uint16_t>(wholeOf(lampLifeEdit));
    const auto maintTermin = fitting<std::uint16_t>(wholeOf(cleaningIntervalEdit));

    s.setDescr(descriptionEdit->text());
    s.setSaveFactor(realOf(saveFactorEdit));
    s.setEnergyPrice(realOf(energyPriceEdit));
    s.setBurningTime(burningTime);
    s.setWriteOff(writeOff);
    // With another calculation method the field shows the energy price rise, not a rate.
    if (rec.header().CalcMethod() == 1)
        s.setRate(realOf(rateEdit));
    s.setLumType(luminaireTypeEdit->text());
    s.setLumNo(lumNo);
    s.setLumPrice(realOf(luminairePriceEdit));
    s.setLumMont(realOf(mountingEdit));
    s.setLampNo(lampNo);
    s.setLampType(lampTypeEdit->text());
    s.setLampPower(realOf(lampPowerEdit));
    s.setLampPrice(realOf(lampPriceEdit));
    s.setLampLife(lampLife);
    s.setBallast(realOf(ballastEdit));
    s.setLampChange(realOf(lampChangeEdit));
    s.setLumCleaning(realOf(cleaningEdit));
    s.setMaintTermin(maintTermin);
    if (sessionState().Outdoor)
        outdoor_.storeOutdoorRecord(n);
}

// ---------------------------------------------------------------------------------------------
// Commands

void SystemInputDialog::chooseLamp() {
    if (lampChoice_.run() != QDialog::Accepted)
        return;
    const int index = lampChoice_.selectedIndex();
    if (index < 0) {
        lampTypeEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    const LampItem& item = lampList().item(index);
    lampTypeEdit->setText(item.Type);
    lampPowerEdit->setText(formatFixed(item.Power, 5, 0));
    lampPriceEdit->setText(formatFixed(item.Price, 5, 2));
    {
        // The life's change handler runs here as a step of this command, not as a command of
        // its own: its failure is reported once and ends this command.
        const QSignalBlocker quiet(lampLifeEdit);
        lampLifeEdit->setText(formatInt(item.Life));
    }
    deriveCleaningInterval();
    ballastEdit->setText(formatFixed(item.Ballast, 5, 1));
    if (sessionState().Outdoor)
        cleaningIntervalEdit->setText(
            formatInt(derivedMaintTermin(item.Life, toIntStrict(burningTimeEdit->text()))));
    lampChangeEdit->setFocus(Qt::OtherFocusReason);
}

void SystemInputDialog::takeOverOutdoorCosts() {
    if (outdoor_.run(sessionState().OutdoorReset) != QDialog::Accepted)
        return;
    const OutdoorResult& t = outdoorResult();
    luminaireTypeEdit->setText(t.Description);
    luminaireCountEdit->setText(formatInt(t.Poles, 8));
    luminairePriceEdit->setText(formatFixed(t.MaterialCost, 8, 0));
    mountingEdit->setText(formatFixed(t.LabourCost, 8, 0));
    lampCountEdit->setText(formatInt(t.LampsPerPole, 8));
    setOutdoorCaptions();
    sessionState().Outdoor = true;
    if (!lampLifeEdit->text().isEmpty())
        cleaningIntervalEdit->setText(formatInt(derivedMaintTermin(
            toIntStrict(lampLifeEdit->text()), toIntStrict(burningTimeEdit->text()))));
}

void SystemInputDialog::restoreStandardCaptions() {
    if (!sessionState().Outdoor)
        setStandardCaptions();
}

void SystemInputDialog::acceptIfValuesFit() {
    // The field checks are not repeated, but a whole number its record field cannot hold
    // would be stored wrapped: such a field is refused here too.
    for (FilteredEdit* e : {burningTimeEdit, writeOffEdit, luminaireCountEdit, lampCountEdit,
                            lampLifeEdit, cleaningIntervalEdit}) {
        if (const auto message = fitMessage(checked_.value(e), e->text(), sessionState().Outdoor)) {
            restoringFocus_ = true;
            e->setFocus(Qt::OtherFocusReason);
            restoringFocus_ = false;
            platform::showMessage(*message);
            return;
        }
    }
    accept();
}

void SystemInputDialog::deriveCleaningInterval() {
    if (!sessionState().Outdoor || lampLifeEdit->text().isEmpty())
        return;
    cleaningIntervalEdit->setText(formatInt(derivedMaintTermin(
        toIntStrict(lampLifeEdit->text()), toIntStrict(burningTimeEdit->text()))));
}

// ---------------------------------------------------------------------------------------------
// Captions

void SystemInputDialog::setRateCaption(bool annuity) {
    if (annuity) {
        rateLabel->setText(QStringLiteral("Ränta (%)"));
        rateEdit->setStatusTip(
            QStringLiteral("Ange kalkylräntan i procent, större än 0 och mindre än 100"));
    } else {
        rateLabel->setText(QStringLiteral("Energiprisökning (%)"));
        rateEdit->setStatusTip(QStringLiteral(
            "Ange den årliga energiprisökningen i procent, större än 0 och mindre än 100"));
    }
}

void SystemInputDialog::setOutdoorCaptions() {
    luminaireGroup->setTitle(QStringLiteral("Stolpar, Armaturer och kabel"));
    luminaireCountLabel->setText(QStringLiteral("Antal stolpar/linspänn ( st )"));
    luminairePriceLabel->setText(QStringLiteral("Materialkostnad / mast ( Kr )"));
    mountingLabel->setText(QStringLiteral("Arbetskostnad / mast ( kr )"));
    lampCountLabel->setText(QStringLiteral("Lampantal / mast ( st )"));
}

void SystemInputDialog::setStandardCaptions() {
    luminaireGroup->setTitle(QStringLiteral(" Armaturer "));
    luminaireCountLabel->setText(QStringLiteral("Antal ( st )"));
    luminairePriceLabel->setText(QStringLiteral("Pris ( kr/st )"));
    mountingLabel->setText(QStringLiteral("Montage ( kr/st )"));
    lampCountLabel->setText(QStringLiteral("Lampantal ( st )"));
}

// ---------------------------------------------------------------------------------------------
// Field checks on leaving a field

bool SystemInputDialog::runExitCheck(InputField field) {
    QLineEdit* edit = nullptr;
    for (auto it = checked_.cbegin(); it != checked_.cend(); ++it)
        if (it.value() == field)
            edit = static_cast<QLineEdit*>(it.key());
    const CheckContext context{sessionState().Outdoor, lampCountEdit->text(),
                               lampChangeEdit->text()};
    const CheckResult result = checkField(field, edit->text(), context);
    switch (result.outcome) {
    case CheckOutcome::Pass:
        return true;
    case CheckOutcome::Warn:
        platform::showMessage(result.message);
        return true;
    case CheckOutcome::Refuse:
        break;
    }
    restoringFocus_ = true;
    edit->setFocus(Qt::OtherFocusReason);
    restoringFocus_ = false;
    // A mouse click that tried to leave the field must not go on to press a button.
    if (exitReason_ == Qt::MouseFocusReason)
        swallowPress_ = true;
    platform::showMessage(result.message);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Events

bool SystemInputDialog::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        restoreStandardCaptions();
    return QDialog::event(e);
}

void SystemInputDialog::showEvent(QShowEvent* e) {
    closing_ = false;
    // Centred on the screen, not over the main window; where the user moves it, it stays.
    if (!centred_) {
        centred_ = true;
        platform::centreOnScreen(*this);
    }
    QDialog::showEvent(e);
}

void SystemInputDialog::done(int result) {
    // Closing (OK, Esc, "&Avbryt", the close box) takes the focus away without leaving a field.
    closing_ = true;
    QDialog::done(result);
}

bool SystemInputDialog::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->modifiers() & Qt::AltModifier)
            break;
        // F4 anywhere fetches light source data.
        if (key->key() == Qt::Key_F4) {
            platform::runCommand([this] { chooseLamp(); });
            return true;
        }
        if (key->key() == Qt::Key_F6 && watched == luminaireTypeEdit) {
            platform::runCommand([this] { takeOverOutdoorCosts(); });
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        const auto it = checked_.constFind(watched);
        if (it == checked_.cend() || closing_ || restoringFocus_ || !isVisible())
            break;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        // Another window taking the activation (a message box, another program) is no exit.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason)
            break;
        QWidget* next = QApplication::focusWidget();
        if (!next || next->window() != this)
            break;
        // Clicking "&Avbryt" just cancels, whatever the field being left holds.
        if (next == cancelButton && reason == Qt::MouseFocusReason)
            break;
        exitReason_ = reason;
        const bool passed = runExitCheck(it.value());
        exitReason_ = Qt::OtherFocusReason;
        // A refused field has the focus again; it must not see itself lose it.
        if (!passed)
            return true;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (swallowPress_) {
            swallowPress_ = false;
            return true;
        }
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, e);
}

} // namespace lumora
