// SPDX-License-Identifier: GPL-3.0-or-later
// The outdoor installation dialog.
#include "dialogs/OutdoorDialog.h"

#include "dialogs/FilteredEdit.h"
#include "dialogs/NamedControls.h"
#include "dialogs/RadioGroup.h"

#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "platform/DialogButtons.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"
#include "platform/QtPlatform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>
#include <array>

namespace lumora {

// Collects the counts, prices and geometry of an outdoor installation as texts and has
// computeOutdoorCosts turn them into a result. The object is meant to be used again: ask runs it,
// and the texts stay in the fields until a reset request or setFields replaces them. fields and
// setFields carry the whole state between the widgets and an OutdoorFields. The constructor
// creates the fields before it sets their rules and lays them out, and fills in the starting
// values last.
OutdoorDialog::OutdoorDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("OutdoorDialog"));
    setWindowTitle(QStringLiteral("Kalkyl för utomhusbelysning"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    buildFields();
    const platform::DialogButtons dialogButtons = platform::makeDialogButtons(
        *this, kOutdoorHelpContext,
        {QStringLiteral("OK"), QStringLiteral("Avbryt"), QStringLiteral("&Hjälp"),
         QStringLiteral("Avbryt och spara värden för kalkylen."),
         QStringLiteral("Avbryt utan att spara värden."), QStringLiteral("Anropa hjälptext.")});
    okButton_ = dialogButtons.ok;
    cancelButton_ = dialogButtons.cancel;
    helpButton_ = dialogButtons.help;
    platform::installHelpKey(this, kOutdoorHelpContext);

    // Every number here is a whole number, metres and whole kronor.
    for (FilteredEdit* e : {polesEdit_, luminairesPerPoleEdit_, spacingEdit_, luminairePriceEdit_,
                            polePriceEdit_, foundationPriceEdit_, cablePriceEdit_, mountingEdit_,
                            erectionEdit_, foundationSettingEdit_, cableLayingEdit_})
        e->setRule(digitRule(u'0', u'9'));
    layOutControls(dialogButtons);

    // The numeric fields start at "0" with the geometry set at design time.
    setFields(OutdoorFields{});
    // Set apart from the defaults only here. After a reset in ask the field shows whatever
    // OutdoorFields gives it, since that path calls setFields alone.
    luminairesPerPoleEdit_->setText(QStringLiteral("0"));
}

void OutdoorDialog::buildFields() {
    descriptionEdit_ =
        makeNamedEdit(this, QStringLiteral("descriptionEdit"),
                      QStringLiteral("Ange armatur och stolpe (T.ex Fabrikat/Typ, 100E25)"));
    polesEdit_ = makeNamedEdit(
        this, QStringLiteral("polesEdit"),
        QStringLiteral("Antal stolpar i installationen. Vid linspänn anges antal spänn."));
    luminairesPerPoleEdit_ = makeNamedEdit(
        this, QStringLiteral("luminairesPerPoleEdit"),
        QStringLiteral("Ange antal armaturer per stolpe. Vid linspänn antal armaturer per lina."));
    spacingEdit_ = makeNamedEdit(
        this, QStringLiteral("spacingEdit"),
        QStringLiteral("Ange avstånd mellan stolpar. För högmaster kabellängd per mast."));
    luminairePriceEdit_ =
        makeNamedEdit(this, QStringLiteral("luminairePriceEdit"),
                      QStringLiteral("Armaturpris. Ljuskällan räknas in i driftkostnaden."));
    polePriceEdit_ = makeNamedEdit(
        this, QStringLiteral("polePriceEdit"),
        QStringLiteral("Kostnad för stolpe inkl tbh Vid linspänn dubbleras kostnaden."));
    foundationPriceEdit_ = makeNamedEdit(this, QStringLiteral("foundationPriceEdit"),
                                         QStringLiteral("Vid linspänn dubbleras denna kostnad."));
    // Nothing in this dialog adds those 4 m: the text goes unchanged to computeOutdoorCosts. The
    // hint has to follow if the arithmetic changes.
    cablePriceEdit_ = makeNamedEdit(this, QStringLiteral("cablePriceEdit"),
                                    QStringLiteral("Programmet lägger till 4 m kabel per stolpe."));
    mountingEdit_ = makeNamedEdit(this, QStringLiteral("mountingEdit"),
                                  QStringLiteral("Kostnad för montage inkl ev sky-lift."));
    erectionEdit_ = makeNamedEdit(this, QStringLiteral("erectionEdit"),
                                  QStringLiteral("Kostnad resning inkl ev kranbil"));
    foundationSettingEdit_ = makeNamedEdit(this, QStringLiteral("foundationSettingEdit"),
                                           QStringLiteral("Grävning och sättning av fundament."));
    cableLayingEdit_ = makeNamedEdit(
        this, QStringLiteral("cableLayingEdit"),
        QStringLiteral("Del av kostnad schakt, läggning, återfyllning och ev asfalt."));

    // The position in this list is the geometry number: fields() stores the selected index and
    // setFields() selects by it. The items must therefore keep the order of geometryText's
    // indices.
    QStringList items;
    for (int i = 0; i < kGeometryCount; ++i)
        items << geometryText(i);
    geometryGroup_ = new RadioGroup(QStringLiteral(" Stolpgeometri "), items, this);
    geometryGroup_->setObjectName(QStringLiteral("geometryGroup"));
}

void OutdoorDialog::layOutControls(const platform::DialogButtons& dialogButtons) {
    auto* grid = new QGridLayout;
    int row = 0;
    // addLabelledRow advances row through its reference, while the entries that span both columns
    // advance it themselves with row++. The description takes row 0, the geometry row 1, the poles
    // row 2, and after two more fields the price heading takes row 5. A spanning entry without its
    // row++ would share a cell with the next field.
    const auto addRow = [&](const QString& label, QWidget* field) {
        addLabelledRow(*grid, row, this, label, field);
    };
    addRow(QStringLiteral("Beskrivning:"), descriptionEdit_);
    grid->addWidget(geometryGroup_, row++, 0, 1, 2);
    addRow(QStringLiteral("Totalt antal stolpar / master:"), polesEdit_);
    addRow(QStringLiteral("Antal armaturer mast:"), luminairesPerPoleEdit_);
    addRow(QStringLiteral("Ljuspunktsavstånd:\n(mellan stolpar på samma sida)"), spacingEdit_);
    grid->addWidget(new QLabel(QStringLiteral("Priser"), this), row++, 0, 1, 2);
    addRow(QStringLiteral("Armaturpris exkl ljuskälla:"), luminairePriceEdit_);
    addRow(QStringLiteral("Stolpe / mast inkl stolpsäkring och ledning:"), polePriceEdit_);
    addRow(QStringLiteral("Fundament:"), foundationPriceEdit_);
    addRow(QStringLiteral("Kabel (kr/m):"), cablePriceEdit_);
    addRow(QStringLiteral("Montage av armatur:"), mountingEdit_);
    addRow(QStringLiteral("Resning av stolpe / mast:"), erectionEdit_);
    addRow(QStringLiteral("Sättning av fundament:"), foundationSettingEdit_);
    addRow(QStringLiteral("Kabelförläggning (kr/m) inkl schakt:"), cableLayingEdit_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    platform::addDialogButtons(*buttons, dialogButtons);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);
}

// Leaves the typed texts in place whichever way the dialog closes, so after a cancel the next
// opening shows them again unless a reset is requested.
std::optional<OutdoorResult> OutdoorDialog::ask(bool& resetRequest) {
    if (resetRequest) {
        // Cleared before the dialog runs, so one request resets the fields once, even if the
        // computation below throws.
        resetRequest = false;
        setFields(OutdoorFields{});
    }
    const int result = platform::execDialog(*this);
    // Computed whichever way the dialog closed: the result is the one of this use.
    OutdoorResult& costs = outdoorResult();
    // costs is a reference, so this updates the shared result itself, and the return below hands
    // out a copy. As it runs before the test for OK, a count that cannot be converted throws after
    // a cancel as well.
    computeOutdoorCosts(fields(), costs);
    if (result != QDialog::Accepted)
        return std::nullopt;
    return costs;
}

// Texts are passed on as typed, with no check or conversion here. A new field has to be added both
// here and in setFields, or it would be missing from the computation or survive a reset.
OutdoorFields OutdoorDialog::fields() const {
    OutdoorFields f;
    f.geometry = geometryGroup_->selectedIndex();
    f.poles = polesEdit_->text();
    f.luminairesPerPole = luminairesPerPoleEdit_->text();
    f.spacing = spacingEdit_->text();
    f.luminairePrice = luminairePriceEdit_->text();
    f.polePrice = polePriceEdit_->text();
    f.foundationPrice = foundationPriceEdit_->text();
    f.cablePrice = cablePriceEdit_->text();
    f.mounting = mountingEdit_->text();
    f.erection = erectionEdit_->text();
    f.foundationSetting = foundationSettingEdit_->text();
    f.cableLaying = cableLayingEdit_->text();
    f.description = descriptionEdit_->text();
    return f;
}

// Replaces every field, the description included, so a caller who wants to change one value starts
// from fields().
void OutdoorDialog::setFields(const OutdoorFields& f) {
    geometryGroup_->setSelectedIndex(f.geometry);
    polesEdit_->setText(f.poles);
    luminairesPerPoleEdit_->setText(f.luminairesPerPole);
    spacingEdit_->setText(f.spacing);
    luminairePriceEdit_->setText(f.luminairePrice);
    polePriceEdit_->setText(f.polePrice);
    foundationPriceEdit_->setText(f.foundationPrice);
    cablePriceEdit_->setText(f.cablePrice);
    mountingEdit_->setText(f.mounting);
    erectionEdit_->setText(f.erection);
    foundationSettingEdit_->setText(f.foundationSetting);
    cableLayingEdit_->setText(f.cableLaying);
    descriptionEdit_->setText(f.description);
}

void OutdoorDialog::showEvent(QShowEvent* event) {
    // Centred on the screen, not over the window that opens it; where the user moves it, it
    // stays for the rest of the run.
    if (!centred_) {
        centred_ = true;
        // Placed before the base handler runs, because QDialog::showEvent positions a dialog that
        // has not been moved relative to its parent.
        platform::centreOnScreen(*this);
    }
    QDialog::showEvent(event);
    // Each opening starts at the description; a restore by the window system keeps the focus.
    if (!event->spontaneous())
        descriptionEdit_->setFocus(Qt::OtherFocusReason);
}

} // namespace lumora
