#pragma once
// The default values dialog: edits the defaults of the settings record that new systems and
// projects are offered. Every opening refills the fields from the record; OK followed by
// storeIntoSettings (called by the main window) writes them back; Cancel leaves the record alone.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QPushButton;

namespace lumora {

class FilteredEdit;
class SettingsRecord;

inline constexpr int kDefaultValuesHelpContext = 300;

// A whole-number default must fit its 16-bit field: OK refuses a larger or negative value
// with this message instead of storing it wrapped. `field` is the field's name.
QString defaultsRangeMessage(const QString& field);

class DefaultValuesDialog : public QDialog {
    Q_OBJECT
public:
    explicit DefaultValuesDialog(QWidget* parent = nullptr);

    // Writes the eight fields from the settings record.
    void fillFromSettings();
    // Reads the fields into the settings record; unreadable numbers are stored as 0 with one
    // two-line message for all of them.
    void storeIntoSettings();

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

public slots:
    // OK closes only when every whole-number field that holds a number fits 0..65535;
    // otherwise the message is shown and the focus goes to the field.
    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace lumora
