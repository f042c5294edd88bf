// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the life-cycle cost window and `lumora-report lcc` show, without widgets: the checks of
// the fields (the sensitivity span among them) and the table of figures per unit.

#include "core/AnalysisTerms.h" // the range of the energy price increase
#include "core/LifeCycleCost.h"
#include "core/Overview.h" // the terms its rows are labelled with
#include "core/ProjectRecord.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace lumora {

// The texts of the CO2 cells while no emission factor is given and of a figure not shown.
inline const QString kCo2NotGiven = QStringLiteral("ej angivet");
inline const QString kNotShown = QStringLiteral("----");

enum class LifeCycleField { Years, Escalation, Co2Factor, Span };

// What a field's text gives: its value, or the message that refuses it. The window shows,
// prints and exports only values read this way from the text it shows, never one taken from
// an earlier text while the user was still typing.
struct LifeCycleFieldReading {
    QString message;             // empty when the text is taken
    std::optional<double> value; // the value of a taken text; none for an empty emission factor
    bool taken() const { return message.isEmpty(); }
};
LifeCycleFieldReading readLifeCycleField(LifeCycleField field, const QString& text);

// The refusal message for the field's text; empty when the text is taken. An empty emission
// factor is taken: no factor given.
QString lifeCycleFieldMessage(LifeCycleField field, const QString& text);

// The options the three texts give; none unless each of them is taken.
std::optional<LifeCycleOptions>
takenLifeCycleOptions(const QString& years, const QString& escalation, const QString& co2Factor);

// Options from field texts that lifeCycleFieldMessage takes.
LifeCycleOptions lifeCycleOptionsFrom(const QString& years, const QString& escalation,
                                      const QString& co2Factor);

// The sum of every unit: figures, and CO2 when every unit has it.
LifeCycleUnit lifeCycleTotal(const LifeCycleResult& result);

// The figures of every unit, in columns, and for a normal project of more than one system a
// last column "Totalt".
struct LifeCycleTable {
    struct Row {
        QString label;
        QStringList cells; // one per unit
    };
    QStringList columns; // unit names
    QVector<Row> rows;
};
LifeCycleTable buildLifeCycleTable(const ProjectRecord& rec, const LifeCycleResult& result);

// The table as fixed-pitch text lines: the options, then a label column and one right-aligned
// column per unit.
QStringList lifeCycleTableText(const LifeCycleResult& result, const LifeCycleTable& table);

// A table as fixed-pitch text lines: a heading line with `corner` over the label column and
// the column names, then one line per row, the cells right-aligned under their names.
QStringList fixedPitchTable(const QString& corner, const LifeCycleTable& table);

// The widest line of the text the report tool prints.
inline constexpr int kTextWidth = 100;

// The table as fixedPitchTable lays it out when every line fits within kTextWidth columns.
// Otherwise the corner goes on a line of its own above the table, and when the table is still
// too wide each column becomes a block: its name, then one "  label: cell" line per row with
// a cell, the blocks apart by an empty line.
QStringList textTable(const QString& corner, const LifeCycleTable& table);

} // namespace lumora
