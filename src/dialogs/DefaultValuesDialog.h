// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default values dialog: edits the defaults of the settings record that new systems and
// projects are offered. The main window fills it before every opening
// (setValues(defaultValuesOf(settings))) and after OK stores values() with storeDefaultValues;
// Cancel leaves the record alone.

#include "model/DefaultValues.h"

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumora {

class FilteredEdit;

inline constexpr int kDefaultValuesHelpContext = 300;

// A whole-number default must fit its 16-bit field: OK refuses a larger or negative value
// with this message instead of storing it wrapped. `field` is the field's name.
QString defaultsRangeMessage(const QString& field);

class DefaultValuesDialog : public QDialog {
    Q_OBJECT
public:
    explicit DefaultValuesDialog(QWidget* parent = nullptr);

    void setValues(const DefaultValues& values);
    // The fields as they stand.
    DefaultValues values() const;

public slots:
    // OK closes only when every whole-number field that holds a number fits 0..65535;
    // otherwise the message is shown and the focus goes to the field.
    void accept() override;

private:
    FilteredEdit* energyPriceEdit;
    QLineEdit* burningTimeEdit;
    QLineEdit* writeOffEdit;
    QLineEdit* rateEdit;
    QLineEdit* lampChangeEdit;
    QLineEdit* cleaningEdit;
    QLineEdit* cleaningIntervalEdit;
    QLineEdit* designerEdit;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* helpButton;
};

} // namespace lumora
