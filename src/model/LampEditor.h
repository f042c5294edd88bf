// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light source database editor without its window: which entry is on show, whether one
// is being added or changed, what may be pressed and where the focus goes. Every change acts
// on the lamp list at once; the window only shows the state and passes on the user's actions.

#include "model/LampFields.h"

#include <optional>

namespace lumora {

class LampList;

class LampEditor {
public:
    enum class Mode { Empty, Browse, Adding, Changing };
    // Where a state change puts the focus.
    enum class Focus { Unchanged, NewButton, TypeField, PriceField };
    // What may be used in the present state.
    struct Controls {
        bool fields = false;
        bool up = false;
        bool down = false;
        bool add = false;
        bool change = false;
        bool save = false;
        bool cancel = false;
        bool erase = false;
        bool close = false;
        Focus focus = Focus::Unchanged;

        bool operator==(const Controls&) const = default;
    };

    explicit LampEditor(LampList& list) : list_(list) {}

    LampList& list() { return list_; }
    Mode mode() const { return mode_; }
    // The position of the entry on show; meaningful only while the list is not empty.
    int currentIndex() const { return current_; }
    // An entry was stored or deleted since the editor was opened.
    bool changed() const { return changed_; }

    // The editor is shown: nothing changed yet; the first entry, or Empty.
    void open();
    // Upp and Ned: the previous or next entry; false (nothing happens) when not allowed.
    bool moveUp();
    bool moveDown();
    // Ny and Ändra; false when not allowed in the present state.
    bool startAdding();
    bool startChanging();
    // Ny från fil: a new entry as Ny starts one, its fields filled with `proposal`; the focus
    // goes to the price, which a photometric file never gives.
    bool startAddingFrom(const LampFields& proposal);
    // Spara: stores the fields as a new entry at the end or in place of the current one and
    // shows it. A refusal leaves everything as it was.
    std::optional<FieldRefusal> save(const LampFields& fields);
    // Ångra: back to the current entry, or Empty when the list is empty.
    bool cancel();
    // Radera, after the user confirmed it: deletes the current entry. False when not allowed.
    bool erase();

    // The enabled controls and the focus of the present state (Upp and Ned by the move rule).
    Controls controls() const;
    // What the fields show on entering the present state: the current entry when browsing,
    // empty fields when empty or adding, and nothing (the typed values stay) when changing.
    std::optional<LampFields> fieldsToShow() const;

private:
    void browseOrEmpty();
    bool canMoveUp() const;
    bool canMoveDown() const;

    LampList& list_;
    Mode mode_ = Mode::Empty;
    int current_ = 0;
    bool changed_ = false;
    bool adding_ = false;
    std::optional<LampFields> proposal_; // what a new entry from a file starts with
};

} // namespace lumora
