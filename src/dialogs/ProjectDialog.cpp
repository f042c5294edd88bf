// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/ProjectDialog.h"

#include "core/NumberFormat.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/NamedControls.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/UpDown.h"
#include "platform/DialogButtons.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumora {

namespace {

// Edits a project's description, kind of calculation, count, area and common cost, in one layout
// for new projects and one for existing ones. setEditValues enters the edit layout by locking the
// type and the count, and endEdit leaves it; the disabled type group is itself the mark of that
// state. A change of type runs applyCalculationType, which resets the count and its range and
// shows or hides the common cost. The dialog is reused, so showEvent brings a new project back to
// the normal type at each opening.
const QString kLabelSystems = QStringLiteral("Antal &system:");
// Both captions are for countLabel. Switching them also changes the key that focuses the count,
// from Alt+S to Alt+T.
const QString kLabelAlternatives = QStringLiteral("Antal al&ternativ:");

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& caption, QWidget* buddy) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    l->setBuddy(buddy);
    return l;
}

} // namespace

// The digits match the range 1 to 6 given to countUpDown; a new maximum must be set here, in
// buildFields and in applyCalculationType.
std::optional<QChar> ProjectDialog::countKeyRule(QChar key) {
    return digitRule(u'1', u'6')(key);
}

// Judges the text as it would stand after the key, using the character decimalRule maps the key to
// rather than the key itself. Either rule can refuse it.
std::optional<QChar> ProjectDialog::areaKeyRule(QChar key, const QString& before,
                                                const QString& after) {
    const std::optional<QChar> mapped = decimalRule()(key);
    if (!mapped || !areaTextFits(before + *mapped + after))
        return std::nullopt;
    return mapped;
}

ProjectDialog::ProjectDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ProjectDialog"));
    setWindowTitle(QStringLiteral("Projektbeskrivning"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    buildFields();
    const platform::DialogButtons dialogButtons =
        platform::makeDialogButtons(*this, kProjectHelpContext);
    okButton = dialogButtons.ok;
    cancelButton = dialogButtons.cancel;
    helpButton = dialogButtons.help;
    platform::installHelpKey(this, kProjectHelpContext);
    // Connected only after buildFields, which selects the normal type before the count field and
    // the common cost exist. applyCalculationType uses all of these and must not run that early.
    connect(calculationTypeGroup, &RadioGroup::selectedIndexChanged, this,
            [this] { applyCalculationType(); });
    layOutControls(dialogButtons);
}

void ProjectDialog::buildFields() {
    projectEdit = makeNamedEdit(
        this, QStringLiteral("projectEdit"),
        QStringLiteral("Övergripande beskrivning av projektet, t.ex fastighet, kvarter etc."), 40);
    descriptionEdit =
        makeNamedEdit(this, QStringLiteral("descriptionEdit"),
                      QStringLiteral("Detaljerad beskrivning av projektet, t.ex rum"), 40);
    dateEdit = makeNamedEdit(this, QStringLiteral("dateEdit"),
                             QStringLiteral("Datum för kalkylens upprättande."), 10);
    designerEdit = makeNamedEdit(this, QStringLiteral("designerEdit"),
                                 QStringLiteral("Namn på den som utför kalkylen."), 40);

    calculationTypeGroup = new RadioGroup(
        QStringLiteral(" Typ av kalkyl "),
        {QStringLiteral("No&rmal kalkyl"), QStringLiteral("&Jämförande kalkyl")}, this);
    calculationTypeGroup->setObjectName(QStringLiteral("calculationTypeGroup"));
    const QString typeHint =
        QStringLiteral("Val mellan kalkyl med ett (normal) eller flera jämförande projekt.");
    calculationTypeGroup->setStatusTip(typeHint);
    for (int i = 0; i < calculationTypeGroup->count(); ++i)
        calculationTypeGroup->item(i)->setStatusTip(typeHint);
    calculationTypeGroup->setSelectedIndex(0);

    const QString countHint = QStringLiteral("Antal armatursystem i projektet.");
    countEdit = makeNamedEdit(this, QStringLiteral("countEdit"), countHint, 1);
    countEdit->setRule(&ProjectDialog::countKeyRule);
    // The field has room for one character, so selecting it on focus lets the next digit replace
    // the old one.
    countEdit->setSelectAllOnFocus(true);
    countEdit->setText(QStringLiteral("1"));
    countUpDown = new UpDown(this);
    countUpDown->setObjectName(QStringLiteral("countUpDown"));
    countUpDown->setStatusTip(countHint);
    countUpDown->upButton()->setStatusTip(countHint);
    countUpDown->downButton()->setStatusTip(countHint);
    countUpDown->setMinimum(1);
    countUpDown->setMaximum(6);
    countUpDown->setPosition(1);
    countUpDown->setBuddy(countEdit);

    areaEdit = makeNamedEdit(
        this, QStringLiteral("areaEdit"),
        QStringLiteral("Lokalytans storlek i det belysta rummet. Kan sättas till 0."), 8);
    // A typed "45,5" is 45.5 m², never 455: the separator is kept, a second one refused.
    areaEdit->setRule([this](QChar key) {
        // Splits the text around what the key would replace. With "123" and the 2 selected, from
        // is 1 and to is 2, so typing 7 tests "1", "7" and "3" as "173". Without a selection both
        // are the cursor position and the key is tested as an insertion. selectionStart is needed
        // because the cursor may stand at either end of a selection.
        const QString text = areaEdit->text();
        const qsizetype from =
            areaEdit->hasSelectedText() ? areaEdit->selectionStart() : areaEdit->cursorPosition();
        const qsizetype to = from + areaEdit->selectedText().size();
        return areaKeyRule(key, text.left(from), text.mid(to));
    });
    commonCostEdit = makeNamedEdit(
        this, QStringLiteral("commonCostEdit"),
        QStringLiteral("Kostnader för central, närvarodetektering, ljusstyrning etc."), 6);

    // These two labels are members, made here rather than by addRow, because the type and the edit
    // layout change them later.
    countLabel = makeLabel(this, QStringLiteral("countLabel"), kLabelSystems, countEdit);
    commonCostLabel = makeLabel(this, QStringLiteral("commonCostLabel"),
                                QStringLiteral("&Gemensam utrustning:"), commonCostEdit);
    // Hiding the common cost for a comparative calculation leaves its room, as the window
    // keeps its size.
    for (QWidget* w :
         {static_cast<QWidget*>(commonCostLabel), static_cast<QWidget*>(commonCostEdit)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }
}

void ProjectDialog::layOutControls(const platform::DialogButtons& dialogButtons) {
    auto* grid = new QGridLayout;
    int row = 0;
    auto addRow = [&](const QString& name, const QString& caption, QWidget* field) {
        grid->addWidget(makeLabel(this, name, caption, field), row, 0);
        grid->addWidget(field, row, 1, 1, 2);
        ++row;
    };
    addRow(QStringLiteral("projectLabel"), QStringLiteral("&Projekt:"), projectEdit);
    addRow(QStringLiteral("descriptionLabel"), QStringLiteral("&Beskrivning:"), descriptionEdit);
    addRow(QStringLiteral("dateLabel"), QStringLiteral("&Datum:"), dateEdit);
    addRow(QStringLiteral("designerLabel"), QStringLiteral("&Namn:"), designerEdit);
    grid->addWidget(calculationTypeGroup, row++, 0, 1, 3);
    auto* count = new QHBoxLayout;
    count->setSpacing(0);
    count->addWidget(countEdit);
    count->addWidget(countUpDown);
    countEdit->setFixedWidth(40);
    grid->addWidget(countLabel, row, 0);
    grid->addLayout(count, row++, 1, Qt::AlignLeft);
    addRow(QStringLiteral("areaLabel"), QStringLiteral("&Lokalyta:"), areaEdit);
    grid->addWidget(commonCostLabel, row, 0);
    grid->addWidget(commonCostEdit, row++, 1, 1, 2);
    areaEdit->setFixedWidth(80);
    commonCostEdit->setFixedWidth(80);
    grid->setColumnStretch(2, 1);
    projectEdit->setMinimumWidth(280);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    platform::addDialogButtons(*buttons, dialogButtons);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);
    // A fixed dialog border: the window keeps the size its contents need.
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

// input.comparative is not applied here. A count set while the comparative type is selected is
// overwritten with "1" when showEvent switches back to the normal type.
void ProjectDialog::setValues(const ProjectInput& input) {
    projectEdit->setText(input.project);
    descriptionEdit->setText(input.description);
    dateEdit->setText(input.date);
    designerEdit->setText(input.designer);
    countEdit->setText(input.count);
    areaEdit->setText(input.area);
    commonCostEdit->setText(input.commonCost);
}

// In the edit layout the kind comes from the flag stored by setEditValues, otherwise from the
// selection. The common cost is read even while its field is hidden, so check comparative before
// using it.
ProjectInput ProjectDialog::values() const {
    ProjectInput input;
    input.project = projectEdit->text();
    input.description = descriptionEdit->text();
    input.date = dateEdit->text();
    input.designer = designerEdit->text();
    input.comparative =
        isEditLayout() ? editComparative_ : calculationTypeGroup->selectedIndex() == 1;
    input.count = countEdit->text();
    input.area = areaEdit->text();
    input.commonCost = commonCostEdit->text();
    return input;
}

// A disabled parent disables its children too, so disabling the whole dialog would also read as
// the edit layout.
bool ProjectDialog::isEditLayout() const {
    return !calculationTypeGroup->isEnabled();
}

void ProjectDialog::selectNormalType() {
    // Without this, opening a comparative project for editing would switch it to normal, put "1"
    // in place of its count and bring back the common cost.
    if (isEditLayout())
        return;
    calculationTypeGroup->setSelectedIndex(
        0); // relabels through applyCalculationType only when it changes
}

// Any count typed before the switch is lost: choosing the comparative type gives the range 2 to 6
// and the text "2", going back gives 1 to 6 and "1". The common cost is only hidden and keeps its
// text.
void ProjectDialog::applyCalculationType() {
    const bool comparative = calculationTypeGroup->selectedIndex() == 1;
    countUpDown->setMinimum(comparative ? 2 : 1);
    countUpDown->setMaximum(6);
    countLabel->setText(comparative ? kLabelAlternatives : kLabelSystems);
    commonCostLabel->setVisible(!comparative);
    commonCostEdit->setVisible(!comparative);
    countEdit->setText(comparative ? QStringLiteral("2") : QStringLiteral("1"));
    // Before the dialog is shown (the edit command preparing it) there is nothing to focus.
    if (isVisible() && countEdit->isEnabled())
        countEdit->setFocus(Qt::OtherFocusReason);
}

// Stays in force until endEdit is called. A comparative project's common cost is not written to
// its field, which keeps the text it had.
void ProjectDialog::setEditValues(const ProjectInput& input) {
    projectEdit->setText(input.project);
    descriptionEdit->setText(input.description);
    dateEdit->setText(input.date);
    designerEdit->setText(input.designer);
    editComparative_ = input.comparative;
    // The locked selection shows the project's own kind; the switch relabels and hides the
    // common cost, then the stored count replaces the one it fills in.
    calculationTypeGroup->setSelectedIndex(input.comparative ? 1 : 0);
    countEdit->setText(input.count);
    calculationTypeGroup->setEnabled(false);
    countEdit->setEnabled(false);
    areaEdit->setText(input.area);
    if (input.comparative) {
        commonCostEdit->hide();
        commonCostLabel->hide();
    } else {
        commonCostEdit->setText(input.commonCost);
    }
    countLabel->setEnabled(false);
}

// Restores the layout, not the texts. After a comparative project the change of type sets the
// count to "1"; after a normal one nothing changes type, so a count of "4" stays until setValues
// replaces it.
void ProjectDialog::endEdit() {
    calculationTypeGroup->setEnabled(true);
    calculationTypeGroup->setSelectedIndex(0);
    countLabel->setEnabled(true);
    countEdit->setEnabled(true);
    commonCostEdit->show();
    commonCostLabel->show();
    countLabel->setText(kLabelSystems);
}

void ProjectDialog::showEvent(QShowEvent* event) {
    // The dialog lives for the whole run: each opening, new or edit, starts at the project
    // name (the first field, never disabled), not in the field used last. The reset to the
    // normal type comes first, as it focuses the count when it switches. A restore by the
    // window system (a spontaneous event) keeps the type, the count and the focus.
    if (!event->spontaneous()) {
        selectNormalType();
        // focusWidget gives the child that last had the focus in this window, even while the
        // window is inactive, and null if none has had it.
        if (isEditLayout()) {
            // As in a dialog never shown: the window's activation focuses the first field,
            // its stored text whole with the cursor after it, ready for more typing.
            if (QWidget* last = focusWidget())
                last->clearFocus();
        } else {
            projectEdit->setFocus(Qt::OtherFocusReason);
        }
    }
    QDialog::showEvent(event);
}

} // namespace lumora
