// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The project description dialog: project texts, date, designer, lit floor area, the kind of
// calculation (normal or comparative), the number of systems or alternatives and, for a
// normal calculation, the common equipment cost. Created once and kept for the whole run; it
// keeps its type selection and labels between uses. It shows and returns a ProjectInput; the
// caller reads the record into one and stores the result.
//
// New project:
//     dlg.setValues(newProjectInput(settings, today));
//     if (execDialog(dlg) != QDialog::Accepted) stop;
//     storeNewProject(dlg.values(), settings, record);   // may throw ConversionError
// Showing the dialog runs selectNormalType, which resets the type to "normal" for New.
//
// Edit project (a project is open):
//     dlg.setEditValues(projectInputOf(record));   // type and count locked
//     if (execDialog(dlg) == QDialog::Accepted) storeEditedProject(dlg.values(), record);
//     dlg.endEdit();                 // always: back to the normal layout for the next New
// selectNormalType tells the two apart by the type selection: while it is disabled (edit layout)
// the show-time reset is skipped, so the prepared labels stay and no disabled field is focused.

#include "model/ProjectInput.h"
#include "platform/DialogButtons.h"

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

    // New project: the texts, the count, the area and the common cost from `input`. The type
    // selection and the labels are left as they are: showing the dialog resets them.
    void setValues(const ProjectInput& input);
    // Edit project: the fields from `input`, type and count locked; a comparative calculation
    // hides the common cost.
    void setEditValues(const ProjectInput& input);
    // Edit project, confirmed or not: the normal layout again.
    void endEdit();
    // True while the type selection is locked for editing a stored project.
    bool isEditLayout() const;
    // The fields as they stand.
    ProjectInput values() const;

    // The key filters of the count and the area. The area takes digits and one decimal
    // separator ("," becomes "."), with one digit after it: `key` goes between `before` and
    // `after`, the field's text left and right of the cursor (the selection taken out).
    static std::optional<QChar> countKeyRule(QChar key);
    static std::optional<QChar> areaKeyRule(QChar key, const QString& before, const QString& after);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The constructor's steps: the fields with their labels, then the layout with the buttons.
    void buildFields();
    void layOutControls(const platform::DialogButtons& buttons);
    // Runs at every opening of the dialog: selects the normal type, except in the edit layout.
    void selectNormalType();
    // Relabels for the selected type, refills the count and, when shown, focuses the count.
    void applyCalculationType();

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
    // The kind of the project being edited.
    bool editComparative_ = false;
};

} // namespace lumora
