#include "dialogs/AlternativesDialog.h"

#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"
#include "dialogs/FilteredEdit.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"

#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace lumora {

int AltRowsShown(int altNo) {
    return std::clamp(altNo, 2, kAltRows);
}

int AltShrink(int altNo) {
    return (kAltRows - std::clamp(altNo, 1, kAltRows)) * kAltRowHeight;
}

int CountLimit(std::span<const int> counts, int row) {
    int others = 0;
    for (int j = 0; j < int(counts.size()); ++j)
        if (j != row)
            others += std::max(counts[j], 1);
    return kMaxProjectSystems - others;
}

int FirstRowOverSix(std::span<const int> counts) {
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
constexpr int kFrameHeight = kFirstRowY + kAltRows * kAltRowHeight + 4;
constexpr int kButtonsY = kMargin + kFrameHeight + 10;
constexpr int kButtonHeight = 28;
constexpr int kWindowWidth = kFrameWidth + 2 * kMargin;
constexpr int kWindowHeight = kButtonsY + kButtonHeight + 10;

// Lenient whole-number reading of a count field; an empty field reads as 0.
int countOf(const QString& text) {
    return int(std::clamp<std::int64_t>(readInt(text).value, 0, 1000));
}

} // namespace

std::optional<QChar> AlternativesDialog::EditSystem1KeyPress(QChar key) {
    return digitRule(u'1', u'5')(key);
}

std::optional<QChar> AlternativesDialog::EditCommon1KeyPress(QChar key) {
    return digitRule(u'0', u'9')(key);
}

AlternativesDialog::AlternativesDialog(QWidget* parent)
    : AlternativesDialog(projectRecord().header().AltNo(), parent) {}

AlternativesDialog::AlternativesDialog(int altNo, QWidget* parent) : QDialog(parent) {
    build();
    FormCreate(altNo);
}

void AlternativesDialog::build() {
    setObjectName(QStringLiteral("SystemDlg"));
    setWindowTitle(QStringLiteral("Beskrivning av alternativ"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Frame = new QFrame(this);
    Frame->setObjectName(QStringLiteral("Frame"));
    Frame->setFrameShape(QFrame::StyledPanel);
    Frame->setGeometry(kMargin, kMargin, kFrameWidth, kFrameHeight);

    auto heading = [this](const QString& text, int x, int w) {
        auto* l = new QLabel(text, Frame);
        l->setGeometry(x, kHeadingY, w, 24);
        return l;
    };
    heading(QStringLiteral("Alt."), 8, 32);
    heading(QStringLiteral("Namn"), 48, 200);
    LabelSystem = heading(QStringLiteral("System"), 256, 64);
    LabelSystem->setObjectName(QStringLiteral("LabelSystem"));
    heading(QStringLiteral("Gem.utrustn."), 328, 104);

    for (int i = 0; i < kAltRows; ++i) {
        const int y = kFirstRowY + i * kAltRowHeight;
        const QString n = QString::number(i + 1);
        Labels[i] = new QLabel(n, Frame);
        Labels[i]->setObjectName(QStringLiteral("Label") + n);
        Labels[i]->setGeometry(16, y, 24, 24);

        EditNames[i] = new QLineEdit(Frame);
        EditNames[i]->setObjectName(QStringLiteral("EditName") + n);
        EditNames[i]->setGeometry(48, y, 200, 24);

        EditSystems[i] = new FilteredEdit(Frame);
        EditSystems[i]->setObjectName(QStringLiteral("EditSystem") + n);
        EditSystems[i]->setGeometry(256, y, 48, 24);
        EditSystems[i]->setTypingLimit(1);
        EditSystems[i]->setRule(&AlternativesDialog::EditSystem1KeyPress);
        EditSystems[i]->setText(QStringLiteral("1"));
        EditSystems[i]->installEventFilter(this);

        EditCommons[i] = new FilteredEdit(Frame);
        EditCommons[i]->setObjectName(QStringLiteral("EditCommon") + n);
        EditCommons[i]->setGeometry(328, y, 104, 24);
        EditCommons[i]->setRule(&AlternativesDialog::EditCommon1KeyPress);
    }
    // Tab order: row by row, across.
    QWidget* prev = nullptr;
    for (int i = 0; i < kAltRows; ++i) {
        for (QWidget* w :
             {static_cast<QWidget*>(EditNames[i]), static_cast<QWidget*>(EditSystems[i]),
              static_cast<QWidget*>(EditCommons[i])}) {
            if (prev)
                setTabOrder(prev, w);
            prev = w;
        }
    }

    auto button = [this](const char* name, const QString& caption, int x) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, kButtonsY, 88, kButtonHeight);
        return b;
    };
    OKBtn = button("OKBtn", QStringLiteral("&Ok"), kWindowWidth - 3 * 96);
    CancelBtn = button("CancelBtn", QStringLiteral("&Avbryt"), kWindowWidth - 2 * 96);
    HelpBtn = button("HelpBtn", QStringLiteral("&Hjälp"), kWindowWidth - 96);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &AlternativesDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this,
            [] { platform::runCommand([] { platform::showHelp(kAlternativesHelpContext); }); });
    platform::installHelpKey(this, kAlternativesHelpContext);

    resize(kWindowWidth, kWindowHeight);
}

void AlternativesDialog::FormCreate(int altNo) {
    shown_ = AltRowsShown(altNo);
    for (int i = 0; i < kAltRows; ++i) {
        const bool visible = i < shown_;
        Labels[i]->setVisible(visible);
        EditNames[i]->setVisible(visible);
        EditSystems[i]->setVisible(visible && countsInUse_);
        EditCommons[i]->setVisible(visible);
    }
    const int d = AltShrink(altNo);
    Frame->resize(kFrameWidth, kFrameHeight - d);
    for (QPushButton* b : {OKBtn, CancelBtn, HelpBtn})
        b->move(b->x(), kButtonsY - d);
    resize(width(), kWindowHeight - d);
}

int AlternativesDialog::checkIndex(int k) const {
    if (k < 1 || k > kAltRows)
        throw RangeError();
    return k - 1;
}

std::array<int, kAltRows> AlternativesDialog::shownCounts() const {
    std::array<int, kAltRows> counts{};
    for (int i = 0; i < shown_; ++i)
        counts[i] = countOf(EditSystems[i]->text());
    return counts;
}

bool AlternativesDialog::EditSystemExit(int k) {
    const int i = checkIndex(k);
    const std::array<int, kAltRows> counts = shownCounts();
    const int limit = CountLimit(std::span<const int>(counts.data(), shown_), i);
    if (counts[i] <= limit)
        return true;
    // Our own move back must not count as leaving the field the focus passed to.
    refocusing_ = true;
    EditSystems[i]->setFocus(Qt::OtherFocusReason);
    refocusing_ = false;
    platform::beep();
    platform::showMessage(QStringLiteral("Max %1 system kan användas").arg(limit));
    return false;
}

int AlternativesDialog::SystemCount(int k) const {
    return toIntStrict(EditSystems[checkIndex(k)]->text());
}

QString AlternativesDialog::AltName(int k) const {
    return EditNames[checkIndex(k)]->text();
}

double AlternativesDialog::AltCommon(int k) const {
    return readReal(EditCommons[checkIndex(k)]->text()).value;
}

void AlternativesDialog::HideSystemColumn() {
    countsInUse_ = false;
    LabelSystem->hide();
    for (FilteredEdit* e : EditSystems)
        e->hide();
}

void AlternativesDialog::SetOldValues() {
    HideSystemColumn();
    const ProjectRecord& rec = projectRecord();
    for (int k = 1; k <= shown_; ++k) {
        EditNames[k - 1]->setText(rec.syst(k).AltName());
        EditCommons[k - 1]->setText(formatFixed(rec.syst(k).Common(), 8, 0));
    }
}

void AlternativesDialog::GetEditedValues() {
    ProjectRecord& rec = projectRecord();
    for (int k = 1; k <= shown_; ++k) {
        rec.syst(k).setAltName(EditNames[k - 1]->text());
        rec.syst(k).setCommon(readReal(EditCommons[k - 1]->text()).value);
    }
}

void AlternativesDialog::accept() {
    if (countsInUse_) {
        const std::array<int, kAltRows> counts = shownCounts();
        const int row = FirstRowOverSix(std::span<const int>(counts.data(), shown_));
        if (row >= 0) {
            // Enter in a count field skips its exit check; the project holds six systems.
            refocusing_ = true;
            EditSystems[row]->setFocus(Qt::OtherFocusReason);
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
        const auto it = std::find(EditSystems.begin(), EditSystems.end(), watched);
        if (leaves && it != EditSystems.end()) {
            const int k = int(it - EditSystems.begin()) + 1;
            // Checked once the focus change is complete, so moving the focus back and showing
            // the message do not happen inside it.
            QTimer::singleShot(0, this, [this, k] {
                if (isVisible() && result() == QDialog::Rejected)
                    platform::runCommand([this, k] { EditSystemExit(k); });
            });
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AlternativesDialog::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        if (QScreen* s = screen())
            move(s->availableGeometry().center() - rect().center());
    }
    QDialog::showEvent(event);
}

} // namespace lumora
