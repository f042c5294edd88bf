// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The light data of one system, opened from the system input dialog: a light source's flux
// with the luminaire's light output ratio, or the flux of a luminaire measured as a whole (LED).
// The texts and their checks are in model/LightDataInput.h.

#include "core/ProjectData.h"
#include "dialogs/FieldExits.h"
#include "model/LightDataInput.h"
#include "platform/DialogButtons.h"

#include <QDialog>
#include <optional>

class QPushButton;
class QRadioButton;

namespace lumora {

class FilteredEdit;
class RadioGroup;

inline constexpr int kLightDataHelpContext = 260;

class LightDataDialog : public QDialog {
    Q_OBJECT
public:
    explicit LightDataDialog(QWidget* parent = nullptr);

    // Shows `shown` and runs the dialog through platform::execDialog: nothing when cancelled,
    // else the light data confirmed (nothing inside when every field is empty).
    static std::optional<std::optional<LightInput>> ask(QWidget* parent,
                                                        const std::optional<LightInput>& shown);

    LightDataInput input() const;
    void setInput(const LightDataInput& input);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFields();
    platform::DialogButtons buildButtons();
    void layOutControls(const platform::DialogButtons& dialogButtons);
    void orderTabs();
    void enableChosenFields();
    // The field's check: true when its text may stand; otherwise the user is told why and the
    // field has the focus again.
    bool checkField(FilteredEdit* field);
    LightDataField fieldOf(const FilteredEdit* field) const;

    RadioGroup* formGroup_;
    FilteredEdit* lightSourceFluxEdit_;
    FilteredEdit* lightOutputRatioEdit_;
    FilteredEdit* luminaireFluxEdit_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QPushButton* helpButton_;
    bool refocusing_ = false;
    FieldExits exits_;
    bool centred_ = false;
};

} // namespace lumora
