// SPDX-License-Identifier: GPL-3.0-or-later
// Indata: the inputs, shaded and unlocked, each under its defined name.
#include "workbook/SheetWriters.h"

#include "core/Leni.h"
#include "model/LifeCycleTable.h"
#include "model/SystemInput.h"
#include "workbook/CellNames.h"
#include "workbook/NumberFormats.h"

#include <QStringList>
#include <algorithm>
#include <iterator>
#include <map>

namespace lumora::workbook {

namespace {

const char* inputNumberFormat(const char* recordField) {
    static const std::map<QString, const char*> formats = {
        {QStringLiteral("SaveFactor"), kFormatFactor2},
        {QStringLiteral("EnergyPrice"), kFormatKrPerKwh},
        {QStringLiteral("BurningTime"), kFormatHours},
        {QStringLiteral("WriteOff"), kFormatYears},
        {QStringLiteral("Rate"), kFormatPercent},
        {QStringLiteral("LumNo"), kFormatItems},
        {QStringLiteral("LumPrice"), kFormatKrPerItem},
        {QStringLiteral("LumMont"), kFormatKrPerItem},
        {QStringLiteral("LampNo"), kFormatItems},
        {QStringLiteral("LampPower"), kFormatWatt},
        {QStringLiteral("LampPrice"), kFormatKr2},
        {QStringLiteral("LampLife"), kFormatHours},
        {QStringLiteral("Ballast"), kFormatWatt1},
        {QStringLiteral("LampChange"), kFormatKrPerItem2},
        {QStringLiteral("LumCleaning"), kFormatKrPerItem2},
        {QStringLiteral("MaintTermin"), kFormatMonths},
    };
    const auto it = formats.find(QString::fromLatin1(recordField));
    return it == formats.end() ? nullptr : it->second;
}

// System i's field by its record field name: a number, or the text of a text field.
struct InputFieldValue {
    bool isText = false;
    QString text;
    double number = 0;
};
InputFieldValue inputFieldValue(const ProjectRecord& rec, int i, const char* name) {
    const std::uint8_t* base = rec.bytes().data() + kSystemOffset + (i - 1) * kSystemSize;
    const FieldDesc& f = fieldNamed(systemFields(), name);
    if (f.type == FieldType::Text)
        return {true, raw::getText(base + f.offset, f.capacity), 0};
    return {false, {}, numberAt(base, f)};
}

// A dialog caption as a row label: without its keyboard accelerator and closing colon.
QString inputLabelText(QString caption) {
    caption.remove(u'&');
    caption = caption.trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

// The inputs whose values the calculation cannot take (a rate of 0 divides by zero) accept
// only what the system input dialog accepts: whole numbers between the limits, or for the
// rate a number strictly between them.
struct InputLimits {
    InputField field;
    bool whole;
    double minimum, maximum;
};
constexpr InputLimits kInputLimits[] = {
    {InputField::Rate, false, 0, 100},                    // per cent, both limits left out
    {InputField::WriteOff, true, 1, 50},                  // years
    {InputField::BurningTime, true, 1, 8760},             // hours a year
    {InputField::LampLife, true, 1, kMaxProjectLampLife}, // hours
    {InputField::MaintTermin, true, 1, 65535}             // months
};

// The dialog's own refusals of the nearest values it refuses, each once, one a line.
QByteArray inputRefusalText(const InputLimits& limits) {
    const double step = limits.whole ? 1 : 0;
    QStringList messages;
    for (const double outside : {limits.minimum - step, limits.maximum + step}) {
        QString message = checkField(limits.field, QString::number(outside), {}).message;
        message.replace(u'\r', u'\n');
        if (!messages.contains(message))
            messages << message;
    }
    return messages.join(u'\n').toUtf8();
}

// Refuses a value typed into the cell of `name` (row, col) that the dialog refuses.
void validateInputCell(Sheet& sh, int row, int col, std::optional<InputField> field,
                       const QString& name) {
    const auto limits = std::find_if(std::begin(kInputLimits), std::end(kInputLimits),
                                     [&](const InputLimits& l) { return l.field == field; });
    if (limits == std::end(kInputLimits))
        return;
    QByteArray message = inputRefusalText(*limits);
    QByteArray rule;
    lxw_data_validation v{};
    v.ignore_blank = LXW_VALIDATION_OFF; // an empty cell counts as 0
    v.error_message = message.data();
    if (limits->whole) {
        v.validate = LXW_VALIDATION_TYPE_INTEGER;
        v.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
        v.minimum_number = limits->minimum;
        v.maximum_number = limits->maximum;
    } else {
        // No built-in rule leaves out both limits: a formula on the cell's name does.
        rule = QStringLiteral("AND(ISNUMBER(%1),%1>%2,%1<%3)")
                   .arg(name)
                   .arg(limits->minimum)
                   .arg(limits->maximum)
                   .toUtf8();
        v.validate = LXW_VALIDATION_TYPE_CUSTOM_FORMULA;
        v.value_formula = rule.data();
    }
    Book::check(sh.lib().worksheet_data_validation_cell(sh.raw(), row, col, &v));
}

// A number between two limits, with the life-cycle window's refusal; `blank` takes an empty
// cell (no emission factor).
void validateRangeCell(Sheet& sh, int row, double minimum, double maximum, bool whole, bool blank,
                       const QString& message) {
    const QByteArray text = message.toUtf8();
    lxw_data_validation v{};
    v.validate = whole ? LXW_VALIDATION_TYPE_INTEGER : LXW_VALIDATION_TYPE_DECIMAL;
    v.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
    v.minimum_number = minimum;
    v.maximum_number = maximum;
    v.ignore_blank = blank ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
    v.error_message = const_cast<char*>(text.constData());
    Book::check(sh.lib().worksheet_data_validation_cell(sh.raw(), row, 1, &v));
}

// Whose project it is, its area and its kind of calculation.
void writeInputProject(Sheet& sh, const ProjectRecord& rec, const ProjectShape& shape,
                       PageSetup& setup, int& row) {
    const auto h = rec.header();
    const RowSpan projectRows{row, row + 5};
    const struct {
        const char* label;
        QString value;
        const char* name; // the summary's lines refer to it
    } texts[] = {{"Projekt", h.Project(), kNameProject},
                 {"Beskrivning", h.Descr(), kNameProjectDescr},
                 {"Datum", h.Date(), kNameProjectDate},
                 {"Namn", h.Name(), kNameProjectAuthor}};
    for (const auto& t : texts) {
        sh.text(row, 0, QString::fromUtf8(t.label));
        sh.text(row, 1, t.value, Style::Input);
        sh.name(QString::fromLatin1(t.name), row, 1);
        ++row;
    }
    sh.text(row, 0, QStringLiteral("Lokalyta ( m² )"));
    sh.number(row, 1, h.Area(), kFormatSquareMetres, Style::Input);
    sh.name(QStringLiteral("Area"), row, 1);
    ++row;
    sh.text(row, 0, QStringLiteral("Typ av kalkyl"));
    sh.text(row, 1,
            shape.comparative ? QStringLiteral("Jämförande kalkyl")
                              : QStringLiteral("Normal kalkyl"));
    row += 2;
    setup.keepWhole.push_back(projectRows);
}

// The system headings, and in a comparative calculation each system's alternative.
void writeInputSystems(Sheet& sh, const ProjectRecord& rec, const ProjectShape& shape,
                       PageSetup& setup, int& row) {
    // The system headings repeat on every page.
    setup.titleRows = row + 1;
    sh.text(row, 0, QStringLiteral("System"), Style::Heading);
    for (int i = 1; i <= shape.systNo; ++i)
        sh.text(row, i, QStringLiteral("System %1").arg(i), Style::Heading);
    ++row;
    if (shape.comparative) {
        // The grouping shapes the life-cycle sheet's blocks, so it is shown but not an input.
        sh.text(row, 0, QStringLiteral("Alternativ"));
        sh.text(row + 1, 0, QStringLiteral("Alternativets namn"));
        for (int i = 1; i <= shape.systNo; ++i) {
            sh.number(row, i, rec.syst(i).Alternative(), kFormatWhole, Style::Plain);
            sh.name(fieldName("Alternative", i), row, i);
            sh.text(row + 1, i, rec.syst(i).AltName());
        }
        row += 2;
    }
}

// Every field of the system input, in its groups, each an input cell with its check.
void writeInputFields(Sheet& sh, const ProjectRecord& rec, const ProjectShape& shape,
                      const WorkbookOptions& options, PageSetup& setup, int& row) {
    static const char* const kGroups[] = {"Allmänna uppgifter", "Armaturer", "Ljuskällor",
                                          "Underhåll"};
    int group = -1;
    for (const SystemInputField& f : systemInputFields()) {
        if (f.group != group) {
            group = f.group;
            setup.keepWhole.push_back({row, row});
            sh.text(row++, 0, QString::fromUtf8(kGroups[group]), Style::Heading);
        }
        const QString label =
            inputLabelText(options.outdoor && !f.outdoorLabel.isEmpty() ? f.outdoorLabel : f.label);
        sh.text(row, 0, label);
        for (int i = 1; i <= shape.systNo; ++i) {
            InputFieldValue v = inputFieldValue(rec, i, f.recordField);
            // The life the calculation used, also where the record cannot hold it.
            if (qstrcmp(f.recordField, "LampLife") == 0)
                v.number = lampLifeOf(rec, i, options.lampLives);
            if (v.isText)
                sh.text(row, i, v.text, Style::Input);
            else
                sh.number(row, i, v.number, inputNumberFormat(f.recordField), Style::Input);
            sh.name(fieldName(f.recordField, i), row, i);
            validateInputCell(sh, row, i, f.check, fieldName(f.recordField, i));
        }
        setup.keepWhole.back().last = row;
        ++row;
    }
    sh.text(row, 0, QStringLiteral("Gemensam utrustning ( kr )"));
    for (int i = 1; i <= shape.systNo; ++i) {
        sh.number(row, i, rec.syst(i).Common(), kFormatKr, Style::Input);
        sh.name(fieldName("Common", i), row, i);
    }
    setup.keepWhole.back().last = row;
    row += 2;
}

// The life-cycle terms: period, increase and emission factor.
void writeInputLifeCycle(Sheet& sh, const LifeCycleResult& lcc, PageSetup& setup, int& row) {
    setup.keepWhole.push_back({row, row + 3});
    sh.text(row++, 0, QStringLiteral("Livscykelkostnad"), Style::Heading);
    sh.text(row, 0, QStringLiteral("Analysperiod ( år )"));
    sh.number(row, 1, lcc.options.years, kFormatYears, Style::Input);
    sh.name(QStringLiteral("Years"), row, 1);
    validateRangeCell(sh, row, kMinLifeCycleYears, kMaxLifeCycleYears, true, false,
                      lifeCycleFieldMessage(LifeCycleField::Years, QStringLiteral("0")));
    ++row;
    sh.text(row, 0, QStringLiteral("Energiprisökning ( %/år )"));
    sh.number(row, 1, lcc.options.escalation, kFormatPercent, Style::Input);
    sh.name(QStringLiteral("Escalation"), row, 1);
    validateRangeCell(sh, row, kMinEscalation, kMaxEscalation, false, false,
                      lifeCycleFieldMessage(LifeCycleField::Escalation, QStringLiteral("-51")));
    ++row;
    // Empty when no factor is given: the summary then shows no emissions.
    sh.text(row, 0, QStringLiteral("Emissionsfaktor (kg CO₂/kWh)"));
    if (lcc.options.co2Factor)
        sh.number(row, 1, *lcc.options.co2Factor, kFormatEmission, Style::Input);
    else
        sh.text(row, 1, QString(), Style::Input);
    sh.name(QStringLiteral("Co2Factor"), row, 1);
    validateRangeCell(sh, row, 0, 10, false, true,
                      lifeCycleFieldMessage(LifeCycleField::Co2Factor, QStringLiteral("11")));
    row += 2;
}

// Light and room inputs of a system, each an input cell under its name, empty when not given.
struct LightInputRow {
    const char* label;
    const char* name;
    const char* format;
    std::optional<double> (*value)(const ProjectData&, int);
};
constexpr LightInputRow kLightInputRows[] = {
    {"Ljusflöde per ljuskälla ( lm )", "LightSourceFlux", kFormatWhole,
     [](const ProjectData& d, int i) {
         return d.light(i) ? d.light(i)->lightSourceFlux : std::nullopt;
     }},
    {"Armaturverkningsgrad ( % )", "LightOutputRatio", kFormatWhole,
     [](const ProjectData& d, int i) {
         return d.light(i) ? d.light(i)->lightOutputRatio : std::nullopt;
     }},
    {"Armaturens ljusflöde ( lm )", "LuminaireFlux", kFormatWhole,
     [](const ProjectData& d, int i) {
         return d.light(i) ? d.light(i)->luminaireFlux : std::nullopt;
     }},
    {"Golvyta ( m² )", "RoomArea", kFormatSquareMetres,
     [](const ProjectData& d, int i) { return d.room(i) ? d.room(i)->area : std::nullopt; }},
    {"Styrningens standbyeffekt per armatur ( W )", "StandbyPower", kFormatWatt1,
     [](const ProjectData& d, int i) {
         return d.room(i) ? d.room(i)->standbyPower : std::nullopt;
     }},
    {"Nödljusets laddeffekt per armatur ( W )", "EmergencyPower", kFormatWatt1,
     [](const ProjectData& d, int i) {
         return d.room(i) ? d.room(i)->emergencyPower : std::nullopt;
     }},
};

void writeInputLightRows(Sheet& sh, const ProjectData& data, const ProjectShape& shape, int& row) {
    for (const LightInputRow& r : kLightInputRows) {
        sh.text(row, 0, QString::fromUtf8(r.label));
        for (int i = 1; i <= shape.systNo; ++i) {
            if (const std::optional<double> v = r.value(data, i))
                sh.number(row, i, *v, r.format, Style::Input);
            else
                sh.text(row, i, QString(), Style::Input);
            sh.name(fieldName(r.name, i), row, i);
        }
        ++row;
    }
}

// The room type of the criterion a system is checked against, its utilisation time and limit.
void writeInputCriterion(Sheet& sh, const ProjectRecord& rec, const ProjectData& data,
                         const ProjectShape& shape, int& row) {
    sh.text(row, 0, QStringLiteral("Rumstyp enligt kravet"));
    sh.text(row + 1, 0, QStringLiteral("Kravets utnyttjningstid ( tim/år )"));
    sh.text(row + 2, 0, QStringLiteral("Gränsvärde ( kWh/m²/år )"));
    for (int i = 1; i <= shape.systNo; ++i) {
        const SystemLeni s = systemLeni(rec, i, data.room(i));
        const CriterionRoomGroup* group = s.room ? criterionGroup(s.room->group) : nullptr;
        const CriterionRoomType* type =
            s.room ? criterionRoomType(s.room->group, s.room->type) : nullptr;
        const std::optional<RoomControl> control =
            s.room ? roomControlOf(s.room->control) : std::nullopt;
        const bool typed = group && type && control;
        sh.text(row, i, typed ? s.room->type : QString());
        // A client may check a room against another time or limit: inputs too.
        if (typed) {
            sh.number(row + 1, i, group->hours, kFormatHours, Style::Input);
            sh.number(row + 2, i, type->limit(*control), kFormatFactor2, Style::Input);
        } else {
            sh.text(row + 1, i, QString(), Style::Input);
            sh.text(row + 2, i, QString(), Style::Input);
        }
        sh.name(fieldName("CriterionHours", i), row + 1, i);
        sh.name(fieldName("Limit", i), row + 2, i);
    }
    row += 3;
}

// The light and the room of every system, and the building kind the project is checked as.
void writeInputLight(Sheet& sh, const ProjectRecord& rec, const ProjectData& data,
                     const ProjectShape& shape, PageSetup& setup, int& row) {
    const int first = row;
    sh.text(row++, 0, QStringLiteral("Ljus och rum"), Style::Heading);
    writeInputLightRows(sh, data, shape, row);
    writeInputCriterion(sh, rec, data, shape, row);
    const BuildingKind* kind = buildingKindOf(data.buildingKind());
    sh.text(row, 0, QStringLiteral("Byggnadens gränsvärde ( kWh/m²/år )"));
    if (kind)
        sh.number(row, 1, kind->limit, kFormatFactor2, Style::Input);
    else
        sh.text(row, 1, QString(), Style::Input);
    sh.name(QStringLiteral("BuildingLimit"), row, 1);
    setup.keepWhole.push_back({first, row});
    row += 2;
}

} // namespace

PageSetup writeInputSheet(Sheet& sh, const ProjectRecord& rec, const ProjectShape& shape,
                          const WorkbookOptions& options, const LifeCycleResult& lcc) {
    PageSetup setup;
    setup.landscape = false;
    int row = 0;
    sh.text(row, 0, QStringLiteral("Indata"), Style::Title);
    row += 2;
    writeInputProject(sh, rec, shape, setup, row);
    writeInputSystems(sh, rec, shape, setup, row);
    writeInputFields(sh, rec, shape, options, setup, row);
    const ProjectData noData;
    writeInputLight(sh, rec, options.data ? *options.data : noData, shape, setup, row);
    writeInputLifeCycle(sh, lcc, setup, row);
    sh.text(row, 0,
            QStringLiteral("Skuggade celler är indata och kan ändras; "
                           "övriga celler räknas fram."),
            Style::Note);

    sh.fitColumns(0, 0, 24);
    sh.fitColumns(1, shape.systNo, 16);
    return setup;
}

} // namespace lumora::workbook
