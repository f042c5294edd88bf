// SPDX-License-Identifier: GPL-3.0-or-later
// The light data dialog.
#include "dialogs/LightDataDialog.h"

#include "dialogs/FilteredEdit.h"
#include "dialogs/NamedControls.h"
#include "dialogs/RadioGroup.h"

#include "platform/DialogButtons.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <initializer_list>

namespace lumora {

namespace {

// Lets the user state a system's light data in one of two forms and hands the confirmed values
// back to the caller. ask turns the stored data into texts, runs the dialog and turns the texts
// back into data. The chosen form decides which edits are enabled, and checkField passes a
// disabled one without looking at its text. Leaving a field goes through eventFilter and
// confirming goes through accept, and both lead to checkField.
enum LightDataForm : int { LightSourceForm = 0, WholeLuminaireForm = 1 };

// Room for the largest flux with decimals.
constexpr int kLightDataTypingLimit = 14;

} // namespace

// Each step uses what earlier ones made: buildButtons puts event filters on the form's radio
// buttons, and orderTabs needs both fields and buttons. setInput comes last because
// enableChosenFields looks up labels that layOutControls creates.
LightDataDialog::LightDataDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LightDataDialog"));
    setWindowTitle(QStringLiteral("Ljusdata"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    buildFields();
    layOutControls(buildButtons());
    orderTabs();
    connect(formGroup_, &RadioGroup::selectedIndexChanged, this,
            &LightDataDialog::enableChosenFields);
    setInput(LightDataInput{});
}

void LightDataDialog::buildFields() {
    // The captions stand in the order of LightDataForm, whose values are used as indices into this
    // group. Swapping the two would enable and store the wrong form.
    formGroup_ = new RadioGroup(
        QStringLiteral(" Ljusdata avser "),
        {QStringLiteral("&Ljuskälla och armatur"), QStringLiteral("Armaturen som helhet (L&ED)")},
        this);
    formGroup_->setObjectName(QStringLiteral("formGroup"));
    formGroup_->item(LightSourceForm)->setObjectName(QStringLiteral("lightSourceFormButton"));
    formGroup_->item(LightSourceForm)
        ->setStatusTip(QStringLiteral("Ljuskällans ljusflöde och armaturens verkningsgrad anges."));
    formGroup_->item(WholeLuminaireForm)->setObjectName(QStringLiteral("wholeLuminaireFormButton"));
    formGroup_->item(WholeLuminaireForm)
        ->setStatusTip(QStringLiteral(
            "Armaturen är mätt som en helhet (absolut fotometri): dess ljusflöde anges."));

    lightSourceFluxEdit_ =
        makeNamedEdit(this, QStringLiteral("lightSourceFluxEdit"),
                      QStringLiteral("Ljusflöde i lumen för en ljuskälla. Tomt: inga ljusdata."),
                      kLightDataTypingLimit);
    lightOutputRatioEdit_ = makeNamedEdit(
        this, QStringLiteral("lightOutputRatioEdit"),
        QStringLiteral("Andel av ljuskällornas ljusflöde som lämnar armaturen. Tomt: 100 %."),
        kLightDataTypingLimit);
    luminaireFluxEdit_ = makeNamedEdit(
        this, QStringLiteral("luminaireFluxEdit"),
        QStringLiteral("Ljusflöde i lumen som armaturen lämnar. Tomt: inga ljusdata."),
        kLightDataTypingLimit);
    for (FilteredEdit* e : {lightSourceFluxEdit_, lightOutputRatioEdit_, luminaireFluxEdit_}) {
        e->setRule(decimalRule());
        e->fitWidthToCharacters(10);
        e->installEventFilter(this);
        // e is captured by copy, as the loop variable is gone by the time the check runs.
        e->setExitCheck([this, e] { return checkField(e); });
    }
}

// Needs buildFields to have run, as the form's radio buttons get the event filter here. Cancel
// gets no filter of its own; eventFilter passes it to exits_ instead.
platform::DialogButtons LightDataDialog::buildButtons() {
    const platform::DialogButtons dialogButtons = platform::makeDialogButtons(
        *this, kLightDataHelpContext,
        {QStringLiteral("&Ok"), QStringLiteral("&Avbryt"), QStringLiteral("&Hjälp"),
         QStringLiteral("Spara ljusdata för systemet."),
         QStringLiteral("Avbryt utan att spara värden."), QStringLiteral("Anropa hjälptext.")},
        platform::OkButton::ConnectedByDialog);
    okButton_ = dialogButtons.ok;
    cancelButton_ = dialogButtons.cancel;
    helpButton_ = dialogButtons.help;
    // Ok checks the fields first.
    connect(okButton_, &QPushButton::clicked, this, &LightDataDialog::accept);
    platform::installHelpKey(this, kLightDataHelpContext);
    // A click that tried to leave a refused field must not go on to press what it hit.
    for (QWidget* w :
         std::initializer_list<QWidget*>{okButton_, helpButton_, formGroup_->item(LightSourceForm),
                                         formGroup_->item(WholeLuminaireForm)})
        w->installEventFilter(this);
    return dialogButtons;
}

void LightDataDialog::layOutControls(const platform::DialogButtons& dialogButtons) {
    auto* grid = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const QString& name, const QString& caption, FilteredEdit* field) {
        addLabelledRow(*grid, row, this, caption, field, name);
    };
    // The letters after & are distinct across the dialog: L and E for the forms, F, G and U for
    // the fields, O, A and H for the buttons. A new caption needs a free one, or its Alt key
    // becomes ambiguous.
    addRow(QStringLiteral("lightSourceFluxLabel"), QStringLiteral("Ljus&flöde per ljuskälla (lm)"),
           lightSourceFluxEdit_);
    addRow(QStringLiteral("lightOutputRatioLabel"), QStringLiteral("Armaturverknings&grad (%)"),
           lightOutputRatioEdit_);
    addRow(QStringLiteral("luminaireFluxLabel"), QStringLiteral("Armaturens lj&usflöde (lm)"),
           luminaireFluxEdit_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    platform::addDialogButtons(*buttons, dialogButtons);
    auto* top = new QVBoxLayout(this);
    top->addWidget(formGroup_);
    top->addLayout(grid);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);
}

void LightDataDialog::orderTabs() {
    // The form's choice first, then its fields top down, then the buttons.
    QWidget* previous = formGroup_->item(LightSourceForm);
    // setTabOrder puts its second widget right after its first, so the chain is built pair by pair
    // from the front.
    setTabOrder(previous, formGroup_->item(WholeLuminaireForm));
    previous = formGroup_->item(WholeLuminaireForm);
    for (QWidget* w : std::initializer_list<QWidget*>{lightSourceFluxEdit_, lightOutputRatioEdit_,
                                                      luminaireFluxEdit_, okButton_, cancelButton_,
                                                      helpButton_}) {
        setTabOrder(previous, w);
        previous = w;
    }
}

// The dialog is a local object, so nothing typed before a cancel survives to the next call, and
// each call centres its window afresh. Callers test the outer optional before the inner one, since
// an empty inner value is a confirmed answer.
std::optional<std::optional<LightInput>>
LightDataDialog::ask(QWidget* parent, const std::optional<LightInput>& shown) {
    LightDataDialog dialog(parent);
    dialog.setInput(lightDataInputOf(shown));
    if (platform::execDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return storeLightDataInput(dialog.input(), shown);
}

LightDataInput LightDataDialog::input() const {
    LightDataInput input;
    input.wholeLuminaire = formGroup_->selectedIndex() == WholeLuminaireForm;
    input.lightSourceFlux = lightSourceFluxEdit_->text();
    input.lightOutputRatio = lightOutputRatioEdit_->text();
    input.luminaireFlux = luminaireFluxEdit_->text();
    return input;
}

void LightDataDialog::setInput(const LightDataInput& input) {
    formGroup_->setSelectedIndex(input.wholeLuminaire ? WholeLuminaireForm : LightSourceForm);
    lightSourceFluxEdit_->setText(input.lightSourceFlux);
    lightOutputRatioEdit_->setText(input.lightOutputRatio);
    luminaireFluxEdit_->setText(input.luminaireFlux);
    // Called directly because selecting the form that is already selected signals no change, which
    // would leave the constructor's first setInput without effect on the fields.
    enableChosenFields();
}

void LightDataDialog::enableChosenFields() {
    const bool whole = formGroup_->selectedIndex() == WholeLuminaireForm;
    // The label is found by its object name and used without a null test, so the names below must
    // match those given in layOutControls.
    const auto enable = [this](FilteredEdit* field, const QString& label, bool on) {
        field->setEnabled(on);
        findChild<QLabel*>(label)->setEnabled(on);
    };
    enable(lightSourceFluxEdit_, QStringLiteral("lightSourceFluxLabel"), !whole);
    enable(lightOutputRatioEdit_, QStringLiteral("lightOutputRatioLabel"), !whole);
    enable(luminaireFluxEdit_, QStringLiteral("luminaireFluxLabel"), whole);
}

LightDataField LightDataDialog::fieldOf(const FilteredEdit* field) const {
    if (field == lightOutputRatioEdit_)
        return LightDataField::LightOutputRatio;
    if (field == luminaireFluxEdit_)
        return LightDataField::LuminaireFlux;
    // Any other edit counts as the light source flux, so a further field needs its own branch
    // above to get its own check.
    return LightDataField::LightSourceFlux;
}

bool LightDataDialog::checkField(FilteredEdit* field) {
    // A field of the form not chosen keeps its text but cannot block Ok: with the whole luminaire
    // selected, a bad output ratio is passed over.
    if (!field->isEnabled())
        return true;
    const QString message = lightDataFieldMessage(fieldOf(field), field->text());
    if (message.isEmpty())
        return true;
    // setFocus can take the focus from another edit, whose focus-out event comes straight back to
    // eventFilter. The flag keeps that edit from being checked too: when the flux is refused on
    // the way to the ratio, only the flux gives a message.
    refocusing_ = true;
    field->setFocus(Qt::OtherFocusReason);
    refocusing_ = false;
    exits_.refused();
    platform::showMessage(message);
    return false;
}

void LightDataDialog::accept() {
    // Enter and Alt+O leave no field: the one in the focus is checked as leaving it would be;
    // then every field in use, so that no text set without a check is stored.
    if (!FilteredEdit::focusedFieldPasses(*this))
        return;
    // Stops at the first refusal, so the user gets one message at a time and the dialog stays
    // open.
    for (FilteredEdit* e : {lightSourceFluxEdit_, lightOutputRatioEdit_, luminaireFluxEdit_})
        if (!checkField(e))
            return;
    // Qualified, as a plain accept() would call this override again without end.
    QDialog::accept();
}

void LightDataDialog::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        // Done before the base handler, because QDialog::showEvent places a dialog that has not
        // been moved relative to its parent.
        platform::centreOnScreen(*this);
    }
    QDialog::showEvent(event);
    // Each opening starts at the first field in use; a restore by the window system keeps the
    // user's place.
    if (!event->spontaneous())
        (lightSourceFluxEdit_->isEnabled() ? lightSourceFluxEdit_ : luminaireFluxEdit_)
            ->setFocus(Qt::OtherFocusReason);
}

bool LightDataDialog::eventFilter(QObject* watched, QEvent* event) {
    // The callback answers only for edits: nullopt means there is nothing to check, true that the
    // field may be left, and false that its text was refused. Events that exits_ does not swallow
    // go on to the base class.
    const bool swallowed = exits_.filter(watched, event, *this, cancelButton_,
                                         [this](QObject* w) -> std::optional<bool> {
                                             auto* field = qobject_cast<FilteredEdit*>(w);
                                             if (!field || refocusing_)
                                                 return std::nullopt;
                                             return checkField(field);
                                         });
    return swallowed || QDialog::eventFilter(watched, event);
}

} // namespace lumora
