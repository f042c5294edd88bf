// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system input dialog: everything about one luminaire system. It shows a SystemInput and
// hands back what the user made of it; the conversions from and to the records are in
// SystemInput.h. Its controls are built from that file's field table.

#include "model/SystemInput.h"
#include "platform/DialogButtons.h"
#include "platform/QuestionDialog.h"

#include <QDialog>
#include <array>
#include <optional>

class QGridLayout;

class QGroupBox;
class QLabel;
class QPushButton;

namespace lumora {

class FilteredEdit;
struct SessionState;
class LampChoiceDialog;
class OutdoorDialog;

inline constexpr int kInputHelpContext = 200;

// Asked before a new project with systems entered is given up: "Ja" gives it up.
platform::Question cancelNewProjectQuestion();

class SystemInputDialog : public QDialog {
    Q_OBJECT
public:
    // The choice and outdoor dialogs are created once at start like this one; they must
    // outlive it.
    // `state` is the open project's: its outdoor flags.
    SystemInputDialog(LampChoiceDialog& lampChoice, OutdoorDialog& outdoor, SessionState& state,
                      QWidget* parent = nullptr);
    ~SystemInputDialog() override;

    // Shows `input` and puts the focus on the description.
    void setValues(const SystemInput& input);
    // The captions as set, the fields as they stand.
    SystemInput values() const;
    // Whether Avbryt, Esc and the close box first ask cancelNewProjectQuestion(), for the
    // later systems of a new project; "Nej" leaves the dialog as it was.
    void setConfirmCancel(bool confirm);
    // The system before this one, whose running data "Som föregående system" takes; none
    // (system 1) hides the button.
    void setPreviousSystem(const std::optional<SystemInput>& previous);

public slots:
    void reject() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    // The constructor's steps: the four groups, their fields, the buttons, the layout, and
    // the connections of every control.
    std::array<QGridLayout*, 4> buildGroups();
    void buildFields(const std::array<QGridLayout*, 4>& grids);
    platform::DialogButtons buildButtons();
    void layOutControls(const platform::DialogButtons& buttons);
    void connectControls();
    FilteredEdit* edit(QString SystemInput::*text) const;
    int fieldIndex(const QObject* watched) const;
    void chooseLamp();
    // Fills the luminaire and light source fields from a photometric file the user picks.
    void editLightData();
    void editRoom();
    void fillFromPhotometricFile();
    void takeOverOutdoorCosts();
    void restoreStandardCaptions();
    void acceptIfValuesFit();
    bool emptiedFieldsGiven();
    void startAtFirstField();
    bool runExitCheck(int index);
    void refuseAndStay(FilteredEdit* edit, const QString& message);
    void setRateCaption(bool annuity);
    void setLuminaireCaptions(bool outdoor);
    void deriveCleaningInterval();
    void takePreviousRunningData();

    std::array<QGroupBox*, 4> groups_{};
    std::array<FilteredEdit*, kSystemInputFieldCount> edits_{};
    std::array<QLabel*, kSystemInputFieldCount> labels_{};
    QLabel* alternativeLabel_;
    QLabel* systemNumberLabel_;
    QPushButton* chooseLampButton_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QPushButton* helpButton_;
    QPushButton* photometricFileButton_;
    QPushButton* lightDataButton_;
    QPushButton* roomButton_;
    QLabel* photometricNoteLabel_; // what a photometric file left for the user to give
    QPushButton* previousSystemButton_;

    LampChoiceDialog& lampChoice_;
    OutdoorDialog& outdoor_;
    SessionState& state_;
    SystemInput shown_;
    std::optional<SystemInput> previous_;
    bool confirmCancel_ = false;
    // The field the focus left for Avbryt, which gets it back when the user stays.
    QWidget* fieldBeforeCancel_ = nullptr;
    QMetaObject::Connection focusWatch_;
    bool closing_ = false;
    bool centred_ = false;
    bool restoringFocus_ = false;
    bool swallowPress_ = false;
    Qt::FocusReason exitReason_ = Qt::OtherFocusReason;
};

} // namespace lumora
