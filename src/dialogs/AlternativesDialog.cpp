// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/AlternativesDialog.h"

#include "core/NumberFormat.h"
#include "dialogs/FilteredEdit.h"
#include "platform/DialogButtons.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"

#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace lumora {

// The missing rows are taken off the full six-row height: four alternatives give (6 - 4) * 32 = 64
// pixels.
int shrinkFor(int altNo) {
    return (kAltRows - std::clamp(altNo, 1, kAltRows)) * kAltRowHeight;
}

// An empty or zero count in another row still reserves one system, since that alternative will
// need one. With counts 3, 0 and 2, row 0 may take 6 - (1 + 2) = 3.
int countLimit(std::span<const int> counts, int row) {
    int others = 0;
    for (int j = 0; j < int(counts.size()); ++j)
        if (j != row)
            others += std::max(counts[j], 1);
    return kMaxProjectSystems - others;
}

// Unlike countLimit, this adds the counts as they are, so an empty row adds nothing. Counts 3, 2
// and 2 give the sums 3, 5 and 7, and the answer is row 2; a sum of exactly six passes.
int firstRowOverSix(std::span<const int> counts) {
    int sum = 0;
    for (int j = 0; j < int(counts.size()); ++j) {
        sum += counts[j];
        if (sum > kMaxProjectSystems)
            return j;
    }
    return -1;
}

namespace {

// Design-time geometry: a heading row and six rows of 32 pixels in the frame, the buttons
// below it.
constexpr int kMargin = 8;
constexpr int kHeadingY = 8;
constexpr int kFirstRowY = 40;
constexpr int kFrameWidth = 440;
// 40 + 6 * 32 + 4 = 236 pixels, which puts the buttons at 254 and makes the window 292 high. These
// are the six-row sizes that showRowsFor subtracts from.
constexpr int kFrameHeight = kFirstRowY + kAltRows * kAltRowHeight + 4;
constexpr int kButtonsY = kMargin + kFrameHeight + 10;
constexpr int kButtonHeight = 28;
constexpr int kWindowWidth = kFrameWidth + 2 * kMargin;
constexpr int kWindowHeight = kButtonsY + kButtonHeight + 10;

// Lenient whole-number reading of a count field; an empty field reads as 0.
int countOf(const QString& text) {
    // Clamped while still 64 bits wide, so a huge number cannot wrap when narrowed to int, and six
    // such counts can be added without overflow.
    return int(std::clamp<std::int64_t>(readInt(text).value, 0, 1000));
}

} // namespace

// Five is the most a row can hold, because at least two rows are shown and the other one needs a
// system of its own.
std::optional<QChar> AlternativesDialog::countKeyRule(QChar key) {
    return digitRule(u'1', u'5')(key);
}

// Digits only, so no sign or decimal separator can be typed; the cost is in whole kronor.
std::optional<QChar> AlternativesDialog::costKeyRule(QChar key) {
    return digitRule(u'0', u'9')(key);
}

// The order matters: showRowsFor works on the widgets that build creates.
AlternativesDialog::AlternativesDialog(int altNo, QWidget* parent) : QDialog(parent) {
    build();
    showRowsFor(altNo);
}

void AlternativesDialog::build() {
    setObjectName(QStringLiteral("AlternativesDialog"));
    setWindowTitle(QStringLiteral("Beskrivning av alternativ"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(kMargin, kMargin, kFrameWidth, kFrameHeight);

    auto heading = [this](const QString& text, int x, int w) {
        auto* l = new QLabel(text, frame);
        l->setGeometry(x, kHeadingY, w, 24);
        return l;
    };
    heading(QStringLiteral("Alt."), 8, 32);
    heading(QStringLiteral("Namn"), 48, 200);
    countHeading = heading(QStringLiteral("System"), 256, 64);
    countHeading->setObjectName(QStringLiteral("countHeading"));
    heading(QStringLiteral("Gem.utrustn."), 328, 104);

    for (int i = 0; i < kAltRows; ++i) {
        const int y = kFirstRowY + i * kAltRowHeight;
        const QString n = QString::number(i + 1);
        rowLabels[i] = new QLabel(n, frame);
        rowLabels[i]->setObjectName(QStringLiteral("rowLabel") + n);
        rowLabels[i]->setGeometry(16, y, 24, 24);

        nameEdits[i] = new QLineEdit(frame);
        nameEdits[i]->setObjectName(QStringLiteral("nameEdit") + n);
        nameEdits[i]->setGeometry(48, y, 200, 24);

        countEdits[i] = new FilteredEdit(frame);
        countEdits[i]->setObjectName(QStringLiteral("countEdit") + n);
        countEdits[i]->setGeometry(256, y, 48, 24);
        countEdits[i]->setTypingLimit(1);
        countEdits[i]->setSelectAllOnFocus(true);
        countEdits[i]->setRule(&AlternativesDialog::countKeyRule);
        countEdits[i]->setText(QStringLiteral("1"));
        countEdits[i]->installEventFilter(this);
        countEdits[i]->setExitCheck([this, i] { return checkCount(i + 1); });

        costEdits[i] = new FilteredEdit(frame);
        costEdits[i]->setObjectName(QStringLiteral("costEdit") + n);
        costEdits[i]->setGeometry(328, y, 104, 24);
        costEdits[i]->setRule(&AlternativesDialog::costKeyRule);

        // The headings stand above the columns, not beside the fields: each field is named by
        // its column and row for a screen reader.
        nameEdits[i]->setAccessibleName(QStringLiteral("Alternativ %1, namn").arg(n));
        countEdits[i]->setAccessibleName(QStringLiteral("Alternativ %1, antal system").arg(n));
        costEdits[i]->setAccessibleName(
            QStringLiteral("Alternativ %1, gemensam utrustning").arg(n));
    }
    // Tab order: row by row, across.
    QWidget* prev = nullptr;
    for (int i = 0; i < kAltRows; ++i) {
        for (QWidget* w :
             {static_cast<QWidget*>(nameEdits[i]), static_cast<QWidget*>(countEdits[i]),
              static_cast<QWidget*>(costEdits[i])}) {
            if (prev)
                setTabOrder(prev, w);
            prev = w;
        }
    }

    const platform::DialogButtons dialogButtons =
        platform::makeDialogButtons(*this, kAlternativesHelpContext);
    okButton = dialogButtons.ok;
    cancelButton = dialogButtons.cancel;
    helpButton = dialogButtons.help;
    okButton->setGeometry(kWindowWidth - 3 * 96, kButtonsY, 88, kButtonHeight);
    cancelButton->setGeometry(kWindowWidth - 2 * 96, kButtonsY, 88, kButtonHeight);
    helpButton->setGeometry(kWindowWidth - 96, kButtonsY, 88, kButtonHeight);
    platform::installHelpKey(this, kAlternativesHelpContext);

    resize(kWindowWidth, kWindowHeight);
}

void AlternativesDialog::showRowsFor(int altNo) {
    // shown_ also bounds shownCounts, setValues and values, so hidden rows are neither filled,
    // counted nor returned.
    shown_ = rowsShownFor(altNo);
    for (int i = 0; i < kAltRows; ++i) {
        const bool visible = i < shown_;
        rowLabels[i]->setVisible(visible);
        nameEdits[i]->setVisible(visible);
        countEdits[i]->setVisible(visible && countsInUse_);
        costEdits[i]->setVisible(visible);
    }
    // Positions are worked out from the full-size constants, not from the present geometry, so
    // calling this again would not shrink the dialog twice.
    const int d = shrinkFor(altNo);
    frame->resize(kFrameWidth, kFrameHeight - d);
    for (QPushButton* b : {okButton, cancelButton, helpButton})
        b->move(b->x(), kButtonsY - d);
    resize(width(), kWindowHeight - d);
}

// Entries past shown_ stay zero, and callers must pass on only the first shown_ of them:
// countLimit would reserve a system for each hidden row, cutting the limit with two rows at 1 each
// from 5 to 1.
std::array<int, kAltRows> AlternativesDialog::shownCounts() const {
    std::array<int, kAltRows> counts{};
    for (int i = 0; i < shown_; ++i)
        counts[i] = countOf(countEdits[i]->text());
    return counts;
}

bool AlternativesDialog::checkCount(int k) {
    if (pendingCheck_ == k)
        pendingCheck_ = 0;
    const int i = k - 1;
    const std::array<int, kAltRows> counts = shownCounts();
    const int limit = countLimit(std::span<const int>(counts.data(), shown_), i);
    if (counts[i] <= limit)
        return true;
    // Our own move back must not count as leaving the field the focus passed to.
    refocusing_ = true;
    countEdits[i]->setFocus(Qt::OtherFocusReason);
    refocusing_ = false;
    platform::beep();
    platform::showMessage(QStringLiteral("Max %1 system kan användas").arg(limit));
    return false;
}

void AlternativesDialog::setValues(const AlternativesInput& input) {
    // Stops at the shorter of the two: surplus input rows are ignored, and shown rows without
    // input keep their texts.
    for (int i = 0; i < shown_ && i < int(input.rows.size()); ++i) {
        const AlternativeRow& row = input.rows[i];
        nameEdits[i]->setText(row.name);
        countEdits[i]->setText(row.systems);
        costEdits[i]->setText(row.commonCost);
    }
}

// The texts are returned unconverted; reading them as numbers, and any error from that, belongs to
// the functions that store them.
AlternativesInput AlternativesDialog::values() const {
    AlternativesInput input;
    for (int i = 0; i < shown_; ++i)
        input.rows.append({nameEdits[i]->text(), countEdits[i]->text(), costEdits[i]->text()});
    return input;
}

void AlternativesDialog::hideCountColumn() {
    // Also switches off the sum check in accept, which would otherwise judge counts the user can
    // neither see nor change.
    countsInUse_ = false;
    countHeading->hide();
    for (FilteredEdit* e : countEdits)
        e->hide();
}

void AlternativesDialog::accept() {
    if (countsInUse_) {
        // OK first checks the count field just left (a click on OK leaves it, and its check
        // waits for the focus change to end) or, by Enter or Alt+O, the one still in the focus.
        if (pendingCheck_ != 0 && !checkCount(pendingCheck_))
            return;
        if (!FilteredEdit::focusedFieldPasses(*this))
            return;
        const std::array<int, kAltRows> counts = shownCounts();
        const int row = firstRowOverSix(std::span<const int>(counts.data(), shown_));
        if (row >= 0) {
            // Counts that never passed a check (set, not typed) still make at most six systems.
            refocusing_ = true;
            countEdits[row]->setFocus(Qt::OtherFocusReason);
            refocusing_ = false;
            platform::showMessage(QStringLiteral("Max 6 system kan användas"));
            return;
        }
    }
    QDialog::accept();
}

bool AlternativesDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && !refocusing_) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Only a move to another control of this dialog leaves the field; the window losing
        // activation (a message box, another program) does not.
        const bool leaves = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason ||
                            reason == Qt::OtherFocusReason;
        const auto it = std::find(countEdits.begin(), countEdits.end(), watched);
        if (leaves && it != countEdits.end()) {
            const int k = int(it - countEdits.begin()) + 1;
            // Checked once the focus change is complete, so moving the focus back and showing
            // the message do not happen inside it; OK pressed before then runs it at once.
            pendingCheck_ = k;
            QTimer::singleShot(0, this, [this, k] {
                if (pendingCheck_ == k && isVisible() && result() == QDialog::Rejected)
                    platform::runCommand([this, k] { checkCount(k); });
            });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AlternativesDialog::showEvent(QShowEvent* event) {
    // Centred on the first showing only, so a later show event does not undo a move by the user.
    if (!centred_) {
        centred_ = true;
        platform::centreOnScreen(*this);
    }
    QDialog::showEvent(event);
}

} // namespace lumora
