// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook's structure read back with openpyxl (no spreadsheet program): sheets, defined
// names, cached values, protection, shading and number formats.
#include "workbook/Workbook.h"
#include "WorkbookCheck.h"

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
        if (p.rec.header().AltNo() >= 2)
            sheets.append(QStringLiteral("Hjälpberäkningar"));
        EXPECT_EQ(s.value("sheets").toArray(), sheets);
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

} // namespace
} // namespace lumora
