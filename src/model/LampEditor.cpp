// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LampEditor.h"

#include "model/LampList.h"

namespace lumora {

void LampEditor::open() {
    changed_ = false;
    current_ = 0;
    browseOrEmpty();
}

void LampEditor::browseOrEmpty() {
    mode_ = list_.count() == 0 ? Mode::Empty : Mode::Browse;
}

bool LampEditor::canMoveUp() const {
    return mode_ == Mode::Browse && list_.count() > 1 && current_ != 0;
}

bool LampEditor::canMoveDown() const {
    return mode_ == Mode::Browse && list_.count() > 1 && current_ != list_.count() - 1;
}

bool LampEditor::moveUp() {
    if (!canMoveUp())
        return false;
    --current_;
    return true;
}

bool LampEditor::moveDown() {
    if (!canMoveDown())
        return false;
    ++current_;
    return true;
}

bool LampEditor::startAdding() {
    if (mode_ != Mode::Empty && mode_ != Mode::Browse)
        return false;
    adding_ = true;
    mode_ = Mode::Adding;
    proposal_.reset();
    return true;
}

bool LampEditor::startAddingFrom(const LampFields& proposal) {
    if (!startAdding())
        return false;
    proposal_ = proposal;
    return true;
}

bool LampEditor::startChanging() {
    if (mode_ != Mode::Browse)
        return false;
    adding_ = false;
    mode_ = Mode::Changing;
    return true;
}

std::optional<FieldRefusal> LampEditor::save(const LampFields& fields) {
    if (mode_ != Mode::Adding && mode_ != Mode::Changing)
        return std::nullopt;
    if (auto refusal = checkLampFields(fields))
        return refusal;
    changed_ = true;
    if (adding_) {
        list_.append(lampFromFields(fields));
        current_ = list_.count() - 1;
    } else {
        // Fields left as shown keep the entry's values.
        list_.item(current_) = lampFromFields(fields, list_.item(current_));
    }
    mode_ = Mode::Browse;
    return std::nullopt;
}

bool LampEditor::cancel() {
    if (mode_ != Mode::Adding && mode_ != Mode::Changing)
        return false;
    browseOrEmpty();
    return true;
}

bool LampEditor::erase() {
    if (mode_ != Mode::Browse)
        return false;
    list_.removeAt(current_);
    changed_ = true;
    if (current_ == list_.count())
        --current_;
    browseOrEmpty();
    if (mode_ == Mode::Empty)
        current_ = 0;
    return true;
}

LampEditor::Controls LampEditor::controls() const {
    Controls c;
    switch (mode_) {
    case Mode::Empty:
        c.add = c.close = true;
        c.focus = Focus::NewButton;
        break;
    case Mode::Browse:
        c.up = canMoveUp();
        c.down = canMoveDown();
        c.add = c.change = c.erase = c.close = true;
        break;
    case Mode::Adding:
    case Mode::Changing:
        c.fields = c.save = c.cancel = true;
        c.focus = mode_ == Mode::Adding && !proposal_ ? Focus::TypeField : Focus::PriceField;
        break;
    }
    return c;
}

std::optional<LampFields> LampEditor::fieldsToShow() const {
    switch (mode_) {
    case Mode::Browse:
        return lampFields(list_.item(current_));
    case Mode::Changing:
        return std::nullopt;
    case Mode::Adding:
        return proposal_.value_or(LampFields{});
    case Mode::Empty:
        break;
    }
    return LampFields{};
}

} // namespace lumora
