// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/InputPages.h"

#include "core/CostCalculation.h"
#include "core/ProjectData.h"
#include "core/ProjectRecord.h"
#include "model/OutdoorRecord.h"
#include "print/SectionRows.h"

#include <functional>

namespace lumora::print {

namespace {

// Lays out two tables of a cost calculation on a PrintSheet: its conditions and intermediate
// results, and the extra conditions of an outdoor calculation. Each print function fixes the y of
// its system row from the heading's y, collects rows of one cell per system and hands the list to
// printRows with the shared kValueX. Heights count upward, so every step down the page is a
// subtraction. The caller's y comes in as the heading's position and goes out as the position of
// the last line written, so tables can follow one another.
constexpr int kValueX = 650;

using Sys = const ConstSystemRecordRef&;

// Systems are numbered from 1, and the cells come in that order, so cell n of every row built here
// belongs to system n. cellOf runs at once and is not kept, so it may refer to the caller's
// locals.
QStringList systemCells(const ProjectRecord& rec, const std::function<QString(Sys)>& cellOf) {
    QStringList row;
    for (int i = 1; i <= systemCount(rec); ++i)
        row += cellOf(rec.syst(i));
    return row;
}

// The identification rows: the alternative row (first system of each alternative) and the
// position row of a comparative calculation, or the system numbers of a normal one.
struct Identification {
    QStringList alternatives, positions;
};
// The test on AltNo is the exact opposite of `comparative` in the two print functions. They must
// change together, or an alternative row would be printed without cells or left out.
Identification identify(const ProjectRecord& rec) {
    Identification id;
    if (rec.header().AltNo() <= 1) {
        for (int i = 1; i <= systemCount(rec); ++i)
            id.positions += cellInt(i);
        // The alternatives stay empty here; the print functions add that row only for a
        // comparative calculation.
        return id;
    }
    for (const SystemPlace& p : systemPlaces(rec)) {
        // A system that does not begin an alternative has groupStart 0 and gets a blank cell
        // instead of none. Both lists thus keep equal length, and a number stays above its own
        // system.
        id.alternatives += p.groupStart ? cellInt(p.groupStart) : kBlankCell;
        id.positions += cellInt(p.position);
    }
    return id;
}

// A code outside 0..5 has no legend: a blank cell.
QString geometryCell(std::int32_t geometry) {
    if (geometry < 0 || geometry > 5)
        return kBlankCell;
    // The table has room for the code only, so the first two characters of the legend are taken
    // and padded on the left to the width of a cell. The full text stands in the legend below the
    // outdoor table.
    return geometryLegend(geometry).left(2).rightJustified(kCellWidth);
}

// The input table's rows as they are placed: the first system row's y, and a row or a group
// heading at a distance below it.
struct InputTableRows {
    // Held by reference: the record must outlive this object. printInputTable fills the members by
    // position, so their order here matters.
    const ProjectRecord& rec;
    int y0;
    int L1;
    Identification id;
    LampLifeOverrides lives; // the lives the calculation used in place of the record's
    Rows rows;

    // dy is a distance below the system row, while group() takes a finished y. A heading must
    // therefore be given L1 - dy by its caller.
    Row row(int dy, const QString& label, const std::function<QString(Sys)>& cellOf) const {
        return Row{L1 - dy, label, systemCells(rec, cellOf)};
    }
    static Row group(int yy, const QString& label) {
        Row r{yy, label, {}};
        r.group = true;
        return r;
    }
};

// Outdoor calculations print the same three record fields under other captions. The common cost
// differs by kind: a comparative calculation has a cell per system, blank unless the cost is above
// zero, while a normal one has a single cell, or none when there are no systems, so system 1 is
// not asked for in vain.
void addInputInstallRows(InputTableRows& t, bool comparative, bool outdoor) {
    t.rows.push_back(t.group(t.y0 - 70, QStringLiteral("Installationskostnader")));
    if (comparative)
        t.rows.push_back({t.y0 - 120, QStringLiteral("Kalkylalternativ:"), t.id.alternatives});
    t.rows.push_back({t.L1, QStringLiteral("Armatursystem:"), t.id.positions});
    t.rows.push_back(t.row(50,
                           outdoor ? QStringLiteral("Antal stolpar, linsp (st):")
                                   : QStringLiteral("Armaturantal (st):"),
                           [](Sys s) { return cellInt(s.LumNo()); }));
    t.rows.push_back(t.row(100,
                           outdoor ? QStringLiteral("Materialkostand / mast (kr):")
                                   : QStringLiteral("Armaturkostnad (kr/st):"),
                           [](Sys s) { return cell(s.LumPrice(), 0); }));
    t.rows.push_back(t.row(150,
                           outdoor ? QStringLiteral("Arbetskostnad / mast (kr);")
                                   : QStringLiteral("Montagekostnad (kr/st):"),
                           [](Sys s) { return cell(s.LumMont(), 0); }));
    // A normal project keeps its one common cost in system 1.
    t.rows.push_back(
        comparative ? t.row(200, QStringLiteral("Gemens. kostnader (kr):"),
                            [](Sys s) { return s.Common() > 0 ? cell(s.Common(), 0) : kBlankCell; })
                    : Row{t.L1 - 200, QStringLiteral("Gemens. kostnader (kr):"),
                          systemCount(t.rec) > 0 ? QStringList{cell(t.rec.syst(1).Common(), 0)}
                                                 : QStringList()});
    t.rows.push_back(t.row(250, QStringLiteral("Installationskostnad (kr):"),
                           [](Sys s) { return cell(s.InstallCost(), 0); }));
}

void addInputCapitalRows(InputTableRows& t) {
    // The distances run on from the block before: a heading stands 70 below the last row and the
    // next row 50 below the heading, here 250, 320, 370. A row put in between moves every later
    // distance, those in the following functions included.
    t.rows.push_back(t.group(t.L1 - 320, QStringLiteral("Kapitalkostnader")));
    t.rows.push_back(t.row(370, QStringLiteral("Avskrivningstid (år):"),
                           [](Sys s) { return cellInt(s.WriteOff()); }));
    t.rows.push_back(
        t.row(420, QStringLiteral("Kalkylränta (%):"), [](Sys s) { return cell(s.Rate(), 2); }));
    t.rows.push_back(t.row(470, QStringLiteral("Annuitetsfaktor:"),
                           [](Sys s) { return cell(s.AnnuityFactor(), 3); }));
    t.rows.push_back(t.row(520, QStringLiteral("Kapitalkostnad (kr):"),
                           [](Sys s) { return cell(s.CapitalCost(), 0); }));
}

void addInputEnergyRows(InputTableRows& t) {
    const double area = t.rec.header().Area();
    t.rows.push_back(t.group(t.L1 - 590, QStringLiteral("Energikostnader")));
    t.rows.push_back(t.row(640, QStringLiteral("Energipris (kr/kWh):"),
                           [](Sys s) { return cell(s.EnergyPrice(), 2); }));
    t.rows.push_back(t.row(690, QStringLiteral("Brinntid (tim):"),
                           [](Sys s) { return cellInt(s.BurningTime()); }));
    t.rows.push_back(t.row(740, QStringLiteral("Besparingsfaktor:"),
                           [](Sys s) { return cell(s.SaveFactor(), 2); }));
    t.rows.push_back(
        t.row(790, QStringLiteral("Effekt (W):"), [](Sys s) { return cell(s.InstPower(), 0); }));
    // The one value worked out here instead of read from the system: 600 W over 50 m² gives 12.
    // Without an area the cell is blank, which also avoids dividing by zero.
    t.rows.push_back(t.row(840, QStringLiteral("Effekttäthet (W/m²):"), [area](Sys s) {
        return area > 0 ? cell(s.InstPower() / area, 2) : kBlankCell;
    }));
    t.rows.push_back(t.row(890, QStringLiteral("Energiförbrukning (kWh):"),
                           [](Sys s) { return cell(s.EnergyUse(), 0); }));
    t.rows.push_back(t.row(940, QStringLiteral("Energikostnad (kr):"),
                           [](Sys s) { return cell(s.EnergyCost(), 0); }));
}

void addInputLampRows(InputTableRows& t) {
    t.rows.push_back(t.group(t.L1 - 1010, QStringLiteral("Ljuskällekostnader")));
    t.rows.push_back(t.row(1060, QStringLiteral("Ljuskällor/armatur:"),
                           [](Sys s) { return cellInt(s.LampNo()); }));
    t.rows.push_back(t.row(1110, QStringLiteral("Ljuskälla effekt (W):"),
                           [](Sys s) { return cell(s.LampPower(), 0); }));
    t.rows.push_back(t.row(1160, QStringLiteral("Egenförbr.Driftdon (W):"),
                           [](Sys s) { return cell(s.Ballast(), 1); }));
    // Built by hand because lampLifeOf needs the system's number, which row() does not pass to its
    // callback.
    QStringList lifeCells;
    for (int i = 1; i <= systemCount(t.rec); ++i)
        lifeCells += cellInt(lampLifeOf(t.rec, i, t.lives));
    t.rows.push_back({t.L1 - 1210, QStringLiteral("Lamplivslängd (tim):"), lifeCells});
    t.rows.push_back(t.row(1260, QStringLiteral("Lamppris (kr):"),
                           [](Sys s) { return cell(s.LampPrice(), 0); }));
    t.rows.push_back(t.row(1310, QStringLiteral("Byteskostnad (kr):"),
                           [](Sys s) { return cell(s.LampChange(), 0); }));
    t.rows.push_back(t.row(1360, QStringLiteral("Lampkostnad (kr):"),
                           [](Sys s) { return cell(s.LampCost(), 0); }));
}

// The last row's distance, 1580, is repeated in printInputTable, where it sets the y handed back.
void addInputMaintenanceRows(InputTableRows& t) {
    t.rows.push_back(t.group(t.L1 - 1430, QStringLiteral("Underhållskostnader")));
    t.rows.push_back(t.row(1480, QStringLiteral("Armaturrengöring (kr/st):"),
                           [](Sys s) { return cell(s.LumCleaning(), 0); }));
    t.rows.push_back(t.row(1530, QStringLiteral("Rengöringstermin (mån):"),
                           [](Sys s) { return cellInt(s.MaintTermin()); }));
    t.rows.push_back(t.row(1580, QStringLiteral("Underhållskostnad (kr):"),
                           [](Sys s) { return cell(s.MaintCost(), 0); }));
}

// Below the table, a line for each system filled from a photometric file.
void printPhotometricSources(const ProjectRecord& rec, const ProjectData& data, int& y,
                             PrintSheet& sheet) {
    sheet.labels();
    // y moves only for a system that has a source, so the lines close up without gaps and y is
    // unchanged when there are none.
    for (int i = 1; i <= systemCount(rec); ++i)
        if (const auto source = data.photometricFile(i)) {
            y -= 50;
            sheet.text(200, y,
                       QStringLiteral("System %1: ").arg(i) + photometricSourceText(*source));
        }
}

} // namespace

void printInputTable(const ProjectRecord& rec, bool outdoor, int& y, PrintSheet& sheet,
                     const ProjectData* data) {
    const int y0 = y;
    const bool comparative = rec.header().AltNo() > 1;
    // A comparative table needs 50 more for its alternative row. With y0 at 2700 the system row
    // lands at 2530, or at 2580 in a normal calculation.
    const int L1 = comparative ? y0 - 170 : y0 - 120;
    // Without project data there are no overrides to apply, and the source lines under the table
    // are left out too.
    InputTableRows t{
        rec, y0, L1, identify(rec), data ? lampLifeOverrides(rec, *data) : LampLifeOverrides{}, {}};

    sheet.heading();
    sheet.text(200, y0, QStringLiteral("KALKYLFÖRUTSÄTTNINGAR OCH MELLANRESULTAT"));
    addInputInstallRows(t, comparative, outdoor);
    addInputCapitalRows(t);
    addInputEnergyRows(t);
    addInputLampRows(t);
    addInputMaintenanceRows(t);
    printRows(sheet, t.rows, kValueX);
    // The y of the last maintenance row. From y0 2700 a normal table ends at 1000, and two
    // photometric sources then bring y to 900.
    y = L1 - 1580;
    if (data)
        printPhotometricSources(rec, *data, y, sheet);
}

// System n reads outdoor[n - 1] with no range check, so the record may hold at most six systems.
// An entry may be null.
void printOutdoorTable(const ProjectRecord& rec, const std::array<const OutdoorRecord*, 6>& outdoor,
                       int& y, PrintSheet& sheet) {
    const int y0 = y;
    const bool comparative = rec.header().AltNo() > 1;
    const Identification id = identify(rec);
    // The system row, from which all later distances count. From y0 2700 it is 2590 with an
    // alternative row above it at 2640, else 2640 itself.
    const int d = comparative ? y0 - 110 : y0 - 60;
    const OutdoorRecord empty;
    const auto row = [&](int dy, const QString& label,
                         const std::function<QString(const OutdoorRecord&)>& cellOf) {
        QStringList cells;
        for (int i = 1; i <= systemCount(rec); ++i) {
            const OutdoorRecord* o = outdoor[static_cast<size_t>(i - 1)];
            // A system without an outdoor record shows the values of a default-constructed one,
            // which keeps the columns of later systems in place.
            cells += cellOf(o ? *o : empty);
        }
        return Row{d - dy, label, cells};
    };
    using O = const OutdoorRecord&;

    sheet.heading();
    sheet.text(200, y0, QStringLiteral("FÖRUTSÄTTNINGAR FÖR UTOMHUSKALKYL"));
    Rows rows;
    if (comparative)
        rows.push_back({y0 - 60, QStringLiteral("Kalkylalternativ nr:"), id.alternatives});
    rows.push_back({d, QStringLiteral("Armatursystem nr:"), id.positions});
    rows.push_back(
        row(60, QStringLiteral("Stolpgeometri:"), [](O o) { return geometryCell(o.Geometry); }));
    rows.push_back(
        row(110, QStringLiteral("Antal stolpar / master:"), [](O o) { return cellInt(o.Poles); }));
    rows.push_back(
        row(160, QStringLiteral("Armaturer per mast:"), [](O o) { return cellInt(o.LumPerPole); }));
    rows.push_back(
        row(210, QStringLiteral("Ljuspunktsavstånd:"), [](O o) { return cell(o.Spacing, 1); }));
    rows.push_back(
        row(260, QStringLiteral("Längd belyst väg (km):"), [](O o) { return cell(o.RoadKm, 1); }));
    // Marked as a group by hand, with a finished y and no cells. It keeps the input table's
    // spacing: 70 below the row at 260, and 50 above the one at 380.
    Row prices{d - 330, QStringLiteral("Priser"), {}};
    prices.group = true;
    rows.push_back(prices);
    rows.push_back(row(380, QStringLiteral("Armatur exkl lampa (kr):"),
                       [](O o) { return cell(o.LumCost, 0); }));
    rows.push_back(row(430, QStringLiteral("Stolpe inkl stolpsäkr (kr):"),
                       [](O o) { return cell(o.PoleCost, 0); }));
    rows.push_back(
        row(480, QStringLiteral("Fundament (kr):"), [](O o) { return cell(o.FoundationCost, 0); }));
    rows.push_back(
        row(530, QStringLiteral("Kabel per m (kr):"), [](O o) { return cell(o.CablePerM, 0); }));
    rows.push_back(row(580, QStringLiteral("Montage av armatur (kr):"),
                       [](O o) { return cell(o.MountCost, 0); }));
    rows.push_back(row(630, QStringLiteral("Resning av stolpe (kr):"),
                       [](O o) { return cell(o.ErectCost, 0); }));
    rows.push_back(row(680, QStringLiteral("Sättning av fundament (kr):"),
                       [](O o) { return cell(o.FoundationSetCost, 0); }));
    rows.push_back(row(730, QStringLiteral("Kabelförläggning per m (kr):"),
                       [](O o) { return cell(o.CableLayPerM, 0); }));
    printRows(sheet, rows, kValueX);

    // Legend of the geometry codes.
    sheet.font(kLabelFace, 12);
    sheet.text(200, d - 875, QStringLiteral("Förklaringar till stolpgeometri"));
    sheet.labels();
    // Lists the same codes, 0 to 5, that geometryCell accepts; a new code needs both places
    // changed, and the y below.
    for (int g = 0; g <= 5; ++g)
        sheet.text(200, d - 935 - 50 * g, geometryLegend(g));
    // The y of the last legend line: 935 + 50 * 5 = 1185 below the system row.
    y = d - 1185;
}

} // namespace lumora::print
