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
#include <QVBoxLayout>

namespace lumora {

QString lampLine(const LampItem& item) {
    return item.Type + u'\t' + formatFixed(item.Power, 4, 0) + QStringLiteral(" W");
}

int nextTabStop(int x, int stop) {
    if (stop <= 0)
        return x;
    return (x / stop + 1) * stop;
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
    const QFontMetrics metrics(opt.font);
    const int stop = kLampTabStopChars * metrics.averageCharWidth();
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group =
        opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;

    painter->save();
    painter->setFont(opt.font);
    painter->setPen(
        opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    int x = 0;
    const QStringList parts = text.split(u'\t');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            x = nextTabStop(x, stop);
        painter->drawText(rect.adjusted(x, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, parts[i]);
        x += metrics.horizontalAdvance(parts[i]);
    }
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(kLampItemHeight);
    return size;
}

LampChoiceDialog::LampChoiceDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("LampChoiceDlg"));
    setWindowTitle(QString::fromUtf8("Välj ljuskälla"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    LampListBox = new QListWidget(this);
    LampListBox->setObjectName(QStringLiteral("LampListBox"));
    LampListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    LampListBox->setItemDelegate(new TabStopDelegate(LampListBox));
    LampListBox->setUniformItemSizes(true);
    LampListBox->installEventFilter(this);
    LampListBox->viewport()->installEventFilter(this);

    BitBtn1 = new QPushButton(QStringLiteral("&Ok"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn3 = new QPushButton(QString::fromUtf8("&Hjälp"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this,
            [] { platform::showHelp(kLampChoiceHelpContext); });
    platform::installHelpKey(this, kLampChoiceHelpContext);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    auto* top = new QVBoxLayout(this);
    top->addWidget(LampListBox);
    top->addLayout(buttons);
    resize(420, 320);

    RunModal = [this] { return exec(); };
}

int LampChoiceDialog::ItemIndex() const {
    const QList<QListWidgetItem*> selected = LampListBox->selectedItems();
    return selected.isEmpty() ? -1 : LampListBox->row(selected.first());
}

void LampChoiceDialog::FormShow() {
    LampListBox->clear();
    const LampList& list = lampList();
    for (int i = 0; i < list.count(); ++i)
        LampListBox->addItem(lampLine(list.item(i)));
    LampListBox->clearSelection();
    LampListBox->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
}

void LampChoiceDialog::LampListBoxDblClick() {
    if (ItemIndex() >= 0)
        BitBtn1->click();
}

void LampChoiceDialog::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

bool LampChoiceDialog::eventFilter(QObject* watched, QEvent* event) {
    // LampListBoxDblClick: anywhere in the list, the empty area included.
    if (watched == LampListBox->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        LampListBoxDblClick();
        return true;
    }
    // LampListBoxKeyDown: the space bar acts as a double click. Enter is left to the default
    // OK button, which closes with OK whether or not a line is selected.
    if (watched == LampListBox && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        LampListBoxDblClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lumora
