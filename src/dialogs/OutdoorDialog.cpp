// The outdoor installation dialog and its cost arithmetic.
#include "dialogs/OutdoorDialog.h"

#include "dialogs/FilteredEdit.h"
#include "dialogs/RadioGroup.h"

#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"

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
    out.Description = f.description;
    const std::int32_t poles = toIntStrict(f.poles);
    const std::int32_t lumPerPole = toIntStrict(f.luminairesPerPole);
    const double spacing = lenient(f.spacing);
    const double lumPrice = lenient(f.luminairePrice);
    const double polePrice = lenient(f.polePrice);
    const double foundationPrice = lenient(f.foundationPrice);
    const double cablePerM = lenient(f.cablePrice);
    // A span wire needs a pole and a foundation at both ends.
    const double factor = f.geometry == SpanWire ? 2 : 1;

    double material = lumPerPole * lumPrice + factor * (polePrice + foundationPrice);
    // The cable of one spacing plus 4 m up each pole.
    if (spacing > 0)
        material += (spacing + 4) * cablePerM;

    const double mounting = lenient(f.mounting);
    const double erection = lenient(f.erection);
    const double foundationSetting = lenient(f.foundationSetting);
    const double cableLayPerM = lenient(f.cableLaying);
    const double labour =
        lumPerPole * mounting + factor * (erection + foundationSetting) + cableLayPerM * spacing;

    const std::int32_t lamps = lampsPerPole(f.geometry, lumPerPole);
    out.Poles = poles;
    out.MaterialCost = material;
    out.LabourCost = labour;
    out.LampsPerPole = lamps;
}

void fillOutdoorRecord(const OutdoorFields& f, OutdoorRecord& rec) {
    rec.Geometry = f.geometry;
    rec.Poles = toIntStrict(f.poles);
    rec.LumPerPole = toIntStrict(f.luminairesPerPole);
    rec.Spacing = lenient(f.spacing);
    rec.RoadKm = rec.Poles * rec.Spacing / roadLengthDivisor(f.geometry);
    rec.LumCost = lenient(f.luminairePrice);
    rec.PoleCost = lenient(f.polePrice);
    rec.FoundationCost = lenient(f.foundationPrice);
    rec.CablePerM = lenient(f.cablePrice);
    rec.MountCost = lenient(f.mounting);
    rec.ErectCost = lenient(f.erection);
    rec.FoundationSetCost = lenient(f.foundationSetting);
    rec.CableLayPerM = lenient(f.cableLaying);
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
    setObjectName(QStringLiteral("OutdoorDialog"));
    setWindowTitle(QString::fromUtf8("Kalkyl för utomhusbelysning"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    descriptionEdit =
        makeEdit(this, "descriptionEdit", "Ange armatur och stolpe (T.ex Fabrikat/Typ, 100E25)");
    polesEdit = makeEdit(this, "polesEdit",
                         "Antal stolpar i installationen. Vid linspänn anges antal spänn.");
    luminairesPerPoleEdit =
        makeEdit(this, "luminairesPerPoleEdit",
                 "Ange antal armaturer per stolpe. Vid linspänn antal armaturer per lina.");
    spacingEdit = makeEdit(this, "spacingEdit",
                           "Ange avstånd mellan stolpar. För högmaster kabellängd per mast.");
    luminairePriceEdit =
        makeEdit(this, "luminairePriceEdit", "Armaturpris. Ljuskällan räknas in i driftkostnaden.");
    polePriceEdit = makeEdit(this, "polePriceEdit",
                             "Kostnad för stolpe inkl tbh Vid linspänn dubbleras kostnaden.");
    foundationPriceEdit =
        makeEdit(this, "foundationPriceEdit", "Vid linspänn dubbleras denna kostnad.");
    cablePriceEdit =
        makeEdit(this, "cablePriceEdit", "Programmet lägger till 4 m kabel per stolpe.");
    mountingEdit = makeEdit(this, "mountingEdit", "Kostnad för montage inkl ev sky-lift.");
    erectionEdit = makeEdit(this, "erectionEdit", "Kostnad resning inkl ev kranbil");
    foundationSettingEdit =
        makeEdit(this, "foundationSettingEdit", "Grävning och sättning av fundament.");
    cableLayingEdit = makeEdit(this, "cableLayingEdit",
                               "Del av kostnad schakt, läggning, återfyllning och ev asfalt.");

    QStringList items;
    for (int i = 0; i < kGeometryCount; ++i)
        items << geometryText(i);
    geometryGroup = new RadioGroup(QString::fromUtf8(" Stolpgeometri "), items, this);
    geometryGroup->setObjectName(QStringLiteral("geometryGroup"));

    okButton = makeButton(this, "okButton", "OK", "Avbryt och spara värden för kalkylen.");
    cancelButton = makeButton(this, "cancelButton", "Avbryt", "Avbryt utan att spara värden.");
    helpButton = makeButton(this, "helpButton", "&Hjälp", "Anropa hjälptext.");
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this,
            [] { platform::showHelp(kOutdoorHelpContext); });
    platform::installHelpKey(this, kOutdoorHelpContext);

    // Every number here is a whole number, metres and whole kronor.
    for (FilteredEdit* e : {polesEdit, luminairesPerPoleEdit, spacingEdit, luminairePriceEdit,
                            polePriceEdit, foundationPriceEdit, cablePriceEdit, mountingEdit,
                            erectionEdit, foundationSettingEdit, cableLayingEdit})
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
    addRow("Beskrivning:", descriptionEdit);
    grid->addWidget(geometryGroup, row++, 0, 1, 2);
    addRow("Totalt antal stolpar / master:", polesEdit);
    addRow("Antal armaturer mast:", luminairesPerPoleEdit);
    addRow("Ljuspunktsavstånd:\n(mellan stolpar på samma sida)", spacingEdit);
    grid->addWidget(new QLabel(QStringLiteral("Priser"), this), row++, 0, 1, 2);
    addRow("Armaturpris exkl ljuskälla:", luminairePriceEdit);
    addRow("Stolpe / mast inkl stolpsäkring och ledning:", polePriceEdit);
    addRow("Fundament:", foundationPriceEdit);
    addRow("Kabel (kr/m):", cablePriceEdit);
    addRow("Montage av armatur:", mountingEdit);
    addRow("Resning av stolpe / mast:", erectionEdit);
    addRow("Sättning av fundament:", foundationSettingEdit);
    addRow("Kabelförläggning (kr/m) inkl schakt:", cableLayingEdit);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    // The numeric fields start at "0" with the geometry set at design time.
    setFields(OutdoorFields{});
    luminairesPerPoleEdit->setText(QStringLiteral("0"));

    RunModal = [this] { return exec(); };
}

int OutdoorDialog::run(bool& resetRequest) {
    if (resetRequest) {
        resetRequest = false;
        resetFields();
    }
    const int result = RunModal();
    computeResult();
    return result;
}

void OutdoorDialog::resetFields() {
    setFields(OutdoorFields{});
}

void OutdoorDialog::computeResult() {
    computeOutdoorCosts(fields(), outdoorResult());
}

void OutdoorDialog::storeOutdoorRecord(int n) {
    fillOutdoorRecord(fields(), outdoorRecord(n));
}

OutdoorFields OutdoorDialog::fields() const {
    OutdoorFields f;
    f.geometry = selectedGeometry();
    f.poles = polesEdit->text();
    f.luminairesPerPole = luminairesPerPoleEdit->text();
    f.spacing = spacingEdit->text();
    f.luminairePrice = luminairePriceEdit->text();
    f.polePrice = polePriceEdit->text();
    f.foundationPrice = foundationPriceEdit->text();
    f.cablePrice = cablePriceEdit->text();
    f.mounting = mountingEdit->text();
    f.erection = erectionEdit->text();
    f.foundationSetting = foundationSettingEdit->text();
    f.cableLaying = cableLayingEdit->text();
    f.description = descriptionEdit->text();
    return f;
}

void OutdoorDialog::setFields(const OutdoorFields& f) {
    setSelectedGeometry(f.geometry);
    polesEdit->setText(f.poles);
    luminairesPerPoleEdit->setText(f.luminairesPerPole);
    spacingEdit->setText(f.spacing);
    luminairePriceEdit->setText(f.luminairePrice);
    polePriceEdit->setText(f.polePrice);
    foundationPriceEdit->setText(f.foundationPrice);
    cablePriceEdit->setText(f.cablePrice);
    mountingEdit->setText(f.mounting);
    erectionEdit->setText(f.erection);
    foundationSettingEdit->setText(f.foundationSetting);
    cableLayingEdit->setText(f.cableLaying);
    descriptionEdit->setText(f.description);
}

int OutdoorDialog::selectedGeometry() const {
    return geometryGroup->selectedIndex();
}

void OutdoorDialog::setSelectedGeometry(int geometry) {
    geometryGroup->setSelectedIndex(geometry);
}

void OutdoorDialog::showEvent(QShowEvent* event) {
    // Centred on the screen, not over the window that opens it; where the user moves it, it
    // stays for the rest of the run.
    if (!centred_) {
        centred_ = true;
        platform::centreOnScreen(*this);
    }
    QDialog::showEvent(event);
    focusDescription();
}

void OutdoorDialog::focusDescription() {
    descriptionEdit->setFocus(Qt::OtherFocusReason);
}

} // namespace lumora
