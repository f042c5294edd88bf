// SPDX-License-Identifier: GPL-3.0-or-later
#include "lamps/LampEditorDialog.h"

#include "core/NumberFormat.h"
#include "lamps/DeleteLampDialog.h"
#include "lamps/PhotometricImport.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace lumora {

namespace {

// Puts `dialog` under `above`'s frame, left-aligned, kept on the screen.
void placeBelow(QWidget& dialog, const QWidget& above) {
    dialog.adjustSize();
    const QRect frame = above.frameGeometry();
    QPoint at(frame.left(), frame.bottom() + 1);
    if (const QScreen* screen = above.screen()) {
        const QRect room = screen->availableGeometry();
        at.setX(
            std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - dialog.width())));
        at.setY(
            std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - dialog.height())));
    }
    dialog.move(at);
}

} // namespace

QString lampFileChangedText() {
    return QStringLiteral("Ljuskälledatabasen har ändrats av ett annat program. Dina ändringar "
                          "sparas inte; öppna redigeraren igen för att se den nya databasen.");
}

LampEditorDialog::LampEditorDialog(QWidget* parent, const QString& filePath)
    : QDialog(parent), editor_(lampList()), filePath_(filePath) {
    setObjectName(QStringLiteral("LampEditorDialog"));
    setWindowTitle(QStringLiteral("Underhåll av databas för ljuskällor"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The window sees every key first (eventFilter).
    installEventFilter(this);
    buildFields();
    buildButtons();
    layOutControls();
    deleteDialog_ = new DeleteLampDialog(this);
}

void LampEditorDialog::buildFields() {
    typeEdit = addField("typeEdit");
    powerEdit = addField("powerEdit");
    priceEdit = addField("priceEdit");
    lifeEdit = addField("lifeEdit");
    ballastEdit = addField("ballastEdit");
    fluxEdit = addField("fluxEdit");
    for (QLineEdit* numeric : {powerEdit, priceEdit, lifeEdit, ballastEdit, fluxEdit}) {
        // Characters reach a numeric field only as typed keys, through the filter: no paste
        // from a menu or the selection, no drops, no input method.
        numeric->setContextMenuPolicy(Qt::NoContextMenu);
        numeric->setAcceptDrops(false);
        numeric->setAttribute(Qt::WA_InputMethodEnabled, false);
    }
}

void LampEditorDialog::buildButtons() {
    upButton = addButton("upButton", QStringLiteral("&Upp"), &LampEditorDialog::moveUp);
    downButton = addButton("downButton", QStringLiteral("&Ned"), &LampEditorDialog::moveDown);
    newButton = addButton("newButton", QStringLiteral("N&y"), &LampEditorDialog::startAdding);
    newFromFileButton = addButton("newFromFileButton", QStringLiteral("Ny från f&il..."),
                                  &LampEditorDialog::startAddingFromFile);
    newFromFileButton->setStatusTip(
        QStringLiteral("Ny ljuskälla med typ och effekt från armaturens fotometriska fil"));
    changeButton =
        addButton("changeButton", QStringLiteral("Än&dra"), &LampEditorDialog::startChanging);
    saveButton = addButton("saveButton", QStringLiteral("&Spara"), &LampEditorDialog::save);
    eraseButton = addButton("eraseButton", QStringLiteral("&Radera"), &LampEditorDialog::erase);
    cancelButton = addButton("cancelButton", QStringLiteral("&Ångra"), &LampEditorDialog::cancel);
    closeButton = addButton("closeButton", QStringLiteral("St&äng"), &LampEditorDialog::reject);
    helpButton = addButton("helpButton", QStringLiteral("&Hjälp"), &LampEditorDialog::help);
    platform::installHelpKey(this, kLampEditorHelpContext);
}

void LampEditorDialog::layOutControls() {
    auto* grid = new QGridLayout;
    const std::pair<const char*, QLineEdit*> rows[] = {{"&Typ:", typeEdit},
                                                       {"&Effekt:", powerEdit},
                                                       {"&Pris:", priceEdit},
                                                       {"Livslängd:", lifeEdit},
                                                       {"Egen&förbrukning:", ballastEdit},
                                                       {"&Ljusflöde (lm):", fluxEdit}};
    int row = 0;
    for (const auto& [caption, field] : rows) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setObjectName(field->objectName() + QStringLiteral("Label"));
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    }
    typeEdit->setMinimumWidth(220);
    for (QLineEdit* numeric : {powerEdit, priceEdit, lifeEdit, ballastEdit, fluxEdit})
        numeric->setFixedWidth(90);

    auto* moves = new QHBoxLayout;
    moves->addWidget(upButton);
    moves->addWidget(downButton);
    auto* actions = new QVBoxLayout;
    actions->addLayout(moves);
    actions->addSpacing(8);
    for (QPushButton* b :
         {newButton, newFromFileButton, changeButton, saveButton, eraseButton, cancelButton})
        actions->addWidget(b);
    actions->addStretch();

    auto* top = new QHBoxLayout;
    top->addLayout(grid);
    top->addSpacing(12);
    top->addLayout(actions);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(closeButton);
    bottom->addWidget(helpButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

LampEditorDialog& LampEditorDialog::of(QWidget& owner) {
    auto* editor = owner.findChild<LampEditorDialog*>(QString(), Qt::FindDirectChildrenOnly);
    if (!editor)
        editor = new LampEditorDialog(&owner);
    return *editor;
}

QLineEdit* LampEditorDialog::addField(const char* name) {
    auto* field = new QLineEdit(this);
    field->setObjectName(QLatin1String(name));
    field->installEventFilter(this);
    return field;
}

QPushButton* LampEditorDialog::addButton(const char* name, const QString& caption,
                                         void (LampEditorDialog::*command)()) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    // Enter presses the focused button (handleKey), never a default one.
    button->setAutoDefault(false);
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this,
            [this, command] { platform::runCommand([this, command] { (this->*command)(); }); });
    return button;
}

std::array<QLineEdit*, 6> LampEditorDialog::fields() const {
    // In the order of LampField.
    return {typeEdit, powerEdit, priceEdit, lifeEdit, ballastEdit, fluxEdit};
}

LampFields LampEditorDialog::typedFields() const {
    return {typeEdit->text(), powerEdit->text(),   priceEdit->text(),
            lifeEdit->text(), ballastEdit->text(), fluxEdit->text()};
}

void LampEditorDialog::setFieldsEditable(bool editable) {
    // Read-only, never disabled: a disabled field cannot take the focus, so neither the
    // keyboard nor a screen reader could reach the entry. It keeps the disabled colours.
    for (QLineEdit* field : fields()) {
        field->setReadOnly(!editable);
        QPalette look; // only the colours set here; the rest is inherited
        if (!editable)
            for (const auto group : {QPalette::Active, QPalette::Inactive})
                for (const auto role : {QPalette::Text, QPalette::Base})
                    look.setColor(group, role, palette().color(QPalette::Disabled, role));
        field->setPalette(look);
    }
}

void LampEditorDialog::showState() {
    if (const auto shown = editor_.fieldsToShow()) {
        typeEdit->setText(shown->type);
        powerEdit->setText(shown->power);
        priceEdit->setText(shown->price);
        lifeEdit->setText(shown->life);
        ballastEdit->setText(shown->ballast);
        fluxEdit->setText(shown->flux);
    }
    const LampEditor::Controls c = editor_.controls();
    setFieldsEditable(c.fields);
    // Upp and Ned change the entry under the focus: the buttons say which one it is now, and a
    // screen reader announces the changed description of the focused one.
    const QString shown =
        editor_.mode() == LampEditor::Mode::Browse
            ? lampAnnouncement(editor_.currentIndex() + 1, editor_.list().count(), typedFields())
            : QString();
    upButton->setAccessibleDescription(shown);
    downButton->setAccessibleDescription(shown);
    const std::pair<QWidget*, bool> states[] = {
        {upButton, c.up},           {downButton, c.down},     {newButton, c.add},
        {newFromFileButton, c.add}, {changeButton, c.change}, {saveButton, c.save},
        {cancelButton, c.cancel},   {eraseButton, c.erase},   {closeButton, c.close}};
    // Enable before disabling, so that a focus leaving a control that goes disabled finds
    // the controls of the new state.
    for (const auto& [widget, enabled] : states)
        if (enabled)
            widget->setEnabled(true);
    for (const auto& [widget, enabled] : states)
        if (!enabled)
            widget->setEnabled(false);
    switch (c.focus) {
    case LampEditor::Focus::NewButton:
        newButton->setFocus();
        break;
    case LampEditor::Focus::TypeField:
        typeEdit->setFocus();
        break;
    case LampEditor::Focus::PriceField:
        priceEdit->setFocus();
        break;
    case LampEditor::Focus::Unchanged:
        break;
    }
}

void LampEditorDialog::showEvent(QShowEvent* event) {
    // Opening starts afresh; the window system showing it again after a minimise (a
    // spontaneous event) must keep the entry, an unfinished Ny/Ändra and the changed flag.
    if (!event->spontaneous()) {
        editor_.open();
        showState();
        // On an entry the focus starts on the first button that moves on, where Enter and
        // Space browse; the read-only fields before it in the Tab order would otherwise take it.
        if (editor_.mode() == LampEditor::Mode::Browse)
            for (QPushButton* first : {upButton, downButton, newButton})
                if (first->isEnabled()) {
                    first->setFocus();
                    break;
                }
    }
    QDialog::showEvent(event);
}

void LampEditorDialog::reject() {
    bool written = !editor_.changed();
    if (!written)
        platform::runCommand([this, &written] {
            LampList& list = editor_.list();
            if (const QString reason = list.unreadableReason(filePath_); !reason.isEmpty()) {
                // Trying again would not help: the changes go, the user learns why, and the
                // list becomes the file's again as far as it can be read now.
                written = true;
                platform::showMessage(reason + QStringLiteral("\rDina ändringar sparas inte."));
                list.clear();
                list.readFile(filePath_);
                return;
            }
            const bool saved = list.saveToFile(filePath_);
            written = true;
            if (saved)
                return;
            // Another copy wrote the file since it was read: it stays as it is, and the list
            // becomes what it holds.
            platform::showMessage(lampFileChangedText());
            list.readFile(filePath_);
        });
    if (written)
        QDialog::reject();
}

void LampEditorDialog::moveUp() {
    if (editor_.moveUp())
        showState();
}

void LampEditorDialog::moveDown() {
    if (editor_.moveDown())
        showState();
}

void LampEditorDialog::startAdding() {
    if (editor_.startAdding())
        showState();
}

void LampEditorDialog::startAddingFromFile() {
    if (!editor_.controls().add)
        return;
    const std::optional<PhotometricData> data = importPhotometricFile(this);
    if (!data)
        return;
    const LampProposal p = lampProposal(*data);
    // The file's lamp flux shared among its lamps, as the power is.
    const QString flux = data->lampFlux && data->lamps > 0
                             ? formatInt(qRound64(*data->lampFlux / data->lamps))
                             : QString();
    if (editor_.startAddingFrom({p.type, formatFixed(p.power, 0, 2), QString(), QString(),
                                 formatFixed(p.ballast, 0, 2), flux}))
        showState();
}

void LampEditorDialog::startChanging() {
    if (editor_.startChanging())
        showState();
}

void LampEditorDialog::save() {
    if (const auto refusal = editor_.save(typedFields())) {
        platform::showMessage(refusal->message);
        fields()[static_cast<std::size_t>(refusal->field)]->setFocus();
        return;
    }
    showState();
}

void LampEditorDialog::cancel() {
    if (editor_.cancel())
        showState();
}

void LampEditorDialog::erase() {
    if (editor_.mode() != LampEditor::Mode::Browse)
        return;
    // The entry stays clearly legible while the question is asked: the question goes below
    // the editor rather than over it.
    placeBelow(*deleteDialog_, *this);
    if (platform::execDialog(*deleteDialog_) != QDialog::Accepted)
        return;
    editor_.erase();
    if (editor_.mode() == LampEditor::Mode::Empty) {
        for (QLineEdit* field : fields())
            field->clear();
        platform::showMessage(QStringLiteral("Lampdatabasen raderad"));
    }
    showState();
}

void LampEditorDialog::help() {
    platform::showHelp(kLampEditorHelpContext);
}

bool LampEditorDialog::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        return handleKey(watched, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        // The middle button would paste the selection past the numeric filter.
        return watched != typeEdit && qobject_cast<QLineEdit*>(watched) &&
               static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton;
    default:
        return QDialog::eventFilter(watched, event);
    }
}

// Every key-down reaches the window first. Up and Down act as Upp and Ned; Tab moves on, Esc
// presses Ångra, Enter and Space the focused button; Left, Right, Home and End move in a
// field; typed characters and Backspace reach an editable field (the numeric ones through
// their filter), and a read-only one copies. Every other key is swallowed, so Delete does
// nothing in the fields.
bool LampEditorDialog::handleKey(QObject* target, QKeyEvent* key) {
    const int code = key->key();
    const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
    auto pressIfEnabled = [](QPushButton* button) {
        if (button && button->isEnabled())
            button->click();
        return true;
    };
    switch (code) {
    case Qt::Key_Up:
        return pressIfEnabled(upButton);
    case Qt::Key_Down:
        return pressIfEnabled(downButton);
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    case Qt::Key_Escape:
        return pressIfEnabled(cancelButton);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return pressIfEnabled(qobject_cast<QPushButton*>(target));
    case Qt::Key_F1:
        platform::runCommand([this] { help(); });
        return true;
    default:
        break;
    }
    auto* field = qobject_cast<QLineEdit*>(target);
    if (!field)
        return !(code == Qt::Key_Space && mods == Qt::NoModifier &&
                 qobject_cast<QPushButton*>(target));
    switch (code) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return (mods & (Qt::AltModifier | Qt::MetaModifier)) != 0;
    default:
        break;
    }
    if (field->isReadOnly())
        return !(key->matches(QKeySequence::Copy) || key->matches(QKeySequence::SelectAll));
    const bool numeric = field != typeEdit;
    if (code == Qt::Key_Backspace)
        return mods != Qt::NoModifier && mods != Qt::ShiftModifier;
    if (mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        const bool controlCharacter =
            mods == Qt::ControlModifier && code >= Qt::Key_A && code <= Qt::Key_Z;
        if (!controlCharacter)
            return true;
        // A control character: the type field takes the clipboard and undo keys as a plain
        // edit field does; the numeric filter refuses it like any other character.
        if (!numeric)
            return !(key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Cut) ||
                     key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Undo));
        platform::beep();
        return true;
    }
    const QString text = key->text();
    if (text.isEmpty() || !text.front().isPrint())
        return true;
    if (!numeric)
        return false;
    QString mapped;
    for (QChar typed : text) {
        const auto accepted = numericKey(typed);
        if (!accepted) {
            platform::beep();
            return true;
        }
        mapped += *accepted;
    }
    if (mapped == text)
        return false;
    field->insert(mapped);
    return true;
}

} // namespace lumora
