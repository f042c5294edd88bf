#include "dialogs/ProjectDialog.h"

#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"
#include "core/SettingsRecord.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/UpDown.h"
#include "platform/HelpKey.h"
#include "platform/Platform.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace lumora {

namespace {

const QString kLabelSystems = QStringLiteral("Antal &system:");
const QString kLabelAlternatives = QStringLiteral("Antal al&ternativ:");

FilteredEdit* makeEdit(QWidget* parent, const char* name, int limit, const QString& hint) {
    auto* e = new FilteredEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setTypingLimit(limit);
    e->setStatusTip(hint);
    return e;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption, QWidget* buddy) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setBuddy(buddy);
    return l;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

std::optional<QChar> ProjectDialog::countKeyRule(QChar key) {
    return digitRule(u'1', u'6')(key);
}

std::optional<QChar> ProjectDialog::areaKeyRule(QChar key) {
    return digitRule(u'0', u'9')(key);
}

ProjectDialog::ProjectDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ProjectDialog"));
    setWindowTitle(QStringLiteral("Projektbeskrivning"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    projectEdit = makeEdit(
        this, "projectEdit", 40,
        QStringLiteral("Övergripande beskrivning av projektet, t.ex fastighet, kvarter etc."));
    descriptionEdit = makeEdit(this, "descriptionEdit", 40,
                               QStringLiteral("Detaljerad beskrivning av projektet, t.ex rum"));
    dateEdit = makeEdit(this, "dateEdit", 10, QStringLiteral("Datum för kalkylens upprättande."));
    designerEdit =
        makeEdit(this, "designerEdit", 40, QStringLiteral("Namn på den som utför kalkylen."));

    calculationTypeGroup = new RadioGroup(
        QStringLiteral(" Typ av kalkyl "),
        {QStringLiteral("&Normal kalkyl"), QStringLiteral("&Jämförande kalkyl")}, this);
    calculationTypeGroup->setObjectName(QStringLiteral("calculationTypeGroup"));
    const QString typeHint =
        QStringLiteral("Val mellan kalkyl med ett (normal) eller flera jämförande projekt.");
    calculationTypeGroup->setStatusTip(typeHint);
    for (int i = 0; i < calculationTypeGroup->count(); ++i)
        calculationTypeGroup->item(i)->setStatusTip(typeHint);
    calculationTypeGroup->setSelectedIndex(0);

    const QString countHint = QStringLiteral("Antal armatursystem i projektet.");
    countEdit = makeEdit(this, "countEdit", 1, countHint);
    countEdit->setRule(&ProjectDialog::countKeyRule);
    countEdit->setSelectAllOnFocus(true);
    countEdit->setText(QStringLiteral("1"));
    countUpDown = new UpDown(this);
    countUpDown->setObjectName(QStringLiteral("countUpDown"));
    countUpDown->setStatusTip(countHint);
    countUpDown->upButton()->setStatusTip(countHint);
    countUpDown->downButton()->setStatusTip(countHint);
    countUpDown->setMinimum(1);
    countUpDown->setMaximum(6);
    countUpDown->setPosition(1);
    countUpDown->setBuddy(countEdit);

    areaEdit =
        makeEdit(this, "areaEdit", 6,
                 QStringLiteral("Lokalytans storlek i det belysta rummet. Kan sättas till 0."));
    areaEdit->setRule(&ProjectDialog::areaKeyRule);
    commonCostEdit =
        makeEdit(this, "commonCostEdit", 6,
                 QStringLiteral("Kostnader för central, närvarodetektering, ljusstyrning etc."));

    countLabel = makeLabel(this, "countLabel", kLabelSystems, countEdit);
    commonCostLabel =
        makeLabel(this, "commonCostLabel", QStringLiteral("&Gemensam utrustning:"), commonCostEdit);
    // Hiding the common cost for a comparative calculation leaves its room, as the window
    // keeps its size.
    for (QWidget* w :
         {static_cast<QWidget*>(commonCostLabel), static_cast<QWidget*>(commonCostEdit)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    okButton = makeButton(this, "okButton", QStringLiteral("&Ok"));
    cancelButton = makeButton(this, "cancelButton", QStringLiteral("&Avbryt"));
    helpButton = makeButton(this, "helpButton", QStringLiteral("&Hjälp"));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(helpButton, &QPushButton::clicked, this,
            [] { platform::runCommand([] { platform::showHelp(kProjectHelpContext); }); });
    platform::installHelpKey(this, kProjectHelpContext);
    connect(calculationTypeGroup, &RadioGroup::selectedIndexChanged, this,
            [this] { applyCalculationType(); });

    auto* grid = new QGridLayout;
    int row = 0;
    auto addRow = [&](const char* name, const QString& caption, QWidget* field) {
        grid->addWidget(makeLabel(this, name, caption, field), row, 0);
        grid->addWidget(field, row, 1, 1, 2);
        ++row;
    };
    addRow("projectLabel", QStringLiteral("&Projekt:"), projectEdit);
    addRow("descriptionLabel", QStringLiteral("&Beskrivning:"), descriptionEdit);
    addRow("dateLabel", QStringLiteral("&Datum:"), dateEdit);
    addRow("designerLabel", QStringLiteral("&Namn:"), designerEdit);
    grid->addWidget(calculationTypeGroup, row++, 0, 1, 3);
    auto* count = new QHBoxLayout;
    count->setSpacing(0);
    count->addWidget(countEdit);
    count->addWidget(countUpDown);
    countEdit->setFixedWidth(40);
    grid->addWidget(countLabel, row, 0);
    grid->addLayout(count, row++, 1, Qt::AlignLeft);
    addRow("areaLabel", QStringLiteral("&Lokalyta:"), areaEdit);
    grid->addWidget(commonCostLabel, row, 0);
    grid->addWidget(commonCostEdit, row++, 1, 1, 2);
    areaEdit->setFixedWidth(80);
    commonCostEdit->setFixedWidth(80);
    grid->setColumnStretch(2, 1);
    projectEdit->setMinimumWidth(280);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(okButton);
    buttons->addWidget(cancelButton);
    buttons->addWidget(helpButton);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);
    // A fixed dialog border: the window keeps the size its contents need.
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

void ProjectDialog::fillForNewProject() {
    projectEdit->clear();
    descriptionEdit->clear();
    // The Swedish short date, whatever the machine's locale: the field holds ten characters.
    dateEdit->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    designerEdit->setText(settingsRecord().Designer());
    countEdit->setText(QStringLiteral("1"));
    areaEdit->setText(QStringLiteral("0"));
    commonCostEdit->setText(QStringLiteral("0"));
}

// The fields both New and Edit project store: texts and area (an unreadable area is 0).
void ProjectDialog::storeTexts(ProjectHeaderRef h) const {
    h.setProject(projectEdit->text());
    h.setDescr(descriptionEdit->text());
    h.setDate(dateEdit->text());
    h.setName(designerEdit->text());
    const RealReading area = readReal(areaEdit->text());
    h.setArea(area.ok() ? area.value : 0.0);
}

// A normal calculation's common equipment cost, kept by system 1 (an unreadable text is 0).
void ProjectDialog::storeCommonCost(ProjectRecord& rec) const {
    const RealReading common = readReal(commonCostEdit->text());
    rec.syst(1).setCommon(common.ok() ? common.value : 0.0);
}

void ProjectDialog::storeNewProject() {
    ProjectRecord& rec = projectRecord();
    ProjectHeaderRef h = rec.header();
    h.setCalcMethod(settingsRecord().CalcMethod());
    storeTexts(h);
    if (calculationTypeGroup->selectedIndex() == 0) {
        h.setAltNo(1);
        h.setSystNo(toIntStrict(countEdit->text()));
        storeCommonCost(rec);
    } else {
        h.setAltNo(toIntStrict(countEdit->text()));
    }
}

bool ProjectDialog::isEditLayout() const {
    return !calculationTypeGroup->isEnabled();
}

void ProjectDialog::selectNormalType() {
    if (isEditLayout())
        return;
    calculationTypeGroup->setSelectedIndex(
        0); // relabels through applyCalculationType only when it changes
}

void ProjectDialog::applyCalculationType() {
    const bool comparative = calculationTypeGroup->selectedIndex() == 1;
    countUpDown->setMinimum(comparative ? 2 : 1);
    countUpDown->setMaximum(6);
    countLabel->setText(comparative ? kLabelAlternatives : kLabelSystems);
    commonCostLabel->setVisible(!comparative);
    commonCostEdit->setVisible(!comparative);
    countEdit->setText(comparative ? QStringLiteral("2") : QStringLiteral("1"));
    // Before the dialog is shown (the edit command preparing it) there is nothing to focus.
    if (isVisible() && countEdit->isEnabled())
        countEdit->setFocus(Qt::OtherFocusReason);
}

void ProjectDialog::fillForEdit() {
    const ProjectRecord& rec = projectRecord();
    const ConstProjectHeaderRef h = rec.header();
    projectEdit->setText(h.Project());
    descriptionEdit->setText(h.Descr());
    dateEdit->setText(h.Date());
    designerEdit->setText(h.Name());
    const bool normal = h.AltNo() == 1;
    if (normal) {
        calculationTypeGroup->setSelectedIndex(0);
        countEdit->setText(QString::number(h.SystNo()));
    } else {
        countEdit->setText(QString::number(h.AltNo()));
        countLabel->setText(kLabelAlternatives);
    }
    calculationTypeGroup->setEnabled(false);
    countEdit->setEnabled(false);
    areaEdit->setText(formatFixed(h.Area(), 4, 0));
    if (normal) {
        commonCostEdit->setText(formatFixed(rec.syst(1).Common(), 6, 0));
    } else {
        commonCostEdit->hide();
        commonCostLabel->hide();
    }
    countLabel->setEnabled(false);
}

void ProjectDialog::storeEditedValues() {
    ProjectRecord& rec = projectRecord();
    ProjectHeaderRef h = rec.header();
    storeTexts(h);
    if (h.AltNo() == 1) {
        storeCommonCost(rec);
    }
}

void ProjectDialog::endEdit() {
    calculationTypeGroup->setEnabled(true);
    countLabel->setEnabled(true);
    countEdit->setEnabled(true);
    commonCostEdit->show();
    commonCostLabel->show();
    countLabel->setText(kLabelSystems);
}

void ProjectDialog::showEvent(QShowEvent* event) {
    // The dialog lives for the whole run: a new project starts at its name, not in the field
    // used last. The reset to the normal type may then move the focus on to the count.
    if (!isEditLayout())
        projectEdit->setFocus(Qt::OtherFocusReason);
    selectNormalType();
    QDialog::showEvent(event);
}

} // namespace lumora
