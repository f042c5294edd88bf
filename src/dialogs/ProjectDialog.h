#pragma once
// The project description dialog: project texts, date, designer, lit floor area, the kind of
// calculation (normal or comparative), the number of systems or alternatives and, for a
// normal calculation, the common equipment cost. Created once and kept for the whole run; it
// keeps its field texts, type selection and labels between uses.
//
// New project:
//     dlg.SetDefaultValues();
//     if (dlg.exec() != QDialog::Accepted) stop;
//     dlg.GetValues();               // header (+ Common of system 1); may throw ConversionError
//     comparative = dlg.RGCalcType->ItemIndex() == 1;
// Showing the dialog runs FormShow, which resets the type to "normal" for New.
//
// Edit project (a project is open):
//     dlg.SetOldValues();            // stored values, type and count locked
//     if (dlg.exec() == QDialog::Accepted) { dlg.GetEditedValues(); after-edit refresh; }
//     dlg.EndEdit();                 // always: back to the normal layout for the next New
// FormShow tells the two apart by the type selection: while it is disabled (edit layout) the
// show-time reset is skipped, so the prepared labels stay and no disabled field is focused.
//
// Widgets read and write the globals projectRecord() and settingsRecord().

#include "core/ProjectRecord.h"

#include <QChar>
#include <QDialog>
#include <optional>

class QLabel;
class QPushButton;

namespace lumora {

class FilteredEdit;
class RadioGroup;
class UpDown;

inline constexpr int kProjectHelpContext = 100;

class ProjectDialog : public QDialog {
    Q_OBJECT
public:
    explicit ProjectDialog(QWidget* parent = nullptr);

    // Empty texts, today's date, the default designer, one system, area and common cost 0.
    // The type selection and the labels are left as they are.
    void SetDefaultValues();
    // Copies the fields into the project record (New only). A count that is not a whole
    // number throws ConversionError after the texts and the area have been stored.
    void GetValues();
    // Runs every time the dialog is shown: selects the normal type, except in the edit layout.
    void FormShow();
    // Relabels for the selected type, refills the count and, when shown, focuses the count.
    void RGCalcTypeClick();

    // Edit project: fills the fields from the record and locks type and count.
    void SetOldValues();
    // Edit project after OK: texts, area and (normal calculation) common cost back into the
    // record; CalcMethod, SystNo and AltNo stay.
    void GetEditedValues();
    // Edit project, confirmed or not: the normal layout again.
    void EndEdit();
    // True while the type selection is locked for editing a stored project.
    bool isEditLayout() const;

    // The key filters of the count and the area.
    static std::optional<QChar> EditSystNoKeyPress(QChar key);
    static std::optional<QChar> EditAreaKeyPress(QChar key);

    FilteredEdit* EditProject;
    FilteredEdit* EditDescr;
    FilteredEdit* EditDate;
    FilteredEdit* EditName;
    RadioGroup* RGCalcType;
    QLabel* Label5;
    FilteredEdit* EditSystNo;
    UpDown* UpDown1;
    FilteredEdit* EditArea;
    QLabel* Label7;
    FilteredEdit* EditCommon;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void StoreTexts(ProjectHeaderRef h) const;
    void StoreCommon(ProjectRecord& rec) const;
};

} // namespace lumora
