// The outdoor installation dialog and its cost arithmetic.
#include "dialogs/OutdoorDialog.h"

#include "dialogs/FilteredEdit.h"
#include "dialogs/RadioGroup.h"

#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

namespace lumora {

namespace {

struct GeometryInfo {
    const char* text;
    const char* legend;
};

// UTF-8 literals: the texts carry Swedish letters.
const std::array<GeometryInfo, kGeometryCount> kGeometries{{
    {"Enstaka stolpe / mast", "ES  Enstaka stolpe/mast"},
    {"Enkelsidig placering", "EP  Enkelsidig stolpplacering"},
    {"Sicksack placering", "SS  Sicksack placering"},
    {"Dubbelsidig placering", "DS  Dubbelsidig placering"},
    {"Mittremse placering", "MP  Mittremseplacering"},
    {"Linspänn", "LS  Linspänn"},
}};

const GeometryInfo& info(int geometry) {
    if (geometry < 0 || geometry >= kGeometryCount)
        throw RangeError();
    return kGeometries[static_cast<size_t>(geometry)];
}

// Prices and lengths: an empty or bad field counts as what the lenient reading gives.
double lenient(const QString& text) {
    return readReal(text).value;
}

} // namespace

QString geometryText(int geometry) {
    return QString::fromUtf8(info(geometry).text);
}
QString geometryLegend(int geometry) {
    return QString::fromUtf8(info(geometry).legend);
}

int roadLengthDivisor(int geometry) {
    info(geometry);
    return geometry == Staggered || geometry == DoubleSided ? 2000 : 1000;
}

std::int32_t lampsPerPole(int geometry, std::int32_t lumPerPole) {
    info(geometry);
    switch (geometry) {
    case SinglePole:
    case SpanWire:
        return lumPerPole;
    case CentralReserve:
        return 2;
    default:
        return 1;
    }
}

OutdoorRecord& outdoorRecord(int n) {
    static std::array<OutdoorRecord, 6> records;
    if (n < 1 || n > 6)
        throw RangeError();
    return records[static_cast<size_t>(n - 1)];
}

OutdoorResult& outdoorResult() {
    static OutdoorResult result;
    return result;
}

void computeOutdoorCosts(const OutdoorFields& f, OutdoorResult& out) {
    out.Description = f.Edit12;
    const std::int32_t poles = toIntStrict(f.Edit1);
    const std::int32_t lumPerPole = toIntStrict(f.Edit2);
    const double spacing = lenient(f.Edit3);
    const double lumPrice = lenient(f.Edit4);
    const double polePrice = lenient(f.Edit5);
    const double foundationPrice = lenient(f.Edit6);
    const double cablePerM = lenient(f.Edit7);
    // A span wire needs a pole and a foundation at both ends.
    const double factor = f.Geometry == SpanWire ? 2 : 1;

    double material = lumPerPole * lumPrice + factor * (polePrice + foundationPrice);
    // The cable of one spacing plus 4 m up each pole.
    if (spacing > 0)
        material += (spacing + 4) * cablePerM;

    const double mounting = lenient(f.Edit8);
    const double erection = lenient(f.Edit9);
    const double foundationSetting = lenient(f.Edit10);
    const double cableLayPerM = lenient(f.Edit11);
    const double labour =
        lumPerPole * mounting + factor * (erection + foundationSetting) + cableLayPerM * spacing;

    const std::int32_t lamps = lampsPerPole(f.Geometry, lumPerPole);
    out.Poles = poles;
    out.MaterialCost = material;
    out.LabourCost = labour;
    out.LampsPerPole = lamps;
}

void fillOutdoorRecord(const OutdoorFields& f, OutdoorRecord& rec) {
    rec.Geometry = f.Geometry;
    rec.Poles = toIntStrict(f.Edit1);
    rec.LumPerPole = toIntStrict(f.Edit2);
    rec.Spacing = lenient(f.Edit3);
    rec.RoadKm = rec.Poles * rec.Spacing / roadLengthDivisor(f.Geometry);
    rec.LumCost = lenient(f.Edit4);
    rec.PoleCost = lenient(f.Edit5);
    rec.FoundationCost = lenient(f.Edit6);
    rec.CablePerM = lenient(f.Edit7);
    rec.MountCost = lenient(f.Edit8);
    rec.ErectCost = lenient(f.Edit9);
    rec.FoundationSetCost = lenient(f.Edit10);
    rec.CableLayPerM = lenient(f.Edit11);
}

// ---------------------------------------------------------------------------------------------

namespace {

FilteredEdit* makeEdit(QWidget* parent, const char* name, const char* hint) {
    auto* e = new FilteredEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setStatusTip(QString::fromUtf8(hint));
    return e;
}

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, const char* hint) {
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setStatusTip(QString::fromUtf8(hint));
    return b;
}

} // namespace

OutdoorDialog::OutdoorDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Qx_TrafikCalc"));
    setWindowTitle(QString::fromUtf8("Kalkyl för utomhusbelysning"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    Edit12 = makeEdit(this, "Edit12", "Ange armatur och stolpe (T.ex Fabrikat/Typ, 100E25)");
    Edit1 =
        makeEdit(this, "Edit1", "Antal stolpar i installationen. Vid linspänn anges antal spänn.");
    Edit2 = makeEdit(this, "Edit2",
                     "Ange antal armaturer per stolpe. Vid linspänn antal armaturer per lina.");
    Edit3 =
        makeEdit(this, "Edit3", "Ange avstånd mellan stolpar. För högmaster kabellängd per mast.");
    Edit4 = makeEdit(this, "Edit4", "Armaturpris. Ljuskällan räknas in i driftkostnaden.");
    Edit5 =
        makeEdit(this, "Edit5", "Kostnad för stolpe inkl tbh Vid linspänn dubbleras kostnaden.");
    Edit6 = makeEdit(this, "Edit6", "Vid linspänn dubbleras denna kostnad.");
    Edit7 = makeEdit(this, "Edit7", "Programmet lägger till 4 m kabel per stolpe.");
    Edit8 = makeEdit(this, "Edit8", "Kostnad för montage inkl ev sky-lift.");
    Edit9 = makeEdit(this, "Edit9", "Kostnad resning inkl ev kranbil");
    Edit10 = makeEdit(this, "Edit10", "Grävning och sättning av fundament.");
    Edit11 =
        makeEdit(this, "Edit11", "Del av kostnad schakt, läggning, återfyllning och ev asfalt.");

    QStringList items;
    for (int i = 0; i < kGeometryCount; ++i)
        items << geometryText(i);
    RadioGroup1 = new RadioGroup(QString::fromUtf8(" Stolpgeometri "), items, this);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));

    BitBtn1 = makeButton(this, "BitBtn1", "OK", "Avbryt och spara värden för kalkylen.");
    BitBtn2 = makeButton(this, "BitBtn2", "Avbryt", "Avbryt utan att spara värden.");
    BitBtn3 = makeButton(this, "BitBtn3", "&Hjälp", "Anropa hjälptext.");
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    connect(BitBtn3, &QPushButton::clicked, this, [] { platform::showHelp(kOutdoorHelpContext); });
    platform::installHelpKey(this, kOutdoorHelpContext);

    // Edit1KeyPress: every number here is a whole number, metres and whole kronor.
    for (FilteredEdit* e :
         {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit8, Edit9, Edit10, Edit11})
        e->setRule(digitRule(u'0', u'9'));

    auto* grid = new QGridLayout;
    int row = 0;
    const auto addRow = [&](const char* label, QWidget* field) {
        auto* l = new QLabel(QString::fromUtf8(label), this);
        l->setBuddy(field);
        grid->addWidget(l, row, 0);
        grid->addWidget(field, row, 1);
        ++row;
    };
    addRow("Beskrivning:", Edit12);
    grid->addWidget(RadioGroup1, row++, 0, 1, 2);
    addRow("Totalt antal stolpar / master:", Edit1);
    addRow("Antal armaturer mast:", Edit2);
    addRow("Ljuspunktsavstånd:\n(mellan stolpar på samma sida)", Edit3);
    grid->addWidget(new QLabel(QStringLiteral("Priser"), this), row++, 0, 1, 2);
    addRow("Armaturpris exkl ljuskälla:", Edit4);
    addRow("Stolpe / mast inkl stolpsäkring och ledning:", Edit5);
    addRow("Fundament:", Edit6);
    addRow("Kabel (kr/m):", Edit7);
    addRow("Montage av armatur:", Edit8);
    addRow("Resning av stolpe / mast:", Edit9);
    addRow("Sättning av fundament:", Edit10);
    addRow("Kabelförläggning (kr/m) inkl schakt:", Edit11);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn3);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    // The numeric fields start at "0" with the geometry set at design time.
    SetFields(OutdoorFields{});
    Edit2->setText(QStringLiteral("0"));

    RunModal = [this] { return exec(); };
}

int OutdoorDialog::MyShowModal(bool& resetRequest) {
    if (resetRequest) {
        resetRequest = false;
        ResetFields();
    }
    const int result = RunModal();
    FormClose();
    return result;
}

void OutdoorDialog::ResetFields() {
    SetFields(OutdoorFields{});
}

void OutdoorDialog::FormClose() {
    computeOutdoorCosts(Fields(), outdoorResult());
}

void OutdoorDialog::FillOutdoorRecord(int n) {
    fillOutdoorRecord(Fields(), outdoorRecord(n));
}

OutdoorFields OutdoorDialog::Fields() const {
    OutdoorFields f;
    f.Geometry = ItemIndex();
    f.Edit1 = Edit1->text();
    f.Edit2 = Edit2->text();
    f.Edit3 = Edit3->text();
    f.Edit4 = Edit4->text();
    f.Edit5 = Edit5->text();
    f.Edit6 = Edit6->text();
    f.Edit7 = Edit7->text();
    f.Edit8 = Edit8->text();
    f.Edit9 = Edit9->text();
    f.Edit10 = Edit10->text();
    f.Edit11 = Edit11->text();
    f.Edit12 = Edit12->text();
    return f;
}

void OutdoorDialog::SetFields(const OutdoorFields& f) {
    SetItemIndex(f.Geometry);
    Edit1->setText(f.Edit1);
    Edit2->setText(f.Edit2);
    Edit3->setText(f.Edit3);
    Edit4->setText(f.Edit4);
    Edit5->setText(f.Edit5);
    Edit6->setText(f.Edit6);
    Edit7->setText(f.Edit7);
    Edit8->setText(f.Edit8);
    Edit9->setText(f.Edit9);
    Edit10->setText(f.Edit10);
    Edit11->setText(f.Edit11);
    Edit12->setText(f.Edit12);
}

int OutdoorDialog::ItemIndex() const {
    return RadioGroup1->ItemIndex();
}

void OutdoorDialog::SetItemIndex(int geometry) {
    RadioGroup1->setItemIndex(geometry);
}

void OutdoorDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void OutdoorDialog::FormActivate() {
    Edit12->setFocus(Qt::OtherFocusReason);
}

} // namespace lumora
