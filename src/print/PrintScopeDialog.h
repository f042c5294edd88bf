#pragma once
// "Omfattning på utskrift": which of the four sections the print command prints.

#include "print/PrintJob.h"

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace lumora::print {

class PrintScopeDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kHelpContext = 500;

    explicit PrintScopeDialog(QWidget* parent = nullptr);

    void setScope(const PrintScope& scope);
    PrintScope scope() const;

    QCheckBox* CheckBox1; // summary page
    QCheckBox* CheckBox2; // result tables
    QCheckBox* CheckBox3; // input page (and outdoor page)
    QCheckBox* CheckBox4; // bar chart page
    QPushButton* BitBtn1; // OK
    QPushButton* BitBtn2; // Cancel
    QPushButton* BitBtn3; // Help
};

} // namespace lumora::print
