// SPDX-License-Identifier: GPL-3.0-or-later
// The light source choice dialog.
#include "lamps/LampChoiceDialog.h"

#include "core/NumberFormat.h"
#include "lamps/LampList.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>

namespace lumora {

QString lampLine(const LampItem& item) {
    return item.Type.left(projectLampTypeCapacity()) + u'\t' + formatExact(item.Power, 4, 0) +
           QStringLiteral(" W");
}

qreal lampPowerColumnEnd(const QStringList& lines, const QFont& font) {
    const QFontMetricsF metrics(font);
    qreal start = kLampTabStopChars * metrics.averageCharWidth();
    qreal powerWidth = 0;
    for (const QString& line : lines) {
        const qsizetype tab = line.indexOf(u'\t');
        start =
            std::max(start, metrics.horizontalAdvance(line.left(tab)) + metrics.averageCharWidth());
        if (tab >= 0)
            powerWidth = std::max(powerWidth, metrics.horizontalAdvance(line.mid(tab + 1)));
    }
    return start + powerWidth;
}

QTextOption lampLineOption(qreal powerEnd) {
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTabs({QTextOption::Tab(powerEnd, QTextOption::RightTab)});
    return option;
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
    painter->drawText(QRectF(rect), text, lampLineOption(powerEnd_));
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

    lampListWidget_ = new QListWidget(this);
    lampListWidget_->setObjectName(QStringLiteral("lampListWidget"));
    lampListWidget_->setAccessibleName(QStringLiteral("Ljuskällor"));
    lampListWidget_->setSelectionMode(QAbstractItemView::SingleSelection);
    delegate_ = new TabStopDelegate(lampListWidget_);
    lampListWidget_->setItemDelegate(delegate_);
    lampListWidget_->setUniformItemSizes(true);
    lampListWidget_->installEventFilter(this);
    lampListWidget_->viewport()->installEventFilter(this);

    okButton_ = new QPushButton(QStringLiteral("&Ok"), this);
    okButton_->setObjectName(QStringLiteral("okButton"));
    cancelButton_ = new QPushButton(QStringLiteral("&Avbryt"), this);
    cancelButton_->setObjectName(QStringLiteral("cancelButton"));
    helpButton_ = new QPushButton(QStringLiteral("&Hjälp"), this);
    helpButton_->setObjectName(QStringLiteral("helpButton"));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton_, &QPushButton::clicked, this,
            [] { platform::showHelp(kLampChoiceHelpContext); });
    platform::installHelpKey(this, kLampChoiceHelpContext);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);
    buttons->addWidget(helpButton_);
    auto* top = new QVBoxLayout(this);
    top->addWidget(lampListWidget_);
    top->addLayout(buttons);
    // A fixed dialog frame.
    setFixedSize(420, 320);
}

LampChoice LampChoiceDialog::choose() {
    // A second copy's new light sources show without a restart; a file that cannot be read
    // any more is reported and the list read before is offered.
    platform::runCommand([] { lampList().reloadIfChanged(); });
    LampChoice choice;
    choice.accepted = platform::execDialog(*this) == QDialog::Accepted;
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
    lampListWidget_->clear();
    const LampList& list = lampList();
    QStringList lines;
    for (int i = 0; i < list.count(); ++i) {
        const LampItem& lamp = list.item(i);
        lines.append(lampLine(lamp));
        auto* line = new QListWidgetItem(lines.last(), lampListWidget_);
        if (lamp.Type.size() > projectLampTypeCapacity())
            line->setToolTip(lamp.Type);
    }
    delegate_->setPowerColumnEnd(lampPowerColumnEnd(lines, lampListWidget_->font()));
    lampListWidget_->clearSelection();
    lampListWidget_->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void LampChoiceDialog::acceptIfSelected() {
    if (selectedIndex() >= 0)
        okButton_->click();
}

void LampChoiceDialog::showEvent(QShowEvent* event) {
    // A restore by the window system keeps the selection.
    if (!event->spontaneous())
        refill();
    QDialog::showEvent(event);
}

bool LampChoiceDialog::eventFilter(QObject* watched, QEvent* event) {
    // acceptIfSelected: anywhere in the list, the empty area included.
    if (watched == lampListWidget_->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        acceptIfSelected();
        return true;
    }
    // With no line selected, the first Down or Up selects the first line: the view has made
    // that line current on getting the focus and would move on past it.
    if (watched == lampListWidget_ && event->type() == QEvent::KeyPress && selectedIndex() < 0 &&
        lampListWidget_->count() > 0) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Down || key == Qt::Key_Up) {
            lampListWidget_->setCurrentRow(0);
            return true;
        }
    }
    // The space bar acts as a double click. Enter is left to the default
    // OK button, which closes with OK whether or not a line is selected.
    if (watched == lampListWidget_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        acceptIfSelected();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lumora
