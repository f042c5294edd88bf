// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Small photometric files written line by line as the formats describe them, for the tests of
// the reader, the dialogs that fill from one and the report.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace lumora::testutil {

// An EULUMDAT file with rotational symmetry unless changed; lines() gives it line by line
// (index 0 is line 1) so that a test can break one. Lamp sets stand one after the other, six
// lines each (lamps, type, flux, colour temperature, colour rendering, wattage).
struct Ldt {
    struct LampSet {
        QString count, type, flux, watts;
    };
    QString company = QStringLiteral("Ljusfabriken AB");
    int symmetry = 1;
    int cPlanes = 1;
    int gammaAngles = 3;
    double gammaStep = 45;
    QString ratio = QStringLiteral("85,5"); // the stated light output ratio (LORL), percent
    // cd per 1000 lm of the lamps at plane angle C and angle γ from straight down. The default
    // is the same in every direction below the horizon and gives, over the three angles' zones,
    // the stated ratio of 85,5 %, as a maker's file agrees with itself.
    std::function<double(double, double)> intensity = [](double, double) {
        return 855 / (2 * 3.141592653589793);
    };
    QString name = QStringLiteral("Pendel 2x36");
    QString number = QStringLiteral("PX-236");
    std::vector<LampSet> sets{{"2", "T8 36W/840", "6700", "72"}};

    int listedPlanes() const {
        switch (symmetry) {
        case 0:
            return cPlanes;
        case 1:
            return 1;
        case 4:
            return cPlanes / 4 + 1;
        default:
            return cPlanes / 2 + 1;
        }
    }

    QStringList lines() const {
        QStringList l{company,
                      "1",
                      QString::number(symmetry),
                      QString::number(cPlanes),
                      "0",
                      QString::number(gammaAngles),
                      "45,0",
                      "LR-17",
                      name,
                      number,
                      "PX236.LDT",
                      "2024-01-15/test",
                      "1200",
                      "150",
                      "60",
                      "1150",
                      "120",
                      "0",
                      "0",
                      "0",
                      "0",
                      "100",
                      ratio,
                      "1",
                      "0",
                      QString::number(sets.size())};
        // Each lamp set whole, then the next, as makers' files and the public readers and
        // writers of the format have them.
        for (const auto& s : sets)
            l << s.count << s.type << s.flux << "3000"
              << "1B" << s.watts;
        for (int i = 0; i < 10; ++i)
            l << "0,5";
        for (int i = 0; i < cPlanes; ++i)
            l << QString::number(360.0 * i / cPlanes);
        for (int i = 0; i < gammaAngles; ++i)
            l << QString::number(gammaStep * i);
        // The listed planes: from C0, or from C90 for the symmetry about C90-C270.
        const int firstPlane = symmetry == 3 ? cPlanes / 4 : 0;
        for (int p = 0; p < listedPlanes(); ++p)
            for (int i = 0; i < gammaAngles; ++i)
                l << QString::number(intensity(360.0 * (firstPlane + p) / cPlanes, gammaStep * i),
                                     'f', 3)
                         .replace(u'.', u',');
        return l;
    }
};

inline QByteArray joined(const QStringList& lines, const char* eol = "\r\n") {
    return lines.join(QLatin1String(eol)).toUtf8() + eol;
}

// An IES LM-63-2002 file of a relative photometry luminaire: 2 lamps of 3350 lm, 72.5 W.
inline const char* const kIes2002 = "IESNA:LM-63-2002\n"
                                    "[TEST] 12345\n"
                                    "[MANUFAC] Ljusfabriken AB\n"
                                    "[LUMCAT] LF-236\n"
                                    "[LUMINAIRE] Ljusbana 2x36 W\n"
                                    "[LAMPCAT] T8-36\n"
                                    "[LAMP] T8 36W/840\n"
                                    "TILT=NONE\n"
                                    "2 3350 1 3 2 1 2 0.1 1.2 0\n"
                                    "1.0 1.0 72.5\n"
                                    "0 45 90\n"
                                    "0 90\n"
                                    "100 80 10\n"
                                    "100 70 5\n";

// Writes `bytes` as the file `path` and gives the path back.
inline QString writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

} // namespace lumora::testutil
