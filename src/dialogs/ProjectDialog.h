#pragma once
// The project description dialog: project texts, date, designer, lit floor area, the kind of
// calculation (normal or comparative), the number of systems or alternatives and, for a
// normal calculation, the common equipment cost. Created once and kept for the whole run; it
// keeps its field texts, type selection and labels between uses.
//
// New project:
//     dlg.fillForNewProject();
//     if (dlg.exec() != QDialog::Accepted) stop;
//     dlg.storeNewProject();               // header (+ Common of system 1); may throw
//     ConversionError comparative = dlg.calculationTypeGroup->selectedIndex() == 1;
// Showing the dialog runs selectNormalType, which resets the type to "normal" for New.
//
// Edit project (a project is open):
//     dlg.fillForEdit();            // stored values, type and count locked
//     if (dlg.exec() == QDialog::Accepted) { dlg.storeEditedValues(); after-edit refresh; }
//     dlg.endEdit();                 // always: back to the normal layout for the next New
// selectNormalType tells the two apart by the type selection: while it is disabled (edit layout) the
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
    void fillForNewProject();
    // Copies the fields into the project record (New only). A count that is not a whole
    // number throws ConversionError after the texts and the area have been stored.
    void storeNewProject();
    // Runs every time the dialog is shown: selects the normal type, except in the edit layout.
    void selectNormalType();
    // Relabels for the selected type, refills the count and, when shown, focuses the count.
    void applyCalculationType();

    // Edit project: fills the fields from the record and locks type and count.
    void fillForEdit();
    // Edit project after OK: texts, area and (normal calculation) common cost back into the
    // record; CalcMethod, SystNo and AltNo stay.
    void storeEditedValues();
    // Edit project, confirmed or not: the normal layout again.
    void endEdit();
    // True while the type selection is locked for editing a stored project.
    bool isEditLayout() const;

    // The key filters of the count and the area.
    static std::optional<QChar> countKeyRule(QChar key);
    static std::optional<QChar> areaKeyRule(QChar key);

    FilteredEdit* projectEdit;
    FilteredEdit* descriptionEdit;
    FilteredEdit* dateEdit;
    FilteredEdit* designerEdit;
    RadioGroup* calculationTypeGroup;
    QLabel* countLabel;
    FilteredEdit* countEdit;
    UpDown* countUpDown;
    FilteredEdit* areaEdit;
    QLabel* commonCostLabel;
    FilteredEdit* commonCostEdit;
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* helpButton;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void storeTexts(ProjectHeaderRef h) const;
    void storeCommonCost(ProjectRecord& rec) const;
};

} // namespace lumora
