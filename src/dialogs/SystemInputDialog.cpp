// SPDX-License-Identifier: GPL-3.0-or-later
// The system input dialog.
#include "dialogs/SystemInputDialog.h"

#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "core/SessionState.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/LightDataDialog.h"
#include "dialogs/OutdoorDialog.h"
#include "dialogs/RoomDialog.h"
#include "lamps/LampChoiceDialog.h"
#include "lamps/PhotometricImport.h"
#include "model/LampList.h"
#include "model/LightDataFill.h"
#include "model/PhotometricInput.h"
#include "model/SystemInput.h"
#include "platform/DialogButtons.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"

#include <QApplication>
#include <QColor>
#include <QDate>
#include <QEvent>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <span>

namespace lumora {

namespace {

QString systemNumberText(int number) {
    return QStringLiteral("Armatursystem ") + QString::number(number);
}

// The switch has no default, so a compiler that checks enum switches can point out a newly added
// filter. Free text falls through to a default-constructed rule.
CharRule ruleFor(KeyFilter filter) {
    switch (filter) {
    case KeyFilter::Decimal: // "," turns into "."
        return decimalRule();
    case KeyFilter::Digits:
        return digitRule(u'0', u'9');
    case KeyFilter::None:
        break;
    }
    return {};
}

// Shared by the constructor and setLuminaireCaptions, so going back from the outdoor captions
// restores exactly the title the group started with.
const QString kStandardLuminaireTitle = QStringLiteral(" Armaturer ");

// A field filled from a photometric file shows it for as long as it holds the file's value.
const char* const kFilledFromFile = "filledFromFile";
const char* const kFileValue = "fileValue";
// A light source field a photometric file emptied, which must be given before Ok stores it.
const char* const kEmptiedByFile = "emptiedByFile";

// Call this after the text has been set, because it records the edit's current text as the file's
// value.
void markFilledFromFile(FilteredEdit* edit, bool filled) {
    // Stored ahead of the early return, so marking a field that is already marked still updates
    // the text to compare with.
    edit->setProperty(kFileValue, filled ? edit->text() : QString());
    // A field that has never been marked lacks the property; it then reads as false and counts as
    // unmarked.
    if (edit->property(kFilledFromFile).toBool() == filled)
        return;
    edit->setProperty(kFilledFromFile, filled);
    // An empty palette gives the field the dialog's colours again.
    QPalette palette;
    if (filled) {
        // Starts from the field's own palette so that only the background changes.
        palette = edit->palette();
        palette.setColor(QPalette::Base, QColor(0xFF, 0xF4, 0xC2));
    }
    edit->setPalette(palette);
    edit->setAccessibleDescription(filled ? QStringLiteral("Hämtat från fotometrisk fil")
                                          : QString());
}

} // namespace

platform::Question cancelNewProjectQuestion() {
    return {QStringLiteral("CancelNewProjectQuestion"),
            QStringLiteral("Vill du avbryta det nya projektet? Uppgifterna du har matat in "
                           "sparas inte."),
            {QStringLiteral("&Ja"), QStringLiteral("&Nej")},
            1,
            1};
}

SystemInputDialog::SystemInputDialog(LampChoiceDialog& lampChoice, OutdoorDialog& outdoor,
                                     SessionState& state, QWidget* parent)
    : QDialog(parent), lampChoice_(lampChoice), outdoor_(outdoor), state_(state) {
    setObjectName(QStringLiteral("SystemInputDialog"));
    setWindowTitle(QStringLiteral("Inmatning av kalkylförutsättningar"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    buildFields(buildGroups());
    layOutControls(buildButtons());
    connectControls();
}

std::array<QGridLayout*, 4> SystemInputDialog::buildGroups() {
    const std::array<std::pair<QString, QString>, 4> groupNames{{
        {QStringLiteral("generalGroup"), QStringLiteral(" Allmänna uppgifter ")},
        {QStringLiteral("luminaireGroup"), kStandardLuminaireTitle},
        {QStringLiteral("lampGroup"), QStringLiteral(" Ljuskällor ")},
        {QStringLiteral("maintenanceGroup"), QStringLiteral(" Underhåll ")},
    }};
    std::array<QGridLayout*, 4> grids{};
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        groups_[g] = new QGroupBox(groupNames[g].second, this);
        groups_[g]->setObjectName(groupNames[g].first);
        grids[g] = new QGridLayout(groups_[g]);
    }

    QGroupBox* general = groups_[0];
    alternativeLabel_ = new QLabel(general);
    alternativeLabel_->setObjectName(QStringLiteral("alternativeLabel"));
    systemNumberLabel_ = new QLabel(QStringLiteral("Armatursystem "), general);
    systemNumberLabel_->setObjectName(QStringLiteral("systemNumberLabel"));
    grids[0]->addWidget(alternativeLabel_, 0, 0);
    grids[0]->addWidget(systemNumberLabel_, 0, 1);
    return grids;
}

void SystemInputDialog::buildFields(const std::array<QGridLayout*, 4>& grids) {
    // The general group's first row holds the alternative and the system number.
    std::array<int, 4> rows{1, 0, 0, 0};
    // Fields are created in tab order, which is the table's.
    const std::span<const SystemInputField> fields = systemInputFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const SystemInputField& f = fields[i];
        const auto g = static_cast<std::size_t>(f.group);
        auto* e = new FilteredEdit(groups_[g]);
        e->setObjectName(f.objectName);
        e->setStatusTip(f.hint);
        e->setTypingLimit(f.typingLimit);
        e->setRule(ruleFor(f.filter));
        // The 20-character texts are shown whole.
        if (f.stored.kind == DisplayFormat::Text)
            e->fitWidthToCharacters(20);
        auto* label = new QLabel(f.label, groups_[g]);
        if (!f.labelName.isEmpty())
            label->setObjectName(f.labelName);
        label->setBuddy(e);
        grids[g]->addWidget(label, rows[g], 0);
        grids[g]->addWidget(e, rows[g], 1);
        if (f.text == &SystemInput::lampType) {
            chooseLampButton_ = new QPushButton(QStringLiteral("&Välj"), groups_[g]);
            chooseLampButton_->setObjectName(QStringLiteral("chooseLampButton"));
            chooseLampButton_->setStatusTip(QStringLiteral("Hämta ljuskälledata från databas"));
            grids[g]->addWidget(chooseLampButton_, rows[g], 2);
        }
        ++rows[g];
        edits_[i] = e;
        labels_[i] = label;
        if (f.check)
            e->setExitCheck([this, i] { return runExitCheck(static_cast<int>(i)); });
    }
    // Under the running data it fills, and next after them in the tab order.
    previousSystemButton_ = new QPushButton(QStringLiteral("&Som föregående system"), groups_[0]);
    previousSystemButton_->setObjectName(QStringLiteral("previousSystemButton"));
    previousSystemButton_->setStatusTip(QStringLiteral(
        "Hämta energipris, brinntid, avskrivningstid, ränta och besparingsfaktor från "
        "föregående system"));
    grids[0]->addWidget(previousSystemButton_, rows[0]++, 1);
    previousSystemButton_->hide();
    setTabOrder(edit(&SystemInput::rate), previousSystemButton_);
    setTabOrder(previousSystemButton_, edit(&SystemInput::luminaireType));
}

platform::DialogButtons SystemInputDialog::buildButtons() {
    const auto makeButton = [this](const QString& name, const QString& caption,
                                   const QString& hint) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setStatusTip(hint);
        return b;
    };
    // Left of the dialog's buttons, and before them in the tab order.
    photometricFileButton_ = makeButton(
        QStringLiteral("photometricFileButton"), QStringLiteral("Hämta från &fotometrisk fil..."),
        QStringLiteral("Hämta armatur- och ljuskälledata från tillverkarens "
                       "fotometriska fil (EULUMDAT eller IES)"));
    lightDataButton_ =
        makeButton(QStringLiteral("lightDataButton"), QStringLiteral("&Ljusdata..."),
                   QStringLiteral("Ljusflöde och armaturverkningsgrad, för att jämföra det ljus "
                                  "alternativen ger"));
    roomButton_ = makeButton(QStringLiteral("roomButton"), QStringLiteral("R&um och styrning..."),
                             QStringLiteral("Rummet som systemet belyser, för energin per "
                                            "kvadratmeter (LENI)"));
    platform::DialogButtonTexts texts;
    texts.okHint = QStringLiteral("Sparar angivna värden för beräkning");
    texts.cancelHint = QStringLiteral("Avbryter utan att spara värden");
    texts.helpHint = QStringLiteral("Anrop av hjälpsystemet");
    // Ok is the default button: Enter on a focused button presses that button, elsewhere OK.
    // Ok checks the values first (acceptIfValuesFit).
    platform::DialogButtons dialogButtons = platform::makeDialogButtons(
        *this, kInputHelpContext, texts, platform::OkButton::ConnectedByDialog);
    okButton_ = dialogButtons.ok;
    cancelButton_ = dialogButtons.cancel;
    helpButton_ = dialogButtons.help;
    photometricNoteLabel_ = new QLabel(this);
    photometricNoteLabel_->setObjectName(QStringLiteral("photometricNoteLabel"));
    photometricNoteLabel_->hide();
    return dialogButtons;
}

void SystemInputDialog::layOutControls(const platform::DialogButtons& dialogButtons) {
    auto* groups = new QGridLayout;
    groups->addWidget(groups_[0], 0, 0);
    groups->addWidget(groups_[1], 0, 1);
    groups->addWidget(groups_[2], 1, 0);
    groups->addWidget(groups_[3], 1, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(photometricFileButton_);
    buttonRow->addWidget(lightDataButton_);
    buttonRow->addWidget(roomButton_);
    buttonRow->addStretch();
    platform::addDialogButtons(*buttonRow, dialogButtons);
    auto* top = new QVBoxLayout(this);
    top->addLayout(groups);
    top->addWidget(photometricNoteLabel_);
    top->addLayout(buttonRow);
    top->setSizeConstraint(QLayout::SetFixedSize);
}

void SystemInputDialog::connectControls() {
    connect(chooseLampButton_, &QPushButton::clicked, this,
            [this] { platform::runCommand([this] { chooseLamp(); }); });
    connect(photometricFileButton_, &QPushButton::clicked, this,
            [this] { platform::runCommand([this] { fillFromPhotometricFile(); }); });
    connect(lightDataButton_, &QPushButton::clicked, this,
            [this] { platform::runCommand([this] { editLightData(); }); });
    connect(roomButton_, &QPushButton::clicked, this,
            [this] { platform::runCommand([this] { editRoom(); }); });
    connect(okButton_, &QPushButton::clicked, this, [this] { acceptIfValuesFit(); });
    connect(previousSystemButton_, &QPushButton::clicked, this,
            [this] { platform::runCommand([this] { takePreviousRunningData(); }); });
    focusWatch_ =
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            if (now == cancelButton_)
                fieldBeforeCancel_ = fieldIndex(old) >= 0 ? old : nullptr;
        });
    platform::installHelpKey(this, kInputHelpContext);
    // Typing, F4 or F6 over a value from a photometric file takes its mark away.
    for (FilteredEdit* e : edits_)
        connect(e, &QLineEdit::textChanged, this, [e](const QString& text) {
            if (e->property(kFilledFromFile).toBool() && text != e->property(kFileValue).toString())
                markFilledFromFile(e, false);
        });
    for (QString SystemInput::*text : {&SystemInput::burningTime, &SystemInput::lampLife})
        connect(edit(text), &QLineEdit::textChanged, this,
                [this] { platform::runCommand([this] { deriveCleaningInterval(); }); });

    // The window sees every key (F4, F6) and every focus change before the field does.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
}

// The focus moves on while the widgets below go away: no longer watched by then.
SystemInputDialog::~SystemInputDialog() {
    disconnect(focusWatch_);
}

// Never returns null. A caption such as `project` fits the parameter type but has no edit, and
// throws RangeError.
FilteredEdit* SystemInputDialog::edit(QString SystemInput::*text) const {
    const std::span<const SystemInputField> fields = systemInputFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].text == text)
            return edits_[i];
    throw RangeError();
}

// Gives -1 for anything that is not one of the field edits, such as a button; the focus check in
// eventFilter relies on that to ignore them.
int SystemInputDialog::fieldIndex(const QObject* watched) const {
    for (std::size_t i = 0; i < edits_.size(); ++i)
        if (edits_[i] == watched)
            return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------------------------------------
// Filling and reading back

void SystemInputDialog::setValues(const SystemInput& input) {
    shown_ = input;
    groups_[0]->setTitle(input.project);
    alternativeLabel_->setText(input.alternativeName);
    alternativeLabel_->setVisible(input.comparative);
    systemNumberLabel_->setText(systemNumberText(input.systemNumber));
    setRateCaption(input.annuity);
    // In tab order: the burning time and the life are set before the interval derived from
    // them, which then gets its own value.
    const std::span<const SystemInputField> fields = systemInputFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        edits_[i]->setText(input.*fields[i].text);
        markFilledFromFile(edits_[i], false);
        edits_[i]->setProperty(kEmptiedByFile, false);
    }
    photometricNoteLabel_->clear();
    photometricNoteLabel_->hide();
    startAtFirstField();
}

SystemInput SystemInputDialog::values() const {
    SystemInput input = shown_;
    const std::span<const SystemInputField> fields = systemInputFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        input.*fields[i].text = edits_[i]->text();
    return input;
}

void SystemInputDialog::setConfirmCancel(bool confirm) {
    confirmCancel_ = confirm;
}

void SystemInputDialog::setPreviousSystem(const std::optional<SystemInput>& previous) {
    previous_ = previous;
    previousSystemButton_->setVisible(previous.has_value());
}

void SystemInputDialog::reject() {
    if (confirmCancel_ && platform::ask(this, cancelNewProjectQuestion()) != 0) {
        // Back to the input as it stood, in the field left for "Avbryt".
        if (fieldBeforeCancel_ && focusWidget() == cancelButton_)
            fieldBeforeCancel_->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::reject();
}

void SystemInputDialog::startAtFirstField() {
    // The dialog lives for the whole run: each system starts at its description, not in the
    // field used last (which may have been left empty and would refuse the first Tab).
    edit(&SystemInput::description)->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------
// Commands

void SystemInputDialog::chooseLamp() {
    const LampChoice choice = lampChoice_.choose();
    if (!choice.accepted)
        return;
    FilteredEdit* lampType = edit(&SystemInput::lampType);
    if (!choice.lamp) {
        lampType->setFocus(Qt::OtherFocusReason);
        return;
    }
    const LampItem& item = *choice.lamp;
    lampType->setText(item.Type);
    shown_.light = lampLightInput(item, shown_.light);
    // Every decimal the database holds: a power of 17.5 W stays 17.5, not 18.
    edit(&SystemInput::lampPower)->setText(formatExact(item.Power, 5, 0));
    edit(&SystemInput::lampPrice)->setText(formatExact(item.Price, 5, 2));
    {
        // The life's change handler runs here as a step of this command, not as a command of
        // its own: its failure is reported once and ends this command.
        FilteredEdit* lampLife = edit(&SystemInput::lampLife);
        const QSignalBlocker quiet(lampLife);
        lampLife->setText(formatInt(item.Life));
    }
    deriveCleaningInterval();
    edit(&SystemInput::ballast)->setText(formatExact(item.Ballast, 5, 1));
    if (state_.Outdoor)
        edit(&SystemInput::cleaningInterval)
            ->setText(formatInt(derivedMaintTermin(
                item.Life, toIntStrict(edit(&SystemInput::burningTime)->text()))));
    edit(&SystemInput::lampChange)->setFocus(Qt::OtherFocusReason);
}

void SystemInputDialog::fillFromPhotometricFile() {
    QString path;
    const std::optional<PhotometricData> data = importPhotometricFile(this, &path);
    if (!data)
        return;
    shown_.photometricFile =
        photometricSourceOf(*data, QFileInfo(path).fileName(), QDate::currentDate());
    if (const std::optional<LightInput> light = photometricLightInput(*data))
        shown_.light = light;
    const PhotometricFill fill = photometricFill(*data);
    for (FilteredEdit* e : edits_)
        markFilledFromFile(e, false);
    for (const auto& [text, value] : fill.fields) {
        edit(text)->setText(value);
        markFilledFromFile(edit(text), true);
    }
    // No earlier lamp's price or life may stay beside this luminaire's lamps.
    for (QString SystemInput::*text : fill.emptied) {
        edit(text)->clear();
        edit(text)->setProperty(kEmptiedByFile, true);
    }
    // The note under the fields: what the file left to give, and whether its fluxes agree.
    QStringList notes;
    for (const QString& note : {fill.gapNote, photometricFluxNote(*data)})
        if (!note.isEmpty())
            notes << note;
    photometricNoteLabel_->setText(notes.join(u'\n'));
    photometricNoteLabel_->setVisible(!notes.isEmpty());
    if (!fill.note.isEmpty())
        platform::showMessage(fill.note);
    // Checked as if typed: a refused value keeps the focus in its field.
    for (const auto& [text, value] : fill.fields) {
        const std::span<const SystemInputField> fields = systemInputFields();
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (fields[i].text == text && fields[i].check && !runExitCheck(static_cast<int>(i)))
                return;
    }
    // The fields the file could not fill come next.
    if (!fill.emptied.empty())
        edit(fill.emptied.front())->setFocus(Qt::OtherFocusReason);
}

void SystemInputDialog::editLightData() {
    if (const auto light = LightDataDialog::ask(this, shown_.light))
        shown_.light = *light;
}

void SystemInputDialog::editRoom() {
    if (const auto room = RoomDialog::ask(this, shown_.room))
        shown_.room = *room;
}

void SystemInputDialog::takePreviousRunningData() {
    if (!previous_)
        return;
    SystemInput taken = values();
    takeRunningData(taken, *previous_);
    for (QString SystemInput::*text : runningDataFields())
        edit(text)->setText(taken.*text);
    // The luminaire comes next.
    edit(&SystemInput::luminaireType)->setFocus(Qt::OtherFocusReason);
}

void SystemInputDialog::takeOverOutdoorCosts() {
    const std::optional<OutdoorResult> costs = outdoor_.ask(state_.OutdoorReset);
    if (!costs)
        return;
    edit(&SystemInput::luminaireType)->setText(costs->Description);
    edit(&SystemInput::luminaireCount)->setText(formatInt(costs->Poles, 8));
    edit(&SystemInput::luminairePrice)->setText(formatExact(costs->MaterialCost, 8, 0));
    edit(&SystemInput::mounting)->setText(formatExact(costs->LabourCost, 8, 0));
    edit(&SystemInput::lampCount)->setText(formatInt(costs->LampsPerPole, 8));
    setLuminaireCaptions(true);
    state_.Outdoor = true;
    const QString life = edit(&SystemInput::lampLife)->text();
    if (!life.isEmpty())
        edit(&SystemInput::cleaningInterval)
            ->setText(formatInt(derivedMaintTermin(
                toIntStrict(life), toIntStrict(edit(&SystemInput::burningTime)->text()))));
}

void SystemInputDialog::restoreStandardCaptions() {
    if (!state_.Outdoor)
        setLuminaireCaptions(false);
}

void SystemInputDialog::acceptIfValuesFit() {
    // Enter and Alt+O leave no field: the one in the focus is checked as leaving it would be.
    // (A click on OK has already left it.)
    if (!FilteredEdit::focusedFieldPasses(*this))
        return;
    if (!emptiedFieldsGiven())
        return;
    // The other fields' checks are not repeated, but a whole number its record field cannot
    // hold would be stored wrapped: such a field is refused here too.
    const std::span<const SystemInputField> fields = systemInputFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (!fields[i].check)
            continue;
        FilteredEdit* e = edits_[i];
        if (const auto message = fitMessage(*fields[i].check, e->text(), state_.Outdoor)) {
            refuseAndStay(e, *message);
            return;
        }
    }
    accept();
}

// A field a photometric file emptied and still empty would be stored as 0 (a free lamp): it
// gets the check leaving it would run, which refuses it.
bool SystemInputDialog::emptiedFieldsGiven() {
    for (std::size_t i = 0; i < edits_.size(); ++i)
        if (edits_[i]->property(kEmptiedByFile).toBool() && edits_[i]->text().isEmpty() &&
            systemInputFields()[i].check && !runExitCheck(static_cast<int>(i)))
            return false;
    return true;
}

// Shared by the exit check and the OK button: puts the focus back into the refused field and then
// explains why.
void SystemInputDialog::refuseAndStay(FilteredEdit* e, const QString& message) {
    // Taking the focus back makes the field that had just received it lose it again. Without this
    // flag that field, perhaps still empty, would run its own exit check and add a second message.
    restoringFocus_ = true;
    e->setFocus(Qt::OtherFocusReason);
    restoringFocus_ = false;
    // A mouse click that tried to leave the field must not go on to press a button.
    if (exitReason_ == Qt::MouseFocusReason)
        swallowPress_ = true;
    // Comes last, when the focus and the flags are settled, because a message box moves the window
    // activation and causes further focus events.
    platform::showMessage(message);
}

void SystemInputDialog::deriveCleaningInterval() {
    const QString life = edit(&SystemInput::lampLife)->text();
    if (!state_.Outdoor || life.isEmpty())
        return;
    edit(&SystemInput::cleaningInterval)
        ->setText(formatInt(derivedMaintTermin(
            toIntStrict(life), toIntStrict(edit(&SystemInput::burningTime)->text()))));
}

// ---------------------------------------------------------------------------------------------
// Captions

void SystemInputDialog::setRateCaption(bool annuity) {
    // Relies on the constructor having named the label from the same table row.
    auto* label = findChild<QLabel*>(systemInputField(&SystemInput::rate).labelName);
    FilteredEdit* rate = edit(&SystemInput::rate);
    if (annuity) {
        label->setText(QStringLiteral("Ränta (%)"));
        // The hint is set again from the table because the other branch may have replaced it for
        // the previous system.
        rate->setStatusTip(systemInputField(&SystemInput::rate).hint);
    } else {
        label->setText(QStringLiteral("Energiprisökning (%)"));
        rate->setStatusTip(QStringLiteral(
            "Ange den årliga energiprisökningen i procent, större än 0 och mindre än 100"));
    }
}

void SystemInputDialog::setLuminaireCaptions(bool outdoor) {
    groups_[1]->setTitle(outdoor ? QStringLiteral("Stolpar, Armaturer och kabel")
                                 : kStandardLuminaireTitle);
    // The table keeps both captions, so the same loop switches either way. Four rows have an
    // outdoor caption; the count, for example, changes between "Antal ( st )" and "Antal
    // stolpar/linspänn ( st )".
    const std::span<const SystemInputField> fields = systemInputFields();
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!fields[i].outdoorLabel.isEmpty())
            labels_[i]->setText(outdoor ? fields[i].outdoorLabel : fields[i].label);
}

// ---------------------------------------------------------------------------------------------
// Field checks on leaving a field

bool SystemInputDialog::runExitCheck(int index) {
    const SystemInputField& field = systemInputFields()[static_cast<std::size_t>(index)];
    FilteredEdit* e = edits_[static_cast<std::size_t>(index)];
    const CheckContext context{state_.Outdoor, edit(&SystemInput::lampCount)->text(),
                               edit(&SystemInput::lampChange)->text()};
    const CheckResult result = checkField(*field.check, e->text(), context);
    switch (result.outcome) {
    case CheckOutcome::Pass:
        return true;
    case CheckOutcome::Warn:
        platform::showMessage(result.message);
        return true;
    case CheckOutcome::Refuse:
        break;
    }
    refuseAndStay(e, result.message);
    return false;
}

// ---------------------------------------------------------------------------------------------
// Events

bool SystemInputDialog::event(QEvent* e) {
    // The flag may have changed while another window was active, so the captions are brought up to
    // date on each return.
    if (e->type() == QEvent::WindowActivate)
        restoreStandardCaptions();
    return QDialog::event(e);
}

void SystemInputDialog::showEvent(QShowEvent* e) {
    // done() sets this flag, and the dialog is shown again for later systems. Left set, it would
    // switch off every exit check after the first closing.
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
    // Hides the window, which can make the current field lose the focus, so closing_ has to be set
    // before this call.
    QDialog::done(result);
}

// Returning true consumes the event, so the watched widget never sees it. That happens for F4, for
// F6 in the luminaire type, for a refused focus change and for one swallowed mouse press;
// everything else goes on to the base class.
bool SystemInputDialog::eventFilter(QObject* watched, QEvent* e) {
    switch (e->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(e);
        // Leaves Alt combinations to the system, so that Alt+F4 closes the window instead of
        // opening the lamp choice.
        if (key->modifiers() & Qt::AltModifier)
            break;
        // F4 anywhere fetches light source data.
        if (key->key() == Qt::Key_F4) {
            platform::runCommand([this] { chooseLamp(); });
            return true;
        }
        // F6 works only in the luminaire type field, whose hint mentions it; in other fields the
        // key passes through.
        if (key->key() == Qt::Key_F6 && watched == edit(&SystemInput::luminaireType)) {
            platform::runCommand([this] { takeOverOutdoorCosts(); });
            return true;
        }
        break;
    }
    case QEvent::FocusOut: {
        const int index = fieldIndex(watched);
        // The index is tested first because -1 must not reach the table. The flags exclude focus
        // changes the dialog causes itself, by closing or by returning the focus to a refused
        // field.
        if (index < 0 || !systemInputFields()[static_cast<std::size_t>(index)].check || closing_ ||
            restoringFocus_ || !isVisible())
            break;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        // Another window taking the activation (a message box, another program) is no exit.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
            reason == Qt::MenuBarFocusReason)
            break;
        // When FocusOut arrives, Qt already reports the widget that is gaining the focus. None, or
        // one in another window, means that the user is not moving between fields.
        QWidget* next = QApplication::focusWidget();
        if (!next || next->window() != this)
            break;
        // Clicking "&Avbryt" just cancels, whatever the field being left holds.
        if (next == cancelButton_ && reason == Qt::MouseFocusReason)
            break;
        // Set only for the duration of the check, so that refuseAndStay can tell a mouse exit from
        // others. It is reset afterwards; otherwise a later refusal from OK would swallow a click
        // that has nothing to do with it.
        exitReason_ = reason;
        const bool passed = runExitCheck(index);
        exitReason_ = Qt::OtherFocusReason;
        // A refused field has the focus again; it must not see itself lose it.
        if (!passed)
            return true;
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Qt moves the focus before it delivers the press. A refused exit has therefore already
        // set the flag when the click on, say, OK arrives, and the click is dropped here. The flag
        // is cleared at once, so only one press is lost.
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
