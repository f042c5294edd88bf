// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/ResultTableBuilder.h"

#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"

#include <algorithm>
#include <functional>

namespace lumora {

namespace report {

TextStyle titleStyle() {
    return {QStringLiteral("Arial"), 14, QColor(0, 0, 0), Qt::AlignHCenter};
}
TextStyle bodyBlack() {
    return {QStringLiteral("Courier New"), 12, QColor(0, 0, 0), Qt::AlignLeft};
}
TextStyle bodyRed() {
    return {QStringLiteral("Courier New"), 12, QColor(255, 0, 0), Qt::AlignLeft};
}
TextStyle bodyBlue() {
    return {QStringLiteral("Courier New"), 12, QColor(0, 0, 255), Qt::AlignLeft};
}

QString cell(double value, int decimals) {
    return formatFixed(value, kCellWidth, decimals);
}
QString cellInt(std::int64_t value) {
    return formatInt(value, kCellWidth);
}

// Counts from a damaged record can be anything; only 1..6 exist in the record.
int systemCount(const ProjectRecord& rec) {
    // Clamping keeps the loops over syst(i) inside the record: a negative count gives no columns
    // and a too large one stops at kMaxSystems.
    return std::clamp<int>(rec.header().SystNo(), 0, kMaxSystems);
}
int alternativeCount(const ProjectRecord& rec) {
    return std::clamp<int>(rec.header().AltNo(), 0, kMaxAlternatives);
}

} // namespace report

namespace {

using namespace report;

// Rows trim their cells and align them anew, so the leading blanks here do not matter there.
// powerAndArea puts kDashCell straight into a text line, where its full eight characters keep the
// unit in place.
const QString kDashCell = QStringLiteral("--------");
const QString kDashCellBlank = QStringLiteral(" -------");
const QString kDashCellLast = QStringLiteral("       -");

// Collects lines; the style set last stays in force, as in the text view it mirrors. Rows of
// figures in columns are kept until their section ends: a figure that fills its whole cell
// would run into the one before it, so then every cell of the section is widened to leave a
// blank before the widest such figure, and the columns stay aligned.
class Writer {
public:
    // Each entry copies the style when it is added, so a later change does not recolour lines
    // still waiting.
    void style(const TextStyle& s) { style_ = s; }
    void line(const QString& text = {}) { pending_.push_back({style_, text, {}, {}, Kind::Text}); }
    // A label, one cell a column, the unit after the last.
    void row(const QString& label, QStringList cells, const QString& unit) {
        pending_.push_back({style_, label, std::move(cells), unit, Kind::Row});
    }
    // A rule under `columns` columns and a unit of `unitChars` characters.
    void rule(int columns, int unitChars) {
        // The cells are empty strings that only carry the column count. The length is worked out
        // in endSection, when the section's cell width is known, so the rule grows with the rows
        // around it.
        pending_.push_back(
            {style_, {}, QStringList(columns), QString(unitChars, u'-'), Kind::Rule});
    }
    // Turns the waiting entries into finished lines with one common cell width and then forgets
    // them. Sections are widened independently: a large figure in the summary does not spread the
    // columns of the assumptions. Without entries it adds nothing.
    void endSection() {
        const int width = widenedCellWidth();
        for (const Entry& e : pending_) {
            QString text = e.text;
            if (e.kind == Kind::Row) {
                // The cells arrive padded to the normal width, so the old padding has to go before
                // they are aligned to the section's width.
                for (const QString& c : e.cells)
                    text += c.trimmed().rightJustified(width);
                text += e.unit;
            } else if (e.kind == Kind::Rule) {
                text =
                    QString(kLabelWidth + width * int(e.cells.size()) + int(e.unit.size()), u'-');
            }
            lines_.append({text, e.style});
        }
        pending_.clear();
    }
    // Ends the last section itself, so lines added after the latest endSection are not lost. The
    // lines are moved out, so the writer is finished after this call.
    StyledLines take() {
        endSection();
        return std::move(lines_);
    }

private:
    enum class Kind { Text, Row, Rule };
    struct Entry {
        TextStyle style;
        QString text; // the whole line, or a row's label
        QStringList cells;
        QString unit;
        Kind kind;
    };
    // A figure reaches its left neighbour only from the second cell on (the label ends in a
    // blank); dashes stand for a missing figure and may fill their cell.
    int widenedCellWidth() const {
        // Lengths are taken without padding. With a normal width of 8, a widest figure of 7
        // characters keeps 8, since one blank remains; a figure of 8 gives 9, and one of 10 gives
        // 11.
        qsizetype widest = 0;
        for (const Entry& e : pending_)
            for (qsizetype i = 1; i < e.cells.size(); ++i)
                if (std::any_of(e.cells[i].cbegin(), e.cells[i].cend(),
                                [](QChar ch) { return ch.isDigit(); }))
                    widest = std::max(widest, e.cells[i].trimmed().size());
        return widest < kCellWidth ? kCellWidth : int(widest) + 1;
    }

    TextStyle style_ = bodyBlack();
    std::vector<Entry> pending_;
    StyledLines lines_;
};

// The totals of a normal project over its systems, power in W and use in kWh. A comparative
// project has its totals per alternative in the record and does not use these.
struct Sums {
    double install = 0, capital = 0, energy = 0, lamp = 0, maint = 0, power = 0, use = 0;
};

// Adds up results already stored in the systems; nothing is calculated anew, so the record must
// have been calculated first.
Sums sumSystems(const ProjectRecord& rec) {
    Sums s;
    for (int i = 1; i <= systemCount(rec); ++i) {
        const ConstSystemRecordRef sy = rec.syst(i);
        s.install += sy.InstallCost();
        s.capital += sy.CapitalCost();
        s.energy += sy.EnergyCost();
        s.lamp += sy.LampCost();
        s.maint += sy.MaintCost();
        s.power += sy.InstPower();
        s.use += sy.EnergyUse();
    }
    return s;
}

// Label, one cell per alternative 1..AltNo, unit.
void altRow(Writer& w, const ProjectRecord& rec, const QString& label,
            const std::function<QString(const ConstAlternativeTotalsRef&)>& cellOf,
            const QString& unit) {
    // The cells are made in the order of the alternatives, so all rows built this way share the
    // same columns. With no alternatives only the label and the unit remain.
    QStringList cells;
    for (int k = 1; k <= alternativeCount(rec); ++k)
        cells << cellOf(rec.alt(k));
    w.row(label, cells, unit);
}

// Label, one cell per system 1..SystNo, unit.
void systemRow(Writer& w, const ProjectRecord& rec, const QString& label,
               const std::function<QString(int, const ConstSystemRecordRef&)>& cellOf,
               const QString& unit) {
    QStringList cells;
    for (int i = 1; i <= systemCount(rec); ++i)
        cells << cellOf(i, rec.syst(i));
    w.row(label, cells, unit);
}

// A normal project has a single column, so these are plain text lines that endSection leaves as
// they are, and the label's blanks alone keep the figures aligned.
void costSummaryNormal(Writer& w, const Sums& s) {
    w.line(QStringLiteral("Installationskostnad: ") + cell(s.install, 0) + QStringLiteral(" kr"));
    w.line();
    w.line(QStringLiteral("Kostnad kapital:      ") + cell(s.capital, 0) + QStringLiteral(" kr"));
    w.line(QStringLiteral("Kostnad energi:       ") + cell(s.energy, 0) + QStringLiteral(" kr"));
    w.line(QStringLiteral("Kostnad ljuskällor:   ") + cell(s.lamp, 0) + QStringLiteral(" kr"));
    w.line(QStringLiteral("Kostnad underhåll:    ") + cell(s.maint, 0) + QStringLiteral(" kr"));
    // The rule is as long as the lines above: 22 characters of label, 8 of figure and 3 of " kr"
    // make 33.
    w.line(QString(33, u'-'));
    // The installation cost stays out of the total, which holds the yearly costs. Capital 1000,
    // energy 500, lamps 200 and maintenance 100 give 1800, whatever the installation cost.
    double total = 0;
    total += s.capital;
    total += s.energy;
    total += s.lamp;
    total += s.maint;
    w.line(QStringLiteral("Kostnad totalt:       ") + cell(total, 0) + QStringLiteral(" kr"));
}

// One column per alternative, with the figures read from the record's alternative totals, the
// total cost included. Every row must have the same number of cells, or the columns no longer line
// up under the alternative numbers.
void costSummaryComparative(Writer& w, const ProjectRecord& rec) {
    const int alts = alternativeCount(rec);
    const QString kr = QStringLiteral(" kr");
    QStringList numbers;
    for (int k = 1; k <= alts; ++k)
        numbers << cellInt(k);
    w.row(QStringLiteral("Kalkylalternativ nr:  "), numbers, {});
    altRow(
        w, rec, QStringLiteral("Installationskostnad: "),
        [](const ConstAlternativeTotalsRef& a) { return cell(a.InstallCost(), 0); }, kr);
    w.line();
    altRow(
        w, rec, QStringLiteral("Kostnad kapital:      "),
        [](const ConstAlternativeTotalsRef& a) { return cell(a.CapitalCost(), 0); }, kr);
    altRow(
        w, rec, QStringLiteral("Kostnad energi:       "),
        [](const ConstAlternativeTotalsRef& a) { return cell(a.EnergyCost(), 0); }, kr);
    altRow(
        w, rec, QStringLiteral("Kostnad ljuskällor:   "),
        [](const ConstAlternativeTotalsRef& a) { return cell(a.LampCost(), 0); }, kr);
    altRow(
        w, rec, QStringLiteral("Kostnad underhåll:    "),
        [](const ConstAlternativeTotalsRef& a) { return cell(a.MaintCost(), 0); }, kr);
    // The 3 is the length of " kr", so the rule ends where the rows end.
    w.rule(alts, 3);
    altRow(
        w, rec, QStringLiteral("Kostnad totalt:       "),
        [](const ConstAlternativeTotalsRef& a) { return cell(a.TotalCost(), 0); }, kr);
    w.line();
    // Alternative 1 is the reference: its column stays empty.
    QStringList payOff{kBlankCell};
    // Starts at 2 because the first cell is already in the list. A pay-off time of zero or less is
    // shown as a dash.
    for (int k = 2; k <= alts; ++k) {
        const double years = rec.alt(k).PayOff();
        payOff << (years > 0 ? cell(years, 1) : kDashCellLast);
    }
    w.row(QStringLiteral("Pay off (rel alt 1):  "), payOff, QStringLiteral(" År"));
}

// Written for both calculation methods, unlike the cost summary. Outdoor projects get only power
// and energy use, without the densities and the area. The normal branch uses the sums in `s`, the
// comparative one the totals of each alternative.
void powerAndArea(Writer& w, const ProjectRecord& rec, const Sums& s, bool comparative,
                  bool outdoor) {
    const double area = rec.header().Area();
    w.line();
    if (!comparative) {
        // The sum is in W and shown in kW, while the density further down divides the W directly:
        // 1500 W on 100 m² shows as 1.50 kW and 15.00 W/m².
        w.line(QStringLiteral("Installerad effekt:   ") + cell(s.power / 1000, 2) +
               QStringLiteral(" kW"));
        w.line(QStringLiteral("Energiförbrukning:    ") + cell(s.use, 0) + QStringLiteral(" kWh"));
        if (!outdoor) {
            // The area must exceed 0.1 to count; otherwise dashes replace the densities and no
            // division by zero takes place.
            const bool hasArea = area > 0.1;
            w.line();
            w.line(QStringLiteral("Effekttäthet:         ") +
                   (hasArea ? cell(s.power / area, 2) : kDashCell) + QStringLiteral(" W/m²"));
            w.line(QStringLiteral("Energitäthet:         ") +
                   (hasArea ? cell(s.use / area, 2) : kDashCell) + QStringLiteral(" kWh/m²"));
            w.line();
            w.line(QStringLiteral("Belyst lokalyta:      ") + cell(area, areaDecimals(area)) +
                   QStringLiteral(" m²"));
        }
    } else {
        altRow(
            w, rec, QStringLiteral("Installerad effekt:   "),
            [](const ConstAlternativeTotalsRef& a) { return cell(a.InstPower() / 1000, 2); },
            QStringLiteral(" kW"));
        altRow(
            w, rec, QStringLiteral("Energiförbrukning:    "),
            [](const ConstAlternativeTotalsRef& a) { return cell(a.EnergyUse(), 0); },
            QStringLiteral(" kWh"));
        if (!outdoor) {
            w.line();
            altRow(
                w, rec, QStringLiteral("Effekttäthet:         "),
                [](const ConstAlternativeTotalsRef& a) {
                    return a.Area() > 0.1 ? cell(a.PowerDensity(), 2) : kDashCellBlank;
                },
                QStringLiteral(" W/m²"));
            altRow(
                w, rec, QStringLiteral("Energitäthet:         "),
                [area](const ConstAlternativeTotalsRef& a) {
                    return a.Area() > 0.1 ? cell(a.EnergyUse() / area, 2) : kDashCellBlank;
                },
                QStringLiteral(" kWh/m²"));
            w.line();
            altRow(
                w, rec, QStringLiteral("Belyst lokalyta:      "),
                [](const ConstAlternativeTotalsRef& a) {
                    return cell(a.Area(), areaDecimals(a.Area()));
                },
                QStringLiteral(" m²"));
        }
    }
    w.line();
}

// The column heads of the system rows. With two systems in alternative 1 and one in alternative 2,
// the upper row reads 1, blank, 2 and the lower 1, 2, 1, so an alternative's number stands only
// over its first system.
void systemNumbering(Writer& w, const ProjectRecord& rec, bool comparative) {
    if (!comparative) {
        QStringList numbers;
        for (int i = 1; i <= systemCount(rec); ++i)
            numbers << cellInt(i);
        w.row(QStringLiteral("Armatursystem:        "), numbers, {});
        return;
    }
    QStringList groups;
    QStringList places;
    for (const SystemPlace& p : systemPlaces(rec)) {
        groups << (p.groupStart ? cellInt(p.groupStart) : kBlankCell);
        places << cellInt(p.position);
    }
    w.row(QStringLiteral("Kalkylalternativ:     "), groups, {});
    w.row(QStringLiteral("Armatursystem:        "), places, {});
}

using Sys = const ConstSystemRecordRef&;

// The systems' rows of the result table as they are written: a row in a style, a gap.
struct SystemRowWriter {
    // Both members are references, as is `lives` below, so the writer, the record and the lives
    // must outlive this object. systemRows keeps it as a local for the length of its call.
    Writer& w;
    const ProjectRecord& rec;
    const LampLifeOverrides& lives; // the lives the calculation used in place of the record's
    const TextStyle black = bodyBlack();
    const TextStyle blue = bodyBlue();

    // The style stays in force after the row, so each row names its own and does not depend on the
    // one before it.
    void row(const TextStyle& style, const QString& label,
             const std::function<QString(int, Sys)>& cellOf, const QString& unit) {
        w.style(style);
        systemRow(w, rec, label, cellOf, unit);
    }
    // Sets black first, so the blank line does not carry the blue of the result row above it.
    void gap() {
        w.style(bodyBlack());
        w.line();
    }
};

// The values are the same fields indoors and outdoors; only the labels differ, since a pole or
// span takes the luminaire's place outdoors. The labels have equal length so that the cells start
// in the same column.
void systemInstallRows(SystemRowWriter& r, bool comparative, bool outdoor) {
    r.row(
        r.black,
        outdoor ? QStringLiteral("Stolpar,linspänn ant: ")
                : QStringLiteral("Armatantal:           "),
        [](int, Sys s) { return cellInt(s.LumNo()); }, QStringLiteral(" st"));
    r.row(
        r.black,
        outdoor ? QStringLiteral("Materialkost. / mast: ")
                : QStringLiteral("Armaturkostnad:       "),
        [](int, Sys s) { return cell(s.LumPrice(), 0); }, QStringLiteral(" kr/st"));
    r.row(
        r.black,
        outdoor ? QStringLiteral("Arbetskostnad / mast: ")
                : QStringLiteral("Montagekostnad:       "),
        [](int, Sys s) { return cell(s.LumMont(), 0); }, QStringLiteral(" kr/st"));
    // A normal project keeps its one common cost in system 1; in a comparative one only the
    // first system of each alternative carries it.
    r.row(
        r.black, QStringLiteral("Gemensamma kostnader: "),
        [comparative](int i, Sys s) {
            // Zero shows as a blank here, so a system that carries no common cost looks empty and
            // not free of charge. In a normal project system 1 shows its cost even when it is 0.
            if (comparative)
                return s.Common() > 0 ? cell(s.Common(), 0) : kBlankCell;
            return i == 1 ? cell(s.Common(), 0) : kBlankCell;
        },
        QStringLiteral(" kr"));
    r.row(
        r.blue, QStringLiteral("Installationskostnad: "),
        [](int, Sys s) { return cell(s.InstallCost(), 0); }, QStringLiteral(" kr"));
    r.gap();
}

void systemCapitalRows(SystemRowWriter& r) {
    r.row(
        r.black, QStringLiteral("Avskrivningstid:      "),
        [](int, Sys s) { return cellInt(s.WriteOff()); }, QStringLiteral(" år"));
    r.row(
        r.black, QStringLiteral("Kalkylränta:          "),
        [](int, Sys s) { return cell(s.Rate(), 2); }, QStringLiteral(" %"));
    r.row(
        r.black, QStringLiteral("Annuitetsfaktor:      "),
        [](int, Sys s) { return cell(s.AnnuityFactor(), 3); }, QString());
    r.row(
        r.blue, QStringLiteral("Kapitalkostnad:       "),
        [](int, Sys s) { return cell(s.CapitalCost(), 0); }, QStringLiteral(" kr"));
    r.gap();
}

// The densities divide each system's power and energy by the area of the whole project, not by an
// area of its own. Two systems of 500 W and 1000 W on 100 m² show 5.00 and 10.00 W/m², and their
// sum is the density in a normal project's summary.
void systemEnergyRows(SystemRowWriter& r, bool outdoor) {
    const double area = r.rec.header().Area();
    const bool hasArea = area > 0.1;
    r.row(
        r.black, QStringLiteral("Energipris:           "),
        [](int, Sys s) { return cell(s.EnergyPrice(), 2); }, QStringLiteral(" kr/kWh"));
    r.row(
        r.black, QStringLiteral("Brinntid:             "),
        [](int, Sys s) { return cellInt(s.BurningTime()); }, QStringLiteral(" tim"));
    r.row(
        r.black, QStringLiteral("Besparingsfaktor:     "),
        [](int, Sys s) { return cell(s.SaveFactor(), 2); }, QString());
    r.row(
        r.black, QStringLiteral("Effekt:               "),
        [](int, Sys s) { return cell(s.InstPower() / 1000, 2); }, QStringLiteral(" kW"));
    // The lambda captures the area and the flag by reference, which holds because the row is built
    // before r.row returns.
    if (!outdoor)
        r.row(
            r.black, QStringLiteral("Effekttäthet:         "),
            [&](int, Sys s) { return hasArea ? cell(s.InstPower() / area, 2) : kDashCellBlank; },
            QStringLiteral(" W/m²"));
    r.row(
        r.black, QStringLiteral("Energiförbrukning:    "),
        [](int, Sys s) { return cell(s.EnergyUse(), 0); }, QStringLiteral(" kWh"));
    if (!outdoor)
        r.row(
            r.black, QStringLiteral("Energitäthet:         "),
            [&](int, Sys s) { return hasArea ? cell(s.EnergyUse() / area, 2) : kDashCellBlank; },
            QStringLiteral(" kWh/m²"));
    r.row(
        r.blue, QStringLiteral("Energikostnad:        "),
        [](int, Sys s) { return cell(s.EnergyCost(), 0); }, QStringLiteral(" kr"));
    r.gap();
}

// The lamp life is the one row here that does not read the system directly: lampLifeOf looks it up
// by system number together with the overrides, so the table shows the life behind the lamp cost.
void systemLampRows(SystemRowWriter& r) {
    r.row(
        r.black, QStringLiteral("Lampor/armatur:       "),
        [](int, Sys s) { return cellInt(s.LampNo()); }, QStringLiteral(" st"));
    r.row(
        r.black, QStringLiteral("Lampeffekt:           "),
        [](int, Sys s) { return cell(s.LampPower(), 0); }, QStringLiteral(" W"));
    r.row(
        r.black, QStringLiteral("Egenförbr. Driftdon:  "),
        [](int, Sys s) { return cell(s.Ballast(), 1); }, QStringLiteral(" W"));
    r.row(
        r.black, QStringLiteral("Lamplivslängd:        "),
        [&r](int i, Sys) { return cellInt(lampLifeOf(r.rec, i, r.lives)); },
        QStringLiteral(" tim"));
    r.row(
        r.black, QStringLiteral("Lamppris:             "),
        [](int, Sys s) { return cell(s.LampPrice(), 2); }, QStringLiteral(" kr"));
    r.row(
        r.black, QStringLiteral("Byteskostnad:         "),
        [](int, Sys s) { return cell(s.LampChange(), 2); }, QStringLiteral(" kr/st"));
    r.row(
        r.blue, QStringLiteral("Lampkostnad:          "),
        [](int, Sys s) { return cell(s.LampCost(), 0); }, QStringLiteral(" kr"));
    r.gap();
}

void systemMaintenanceRows(SystemRowWriter& r) {
    r.row(
        r.black, QStringLiteral("Armaturrengöring:     "),
        [](int, Sys s) { return cell(s.LumCleaning(), 2); }, QStringLiteral(" kr/st"));
    // 1000 months or more means the luminaires are never cleaned.
    r.row(
        r.black, QStringLiteral("Rengöringstermin:     "),
        [](int, Sys s) { return s.MaintTermin() > 999 ? kDashCellLast : cellInt(s.MaintTermin()); },
        QStringLiteral(" mån"));
    r.row(
        r.blue, QStringLiteral("Underhållskostnad:    "),
        [](int, Sys s) { return cell(s.MaintCost(), 0); }, QStringLiteral(" kr"));
    r.gap();
}

// The groups follow the order of the calculation, and each ends with its blue result and a gap.
// The last row, the total cost, has no gap, so the table ends on a figure.
void systemRows(Writer& w, const ProjectRecord& rec, bool comparative, bool outdoor,
                const LampLifeOverrides& lives) {
    SystemRowWriter r{w, rec, lives};
    systemInstallRows(r, comparative, outdoor);
    systemCapitalRows(r);
    systemEnergyRows(r, outdoor);
    systemLampRows(r);
    systemMaintenanceRows(r);
    r.row(
        r.blue, QStringLiteral("Totalkostnad:         "),
        [](int, Sys s) { return cell(s.TotalCost(), 0); }, QStringLiteral(" kr"));
}

} // namespace

// Returns one place per system. `groupStart` is the alternative's number at its first system and 0
// at the others; `position` counts from 1 within the alternative. Stored numbers 1, 1, 2 give
// {1,1}, {0,2}, {2,1}. The systems must be stored by alternative in rising order, numbered from 1
// without gaps.
std::vector<SystemPlace> systemPlaces(const ProjectRecord& rec) {
    // The counter only ever steps by one, so the groups are numbered 1, 2, 3 in storage order.
    std::vector<SystemPlace> places;
    int alternative = 0;
    int position = 0;
    for (int i = 1; i <= systemCount(rec); ++i) {
        if (rec.syst(i).Alternative() > alternative) {
            ++alternative;
            // The position restarts at 1 here, and the next system of the same alternative gets 2
            // from the increment below.
            places.push_back({alternative, position = 1});
        } else {
            places.push_back({0, ++position});
        }
    }
    return places;
}

// Builds the whole table from top to bottom: title, project texts, cost summary, power and area,
// then the assumptions for each system. The record is only read, so its results must be in place
// beforehand. `outdoor` changes labels and leaves out the rows that need a lit area.
StyledLines buildResultTable(const ProjectRecord& rec, bool outdoor,
                             const LampLifeOverrides& lives) {
    const ConstProjectHeaderRef h = rec.header();
    const bool annuity = h.CalcMethod() == 1;
    // AltNo 0 and 1 both give the normal layout; two alternatives are the least that can be
    // compared.
    const bool comparative = h.AltNo() >= 2;
    // The comparative layout reads no sums, so they are left at zero there.
    const Sums sums = comparative ? Sums{} : sumSystems(rec);
    Writer w;

    w.style(titleStyle());
    w.line(QStringLiteral("RESULTAT FRÅN EKONOMIKALKYL"));
    w.line();

    w.style(bodyBlack());
    w.line(QStringLiteral("Projekt:       ") + h.Project());
    w.line(QStringLiteral("Beskrivning:   ") + h.Descr());
    w.line(QStringLiteral("Datum:         ") + h.Date());
    w.line(QStringLiteral("Utförd av:     ") + h.Name());
    w.line();
    w.line(QStringLiteral("S A M M A N S T Ä L L N I N G"));
    w.line(QString(29, u'='));
    w.line();

    w.style(bodyRed());
    w.line(annuity ? QStringLiteral("Beräkningsmodell: Annuitetsberäkning (Årskostnad)")
                   : QStringLiteral("Beräkningsmodell: Nuvärdesberäkning (Livscykelkostnad)"));
    w.line();

    w.style(bodyBlue());
    w.line(QStringLiteral("Sammanställning av totala kostnader"));
    w.line(QString(35, u'-'));
    w.line();
    // The present value method is not calculated, so it has no cost figures to sum up.
    if (annuity) {
        if (comparative)
            costSummaryComparative(w, rec);
        else
            costSummaryNormal(w, sums);
    }
    // Runs without the cost summary too, since power and energy use do not depend on the
    // calculation method.
    powerAndArea(w, rec, sums, comparative, outdoor);
    // Closes the summary before the system columns begin. Without this, one wide figure in either
    // part would widen the cells of both.
    w.endSection();

    w.style(bodyBlack());
    w.line();
    w.line(QStringLiteral("K A L K Y L F Ö R U T S Ä T T N I N G A R   mm"));
    w.line(QString(46, u'='));
    w.line();
    // Comes before the system rows and in the same section, so the column heads get the same cell
    // width as the figures under them.
    systemNumbering(w, rec, comparative);
    systemRows(w, rec, comparative, outdoor, lives);
    return w.take();
}

} // namespace lumora
