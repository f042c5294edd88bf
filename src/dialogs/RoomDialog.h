// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The room of one system ("Rum och styrning"), opened from the system input dialog: the group
// of room types, the room type and its control, the floor area and the standby and emergency
// charging powers per luminaire, with the criterion's limit for the chosen type and control
// shown read-only. The texts and their checks are in model/RoomInputTexts.h.

#include "dialogs/FieldExits.h"
#include "model/RoomInputTexts.h"
#include "platform/DialogButtons.h"

#include <QDialog>
#include <array>
#include <optional>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace lumora {

class FilteredEdit;

inline constexpr int kRoomHelpContext = 270;

class RoomDialog : public QDialog {
    Q_OBJECT
public:
    explicit RoomDialog(QWidget* parent = nullptr);

    // Shows `shown` in a dialog over `parent`, run through platform::execDialog. After OK the
    // room the fields give (none when they are all empty; a field left as shown keeps exactly
    // its value), nullopt when cancelled.
    static std::optional<std::optional<RoomInput>> ask(QWidget* parent,
                                                       const std::optional<RoomInput>& shown);

    void setValues(const RoomInputTexts& texts);
    // The choices and fields as they stand.
    RoomInputTexts values() const;

public slots:
    // Closes only when the field in the focus passes its check and the whole input is
    // storable; otherwise says why and puts the focus where the fault is.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void buildFields();
    platform::DialogButtons buildButtons();
    void layOutControls(const platform::DialogButtons& dialogButtons);
    void fillChoices();
    void connectControls();
    // The number fields by RoomField::Area, StandbyPower, EmergencyPower.
    int numberIndex(const QObject* watched) const;
    bool checkNumber(int index);
    void refuseAndStay(QWidget* control, const QString& message);
    void fillTypes(const QString& group);
    void showLimit();

    QComboBox* groupCombo_;
    QComboBox* typeCombo_;
    QComboBox* controlCombo_;
    std::array<FilteredEdit*, 3> numberEdits_{};
    QLineEdit* limitEdit_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QPushButton* helpButton_;
    bool centred_ = false;
    bool closing_ = false;
    bool restoringFocus_ = false;
    FieldExits exits_;
};

} // namespace lumora
