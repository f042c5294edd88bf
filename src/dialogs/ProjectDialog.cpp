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
#include <QLocale>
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

std::optional<QChar> ProjectDialog::EditSystNoKeyPress(QChar key) {
    return digitRule(u'1', u'6')(key);
}

std::optional<QChar> ProjectDialog::EditAreaKeyPress(QChar key) {
    return digitRule(u'0', u'9')(key);
}

ProjectDialog::ProjectDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ProjectDlg"));
    setWindowTitle(QStringLiteral("Projektbeskrivning"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    EditProject = makeEdit(
        this, "EditProject", 40,
        QStringLiteral("Övergripande beskrivning av projektet, t.ex fastighet, kvarter etc."));
    EditDescr = makeEdit(this, "EditDescr", 40,
                         QStringLiteral("Detaljerad beskrivning av projektet, t.ex rum"));
    EditDate = makeEdit(this, "EditDate", 10, QStringLiteral("Datum för kalkylens upprättande."));
    EditName = makeEdit(this, "EditName", 40, QStringLiteral("Namn på den som utför kalkylen."));

    RGCalcType = new RadioGroup(
        QStringLiteral(" Typ av kalkyl "),
        {QStringLiteral("&Normal kalkyl"), QStringLiteral("&Jämförande kalkyl")}, this);
    RGCalcType->setObjectName(QStringLiteral("RGCalcType"));
    const QString typeHint =
        QStringLiteral("Val mellan kalkyl med ett (normal) eller flera jämförande projekt.");
    RGCalcType->setStatusTip(typeHint);
    for (int i = 0; i < RGCalcType->count(); ++i)
        RGCalcType->item(i)->setStatusTip(typeHint);
    RGCalcType->setItemIndex(0);

    const QString countHint = QStringLiteral("Antal armatursystem i projektet.");
    EditSystNo = makeEdit(this, "EditSystNo", 1, countHint);
    EditSystNo->setRule(&ProjectDialog::EditSystNoKeyPress);
    EditSystNo->setText(QStringLiteral("1"));
    UpDown1 = new UpDown(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setStatusTip(countHint);
    UpDown1->upButton()->setStatusTip(countHint);
    UpDown1->downButton()->setStatusTip(countHint);
    UpDown1->setMin(1);
    UpDown1->setMax(6);
    UpDown1->setPosition(1);
    UpDown1->Associate(EditSystNo);

    EditArea =
        makeEdit(this, "EditArea", 6,
                 QStringLiteral("Lokalytans storlek i det belysta rummet. Kan sättas till 0."));
    EditArea->setRule(&ProjectDialog::EditAreaKeyPress);
    EditCommon =
        makeEdit(this, "EditCommon", 6,
                 QStringLiteral("Kostnader för central, närvarodetektering, ljusstyrning etc."));

    Label5 = makeLabel(this, "Label5", kLabelSystems, EditSystNo);
    Label7 = makeLabel(this, "Label7", QStringLiteral("&Gemensam utrustning:"), EditCommon);
    // Hiding the common cost for a comparative calculation leaves its room, as the window
    // keeps its size.
    for (QWidget* w : {static_cast<QWidget*>(Label7), static_cast<QWidget*>(EditCommon)}) {
        QSizePolicy p = w->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        w->setSizePolicy(p);
    }

    OKBtn = makeButton(this, "OKBtn", QStringLiteral("&Ok"));
    CancelBtn = makeButton(this, "CancelBtn", QStringLiteral("&Avbryt"));
    HelpBtn = makeButton(this, "HelpBtn", QStringLiteral("&Hjälp"));
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this,
            [] { platform::runCommand([] { platform::showHelp(kProjectHelpContext); }); });
    platform::installHelpKey(this, kProjectHelpContext);
    connect(RGCalcType, &RadioGroup::ItemIndexChanged, this, [this] { RGCalcTypeClick(); });

    auto* grid = new QGridLayout;
    int row = 0;
    auto addRow = [&](const char* name, const QString& caption, QWidget* field) {
        grid->addWidget(makeLabel(this, name, caption, field), row, 0);
        grid->addWidget(field, row, 1, 1, 2);
        ++row;
    };
    addRow("Label1", QStringLiteral("&Projekt:"), EditProject);
    addRow("Label2", QStringLiteral("&Beskrivning:"), EditDescr);
    addRow("Label3", QStringLiteral("&Datum:"), EditDate);
    addRow("Label4", QStringLiteral("&Namn:"), EditName);
    grid->addWidget(RGCalcType, row++, 0, 1, 3);
    auto* count = new QHBoxLayout;
    count->setSpacing(0);
    count->addWidget(EditSystNo);
    count->addWidget(UpDown1);
    EditSystNo->setFixedWidth(40);
    grid->addWidget(Label5, row, 0);
    grid->addLayout(count, row++, 1, Qt::AlignLeft);
    addRow("Label6", QStringLiteral("&Lokalyta:"), EditArea);
    grid->addWidget(Label7, row, 0);
    grid->addWidget(EditCommon, row++, 1, 1, 2);
    EditArea->setFixedWidth(80);
    EditCommon->setFixedWidth(80);
    grid->setColumnStretch(2, 1);
    EditProject->setMinimumWidth(280);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    buttons->addWidget(HelpBtn);

    auto* outer = new QVBoxLayout(this);
    outer->addLayout(grid);
    outer->addLayout(buttons);
    // A fixed dialog border: the window keeps the size its contents need.
    outer->setSizeConstraint(QLayout::SetFixedSize);
}

void ProjectDialog::SetDefaultValues() {
    EditProject->clear();
    EditDescr->clear();
    EditDate->setText(QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat));
    EditName->setText(settingsRecord().Designer());
    EditSystNo->setText(QStringLiteral("1"));
    EditArea->setText(QStringLiteral("0"));
    EditCommon->setText(QStringLiteral("0"));
}

// The fields both New and Edit project store: texts and area (an unreadable area is 0).
void ProjectDialog::StoreTexts(ProjectHeaderRef h) const {
    h.setProject(EditProject->text());
    h.setDescr(EditDescr->text());
    h.setDate(EditDate->text());
    h.setName(EditName->text());
    const RealReading area = readReal(EditArea->text());
    h.setArea(area.ok() ? area.value : 0.0);
}

// A normal calculation's common equipment cost, kept by system 1 (an unreadable text is 0).
void ProjectDialog::StoreCommon(ProjectRecord& rec) const {
    const RealReading common = readReal(EditCommon->text());
    rec.syst(1).setCommon(common.ok() ? common.value : 0.0);
}

void ProjectDialog::GetValues() {
    ProjectRecord& rec = projectRecord();
    ProjectHeaderRef h = rec.header();
    h.setCalcMethod(settingsRecord().CalcMethod());
    StoreTexts(h);
    if (RGCalcType->ItemIndex() == 0) {
        h.setAltNo(1);
        h.setSystNo(toIntStrict(EditSystNo->text()));
        StoreCommon(rec);
    } else {
        h.setAltNo(toIntStrict(EditSystNo->text()));
    }
}

bool ProjectDialog::isEditLayout() const {
    return !RGCalcType->isEnabled();
}

void ProjectDialog::FormShow() {
    if (isEditLayout())
        return;
    RGCalcType->setItemIndex(0); // relabels through RGCalcTypeClick only when it changes
}

void ProjectDialog::RGCalcTypeClick() {
    const bool comparative = RGCalcType->ItemIndex() == 1;
    UpDown1->setMin(comparative ? 2 : 1);
    UpDown1->setMax(6);
    Label5->setText(comparative ? kLabelAlternatives : kLabelSystems);
    Label7->setVisible(!comparative);
    EditCommon->setVisible(!comparative);
    EditSystNo->setText(comparative ? QStringLiteral("2") : QStringLiteral("1"));
    // Before the dialog is shown (the edit command preparing it) there is nothing to focus.
    if (isVisible() && EditSystNo->isEnabled())
        EditSystNo->setFocus(Qt::OtherFocusReason);
}

void ProjectDialog::SetOldValues() {
    const ProjectRecord& rec = projectRecord();
    const ConstProjectHeaderRef h = rec.header();
    EditProject->setText(h.Project());
    EditDescr->setText(h.Descr());
    EditDate->setText(h.Date());
    EditName->setText(h.Name());
    const bool normal = h.AltNo() == 1;
    if (normal) {
        RGCalcType->setItemIndex(0);
        EditSystNo->setText(QString::number(h.SystNo()));
    } else {
        EditSystNo->setText(QString::number(h.AltNo()));
        Label5->setText(kLabelAlternatives);
    }
    RGCalcType->setEnabled(false);
    EditSystNo->setEnabled(false);
    EditArea->setText(formatFixed(h.Area(), 4, 0));
    if (normal) {
        EditCommon->setText(formatFixed(rec.syst(1).Common(), 6, 0));
    } else {
        EditCommon->hide();
        Label7->hide();
    }
    Label5->setEnabled(false);
}

void ProjectDialog::GetEditedValues() {
    ProjectRecord& rec = projectRecord();
    ProjectHeaderRef h = rec.header();
    StoreTexts(h);
    if (h.AltNo() == 1) {
        StoreCommon(rec);
    }
}

void ProjectDialog::EndEdit() {
    RGCalcType->setEnabled(true);
    Label5->setEnabled(true);
    EditSystNo->setEnabled(true);
    EditCommon->show();
    Label7->show();
    Label5->setText(kLabelSystems);
}

void ProjectDialog::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

} // namespace lumora
