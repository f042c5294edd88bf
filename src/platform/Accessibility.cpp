// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Accessibility.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>

namespace lumora::platform {

namespace {

// The property that remembers the hint describeByHint last copied, so that a changed hint
// replaces it and a text of the control's own is never overwritten.
constexpr const char* kCopiedHint = "lumoraCopiedHint";

QString withoutAccelerator(QString text) {
    // "Vi&sa:" reads "Visa": no ampersand, no colon at the end.
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    text.replace(QStringLiteral("&&"), QStringLiteral("&"));
    text = text.trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text.trimmed();
}

// The text of the label whose buddy the widget is; empty without one.
QString labelOf(const QWidget& widget) {
    const QWidget* parent = widget.parentWidget();
    if (!parent)
        return {};
    for (const QLabel* label : parent->findChildren<QLabel*>())
        if (label->buddy() == &widget)
            return withoutAccelerator(label->text());
    return {};
}

class FiguresAccessible;

// One cell of a chart's figures, or one of its row or column headers (row or column -1).
// Cells have no object of their own: the chart's interface makes them and deletes them.
class FigureCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    FigureCell(FiguresAccessible* table, int row, int column)
        : table_(table), row_(row), column_(column) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override {
        if (row_ < 0)
            return QAccessible::ColumnHeader;
        if (column_ < 0)
            return QAccessible::RowHeader;
        return QAccessible::Cell;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface && row_ >= 0 && column_ >= 0)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override;
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    FiguresAccessible* table_;
    int row_, column_;
};

// A chart as a table of its figures: the figures are asked for anew on every question, so
// what is read is what is drawn.
class FiguresAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    FiguresAccessible(QWidget* chart, FiguresSource& source)
        : QAccessibleWidget(chart, QAccessible::Table), source_(source) {}
    ~FiguresAccessible() override { forgetCells(); }

    FiguresTable figures() const { return source_.figures(); }

    // The interface of a cell, made on first use and kept until the figures change.
    QAccessibleInterface* cell(int row, int column) const {
        const FiguresTable f = figures();
        if (row >= int(f.rows.size()) || column >= int(f.columns.size()) || (row < 0 && column < 0))
            return nullptr;
        const quint64 key = (quint64(quint32(row + 1)) << 32) | quint32(column + 1);
        if (const auto found = cells_.constFind(key); found != cells_.cend())
            return QAccessible::accessibleInterface(*found);
        auto* made = new FigureCell(const_cast<FiguresAccessible*>(this), row, column);
        cells_.insert(key, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return figures().name;
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty())
            return figures().description;
        return QAccessibleWidget::text(t);
    }
    // The children are the cells, row by row; the chart's own parts are only drawing.
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override {
        const int columns = columnCount();
        if (index < 0 || columns == 0 || index >= childCount())
            return nullptr;
        return cell(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto* asked = const_cast<QAccessibleInterface*>(child);
        const QAccessibleTableCellInterface* c = asked ? asked->tableCellInterface() : nullptr;
        if (!c || asked->parent() != this)
            return -1;
        return c->rowIndex() * columnCount() + c->columnIndex();
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        return row < 0 || column < 0 ? nullptr : cell(row, column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return figures().columns.value(column); }
    QString rowDescription(int row) const override {
        const FiguresTable f = figures();
        return row >= 0 && row < f.rows.size() ? f.rows[row].label : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return int(figures().columns.size()); }
    int rowCount() const override { return int(figures().rows.size()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // New figures: the cells made so far may stand for nothing now.
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetCells(); }

private:
    void forgetCells() {
        for (const QAccessible::Id id : std::as_const(cells_))
            QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }

    FiguresSource& source_;
    mutable QHash<quint64, QAccessible::Id> cells_;
};

bool FigureCell::isValid() const {
    if (!table_->isValid())
        return false;
    const FiguresTable f = table_->figures();
    return row_ < int(f.rows.size()) && column_ < int(f.columns.size());
}

QWindow* FigureCell::window() const {
    return table_->window();
}

QAccessibleInterface* FigureCell::parent() const {
    return table_;
}

QAccessibleInterface* FigureCell::table() const {
    return table_;
}

QRect FigureCell::rect() const {
    // The figures have no place of their own in the drawing: the chart's place stands for them.
    return table_->rect();
}

QString FigureCell::text(QAccessible::Text t) const {
    if (t != QAccessible::Name)
        return {};
    const FiguresTable f = table_->figures();
    if (row_ < 0)
        return f.columns.value(column_);
    if (row_ >= f.rows.size())
        return {};
    if (column_ < 0)
        return f.rows[row_].label;
    return f.rows[row_].cells.value(column_);
}

QList<QAccessibleInterface*> FigureCell::columnHeaderCells() const {
    if (QAccessibleInterface* header = table_->cell(-1, column_))
        return {header};
    return {};
}

QList<QAccessibleInterface*> FigureCell::rowHeaderCells() const {
    if (QAccessibleInterface* header = table_->cell(row_, -1))
        return {header};
    return {};
}

// A combo box named by its label (or its accessible name), its value apart. On Linux the
// toolkit names a combo box by its current text, so a screen reader would announce the value
// where it should say what the box chooses.
class LabelledComboAccessible : public QAccessibleWidget {
public:
    explicit LabelledComboAccessible(QComboBox* combo)
        : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return combo()->accessibleName().isEmpty() ? labelOf(*combo())
                                                       : combo()->accessibleName();
        case QAccessible::Value:
            return combo()->currentText();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    // The list it opens, as the toolkit's own interface has it.
    int childCount() const override { return combo()->view() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override {
        return index == 0 && combo()->view()
                   ? QAccessible::queryAccessibleInterface(combo()->view())
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child && combo()->view() && child->object() == combo()->view() ? 0 : -1;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.expandable = true;
        s.expanded = combo()->view() && combo()->view()->isVisible();
        return s;
    }
    QStringList actionNames() const override {
        return QStringList{QAccessibleActionInterface::showMenuAction(),
                           QAccessibleActionInterface::pressAction()} +
               QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == QAccessibleActionInterface::showMenuAction() ||
            action == QAccessibleActionInterface::pressAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* lumoraAccessibleFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // Asked once for every class from the most derived one up: the chart is known by what it
    // offers, whatever its class.
    if (auto* source = dynamic_cast<FiguresSource*>(object))
        return new FiguresAccessible(widget, *source);
    if (className == QLatin1String("QWidget") && widget->isWindow())
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String("QComboBox")) {
        auto* combo = static_cast<QComboBox*>(widget);
        if (!combo->isEditable() &&
            (!combo->accessibleName().isEmpty() || !labelOf(*combo).isEmpty()))
            return new LabelledComboAccessible(combo);
    }
    return nullptr;
}

} // namespace

void installAccessibility() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(lumoraAccessibleFactory);
}

void figuresChanged(FiguresSource& source) {
    auto* widget = dynamic_cast<QWidget*>(&source);
    if (!widget || !QAccessible::isActive())
        return;
    QAccessibleTableModelChangeEvent reset(widget, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    QAccessibleEvent renamed(widget, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void describeByHint(QWidget& control) {
    const QString hint = control.statusTip();
    const QString copied = control.property(kCopiedHint).toString();
    if (hint == copied)
        return;
    if (control.toolTip().isEmpty() || control.toolTip() == copied)
        control.setToolTip(hint);
    if (control.accessibleDescription().isEmpty() || control.accessibleDescription() == copied)
        control.setAccessibleDescription(hint);
    control.setProperty(kCopiedHint, hint);
}

} // namespace lumora::platform
