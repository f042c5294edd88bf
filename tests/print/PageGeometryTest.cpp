// SPDX-License-Identifier: GPL-3.0-or-later
// Whole print jobs on the recording surface with text measured about as the real faces are:
// no text stands on another or is painted over by another's background, every figure of a
// value row stands apart from its neighbours, and the rows end within the page.
#include "PrintTestSupport.h"
#include "ReportFixtures.h"
#include "core/ProjectRecord.h"
#include "model/OutdoorRecord.h"

#include <QRegularExpression>
#include <cmath>
#include <gtest/gtest.h>
#include <sstream>

namespace lumora::print {
namespace {

using platform::DrawOp;
using platform::FontSpec;
using platform::HAlign;
using platform::VAlign;
using testing::RecordingDevice;

// A 300-dot printer: a point is 300 / 72 page units. The fixed-pitch face is 0.6 em a
// character; the proportional one is taken a little wider than its average, so that a label
// is never measured shorter than it prints.
double em(const FontSpec& f) {
    return f.points * 300.0 / 72.0;
}
bool fixedPitch(const FontSpec& f) {
    return f.face == kValueFace;
}
int widthOf(const FontSpec& f, const QString& s) {
    return int(std::lround(s.size() * em(f) * (fixedPitch(f) ? 0.6 : 0.55)));
}
int heightOf(const FontSpec& f) {
    return int(std::lround(em(f) * 1.15));
}

// Where a text's letters stand on the page (blanks at either end left out), and how it was
// drawn.
struct TextBox {
    QString text;
    FontSpec font;
    HAlign h = HAlign::Left;
    int left = 0, right = 0, bottom = 0, top = 0;
    bool opaque = true;
    int boxLeft = 0, boxRight = 0; // the whole text with its blanks, as a background covers it

    std::string describe() const {
        std::ostringstream os;
        os << '"' << text.toStdString() << "\" " << left << ".." << right << " x " << bottom << ".."
           << top;
        return os.str();
    }
};

// Replays page `n`'s operations, keeping the font, alignment and background in force.
std::vector<TextBox> textBoxes(const RecordingDevice& device, int n) {
    const auto& ops = device.paper.ops;
    FontSpec font{QStringLiteral("Arial"), 10, false};
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
    bool opaque = true; // the surface's start state on screen and paper
    std::vector<TextBox> boxes;
    for (size_t i = 0; i < ops.size(); ++i) {
        const DrawOp& op = ops[i];
        if (op.kind == DrawOp::Kind::Font)
            font = op.font;
        else if (op.kind == DrawOp::Kind::TextAlign)
            std::tie(h, v) = std::pair{op.h, op.v};
        else if (op.kind == DrawOp::Kind::TextOpaque)
            opaque = op.x1 != 0;
        const bool onPage =
            i >= device.pageStarts[size_t(n - 1)] &&
            (size_t(n) >= device.pageStarts.size() || i < device.pageStarts[size_t(n)]);
        if (op.kind != DrawOp::Kind::TextOut || !onPage || op.text.trimmed().isEmpty())
            continue;
        TextBox b{op.text, font, h};
        const int w = widthOf(font, op.text);
        b.boxLeft = h == HAlign::Left ? op.x1 : h == HAlign::Center ? op.x1 - w / 2 : op.x1 - w;
        b.boxRight = b.boxLeft + w;
        const qsizetype lead =
            op.text.size() -
            QString(op.text).remove(QRegularExpression(QStringLiteral("^ +"))).size();
        const qsizetype trail =
            op.text.size() -
            QString(op.text).remove(QRegularExpression(QStringLiteral(" +$"))).size();
        b.left = b.boxLeft + widthOf(font, QString(lead, u' '));
        b.right = b.boxRight - widthOf(font, QString(trail, u' '));
        const int ht = heightOf(font);
        // Paper's y grows upwards.
        b.bottom = v == VAlign::Bottom ? op.y1 : v == VAlign::Top ? op.y1 - ht : op.y1 - ht / 5;
        b.top = b.bottom + ht;
        b.opaque = opaque;
        boxes.push_back(b);
    }
    return boxes;
}

bool sameLine(const TextBox& a, const TextBox& b) {
    return std::min(a.top, b.top) > std::max(a.bottom, b.bottom);
}

// Two texts on one line keep at least a millimetre between their letters, and a text drawn
// with a background covers no other text's letters.
void expectClearOfEachOther(const std::vector<TextBox>& boxes, int page) {
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = 0; j < boxes.size(); ++j) {
            const TextBox& a = boxes[i];
            const TextBox& b = boxes[j];
            if (i == j || !sameLine(a, b))
                continue;
            if (i < j) {
                const int gap = std::max(b.left - a.right, a.left - b.right);
                EXPECT_GE(gap, 10)
                    << "page " << page << ": " << a.describe() << " and " << b.describe();
            }
            if (a.opaque) {
                EXPECT_TRUE(a.boxRight <= b.left || a.boxLeft >= b.right)
                    << "page " << page << ": the background of " << a.describe() << " covers "
                    << b.describe();
            }
        }
    }
}

// A row of figures in the value columns: digits, points, minus signs and blanks only.
bool isValueRow(const TextBox& b) {
    static const QRegularExpression figures(QStringLiteral("^[0-9. -]+$"));
    return fixedPitch(b.font) && b.h == HAlign::Left && figures.match(b.text).hasMatch() &&
           b.boxLeft >= 640;
}

const double kBig = 17460000; // eight digits: the figure that ran into its neighbour
const double kPayOff = 12.5;

// Six units whose every figure is there: units 1, 3, 5 at 0 and 2, 4, 6 at eight digits
// (printed with up to three decimals), so that a figure that touches its neighbour reads as
// one number. Every stored figure of the systems and alternatives gets one, and every text
// as many characters as it can hold, so that a column of texts meets its longest entry.
ProjectRecord sixWideUnits(bool comparative) {
    ProjectRecord rec = testfix::normalProject();
    rec.header().setProject(QStringLiteral("Ombyggnad av skolans lokaler i norra del"));
    rec.header().setDescr(QStringLiteral("Belysning i korridorer, trapphus och hall"));
    rec.header().setSystNo(6);
    rec.header().setAltNo(comparative ? 6 : 1);
    rec.header().setArea(50);
    for (int n = 1; n <= 6; ++n) {
        const double value = n % 2 ? 0 : kBig;
        auto s = rec.syst(n);
        for (const FieldDesc& f : systemFields())
            if (f.type == FieldType::F64)
                raw::setF64(rec.bytes().data() + kSystemOffset + (n - 1) * kSystemSize + f.offset,
                            value);
        for (const FieldDesc& f : alternativeFields())
            if (f.type == FieldType::F64)
                raw::setF64(rec.bytes().data() + kAltOffset + (n - 1) * kAltSize + f.offset, value);
        s.setCommon(1000); // a common cost prints only where it is above 0
        s.setAlternative(comparative ? n : 1);
        s.setAltName(QStringLiteral("Armaturbyte med närvarostyr %1B").arg(n));
        s.setDescr(QStringLiteral("Nya armaturer korridor plan %1B").arg(n));
        s.setLumType(QStringLiteral("Infälld LED-panel %1A").arg(n));
        s.setLampType(QStringLiteral("LED-modul 4000K Ra90"));
        rec.alt(n).setArea(50);
        rec.alt(n).setPayOff(kPayOff);
    }
    return rec;
}

std::array<OutdoorRecord, 6> wideOutdoorRecords() {
    std::array<OutdoorRecord, 6> records{};
    for (int n = 1; n <= 6; ++n) {
        OutdoorRecord& o = records[size_t(n - 1)];
        const double value = n % 2 ? 0 : kBig;
        o.Geometry = n - 1;
        o.Poles = o.LumPerPole = n % 2 ? 0 : 65535;
        o.Spacing = o.RoadKm = o.LumCost = o.PoleCost = o.FoundationCost = o.CablePerM =
            o.MountCost = o.ErectCost = o.FoundationSetCost = o.CableLayPerM = value;
    }
    return records;
}

struct JobCase {
    const char* name;
    bool comparative;
    bool outdoor;
};

class PrintedPageGeometry : public ::testing::TestWithParam<JobCase> {};

TEST_P(PrintedPageGeometry, TextsStandClearAndFiguresApartWithinThePage) {
    const JobCase& c = GetParam();
    const ProjectRecord rec = sixWideUnits(c.comparative);
    const auto outdoor = wideOutdoorRecords();
    PrintSource source{rec, c.outdoor, QStringLiteral("/hem/åsa/Vägbelysning.LM1"), {}, {}};
    for (size_t n = 0; n < 6; ++n)
        source.outdoorRecords[n] = &outdoor[n];
    RecordingDevice device;
    device.paper.measureWidth = widthOf;
    device.paper.measureHeight = heightOf;
    runPrintJob(device, PrintScope{true, true, true, true, true}, source);

    int valueRows = 0;
    for (int page = 1; page <= device.pages(); ++page) {
        const std::vector<TextBox> boxes = textBoxes(device, page);
        expectClearOfEachOther(boxes, page);
        for (const TextBox& b : boxes) {
            EXPECT_LE(b.right, kPageTextRight) << "page " << page << ": " << b.describe();
            if (!isValueRow(b))
                continue;
            ++valueRows;
            EXPECT_LE(b.right, kPageTextRight) << "page " << page << ": " << b.describe();
            // Six figures a row, or in a comparative calculation only the pay-offs of
            // alternatives 2 to 6 and, on the input pages, whole rows of one figure a system.
            const QStringList figures = b.text.split(u' ', Qt::SkipEmptyParts);
            const bool payOffs =
                figures.size() == 5 && figures.count(QStringLiteral("12.5")) == 5 && c.comparative;
            const bool single = !c.comparative && figures.size() == 1;
            EXPECT_TRUE(figures.size() == 6 || payOffs || single)
                << "page " << page << ": " << b.describe();
        }
    }
    EXPECT_GT(valueRows, 40);
}

INSTANTIATE_TEST_SUITE_P(Jobs, PrintedPageGeometry,
                         ::testing::Values(JobCase{"comparative", true, false},
                                           JobCase{"comparativeOutdoor", true, true},
                                           JobCase{"normalOutdoor", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace lumora::print
