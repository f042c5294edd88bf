// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook's structure read back with openpyxl (no spreadsheet program): sheets, defined
// names, cached values, protection, shading and number formats.
#include "workbook/Workbook.h"
#include "WorkbookCheck.h"
#include "core/AlternativeGroups.h"
#include "core/Overview.h"
#include "model/ChartPalette.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>
#include <sstream>

namespace lumora {
namespace {

using namespace workbooktest;

QJsonObject structureOf(const ProjectRecord& calculated, const workbook::WorkbookOptions& o,
                        const QTemporaryDir& dir) {
    const QString file = dir.filePath(QStringLiteral("bok.xlsx"));
    workbook::writeWorkbook(file, calculated, o);
    return probe({QStringLiteral("structure"), file});
}

ProjectRecord calculated(ProjectRecord rec) {
    platform::testing::RecordingMessageBox box;
    EXPECT_TRUE(calculateCosts(rec, box));
    return rec;
}

TEST(WorkbookStructure, NamesCachedValuesProtectionAndFormats) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 gen(7);
    const struct {
        const char* what;
        ProjectRecord rec;
    } projects[] = {{"normal", testutil::exampleProject()},
                    {"comparative", testutil::comparativeExample()},
                    {"three alternatives", randomProject(gen, 5, 3)}};
    for (const auto& p : projects) {
        SCOPED_TRACE(p.what);
        workbook::WorkbookOptions o;
        o.lifeCycle.years = 25;
        o.lifeCycle.escalation = -7.5;
        o.projectFile = QStringLiteral("/tmp/Skola & kök.LM1");
        const QJsonObject s = structureOf(calculated(p.rec), o, dir);
        // The summary first; the helper columns of a comparison on a sheet of their own, last.
        QJsonArray sheets{QStringLiteral("Sammanfattning"), QStringLiteral("Indata"),
                          QStringLiteral("Resultat"), QStringLiteral("Livscykel")};
        // The helper sheet is hidden: a printout of the workbook leaves it out.
        QJsonArray hidden;
        if (p.rec.header().AltNo() >= 2) {
            sheets.append(QStringLiteral("Hjälpberäkningar"));
            hidden.append(QStringLiteral("Hjälpberäkningar"));
        }
        EXPECT_EQ(s.value("sheets").toArray(), sheets);
        EXPECT_EQ(s.value("hidden").toArray(), hidden);
        for (const QJsonValue sheetName : sheets) {
            const QString sheet = sheetName.toString();
            EXPECT_TRUE(s.value("protected").toObject().value(sheet).toBool())
                << sheet.toStdString();
            const QString header = s.value("headers").toObject().value(sheet).toString();
            EXPECT_TRUE(header.contains(QLatin1String("Lumora")) &&
                        header.contains(QStringLiteral("Skola && kök.LM1")))
                << header.toStdString();
        }

        // The cached values are Lumora's figures (as written: 16 significant digits).
        const QJsonObject names = s.value("names").toObject();
        QJsonObject cached;
        for (auto it = names.begin(); it != names.end(); ++it)
            cached.insert(it.key(), it.value().toObject().value("value"));
        expectFigures(lumoraFigures(p.rec, o.lifeCycle), cached, QStringLiteral("cached"));

        // Inputs are shaded plain values a client may change; everything else is a locked
        // formula. The alternative numbers shape the sheets and are not inputs.
        const int systems = p.rec.header().SystNo();
        for (auto it = names.begin(); it != names.end(); ++it) {
            const QJsonObject cell = it.value().toObject();
            const QString n = it.key();
            const bool input = cell.value("sheet").toString() == QLatin1String("Indata") &&
                               !n.startsWith(QLatin1String("Alternative_"));
            SCOPED_TRACE(n.toStdString());
            EXPECT_EQ(cell.value("locked").toBool(), !input);
            EXPECT_EQ(cell.value("shaded").toBool(), input);
            EXPECT_EQ(cell.value("formula").toBool(), !input && cell.value("sheet") != "Indata");
        }
        const auto format = [&](const char* name) {
            return names.value(QLatin1String(name)).toObject().value("format").toString();
        };
        const struct {
            const char* name;
            const char* unit;
        } units[] = {{"LumPrice_1", "kr/st"}, {"EnergyPrice_1", "kr/kWh"}, {"Rate_1", "%"},
                     {"InstallCost_1", "kr"}, {"TotalCost_1", "kr"},       {"InstPower_1", "W"},
                     {"EnergyUse_1", "kWh"},  {"WriteOff_1", "år"},        {"MaintTermin_1", "mån"},
                     {"Years", "år"},         {"Escalation", "%"},         {"LCC_1", "kr"},
                     {"EAC_1", "kr"}};
        for (const auto& u : units)
            EXPECT_TRUE(format(u.name).contains(QString::fromUtf8(u.unit)))
                << u.name << ": " << format(u.name).toStdString();
        if (p.rec.header().AltNo() >= 2) {
            EXPECT_TRUE(format("PayOff_2").contains(QStringLiteral("år")));
            EXPECT_TRUE(format("IRR_2").contains(u'%'));
            EXPECT_TRUE(format("Alt_TotalCost_2").contains(QStringLiteral("kr")));
        }
        EXPECT_TRUE(names.contains(QStringLiteral("TotalCost_%1").arg(systems)));
        EXPECT_FALSE(names.contains(QStringLiteral("TotalCost_%1").arg(systems + 1)));
    }
}

// How the workbook prints, read back from its XML: A4, one page wide, the title rows on every
// page, the project and the page number; Livscykel shows the period's years only, a unit a
// page, without the trial rates; names are shown whole.
TEST(WorkbookPages, A4OneWideNumberedAndOnlyThePeriodsYears) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 gen(11);
    ProjectRecord rec = randomProject(gen, 5, 3);
    rec.header().setProject(QStringLiteral("Skolan & förskolan"));
    const QString longName = QStringLiteral("Armaturer med närvarostyrning");
    for (const int i : systemsOfAlternative(rec, 2))
        rec.syst(i).setAltName(longName);
    workbook::WorkbookOptions o;
    o.lifeCycle.years = 12;
    o.projectFile = QStringLiteral("Skolan.LM1");
    const QString file = dir.filePath(QStringLiteral("bok.xlsx"));
    workbook::writeWorkbook(file, calculated(rec), o);
    const QJsonObject pages = probe({QStringLiteral("pages"), file});

    for (auto it = pages.begin(); it != pages.end(); ++it) {
        SCOPED_TRACE(it.key().toStdString());
        const QJsonObject p = it.value().toObject();
        EXPECT_EQ(p.value("paper").toInt(), 9);
        EXPECT_TRUE(p.value("fitToPage").toBool());
        EXPECT_EQ(p.value("fitToWidth").toInt(), 1);
        EXPECT_EQ(p.value("fitToHeight").toInt(), 0);
        EXPECT_TRUE(p.value("titleRows").toString().startsWith(QStringLiteral("$1:")))
            << p.value("titleRows").toString().toStdString();
        const QString footer = p.value("footer").toVariant().toStringList().join(u'|');
        EXPECT_TRUE(footer.contains(QStringLiteral("Skolan && förskolan")) &&
                    footer.contains(QStringLiteral("Sida &P av &N")))
            << footer.toStdString();
        EXPECT_TRUE(
            p.value("header").toVariant().toStringList().contains(QStringLiteral("Skolan.LM1")));
    }

    // Livscykel: years 0..12 of every unit shown, the later ones hidden, each unit on a page of
    // its own.
    const QJsonObject life = pages.value(QStringLiteral("Livscykel")).toObject();
    const QJsonArray columnA = life.value("columnA").toArray();
    QList<int> hidden;
    for (const QJsonValue& r : life.value("hidden").toArray())
        hidden << r.toInt();
    int shownYears = 0, hiddenYears = 0;
    for (qsizetype r = 0; r < columnA.size(); ++r) {
        if (!columnA[r].isDouble())
            continue;
        const bool isHidden = hidden.contains(int(r));
        EXPECT_EQ(isHidden, columnA[r].toDouble() > 12) << "row " << r + 1;
        ++(isHidden ? hiddenYears : shownYears);
    }
    EXPECT_EQ(shownYears, 3 * 13);
    EXPECT_EQ(hiddenYears, 3 * 88);
    const QJsonArray breaks = life.value("breaks").toArray();
    ASSERT_EQ(breaks.size(), 2);
    for (const QJsonValue& b : breaks)
        EXPECT_TRUE(columnA.at(b.toInt()).toString().startsWith(QStringLiteral("Alternativ ")))
            << b.toInt();

    // The trial rates are not on Livscykel but on the sheet after it.
    const QJsonObject sheets = probe({QStringLiteral("cells"), QStringLiteral("Livscykel"), file});
    const QJsonObject helper =
        probe({QStringLiteral("cells"), QStringLiteral("Hjälpberäkningar"), file});
    const auto holds = [](const QJsonObject& cells, const QString& text) {
        for (const QJsonValue& row : cells.begin()->toObject().value("rows").toArray())
            for (const QJsonValue& cell : row.toArray())
                if (cell.toString() == text)
                    return true;
        return false;
    };
    EXPECT_FALSE(holds(sheets, QStringLiteral("Prövad ränta")));
    EXPECT_TRUE(holds(helper, QStringLiteral("Prövad ränta")));

    // The alternative's long name fits its summary column, the labels theirs.
    const QJsonObject summary = pages.value(QStringLiteral("Sammanfattning")).toObject();
    const QJsonObject widths = summary.value("widths").toObject();
    const QString heading = QStringLiteral("Alternativ 2: ") + longName;
    EXPECT_GE(widths.value(QStringLiteral("C")).toDouble(), heading.size());
    EXPECT_GE(widths.value(QStringLiteral("A")).toDouble(), co2SavingTerm(12).size());
}

// The chart on Sammanfattning draws each unit in the colour the program's own charts give it,
// in the file, so that every spreadsheet program shows the same.
TEST(WorkbookChart, EachUnitInTheColourOfTheProgramsCharts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::mt19937 gen(5);
    const ProjectRecord projects[] = {testutil::exampleProject(), randomProject(gen, 5, 3)};
    for (const ProjectRecord& rec : projects) {
        const int units = rec.header().AltNo() >= 2 ? rec.header().AltNo() : rec.header().SystNo();
        SCOPED_TRACE(units);
        const QString file = dir.filePath(QStringLiteral("bok.xlsx"));
        workbook::writeWorkbook(file, calculated(rec), {});
        const QJsonObject charts = probe({QStringLiteral("charts"), file});
        ASSERT_EQ(charts.size(), 1);
        const QJsonArray series = charts.begin()->toArray();
        ASSERT_EQ(series.size(), units);
        for (int k = 0; k < units; ++k)
            EXPECT_EQ(series[k].toObject().value("line").toString(),
                      QStringLiteral("%1")
                          .arg(rgbValue(unitColour(std::size_t(k))), 6, 16, QChar(u'0'))
                          .toUpper())
                << "unit " << k + 1;
    }
}

} // namespace
} // namespace lumora
