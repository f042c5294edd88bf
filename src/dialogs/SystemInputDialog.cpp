// The system input dialog.
#include "dialogs/SystemInputDialog.h"

#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"
#include "core/SessionState.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/OutdoorDialog.h"
#include "dialogs/SettingsRecord.h"
#include "lamps/LampChoiceDialog.h"
#include "lamps/LampList.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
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

QString systemLabel(int number) {
    return u8("Armatursystem ") + QString::number(number);
}

} // namespace

SystemInputDialog::SystemInputDialog(LampChoiceDialog& lampChoice, OutdoorDialog& trafic,
                                     QWidget* parent)
    : QDialog(parent), lampChoice_(lampChoice), trafic_(trafic) {
    setObjectName(QStringLiteral("InputDlg"));
    setWindowTitle(u8("Inmatning av kalkylförutsättningar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    const auto makeGroup = [this](const char* name, const char* caption) {
        auto* g = new QGroupBox(u8(caption), this);
        g->setObjectName(QString::fromLatin1(name));
        return g;
    };
    GroupBox1 = makeGroup("GroupBox1", " Allmänna uppgifter ");
    GroupBox2 = makeGroup("GroupBox2", " Armaturer ");
    GroupBox3 = makeGroup("GroupBox3", " Ljuskällor ");
    GroupBox4 = makeGroup("GroupBox4", " Underhåll ");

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
    // EditSaveFactorKeyPress and EditBurningTimeKeyPress.
    const CharRule decimal = decimalRule();
    const CharRule digits = digitRule(u'0', u'9');

    // Group 1: general running data.
    auto* g1 = new QGridLayout(GroupBox1);
    Label3 = makeLabel(GroupBox1, "Label3", "");
    Label4 = makeLabel(GroupBox1, "Label4", "Armatursystem ");
    EditDescr = makeEdit(GroupBox1, "EditDescr",
                         "Beskriv armatursystemet (T.ex allmänbelysning) 20 tecken ", 20, {});
    EditSaveFactor =
        makeEdit(GroupBox1, "EditSaveFactor", "Ange ett värde  mellan 0 och 0.99", 4, decimal);
    EditEnergyPrice = makeEdit(GroupBox1, "EditEnergyPrice", "Mata in energipris", 4, decimal);
    EditBurningTime =
        makeEdit(GroupBox1, "EditBurningTime", "Ange årlig brinntid i timmar", 4, digits);
    EditWriteOff = makeEdit(GroupBox1, "EditWriteOff", "Ange avskrivningstid i år", 2, digits);
    EditRate = makeEdit(GroupBox1, "EditRate", "", 4, decimal);
    Label6 = makeLabel(GroupBox1, "Label6", "Ränta ( % )");
    setRateCaption(true);
    Label6->setText(u8("Ränta ( % )"));
    int row = 0;
    g1->addWidget(Label3, row, 0);
    g1->addWidget(Label4, row++, 1);
    const auto addRow = [&row](QGridLayout* grid, QLabel* label, QWidget* field) {
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row++, 1);
    };
    addRow(g1, makeLabel(GroupBox1, nullptr, "Beskrivning:"), EditDescr);
    addRow(g1, makeLabel(GroupBox1, nullptr, "Besparingsfaktor:"), EditSaveFactor);
    addRow(g1, makeLabel(GroupBox1, nullptr, "&Energipris ( Kr/kWh )"), EditEnergyPrice);
    addRow(g1, makeLabel(GroupBox1, nullptr, "Brinntid ( tim )"), EditBurningTime);
    addRow(g1, makeLabel(GroupBox1, nullptr, "Avskrivningstid ( år )"), EditWriteOff);
    addRow(g1, Label6, EditRate);

    // Group 2: luminaires (poles in outdoor mode).
    auto* g2 = new QGridLayout(GroupBox2);
    row = 0;
    EditLumType =
        makeEdit(GroupBox2, "EditLumType",
                 "Ange armaturtyp, fabrikat, katalognummer etc.\rF6 för utomhusdialog", 20, {});
    EditLumNo =
        makeEdit(GroupBox2, "EditLumNo", "Ange antal av ovanstående armatyrtyp.", 4, digits);
    EditLumPrice = makeEdit(GroupBox2, "EditLumPrice", "Ange pris per armatur.", 8, decimal);
    EditLumMont = makeEdit(GroupBox2, "EditLumMont",
                           "Ange kostnad för armaturmontage inkl kablage.", 8, decimal);
    EditLampNo =
        makeEdit(GroupBox2, "EditLampNo", "Ange antal ljuskällor i varje armatur.", 1, digits);
    Label10 = makeLabel(GroupBox2, "Label10", "");
    Label11 = makeLabel(GroupBox2, "Label11", "");
    Label12 = makeLabel(GroupBox2, "Label12", "");
    Label13 = makeLabel(GroupBox2, "Label13", "");
    setStandardCaptions();
    addRow(g2, makeLabel(GroupBox2, nullptr, "Typ:"), EditLumType);
    addRow(g2, Label10, EditLumNo);
    addRow(g2, Label11, EditLumPrice);
    addRow(g2, Label12, EditLumMont);
    addRow(g2, Label13, EditLampNo);

    // Group 3: light sources.
    auto* g3 = new QGridLayout(GroupBox3);
    row = 0;
    EditLampType = makeEdit(GroupBox3, "EditLampType", "Beskrivning av ljuskällan", 0, {});
    BtnLamp = new QPushButton(u8("&Välj"), GroupBox3);
    BtnLamp->setObjectName(QStringLiteral("BtnLamp"));
    BtnLamp->setStatusTip(u8("Hämta ljuskälledata från databas"));
    BtnLamp->setAutoDefault(false);
    EditLampPower = makeEdit(GroupBox3, "EditLampPower", "Ljuskällans märkeffekt", 0, decimal);
    EditLampPrice = makeEdit(GroupBox3, "EditLampPrice",
                             "Pris per lampa inkl ev starter och lagerpåslag", 0, decimal);
    EditLampLife = makeEdit(GroupBox3, "EditLampLife",
                            "Lampans livslängd = Tid mellan byten i timmar", 0, digits);
    EditBallast = makeEdit(GroupBox3, "EditBallast", "Driftdonets egenförbrukning", 0, decimal);
    auto* typeLabel = makeLabel(GroupBox3, nullptr, "Typ:");
    typeLabel->setBuddy(EditLampType);
    g3->addWidget(typeLabel, row, 0);
    g3->addWidget(EditLampType, row, 1);
    g3->addWidget(BtnLamp, row++, 2);
    addRow(g3, makeLabel(GroupBox3, nullptr, "Effekt/st ( W )"), EditLampPower);
    addRow(g3, makeLabel(GroupBox3, nullptr, "Pris/st ( kr )"), EditLampPrice);
    addRow(g3, makeLabel(GroupBox3, nullptr, "Livslängd ( tim )"), EditLampLife);
    addRow(g3, makeLabel(GroupBox3, nullptr, "Egenförbrukning ( W )"), EditBallast);

    // Group 4: maintenance.
    auto* g4 = new QGridLayout(GroupBox4);
    row = 0;
    EditLampChange =
        makeEdit(GroupBox4, "EditLampChange", "Ange kostnaden för byte av lampa (/st)", 5, decimal);
    EditLumCleaning = makeEdit(GroupBox4, "EditLumCleaning",
                               "Rengöring av en armatur (Inkl lampbyten)", 5, decimal);
    EditMaintTermin = makeEdit(GroupBox4, "EditMaintTermin",
                               "Ange antal månader mellan varje rengöring.", 4, digits);
    addRow(g4, makeLabel(GroupBox4, nullptr, "Lampbyte ( Kr/st )"), EditLampChange);
    addRow(g4, makeLabel(GroupBox4, nullptr, "Rengöring ( Kr/st )"), EditLumCleaning);
    addRow(g4, makeLabel(GroupBox4, nullptr, "Termin ( mån )"), EditMaintTermin);

    const auto makeButton = [this](const char* name, const char* caption, const char* hint) {
        auto* b = new QPushButton(u8(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setStatusTip(u8(hint));
        return b;
    };
    BtnOk = makeButton("BtnOk", "&Ok", "Sparar angivna värden för beräkning");
    BtnCancel = makeButton("BtnCancel", "&Avbryt", "Avbryter utan att spara värden");
    BitBtn3 = makeButton("BitBtn3", "&Hjälp", "Anrop av hjälpsystemet");
    BtnOk->setDefault(true);
    BtnCancel->setAutoDefault(false);
    BitBtn3->setAutoDefault(false);

    auto* groups = new QGridLayout;
    groups->addWidget(GroupBox1, 0, 0);
    groups->addWidget(GroupBox2, 0, 1);
    groups->addWidget(GroupBox3, 1, 0);
    groups->addWidget(GroupBox4, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOk);
    buttons->addWidget(BtnCancel);
    buttons->addWidget(BitBtn3);
    auto* top = new QVBoxLayout(this);
    top->addLayout(groups);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    connect(BtnLamp, &QPushButton::clicked, this,
            [this] { platform::runCommand([this] { BtnLampClick(); }); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [] { platform::showHelp(kInputHelpContext); });
    platform::installHelpKey(this, kInputHelpContext);
    connect(EditBurningTime, &QLineEdit::textChanged, this, [this] { EditBurningTimeChange(); });
    connect(EditLampLife, &QLineEdit::textChanged, this, [this] { EditLampLifeChange(); });

    checked_ = {
        {EditSaveFactor, InputField::SaveFactor},
        {EditEnergyPrice, InputField::EnergyPrice},
        {EditBurningTime, InputField::BurningTime},
        {EditWriteOff, InputField::WriteOff},
        {EditRate, InputField::Rate},
        {EditLumNo, InputField::LumNo},
        {EditLumPrice, InputField::LumPrice},
        {EditLumMont, InputField::LumMont},
        {EditLampNo, InputField::LampNo},
        {EditLampPower, InputField::LampPower},
        {EditLampPrice, InputField::LampPrice},
        {EditLampLife, InputField::LampLife},
        {EditBallast, InputField::Ballast},
        {EditLampChange, InputField::LampChange},
        {EditLumCleaning, InputField::LumCleaning},
        {EditMaintTermin, InputField::MaintTermin},
    };
    // The window sees every key (F4, F6) and every focus change before the field does.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
}

// ---------------------------------------------------------------------------------------------
// Filling and reading back

void SystemInputDialog::SetDefaultValues(int n) {
    ProjectRecord& rec = projectRecord();
    const ProjectHeaderRef header = rec.header();
    const SettingsRecord& settings = settingsRecord();

    GroupBox1->setTitle(header.Project());
    if (header.AltNo() > 1) {
        const SystemRecordRef syst = rec.syst(n);
        Label3->setText(syst.AltName());
        Label3->show();
        Label4->setText(systemLabel(numbering_.next(n, syst.Alternative())));
    } else {
        Label3->hide();
        Label4->setText(systemLabel(n));
    }
    EditDescr->clear();
    EditSaveFactor->setText(QStringLiteral("0.00"));
    EditEnergyPrice->setText(formatFixed(settings.EnergyPrice(), 4, 2));
    EditBurningTime->setText(formatInt(settings.BurningTime()));
    EditWriteOff->setText(formatInt(settings.WriteOff()));
    const bool annuity = header.CalcMethod() == 1;
    setRateCaption(annuity);
    EditRate->setText(formatFixed(annuity ? settings.Rate() : settings.EnergyPriceRise(), 4, 2));
    for (FilteredEdit* e : {EditLumType, EditLumNo, EditLumPrice, EditLumMont, EditLampNo,
                            EditLampType, EditLampPower, EditLampPrice, EditLampLife, EditBallast})
        e->clear();
    EditLampChange->setText(formatFixed(settings.LampChange(), 6, 2));
    EditLumCleaning->setText(formatFixed(settings.LumCleaning(), 6, 2));
    EditMaintTermin->setText(formatInt(settings.MaintTermin()));
}

void SystemInputDialog::SetOldValues(int n) {
    ProjectRecord& rec = projectRecord();
    const ProjectHeaderRef header = rec.header();
    const SystemRecordRef s = rec.syst(n);

    GroupBox1->setTitle(header.Project());
    if (header.AltNo() > 1) {
        Label3->setText(s.AltName());
        Label3->show();
        Label4->setText(systemLabel(positionInAlternative(rec, n)));
    } else {
        Label3->hide();
        Label4->setText(systemLabel(n));
    }
    EditDescr->setText(s.Descr());
    EditSaveFactor->setText(formatFixed(s.SaveFactor(), 4, 2));
    EditEnergyPrice->setText(formatFixed(s.EnergyPrice(), 4, 2));
    EditBurningTime->setText(formatInt(s.BurningTime()));
    EditWriteOff->setText(formatInt(s.WriteOff()));
    const bool annuity = header.CalcMethod() == 1;
    setRateCaption(annuity);
    EditRate->setText(formatFixed(annuity ? s.Rate() : settingsRecord().EnergyPriceRise(), 4, 2));
    EditLumType->setText(s.LumType());
    EditLumNo->setText(formatInt(s.LumNo()));
    EditLumPrice->setText(formatFixed(s.LumPrice(), 8, 2));
    EditLumMont->setText(formatFixed(s.LumMont(), 8, 2));
    EditLampNo->setText(formatInt(s.LampNo()));
    EditLampType->setText(s.LampType());
    EditLampPower->setText(formatFixed(s.LampPower(), 8, 0));
    EditLampPrice->setText(formatFixed(s.LampPrice(), 8, 2));
    EditLampLife->setText(formatInt(s.LampLife()));
    EditBallast->setText(formatFixed(s.Ballast(), 8, 2));
    EditLampChange->setText(formatFixed(s.LampChange(), 8, 2));
    EditLumCleaning->setText(formatFixed(s.LumCleaning(), 8, 2));
    EditMaintTermin->setText(formatInt(s.MaintTermin()));
}

void SystemInputDialog::GetValues(int n) {
    ProjectRecord& rec = projectRecord();
    SystemRecordRef s = rec.syst(n);
    // Converted before anything is written, so a value that does not fit changes nothing.
    const auto burningTime = fitting<std::uint16_t>(wholeOf(EditBurningTime));
    const auto writeOff = fitting<std::uint16_t>(wholeOf(EditWriteOff));
    const auto lumNo = fitting<std::uint16_t>(wholeOf(EditLumNo));
    const auto lampNo = fitting<std::uint8_t>(wholeOf(EditLampNo));
    const auto lampLife = fitting<std::uint16_t>(wholeOf(EditLampLife));
    const auto maintTermin = fitting<std::uint16_t>(wholeOf(EditMaintTermin));

    s.setDescr(EditDescr->text());
    s.setSaveFactor(realOf(EditSaveFactor));
    s.setEnergyPrice(realOf(EditEnergyPrice));
    s.setBurningTime(burningTime);
    s.setWriteOff(writeOff);
    // With another calculation method the field shows the energy price rise, not a rate.
    if (rec.header().CalcMethod() == 1)
        s.setRate(realOf(EditRate));
    s.setLumType(EditLumType->text());
    s.setLumNo(lumNo);
    s.setLumPrice(realOf(EditLumPrice));
    s.setLumMont(realOf(EditLumMont));
    s.setLampNo(lampNo);
    s.setLampType(EditLampType->text());
    s.setLampPower(realOf(EditLampPower));
    s.setLampPrice(realOf(EditLampPrice));
    s.setLampLife(lampLife);
    s.setBallast(realOf(EditBallast));
    s.setLampChange(realOf(EditLampChange));
    s.setLumCleaning(realOf(EditLumCleaning));
    s.setMaintTermin(maintTermin);
    if (sessionState().Outdoor)
        trafic_.FillOutdoorRecord(n);
}

// ---------------------------------------------------------------------------------------------
// Commands

void SystemInputDialog::BtnLampClick() {
    if (lampChoice_.Execute() != QDialog::Accepted)
        return;
    const int index = lampChoice_.ItemIndex();
    if (index < 0) {
        EditLampType->setFocus(Qt::OtherFocusReason);
        return;
    }
    const LampItem& item = lampList().item(index);
    EditLampType->setText(item.Type);
    EditLampPower->setText(formatFixed(item.Power, 5, 0));
    EditLampPrice->setText(formatFixed(item.Price, 5, 2));
    EditLampLife->setText(formatInt(item.Life));
    EditBallast->setText(formatFixed(item.Ballast, 5, 1));
    if (sessionState().Outdoor)
        EditMaintTermin->setText(
            formatInt(derivedMaintTermin(item.Life, toIntStrict(EditBurningTime->text()))));
    EditLampChange->setFocus(Qt::OtherFocusReason);
}

void SystemInputDialog::EditLumTypeKeyDown() {
    if (trafic_.MyShowModal(sessionState().OutdoorReset) != QDialog::Accepted)
        return;
    const OutdoorResult& t = outdoorResult();
    EditLumType->setText(t.Description);
    EditLumNo->setText(formatInt(t.Poles, 8));
    EditLumPrice->setText(formatFixed(t.MaterialCost, 8, 0));
    EditLumMont->setText(formatFixed(t.LabourCost, 8, 0));
    EditLampNo->setText(formatInt(t.LampsPerPole, 8));
    setOutdoorCaptions();
    sessionState().Outdoor = true;
    if (!EditLampLife->text().isEmpty())
        EditMaintTermin->setText(formatInt(derivedMaintTermin(
            toIntStrict(EditLampLife->text()), toIntStrict(EditBurningTime->text()))));
}

void SystemInputDialog::FormActivate() {
    if (!sessionState().Outdoor)
        setStandardCaptions();
}

void SystemInputDialog::BtnOkClick() {
    // The field checks are not repeated, but a whole number its record field cannot hold
    // would be stored wrapped: such a field is refused here too.
    for (FilteredEdit* e :
         {EditBurningTime, EditWriteOff, EditLumNo, EditLampNo, EditLampLife, EditMaintTermin}) {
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

void SystemInputDialog::EditBurningTimeChange() {
    platform::runCommand([this] { deriveMaintTermin(); });
}

void SystemInputDialog::EditLampLifeChange() {
    platform::runCommand([this] { deriveMaintTermin(); });
}

void SystemInputDialog::deriveMaintTermin() {
    if (!sessionState().Outdoor || EditLampLife->text().isEmpty())
        return;
    EditMaintTermin->setText(formatInt(derivedMaintTermin(toIntStrict(EditLampLife->text()),
                                                          toIntStrict(EditBurningTime->text()))));
}

// ---------------------------------------------------------------------------------------------
// Captions

void SystemInputDialog::setRateCaption(bool annuity) {
    if (annuity) {
        Label6->setText(u8("Ränta (%)"));
        EditRate->setStatusTip(u8("Ange kalkylräntan i procent, större än 0 och mindre än 100"));
    } else {
        Label6->setText(u8("Energiprisökning (%)"));
        EditRate->setStatusTip(
            u8("Ange den årliga energiprisökningen i procent, större än 0 och mindre än 100"));
    }
}

void SystemInputDialog::setOutdoorCaptions() {
    GroupBox2->setTitle(u8("Stolpar, Armaturer och kabel"));
    Label10->setText(u8("Antal stolpar/linspänn ( st )"));
    Label11->setText(u8("Materialkostnad / mast ( Kr )"));
    Label12->setText(u8("Arbetskostnad / mast ( kr )"));
    Label13->setText(u8("Lampantal / mast ( st )"));
}

void SystemInputDialog::setStandardCaptions() {
    GroupBox2->setTitle(u8(" Armaturer "));
    Label10->setText(u8("Antal ( st )"));
    Label11->setText(u8("Pris ( kr/st )"));
    Label12->setText(u8("Montage ( kr/st )"));
    Label13->setText(u8("Lampantal ( st )"));
}

// ---------------------------------------------------------------------------------------------
// Field checks on leaving a field

bool SystemInputDialog::runExit(InputField field) {
    QLineEdit* edit = nullptr;
    for (auto it = checked_.cbegin(); it != checked_.cend(); ++it)
        if (it.value() == field)
            edit = static_cast<QLineEdit*>(it.key());
    const CheckContext context{sessionState().Outdoor, EditLampNo->text(), EditLampChange->text()};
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

bool SystemInputDialog::EditSaveFactorExit() {
    return runExit(InputField::SaveFactor);
}
bool SystemInputDialog::EditEnergyPriceExit() {
    return runExit(InputField::EnergyPrice);
}
bool SystemInputDialog::EditBurningTimeExit() {
    return runExit(InputField::BurningTime);
}
bool SystemInputDialog::EditWriteOffExit() {
    return runExit(InputField::WriteOff);
}
bool SystemInputDialog::EditRateExit() {
    return runExit(InputField::Rate);
}
bool SystemInputDialog::EditLumNoExit() {
    return runExit(InputField::LumNo);
}
bool SystemInputDialog::EditLumPriceExit() {
    return runExit(InputField::LumPrice);
}
bool SystemInputDialog::EditLumMontExit() {
    return runExit(InputField::LumMont);
}
bool SystemInputDialog::EditLampNoExit() {
    return runExit(InputField::LampNo);
}
bool SystemInputDialog::EditLampPowerExit() {
    return runExit(InputField::LampPower);
}
bool SystemInputDialog::EditLampPriceExit() {
    return runExit(InputField::LampPrice);
}
bool SystemInputDialog::EditLampLifeExit() {
    return runExit(InputField::LampLife);
}
bool SystemInputDialog::EditBallastExit() {
    return runExit(InputField::Ballast);
}
bool SystemInputDialog::EditLampChangeExit() {
    return runExit(InputField::LampChange);
}
bool SystemInputDialog::EditLumCleaningExit() {
    return runExit(InputField::LumCleaning);
}
bool SystemInputDialog::EditMaintTerminExit() {
    return runExit(InputField::MaintTermin);
}

// ---------------------------------------------------------------------------------------------
// Events

bool SystemInputDialog::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void SystemInputDialog::showEvent(QShowEvent* e) {
    closing_ = false;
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
        // FormKeyDown: F4 anywhere fetches light source data.
        if (key->key() == Qt::Key_F4) {
            platform::runCommand([this] { BtnLampClick(); });
            return true;
        }
        if (key->key() == Qt::Key_F6 && watched == EditLumType) {
            platform::runCommand([this] { EditLumTypeKeyDown(); });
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
        if (next == BtnCancel && reason == Qt::MouseFocusReason)
            break;
        exitReason_ = reason;
        const bool passed = runExit(it.value());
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
