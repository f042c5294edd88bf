// SPDX-License-Identifier: GPL-3.0-or-later
// The light source choice dialog.
#include "lamps/LampChoiceDialog.h"

#include "core/NumberFormat.h"
#include "model/LampList.h"
#include "platform/DialogButtons.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace lumora {

QStringList lampColumns(const LampItem& item) {
    QStringList columns{formatExact(item.Power, 4, 0) + QStringLiteral(" W"),
                        formatExact(item.Price, 7, 2) + QStringLiteral(" kr"),
                        formatInt(item.Life) + QStringLiteral(" h")};
    if (item.Flux > 0)
        columns << formatInt(item.Flux) + QStringLiteral(" lm");
    return columns;
}

QString lampLine(const LampItem& item) {
    QString line = item.Type.left(projectLampTypeCapacity());
    for (const QString& column : lampColumns(item))
        line += u'\t' + column;
    return line;
}

QList<qreal> lampColumnEnds(const QStringList& lines, const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal average = metrics.averageCharWidth();
    qreal start = kLampTabStopChars * average;
    QList<qreal> widths;
    for (const QString& line : lines) {
        const QStringList parts = line.split(u'\t');
        start = std::max(start, metrics.horizontalAdvance(parts.first()) + average);
        for (qsizetype i = 1; i < parts.size(); ++i) {
            if (widths.size() < i)
                widths.append(0);
            widths[i - 1] = std::max(widths[i - 1], metrics.horizontalAdvance(parts[i]));
        }
    }
    QList<qreal> ends;
    qreal end = start;
    for (qreal width : widths) {
        end += width;
        ends.append(end);
        end += kLampColumnGapChars * average;
    }
    return ends;
}

QTextOption lampLineOption(const QList<qreal>& columnEnds) {
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    QList<QTextOption::Tab> tabs;
    for (qreal end : columnEnds)
        tabs.append(QTextOption::Tab(end, QTextOption::RightTab));
    option.setTabs(tabs);
    return option;
}

std::vector<int> lampSearchMatches(const QStringList& types, const QString& search) {
    const QStringList words = search.split(u' ', Qt::SkipEmptyParts);
    std::vector<int> kept;
    kept.reserve(static_cast<std::size_t>(types.size()));
    for (int i = 0; i < types.size(); ++i) {
        const QString& type = types[i];
        if (std::all_of(words.begin(), words.end(), [&type](const QString& word) {
                return type.contains(word, Qt::CaseInsensitive);
            }))
            kept.push_back(i);
    }
    return kept;
}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QString text = opt.text;
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // Background, selection and focus frame as the style draws them, without the text.
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;

    painter->save();
    painter->setFont(opt.font);
    painter->setPen(
        opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(QRectF(rect), text, lampLineOption(columnEnds_));
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kLampItemHeight);
    return size;
}

LampChoiceDialog::LampChoiceDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LampChoiceDialog"));
    setWindowTitle(QStringLiteral("Välj ljuskälla"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    searchEdit_ = new QLineEdit(this);
    searchEdit_->setObjectName(QStringLiteral("searchEdit"));
    searchEdit_->setAccessibleName(QStringLiteral("Sök ljuskälla"));
    searchEdit_->setStatusTip(
        QStringLiteral("Skriv delar av typen, till exempel \"led t8 12\", för att korta listan"));
    searchEdit_->installEventFilter(this);
    auto* searchLabel = new QLabel(QStringLiteral("&Sök:"), this);
    searchLabel->setObjectName(QStringLiteral("searchLabel"));
    searchLabel->setBuddy(searchEdit_);
    connect(searchEdit_, &QLineEdit::textChanged, this, &LampChoiceDialog::applySearch);

    lampListWidget_ = new QListWidget(this);
    lampListWidget_->setObjectName(QStringLiteral("lampListWidget"));
    lampListWidget_->setAccessibleName(QStringLiteral("Ljuskällor"));
    lampListWidget_->setAccessibleDescription(
        QStringLiteral("Typ, effekt, pris och livslängd för varje ljuskälla"));
    lampListWidget_->setSelectionMode(QAbstractItemView::SingleSelection);
    delegate_ = new TabStopDelegate(lampListWidget_);
    lampListWidget_->setItemDelegate(delegate_);
    lampListWidget_->setUniformItemSizes(true);
    lampListWidget_->installEventFilter(this);
    lampListWidget_->viewport()->installEventFilter(this);

    const platform::DialogButtons dialogButtons =
        platform::makeDialogButtons(*this, kLampChoiceHelpContext);
    okButton_ = dialogButtons.ok;
    cancelButton_ = dialogButtons.cancel;
    helpButton_ = dialogButtons.help;
    platform::installHelpKey(this, kLampChoiceHelpContext);

    auto* search = new QHBoxLayout;
    search->addWidget(searchLabel);
    search->addWidget(searchEdit_);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    platform::addDialogButtons(*buttons, dialogButtons);
    auto* top = new QVBoxLayout(this);
    top->addLayout(search);
    top->addWidget(lampListWidget_);
    top->addLayout(buttons);
    setTabOrder(searchEdit_, lampListWidget_);
    setTabOrder(lampListWidget_, okButton_);
    setTabOrder(okButton_, cancelButton_);
    setTabOrder(cancelButton_, helpButton_);
    // A fixed dialog frame, wide enough for the type, the three columns and one more.
    setFixedSize(560, 360);
}

// The reload must come before the dialog is shown, since refill copies the list at that moment.
// Accepting without a selection returns accepted as true with no lamp filled in, so callers have
// to tell the two apart.
LampChoice LampChoiceDialog::choose() {
    // A second copy's new light sources show without a restart; a file that cannot be read
    // any more is reported and the list read before is offered.
    platform::runCommand([] { lampList().reloadIfChanged(); });
    LampChoice choice;
    choice.accepted = platform::execDialog(*this) == QDialog::Accepted;
    // The selection outlives the closing of the dialog, because refill clears it at the next
    // showing and not on hiding.
    const int index = selectedIndex();
    if (choice.accepted && index >= 0)
        choice.lamp = lampList().item(index);
    return choice;
}

int LampChoiceDialog::selectedIndex() const {
    const QList<QListWidgetItem*> selected = lampListWidget_->selectedItems();
    return selected.isEmpty() ? -1 : lampListWidget_->row(selected.first());
}

void LampChoiceDialog::refill() {
    {
        // The list is filled below, whole.
        const QSignalBlocker quiet(searchEdit_);
        searchEdit_->clear();
    }
    lampListWidget_->clear();
    types_.clear();
    const LampList& list = lampList();
    QStringList lines;
    for (int i = 0; i < list.count(); ++i) {
        const LampItem& lamp = list.item(i);
        types_.append(lamp.Type);
        lines.append(lampLine(lamp));
        auto* line = new QListWidgetItem(lines.last(), lampListWidget_);
        if (lamp.Type.size() > projectLampTypeCapacity())
            line->setToolTip(lamp.Type);
    }
    delegate_->setColumnEnds(lampColumnEnds(lines, lampListWidget_->font()));
    lampListWidget_->clearSelection();
    lampListWidget_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    searchEdit_->setFocus(Qt::OtherFocusReason);
}

void LampChoiceDialog::applySearch() {
    const std::vector<int> kept = lampSearchMatches(types_, searchEdit_->text());
    auto next = kept.begin();
    for (int row = 0; row < lampListWidget_->count(); ++row) {
        const bool shown = next != kept.end() && *next == row;
        if (shown)
            ++next;
        // Only the lines that change: with thousands of lines each keystroke stays quick.
        if (lampListWidget_->isRowHidden(row) == shown)
            lampListWidget_->setRowHidden(row, !shown);
    }
    const int selected = selectedIndex();
    if (selected >= 0 && lampListWidget_->isRowHidden(selected)) {
        lampListWidget_->clearSelection();
        lampListWidget_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
    }
}

int LampChoiceDialog::firstShownRow() const {
    for (int row = 0; row < lampListWidget_->count(); ++row)
        if (!lampListWidget_->isRowHidden(row))
            return row;
    return -1;
}

void LampChoiceDialog::accept() {
    // Enter after typing takes the first line kept; with nothing typed and nothing selected
    // OK leaves the choice to the user's own typing in the system dialog.
    if (selectedIndex() < 0 && !searchEdit_->text().trimmed().isEmpty())
        if (const int first = firstShownRow(); first >= 0)
            lampListWidget_->setCurrentRow(first);
    QDialog::accept();
}

void LampChoiceDialog::acceptIfSelected() {
    // Goes through the OK button so that a double click and the space bar close the dialog the
    // same way as OK does; with no line selected nothing happens.
    if (selectedIndex() >= 0)
        okButton_->click();
}

void LampChoiceDialog::showEvent(QShowEvent* event) {
    // A restore by the window system keeps the selection and the search.
    if (!event->spontaneous())
        refill();
    QDialog::showEvent(event);
}

bool LampChoiceDialog::listKeyPress(QKeyEvent* key) {
    const int first = firstShownRow();
    // With no line selected, the first Down or Up selects the first line kept: the view has
    // made a line current on getting the focus and would move on past it.
    if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && selectedIndex() < 0 &&
        first >= 0) {
        lampListWidget_->setCurrentRow(first);
        return true;
    }
    // Up from the first line goes back to the search.
    if (key->key() == Qt::Key_Up && selectedIndex() == first) {
        searchEdit_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    // The space bar acts as a double click. Enter is left to the default OK button.
    if (key->key() == Qt::Key_Space) {
        acceptIfSelected();
        return true;
    }
    // Other typing goes on in the search, never jumps through the list.
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (plain && (key->key() == Qt::Key_Backspace ||
                  (!key->text().isEmpty() && key->text().front().isPrint()))) {
        searchEdit_->setFocus(Qt::OtherFocusReason);
        searchEdit_->deselect();
        searchEdit_->end(false);
        QCoreApplication::sendEvent(searchEdit_, key);
        return true;
    }
    return false;
}

bool LampChoiceDialog::eventFilter(QObject* watched, QEvent* event) {
    // acceptIfSelected: anywhere in the list, the empty area included.
    if (watched == lampListWidget_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        acceptIfSelected();
        return true;
    }
    if (watched == lampListWidget_ && event->type() == QEvent::KeyPress &&
        listKeyPress(static_cast<QKeyEvent*>(event)))
        return true;
    // Down from the search moves into the list, on the first line kept. Space stays a space.
    if (watched == searchEdit_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        if (const int first = firstShownRow(); first >= 0) {
            lampListWidget_->setFocus(Qt::OtherFocusReason);
            lampListWidget_->setCurrentRow(first);
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lumora
