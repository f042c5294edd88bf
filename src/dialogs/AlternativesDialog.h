// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alternatives dialog of a comparative calculation: one row per alternative with its
// name, its number of systems and its common equipment cost. Unlike the other dialogs it is
// created for each use (the constructor shows the rows for the given AltNo) and destroyed
// afterwards, so it always starts from its initial texts. It shows and returns an
// AlternativesInput; the caller stores it.
//
// New project, after the project dialog (AltNo already in the header):
//     AlternativesDialog dlg(altNo, parent);
//     if (execDialog(dlg) != QDialog::Accepted) stop;   // OK refuses more than six systems
//     storeNewAlternatives(dlg.values(), record);        // may throw ConversionError
// Edit alternatives:
//     AlternativesDialog dlg(altNo, parent);
//     dlg.hideCountColumn();
//     dlg.setValues(alternativesInputOf(record));
//     if (execDialog(dlg) == QDialog::Accepted) storeEditedAlternatives(dlg.values(), record);

#include "model/AlternativesInput.h"

#include <QChar>
#include <QDialog>
#include <QString>
#include <array>
#include <optional>
#include <span>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace lumora {

class FilteredEdit;

inline constexpr int kAlternativesHelpContext = 600;
inline constexpr int kAltRowHeight = 32;
inline constexpr int kMaxProjectSystems = 6;

// How much the frame and the window shrink for `altNo` alternatives: 32 pixels a missing row.
int shrinkFor(int altNo);
// The most systems row `row` (0-based) may take: six minus the other rows' counts, each
// counted as at least one.
int countLimit(std::span<const int> counts, int row);
// The first row (0-based) at which the counts, added in row order, pass six; -1 when they
// do not.
int firstRowOverSix(std::span<const int> counts);

class AlternativesDialog : public QDialog {
    Q_OBJECT
public:
    // Rows for `altNo` alternatives (see rowsShownFor).
    explicit AlternativesDialog(int altNo, QWidget* parent = nullptr);

    // Fills the shown rows from `input`'s rows, in order.
    void setValues(const AlternativesInput& input);
    // The shown rows as typed.
    AlternativesInput values() const;
    // Edit alternatives: the counts are not edited.
    void hideCountColumn();

    static std::optional<QChar> countKeyRule(QChar key);
    static std::optional<QChar> costKeyRule(QChar key);

public slots:
    // Runs the check of the count field being left or in the focus, as leaving it does; then
    // refuses counts that add up to more than six systems.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    // Hides the rows past `altNo` and shrinks frame, buttons and window to fit.
    void showRowsFor(int altNo);
    // The check made when count field k (1-based) is left: a count above its limit takes the
    // focus back, beeps and shows "Max N system kan användas" (false).
    bool checkCount(int k);

    QFrame* frame;
    QLabel* countHeading;
    std::array<QLabel*, kAltRows> rowLabels{};        // rowLabel1 … rowLabel6
    std::array<QLineEdit*, kAltRows> nameEdits{};     // nameEdit1 … nameEdit6
    std::array<FilteredEdit*, kAltRows> countEdits{}; // countEdit1 … countEdit6
    std::array<FilteredEdit*, kAltRows> costEdits{};  // costEdit1 … costEdit6
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* helpButton;

    std::array<int, kAltRows> shownCounts() const;

    int shown_ = kAltRows;
    bool countsInUse_ = true;
    bool refocusing_ = false;
    int pendingCheck_ = 0; // the count field (1-based) left whose check has not run yet
    bool centred_ = false;
};

} // namespace lumora
