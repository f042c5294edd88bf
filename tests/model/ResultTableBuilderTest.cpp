// SPDX-License-Identifier: GPL-3.0-or-later
// The result table's lines: two golden reports and the edge cases of its rows.
#include "model/ResultTableBuilder.h"
#include "ReportFixtures.h"

#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>
#include <limits>
#include <ostream>
#include <vector>

namespace lumora {
// Readable failures: the line text instead of its bytes.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
} // namespace lumora

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to be in QString's
// own namespace. That is the global one unless Qt was built with a namespace of its own, and the
// macros cover both.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace lumora {
namespace {

using testfix::comparativeProject;
using testfix::normalProject;

// A row as the reader sees it: a 22-character label, each figure right-aligned in 8, a unit.
QString row(const QString& label, const QStringList& cells, const QString& unit = {}) {
    // A label of another length would shift all the figures, so a slip in the expected text is
    // reported as such and not as a wrong table.
    EXPECT_EQ(label.size(), 22) << label.toStdString();
    QString out = label;
    // A cell longer than 8 is appended whole and makes the row longer, as rightJustified does not
    // cut by default. An empty cell still takes 8 blanks, which is how a column without a figure
    // is written.
    for (const QString& c : cells)
        out += c.rightJustified(8);
    return out + unit;
}

QStringList repeat(const QString& cell, int n) {
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << cell;
    return out;
}

// 'T' title, 'k' black, 'r' red, 'b' blue.
TextStyle styleOf(char code) {
    // Codes other than 'T', 'r' and 'b' fall through to black, so a mistyped letter in a table
    // below means black and does not fail by itself.
    switch (code) {
    case 'T':
        return report::titleStyle();
    case 'r':
        return report::bodyRed();
    case 'b':
        return report::bodyBlue();
    default:
        return report::bodyBlack();
    }
}

struct Expected {
    char style;
    QString text;
};

// Compares a whole table with its expected lines, text and style apart, so that a wrong colour and
// a wrong figure are reported separately.
void expectLines(const StyledLines& got, const std::vector<Expected>& want) {
    // With unequal lengths the loop could index past the end of got, so the comparison stops here
    // and prints the whole table. The assertion returns from this helper alone; the calling test
    // goes on.
    ASSERT_EQ(got.size(), static_cast<qsizetype>(want.size()))
        << plainTexts(got).join(u'\n').toStdString();
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].text, want[i].text) << "line " << i;
        EXPECT_EQ(got[i].style, styleOf(want[i].style))
            << "line " << i << ": " << want[i].text.toStdString();
    }
}

// Pins the four styles to literal values. The other tests compare against the same report
// functions through styleOf, so a changed font or colour would pass them and is caught here.
TEST(ReportStyles, AreTheFourLooksOfTheTable) {
    EXPECT_EQ(report::titleStyle(),
              (TextStyle{"Arial", 14, QColor(0, 0, 0), Qt::AlignHCenter, false}));
    EXPECT_EQ(report::bodyBlack(),
              (TextStyle{"Courier New", 12, QColor(0, 0, 0), Qt::AlignLeft, false}));
    EXPECT_EQ(report::bodyRed(),
              (TextStyle{"Courier New", 12, QColor(255, 0, 0), Qt::AlignLeft, false}));
    EXPECT_EQ(report::bodyBlue(),
              (TextStyle{"Courier New", 12, QColor(0, 0, 255), Qt::AlignLeft, false}));
}

// The whole table of a normal project with two systems: first the summary with one column, then
// the calculation inputs with one column per system.
TEST(ReportGolden, NormalProject) {
    // Summary figures are sums over the systems: 20001 + 4400 = 24401 for the installation and
    // 2127 + 612 = 2739 for capital. The total 6401 agrees with the system totals 5244 + 1157; the
    // rounded cost lines above it add up to 6400, so it must not be built from the printed
    // figures. The installation cost of system 1 is read from the record: 10 × (1200 + 300) + 5000
    // would be 20000, not 20001.
    const std::vector<Expected> want = {
        {'T', "RESULTAT FRÅN EKONOMIKALKYL"},
        {'T', ""},
        {'k', "Projekt:       Kontorshus Norr"},
        {'k', "Beskrivning:   Plan 2, kontor"},
        {'k', "Datum:         2024-03-01"},
        {'k', "Utförd av:     Åsa Öberg"},
        {'k', ""},
        {'k', "S A M M A N S T Ä L L N I N G"},
        {'k', "============================="},
        {'k', ""},
        {'r', "Beräkningsmodell: Annuitetsberäkning (Årskostnad)"},
        {'r', ""},
        {'b', "Sammanställning av totala kostnader"},
        {'b', "-----------------------------------"},
        {'b', ""},
        {'b', "Installationskostnad:    24401 kr"},
        {'b', ""},
        {'b', "Kostnad kapital:          2739 kr"},
        {'b', "Kostnad energi:           2859 kr"},
        {'b', "Kostnad ljuskällor:        402 kr"},
        {'b', "Kostnad underhåll:         400 kr"},
        {'b', "---------------------------------"},
        {'b', "Kostnad totalt:           6401 kr"},
        {'b', ""},
        {'b', "Installerad effekt:       1.39 kW"},
        {'b', "Energiförbrukning:        3364 kWh"},
        {'b', ""},
        {'b', "Effekttäthet:            13.92 W/m²"},
        {'b', "Energitäthet:            33.64 kWh/m²"},
        {'b', ""},
        {'b', "Belyst lokalyta:           100 m²"},
        {'b', ""},
        {'k', ""},
        {'k', "K A L K Y L F Ö R U T S Ä T T N I N G A R   mm"},
        {'k', "=============================================="},
        {'k', ""},
        {'k', "Armatursystem:               1       2"},
        {'k', "Armatantal:                 10       4 st"},
        {'k', "Armaturkostnad:           1200     850 kr/st"},
        {'k', "Montagekostnad:            300     250 kr/st"},
        {'k', "Gemensamma kostnader:     5000         kr"},
        {'b', "Installationskostnad:    20001    4400 kr"},
        {'k', ""},
        {'k', "Avskrivningstid:            15      10 år"},
        {'k', "Kalkylränta:              6.50    6.50 %"},
        {'k', "Annuitetsfaktor:         0.106   0.139"},
        {'b', "Kapitalkostnad:           2127     612 kr"},
        {'k', ""},
        {'k', "Energipris:               0.85    0.85 kr/kWh"},
        {'k', "Brinntid:                 3000    2500 tim"},
        {'k', "Besparingsfaktor:         0.20    0.00"},
        {'k', "Effekt:                   1.16    0.23 kW"},
        {'k', "Effekttäthet:            11.60    2.32 W/m²"},
        {'k', "Energiförbrukning:        2784     580 kWh"},
        {'k', "Energitäthet:            27.84    5.80 kWh/m²"},
        {'b', "Energikostnad:            2366     493 kr"},
        {'k', ""},
        {'k', "Lampor/armatur:              2       1 st"},
        {'k', "Lampeffekt:                 58      55 W"},
        {'k', "Egenförbr. Driftdon:       6.0     3.3 W"},
        {'k', "Lamplivslängd:           12000   10000 tim"},
        {'k', "Lamppris:                45.50  120.00 kr"},
        {'k', "Byteskostnad:            25.00   30.00 kr/st"},
        {'b', "Lampkostnad:               350      52 kr"},
        {'k', ""},
        {'k', "Armaturrengöring:        80.00   60.00 kr/st"},
        {'k', "Rengöringstermin:           24       - mån"},
        {'b', "Underhållskostnad:         400       0 kr"},
        {'k', ""},
        {'b', "Totalkostnad:             5244    1157 kr"},
    };
    // The second argument selects the outdoor wording; false gives the indoor labels with the
    // density and area lines.
    expectLines(buildResultTable(normalProject(), false), want);
}

// Five systems in three alternatives: systems 1 and 2 belong to the first, 3 to the second, 4 and
// 5 to the third. The summary has a column per alternative, the input rows a column per system.
TEST(ReportGolden, ComparativeProjectWithThreeAlternatives) {
    const QStringList five5 = repeat("5", 5);
    // Alternative figures are not sums of the system rows: alternative 2 shows 602 for capital
    // although its one system shows 481, and alternative 3 shows 1500 kWh although its systems
    // show 1080 each. Alternative number and common cost stand at the first system of each
    // alternative, with blank cells after it. The hyphen rule is 22 + 3 × 8 + 3 = 49 characters,
    // as long as the cost lines with their unit.
    const std::vector<Expected> want = {
        {'T', "RESULTAT FRÅN EKONOMIKALKYL"},
        {'T', ""},
        {'k', "Projekt:       Skola"},
        {'k', "Beskrivning:   Klassrum"},
        {'k', "Datum:         2024-05-20"},
        {'k', "Utförd av:     Per"},
        {'k', ""},
        {'k', "S A M M A N S T Ä L L N I N G"},
        {'k', "============================="},
        {'k', ""},
        {'r', "Beräkningsmodell: Annuitetsberäkning (Årskostnad)"},
        {'r', ""},
        {'b', "Sammanställning av totala kostnader"},
        {'b', "-----------------------------------"},
        {'b', ""},
        {'b', "Kalkylalternativ nr:         1       2       3"},
        {'b', "Installationskostnad:    14000    7500   15000 kr"},
        {'b', ""},
        {'b', "Kostnad kapital:           962     602    1203 kr"},
        {'b', "Kostnad energi:           2160    1080    1500 kr"},
        {'b', "Kostnad ljuskällor:         47      23      47 kr"},
        {'b', "Kostnad underhåll:         133      67     133 kr"},
        {'b', "-------------------------------------------------"},
        {'b', "Kostnad totalt:           3302    1772    2883 kr"},
        {'b', ""},
        {'b', "Pay off (rel alt 1):                 -     2.3 År"},
        {'b', ""},
        {'b', "Installerad effekt:       0.60    0.30    0.42 kW"},
        {'b', "Energiförbrukning:        2160    1080    1500 kWh"},
        {'b', ""},
        {'b', "Effekttäthet:            12.00    6.00    8.40 W/m²"},
        {'b', "Energitäthet:            43.20   21.60   30.00 kWh/m²"},
        {'b', ""},
        {'b', "Belyst lokalyta:            50      50      50 m²"},
        {'b', ""},
        {'k', ""},
        {'k', "K A L K Y L F Ö R U T S Ä T T N I N G A R   mm"},
        {'k', "=============================================="},
        {'k', ""},
        {'k', row("Kalkylalternativ:     ", {"1", "", "2", "3", ""})},
        {'k', row("Armatursystem:        ", {"1", "2", "1", "1", "2"})},
        {'k', row("Armatantal:           ", five5, " st")},
        {'k', row("Armaturkostnad:       ", repeat("1000", 5), " kr/st")},
        {'k', row("Montagekostnad:       ", repeat("200", 5), " kr/st")},
        {'k', row("Gemensamma kostnader: ", {"2000", "", "1500", "3000", ""}, " kr")},
        {'b', row("Installationskostnad: ", {"8000", "6000", "7500", "9000", "6000"}, " kr")},
        {'k', ""},
        {'k', row("Avskrivningstid:      ", repeat("20", 5), " år")},
        {'k', row("Kalkylränta:          ", repeat("5.00", 5), " %")},
        {'k', row("Annuitetsfaktor:      ", repeat("0.080", 5))},
        {'b', row("Kapitalkostnad:       ", repeat("481", 5), " kr")},
        {'k', ""},
        {'k', row("Energipris:           ", repeat("1.00", 5), " kr/kWh")},
        {'k', row("Brinntid:             ", repeat("4000", 5), " tim")},
        {'k', row("Besparingsfaktor:     ", repeat("0.10", 5))},
        {'k', row("Effekt:               ", repeat("0.30", 5), " kW")},
        {'k', row("Effekttäthet:         ", repeat("6.00", 5), " W/m²")},
        {'k', row("Energiförbrukning:    ", repeat("1080", 5), " kWh")},
        {'k', row("Energitäthet:         ", repeat("21.60", 5), " kWh/m²")},
        {'b', row("Energikostnad:        ", repeat("1080", 5), " kr")},
        {'k', ""},
        {'k', row("Lampor/armatur:       ", repeat("1", 5), " st")},
        // 36.5 W: a table cell rounds half away from zero.
        {'k', row("Lampeffekt:           ", repeat("37", 5), " W")},
        {'k', row("Egenförbr. Driftdon:  ", repeat("4.0", 5), " W")},
        {'k', row("Lamplivslängd:        ", repeat("16000", 5), " tim")},
        {'k', row("Lamppris:             ", repeat("50.00", 5), " kr")},
        {'k', row("Byteskostnad:         ", repeat("20.00", 5), " kr/st")},
        {'b', row("Lampkostnad:          ", repeat("23", 5), " kr")},
        {'k', ""},
        {'k', row("Armaturrengöring:     ", repeat("40.00", 5), " kr/st")},
        {'k', row("Rengöringstermin:     ", repeat("36", 5), " mån")},
        {'b', row("Underhållskostnad:    ", repeat("67", 5), " kr")},
        {'k', ""},
        {'b', row("Totalkostnad:         ", repeat("1651", 5), " kr")},
    };
    expectLines(buildResultTable(comparativeProject(), false), want);
}

// Every line whose text starts with `prefix`, in order.
QStringList linesStarting(const StyledLines& lines, const QString& prefix) {
    // Several labels occur both in the summary and in the input rows. The summary comes first, so
    // callers take first() or value(0) for it and last() for the system row.
    QStringList out;
    for (const StyledLine& l : lines)
        if (l.text.startsWith(prefix))
            out << l.text;
    return out;
}

// The life the calculation used where the record holds 65 535 h in its place.
TEST(ReportLampLife, ShowsTheLifeTheCalculationUsed) {
    ProjectRecord rec = normalProject();
    // 65535 is the largest value of an unsigned 16-bit number, so a longer life cannot be held in
    // such a field and has to reach the table another way.
    rec.syst(1).setLampLife(65535);
    LampLifeOverrides lives{};
    // Overrides are indexed from 0 while syst() counts from 1, so entry 0 belongs to system 1. The
    // entry of system 2 is left as initialised, and its row still shows the 10000 h of the record.
    lives[0] = 100000;
    EXPECT_EQ(linesStarting(buildResultTable(rec, false, lives), "Lamplivslängd:"),
              QStringList{"Lamplivslängd:          100000   10000 tim"});
}

// The limit itself counts as too small: 0.1 m² gives dashes and 0.11 m² gives figures. This also
// keeps an area of 0 from being used as a divisor.
TEST(ReportArea, DensitiesNeedMoreThanOneTenthSquareMetre) {
    struct Case {
        double area;
        QStringList normal;      // summary line, then system row
        QStringList comparative; // summary line, then system row
        QString areaLine;
    };
    // The leading blank makes the dashes exactly one cell wide and keeps neighbouring cells apart.
    // The normal summary has a single cell and fills it with eight hyphens.
    const QStringList dashes5 = repeat(" -------", 5);
    // At 0.11 m² the alternatives keep 12.00, 6.00 and 8.40 while the system rows become 300 W /
    // 0.11 = 2727.27. The power density of an alternative is thus a stored figure that the area
    // can hide but not change. The area line rounds 0.11 to 0.1, yet the division uses the
    // unrounded area.
    const std::vector<Case> cases = {
        {0.1,
         {"Effekttäthet:         -------- W/m²",
          row("Effekttäthet:         ", {" -------", " -------"}, " W/m²")},
         {row("Effekttäthet:         ", repeat(" -------", 3), " W/m²"),
          row("Effekttäthet:         ", dashes5, " W/m²")},
         "Belyst lokalyta:           0.1 m²"}, // the area with its tenth
        // 1392 W / 0.11 m² = 12654.5454...; 1160 / 0.11 = 10545.4545...; 232 / 0.11 = 2109.0909...
        {0.11,
         {"Effekttäthet:         12654.55 W/m²",
          row("Effekttäthet:         ", {"10545.45", "2109.09"}, " W/m²")},
         // At this area the energy densities fill their cells: every cell of the
         // summary is widened by one so that they do not run together.
         {"Effekttäthet:             12.00     6.00     8.40 W/m²",
          row("Effekttäthet:         ", repeat("2727.27", 5), " W/m²")},
         "Belyst lokalyta:           0.1 m²"},
        {0,
         {"Effekttäthet:         -------- W/m²",
          row("Effekttäthet:         ", {" -------", " -------"}, " W/m²")},
         {row("Effekttäthet:         ", repeat(" -------", 3), " W/m²"),
          row("Effekttäthet:         ", dashes5, " W/m²")},
         "Belyst lokalyta:             0 m²"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.area);
        ProjectRecord normal = normalProject();
        normal.header().setArea(c.area);
        const StyledLines n = buildResultTable(normal, false);
        EXPECT_EQ(linesStarting(n, "Effekttäthet:"), c.normal);
        EXPECT_EQ(linesStarting(n, "Belyst lokalyta:"), QStringList{c.areaLine});

        ProjectRecord comp = comparativeProject();
        comp.header().setArea(c.area);
        // Each alternative holds its own area, so setting the header alone would leave the
        // comparative summary at the old value.
        for (int k = 1; k <= 3; ++k)
            comp.alt(k).setArea(c.area);
        EXPECT_EQ(linesStarting(buildResultTable(comp, false), "Effekttäthet:"), c.comparative);
    }
}

// An area typed with a decimal is shown with it, in the normal and the comparative table.
TEST(ReportArea, ShowsItsTenth) {
    // A whole area such as 100 is printed without a decimal, so the tenth appears where there is
    // one to show.
    ProjectRecord normal = normalProject();
    normal.header().setArea(45.5);
    EXPECT_EQ(linesStarting(buildResultTable(normal, false), "Belyst lokalyta:"),
              QStringList{"Belyst lokalyta:          45.5 m²"});
    ProjectRecord comp = comparativeProject();
    comp.header().setArea(45.5);
    for (int k = 1; k <= 3; ++k)
        comp.alt(k).setArea(45.5);
    EXPECT_EQ(linesStarting(buildResultTable(comp, false), "Belyst lokalyta:"),
              QStringList{row("Belyst lokalyta:      ", repeat("    45.5", 3), " m²")});
}

TEST(ReportArea, EnergyDensityDashesFollowTheSameRule) {
    ProjectRecord normal = normalProject();
    normal.header().setArea(0.1);
    EXPECT_EQ(linesStarting(buildResultTable(normal, false), "Energitäthet:"),
              (QStringList{"Energitäthet:         -------- kWh/m²",
                           row("Energitäthet:         ", {" -------", " -------"}, " kWh/m²")}));
    ProjectRecord comp = comparativeProject();
    // The header and the other alternatives keep 50 m², so the dashes stand in the middle column:
    // 2160 / 50 = 43.20 on the left and 1500 / 50 = 30.00 on the right.
    comp.alt(2).setArea(0.1); // each alternative is judged by its own copy of the area
    EXPECT_EQ(linesStarting(buildResultTable(comp, false), "Energitäthet:").first(),
              row("Energitäthet:         ", {"43.20", " -------", "30.00"}, " kWh/m²"));
}

TEST(ReportOutdoor, PoleWordingAndNoDensityOrAreaLines) {
    // Both kinds of project are checked, because the summary and the rows are laid out differently
    // for them while the outdoor form drops the same seven lines.
    for (const ProjectRecord& rec : {normalProject(), comparativeProject()}) {
        const StyledLines indoor = buildResultTable(rec, false);
        const StyledLines outdoor = buildResultTable(rec, true);
        // Summary: two densities, the area and the two empty lines before them; rows: two.
        EXPECT_EQ(outdoor.size(), indoor.size() - 7);
        // Looks for leftovers of the indoor form. "täthet" is part of both density labels, so one
        // search covers power and energy in summary and rows alike.
        for (const StyledLine& l : outdoor) {
            EXPECT_FALSE(l.text.contains("täthet")) << l.text.toStdString();
            EXPECT_FALSE(l.text.contains("Belyst lokalyta")) << l.text.toStdString();
            for (const char* label : {"Armatantal:", "Armaturkostnad:", "Montagekostnad:"})
                EXPECT_FALSE(l.text.startsWith(label)) << l.text.toStdString();
        }
        const QStringList texts = plainTexts(outdoor);
        // The system row further down has the same label and unit. indexOf returns the first
        // match, which is the summary line.
        const qsizetype use = texts.indexOf(QRegularExpression("^Energiförbrukning: .* kWh$"));
        // A missing line gives -1, and mid() would then start at the top of the table and report a
        // misleading difference.
        ASSERT_GT(use, 0);
        // The energy line is followed by the closing empty line of the summary, then the
        // heading of the calculation inputs.
        EXPECT_EQ(texts.mid(use + 1, 3),
                  (QStringList{"", "", "K A L K Y L F Ö R U T S Ä T T N I N G A R   mm"}));
    }
    // Outdoor labels go with the same fields as indoors: 10 and 4 are the luminaire counts, 1200
    // and 850 the luminaire costs, 300 and 250 the mounting costs of the golden report.
    const StyledLines outdoor = buildResultTable(normalProject(), true);
    EXPECT_EQ(linesStarting(outdoor, "Stolpar,linspänn ant: "),
              QStringList{row("Stolpar,linspänn ant: ", {"10", "4"}, " st")});
    EXPECT_EQ(linesStarting(outdoor, "Materialkost. / mast: "),
              QStringList{row("Materialkost. / mast: ", {"1200", "850"}, " kr/st")});
    EXPECT_EQ(linesStarting(outdoor, "Arbetskostnad / mast: "),
              QStringList{row("Arbetskostnad / mast: ", {"300", "250"}, " kr/st")});
}

TEST(ReportCells, ValuesAtTheirLimits) {
    // One change to the normal project and the system row it should lead to. Lambdas without
    // captures convert to the plain function pointer.
    struct Case {
        const char* what;
        void (*change)(ProjectRecord&);
        QString prefix;
        QString line;
    };
    // A first cell may fill or pass its 8 characters without moving the others, since the label
    // ends in a blank: 123456789 leaves 4400 in a cell of 8. A full later cell would touch its
    // neighbour, so all cells of the section grow to 9. Months count up to 999, and from 1000 a
    // hyphen is shown. Halves round away from zero, -52.5 to -53.
    const std::vector<Case> cases = {
        {"cleaning every 999 months", [](ProjectRecord& r) { r.syst(2).setMaintTermin(999); },
         "Rengöringstermin:", row("Rengöringstermin:     ", {"24", "999"}, " mån")},
        {"cleaning every 1000 months is no cleaning",
         [](ProjectRecord& r) { r.syst(1).setMaintTermin(1000); },
         "Rengöringstermin:", row("Rengöringstermin:     ", {"-", "-"}, " mån")},
        {"a nine-digit cost widens its row",
         [](ProjectRecord& r) { r.syst(1).setInstallCost(123456789); },
         "Installationskostnad:", "Installationskostnad: 123456789    4400 kr"},
        {"negative values keep their sign", [](ProjectRecord& r) { r.syst(2).setLampCost(-52.5); },
         "Lampkostnad:", row("Lampkostnad:          ", {"350", "-53"}, " kr")},
        {"a wide value is never cut",
         [](ProjectRecord& r) { r.syst(1).setAnnuityFactor(123456.7891); },
         "Annuitetsfaktor:", "Annuitetsfaktor:      123456.789   0.139"},
        {"a figure that fills a later cell widens every cell of its section",
         [](ProjectRecord& r) {
             // System 1 is set to 0 so that the short figure shows the widening: it is
             // right-aligned in 9 characters instead of 8.
             r.syst(1).setInstallCost(0);
             r.syst(2).setInstallCost(17460000);
         },
         "Installationskostnad:", "Installationskostnad:         0 17460000 kr"},
        {"the label's blank keeps a full first cell apart",
         [](ProjectRecord& r) { r.syst(1).setInstallCost(17460000); },
         "Installationskostnad:", "Installationskostnad: 17460000    4400 kr"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh project, so that one extreme value does not widen the
        // table of the next.
        ProjectRecord rec = normalProject();
        c.change(rec);
        const QStringList found = linesStarting(buildResultTable(rec, false), c.prefix);
        // Taking last() of an empty list is not allowed, so a missing row has to stop the test
        // first.
        ASSERT_FALSE(found.isEmpty());
        // The last match is the system row; the summary line with the same label comes earlier.
        EXPECT_EQ(found.last(), c.line);
    }
}

TEST(ReportCells, NineDigitSumWidensTheSummary) {
    ProjectRecord rec = normalProject();
    rec.syst(1).setInstallCost(123456789);
    // The summary adds the systems, 123456789 + 4400 = 123461189, and the nine digits push the
    // unit one place to the right instead of being cut.
    EXPECT_EQ(linesStarting(buildResultTable(rec, false), "Installationskostnad:").first(),
              "Installationskostnad: 123461189 kr");
}

TEST(ReportCells, WidenedColumnsStayUnderTheirNumbers) {
    // Every row of the section takes the widened cells, the numbering and the rule included.
    ProjectRecord rec = comparativeProject();
    // Eight digits fill the cell of alternative 2 and would touch the figure before them, so the
    // summary cells grow from 8 to 9.
    rec.alt(2).setTotalCost(20600000);
    const StyledLines lines = buildResultTable(rec, false);
    const QString numbers = linesStarting(lines, "Kalkylalternativ nr:").first();
    const QString totals = linesStarting(lines, "Kostnad totalt:").first();
    // The blanks on both sides show that the figure runs into neither neighbour.
    EXPECT_TRUE(totals.contains(" 20600000 ")) << totals.toStdString();
    // The match begins at the blank, so adding 8 gives the position of the last digit. The column
    // number is right-aligned and has to stand exactly there. Its label has no digit, so the first
    // '2' is the number of the column.
    EXPECT_EQ(numbers.indexOf(u'2'), totals.indexOf(" 20600000") + 8);
    const QStringList texts = plainTexts(lines);
    // The rule stands directly above the total. value() gives an empty string for an index out of
    // range, so a missing line shows as a failed comparison.
    const QString rule = texts.value(texts.indexOf(totals) - 1);
    // The rule follows the widened line, unit included: 22 + 3 × 9 + 3 = 52 hyphens instead of 49.
    EXPECT_EQ(rule, QString(totals.size(), u'-'));
}

TEST(ReportPayOff, DashWhenNoneOneDecimalOtherwise) {
    struct Case {
        double alt2, alt3;
        QString line;
    };
    // Zero and negative times both give the hyphen. Other values are rounded to one decimal, 2.25
    // to 2.3 and 6.52 to 6.5. Alternative 1 is the one compared with, so its cell stays blank.
    const std::vector<Case> cases = {
        {0, 2.25, "Pay off (rel alt 1):                 -     2.3 År"},
        {6.52, 0, "Pay off (rel alt 1):               6.5       - År"},
        {-1, 12.05, "Pay off (rel alt 1):                 -    12.1 År"},
    };
    for (const Case& c : cases) {
        ProjectRecord rec = comparativeProject();
        rec.alt(2).setPayOff(c.alt2);
        rec.alt(3).setPayOff(c.alt3);
        // value(0) gives an empty string when the line is missing, so the comparison fails without
        // reading outside the list.
        EXPECT_EQ(linesStarting(buildResultTable(rec, false), "Pay off").value(0), c.line)
            << c.alt2;
    }
    // With two alternatives one figure is left after the blank cell, and the rule shrinks to 22 +
    // 2 × 8 + 3 = 41 hyphens.
    ProjectRecord two = comparativeProject();
    two.header().setAltNo(2);
    const StyledLines lines = buildResultTable(two, false);
    EXPECT_EQ(linesStarting(lines, "Pay off").value(0),
              "Pay off (rel alt 1):                 - År");
    // The first hyphen line is the summary heading's own ruler.
    EXPECT_EQ(linesStarting(lines, "-------").value(1), QString(41, u'-'));
}

TEST(ReportMethod, PresentValueHasNoCostSummary) {
    // Values besides 0 and 2 are covered as well: 255, the largest the byte can hold, gets the
    // same heading instead of failing.
    for (int method : {0, 2, 255}) {
        SCOPED_TRACE(method);
        // The projects are taken by value because the method is changed in each.
        for (ProjectRecord rec : {normalProject(), comparativeProject()}) {
            rec.header().setCalcMethod(static_cast<std::uint8_t>(method));
            const StyledLines lines = buildResultTable(rec, false);
            // Index 10 is the same in both kinds of project, since the title, the four project
            // lines and the heading come before it in equal number. The texts are compared by
            // position because the cost lines have to be absent, not just different.
            EXPECT_EQ(lines[10].text, "Beräkningsmodell: Nuvärdesberäkning (Livscykelkostnad)");
            EXPECT_EQ(lines[10].style, report::bodyRed());
            const QStringList texts = plainTexts(lines).mid(12, 5);
            EXPECT_EQ(texts.mid(0, 4), (QStringList{"Sammanställning av totala kostnader",
                                                    QString(35, u'-'), "", ""}));
            EXPECT_TRUE(texts[4].startsWith("Installerad effekt:   ")) << texts[4].toStdString();
            EXPECT_EQ(lines[16].style, report::bodyBlue());
        }
    }
}

TEST(ReportCommonCost, NormalShowsSystemOneOnly) {
    ProjectRecord rec = normalProject();
    // A third system with a cost of its own shows that a normal project does not print it: columns
    // 2 and 3 stay blank, which is the 16 blanks before the unit. The zero of system 1 is a figure
    // and must not be taken for an empty cell.
    rec.header().setSystNo(3);
    rec.syst(1).setCommon(0); // shown even when zero
    rec.syst(3).setCommon(999);
    EXPECT_EQ(linesStarting(buildResultTable(rec, false), "Gemensamma kostnader:").value(0),
              "Gemensamma kostnader:        0" + QString(16, u' ') + " kr");
}

TEST(ReportSystemNumbering, GroupsFollowStorageOrder) {
    struct Case {
        std::vector<int> alternatives;
        QStringList groups, places;
    };
    // Group numbers count the groups and are not the stored numbers. The cells follow from a
    // counter that starts at 0: a stored number above it raises it by one and opens a group, any
    // other number joins the current group. For 1, 5, 5, 6 the counter goes 1, 2, 3, 4, so the two
    // fives are split; for 2, 1, 1 it stays at 1 and the places run 1, 2, 3.
    const std::vector<Case> cases = {
        {{1, 1, 2, 3, 3}, {"1", "", "2", "3", ""}, {"1", "2", "1", "1", "2"}},
        {{1, 2}, {"1", "2"}, {"1", "1"}},
        // The counter steps by one: a number that passes it opens a group, whatever its value.
        {{1, 5, 5, 6}, {"1", "2", "3", "4"}, {"1", "1", "1", "1"}},
        {{2, 1, 1}, {"1", "", ""}, {"1", "2", "3"}},
        {{1, 2, 2, 2, 2, 3}, {"1", "2", "", "", "", "3"}, {"1", "1", "2", "3", "4", "1"}},
    };
    for (const Case& c : cases) {
        ProjectRecord rec = comparativeProject();
        // The system count has to match the list, or the rows would have more or fewer cells than
        // expected. AltNo is left alone, so the project stays comparative.
        rec.header().setSystNo(static_cast<int>(c.alternatives.size()));
        for (size_t i = 0; i < c.alternatives.size(); ++i)
            rec.syst(static_cast<int>(i) + 1).setAlternative(c.alternatives[i]);
        const StyledLines lines = buildResultTable(rec, false);
        // The label is given with its padding to match the row exactly; the summary's numbering
        // line begins with the same word but goes on with "nr:".
        EXPECT_EQ(linesStarting(lines, "Kalkylalternativ:     ").value(0),
                  row("Kalkylalternativ:     ", c.groups));
        EXPECT_EQ(linesStarting(lines, "Armatursystem:").value(0),
                  row("Armatursystem:        ", c.places));
    }
}

// Counts come from the record and may hold any 32-bit value. For the columns they are held to 0 to
// 6 whatever they say.
TEST(ReportDamagedCounts, NeverReadsPastSixSystemsOrAlternatives) {
    struct Case {
        std::int32_t systNo, altNo;
        int systemCells, altCells;
    };
    // Six is the limit for both counts: 7 and the largest integer give six cells, negative counts
    // give none. An AltNo of 1 or less gives no alternative columns, as the project is then
    // treated as normal.
    const std::vector<Case> cases = {
        {1000, 1, 6, 0},
        {std::numeric_limits<std::int32_t>::max(), 1000, 6, 6},
        {7, 7, 6, 6},
        {-5, 1, 0, 0},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::min(), 0, 0},
        {3, -2, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.systNo << " " << c.altNo);
        ProjectRecord rec = comparativeProject();
        rec.header().setSystNo(c.systNo);
        rec.header().setAltNo(c.altNo);
        StyledLines lines;
        // The table is built in the outdoor form too, because its rows are chosen differently and
        // must cope with the same counts.
        ASSERT_NO_THROW(lines = buildResultTable(rec, false));
        ASSERT_NO_THROW(buildResultTable(rec, true));
        const QString armatantal = linesStarting(lines, "Armatantal:").value(0);
        // The length tells the number of cells: 22 for the label, 8 for each system and 3 for "
        // st". With no systems the row is still printed, 25 characters long.
        EXPECT_EQ(armatantal.size(), 22 + 8 * c.systemCells + 3);
        // The numbering line has no unit, so its length is 22 + 8 per alternative. Without
        // alternatives the line is left out altogether, not printed empty.
        if (c.altCells > 0) {
            EXPECT_EQ(linesStarting(lines, "Kalkylalternativ nr:").value(0).size(),
                      22 + 8 * c.altCells);
        } else {
            EXPECT_TRUE(linesStarting(lines, "Kalkylalternativ nr:").isEmpty());
        }
    }
}

} // namespace
} // namespace lumora
