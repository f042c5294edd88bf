// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outdoor installation dialog: pole geometry, pole, foundation and cable prices and their
// labour, turned into a material and a labour cost per pole that the system input dialog takes
// over as luminaire price and mounting (the arithmetic is in model/OutdoorRecord.h).

#include "model/OutdoorRecord.h"
#include "platform/DialogButtons.h"

#include <QDialog>
#include <QString>
#include <cstdint>
#include <optional>

class QPushButton;

namespace lumora {

class FilteredEdit;
class RadioGroup;

inline constexpr int kOutdoorHelpContext = 250;

class OutdoorDialog : public QDialog {
    Q_OBJECT
public:
    explicit OutdoorDialog(QWidget* parent = nullptr);

    // Clears the reset request and resets the fields when it is set, runs the dialog through
    // platform::execDialog, then computes outdoorResult() from the fields whichever way the
    // dialog was closed. Returns that result when closed with OK, nothing when cancelled; a
    // failed conversion of a count throws ConversionError.
    std::optional<OutdoorResult> ask(bool& resetRequest);

    // The field texts and the selected geometry; they stay from one use to the next.
    OutdoorFields fields() const;
    void setFields(const OutdoorFields& fields);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The constructor's steps: the fields and the geometry, then the layout with the buttons.
    void buildFields();
    void layOutControls(const platform::DialogButtons& buttons);

    FilteredEdit* polesEdit_;
    FilteredEdit* luminairesPerPoleEdit_;
    FilteredEdit* spacingEdit_;
    FilteredEdit* luminairePriceEdit_;
    FilteredEdit* polePriceEdit_;
    FilteredEdit* foundationPriceEdit_;
    FilteredEdit* cablePriceEdit_;
    FilteredEdit* mountingEdit_;
    FilteredEdit* erectionEdit_;
    FilteredEdit* foundationSettingEdit_;
    FilteredEdit* cableLayingEdit_;
    FilteredEdit* descriptionEdit_;
    RadioGroup* geometryGroup_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
    QPushButton* helpButton_;
    bool centred_ = false;
};

} // namespace lumora
