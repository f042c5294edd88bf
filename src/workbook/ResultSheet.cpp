// SPDX-License-Identifier: GPL-3.0-or-later
// Resultat: the annuity calculation rule by rule, each formula doing its step in the order the
// calculation does it, so that the spreadsheet's figures equal Lumora's to the last few bits.
#include "workbook/SheetWriters.h"

#include "core/AlternativeGroups.h"
#include "core/Leni.h"
#include "core/LightOutput.h"
#include "workbook/CellNames.h"
#include "workbook/NumberFormats.h"

#include <functional>
#include <map>

namespace lumora::workbook {

namespace {

// One row of the cost calculation: its key (the result's field name where it has one), label,
// number format, the formula of system i, and Lumora's value.
struct ResultRowRule {
    // Also the index into rowOf, so it must be unique among the rules. A named row's key has to
    // match the name that later formulas and the alternatives' sums ask for.
    const char* key;
    bool named; // the key is also the cells' defined name
    QString label;
    const char* format;
    // Both functions take the system's number from 1, which is also its column. The value is
    // stored beside the formula, so the two must do the same arithmetic.
    std::function<QString(int)> formula;
    std::function<double(int)> value;
    Style style = Style::Formula;
};

// What the rules of the systems' rows work over: the record, the rows written so far, and the
// common equipment each system is charged with.
struct ResultRowContext {
    const ProjectRecord& rec;
    const ProjectShape& shape;
    // A reference to the map writeSystemResultRows is still filling, so a rule sees the rows
    // placed before it and its own.
    const std::map<QString, int>& rowOf;
    const LampLifeOverrides& lives; // the lives the calculation used in place of the record's
    // Both vectors hold systNo + 1 entries; index 0 is the state before system 1, which lets the
    // counter look back without a special case.
    std::vector<int> counter;       // the comparative calculation's counter after system i
    std::vector<double> common;

    auto sys(int i) const { return rec.syst(i); }
    // map::at throws for a key that has no row yet, so a rule may refer to its own row or an
    // earlier one, not to a later one.
    QString at(const char* key, int i) const { return cellRef(rowOf.at(QLatin1String(key)), i); }
    // System 1 has no system to its left, as column 0 holds the label; it gets the literal start
    // value instead of a cell.
    QString before(int i, const char* start) const {
        return i == 1 ? QString::fromLatin1(start) : at("counter", i - 1);
    }
    // Lamp changes per lamp a year that the cleaning price already covers: at the lower of the
    // cleaning and the change frequencies, compared in whole numbers as the calculation does.
    double coveredChange(int i) const {
        const auto s = sys(i);
        const int life = lampLifeOf(rec, i, lives);
        // Hours burnt between two cleanings against the lamp life, both multiplied by 12 to stay
        // in whole numbers; 64 bits keep the products from overflowing. Cleaning every 24 months
        // at 4000 h a year with a life of 16000 h: 96000 is below 192000, so the lamps are changed
        // less often than the luminaires are cleaned.
        const bool within =
            std::int64_t(s.MaintTermin()) * s.BurningTime() >= std::int64_t(12) * life;
        // The multiplications come before the division in the same order as in the "covered" row's
        // formula, so that the stored value and a recalculated one agree.
        return within ? s.LampChange() * 12 / s.MaintTermin()
                      : s.BurningTime() * s.LampChange() / life;
    }
};

// Common equipment: in a normal calculation system 1's; in a comparative one a counter c (0
// before system 1) moves on by one at a system whose alternative is above it, and that system
// gets its own common equipment.
void countCommonEquipment(ResultRowContext& x) {
    // Alternatives 1, 1, 2 give the counters 1, 1, 2 and charge systems 1 and 3. The counter moves
    // by one and does not jump to the alternative's number: 1, 3, 2 gives 1, 2, 2, where system 3
    // is charged nothing because 2 is not above 2.
    const int systNo = x.shape.systNo;
    x.counter.assign(systNo + 1, 0);
    x.common.assign(systNo + 1, 0);
    for (int i = 1; i <= systNo; ++i) {
        x.counter[i] = x.counter[i - 1];
        // The counter stays 0 here, and no row is written for it.
        if (!x.shape.comparative) {
            x.common[i] = i == 1 ? x.sys(i).Common() : 0;
        } else if (x.sys(i).Alternative() > x.counter[i - 1]) {
            ++x.counter[i];
            x.common[i] = x.sys(i).Common();
        }
    }
}

// The installation and its capital cost.
void addInvestmentRules(std::vector<ResultRowRule>& rows, const ResultRowContext& x) {
    // Must come before "common", whose comparative formula looks up this row. Each cell builds on
    // the one to its left, starting from a literal 0.
    if (x.shape.comparative)
        rows.push_back({"counter", false, QStringLiteral("Räknare för gemensam utrustning"),
                        kFormatWhole,
                        [&x](int i) {
                            return QStringLiteral("%1+IF(%2>%1,1,0)")
                                .arg(x.before(i, "0"), fieldName("Alternative", i));
                        },
                        [&x](int i) { return double(x.counter[i]); }});
    rows.push_back(
        {"common", false, QStringLiteral("Gemensam utrustning som räknas ( kr )"), kFormatKr,
         [&x](int i) {
             if (!x.shape.comparative)
                 return i == 1 ? fieldName("Common", 1) : QStringLiteral("0");
             // Compared with the counter before this system, not with its own counter cell: that
             // one has already moved on, and a system that opens an alternative would then lose
             // its common equipment.
             return QStringLiteral("IF(%1>%2,%3,0)")
                 .arg(fieldName("Alternative", i), x.before(i, "0"), fieldName("Common", i));
         },
         [&x](int i) { return x.common[i]; }});
    rows.push_back({"perLuminaire", false,
                    QStringLiteral("Installationskostnad per armatur ( kr/st )"), kFormatKrPerItem,
                    [](int i) {
                        return QStringLiteral("%1+%2").arg(fieldName("LumPrice", i),
                                                           fieldName("LumMont", i));
                    },
                    [&x](int i) { return x.sys(i).LumPrice() + x.sys(i).LumMont(); }});
    // The two helper rows have no defined names, so they are reached by cell reference through
    // at(), while the inputs are reached by name.
    rows.push_back({"InstallCost", true, QStringLiteral("Installationskostnad ( kr )"), kFormatKr,
                    [&x](int i) {
                        return QStringLiteral("%1*%2+%3")
                            .arg(fieldName("LumNo", i), x.at("perLuminaire", i), x.at("common", i));
                    },
                    [&x](int i) { return x.sys(i).InstallCost(); }});
    // The yearly share of the investment that pays it off with interest. Rate is in percent: 5 %
    // over 10 years gives 0.05/(1-1/1.6289), about 0.1295, so 100 000 kr costs about 12 950 kr a
    // year.
    rows.push_back({"AnnuityFactor", true, QStringLiteral("Annuitetsfaktor"), kFormatFactor3,
                    [](int i) {
                        // (1 + r)^n as e^(n ln(1 + r)), as the calculation raises it.
                        return QStringLiteral("(%1/100)/(1-1/EXP(%2*LN(1+%1/100)))")
                            .arg(fieldName("Rate", i), fieldName("WriteOff", i));
                    },
                    [&x](int i) { return x.sys(i).AnnuityFactor(); }});
    rows.push_back({"CapitalCost", true, QStringLiteral("Kapitalkostnad ( kr )"), kFormatKr,
                    [](int i) {
                        return QStringLiteral("%1*%2").arg(fieldName("AnnuityFactor", i),
                                                           fieldName("InstallCost", i));
                    },
                    [&x](int i) { return x.sys(i).CapitalCost(); }});
}

// The power, the energy, the lamps, the maintenance and the total.
void addRunningRules(std::vector<ResultRowRule>& rows, const ResultRowContext& x) {
    // The ballast's power is counted per lamp, not per luminaire: (28+4) W in 10 luminaires with 2
    // lamps each is 640 W.
    rows.push_back({"InstPower", true, QStringLiteral("Installerad effekt ( W )"), kFormatWatt,
                    [](int i) {
                        return QStringLiteral("(%1+%2)*%3*%4")
                            .arg(fieldName("LampPower", i), fieldName("Ballast", i),
                                 fieldName("LumNo", i), fieldName("LampNo", i));
                    },
                    [&x](int i) { return x.sys(i).InstPower(); }});
    // SaveFactor is a fraction, unlike Rate: 0.2 saved on 500 W over 2000 h leaves
    // 0.8*2000*500/1000 = 800 kWh.
    rows.push_back({"EnergyUse", true, QStringLiteral("Energianvändning ( kWh )"), kFormatKwh,
                    [](int i) {
                        return QStringLiteral("(1-%1)*%2*%3/1000")
                            .arg(fieldName("SaveFactor", i), fieldName("BurningTime", i),
                                 fieldName("InstPower", i));
                    },
                    [&x](int i) { return x.sys(i).EnergyUse(); }});
    rows.push_back({"EnergyCost", true, QStringLiteral("Kostnad energi ( kr )"), kFormatKr,
                    [](int i) {
                        return QStringLiteral("%1*%2").arg(fieldName("EnergyUse", i),
                                                           fieldName("EnergyPrice", i));
                    },
                    [&x](int i) { return x.sys(i).EnergyCost(); }});
    // Lamp changes a year times the price of lamp and labour, for all lamps:
    // 4000*(50+30)/16000*(10*2) = 400 kr. The brackets round the last product fix the order of the
    // multiplications, which can matter in the last bits.
    rows.push_back({"LampCost", true, QStringLiteral("Kostnad ljuskällor ( kr )"), kFormatKr,
                    [](int i) {
                        return QStringLiteral("%1*(%2+%3)/%4*(%5*%6)")
                            .arg(fieldName("BurningTime", i), fieldName("LampPrice", i),
                                 fieldName("LampChange", i), fieldName("LampLife", i),
                                 fieldName("LumNo", i), fieldName("LampNo", i));
                    },
                    [&x](int i) { return x.sys(i).LampCost(); }});
    // MaintTermin is the number of months between cleanings, so 12/MaintTermin is cleanings a
    // year: 10 luminaires at 60 kr every 24 months cost 10*60*12/24 = 300 kr.
    rows.push_back({"cleaning", false, QStringLiteral("Rengöring ( kr )"), kFormatKr,
                    [](int i) {
                        return QStringLiteral("%1*%2*12/%3")
                            .arg(fieldName("LumNo", i), fieldName("LumCleaning", i),
                                 fieldName("MaintTermin", i));
                    },
                    [&x](int i) {
                        return x.sys(i).LumNo() * x.sys(i).LumCleaning() * 12 /
                               x.sys(i).MaintTermin();
                    }});
    // The IF makes the same choice as coveredChange, and the two must be changed together. With 20
    // lamps, 30 kr a change, 24 months, 4000 h and a life of 16000 h, the second branch gives
    // 20*(4000*30/16000) = 150 kr.
    rows.push_back(
        {"covered", false, QStringLiteral("Lampbyten som ingår i rengöringen ( kr )"), kFormatKr,
         [](int i) {
             return QStringLiteral("%1*%2*IF(%3*%4>=12*%5,%6*12/%3,%4*%6/%5)")
                 .arg(fieldName("LumNo", i), fieldName("LampNo", i), fieldName("MaintTermin", i),
                      fieldName("BurningTime", i), fieldName("LampLife", i),
                      fieldName("LampChange", i));
         },
         [&x](int i) { return (x.sys(i).LumNo() * x.sys(i).LampNo()) * x.coveredChange(i); }});
    // LampCost already charges the labour of each lamp change, so the part done during a cleaning
    // is taken off here to avoid counting it twice: 300 kr of cleaning less 150 kr covered leaves
    // 150 kr. Where the covered part is larger, MAX stops the cost at 0.
    rows.push_back({"MaintCost", true, QStringLiteral("Kostnad underhåll ( kr )"), kFormatKr,
                    [&x](int i) {
                        // Never below 0; 1000 months or more between cleanings: no cleaning.
                        return QStringLiteral("IF(%1>999,0,MAX(0,%2-%3))")
                            .arg(fieldName("MaintTermin", i), x.at("cleaning", i),
                                 x.at("covered", i));
                    },
                    [&x](int i) { return x.sys(i).MaintCost(); }});
    // The four yearly costs only; InstallCost is left out because CapitalCost already carries it,
    // spread over the years.
    rows.push_back({"TotalCost", true, QStringLiteral("Kostnad totalt ( kr )"), kFormatKr,
                    [](int i) {
                        return QStringLiteral("%1+%2+%3+%4")
                            .arg(fieldName("CapitalCost", i), fieldName("EnergyCost", i),
                                 fieldName("LampCost", i), fieldName("MaintCost", i));
                    },
                    [&x](int i) { return x.sys(i).TotalCost(); }, Style::Total});
}

// The systems' rows from `row` on; the row of each rule's key.
std::map<QString, int> writeSystemResultRows(Sheet& sh, const ProjectRecord& rec,
                                             const ProjectShape& shape, int& row,
                                             const LampLifeOverrides& lives) {
    // Declared before the context, which keeps a reference to it, as the rules' functions do to
    // the context. All of them must stay alive until the loop below has called the functions.
    std::map<QString, int> rowOf;
    ResultRowContext x{rec, shape, rowOf, lives, {}, {}};
    // Has to run before the loop, where the values of "counter" and "common" are read from the
    // vectors it fills.
    countCommonEquipment(x);
    std::vector<ResultRowRule> rows;
    // The order of the rules is both the order of the rows on the sheet and the order in which
    // they may refer to each other.
    addInvestmentRules(rows, x);
    addRunningRules(rows, x);

    for (const ResultRowRule& r : rows) {
        // Recorded before the formulas are built, because the counter's formula refers to its own
        // row.
        rowOf[QLatin1String(r.key)] = row;
        sh.text(row, 0, r.label, r.style == Style::Total ? Style::Total : Style::Plain);
        for (int i = 1; i <= shape.systNo; ++i) {
            sh.formula(row, i, r.formula(i), r.value(i), r.format, r.style);
            // Rows without a name are steps on the way; the named ones can be used in formulas
            // without knowing their row.
            if (r.named)
                sh.name(fieldName(r.key, i), row, i);
        }
        ++row;
    }
    return rowOf;
}

// The row of the alternative each system is summed in: a counter that starts at 1 and moves
// on by one at a system whose alternative is above it, as the calculation groups them.
void writeSummedInRow(Sheet& sh, const ProjectShape& shape, const std::vector<int>& groupOf,
                      int row) {
    // Unlike the counter for common equipment this one starts at 1, so system 1 belongs to
    // alternative 1 even if its Alternative is 0 or 1. Alternatives 1, 3, 2 are summed in 1, 2, 2:
    // the numbers have no gaps and match the columns of the table below.
    sh.text(row, 0, QStringLiteral("Summeras i alternativ"));
    for (int i = 1; i <= shape.systNo; ++i) {
        const QString prev = i == 1 ? QStringLiteral("1") : cellRef(row, i - 1);
        // groupOf is indexed from 0 and the columns from 1. The stored value comes from the
        // calculation's own grouping, which the formula has to reproduce.
        sh.formula(row, i,
                   QStringLiteral("%1+IF(%2>%1,1,0)").arg(prev, fieldName("Alternative", i)),
                   groupOf[std::size_t(i - 1)], kFormatWhole);
    }
}

// The alternatives' headings and names, each named by its first system.
void writeAlternativeNames(Sheet& sh, const ProjectRecord& rec, const ProjectShape& shape,
                           const std::vector<int>& groupOf, int& row) {
    const auto sys = [&rec](int i) { return rec.syst(i); };
    const auto group = [&groupOf](int i) { return groupOf[std::size_t(i - 1)]; };
    sh.text(row, 0, QStringLiteral("Alternativ"), Style::Heading);
    for (int k = 1; k <= shape.altNo; ++k)
        sh.text(row, k, QStringLiteral("Alternativ %1").arg(k), Style::Heading);
    ++row;
    sh.text(row, 0, QStringLiteral("Namn"));
    for (int k = 1; k <= shape.altNo; ++k) {
        // Stops at the first system of the group, so the names of its later systems are not shown;
        // a group without systems leaves the cell unwritten.
        for (int i = 1; i <= shape.systNo; ++i) {
            if (group(i) == k) {
                sh.text(row, k, sys(i).AltName());
                break;
            }
        }
    }
    ++row;
}

// Each alternative's sums of its systems' costs, power and energy.
void writeAlternativeSums(Sheet& sh, const ProjectRecord& rec, const ProjectShape& shape,
                          const std::map<QString, int>& rowOf, int groupRow, int& row) {
    using Totals = ConstAlternativeTotalsRef;
    // `field` serves twice: as the key of the system row to sum and as the stem of the cell's
    // name. It must equal a rule's key, or rowOf.at throws. The value is a plain function pointer,
    // so its lambdas cannot capture anything.
    const struct {
        const char* label;
        const char* field;
        const char* format;
        double (*value)(const Totals&);
    } totals[] = {
        {"Installationskostnad ( kr )", "InstallCost", kFormatKr,
         [](const Totals& t) { return t.InstallCost(); }},
        {"Kapitalkostnad ( kr )", "CapitalCost", kFormatKr,
         [](const Totals& t) { return t.CapitalCost(); }},
        {"Kostnad energi ( kr )", "EnergyCost", kFormatKr,
         [](const Totals& t) { return t.EnergyCost(); }},
        {"Kostnad ljuskällor ( kr )", "LampCost", kFormatKr,
         [](const Totals& t) { return t.LampCost(); }},
        {"Kostnad underhåll ( kr )", "MaintCost", kFormatKr,
         [](const Totals& t) { return t.MaintCost(); }},
        {"Kostnad totalt ( kr )", "TotalCost", kFormatKr,
         [](const Totals& t) { return t.TotalCost(); }},
        {"Installerad effekt ( W )", "InstPower", kFormatWatt,
         [](const Totals& t) { return t.InstPower(); }},
        {"Energianvändning ( kWh )", "EnergyUse", kFormatKwh,
         [](const Totals& t) { return t.EnergyUse(); }},
    };
    // Covers the same columns as the values below, since SUMIF pairs the two ranges cell by cell.
    const QString groups =
        QStringLiteral("%1:%2").arg(absoluteRef(groupRow, 1), absoluteRef(groupRow, shape.systNo));
    for (const auto& t : totals) {
        const int from = rowOf.at(QLatin1String(t.field));
        const QString values =
            QStringLiteral("%1:%2").arg(absoluteRef(from, 1), absoluteRef(from, shape.systNo));
        const bool total = qstrcmp(t.field, "TotalCost") == 0;
        const Style style = total ? Style::Total : Style::Formula;
        sh.text(row, 0, QString::fromUtf8(t.label), total ? Style::Total : Style::Plain);
        for (int k = 1; k <= shape.altNo; ++k) {
            // With groups 1, 1, 2 and costs 100, 250, 400, alternative 1 gets 350 and alternative
            // 2 gets 400.
            sh.formula(row, k, QStringLiteral("SUMIF(%1,%2,%3)").arg(groups).arg(k).arg(values),
                       t.value(rec.alt(k)), t.format, style);
            // The prefix keeps alternative k apart from system k, whose cell already has the name
            // without it.
            sh.name(QStringLiteral("Alt_") + fieldName(t.field, k), row, k);
        }
        ++row;
    }
}

// Pay-off against alternative 1: 0 when not cheaper per year, and 0 when cheaper per year but
// no dearer to install.
void writeAlternativePayOff(Sheet& sh, const ProjectRecord& rec, const ProjectShape& shape,
                            int& row) {
    sh.text(row, 0, QStringLiteral("Återbetalningstid ( år )"));
    // Alternative 1 is what the others are compared with, so its own cell stays empty.
    for (int k = 2; k <= shape.altNo; ++k) {
        const auto a = [k](const char* field) {
            return QStringLiteral("Alt_") + fieldName(field, k);
        };
        const auto a1 = [](const char* field) {
            return QStringLiteral("Alt_") + fieldName(field, 1);
        };
        // Yearly cost without capital. The brackets are part of the text, since two of these sums
        // are subtracted from each other in the formula.
        const auto running = [](const std::function<QString(const char*)>& of) {
            return QStringLiteral("(%1+%2+%3)")
                .arg(of("EnergyCost"), of("LampCost"), of("MaintCost"));
        };
        // Extra installation cost divided by the yearly saving in running cost. If alternative 1
        // costs 100 000 kr to install and 30 000 kr a year to run, and alternative 2 costs 140 000
        // and 20 000 with a lower total, the time is 40 000/10 000 = 4 years. The cell holds 0 in
        // the other cases, which kFormatPayOff shows as dashes.
        sh.formula(row, k,
                   QStringLiteral("IF(%1>=%2,0,IF(%3<=%4,0,(%3-%4)/(%5-%6)))")
                       .arg(a("TotalCost"), a1("TotalCost"), a("InstallCost"), a1("InstallCost"),
                            running(a1), running(a)),
                   rec.alt(k).PayOff(), kFormatPayOff);
        sh.name(fieldName("PayOff", k), row, k);
    }
    ++row;
}

// The alternatives' totals and pay-off times from `row` on, over the systems' rows.
void writeAlternativeTotals(Sheet& sh, const ProjectRecord& rec, const ProjectShape& shape,
                            const std::map<QString, int>& rowOf, int& row) {
    const std::vector<int> groupOf = alternativeOfSystems(rec);
    // Kept because `row` moves on, and the sums need this row as their SUMIF criterion range.
    const int groupRow = row;
    writeSummedInRow(sh, shape, groupOf, groupRow);
    // Past the counter row and one empty row.
    row += 2;
    writeAlternativeNames(sh, rec, shape, groupOf, row);
    writeAlternativeSums(sh, rec, shape, rowOf, groupRow, row);
    writeAlternativePayOff(sh, rec, shape, row);
}

// What each system gives in light and energy per square metre, from the light and room inputs
// on Indata and its calculated energy.
void writeResultLightFigures(Sheet& sh, const ProjectRecord& rec, const ProjectData& data,
                             const ProjectShape& shape, int& row) {
    // SystemFlux prefers the luminaire's own flux and otherwise uses the lamps' flux times the
    // output ratio, taken as 100 % when not given: 10*2*3000*80/100 = 48 000 lm. In
    // ParasiticEnergy, N() turns an empty input into 0; standby power counts for the hours outside
    // the burning time, emergency power for all 8760. SystemLeniAtCriterion rescales the lighting
    // energy from BurningTime to CriterionHours and recomputes the standby hours to match.
    const struct {
        const char* label;
        const char* name;
        const char* format;
        const char* formula; // %1 is the system's number
    } figures[] = {
        {"Systemets ljusflöde ( lm )", "SystemFlux", kFormatWhole,
         "IF(ISNUMBER(LuminaireFlux_%1),LumNo_%1*LuminaireFlux_%1,IF(ISNUMBER(LightSourceFlux_%1),"
         "LumNo_%1*LampNo_%1*LightSourceFlux_%1*IF(ISNUMBER(LightOutputRatio_%1),"
         "LightOutputRatio_%1,100)/100,\"\"))"},
        {"Ljusmängd ( Mlmh/år )", "LumenHours", kFormatFactor2,
         "IF(ISNUMBER(SystemFlux_%1),SystemFlux_%1*BurningTime_%1*(1-SaveFactor_%1)/1000000,\"\")"},
        {"Styrningens och nödljusets energi ( kWh/år )", "ParasiticEnergy", kFormatFactor2,
         "(N(StandbyPower_%1)*(8760-BurningTime_%1)+N(EmergencyPower_%1)*8760)*LumNo_%1/1000"},
        {"LENI ( kWh/m²/år )", "SystemLeni", kFormatFactor2,
         "IF(ISNUMBER(RoomArea_%1),(EnergyUse_%1+ParasiticEnergy_%1)/RoomArea_%1,\"\")"},
        {"LENI vid kravets utnyttjningstid ( kWh/m²/år )", "SystemLeniAtCriterion", kFormatFactor2,
         "IF(AND(ISNUMBER(RoomArea_%1),ISNUMBER(CriterionHours_%1)),(EnergyUse_%1*CriterionHours_%"
         "1/"
         "BurningTime_%1+(N(StandbyPower_%1)*(8760-CriterionHours_%1)+N(EmergencyPower_%1)*8760)*"
         "LumNo_%1/1000)/RoomArea_%1,\"\")"},
    };
    for (const auto& f : figures) {
        sh.text(row, 0, QString::fromUtf8(f.label));
        for (int i = 1; i <= shape.systNo; ++i) {
            const SystemLeni s = systemLeni(rec, i, data.room(i));
            const std::optional<double> flux = systemFlux(rec, i, data.light(i));
            const auto x = rec.syst(i);
            // Stays empty when the inputs for the figure are missing, the case where the formula
            // itself gives an empty text.
            std::optional<double> cached;
            // A figure added to the table needs a branch here too; without one its cell would be
            // stored as empty text.
            if (qstrcmp(f.name, "SystemFlux") == 0)
                cached = flux;
            else if (qstrcmp(f.name, "LumenHours") == 0 && flux)
                cached = *flux * x.BurningTime() * (1 - x.SaveFactor()) / 1e6;
            else if (qstrcmp(f.name, "ParasiticEnergy") == 0)
                cached = s.parasiticEnergy;
            else if (qstrcmp(f.name, "SystemLeni") == 0)
                cached = s.leni;
            else if (qstrcmp(f.name, "SystemLeniAtCriterion") == 0)
                cached = s.leniAtCriterionHours;
            // arg replaces each %1 in the text, so one call puts the system's number into all the
            // names.
            const QString formula = QString::fromLatin1(f.formula).arg(i);
            // An empty result is a text and not a number, so it goes through textFormula and gets
            // no number format. The cell is named either way, which lets LumenHours test
            // SystemFlux with ISNUMBER.
            if (cached)
                sh.formula(row, i, formula, *cached, f.format);
            else
                sh.textFormula(row, i, formula, QString());
            sh.name(fieldName(f.name, i), row, i);
        }
        ++row;
    }
}

} // namespace

// Writes the sheet from the top down, with `row` as the next free row passed on from block to
// block. The systems' rows come first because the alternatives are summed from the row numbers
// they return. The returned setup tells which rows repeat as titles and which blocks should not be
// split between pages.
PageSetup writeResultSheet(Sheet& sh, const ProjectRecord& rec, const ProjectShape& shape,
                           const LampLifeOverrides& lives, const ProjectData& data) {
    PageSetup setup;
    int row = 0;
    sh.text(row, 0, QStringLiteral("Resultat: kostnader per år enligt annuitetsmetoden"),
            Style::Title);
    row += 2;
    sh.text(row, 0, QStringLiteral("System"), Style::Heading);
    for (int i = 1; i <= shape.systNo; ++i)
        sh.text(row, i, QStringLiteral("System %1").arg(i), Style::Heading);
    ++row;
    sh.text(row, 0, QStringLiteral("Beskrivning"));
    // Appending an empty text makes a blank description show as blank; a plain reference to an
    // empty cell would show 0.
    for (int i = 1; i <= shape.systNo; ++i)
        sh.textFormula(row, i, fieldName("Descr", i) + QStringLiteral("&\"\""),
                       rec.syst(i).Descr());
    ++row;

    // A count of rows, not an index: title, empty row, headings and descriptions make 4.
    setup.titleRows = row;
    const int firstSystemRow = row;
    const std::map<QString, int> rowOf = writeSystemResultRows(sh, rec, shape, row, lives);
    // `row` is already one past the block, and the span includes its last row, hence the -1.
    setup.keepWhole.push_back({firstSystemRow, row - 1});
    if (shape.comparative) {
        ++row;
        const int first = row;
        writeAlternativeTotals(sh, rec, shape, rowOf, row);
        setup.keepWhole.push_back({first, row - 1});
    }
    ++row;
    const int light = row;
    // The span starts at `light`, so the heading stays on the same page as its figures.
    sh.text(row++, 0, QStringLiteral("Ljus och LENI"), Style::Heading);
    writeResultLightFigures(sh, rec, data, shape, row);
    setup.keepWhole.push_back({light, row - 1});
    sh.fitColumns(0, 0, 30);
    // Systems and alternatives share the columns from 1 on, so the wider of the two tables decides
    // how many are fitted.
    sh.fitColumns(1, std::max(shape.systNo, shape.altNo), 16);
    return setup;
}

} // namespace lumora::workbook
