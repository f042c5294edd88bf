// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report and Lumora's own data after the record: the project's terms are the defaults
// of the options, its light source life above 65 535 h is calculated with, json shows the
// block, and a block that cannot be used is named once while the record is reported on.
#include "CoreTestUtil.h"
#include "ReportRun.h"
#include "core/CostCalculation.h"
#include "core/ProjectData.h"
#include "platform/testing/Doubles.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumora;
using namespace lumora::reporttest;

namespace {

class ReportOwnData : public testing::Test {
protected:
    void SetUp() override {
        rec = testutil::exampleProject();
        rec.syst(1).setLampLife(kRecordLampLifeLimit);
        data.setLampLife(1, 100000);
        data.setAnalysis({20, 2.5, 0.05, 25.0});
    }
    QString file(const QByteArray& tail, const QString& name = QStringLiteral("p.LM1")) {
        const QString path = dir.filePath(name);
        writeProjectFile(path, rec, tail);
        return path;
    }
    ProjectRecord rec;
    ProjectData data;
    QTemporaryDir dir;
};

double lampCostWith(ProjectRecord rec, const LampLifeOverrides& lives) {
    platform::testing::RecordingMessageBox msgs;
    EXPECT_TRUE(calculateCosts(rec, msgs, lives));
    return rec.syst(1).LampCost();
}

TEST_F(ReportOwnData, JsonShowsTheBlockAndCalculatesWithItsLife) {
    const Outcome r = run({"json", file(dataBlockBytes(data))});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_TRUE(r.err.empty());
    const QJsonObject o = r.json();
    EXPECT_EQ(o["lumora"].toObject(), data.object());
    EXPECT_FALSE(o.contains("lumoraNotice"));
    const double cost = o["systems"].toArray()[0].toObject()["LampCost"].toDouble();
    EXPECT_DOUBLE_EQ(cost, lampCostWith(rec, lampLifeOverrides(rec, data)));
    // The record's 65 535 h alone would give another cost.
    EXPECT_NE(cost, lampCostWith(rec, {}));
}

TEST_F(ReportOwnData, ProjectsTermsAreTheDefaultsAndOptionsOverrideThem) {
    const QString path = file(dataBlockBytes(data));
    const QJsonObject own = run({"lcc", path, "--json"}).json();
    EXPECT_EQ(own["years"].toInt(), 20);
    EXPECT_DOUBLE_EQ(own["escalation"].toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(own["co2Factor"].toDouble(), 0.05);
    const QJsonObject given = run({"lcc", path, "--json", "--years", "30", "--co2", "0,1"}).json();
    EXPECT_EQ(given["years"].toInt(), 30);
    EXPECT_DOUBLE_EQ(given["escalation"].toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(given["co2Factor"].toDouble(), 0.1);
    EXPECT_DOUBLE_EQ(run({"sensitivity", path, "--json"}).json()["span"].toDouble(), 25);
    EXPECT_DOUBLE_EQ(run({"sensitivity", path, "--json", "--span", "10"}).json()["span"].toDouble(),
                     10);
    EXPECT_EQ(run({"overview", path, "--json"}).json()["years"].toInt(), 20);
}

TEST_F(ReportOwnData, WithoutABlockTheDefaultsAreTheOldOnes) {
    const QString path = file({});
    const Outcome r = run({"json", path});
    EXPECT_TRUE(r.json()["lumora"].isNull());
    EXPECT_FALSE(r.json().contains("lumoraNotice"));
    const QJsonObject lcc = run({"lcc", path, "--json"}).json();
    EXPECT_EQ(lcc["years"].toInt(), longestWriteOff(rec));
    EXPECT_DOUBLE_EQ(lcc["escalation"].toDouble(), 0);
    EXPECT_TRUE(lcc["co2Factor"].isNull());
}

// A damaged block (here a wrong checksum): json names the reason under lumoraNotice; the other
// commands say it once on standard error and report on the record alone.
TEST_F(ReportOwnData, UnusableBlockIsNamedOnceAndTheRecordIsUsed) {
    QByteArray block = dataBlockBytes(data);
    block[block.indexOf("CRC32 ") + 6] = block[block.indexOf("CRC32 ") + 6] == 'A' ? 'B' : 'A';
    const QString path = file(block, QStringLiteral("skadad.LM1"));
    const Outcome json = run({"json", path});
    ASSERT_EQ(json.code, 0);
    EXPECT_TRUE(json.err.empty());
    EXPECT_TRUE(json.json()["lumora"].isNull());
    const QString notice = json.json()["lumoraNotice"].toString();
    EXPECT_TRUE(notice.startsWith(
        QStringLiteral("Lumoras egna uppgifter i filen kunde inte läsas och används inte: ")))
        << notice.toStdString();
    EXPECT_DOUBLE_EQ(json.json()["systems"].toArray()[0].toObject()["LampCost"].toDouble(),
                     lampCostWith(rec, {}));

    const Outcome lcc = run({"lcc", path, "--json"});
    ASSERT_EQ(lcc.code, 0);
    const QString err = QString::fromStdString(lcc.err);
    EXPECT_EQ(err.count(QStringLiteral("Lumoras egna uppgifter")), 1) << lcc.err;
    EXPECT_TRUE(err.contains(QStringLiteral("skadad.LM1"))) << lcc.err;
    EXPECT_EQ(lcc.json()["years"].toInt(), longestWriteOff(rec));
}

} // namespace
