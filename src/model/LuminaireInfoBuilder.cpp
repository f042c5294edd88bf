// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LuminaireInfoBuilder.h"

#include "core/NumberFormat.h"
#include "core/ProjectData.h"
#include "core/ProjectRecord.h"

#include <algorithm>

namespace lumora {

namespace luminfo {

TextStyle headerStyle() {
    return {QStringLiteral("Courier New"), 12, QColor(0, 0, 255), Qt::AlignLeft};
}
TextStyle systemStyle() {
    return {QStringLiteral("Courier New"), 12, QColor(0, 0, 0), Qt::AlignLeft};
}
TextStyle headingStyle() {
    return {QStringLiteral("Courier New"), 12, QColor(255, 0, 0), Qt::AlignLeft, true};
}

} // namespace luminfo

namespace {

// The last argument turns truncation off: a text longer than the width is kept whole and would
// push the following columns to the right. buildLuminaireInfo prevents this by measuring the
// longest entry first.
QString padded(const QString& text, int width) {
    return text.leftJustified(width, u' ', false);
}

// `number` is what the reader sees first on the line: the system's own number in a normal project,
// its place within the alternative in a comparative one.
QString systemLine(int number, const ConstSystemRecordRef& s, int descrWidth, int typeWidth) {
    // Halves go to the even neighbour, as every other whole-number rounding of a real does.
    const int power = roundCoord(s.LampPower());
    return u' ' + QString::number(number) + u' ' + padded(s.Descr(), descrWidth) +
           padded(s.LumType(), typeWidth) + QString::number(s.LampNo()) + QStringLiteral(" x ") +
           QString::number(power) + QStringLiteral(" W ") + s.LampType();
}

} // namespace

StyledLines buildLuminaireInfo(const ProjectRecord& rec) {
    return buildLuminaireInfo(rec, ProjectData());
}

StyledLines buildLuminaireInfo(const ProjectRecord& rec, const ProjectData& data) {
    using namespace luminfo;
    // Both loops below index the record with 1..systems, so limiting the count here is what keeps
    // a negative or too large stored count from reaching syst().
    const int systems = std::clamp<int>(rec.header().SystNo(), 0, kMaxSystems);
    const bool comparative = rec.header().AltNo() >= 2;

    // Each column is one wider than its longest entry, but never narrower than its heading.
    int descrWidth = 13;
    int typeWidth = 12;
    for (int i = 1; i <= systems; ++i) {
        descrWidth = std::max(descrWidth, static_cast<int>(rec.syst(i).Descr().size()) + 1);
        typeWidth = std::max(typeWidth, static_cast<int>(rec.syst(i).LumType().size()) + 1);
    }

    StyledLines lines;
    // "Nr " takes the three places that a blank, one digit and a blank take in systemLine. The
    // starting widths 13 and 12 keep both repeat counts from going negative. A longest description
    // of 20 characters gives descrWidth 21 and thus 8 extra blanks after "Beteckning   ".
    lines.append({QStringLiteral("Nr Beteckning   ") + QString(descrWidth - 13, u' ') +
                      QStringLiteral("Armaturtyp") + QString(typeWidth - 10, u' ') +
                      QStringLiteral("Bestyckning"),
                  headerStyle()});

    int alternative = 0;
    int place = 0;
    for (int i = 1; i <= systems; ++i) {
        const ConstSystemRecordRef s = rec.syst(i);
        const auto source = data.photometricFile(i);
        // Called right after a system's own line so that the source stands below it. The three
        // blanks put the text under the description column.
        const auto sourceLine = [&] {
            if (source)
                lines.append(
                    {QStringLiteral("   ") + photometricSourceText(*source), systemStyle()});
        };
        if (!comparative) {
            lines.append({systemLine(i, s, descrWidth, typeWidth), systemStyle()});
            sourceLine();
            continue;
        }
        // Systems are expected in ascending order of alternative: a number no higher than the
        // count so far opens no heading. Alternatives 1, 1, 2 give a heading, places 1 and 2, a
        // new heading, and place 1 again.
        if (s.Alternative() > alternative) {
            ++alternative;
            lines.append(
                {QStringLiteral("-- ") + s.AltName() + QStringLiteral(" --"), headingStyle()});
            place = 0;
        }
        ++place;
        lines.append({systemLine(place, s, descrWidth, typeWidth), systemStyle()});
        sourceLine();
    }
    return lines;
}

} // namespace lumora
