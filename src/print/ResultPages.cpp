// SPDX-License-Identifier: GPL-3.0-or-later
#include "print/ResultPages.h"

#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"
#include "model/ResultTableBuilder.h"
#include "print/SectionRows.h"

#include <algorithm>

namespace lumora::print {

using platform::HAlign;
using platform::VAlign;

namespace {

// Prints the cost, energy, summary and system sections of a calculation onto a PrintSheet. A
// section copies the running line y into y0, places its lines at fixed distances below it (y falls
// down the page) and stores its last line back in y, so the sections have to be called in the
// order they stand on paper. resultUnits turns the record into one column per system or per
// alternative, depending on AltNo; the sections format those columns into rows of cells, and
// printRows settles their position and font size. Fonts are state of the sheet, so the order of
// font calls, measuring and drawing matters.
const QString kNoPayOff = QStringLiteral("    ----");
const QString kNoQuotient = QStringLiteral("    ----");
// Seven dashes after one blank: printRows counts the seven, adds one for the gap and so does not
// widen the eight-character columns for it.
const QString kNoAltQuotient = QStringLiteral(" -------");
// Fills eight characters with no leading blank. Among several cells it would make printRows widen
// the columns to nine, but it is used in a row of one figure.
const QString kNoDensity = QStringLiteral("--------");
const QString kMethod = QStringLiteral("Annuitetsberäkning");

// The figures of one plotted unit: a system of a normal calculation, an alternative of a
// comparative one.
struct ResultUnit {
    // resultUnits fills these fields by position, so a field moved or inserted here shifts the
    // figures there without a compile error. Power is held in watts and divided by 1000 for the kW
    // rows.
    double install = 0, capital = 0, energy = 0, lamp = 0, maint = 0, total = 0, payOff = 0,
           power = 0, use = 0, density = 0, area = 0;
};

// An AltNo of 0 or 1 means a normal calculation. syst() and alt() take numbers from 1, while the
// vector returned starts at 0: alternative 3 is units[2].
std::vector<ResultUnit> resultUnits(const ProjectRecord& rec) {
    std::vector<ResultUnit> units;
    if (rec.header().AltNo() <= 1) {
        for (int i = 1; i <= systemCount(rec); ++i) {
            const auto s = rec.syst(i);
            // The zeros stand for pay-off, density and area. They are not printed for systems,
            // because a normal calculation takes its area from the header and works out the
            // density from that.
            units.push_back({s.InstallCost(), s.CapitalCost(), s.EnergyCost(), s.LampCost(),
                             s.MaintCost(), s.TotalCost(), 0, s.InstPower(), s.EnergyUse(), 0, 0});
        }
    } else {
        for (int k = 1; k <= alternativeCount(rec); ++k) {
            const auto a = rec.alt(k);
            units.push_back({a.InstallCost(), a.CapitalCost(), a.EnergyCost(), a.LampCost(),
                             a.MaintCost(), a.TotalCost(), a.PayOff(), a.InstPower(), a.EnergyUse(),
                             a.PowerDensity(), a.Area()});
        }
    }
    return units;
}

// Cells are added in unit order, so rows built from the same units line up column by column.
template <typename F> QStringList unitCells(const std::vector<ResultUnit>& units, F cellOf) {
    QStringList row;
    for (const ResultUnit& u : units)
        row += cellOf(u);
    return row;
}

// Alternative 1 has no pay-off: its column stays blank.
QStringList payOffCells(const std::vector<ResultUnit>& units) {
    // The leading blank cell keeps the later figures under their own alternatives. Pay-offs of 0,
    // 3.2 and 0 give a blank, 3.2 and dashes; zero or less prints as dashes.
    QStringList row{kBlankCell};
    for (size_t k = 1; k < units.size(); ++k)
        row += units[k].payOff > 0 ? cell(units[k].payOff, 1) : kNoPayOff;
    return row;
}

QStringList numberCells(int count) {
    QStringList row;
    for (int n = 1; n <= count; ++n)
        row += cellInt(n);
    return row;
}

struct Sums {
    double install = 0, capital = 0, energy = 0, lamp = 0, maint = 0, total = 0, power = 0, use = 0;
};
// Gives the project-wide figures of a normal calculation. Pay-off, density and area are left out,
// being zero for systems. Without units the sums stay 0.
Sums sumUnits(const std::vector<ResultUnit>& units) {
    Sums s;
    for (const ResultUnit& u : units) {
        s.install += u.install;
        s.capital += u.capital;
        s.energy += u.energy;
        s.lamp += u.lamp;
        s.maint += u.maint;
        s.total += u.total;
        s.power += u.power;
        s.use += u.use;
    }
    return s;
}

// The rule under the maintenance row reaches 10 units past its value text as printed.
void ruleUnder(PrintSheet& sheet, const Rows& rows, const ValueColumns& columns, int y) {
    // textWidth measures in the font now set, so this has to follow printRows directly, while the
    // value font it chose still stands. A value text 500 wide at x = 640 gives a rule from 200 to
    // 1150.
    for (const Row& r : rows)
        if (r.rule)
            sheet.rule(200, columns.x + sheet.surface().textWidth(columns.text(r.cells)) + 10, y);
}

} // namespace

// The last row holds the sum over the systems in a normal calculation and the pay-off times in a
// comparative one. Both stand at y0 - 530, so y ends on the same line either way.
void printCostSummary(const ProjectRecord& rec, bool, int& y, PrintSheet& sheet) {
    const int y0 = y;
    const bool normal = rec.header().AltNo() <= 1;
    const auto units = resultUnits(rec);
    sheet.heading();
    sheet.text(200, y0, QStringLiteral("SAMMANSTÄLLNING AV KOSTNADER"));
    // The pointer to member picks the cost, so one lambda serves the rows from installation to
    // total.
    const auto money = [&](double ResultUnit::*field) {
        return unitCells(units, [field](const ResultUnit& u) { return cell(u.*field, 0); });
    };
    Rows rows = {
        {.y = y0 - 60,
         .label = QStringLiteral("Beräkningsmodell:"),
         .cells = {kMethod},
         .ownX = 690},
        {y0 - 120,
         normal ? QStringLiteral("Armatursystem nr:") : QStringLiteral("Kalkylalternativ nr:"),
         numberCells(static_cast<int>(units.size()))},
        {y0 - 180, QStringLiteral("Installation (kr):"), money(&ResultUnit::install)},
        {y0 - 240, QStringLiteral("Kapital (kr):"), money(&ResultUnit::capital)},
        {y0 - 290, QStringLiteral("Energi (kr):"), money(&ResultUnit::energy)},
        {y0 - 340, QStringLiteral("Ljuskällor (kr):"), money(&ResultUnit::lamp)},
        {y0 - 390, QStringLiteral("Underhåll (kr):"), money(&ResultUnit::maint), true},
        {y0 - 450,
         normal ? QStringLiteral("Summa / system (kr):")
                : QStringLiteral("Summa / alternativ (kr):"),
         money(&ResultUnit::total)},
        {y0 - 530,
         normal ? QStringLiteral("SUMMA (kr):") : QStringLiteral("Pay off år (rel alt 1)"),
         normal ? QStringList{cell(sumUnits(units).total, 0)} : payOffCells(units)},
    };
    // printRows runs first, as an argument, and hands over the columns it settled on. The rule
    // lies 5 below the maintenance row at y0 - 390 and has to be moved along with it.
    ruleUnder(sheet, rows, printRows(sheet, rows, 640), y0 - 395);
    y = y0 - 530;
}

void printEnergyReport(const ProjectRecord& rec, bool outdoor, int& y, PrintSheet& sheet) {
    const int y0 = y;
    const auto units = resultUnits(rec);
    const double area = rec.header().Area();
    sheet.heading();
    sheet.text(200, y0, QStringLiteral("ENERGIREDOVISNING MM"));
    QStringList areaCells, power, powerDensity, use, useDensity;
    if (rec.header().AltNo() <= 1) {
        // A normal calculation sets the totals of its systems against the header's area. With 2400
        // W on 60 m² the rows show 2.4 kW and 40 W/m²: the density divides the watts, not the
        // kilowatts. An area of 0 gives dashes instead of a division.
        const Sums s = sumUnits(units);
        areaCells = {cell(area, areaDecimals(area))};
        power = {cell(s.power / 1000, 2)};
        powerDensity = {area > 0 ? cell(s.power / area, 2) : kNoQuotient};
        use = {cell(s.use, 0)};
        useDensity = {area > 0 ? cell(s.use / area, 2) : kNoQuotient};
    } else {
        for (const ResultUnit& u : units) {
            areaCells += cell(u.area, areaDecimals(u.area));
            power += cell(u.power / 1000, 2);
            // The density comes ready from the alternative's record; an area of 0.1 or less gives
            // dashes.
            powerDensity += u.area > 0.1 ? cell(u.density, 2) : kNoAltQuotient;
            use += cell(u.use, 0);
            useDensity += u.area > 0.1 ? cell(u.use / area, 2) : kNoAltQuotient;
        }
    }
    Rows rows;
    if (outdoor) {
        rows = {{y0 - 50, QStringLiteral("Total effekt (kW):"), power},
                {y0 - 100, QStringLiteral("Energi (kWh):"), use}};
    } else {
        rows = {{y0 - 60, QStringLiteral("Lokalyta (m²):"), areaCells},
                {y0 - 110, QStringLiteral("Total effekt (kW):"), power},
                {y0 - 160, QStringLiteral("Effekttäthet (W/m²):"), powerDensity},
                {y0 - 210, QStringLiteral("Energi (kWh):"), use},
                {y0 - 260, QStringLiteral("Energitäthet (kWh/m²):"), useDensity}};
    }
    printRows(sheet, rows, 640);
    // The outdoor rows end at y0 - 100, the others at y0 - 260. Reading the last row suits both,
    // as long as the lowest row is listed last.
    y = rows.back().y;
}

// The summary rows of a project without alternatives, from `y0` down.
Rows singleSummaryRows(const ProjectRecord& rec, const std::vector<ResultUnit>& units, int y0) {
    const Sums s = sumUnits(units);
    const double area = rec.header().Area();
    // The installation cost is not part of this total. Capital 900, energy 400, lamps 100 and
    // maintenance 200 give 1600, whatever the installation cost.
    const double total = s.capital + s.energy + s.lamp + s.maint;
    // The fifth value of a row is the line of its figure: from the total down the figures stand 6
    // below their labels, such as y0 - 483 against y0 - 477.
    return {
        {y0 - 215, QStringLiteral("Installationskostnad (kr):"), {cell(s.install, 0)}},
        {y0 - 275, QStringLiteral("Kostnad kapital (kr):"), {cell(s.capital, 0)}},
        {y0 - 325, QStringLiteral("Kostnad energi (kr):"), {cell(s.energy, 0)}},
        {y0 - 375, QStringLiteral("Kostnad ljuskällor (kr):"), {cell(s.lamp, 0)}},
        {y0 - 425, QStringLiteral("Kostnad underhåll (kr):"), {cell(s.maint, 0)}, true},
        {y0 - 477, QStringLiteral("Kostnad totalt (kr):"), {cell(total, 0)}, false, y0 - 483},
        {y0 - 547,
         QStringLiteral("Installerad effekt (kW):"),
         {cell(s.power / 1000, 2)},
         false,
         y0 - 553},
        {y0 - 597, QStringLiteral("Energiförbrukning (kWh):"), {cell(s.use, 0)}, false, y0 - 603},
        {y0 - 647,
         QStringLiteral("Belyst lokalyta (m²):"),
         {cell(area, areaDecimals(area))},
         false,
         y0 - 653},
        {y0 - 697,
         QStringLiteral("Effekttäthet (W/m²):"),
         {area > 0.1 ? cell(s.power / area, 2) : kNoDensity},
         false,
         y0 - 703},
    };
}

// The summary rows of a project with alternatives, one column each, from `y0` down.
Rows alternativeSummaryRows(const std::vector<ResultUnit>& units, int y0) {
    // The defaults print whole kronor. The power row passes 2 and 1000, so 2400 W appears as 2.4
    // kW with two decimals.
    const auto money = [&](double ResultUnit::*field, int decimals = 0, double div = 1) {
        return unitCells(units,
                         [=](const ResultUnit& u) { return cell(u.*field / div, decimals); });
    };
    // The total is the one stored with the alternative, not added up as in singleSummaryRows. The
    // alternative numbers and the pay-off make two rows more than there, and from the total down
    // the figures stand 11 below their labels.
    return {
        {y0 - 215, QStringLiteral("Kalkylalternativ:"),
         numberCells(static_cast<int>(units.size()))},
        {y0 - 275, QStringLiteral("Installationskostnad (kr):"), money(&ResultUnit::install)},
        {y0 - 335, QStringLiteral("Kostnad kapital (kr):"), money(&ResultUnit::capital)},
        {y0 - 385, QStringLiteral("Kostnad energi (kr):"), money(&ResultUnit::energy)},
        {y0 - 435, QStringLiteral("Kostnad ljuskällor (kr):"), money(&ResultUnit::lamp)},
        {y0 - 485, QStringLiteral("Kostnad underhåll (kr):"), money(&ResultUnit::maint), true},
        {y0 - 537, QStringLiteral("Kostnad totalt (kr):"), money(&ResultUnit::total), false,
         y0 - 548},
        {y0 - 597, QStringLiteral("Pay off antal år (rel alt 1)"), payOffCells(units), false,
         y0 - 608},
        {y0 - 667, QStringLiteral("Installerad effekt (kW):"), money(&ResultUnit::power, 2, 1000),
         false, y0 - 678},
        {y0 - 717, QStringLiteral("Energiförbrukning (kWh):"), money(&ResultUnit::use), false,
         y0 - 728},
        {y0 - 767, QStringLiteral("Belyst lokalyta (m²):"),
         unitCells(units, [](const ResultUnit& u) { return cell(u.area, areaDecimals(u.area)); }),
         false, y0 - 778},
        {y0 - 817, QStringLiteral("Effekttäthet (W/m²):"),
         unitCells(units,
                   [](const ResultUnit& u) {
                       return u.area > 0.1 ? cell(u.density, 2) : kNoAltQuotient;
                   }),
         false, y0 - 828},
    };
}

void printResultSummary(const ProjectRecord& rec, bool, int& y, PrintSheet& sheet) {
    const int y0 = y;
    const auto units = resultUnits(rec);
    sheet.heading();
    sheet.text(200, y0, QStringLiteral("SAMMANSTÄLLNING"));
    sheet.labels();
    sheet.text(200, y0 - 60, QStringLiteral("Beräkningsmodell:"));
    sheet.values();
    sheet.text(690, y0 - 60, kMethod);
    sheet.heading();
    sheet.text(200, y0 - 155, QStringLiteral("Sammanställning av totala kostnader mm"));

    const bool single = rec.header().AltNo() <= 1;
    Rows rows = single ? singleSummaryRows(rec, units, y0) : alternativeSummaryRows(units, y0);
    // The maintenance row stands at y0 - 425 or y0 - 485, depending on the list, and the rule 3
    // below it. A change of that row's line in either list has to be repeated here.
    const int ruleY = single ? y0 - 428 : y0 - 488;
    ruleUnder(sheet, rows, printRows(sheet, rows, 640), ruleY);
    // The last figures stand lower than their label, so y takes the value line: y0 - 703 without
    // alternatives, y0 - 828 with them.
    y = rows.back().valueLine();
}

void printSystemTable(const ProjectRecord& rec, bool, int& y, PrintSheet& sheet) {
    const int y0 = y;
    sheet.heading();
    sheet.text(200, y0 - 145, QStringLiteral("Beskrivning av armatursystem"));
    const bool comparative = rec.header().AltNo() > 1;
    // Entry i - 1 of places belongs to system i; the loops below rely on this when they pair
    // places, entries and syst(i).
    const auto places = systemPlaces(rec);
    // Each system's number, description, luminaire type and light source line, as printed.
    struct Entry {
        QString number, descr, type, lamps;
    };
    std::vector<Entry> entries;
    for (int i = 1; i <= static_cast<int>(places.size()); ++i) {
        const auto s = rec.syst(i);
        // A comparative table prints the position given by places, a normal one the running
        // number. A LampNo of 2 and a LampPower of 36 give "2 x 36 W " followed by the lamp type.
        entries.push_back({QString::number(comparative ? places[size_t(i - 1)].position : i),
                           s.Descr(), s.LumType(),
                           QString::number(s.LampNo()) + QStringLiteral(" x ") +
                               QString::number(roundCoord(s.LampPower())) + QStringLiteral(" W ") +
                               s.LampType()});
    }
    auto& surface = sheet.surface();

    // Each column starts a blank past the widest entry of the one before, at 260 and 780 at
    // least (where the headings keep clear of each other); the value font steps down when the
    // types would then run off the page.
    int descrX = 260, typeX = 780;
    const double nominal = stepValueFont(sheet, [&] {
        const int gap = surface.textWidth(QStringLiteral(" "));
        int numbers = 0, descrs = 0, types = 0;
        for (const Entry& e : entries) {
            numbers = std::max(numbers, surface.textWidth(e.number));
            descrs = std::max(descrs, surface.textWidth(e.descr));
            types = std::max({types, surface.textWidth(e.type), surface.textWidth(e.lamps)});
        }
        // With numbers 30 wide and a blank of 12, 200 + 30 + 12 = 242 is raised to 260.
        // Descriptions 560 wide then push the types to 260 + 560 + 12 = 832.
        descrX = std::max(260, 200 + numbers + gap);
        typeX = std::max(780, descrX + descrs + gap);
        return typeX + types <= kPageTextRight;
    });

    // The headings wait until the font size is settled, because descrX and typeX change with each
    // size tried.
    sheet.labels();
    sheet.text(200, y0 - 205, QStringLiteral("Nr"));
    sheet.text(descrX, y0 - 205, QStringLiteral("Beteckning"));
    sheet.text(typeX, y0 - 205, QStringLiteral("Armaturtyp/Bestyckning"));
    sheet.rule(200, 1900, y0 - 208);
    // labels() has replaced the value font, so the size found above is set again. The entries must
    // be drawn in the size they were measured in, or the columns could run into each other.
    if (nominal == kValueNominal)
        sheet.values();
    else
        sheet.smallerValues(nominal);
    y = y0 - 208;
    for (int i = 1; i <= static_cast<int>(places.size()); ++i) {
        const Entry& e = entries[size_t(i - 1)];
        if (comparative && places[size_t(i - 1)].groupStart) {
            y -= 60;
            // Three characters of dashes and blank leave 30 for the name within left(33). A name
            // of 40 characters is cut to 30 and still gets its closing dashes, 36 characters in
            // all.
            sheet.text(200, y,
                       (QStringLiteral("-- ") + rec.syst(i).AltName())
                           .left(33)
                           .append(QStringLiteral(" --"))
                           .left(36));
        }
        // A system takes two lines, 100 in all, and the second holds the light source under the
        // type. y thus ends on the last light source line.
        y -= 50;
        sheet.text(200, y, e.number);
        sheet.text(descrX, y, e.descr);
        sheet.text(typeX, y, e.type);
        y -= 50;
        sheet.text(typeX, y, e.lamps);
    }
}

void printCostBreakdown(const ProjectRecord& rec, bool, int& y, PrintSheet& sheet,
                        const std::function<void(int& y)>& newPage) {
    if (y < -2100)
        newPage(y);
    // Read after the possible page change, because newPage moves y to the head of the new page.
    const int y0 = y;
    const int systems = systemCount(rec);
    if (systems < 2)
        return;
    sheet.heading();
    sheet.text(200, y0 - 145, QStringLiteral("Uppdelning av kostnader per system mm"));
    sheet.labels();
    // Each label with the line of its figures (the total's figures stand a little lower).
    const struct {
        // Lines and the cells pushed into columns below are paired by index, so a line added here
        // needs a cell at the same place there. The rule also counts on maintenance being index 5.
        int labelDy, valueDy;
        const char16_t* label;
    } lines[] = {{205, 205, u"System nr:"},       {255, 255, u"Installation (kr):"},
                 {305, 305, u"Kapital (kr):"},    {355, 355, u"Energi (kr):"},
                 {405, 405, u"Ljuskällor (kr):"}, {455, 455, u"Underhåll (kr):"},
                 {507, 510, u"Totalt (kr):"},     {567, 570, u"Effekt (kW):"},
                 {617, 620, u"Energi (kWh):"}};
    QStringList labels;
    for (const auto& l : lines) {
        labels += QString::fromUtf16(l.label);
        sheet.text(200, y0 - l.labelDy, labels.back());
    }

    // One column a system, in comparative calculations too, in the order of the lines.
    std::vector<QStringList> columns;
    QStringList figures;
    for (int i = 1; i <= systems; ++i) {
        const auto s = rec.syst(i);
        // The seventh cell adds capital, energy, lamps and maintenance; installation has its own
        // line but is not in the total.
        columns.push_back({QString::number(i), cell(s.InstallCost(), 0), cell(s.CapitalCost(), 0),
                           cell(s.EnergyCost(), 0), cell(s.LampCost(), 0), cell(s.MaintCost(), 0),
                           cell(s.CapitalCost() + s.EnergyCost() + s.LampCost() + s.MaintCost(), 0),
                           cell(s.InstPower() / 1000, 2), cell(s.EnergyUse(), 0)});
        figures += columns.back();
    }
    // Right-aligned, each column's right edge one pitch past the one before.
    sheet.align(HAlign::Right, VAlign::Bottom);
    // At least two systems are certain here, so columns.front() exists. The figures of all systems
    // decide the pitch, those of the first system how far its column must keep from the labels.
    const RightColumns fit =
        fitRightColumns(sheet, labels, columns.front(), figures, 700, 200, systems);
    for (int i = 1; i <= systems; ++i) {
        // With a first edge of 700 and a pitch of 200, system 3 ends at 700 + 2 * 200 = 1100.
        const int x = fit.firstRight + fit.pitch * (i - 1);
        const QStringList& column = columns[size_t(i - 1)];
        for (int r = 0; r < int(column.size()); ++r) {
            sheet.text(x, y0 - lines[r].valueDy, column[r]);
            // The rule under the maintenance line, drawn with the last column.
            if (r == 5 && i == systems)
                sheet.rule(200, x, y0 - 458);
        }
    }
    y = y0 - 620;
}

} // namespace lumora::print
