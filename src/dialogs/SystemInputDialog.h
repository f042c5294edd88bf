#pragma once
// The system input dialog: everything about one luminaire system, filled from the settings
// (new system) or from the stored system record (edit) and read back into the record.
// The caller runs exec(); SetDefaultValues, SetOldValues and GetValues need no modal loop.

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
public:
    // The choice and outdoor dialogs are created once at start like this one; they must
    // outlive it.
    SystemInputDialog(LampChoiceDialog& lampChoice, OutdoorDialog& trafic,
                      QWidget* parent = nullptr);

    // Fills the dialog for new system n (1..6) from the settings.
    void SetDefaultValues(int n);
    // Fills the dialog from stored system n.
    void SetOldValues(int n);
    // Writes the fields into system n (and its outdoor record while the outdoor flag is set).
    // A whole number that does not fit its record field throws RangeError; OK refuses such
    // values before the caller gets here.
    void GetValues(int n);

    // "&Välj" and F4: fetch light source data through the choice dialog.
    void BtnLampClick();
    // F6 in EditLumType: take over the outdoor dialog's costs per pole.
    void EditLumTypeKeyDown();
    // Restores the standard captions of the luminaire group unless the outdoor flag is set.
    void FormActivate();

    // The exit checks; each returns false when the field was refused (focus put back).
    bool EditSaveFactorExit();
    bool EditEnergyPriceExit();
    bool EditBurningTimeExit();
    bool EditWriteOffExit();
    bool EditRateExit();
    bool EditLumNoExit();
    bool EditLumPriceExit();
    bool EditLumMontExit();
    bool EditLampNoExit();
    bool EditLampPowerExit();
    bool EditLampPriceExit();
    bool EditLampLifeExit();
    bool EditBallastExit();
    bool EditLampChangeExit();
    bool EditLumCleaningExit();
    bool EditMaintTerminExit();

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox3;
    QGroupBox* GroupBox4;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label6;
    QLabel* Label10;
    QLabel* Label11;
    QLabel* Label12;
    QLabel* Label13;

    FilteredEdit* EditDescr;
    FilteredEdit* EditSaveFactor;
    FilteredEdit* EditEnergyPrice;
    FilteredEdit* EditBurningTime;
    FilteredEdit* EditWriteOff;
    FilteredEdit* EditRate;
    FilteredEdit* EditLumType;
    FilteredEdit* EditLumNo;
    FilteredEdit* EditLumPrice;
    FilteredEdit* EditLumMont;
    FilteredEdit* EditLampNo;
    FilteredEdit* EditLampType;
    FilteredEdit* EditLampPower;
    FilteredEdit* EditLampPrice;
    FilteredEdit* EditLampLife;
    FilteredEdit* EditBallast;
    FilteredEdit* EditLampChange;
    FilteredEdit* EditLumCleaning;
    FilteredEdit* EditMaintTermin;

    QPushButton* BtnLamp;
    QPushButton* BtnOk;
    QPushButton* BtnCancel;
    QPushButton* BitBtn3;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void BtnOkClick();
    bool runExit(InputField field);
    void setRateCaption(bool annuity);
    void setOutdoorCaptions();
    void setStandardCaptions();
    void deriveMaintTermin();
    void EditBurningTimeChange();
    void EditLampLifeChange();

    LampChoiceDialog& lampChoice_;
    OutdoorDialog& trafic_;
    AltNumbering numbering_;
    QHash<QObject*, InputField> checked_;
    bool closing_ = false;
    bool restoringFocus_ = false;
    bool swallowPress_ = false;
    Qt::FocusReason exitReason_ = Qt::OtherFocusReason;
};

} // namespace lumora
