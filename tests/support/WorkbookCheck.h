// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shared by the workbook tests: the projects, Lumora's figures under the workbook's defined
// names, the comparison to 1e-9 relative, and the openpyxl probe (workbook_probe.py).

#include "CoreTestUtil.h"
#include "TestPaths.h"
#include "core/CostCalculation.h"
#include "core/LifeCycleCost.h"
#include "core/ProjectRecord.h"
#include "platform/testing/Doubles.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <random>

namespace lumora::workbooktest {

// The numeric input fields every system has a named cell for.
inline const char* const kInputFields[] = {
    "SaveFactor", "EnergyPrice", "BurningTime", "WriteOff",    "Rate",      "LumNo",
    "LumPrice",   "LumMont",     "LampNo",      "LampPower",   "LampPrice", "LampLife",
    "Ballast",    "LampChange",  "LumCleaning", "MaintTermin", "Common"};
// Filled in by the calculation, so they hold Lumora's figures only after calculateCosts has run on
// the record.
inline const char* const kResultFields[] = {"AnnuityFactor", "InstallCost", "CapitalCost",
                                            "InstPower",     "EnergyUse",   "EnergyCost",
                                            "LampCost",      "MaintCost",   "TotalCost"};
// Looked up only when there are two or more alternatives. Several names also occur among the
// system results, which is why lumoraFigures puts Alt_ in front: InstallCost_2 is system 2,
// Alt_InstallCost_2 alternative 2.
inline const char* const kAlternativeFields[] = {"InstallCost", "CapitalCost", "EnergyCost",
                                                 "LampCost",    "MaintCost",   "TotalCost",
                                                 "InstPower",   "EnergyUse"};

inline const FieldDesc& systemField(const char* name) {
    return fieldNamed(systemFields(), name);
}
inline const FieldDesc& alternativeField(const char* name) {
    return fieldNamed(alternativeFields(), name);
}
inline double systemNumber(const ProjectRecord& rec, int i, const char* name) {
    const FieldDesc& f = systemField(name);
    // Systems lie one after another in the record's bytes and are numbered from 1, so system 1
    // starts at kSystemOffset itself. i must be a system the record has room for.
    return numberAt(rec.bytes().data() + kSystemOffset + (i - 1) * kSystemSize, f);
}
inline void setSystemNumber(ProjectRecord& rec, int i, const char* name, double v) {
    const FieldDesc& f = systemField(name);
    std::uint8_t* p = rec.bytes().data() + kSystemOffset + (i - 1) * kSystemSize + f.offset;
    // The field's stored type decides how the number is written. The integer types drop the
    // decimals, so 12.9 is stored as 12, and v must fit the type, since converting a double that
    // is out of range is undefined in C++.
    switch (f.type) {
    case FieldType::F64:
        raw::setF64(p, v);
        return;
    case FieldType::I32:
        raw::setI32(p, std::int32_t(v));
        return;
    case FieldType::U16:
        raw::setU16(p, std::uint16_t(v));
        return;
    case FieldType::U8:
        *p = std::uint8_t(v);
        return;
    case FieldType::Text:
        break;
    }
    // Reached only for a text field, which has no numeric form to write.
    throw std::invalid_argument(name);
}

// A change of the named input cell, made to the record or the life-cycle options as well.
inline void applyChange(ProjectRecord& rec, LifeCycleOptions& o, const QString& name, double v) {
    // The four cells that belong to the whole project have no number in their name and must be
    // picked out first; any other name is taken to be a system field with a number behind it.
    if (name == QLatin1String("Years")) {
        o.years = int(v);
    } else if (name == QLatin1String("Escalation")) {
        o.escalation = v;
    } else if (name == QLatin1String("Co2Factor")) {
        o.co2Factor = v;
    } else if (name == QLatin1String("Area")) {
        rec.header().setArea(v);
    } else {
        // Splits at the last underscore: LumPrice_2 becomes the field LumPrice and system 2. A
        // name without a valid number would give system 0, which lies before the first one, so
        // callers must pass a numbered name.
        const qsizetype cut = name.lastIndexOf(u'_');
        setSystemNumber(rec, name.mid(cut + 1).toInt(), name.left(cut).toLatin1().constData(), v);
    }
}

// Lumora's figure under every numeric defined name of the workbook of `rec` (calculated here);
// nullopt where Lumora gives no figure (no rate of return).
using Figures = std::map<QString, std::optional<double>>;
// `lives`: light source lives above what the record holds, as the project's own data gives them.
inline Figures lumoraFigures(ProjectRecord rec, const LifeCycleOptions& options,
                             const LampLifeOverrides& lives = {}) {
    platform::testing::RecordingMessageBox box;
    if (!calculateCosts(rec, box, lives))
        throw std::runtime_error("the calculation failed");
    Figures out;
    const auto h = rec.header();
    out[QStringLiteral("Area")] = h.Area();
    const LifeCycleResult lcc = calculateLifeCycle(rec, options);
    out[QStringLiteral("Years")] = lcc.options.years;
    out[QStringLiteral("Escalation")] = lcc.options.escalation;
    out[QStringLiteral("Co2Factor")] = lcc.options.co2Factor;
    const auto name = [](const char* field, int i) {
        return QStringLiteral("%1_%2").arg(QLatin1String(field)).arg(i);
    };
    for (int i = 1; i <= h.SystNo(); ++i) {
        for (const char* f : kInputFields)
            out[name(f, i)] = systemNumber(rec, i, f);
        out[name("LampLife", i)] = lampLifeOf(rec, i, lives);
        for (const char* f : kResultFields)
            out[name(f, i)] = systemNumber(rec, i, f);
        if (h.AltNo() >= 2)
            out[name("Alternative", i)] = rec.syst(i).Alternative();
    }
    if (h.AltNo() >= 2) {
        for (int k = 1; k <= h.AltNo(); ++k) {
            const std::uint8_t* base = rec.bytes().data() + kAltOffset + (k - 1) * kAltSize;
            for (const char* f : kAlternativeFields)
                out[QStringLiteral("Alt_") + name(f, k)] = numberAt(base, alternativeField(f));
            if (k >= 2)
                out[name("PayOff", k)] = rec.alt(k).PayOff();
        }
    }
    for (const LifeCycleUnit& u : lcc.units) {
        out[name("LCC", u.number)] = u.figures.lcc;
        out[name("EAC", u.number)] = u.figures.eac;
    }
    if (h.AltNo() < 2 && lcc.units.size() > 1) {
        double totalLcc = 0, totalEac = 0;
        for (const LifeCycleUnit& u : lcc.units) {
            totalLcc += u.figures.lcc;
            totalEac += u.figures.eac;
        }
        out[QStringLiteral("LCC_Total")] = totalLcc;
        out[QStringLiteral("EAC_Total")] = totalEac;
    }
    for (const LifeCycleComparison& c : lcc.comparisons) {
        out[name("DiscountedPayback", c.alternative)] = c.discountedPayback;
        out[name("DeltaLCC", c.alternative)] = c.deltaLcc;
        out[name("IRR", c.alternative)] = c.irr;
    }
    return out;
}

// Every figure against the workbook's value of the same name: equal to 1e-9 relative, and no
// number where Lumora gives none. Names the workbook has beyond the figures (texts) are not
// looked at, but every figure must be there.
inline void expectFigures(const Figures& lumora, const QJsonObject& workbook, const QString& what) {
    for (const auto& [n, expected] : lumora) {
        SCOPED_TRACE((what + u' ' + n).toStdString());
        // The ASSERT checks leave the function at once, so after a missing name or a value that is
        // not a number the remaining figures go unchecked. The EXPECT checks let the loop go on.
        ASSERT_TRUE(workbook.contains(n));
        const QJsonValue v = workbook.value(n);
        if (!expected) {
            EXPECT_FALSE(v.isDouble()) << v.toDouble();
            continue;
        }
        ASSERT_TRUE(v.isDouble()) << v.toVariant().toString().toStdString();
        const double a = *expected, b = v.toDouble();
        // The tolerance follows the larger of the two values: around 5000 they may differ by
        // 0.000005. Two zeros pass because the comparison allows equality, but a zero on one side
        // only accepts an exact zero on the other.
        EXPECT_LE(std::abs(a - b), 1e-9 * std::max(std::abs(a), std::abs(b)))
            << "Lumora " << a << ", workbook " << b;
    }
}

// Runs the openpyxl probe; its JSON answer, or a failure and an empty object.
inline QJsonObject probe(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(WORKBOOK_PYTHON), QStringList{QStringLiteral(WORKBOOK_PROBE)} + args);
    // Also false when Python could not be started, so that ends here as well as a run of more than
    // two minutes. Waiting again after kill() lets the process end before p is destroyed.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "workbook_probe.py did not finish";
        return {};
    }
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    // Output that is not a JSON object turns into an empty one, in which expectFigures then finds
    // no names.
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// A plausible project: `systems` systems spread over `alternatives` alternatives in order (a
// normal calculation for 1), every input drawn from a realistic range.
inline ProjectRecord randomProject(std::mt19937& gen, int systems, int alternatives) {
    // Rounds to two decimals, so 6.4837 becomes 6.48. All values come from the one generator in
    // the order of the statements, so adding or moving a draw changes every value after it for the
    // same seed.
    const auto real = [&gen](double lo, double hi) {
        return std::round(std::uniform_real_distribution<double>(lo, hi)(gen) * 100) / 100;
    };
    const auto whole = [&gen](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(gen);
    };
    ProjectRecord rec;
    auto h = rec.header();
    h.setProject(QStringLiteral("Slumpat projekt"));
    h.setCalcMethod(1);
    h.setArea(real(0, 5000));
    h.setSystNo(systems);
    h.setAltNo(alternatives);
    int alternative = 1;
    // Needs at least as many systems as alternatives; then every alternative gets one. With 3
    // systems and 2 alternatives, system 2 moves on by the toss of a coin; if it did not, system 3
    // is the only one left for alternative 2 and must move on.
    for (int i = 1; i <= systems; ++i) {
        // Move on while the systems left are just enough for the alternatives left.
        if (i > 1 && alternative < alternatives &&
            (systems - i + 1 == alternatives - alternative || whole(0, 1) == 1))
            ++alternative;
        auto s = rec.syst(i);
        s.setDescr(QStringLiteral("System %1").arg(i));
        // The ampersand has to be escaped in the XML inside a workbook.
        s.setAltName(QStringLiteral("Alternativ & %1").arg(alternative));
        s.setAlternative(alternative);
        s.setLumNo(std::uint16_t(whole(1, 400)));
        s.setLumPrice(real(100, 8000));
        s.setLumMont(real(0, 2000));
        // About one system in four has no common cost at all.
        s.setCommon(whole(0, 3) ? real(0, 40000) : 0);
        s.setRate(real(0.5, 15));
        s.setWriteOff(std::uint16_t(whole(1, 40)));
        s.setLampNo(std::uint8_t(whole(1, 4)));
        s.setLampPower(real(4, 400));
        s.setBallast(real(0, 40));
        s.setSaveFactor(real(0, 0.6));
        s.setBurningTime(std::uint16_t(whole(1, 8760)));
        s.setEnergyPrice(real(0.2, 3));
        s.setLampPrice(real(5, 600));
        s.setLampChange(real(0, 150));
        s.setLampLife(std::uint16_t(whole(500, 65000)));
        s.setLumCleaning(real(0, 400));
        // Five times out of six a value below 1000, otherwise 1000 or more, so both sides of that
        // mark turn up. The upper ends here and above stay within the integer types they are cast
        // to.
        s.setMaintTermin(std::uint16_t(whole(0, 5) ? whole(1, 999) : whole(1000, 1200)));
    }
    return rec;
}

// An outdoor installation: poles with one light source each, burning all night.
inline ProjectRecord outdoorProject() {
    ProjectRecord rec;
    auto h = rec.header();
    h.setProject(QStringLiteral("Gatubelysning Storgatan"));
    h.setCalcMethod(1);
    h.setSystNo(2);
    h.setAltNo(1);
    // Both systems belong to alternative 1, so lumoraFigures expects no Alt_ or PayOff names for
    // this project. As in other normal projects, the common cost stands in system 1 only.
    for (int i = 1; i <= 2; ++i) {
        auto s = rec.syst(i);
        s.setDescr(i == 1 ? QStringLiteral("Gata") : QStringLiteral("Gångväg"));
        s.setAlternative(1);
        s.setLumNo(i == 1 ? 40 : 25);
        s.setLumPrice(i == 1 ? 14500 : 9800);
        s.setLumMont(i == 1 ? 6200 : 4100);
        s.setCommon(i == 1 ? 55000 : 0);
        s.setRate(4.5);
        s.setWriteOff(25);
        s.setLampNo(1);
        s.setLampPower(i == 1 ? 100 : 50);
        s.setBallast(i == 1 ? 12 : 7);
        s.setBurningTime(4000);
        s.setEnergyPrice(1.35);
        s.setLampPrice(i == 1 ? 420 : 260);
        s.setLampChange(350);
        s.setLampLife(16000);
        s.setLumCleaning(450);
        s.setMaintTermin(48);
    }
    return rec;
}

} // namespace lumora::workbooktest
