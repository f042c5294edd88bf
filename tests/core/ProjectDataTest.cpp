// SPDX-License-Identifier: GPL-3.0-or-later
// Lumora's own data after the record: the block's exact layout, its round trip with keys this
// version does not know, and every kind of damaged block, which never costs the record.
#include "core/ProjectData.h"
#include "core/ProjectRecord.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lumora;

namespace {

// Wraps the given JSON in a complete block whose CRC matches, so a test can hand the reader wrong
// contents and know that the refusal comes from the contents and not from the CRC. The CRC covers
// the JSON bytes alone, without the signature line or the line break before CRC32. It is written
// as eight upper-case hex digits, padded with zeros: 0x1A2B becomes 00001A2B.
QByteArray block(const QByteArray& json, int version = 1) {
    return "LUMORA-DATA " + QByteArray::number(version) + '\n' + json + "\nCRC32 " +
           QByteArray::number(crc32Of(json), 16).toUpper().rightJustified(8, '0') + '\n';
}

// System 2 is set before system 1 on purpose for the layout test, which expects the written list
// to start with system 1. The lamp life lies above 65535, a value the reader refuses.
ProjectData fullData() {
    ProjectData data;
    data.setAnalysis({20, 2.5, 0.05, 20.0});
    data.setLampLife(2, 100000);
    data.setPhotometricFile(1, PhotometricSource{"armatur.ldt", "EULUMDAT", "Ljusfabriken AB",
                                                 "Panel 600", "LP-600-40", "2027-01-05"});
    return data;
}

// The other tests call crc32Of both to build and to check a block, so an error in the algorithm
// would cancel out there. This fixed value ties it to the standard.
TEST(DataBlock, CrcIsZlibs) {
    // The check value every CRC-32 (IEEE, as zlib's crc32) gives for "123456789".
    EXPECT_EQ(crc32Of("123456789"), 0xCBF43926u);
}

TEST(DataBlock, LayoutIsSignatureJsonAndCrcLine) {
    const QByteArray bytes = dataBlockBytes(fullData());
    ASSERT_TRUE(bytes.startsWith("LUMORA-DATA 1\n"));
    // The search runs from the end and finds the line break before CRC32. That break belongs to
    // the frame, so it is left out of the JSON that is summed; the 14 below is the length of the
    // signature line with its line break.
    const qsizetype crcAt = bytes.lastIndexOf("\nCRC32 ");
    ASSERT_GT(crcAt, 0);
    const QByteArray json = bytes.mid(14, crcAt - 14);
    // Comparing everything from the CRC line to the end also shows that nothing follows its line
    // break.
    EXPECT_EQ(bytes.mid(crcAt),
              "\nCRC32 " + QByteArray::number(crc32Of(json), 16).toUpper().rightJustified(8, '0') +
                  '\n');
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(o["analysis"]["years"].toInt(), 20);
    EXPECT_EQ(o["analysis"]["co2Factor"].toDouble(), 0.05);
    // The list is ordered by system number: system 1 comes first although fullData set system 2
    // before it.
    EXPECT_EQ(o["systems"][0]["system"].toInt(), 1);
    EXPECT_EQ(o["systems"][0]["photometricFile"]["catalogue"].toString(), "LP-600-40");
    EXPECT_EQ(o["systems"][1]["lampLife"].toInt(), 100000);
}

TEST(DataBlock, EmptyDataWritesNoBlock) {
    EXPECT_TRUE(dataBlockBytes(ProjectData()).isEmpty());
    ProjectData data;
    data.setLampLife(1, 80000);
    data.setLampLife(1, std::nullopt); // taken back: nothing of the system is left
    EXPECT_TRUE(data.isEmpty());
    // No bytes at all, rather than a block around an empty object, so that a project without such
    // data is saved as the record alone.
    EXPECT_TRUE(dataBlockBytes(data).isEmpty());
}

// The JSON has one unknown key at each of four levels: extra at the top, future in the analysis,
// light in a system and checksum in its photometric file. All four must survive being read,
// changed and written.
TEST(DataBlock, RoundTripKeepsUnknownKeysAtEveryLevel) {
    const QByteArray json = R"({"analysis": {"years": 15, "future": [1, 2]},
        "extra": {"a": "b"},
        "systems": [{"system": 2, "lampLife": 70000, "light": 1200,
                     "photometricFile": {"name": "x.ies", "checksum": "ab"}}]})";
    const DataBlockReading first = readDataBlock(block(json), 3);
    ASSERT_EQ(first.kind, DataBlockReading::Kind::Read) << first.reason.toStdString();
    ProjectData data = first.data;
    EXPECT_EQ(data.analysis().years, 15);
    EXPECT_EQ(data.lampLife(2), 70000);
    EXPECT_EQ(data.photometricFile(2)->name, "x.ies");
    // A change of a known key leaves the unknown ones beside it.
    data.setLampLife(2, 90000);
    // Replaces the named file but must leave the checksum beside it, so the setter has to update
    // the stored object and not put a new one in its place.
    data.setPhotometricFile(2, PhotometricSource{"y.ies", "IES", {}, {}, {}, {}});
    const DataBlockReading second = readDataBlock(dataBlockBytes(data), 3);
    ASSERT_EQ(second.kind, DataBlockReading::Kind::Read);
    const QJsonObject o = second.data.object();
    EXPECT_EQ(o["extra"]["a"].toString(), "b");
    EXPECT_EQ(o["analysis"]["future"].toArray().size(), 2);
    EXPECT_EQ(o["systems"][0]["light"].toInt(), 1200);
    EXPECT_EQ(o["systems"][0]["photometricFile"]["checksum"].toString(), "ab");
    EXPECT_EQ(second.data.lampLife(2), 90000);
    EXPECT_EQ(second.data.photometricFile(2)->name, "y.ies");
}

// The signature must match exactly, hyphen and capitals included. Without it the bytes after the
// record are taken as foreign and give no notice, whereas a right signature with a bad version
// number counts as damaged.
TEST(DataBlock, WhatIsNoBlockOfOursIsIgnoredWithoutAWord) {
    for (const QByteArray& tail :
         {QByteArray(), QByteArray("\x1a"), QByteArray(300, '\0'),
          QByteArray("LUMORA DATA 1\n{}\n"), QByteArray("lumora-data 1")}) {
        const DataBlockReading r = readDataBlock(tail, 6);
        EXPECT_EQ(r.kind, DataBlockReading::Kind::None);
        EXPECT_TRUE(dataBlockNotice("a.LM1", r).isEmpty());
    }
}

TEST(DataBlock, DamagedBlocksAreRefusedWithAReason) {
    const QByteArray good = R"({"analysis": {"years": 20}})";
    QByteArray badCrc = block(good);
    // The last byte is the line break, so size - 2 is the last CRC digit. It is swapped for
    // another valid hex digit, which leaves the line well formed and the sum alone wrong.
    badCrc[badCrc.size() - 2] = badCrc.at(badCrc.size() - 2) == '0' ? '1' : '0';
    const struct {
        const char* what;
        QByteArray tail;
        // The number of systems the record states, which bounds the system numbers a block may
        // use: with 2, system 3 is refused. The last case has a valid system 1 and fails through
        // the count of -4.
        int systems;
    } cases[] = {
        {"cut short", block(good).chopped(5), 2},
        {"no CRC line", "LUMORA-DATA 1\n" + good + '\n', 2},
        {"wrong CRC", badCrc, 2},
        {"CRC not hex digits", "LUMORA-DATA 1\n{}\nCRC32 zzzzzzzz\n", 2},
        {"CRC of seven digits", "LUMORA-DATA 1\n{}\nCRC32 1234567\n", 2},
        {"a byte after the CRC line", block(good) + 'x', 2},
        {"no version number", "LUMORA-DATA x\n" + good, 2},
        {"not JSON", block("{\"analysis\": "), 2},
        {"not an object", block("[1, 2]"), 2},
        {"too large", block("{\"pad\": \"" + QByteArray(kMaxDataBlockSize, 'a') + "\"}"), 2},
        {"years 0", block(R"({"analysis": {"years": 0}})"), 2},
        {"years 101", block(R"({"analysis": {"years": 101}})"), 2},
        {"years not whole", block(R"({"analysis": {"years": 12.5}})"), 2},
        {"years a text", block(R"({"analysis": {"years": "20"}})"), 2},
        {"escalation -51", block(R"({"analysis": {"escalation": -51}})"), 2},
        {"co2Factor 11", block(R"({"analysis": {"co2Factor": 11}})"), 2},
        {"span 0.5", block(R"({"analysis": {"span": 0.5}})"), 2},
        {"span 91", block(R"({"analysis": {"span": 91}})"), 2},
        {"infinite", block(R"({"analysis": {"escalation": 1e999}})"), 2},
        {"analysis not an object", block(R"({"analysis": 3})"), 2},
        {"lampLife 65535", block(R"({"systems": [{"system": 1, "lampLife": 65535}]})"), 2},
        {"lampLife 1000001", block(R"({"systems": [{"system": 1, "lampLife": 1000001}]})"), 2},
        {"system above SystNo", block(R"({"systems": [{"system": 3, "lampLife": 70000}]})"), 2},
        {"system 0", block(R"({"systems": [{"system": 0}]})"), 2},
        {"system twice", block(R"({"systems": [{"system": 1}, {"system": 1}]})"), 2},
        {"system missing", block(R"({"systems": [{"lampLife": 70000}]})"), 2},
        {"systems not a list", block(R"({"systems": {"system": 1}})"), 2},
        {"file name a number", block(R"({"systems": [{"system": 1, "photometricFile":
                                         {"name": 5}}]})"),
         2},
        {"unknown room group", block(R"({"systems": [{"system": 1, "room": {"group": "KYRKA"}}]})"),
         2},
        {"room type without a control",
         block(R"({"systems": [{"system": 1, "room": {"group": "SKOLOR", "type": "Klassrum"}}]})"),
         2},
        {"room type of another group", block(R"({"systems": [{"system": 1, "room":
            {"group": "KONTOR", "type": "Klassrum", "control": "manual"}}]})"),
         2},
        {"unknown control", block(R"({"systems": [{"system": 1, "room": {"control": "dimmer"}}]})"),
         2},
        {"area 0.05", block(R"({"systems": [{"system": 1, "room": {"area": 0.05}}]})"), 2},
        {"standby 101 W", block(R"({"systems": [{"system": 1, "room": {"standbyPower": 101}}]})"),
         2},
        {"emergency -1 W", block(R"({"systems": [{"system": 1, "room": {"emergencyPower": -1}}]})"),
         2},
        {"unknown building kind", block(R"({"analysis": {"buildingKind": "sjukhus"}})"), 2},
        {"record's SystNo damaged", block(R"({"systems": [{"system": 1}]})"), -4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const DataBlockReading r = readDataBlock(c.tail, c.systems);
        // Cases built by block() unchanged carry a correct CRC, so they reach the checks of size,
        // JSON or values. One bad value discards the whole block, including any valid values
        // beside it.
        EXPECT_EQ(r.kind, DataBlockReading::Kind::Damaged);
        EXPECT_FALSE(r.reason.isEmpty());
        EXPECT_TRUE(r.data.isEmpty()); // nothing of it is used
        EXPECT_TRUE(dataBlockNotice("a.LM1", r)
                        .contains("Lumoras egna uppgifter i filen kunde inte läsas och används "
                                  "inte: " +
                                  r.reason));
    }
}

TEST(DataBlock, RoomAndBuildingKindReadBack) {
    ProjectData data;
    // The three texts have to fit together: a type is refused without a control, or when it
    // belongs to another group.
    const RoomInput room{"SKOLOR", "Klassrum", "presence", 60.5, 0.3, 1.0};
    data.setRoom(2, room);
    data.setBuildingKind("skola");
    const DataBlockReading r = readDataBlock(dataBlockBytes(data), 2);
    ASSERT_EQ(r.kind, DataBlockReading::Kind::Read) << r.reason.toStdString();
    EXPECT_EQ(r.data.room(2), room);
    EXPECT_EQ(r.data.buildingKind(), "skola");
    // System 1 was given nothing, so it has no room, even though system 2 has one.
    EXPECT_FALSE(r.data.room(1));
    // A room of area alone is a room too.
    data.setRoom(1, RoomInput{{}, {}, {}, 12.0, {}, {}});
    EXPECT_EQ(readDataBlock(dataBlockBytes(data), 2).data.room(1)->area, 12.0);
}

// The JSON may hold line breaks of its own, so its end is found by the CRC line and not by the
// first line break. The sum covers those inner breaks too.
TEST(DataBlock, JsonOverSeveralLinesIsRead) {
    const QByteArray json = "{\n  \"analysis\": {\n    \"years\": 30\n  }\n}";
    const DataBlockReading r = readDataBlock(block(json), 1);
    ASSERT_EQ(r.kind, DataBlockReading::Kind::Read);
    EXPECT_EQ(r.data.analysis().years, 30);
}

// The version has to be judged before anything else: this block has neither JSON nor a CRC line
// and would otherwise count as damaged. It is kept whole, signature line included, and the user is
// told.
TEST(DataBlock, NewerVersionIsKeptUnread) {
    const QByteArray newer = "LUMORA-DATA 2\nwhatever a later Lumora writes\n\x01\x02";
    const DataBlockReading r = readDataBlock(newer, 6);
    EXPECT_EQ(r.kind, DataBlockReading::Kind::Newer);
    EXPECT_EQ(r.keptBlock, newer);
    EXPECT_TRUE(r.data.isEmpty());
    EXPECT_FALSE(dataBlockNotice("a.LM1", r).isEmpty());
}

// Each test gets a new fixture, and so its own temporary folder, which is removed with it, and its
// own record.
class ProjectFileWithData : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // The fill must come first, since it would overwrite SystNo. The non-zero pattern makes
        // bytes that are lost or zeroed on the way show up in the comparisons.
        rec.bytes().fill(0x33);
        rec.header().setSystNo(2);
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // A file that can't be opened gives an empty array, which then fails the comparison with the
    // record's bytes.
    static QByteArray readRaw(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Returns nothing because the ASSERT macros need a void function. A failed one leaves this
    // helper only; the calling test goes on.
    static void writeRaw(const QString& p, const QByteArray& bytes) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // The size is given explicitly, so a zero byte in the record does not end the copy.
    QByteArray recordBytes() const {
        return QByteArray(reinterpret_cast<const char*>(rec.bytes().data()), kProjectRecordSize);
    }
    QTemporaryDir dir;
    ProjectRecord rec;
};

TEST_F(ProjectFileWithData, BlockFollowsTheRecordAndReadsBack) {
    const ProjectData data = fullData();
    writeProjectFile(path("a.LM1"), rec, dataBlockBytes(data));
    const QByteArray file = readRaw(path("a.LM1"));
    // The block starts directly at kProjectRecordSize, with no separator between it and the
    // record.
    EXPECT_EQ(file.left(kProjectRecordSize), recordBytes());
    EXPECT_EQ(file.mid(kProjectRecordSize), dataBlockBytes(data));

    ProjectRecord back;
    DataBlockReading own;
    ASSERT_TRUE(readProjectFile(path("a.LM1"), back, nullptr, &own));
    EXPECT_EQ(back, rec);
    ASSERT_EQ(own.kind, DataBlockReading::Kind::Read);
    EXPECT_EQ(own.data, data);
    EXPECT_EQ(own.data.analysis(), (AnalysisTerms{20, 2.5, 0.05, 20.0}));
}

TEST_F(ProjectFileWithData, NoDataIsTheRecordAloneByteForByte) {
    writeProjectFile(path("a.LM1"), rec, dataBlockBytes(ProjectData()));
    EXPECT_EQ(readRaw(path("a.LM1")), recordBytes());
}

// The function must return true and give the record back intact while the block is reported as
// damaged. The tails cover a value out of range under a correct CRC, a missing final line break
// and a block beyond the size limit.
TEST_F(ProjectFileWithData, DamagedOrOversizedBlockNeverCostsTheRecord) {
    const QByteArray tails[] = {
        block(R"({"analysis": {"years": 500}})"),
        block("{}").chopped(1),
        // Larger than the largest project file: the record still opens.
        "LUMORA-DATA 1\n" + QByteArray(kMaxDataBlockSize + 100, ' '),
    };
    for (const QByteArray& tail : tails) {
        writeRaw(path("d.LM1"), recordBytes() + tail);
        // Declared inside the loop so that nothing read in one round can pass for the result of
        // the next.
        ProjectRecord back;
        DataBlockReading own;
        ASSERT_TRUE(readProjectFile(path("d.LM1"), back, nullptr, &own));
        EXPECT_EQ(back, rec);
        EXPECT_EQ(own.kind, DataBlockReading::Kind::Damaged);
        EXPECT_TRUE(own.data.isEmpty());
    }
}

// Counterpart to the oversized block above: there the signature lets the record open, here the
// same kind of excess without a signature makes the whole file refused. The limit itself,
// kMaxDataBlockSize bytes after the record, is still accepted.
TEST_F(ProjectFileWithData, AHugeFileWithoutABlockIsStillNoProjectFile) {
    writeRaw(path("h.LM1"), recordBytes() + QByteArray(kMaxDataBlockSize + 10, 'x'));
    ProjectRecord back;
    EXPECT_FALSE(readProjectFile(path("h.LM1"), back));
    // Up to the largest block it is a record with bytes after it, as any long file is.
    writeRaw(path("l.LM1"), recordBytes() + QByteArray(kMaxDataBlockSize, 'x'));
    DataBlockReading own;
    EXPECT_TRUE(readProjectFile(path("l.LM1"), back, nullptr, &own));
    EXPECT_EQ(own.kind, DataBlockReading::Kind::None);
}

TEST_F(ProjectFileWithData, NewerBlockIsWrittenBackUnchanged) {
    const QByteArray newer = "LUMORA-DATA 7\n{\"new\": true}\nSHA256 ...\n";
    writeRaw(path("n.LM1"), recordBytes() + newer);
    ProjectRecord back;
    DataBlockReading own;
    ASSERT_TRUE(readProjectFile(path("n.LM1"), back, nullptr, &own));
    ASSERT_EQ(own.kind, DataBlockReading::Kind::Newer);
    // The kept bytes are passed on as they were read. Building the block from own.data would lose
    // it, since the data of a newer block is empty and gives no block.
    writeProjectFile(path("m.LM1"), back, own.keptBlock);
    EXPECT_EQ(readRaw(path("m.LM1")), recordBytes() + newer);
}

} // namespace
