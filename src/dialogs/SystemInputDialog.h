#pragma once
// The system input dialog: everything about one luminaire system, filled from the settings
// (new system) or from the stored system record (edit) and read back into the record.
// The caller runs the dialog; fillForNewSystem, fillFromSystem and storeIntoSystem need no
// modal loop.

#include "dialogs/SystemInputRules.h"

#include <QDialog>
#include <QHash>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumora {

class FilteredEdit;
class LampChoiceDialog;
class OutdoorDialog;

inline constexpr int kInputHelpContext = 200;

class SystemInputDialog : public QDialog {
    Q_OBJECT
public:
    // The choice and outdoor dialogs are created once at start like this one; they must
    // outlive it.
    SystemInputDialog(LampChoiceDialog& lampChoice, OutdoorDialog& outdoor,
                      QWidget* parent = nullptr);

    // Fills the dialog for new system n (1..6) from the settings.
    void fillForNewSystem(int n);
    // Fills the dialog from stored system n.
    void fillFromSystem(int n);
    // Writes the fields into system n (and its outdoor record while the outdoor flag is set).
    // A whole number that does not fit its record field throws RangeError; OK refuses such
    // values before the caller gets here.
    void storeIntoSystem(int n);

    // "&Välj" and F4: fetch light source data through the choice dialog.
    void chooseLamp();
    // F6 in luminaireTypeEdit: take over the outdoor dialog's costs per pole.
    void takeOverOutdoorCosts();
    // Restores the standard captions of the luminaire group unless the outdoor flag is set.
    void restoreStandardCaptions();

    QGroupBox* generalGroup;
    QGroupBox* luminaireGroup;
    QGroupBox* lampGroup;
    QGroupBox* maintenanceGroup;
    QLabel* alternativeLabel;
    QLabel* systemNumberLabel;
    QLabel* rateLabel;
    QLabel* luminaireCountLabel;
    QLabel* luminairePriceLabel;
    QLabel* mountingLabel;
    QLabel* lampCountLabel;

    FilteredEdit* descriptionEdit;
    FilteredEdit* saveFactorEdit;
    FilteredEdit* energyPriceEdit;
    FilteredEdit* burningTimeEdit;
    FilteredEdit* writeOffEdit;
    FilteredEdit* rateEdit;
    FilteredEdit* luminaireTypeEdit;
    FilteredEdit* luminaireCountEdit;
    FilteredEdit* luminairePriceEdit;
    FilteredEdit* mountingEdit;
    FilteredEdit* lampCountEdit;
    FilteredEdit* lampTypeEdit;
    FilteredEdit* lampPowerEdit;
    FilteredEdit* lampPriceEdit;
    FilteredEdit* lampLifeEdit;
    FilteredEdit* ballastEdit;
    FilteredEdit* lampChangeEdit;
    FilteredEdit* cleaningEdit;
    FilteredEdit* cleaningIntervalEdit;

    QPushButton* chooseLampButton;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* helpButton;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void acceptIfValuesFit();
    void startAtFirstField();
    bool runExitCheck(InputField field);
    void setRateCaption(bool annuity);
    void setOutdoorCaptions();
    void setStandardCaptions();
    void deriveCleaningInterval();

    LampChoiceDialog& lampChoice_;
    OutdoorDialog& outdoor_;
    AltNumbering numbering_;
    QHash<QObject*, InputField> checked_;
    bool closing_ = false;
    bool centred_ = false;
    bool restoringFocus_ = false;
    bool swallowPress_ = false;
    Qt::FocusReason exitReason_ = Qt::OtherFocusReason;
};

} // namespace lumora
