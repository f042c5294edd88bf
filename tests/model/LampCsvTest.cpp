// SPDX-License-Identifier: GPL-3.0-or-later
// The light source database as CSV: the text written, the rows refused, and the round trip.
#include "model/LampCsv.h"
#include "model/LampList.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <sys/stat.h>

using namespace lumora;

namespace {

// Exercises the light source list as CSV: lampsToCsv writes a list as text, lampsFromCsv reads
// text into a list or into refusals with line and reason, and readLampCsvFile fetches a file's
// bytes within a size limit. A list written and read back must match entry for entry, down to the
// bits of its numbers. Reading accepts more than writing produces, such as decimal commas and a
// list without the flux column. It is also all or nothing, since one refused row leaves the list
// empty, so ok() is asked before the entries are used.
LampItem lamp(const QString& type, double power, double price, int life, double ballast,
              int flux = 0) {
    LampItem item;
    item.Flux = flux;
    item.Type = type;
    item.Power = power;
    item.Price = price;
    item.Life = life;
    item.Ballast = ballast;
    return item;
}

// Comparing with == would take 0.0 and -0.0 as equal and miss a lost sign.
bool sameBits(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void expectSameEntries(const LampList& got, const LampList& want) {
    // A fatal check here leaves this helper but not the calling test. It keeps the loop from
    // asking the shorter list for entries it does not have.
    ASSERT_EQ(got.count(), want.count());
    for (int i = 0; i < want.count(); ++i) {
        SCOPED_TRACE(i);
        const LampItem& g = got.item(i);
        const LampItem& w = want.item(i);
        EXPECT_EQ(g.Type, w.Type);
        EXPECT_TRUE(sameBits(g.Power, w.Power)) << g.Power << " " << w.Power;
        EXPECT_TRUE(sameBits(g.Price, w.Price)) << g.Price << " " << w.Price;
        EXPECT_TRUE(sameBits(g.Ballast, w.Ballast)) << g.Ballast << " " << w.Ballast;
        EXPECT_EQ(g.Life, w.Life);
        EXPECT_EQ(g.Flux, w.Flux);
    }
}

// The text has just enough digits to read back as the same double: one for 0.1, sixteen for a
// third. The sign of a negative zero is kept, and infinity has a text of its own.
TEST(LampCsv, NumbersInTheirShortestExactForm) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{18, "18"},
                 {12.5, "12.5"},
                 {0.1, "0.1"},
                 {1.0 / 3, "0.3333333333333333"},
                 {1e300, "1e+300"},
                 {123456789, "123456789"},
                 {-0.0, "-0"},
                 {5e-324, "5e-324"},
                 {std::numeric_limits<double>::infinity(), "inf"}};
    for (const auto& c : cases)
        EXPECT_EQ(shortestNumberText(c.value), QString::fromLatin1(c.text));
}

TEST(LampCsv, WritesHeaderAndOneRowAnEntryQuotingOnlyWhatNeedsIt) {
    LampList list;
    list.append(lamp(QStringLiteral("T8 58W/840"), 58, 45.5, 15000, 12, 5200));
    // The semicolon and the quotation marks both call for quoting, and each inner quotation mark
    // is doubled. A flux of 0 means none and is written as an empty cell, while a price or ballast
    // of 0 is written as 0.
    list.append(lamp(QStringLiteral("Lysrör; \"HF\""), 0.1, 0, 65535, 0));
    // The line break inside the type is kept as it is, though rows end with a bare line feed.
    list.append(lamp(QStringLiteral("två\r\nrader"), 1, 2, 3, 4));
    list.append(lamp(QStringLiteral("LED-modul"), 40, 900, 100000, 0, 4400));
    EXPECT_EQ(lampsToCsv(list), QByteArray("Typ;Effekt;Pris;Livslängd;Egenförbrukning;Ljusflöde\n"
                                           "T8 58W/840;58;45.5;15000;12;5200\n"
                                           "\"Lysrör; \"\"HF\"\"\";0.1;0;65535;0;\n"
                                           "\"två\r\nrader\";1;2;3;4;\n"
                                           "LED-modul;40;900;100000;0;4400\n"));
    EXPECT_EQ(lampsToCsv(LampList()),
              QByteArray("Typ;Effekt;Pris;Livslängd;Egenförbrukning;Ljusflöde\n"));
}

// A type a spreadsheet would run as a formula is written after an apostrophe, as is one that
// starts with an apostrophe itself; reading takes exactly one apostrophe off.
TEST(LampCsv, TypesASpreadsheetWouldRunAreWrittenAsTextAndReadBack) {
    // Marking and quoting are separate steps. A leading tab gets just the apostrophe, a leading
    // carriage return gets the apostrophe and quotes as well. An equals sign further in, or after
    // a blank, needs no mark. The type that starts with its own apostrophe gets a second one, or
    // reading would take away the real one.
    const struct {
        const char* type;
        const char* cell;
    } cases[] = {{"=1+1", "'=1+1"},
                 {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
                 {"+46 lampa", "'+46 lampa"},
                 {"-T8", "'-T8"},
                 {"@SUM(A1)", "'@SUM(A1)"},
                 {"\tT5", "'\tT5"},
                 {"\rT5", "\"'\rT5\""},
                 {"'Retro' T8", "''Retro' T8"},
                 {"T8 = T5 + 1", "T8 = T5 + 1"},
                 {" =1", " =1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        LampList list;
        list.append(lamp(QString::fromUtf8(c.type), 1, 2, 3, 4));
        const QByteArray csv = lampsToCsv(list);
        // Cuts off the header to compare the single row.
        EXPECT_EQ(csv.mid(csv.indexOf('\n') + 1), QByteArray(c.cell) + ";1;2;3;4;\n");
        const LampCsvReading r = lampsFromCsv(csv);
        ASSERT_TRUE(r.ok()) << r.refusals.front().reason.toStdString();
        expectSameEntries(r.list, list);
    }
    // Thirty characters after the apostrophe still fit.
    const QByteArray full = "Typ;Effekt;Pris;Livslängd;Egenförbrukning\n"
                            "'=23456789012345678901234567890;1;2;3;4\n";
    // The cell holds 31 characters, one more than a type may have, so the length must be counted
    // after the apostrophe is taken off.
    const LampCsvReading r = lampsFromCsv(full);
    ASSERT_TRUE(r.ok()) << r.refusals.front().reason.toStdString();
    EXPECT_EQ(r.list.item(0).Type, QStringLiteral("=23456789012345678901234567890"));
}

TEST(LampCsv, ReadsWhatSpreadsheetsWrite) {
    // Byte order mark, header in other letter case, CRLF, a blank line, a decimal comma,
    // blanks around numbers, a quoted type over two lines.
    const QByteArray csv = "\xEF\xBB\xBFTYP;effekt;PRIS;LIVSLÄNGD;egenförbrukning\r\n"
                           "T8 36W;36;40,5;15000;9\r\n"
                           "\r\n"
                           "\"Två\r\nrader\"; 18 ;\t35\t;8000;0.5\r\n";
    // A line break ends a row outside quotes but belongs to the type inside them, so the last row
    // covers two lines of the text.
    const LampCsvReading r = lampsFromCsv(csv);
    ASSERT_TRUE(r.ok()) << r.refusals.front().line << r.refusals.front().reason.toStdString();
    LampList want;
    want.append(lamp(QStringLiteral("T8 36W"), 36, 40.5, 15000, 9));
    want.append(lamp(QStringLiteral("Två\r\nrader"), 18, 35, 8000, 0.5));
    expectSameEntries(r.list, want);
    // Only the header: an empty database.
    EXPECT_TRUE(lampsFromCsv("Typ;Effekt;Pris;Livslängd;Egenförbrukning").ok());
}

// A list of six columns gives each entry its flux (an empty cell: none); one of the five
// columns written before the flux still reads, every entry without one.
TEST(LampCsv, FluxColumnIsReadAndMayBeLeftOut) {
    // The header decides how many cells a row must have. The last flux cell holds just a blank,
    // which counts as empty.
    const LampCsvReading six = lampsFromCsv("Typ;Effekt;Pris;Livslängd;Egenförbrukning;Ljusflöde\n"
                                            "T8 36W;36;40;15000;9;3350\n"
                                            "LED;40;900;100000;0; \n");
    ASSERT_TRUE(six.ok()) << six.refusals.front().reason.toStdString();
    LampList want;
    want.append(lamp(QStringLiteral("T8 36W"), 36, 40, 15000, 9, 3350));
    want.append(lamp(QStringLiteral("LED"), 40, 900, 100000, 0));
    expectSameEntries(six.list, want);
    const LampCsvReading five = lampsFromCsv("Typ;Effekt;Pris;Livslängd;Egenförbrukning\n"
                                             "T8 36W;36;40;15000;9\n");
    ASSERT_TRUE(five.ok());
    EXPECT_EQ(five.list.item(0).Flux, 0);
    // A five-column list keeps five columns a row.
    const LampCsvReading mixed =
        lampsFromCsv("Typ;Effekt;Pris;Livslängd;Egenförbrukning\nT8;36;40;15000;9;3350\n");
    // A sixth cell under a five-column header is refused rather than dropped, so a flux is not
    // lost unnoticed.
    ASSERT_EQ(mixed.refusals.size(), 1u);
    EXPECT_EQ(mixed.refusals[0].reason, QStringLiteral("5 kolumner väntades, 6 hittades"));
}

TEST(LampCsv, RefusesEachBadRowWithItsLineAndReason) {
    // A list of Lumora's before the flux, five columns a row; the flux column's own refusals
    // come last, with the header that names it.
    const QByteArray header = "Typ;Effekt;Pris;Livslängd;Egenförbrukning\n";
    const struct {
        QByteArray rows; // after the header
        int line;
        const char* reason;
    } cases[] = {
        {"A;1;2;3\n", 2, "5 kolumner väntades, 4 hittades"},
        {"A;1;2;3;4;5\n", 2, "5 kolumner väntades, 6 hittades"},
        {"A;1;;3;4\n", 2, "Pris saknas"},
        {"A;1;2;;4\n", 2, "Livslängd saknas"},
        {"A;1;2;3; \n", 2, "Egenförbrukning saknas"},
        {"A;x;2;3;4\n", 2, "Effekt 'x' är inget tal"},
        {"A;1.2.3;2;3;4\n", 2, "Effekt '1.2.3' är inget tal"},
        {"A;1;2 kr;3;4\n", 2, "Pris '2 kr' är inget tal"},
        {"A;1;1e999;3;4\n", 2, "Pris '1e999' är inget tal"},
        {"A;1;2;3;1 000\n", 2, "Egenförbrukning '1 000' är inget tal"},
        {"A;1;2;1000001;4\n", 2, "Livslängd 1000001 ligger utanför 0..1000000"},
        {"A;1;2;-1;4\n", 2, "Livslängd -1 ligger utanför 0..1000000"},
        {"A;1;2;99999999999999999999999;4\n", 2,
         "Livslängd 99999999999999999999999 ligger utanför 0..1000000"},
        {"A;1;2;1.5;4\n", 2, "Livslängd '1.5' är inget heltal"},
        {"1234567890123456789012345678901;1;2;3;4\n", 2, "Typ har 31 tecken, högst 30 ryms"},
        {"Żarówka;1;2;3;4\n", 2,
         "Typ 'Żarówka' har ett tecken som ljuskällefilen inte kan "
         "lagra (Windows-1252)"},
        {"L\xFF;1;2;3;4\n", 2, "Typ är inte giltig UTF-8"},
        {"\"open;1;2;3;4\n", 2, "en citerad text avslutas inte"},
        {"\"A\"x;1;2;3;4\n", 2, "text efter ett avslutande citattecken"},
        {"\"två\nrader\";1;2;3;4\nB;1;2;3\n", 4, "5 kolumner väntades, 4 hittades"},
        {"A;1;2;3;4\r\n\r\nB;1;2;3;x\r\n", 4, "Egenförbrukning 'x' är inget tal"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows.toStdString());
        const LampCsvReading r = lampsFromCsv(header + c.rows);
        // Exactly one refusal is expected, and the fatal check guards the indexing below.
        ASSERT_EQ(r.refusals.size(), 1u);
        EXPECT_EQ(r.refusals[0].line, c.line);
        EXPECT_EQ(r.refusals[0].reason, QString::fromUtf8(c.reason));
        EXPECT_EQ(r.list.count(), 0); // nothing to store once anything is refused
    }
    const QByteArray withFlux = "Typ;Effekt;Pris;Livslängd;Egenförbrukning;Ljusflöde\n";
    // Once the header names the flux, the cell must be there, though it may be empty: four
    // semicolons are refused where five with nothing after the last would pass. The flux has a
    // limit of its own, and 10000001 is one above it.
    const struct {
        QByteArray row;
        const char* reason;
    } fluxCases[] = {
        {"A;1;2;3;4;x\n", "Ljusflöde 'x' är inget heltal"},
        {"A;1;2;3;4;3350.5\n", "Ljusflöde '3350.5' är inget heltal"},
        {"A;1;2;3;4;10000001\n", "Ljusflöde 10000001 ligger utanför 0..10000000"},
        {"A;1;2;3;4\n", "6 kolumner väntades, 5 hittades"},
    };
    for (const auto& c : fluxCases) {
        SCOPED_TRACE(c.row.toStdString());
        const LampCsvReading r = lampsFromCsv(withFlux + c.row);
        ASSERT_EQ(r.refusals.size(), 1u);
        EXPECT_EQ(r.refusals[0].reason, QString::fromUtf8(c.reason));
    }
}

TEST(LampCsv, RefusesAMissingHeaderAndReportsEveryProblem) {
    const LampCsvReading noHeader = lampsFromCsv("T8;1;2;3;4\n");
    ASSERT_EQ(noHeader.refusals.size(), 1u);
    EXPECT_EQ(noHeader.refusals[0].line, 1);
    EXPECT_TRUE(noHeader.refusals[0].reason.startsWith("första raden måste vara rubrikraden"));
    // An empty text lacks the header as well and is not taken as an empty database.
    EXPECT_EQ(lampsFromCsv(QByteArray()).refusals.size(), 1u);

    const LampCsvReading many = lampsFromCsv("Typ;Effekt;Pris;Livslängd;Egenförbrukning\n"
                                             "ok;1;2;3;4\n"
                                             ";x;2;1000001;4\n"
                                             "B;1\n");
    ASSERT_EQ(many.refusals.size(), 3u);
    EXPECT_EQ(many.refusals[0].line, 3);
    EXPECT_EQ(many.refusals[1].line, 3);
    EXPECT_EQ(many.refusals[2].line, 4);
}

TEST(LampCsv, RandomDatabasesComeBackEntryForEntry) {
    // A fixed seed gives the same sequence of numbers on each run, so a failure can be repeated.
    std::mt19937_64 random(20261215);
    // Code page 1252 letters only, with the ones the CSV must quote or mark as text and some
    // blanks.
    const QString letters = QStringLiteral(" ;\"\r\n\t,.-=+@'abcxyzABCXYZ0123456789åäöÅÄÖé€™…");
    // Random bits reach infinities, negative values and the very small and very large numbers that
    // a plain range would seldom give.
    auto anyDouble = [&] {
        for (;;) {
            const std::uint64_t bits = random();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            if (!std::isnan(d)) // a NaN keeps being NaN but not its payload
                return d;
        }
    };
    // A whole number below a million divided by a power of two is exact in binary and looks like
    // an ordinary price or power: 5 over 2 gives 2.5.
    auto plainDouble = [&] { return std::ldexp(double(random() % 1000000), -int(random() % 20)); };
    for (int round = 0; round < 40; ++round) {
        LampList list;
        const int entries = static_cast<int>(random() % 12);
        for (int i = 0; i < entries; ++i) {
            QString type;
            // Lengths run from 0 to 30, the most a type may have, so empty types are included.
            const int length = static_cast<int>(random() % 31);
            for (int k = 0; k < length; ++k)
                type += letters[static_cast<qsizetype>(random() % letters.size())];
            const bool wild = random() % 2;
            // The added 1 lets the remainder reach the limits themselves. About half of the
            // entries have no flux, so empty cells and filled ones are mixed in the same list.
            list.append(lamp(
                type, wild ? anyDouble() : plainDouble(), wild ? anyDouble() : plainDouble(),
                static_cast<int>(random() % (kMaxLampLife + 1)), wild ? anyDouble() : plainDouble(),
                static_cast<int>(random() % 2 ? random() % (kMaxLampFlux + 1) : 0)));
        }
        // Random numbers would hardly hit both infinities and a negative zero, so each round adds
        // them. This also keeps the list from being empty.
        list.append(lamp(QStringLiteral("ytterlighet"), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), 65535, -0.0));
        const LampCsvReading r = lampsFromCsv(lampsToCsv(list));
        ASSERT_TRUE(r.ok()) << r.refusals.front().line << ": "
                            << r.refusals.front().reason.toStdString();
        expectSameEntries(r.list, list);
    }
}

// The file to import is read up to the limit and no further: a huge file (sparse here, so that
// it costs no disk) is refused in Swedish as quickly as a small one is read, and what is not a
// regular file is refused without waiting on it.
TEST(LampCsvFile, ReadsAFileUpToTheLimitAndRefusesTheRest) {
    // The directory is deleted with its contents when this object goes out of scope, so it has to
    // live as long as the paths are used.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray rows = "Typ;Effekt;Pris;Livslängd;Egenförbrukning\nT8;36;40;15000;9\n";
    QFile small(dir.filePath("in.csv"));
    ASSERT_TRUE(small.open(QIODevice::WriteOnly));
    small.write(rows);
    // Closing writes out what is still buffered; before that the reader might find too few bytes.
    small.close();
    QFile huge(dir.filePath("huge.csv"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    // This is 1 TiB. The cast is needed because shifting a plain int by 40 is undefined.
    ASSERT_TRUE(huge.resize(qint64(1) << 40));
    huge.close();
    QFile over(dir.filePath("over.csv"));
    ASSERT_TRUE(over.open(QIODevice::WriteOnly));
    // One byte above the limit, the smallest file that must be refused.
    ASSERT_TRUE(over.resize(kMaxLampCsvBytes + 1));
    over.close();
    const QString fifo = dir.filePath("fifo.csv");
    // Nothing ever writes to this pipe, so a plain open for reading would block and the test would
    // hang instead of failing.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    const LampCsvFile good = readLampCsvFile(small.fileName());
    // The bytes must be present before they are dereferenced below.
    ASSERT_TRUE(good.bytes);
    EXPECT_EQ(*good.bytes, rows);
    EXPECT_TRUE(good.reason.isEmpty());

    const QString tooLarge =
        QStringLiteral("filen är större än 32 MB, mer än en ljuskällsdatabas rymmer");
    // An empty reason in this table means that some text must come back, whatever its wording. It
    // is used for the directory and the missing file.
    const struct {
        QString path;
        QString reason;
    } refused[] = {
        {huge.fileName(), tooLarge},
        {over.fileName(), tooLarge},
        {fifo, QStringLiteral("Filen är ingen vanlig fil utan en enhet, ett rör eller liknande.")},
        {dir.path(), QString()},
        {dir.filePath("missing.csv"), QString()},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path.toStdString());
        const LampCsvFile r = readLampCsvFile(c.path);
        // Without bytes the result must carry a reason, so a refused file cannot be mistaken for
        // an empty one.
        EXPECT_FALSE(r.bytes);
        if (c.reason.isEmpty())
            EXPECT_FALSE(r.reason.isEmpty());
        else
            EXPECT_EQ(r.reason, c.reason);
    }
}

} // namespace
