// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialog's list in Swedish: sizes and dates whatever the machine's locale.

#include "platform/SwedishFileListModel.h"

#include <QDateTime>
#include <QFile>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora::platform;

// The size wording is checked by itself on fixed byte counts, and then as it reaches a view: a
// QFileSystemModel reads a real temporary folder and SwedishFileListModel, laid over it, rewrites
// the size and date columns and passes the name through.
class SwedishFileListModelTest : public QObject {
    Q_OBJECT
private slots:
    void sizes_data();
    void sizes();
    void listShowsSwedishSizesAndDates();
};

void SwedishFileListModelTest::sizes_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << qint64(0) << QStringLiteral("0 byte");
    QTest::newRow("bytes") << qint64(500) << QStringLiteral("500 byte");
    QTest::newRow("one k") << qint64(1024) << QStringLiteral("1,0 kB");
    // Units step by 1024 and one decimal is kept: 123456 / 1024 = 120.56, shown as 120,6.
    QTest::newRow("k") << qint64(123456) << QStringLiteral("120,6 kB");
    QTest::newRow("M") << qint64(12345678) << QStringLiteral("11,8 MB");
    // 5000000000 does not fit in 32 bits, so the column must be qint64. Divided by 1024 three
    // times it is 4.66, shown as 4,7.
    QTest::newRow("G") << qint64(5000000000) << QStringLiteral("4,7 GB");
}

void SwedishFileListModelTest::sizes() {
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(swedishFileSize(bytes), text);
}

void SwedishFileListModelTest::listShowsSwedishSizesAndDates() {
    // An English machine: the toolkit's own columns would read "KiB" and "Dec".
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile file(folder.filePath(QStringLiteral("a.lm1")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write(QByteArray(123456, 'x')) == 123456);
    // Bytes still in the buffer would be written at close and could move the modification time
    // past the stamp set below. The time can only be set while the file is open.
    file.flush();
    const QDateTime stamp(QDate(2026, 12, 15), QTime(11, 17));
    QVERIFY(file.setFileTime(stamp, QFileDevice::FileModificationTime));
    file.close();
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("sub")));

    QFileSystemModel files;
    const QModelIndex root = files.setRootPath(folder.path());
    SwedishFileListModel list;
    list.setSourceModel(&files);
    // QFileSystemModel fills in its rows from another thread, so the test waits until both the
    // file and the folder "sub" are there before it maps indexes.
    QTRY_COMPARE(files.rowCount(root), 2);

    const QModelIndex fileRow = list.mapFromSource(files.index(file.fileName()));
    QCOMPARE(fileRow.siblingAtColumn(1).data().toString(), QStringLiteral("120,6 kB"));
    QCOMPARE(fileRow.siblingAtColumn(3).data().toString(), QStringLiteral("2026-12-15 11:17"));
    QCOMPARE(fileRow.data().toString(), QStringLiteral("a.lm1")); // other columns untouched
    // A folder has no size, as in the toolkit's own list.
    const QModelIndex folderRow = list.mapFromSource(files.index(folder.filePath("sub")));
    // The expected text is taken from the source model, so the test holds whatever the toolkit
    // shows for a folder.
    QCOMPARE(folderRow.siblingAtColumn(1).data().toString(),
             files.index(folder.filePath("sub")).siblingAtColumn(1).data().toString());
}

QTEST_MAIN(SwedishFileListModelTest)
#include "SwedishFileListModelTest.moc"
