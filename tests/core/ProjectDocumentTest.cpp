// SPDX-License-Identifier: GPL-3.0-or-later
// The open project as one object: its file with Lumora's own data, what a damaged or newer block
// leaves, the calculation with the data's lives, and the terms a project is analysed on.
#include "core/ProjectDocument.h"
#include "CoreTestUtil.h"
#include "core/AnalysisTerms.h"
#include "platform/testing/Doubles.h"

#include <QFile>
#include <QTemporaryDir>

using namespace lumora;

namespace {

// Each test gets a fresh temporary directory and a document holding the example project, so it can
// write a file, read it back and compare raw bytes without touching another test's files. The
// tests follow one layout: the fixed-size project record comes first, and Lumora's own data block
// follows only when there is something to keep. Expected bytes are built from the record plus a
// hand-written block, which lets damaged and newer blocks be tried without going through the
// document's own writer.
class ProjectDocumentFile : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        doc.record() = testutil::exampleProject();
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // A file that cannot be opened gives an empty array, so a failed write shows up as a mismatch
    // in the caller's comparison.
    static QByteArray readRaw(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // ASSERT_* needs a function returning void, and a failure leaves only this helper, not the
    // calling test. The file is closed when f goes out of scope, so the bytes are on disk before
    // the document reads them.
    static void writeRaw(const QString& p, const QByteArray& bytes) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    QTemporaryDir dir;
    ProjectDocument doc;
};

TEST_F(ProjectDocumentFile, SavedTermsAndLifeReadBackAndStampTheWrittenBytes) {
    doc.data().setAnalysis({20, 2.5, 0.05, 20.0});
    // A life above what the record's field can hold is kept twice: the record carries its limit
    // and the data block the true 100000 hours.
    doc.record().syst(1).setLampLife(kRecordLampLifeLimit);
    doc.data().setLampLife(1, 100000);
    doc.write(path("p.LM1"));
    const QByteArray file = readRaw(path("p.LM1"));
    EXPECT_EQ(file, doc.fileImage());
    EXPECT_EQ(doc.stamp(), contentStamp(file));
    // The data block must not disturb the record, which stays byte for byte at the start of the
    // file.
    EXPECT_EQ(
        file.left(kProjectRecordSize),
        QByteArray(reinterpret_cast<const char*>(doc.record().bytes().data()), kProjectRecordSize));

    ProjectDocument back;
    QString notice;
    ASSERT_TRUE(back.read(path("p.LM1"), &notice));
    EXPECT_TRUE(notice.isEmpty());
    EXPECT_EQ(back.record(), doc.record());
    EXPECT_EQ(back.data(), doc.data());
    EXPECT_EQ(back.data().analysis(), (AnalysisTerms{20, 2.5, 0.05, 20.0}));
    // Opening and saving again without a change has to give the identical file.
    EXPECT_EQ(back.fileImage(), file);
}

TEST_F(ProjectDocumentFile, WithoutDataTheFileIsTheRecordAlone) {
    doc.write(path("p.LM1"));
    EXPECT_EQ(readRaw(path("p.LM1")).size(), kProjectRecordSize);
}

TEST_F(ProjectDocumentFile, DamagedBlockIsToldOnceAndNothingOfItIsUsed) {
    doc.data().setLampLife(1, 80000); // what the document had before: replaced by the file's
    const QByteArray record(reinterpret_cast<const char*>(doc.record().bytes().data()),
                            kProjectRecordSize);
    // Only the block is damaged, so the read still succeeds and reports through the notice. The 20
    // years in the JSON make it visible if any of the block were taken over after all.
    writeRaw(path("d.LM1"), record + "LUMORA-DATA 1\n{\"analysis\": {\"years\": 20}}\nCRC32 0\n");
    QString notice;
    ASSERT_TRUE(doc.read(path("d.LM1"), &notice));
    EXPECT_TRUE(notice.startsWith("d.LM1\n"));
    EXPECT_TRUE(
        notice.contains("Lumoras egna uppgifter i filen kunde inte läsas och används inte"));
    // Covers both sources: neither the 80000 hours set before the read nor the 20 years from the
    // damaged block may remain.
    EXPECT_TRUE(doc.data().isEmpty());
    // The next save writes what the project has then: here no data, so the record alone.
    doc.write(path("d.LM1"));
    EXPECT_EQ(readRaw(path("d.LM1")), record);
}

TEST_F(ProjectDocumentFile, NewerBlockGoesBackAsItCame) {
    const QByteArray record(reinterpret_cast<const char*>(doc.record().bytes().data()),
                            kProjectRecordSize);
    const QByteArray newer = "LUMORA-DATA 2\n{\"rooms\": []}\nCRC32 00000000\n";
    writeRaw(path("n.LM1"), record + newer);
    QString notice;
    ASSERT_TRUE(doc.read(path("n.LM1"), &notice));
    EXPECT_FALSE(notice.isEmpty());
    // Saved under another name, so the comparison sees bytes the document wrote and not the input
    // file left as it was.
    doc.write(path("m.LM1"));
    EXPECT_EQ(readRaw(path("m.LM1")), record + newer);
    doc.clearData(); // a new project keeps nothing of it
    doc.write(path("m.LM1"));
    EXPECT_EQ(readRaw(path("m.LM1")), record);
}

TEST_F(ProjectDocumentFile, AFailedReadLeavesTheDocumentAsItWas) {
    doc.data().setLampLife(1, 80000);
    const ProjectRecord before = doc.record();
    // 100 bytes do not make a record, so unlike a damaged block this fails the whole read. The
    // reason comes through the third argument, and neither record nor data may be replaced before
    // the read is known to succeed.
    writeRaw(path("short.LM1"), QByteArray(100, 'x'));
    QString why;
    EXPECT_FALSE(doc.read(path("short.LM1"), nullptr, &why));
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(doc.record(), before);
    EXPECT_EQ(doc.data().lampLife(1), 80000);
}

TEST_F(ProjectDocumentFile, CalculationUsesTheKeptLife) {
    doc.record().syst(1).setLampLife(kRecordLampLifeLimit);
    doc.data().setLampLife(1, 100000);
    platform::testing::RecordingMessageBox msgs;
    ASSERT_TRUE(doc.calculate(msgs));
    const auto s = doc.record().syst(1);
    // Hours burnt per life times the cost of one replacement, for all lamps. Dividing by the
    // record's capped life instead of 100000 would make the cost too high.
    EXPECT_DOUBLE_EQ(s.LampCost(), s.BurningTime() * (s.LampPrice() + s.LampChange()) / 100000.0 *
                                       s.LumNo() * s.LampNo());
}

TEST(AnalysisTerms, DefaultsOfAProjectWithoutTermsOfItsOwn) {
    ProjectRecord rec = testutil::exampleProject(); // one system, written off over 20 years
    EXPECT_EQ(defaultAnalysisTerms(rec, 2.5, 0.05), (AnalysisTerms{20, 2.5, 0.05, 20.0}));
    // Values a project would refuse are not taken over.
    EXPECT_EQ(defaultAnalysisTerms(rec, 150, 11), (AnalysisTerms{20, 0.0, std::nullopt, 20.0}));
    // A price change of -50 % is accepted where 150 was replaced by 0, and a missing CO2 factor
    // stays missing.
    EXPECT_EQ(defaultAnalysisTerms(rec, -50, std::nullopt),
              (AnalysisTerms{20, -50.0, std::nullopt, 20.0}));
}

TEST(AnalysisTerms, OwnTermsWinAndANoFactorChoiceStays) {
    const AnalysisTerms defaults{25, 1.0, 0.04, 20.0};
    // A missing factor has two meanings. With years and price increase set it is a choice and
    // stays empty; with those unset too, as in the last case, the default 0.04 is filled in while
    // the project's own span of 10 is kept.
    const struct {
        const char* what;
        AnalysisTerms own, expected;
    } cases[] = {
        {"none of its own", {}, defaults},
        {"all of its own", {15, 3.0, 0.1, 30.0}, {15, 3.0, 0.1, 30.0}},
        {"set without a factor", {15, 3.0, std::nullopt, 30.0}, {15, 3.0, std::nullopt, 30.0}},
        {"only a span", {std::nullopt, std::nullopt, std::nullopt, 10.0}, {25, 1.0, 0.04, 10.0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(completedTerms(c.own, defaults), c.expected);
    }
    const LifeCycleOptions o = lifeCycleOptionsOf({15, 3.0, 0.1, 30.0});
    EXPECT_EQ(o.years, 15);
    EXPECT_EQ(o.escalation, 3.0);
    EXPECT_EQ(o.co2Factor, 0.1);
}

} // namespace
