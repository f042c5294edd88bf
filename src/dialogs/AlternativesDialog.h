#pragma once
// The alternatives dialog of a comparative calculation: one row per alternative with its
// name, its number of systems and its common equipment cost. Unlike the other dialogs it is
// created for each use (the constructor runs showRowsFor for the header's AltNo) and
// destroyed afterwards, so it always starts from its initial texts.
//
// New project, after the project dialog (AltNo already in the header):
//     AlternativesDialog dlg(parent);
//     if (dlg.exec() != QDialog::Accepted) stop;       // OK refuses more than six systems
//     for k in 1..AltNo: dlg.systemCount(k) (may throw ConversionError), dlg.alternativeName(k),
//                        dlg.commonCost(k)
// Edit alternatives:
//     AlternativesDialog dlg(parent);
//     dlg.fillForEdit();                                 // hides the count column
//     if (dlg.exec() == QDialog::Accepted) dlg.storeEditedValues();  // rows = systems 1..n
//
// Widgets read and write the global projectRecord().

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
inline constexpr int kAltRows = 6;
inline constexpr int kMaxProjectSystems = 6;

// Rows shown for `altNo` alternatives: rows 1 and 2 always, at most six.
int rowsShownFor(int altNo);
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
    // For the AltNo of the global project header.
    explicit AlternativesDialog(QWidget* parent = nullptr);
    explicit AlternativesDialog(int altNo, QWidget* parent = nullptr);

    // Hides the rows past `altNo` and shrinks frame, buttons and window to fit.
    void showRowsFor(int altNo);
    int shownRows() const { return shown_; }

    // The check made when count field k (1-based) is left: a count above its limit takes the
    // focus back, beeps and shows "Max N system kan användas". True when the count passes.
    bool checkCount(int k);

    // What New reads after OK, k = 1..6 (others throw RangeError).
    int systemCount(int k) const;         // strict: ConversionError for an empty field
    QString alternativeName(int k) const; // the name as typed
    double commonCost(int k) const;       // lenient reading; an empty field gives 0

    // Edit alternatives: hides the count column and fills names and common costs of the shown
    // rows from systems 1..n.
    void fillForEdit();
    // Edit alternatives after OK: names (30 characters) and common costs into systems 1..n.
    void storeEditedValues();
    void hideCountColumn();

    static std::optional<QChar> countKeyRule(QChar key);
    static std::optional<QChar> costKeyRule(QChar key);

    QFrame* frame;
    QLabel* countHeading;
    std::array<QLabel*, kAltRows> rowLabels{};        // rowLabel1 … rowLabel6
    std::array<QLineEdit*, kAltRows> nameEdits{};     // nameEdit1 … nameEdit6
    std::array<FilteredEdit*, kAltRows> countEdits{}; // countEdit1 … countEdit6
    std::array<FilteredEdit*, kAltRows> costEdits{};  // costEdit1 … costEdit6
    QPushButton* okButton;
    QPushButton* cancelButton;
    QPushButton* helpButton;

public slots:
    // Refuses counts that add up to more than six systems.
    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void build();
    std::array<int, kAltRows> shownCounts() const;
    int checkIndex(int k) const;

    int shown_ = kAltRows;
    bool countsInUse_ = true;
    bool refocusing_ = false;
    bool centred_ = false;
};

} // namespace lumora
