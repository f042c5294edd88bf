// SPDX-License-Identifier: GPL-3.0-or-later
// The save dialogs' final file name: the chosen filter's ending on a bare name, and the
// question before an existing file is replaced (Nej shows the dialog again).

#include "platform/Platform.h"
#include "platform/QuestionDialog.h"
#include "platform/testing/Doubles.h"

#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

using namespace lumora::platform;
using lumora::platform::testing::ScopedTestServices;

namespace {

// Pure helpers are compared by value, while saveFileName runs its whole loop of file dialog,
// ending and replace question against the doubles in ScopedTestServices. Their answers must be
// queued before the call, since it returns only when a name is settled or the choice is given up.
// Real files in a temporary folder decide whether the question comes at all.
const QString kChartFilters = QStringLiteral("PNG-bild (*.png);;SVG-bild (*.svg)");
const QString kSvg = QStringLiteral("SVG-bild (*.svg)");

void writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    // On failure QVERIFY returns from this helper alone, and the calling test goes on. On success
    // the destructor closes the file, so it is on disk when the helper returns.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(data);
}

// Answers the next dialog, which must be the replace question, with button `index`, and
// keeps its text.
void answerReplace(ScopedTestServices& services, int index, QString& text) {
    // The text is captured by reference and filled in when the dialog runs, so the caller's string
    // must outlive the save call. The index is copied.
    services.dialogs.scripts.push_back([index, &text](QDialog& d) {
        // A wrong dialog does not fail here: its name goes into the text, and the caller's
        // comparison then shows which dialog came instead.
        text = d.objectName() == QStringLiteral("ReplaceFileQuestion")
                   ? d.findChild<QLabel*>(QStringLiteral("textLabel"))->text()
                   : QStringLiteral("another dialog: ") + d.objectName();
        return QuestionDialog::answerCode(index);
    });
}

} // namespace

class SaveFileNameTest : public QObject {
    Q_OBJECT
private slots:
    void finalName_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("filters");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("saved");
        QTest::newRow("bare name, PNG chosen")
            << "/d/diagram" << kChartFilters << "PNG-bild (*.png)"
            << "/d/diagram.png";
        QTest::newRow("bare name, SVG chosen")
            << "/d/diagram" << kChartFilters << kSvg << "/d/diagram.svg";
        // The ending is looked up among those of both filters, so .png stays although the SVG
        // filter is chosen.
        QTest::newRow("an offered ending stays, whichever filter")
            << "/d/diagram.png" << kChartFilters << kSvg << "/d/diagram.png";
        QTest::newRow("in any letter case") << "/d/a.SVG" << kChartFilters << kSvg << "/d/a.SVG";
        QTest::newRow("no filter reported: the first")
            << "/d/a" << kChartFilters << QString() << "/d/a.png";
        // What follows the last dot is "2", which the filter does not offer. The name therefore
        // counts as bare and gets LM1, the first of the filter's two patterns.
        QTest::newRow("a dot in the name is no ending") << "/d/Kontor 3.2"
                                                        << "Lumora ver 1 (*.LM1 *.lm1)"
                                                        << "Lumora ver 1 (*.LM1 *.lm1)"
                                                        << "/d/Kontor 3.2.LM1";
        QTest::newRow("the project's other spelling") << "/d/a.lm1"
                                                      << "Lumora ver 1 (*.LM1 *.lm1)"
                                                      << "Lumora ver 1 (*.LM1 *.lm1)"
                                                      << "/d/a.lm1";
        QTest::newRow("an ending none offers gets one") << "/d/rapport.txt"
                                                        << "PDF-fil (*.pdf)"
                                                        << "PDF-fil (*.pdf)"
                                                        << "/d/rapport.txt.pdf";
        // Only the last part of the path is searched for an ending. Searching the whole path would
        // find the dot in "/d.pdf" and misjudge the bare name "a".
        QTest::newRow("the folder's dot is not the name's") << "/d.pdf/a"
                                                            << "PDF-fil (*.pdf)"
                                                            << "PDF-fil (*.pdf)"
                                                            << "/d.pdf/a.pdf";
    }
    void finalName() {
        QFETCH(QString, chosen);
        QFETCH(QString, filters);
        QFETCH(QString, filter);
        QFETCH(QString, saved);
        QCOMPARE(savedFileName(chosen, filters, filter, QString()), saved);
    }

    void aFilterWithoutEndingTakesTheFallback() {
        // The pattern * gives no ending, so the last argument is used. It is passed without a dot,
        // and the dot is added.
        QCOMPARE(savedFileName("/d/a", "Alla filer (*)", "Alla filer (*)", "dat"), "/d/a.dat");
        QCOMPARE(filterSuffixes(kChartFilters), (QStringList{"png", "svg"}));
    }

    // The chosen filter's ending is added before the question, so that it is asked about the
    // file that would really be replaced; the dialog reports the filter it ended on.
    void asksAboutTheFinalName() {
        ScopedTestServices services;
        QTemporaryDir dir;
        writeFile(dir.filePath("diagram.svg"), "gammal");
        services.files.saveAnswers = {dir.filePath("diagram")};
        services.files.saveFilters = {kSvg};
        QString asked;
        answerReplace(services, 0, asked);
        FileDialogOptions options;
        options.kind = FileKind::PdfOrImage;
        options.filter = kChartFilters;
        QCOMPARE(saveFileName(nullptr, options), dir.filePath("diagram.svg"));
        QCOMPARE(asked, QStringLiteral("Filen diagram.svg finns redan. Vill du ersätta den?"));
        QCOMPARE(lastFileFolder(FileKind::PdfOrImage), dir.path());

        // A name that does not exist is not asked about.
        services.files.saveAnswers = {dir.filePath("diagram")};
        QCOMPARE(saveFileName(nullptr, options), dir.filePath("diagram.png"));
        QCOMPARE(services.dialogs.shown.size(), 1);
    }

    // Nej (also Esc or any other end) shows the dialog again on the same name and filter; the
    // next answer decides.
    void nejShowsTheDialogAgain() {
        ScopedTestServices services;
        QTemporaryDir dir;
        const QString existing = dir.filePath("a.svg");
        writeFile(existing, "gammal");
        services.files.saveAnswers = {existing, dir.filePath("b")};
        services.files.saveFilters = {kSvg};
        QString asked;
        answerReplace(services, 1, asked);
        FileDialogOptions options;
        options.filter = kChartFilters;
        // The second answer, "b", has no scripted filter of its own. Its .svg comes from the
        // filter carried over from the first round, and as b.svg does not exist, one scripted
        // question is enough.
        QCOMPARE(saveFileName(nullptr, options), dir.filePath("b.svg"));
        QCOMPARE(services.files.saveDialogs, 2);
        QCOMPARE(services.files.lastSave.fileName, existing);
        QCOMPARE(services.files.lastSave.selectedFilter, kSvg);

        // Esc, then the dialog cancelled: nothing chosen.
        services.files.saveAnswers = {existing};
        services.dialogs.answer(QDialog::Rejected);
        // After the refused question the file dialog comes back with no answer left, which counts
        // as cancelled and gives an empty name.
        QCOMPARE(saveFileName(nullptr, options), QString());
        // The two dialogs from above plus two here: the one that chose the existing file and the
        // one that was cancelled.
        QCOMPARE(services.files.saveDialogs, 4);
    }

    // Each kind of file starts in the folder last chosen for that kind, by an open or a save
    // dialog; a kind not chosen yet starts in the folder its caller proposes.
    void eachKindStartsInItsOwnLastFolder() {
        ScopedTestServices services;
        QTemporaryDir dir;
        const FileKind chosen[] = {FileKind::Project, FileKind::Photometric, FileKind::Workbook,
                                   FileKind::PdfOrImage};
        const auto folderOf = [&dir](FileKind kind) {
            return dir.filePath(QString::number(int(kind)));
        };
        for (FileKind kind : chosen) {
            FileDialogOptions options;
            options.kind = kind;
            options.filter = QStringLiteral("Filer (*.dat)");
            if (kind == FileKind::Workbook) {
                services.files.saveAnswers = {folderOf(kind) + "/a.dat"};
                QCOMPARE(saveFileName(nullptr, options), folderOf(kind) + "/a.dat");
            } else {
                services.files.openAnswers = {folderOf(kind) + "/a.dat"};
                QCOMPARE(openFileName(nullptr, options), folderOf(kind) + "/a.dat");
            }
        }
        for (FileKind kind : chosen) {
            FileDialogOptions options;
            options.kind = kind;
            options.folder = QStringLiteral("/föreslagen");
            openFileName(nullptr, options);
            QCOMPARE(services.files.lastOpen.folder, folderOf(kind));
            saveFileName(nullptr, options);
            QCOMPARE(services.files.lastSave.folder, folderOf(kind));
        }
        FileDialogOptions csv;
        csv.kind = FileKind::CsvList;
        csv.folder = QStringLiteral("/föreslagen");
        openFileName(nullptr, csv);
        QCOMPARE(services.files.lastOpen.folder, csv.folder);
        QCOMPARE(lastFileFolder(FileKind::CsvList), QString());
        // A cancelled dialog leaves its kind's folder.
        QCOMPARE(lastFileFolder(FileKind::Photometric), folderOf(FileKind::Photometric));
    }

    void theQuestionDefaultsToNej() {
        const Question q = replaceFileQuestion("/d/Kontor.LM1");
        QCOMPARE(q.name, QStringLiteral("ReplaceFileQuestion"));
        QCOMPARE(q.text, QStringLiteral("Filen Kontor.LM1 finns redan. Vill du ersätta den?"));
        QCOMPARE(q.buttons, (QStringList{"&Ja", "&Nej"}));
        // Index 1 is "&Nej", so both Enter and Esc leave the existing file alone.
        QCOMPARE(q.defaultButton, 1);
        QCOMPARE(q.escapeButton, 1);
    }
};

QTEST_MAIN(SaveFileNameTest)
#include "SaveFileNameTest.moc"
