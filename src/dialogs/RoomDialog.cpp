// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/RoomDialog.h"

#include "dialogs/FilteredEdit.h"
#include "dialogs/NamedControls.h"
#include "platform/DialogButtons.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace lumora {

namespace {

// Runs a modal form for one room: ask puts the stored room into the fields as texts, runs the
// dialog and turns the texts back into a room after OK. The combo boxes show captions but carry
// stored names as item data, and both selecting and reading go through that data. A change of
// group refills the types, and a change in any of the three choices recomputes the read-only
// limit. Number fields are checked when the focus leaves them and the whole input again in accept;
// both refusals end in refuseAndStay. The flags closing_ and restoringFocus_ keep focus changes
// made by the dialog itself from counting as exits.
const QString kNoChoice = QStringLiteral("(ingen)");

QComboBox* makeRoomCombo(QWidget* parent, const QString& name, const QString& hint) {
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setStatusTip(hint);
    return combo;
}

// The item holding `stored`; a name the lists do not hold is shown as it is, so that it
// comes back unchanged (OK then says it is unknown).
void selectStored(QComboBox* combo, const QString& stored) {
    // Searches the item data, not the visible caption, so a group is found by its stored name even
    // where its caption differs.
    int index = combo->findData(stored);
    if (index < 0) {
        combo->addItem(stored, stored);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

// Gives the stored name, never the caption; for "(ingen)" that is an empty string.
QString storedChoice(const QComboBox* combo) {
    return combo->currentData().toString();
}

} // namespace

// The order of the steps matters: the layout needs the controls, the captions must exist before
// the lists are filled, and the signals are connected only after that. The event filters come last
// because findChildren returns only the widgets that exist by then.
RoomDialog::RoomDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("RoomDialog"));
    setWindowTitle(QStringLiteral("Rum och styrning"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    buildFields();
    layOutControls(buildButtons());
    fillChoices();
    connectControls();
    fillTypes(QString());
    showLimit();

    // The window sees every focus change and mouse press before the control does.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->focusPolicy() != Qt::NoFocus)
            w->installEventFilter(this);
}

void RoomDialog::buildFields() {
    groupCombo_ = makeRoomCombo(
        this, QStringLiteral("groupCombo"),
        QStringLiteral("Lokaltyp enligt Upphandlingsmyndighetens kriterium, krav-ID 11304."));

    typeCombo_ = makeRoomCombo(this, QStringLiteral("typeCombo"),
                               QStringLiteral("Rumstyp inom lokaltypen; gränsvärdet beror på "
                                              "rumstyp och styrning."));
    // Wide enough for the longest room type of any group.
    int longest = 0;
    for (const QString& g : roomGroupNames())
        for (const QString& t : roomTypeNames(g))
            longest = std::max(longest, int(t.size()));
    // The width follows the length set below rather than the items present. Without this,
    // refilling the types for another group could change the size hint, and the fixed-size layout
    // would resize the open dialog.
    typeCombo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    typeCombo_->setMinimumContentsLength(longest);

    controlCombo_ = makeRoomCombo(
        this, QStringLiteral("controlCombo"),
        QStringLiteral("Belysningens styrning: manuell, närvarostyrning eller dagsljusstyrning."));

    limitEdit_ = new QLineEdit(this);
    limitEdit_->setObjectName(QStringLiteral("limitEdit"));
    limitEdit_->setReadOnly(true);
    limitEdit_->setStatusTip(QStringLiteral(
        "Kriteriets gränsvärde för rumstypen och styrningen vid lokaltypens utnyttjningstid."));

    // The positions in numberEdits_ carry meaning: 0 is the area, 1 the standby power, 2 the
    // emergency charging power. checkNumber, accept, setValues and values all rely on this order.
    numberEdits_[0] = makeNamedEdit(this, QStringLiteral("areaEdit"),
                                    QStringLiteral("Rummets golvyta i m², 0.1 till 1000000."));
    numberEdits_[1] = makeNamedEdit(
        this, QStringLiteral("standbyPowerEdit"),
        QStringLiteral("Styrningens effekt per armatur när belysningen är släckt, 0 till 100 W."));
    numberEdits_[2] = makeNamedEdit(
        this, QStringLiteral("emergencyPowerEdit"),
        QStringLiteral("Nödbelysningens laddningseffekt per armatur, hela året, 0 till 100 W."));
    for (int i = 0; i < int(numberEdits_.size()); ++i) {
        numberEdits_[i]->setRule(decimalRule());
        // The index is captured by value because the check runs long after the loop has ended.
        numberEdits_[i]->setExitCheck([this, i] { return checkNumber(i); });
    }
}

platform::DialogButtons RoomDialog::buildButtons() {
    const platform::DialogButtons dialogButtons = platform::makeDialogButtons(
        *this, kRoomHelpContext,
        {QStringLiteral("&Ok"), QStringLiteral("&Avbryt"), QStringLiteral("&Hjälp"),
         QStringLiteral("Sparar rum och styrning för systemet."),
         QStringLiteral("Avbryter utan att spara."), QStringLiteral("Anrop av hjälpsystemet.")},
        platform::OkButton::ConnectedByDialog);
    okButton_ = dialogButtons.ok;
    cancelButton_ = dialogButtons.cancel;
    helpButton_ = dialogButtons.help;
    // The connection is made here, as ConnectedByDialog says, and leads to the overriding accept,
    // which can refuse and leave the dialog open.
    connect(okButton_, &QPushButton::clicked, this, &RoomDialog::accept);
    platform::installHelpKey(this, kRoomHelpContext);
    return dialogButtons;
}

void RoomDialog::layOutControls(const platform::DialogButtons& dialogButtons) {
    // Created in tab order; the limit stands under the choices it follows.
    auto* grid = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const QString& caption, QWidget* control) {
        addLabelledRow(*grid, row, this, caption, control);
    };
    addRow(QStringLiteral("&Lokaltyp:"), groupCombo_);
    addRow(QStringLiteral("&Rumstyp:"), typeCombo_);
    addRow(QStringLiteral("&Styrning:"), controlCombo_);
    addRow(QStringLiteral("Gränsvärde:"), limitEdit_);
    addRow(QStringLiteral("&Golvyta (m²):"), numberEdits_[0]);
    addRow(QStringLiteral("Standby&effekt per armatur (W):"), numberEdits_[1]);
    addRow(QStringLiteral("La&ddningseffekt nödbelysning per armatur (W):"), numberEdits_[2]);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    platform::addDialogButtons(*buttons, dialogButtons);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);
}

void RoomDialog::fillChoices() {
    // Filled once their labels name them: a screen reader's view of a combo box is made at
    // its first change and kept.
    groupCombo_->addItem(kNoChoice, QString());
    for (const QString& g : roomGroupNames())
        groupCombo_->addItem(roomGroupCaption(g), g);
    controlCombo_->addItem(kNoChoice, QString());
    for (const QString& c : roomControlNames())
        controlCombo_->addItem(roomControlCaption(c), c);
}

// After the lists are filled, so that filling them does not refill the types.
void RoomDialog::connectControls() {
    // The types are refilled before the limit is read, so the limit never combines the new group
    // with a type of the old one. fillTypes is silent, so showLimit runs once per change of group.
    connect(groupCombo_, &QComboBox::currentIndexChanged, this, [this] {
        fillTypes(storedChoice(groupCombo_));
        showLimit();
    });
    connect(typeCombo_, &QComboBox::currentIndexChanged, this, [this] { showLimit(); });
    connect(controlCombo_, &QComboBox::currentIndexChanged, this, [this] { showLimit(); });
}

std::optional<std::optional<RoomInput>> RoomDialog::ask(QWidget* parent,
                                                        const std::optional<RoomInput>& shown) {
    RoomDialog dialog(parent);
    dialog.setValues(roomInputTexts(shown));
    if (platform::execDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    // The outer optional is engaged even when the inner one is empty. SystemInputDialog::editRoom
    // depends on the difference: an empty room after OK replaces the stored one, while a cancelled
    // dialog leaves it alone.
    return std::optional<std::optional<RoomInput>>(std::in_place,
                                                   roomInputOf(dialog.values(), shown));
}

void RoomDialog::setValues(const RoomInputTexts& texts) {
    selectStored(groupCombo_, texts.group);
    // Selecting a group that is already current emits no signal, so the types are filled
    // explicitly. This must come before the type is selected, since filling clears the list and
    // would lose the selection.
    fillTypes(texts.group);
    selectStored(typeCombo_, texts.type);
    selectStored(controlCombo_, texts.control);
    numberEdits_[0]->setText(texts.area);
    numberEdits_[1]->setText(texts.standbyPower);
    numberEdits_[2]->setText(texts.emergencyPower);
    // Needed even though the choices are connected: selecting an index that is already current
    // emits nothing, and neither does fillTypes.
    showLimit();
}

RoomInputTexts RoomDialog::values() const {
    return {storedChoice(groupCombo_), storedChoice(typeCombo_), storedChoice(controlCombo_),
            numberEdits_[0]->text(),   numberEdits_[1]->text(),  numberEdits_[2]->text()};
}

void RoomDialog::fillTypes(const QString& group) {
    // A new group starts without a type: its types have limits of their own.
    const QSignalBlocker quiet(typeCombo_);
    // With signals on, clearing would move the index to -1 and the first item would move it to 0,
    // each running showLimit on a half-built list. Callers therefore call showLimit themselves
    // afterwards.
    typeCombo_->clear();
    typeCombo_->addItem(kNoChoice, QString());
    for (const QString& t : roomTypeNames(group))
        typeCombo_->addItem(t, t);
    typeCombo_->setEnabled(!group.isEmpty());
}

void RoomDialog::showLimit() {
    limitEdit_->setText(roomLimitText(storedChoice(groupCombo_), storedChoice(typeCombo_),
                                      storedChoice(controlCombo_)));
    // setText leaves the cursor at the end, which would scroll a long text so that its beginning
    // is hidden.
    limitEdit_->setCursorPosition(0);
}

// Gives 1 for the standby power field, for example, and -1 for a combo box or button, which
// eventFilter takes as having nothing to check.
int RoomDialog::numberIndex(const QObject* watched) const {
    const auto it = std::find(numberEdits_.begin(), numberEdits_.end(), watched);
    return it == numberEdits_.end() ? -1 : int(it - numberEdits_.begin());
}

bool RoomDialog::checkNumber(int index) {
    // Runs parallel to numberEdits_: index 2 reads the emergency power field and is checked as
    // EmergencyPower. Changing one order without the other would check a value by another field's
    // rule.
    static constexpr RoomField kFields[] = {RoomField::Area, RoomField::StandbyPower,
                                            RoomField::EmergencyPower};
    FilteredEdit* e = numberEdits_[static_cast<std::size_t>(index)];
    const std::optional<QString> refusal = roomNumberRefusal(kFields[index], e->text());
    if (!refusal)
        return true;
    refuseAndStay(e, *refusal);
    return false;
}

// Moving the focus back can take it from another number field, and without restoringFocus_ that
// field would be checked too and could raise a second message. The message comes last, when the
// focus is already in place.
void RoomDialog::refuseAndStay(QWidget* control, const QString& message) {
    restoringFocus_ = true;
    control->setFocus(Qt::OtherFocusReason);
    restoringFocus_ = false;
    exits_.refused();
    platform::showMessage(message);
}

void RoomDialog::accept() {
    // Enter and Alt+O leave no field: the one in the focus is checked as leaving it would be.
    if (!FilteredEdit::focusedFieldPasses(*this))
        return;
    if (const std::optional<RoomRefusal> refusal = roomInputRefusal(values())) {
        // Indexed by the numeric value of RoomField, so the order here must follow that
        // enumeration, or the focus would land on a control other than the refused one.
        QWidget* const controls[] = {groupCombo_,     typeCombo_,      controlCombo_,
                                     numberEdits_[0], numberEdits_[1], numberEdits_[2]};
        refuseAndStay(controls[static_cast<int>(refusal->field)], refusal->message);
        return;
    }
    QDialog::accept();
}

void RoomDialog::showEvent(QShowEvent* event) {
    // done leaves this flag set; without the reset, a dialog shown a second time would skip its
    // checks on leaving a field.
    closing_ = false;
    // Only the first showing centres the dialog, so a later one keeps the position the user gave
    // it.
    if (!centred_) {
        centred_ = true;
        platform::centreOnScreen(*this);
    }
    QDialog::showEvent(event);
    // Each opening starts at the first choice; a restore by the window system keeps the focus.
    if (!event->spontaneous())
        groupCombo_->setFocus(Qt::OtherFocusReason);
}

void RoomDialog::done(int result) {
    // Closing (OK, Esc, "&Avbryt", the close box) takes the focus away without leaving a field.
    closing_ = true;
    // This hides the dialog, so the flag has to be set first: otherwise cancelling with an
    // unfinished number in the focused field could bring up a refusal.
    QDialog::done(result);
}

// The callback has three answers: nullopt when no check applies, true when the number passes, and
// false when it is refused and checkNumber has already moved the focus back and shown the message.
// A swallowed event is not passed on to QDialog.
bool RoomDialog::eventFilter(QObject* watched, QEvent* event) {
    const bool swallowed = exits_.filter(watched, event, *this, cancelButton_,
                                         [this](QObject* w) -> std::optional<bool> {
                                             const int index = numberIndex(w);
                                             if (index < 0 || closing_ || restoringFocus_)
                                                 return std::nullopt;
                                             return checkNumber(index);
                                         });
    return swallowed || QDialog::eventFilter(watched, event);
}

} // namespace lumora
