#include "app/ProjectCommands.h"

#include "app/MainWindow.h"
#include "app/SaveChangesDialog.h"

#include "core/CostCalculation.h"
#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"
#include "core/SessionState.h"
#include "dialogs/AlternativesDialog.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/OutdoorDialog.h"
#include "dialogs/ProjectDialog.h"
#include "dialogs/RadioGroup.h"
#include "dialogs/SystemInputDialog.h"
#include "lamps/LampChoiceDialog.h"
#include "results/BarChartWindow.h"
#include "results/ResultTableWindow.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QMdiArea>
#include <QMenu>

namespace lumora {

namespace {

const QString kUntitled = QStringLiteral("Lumora - [Utan Namn]");

// The calculation reports its input errors through the message service in force.
class ServiceMessages : public platform::IMessageBox {
public:
    void showMessage(const QString& text) override { platform::showMessage(text); }
};

} // namespace

QString projectFolder() {
    const QDir home(QDir::homePath() + QStringLiteral("/Lumora"));
    return home.exists() ? home.absolutePath() : QDir::currentPath();
}

platform::FileDialogOptions projectFileOptions(const QString& fileName) {
    platform::FileDialogOptions o;
    o.folder = projectFolder();
    o.filter = QStringLiteral("Lumora ver 1 (*.LM1 *.lm1)");
    o.defaultSuffix = QStringLiteral("LM1");
    o.fileName = fileName;
    return o;
}

QString systemCaption(int altNo, const QString& altName, const QString& descr) {
    if (descr.isEmpty())
        return {};
    return altNo == 1 ? descr : altName + QStringLiteral(" - ") + descr;
}

QString systemInputMessage(const QString& lumNo, const QString& lampNo, const QString& power) {
    // Leading digits only: "36.5" counts as 36 and "0.5" as 0, an empty field as 0.
    const auto below1 = [](const QString& text) { return readInt(text).value < 1; };
    if (below1(lumNo))
        return QStringLiteral("Antal armaturer måste anges!");
    if (below1(lampNo))
        return QStringLiteral("Antal ljuskällor per armatur måste anges!");
    if (below1(power))
        return QStringLiteral("Data för ljuskällor saknas och måste anges!");
    return {};
}

ProjectCommands::ProjectCommands(MainWindow& form) : QObject(&form), form_(form) {
    setObjectName(QStringLiteral("ProjectCommands"));
    execDialog = [](QDialog& dlg) { return dlg.exec(); };

    // Created once and refilled at every use; the alternatives dialog is made per use.
    projectDlg_ = new ProjectDialog(&form);
    lampChoiceDlg_ = new LampChoiceDialog(&form);
    trafikCalc_ = new OutdoorDialog(&form);
    inputDlg_ = new SystemInputDialog(*lampChoiceDlg_, *trafikCalc_, &form);
    yesNoDlg_ = new SaveChangesDialog(&form);

    form.AskSaveChangesHook = [this] { return AskSaveChanges(); };
    form.CreateBarDiagramHook = [] { return new BarChartWindow; };
    form.CreateResultTableHook = [] { return new ResultTableWindow; };
}

ProjectCommands& ProjectCommands::of(MainWindow& form) {
    auto* commands = form.findChild<ProjectCommands*>(QString(), Qt::FindDirectChildrenOnly);
    if (!commands)
        commands = new ProjectCommands(form);
    return *commands;
}

QAction* ProjectCommands::systemItem(int i) const {
    QAction* items[] = {form_.System1, form_.System2, form_.System3,
                        form_.System4, form_.System5, form_.System6};
    if (i < 1 || i > kMaxSystems)
        throw RangeError();
    return items[i - 1];
}

void ProjectCommands::ResetSoftware() {
    sessionState().Unsaved = false;
    sessionState().FileName.clear();
    form_.setWindowTitle(kUntitled);
    form_.SetProjectState(false);
    for (int i = 1; i <= kMaxSystems; ++i) {
        systemItem(i)->setText(QStringLiteral("System &%1").arg(i));
        systemItem(i)->setVisible(false);
    }
    form_.Alternativ->setVisible(false);
}

bool ProjectCommands::AskSaveChanges() {
    switch (execDialog(*yesNoDlg_)) {
    case SaveChangesDialog::Yes:
        return SaveProject();
    case SaveChangesDialog::No:
        return true;
    default:
        return false;
    }
}

bool ProjectCommands::SaveProject() {
    SessionState& shell = sessionState();
    if (shell.FileName.isEmpty())
        return SaveProjectAs();
    // A failed write throws with the system's reason and leaves the unsaved flag set.
    writeProjectFile(shell.FileName, projectRecord());
    shell.Unsaved = false;
    return true;
}

bool ProjectCommands::SaveProjectAs() {
    const QString path =
        platform::saveFileName(&form_, projectFileOptions(sessionState().FileName));
    if (path.isEmpty())
        return false;
    sessionState().FileName = path;
    SaveProject();
    form_.setWindowTitle(QStringLiteral("Lumora - ") + sessionState().FileName);
    return true;
}

bool ProjectCommands::CheckSystemInput() {
    const QString message =
        systemInputMessage(inputDlg_->EditLumNo->text(), inputDlg_->EditLampNo->text(),
                           inputDlg_->EditLampPower->text());
    if (message.isEmpty())
        return true;
    platform::showMessage(message);
    return false;
}

void ProjectCommands::SetSystemCaption(int i) {
    const auto s = projectRecord().syst(i);
    const QString caption = systemCaption(projectRecord().header().AltNo(), s.AltName(), s.Descr());
    QAction* item = systemItem(i);
    if (!caption.isEmpty())
        item->setText(caption);
    item->setVisible(true);
}

int ProjectCommands::EnterSystems() {
    int i = 1;
    inputDlg_->SetDefaultValues(i);
    for (;;) {
        if (execDialog(*inputDlg_) != QDialog::Accepted)
            return 0;
        if (!CheckSystemInput())
            continue; // the same dialog again with the user's values
        inputDlg_->GetValues(i);
        SetSystemCaption(i);
        const int systNo = projectRecord().header().SystNo();
        if (i == systNo)
            return systNo;
        ++i;
        inputDlg_->SetDefaultValues(i);
    }
}

void ProjectCommands::ApplyAlternatives(const AlternativesDialog& dlg) {
    ProjectRecord& rec = projectRecord();
    const int altNo = rec.header().AltNo();
    if (altNo < 2)
        return;
    int s = 0;
    for (int k = 1; k <= altNo; ++k) {
        const int n = dlg.SystemCount(k);
        rec.header().setSystNo(s + n);
        for (int j = 1; j <= n; ++j) {
            auto sys = rec.syst(s + j);
            sys.setAltName(dlg.AltName(k));
            sys.setAlternative(k);
        }
        rec.syst(s + 1).setCommon(dlg.AltCommon(k));
        s += n;
    }
}

void ProjectCommands::CloseProjectWindows() {
    form_.MdiArea->closeAllSubWindows();
    if (form_.LumInfoForm)
        form_.LumInfoForm->close();
}

void ProjectCommands::OpenResultWindows() {
    form_.NewBarDiagram();
    form_.NewResultTable();
    form_.SetProjectState(true);
}

bool ProjectCommands::calculate() {
    ServiceMessages messages;
    return calculateCosts(projectRecord(), messages);
}

void ProjectCommands::New() {
    SessionState& shell = sessionState();
    shell.OutdoorReset = true;
    shell.Outdoor = false;
    if (shell.Unsaved && !AskSaveChanges())
        return;
    CloseProjectWindows();
    ResetSoftware();

    projectDlg_->SetDefaultValues();
    if (execDialog(*projectDlg_) != QDialog::Accepted)
        return;
    projectDlg_->GetValues();

    int count = 0;
    if (projectDlg_->RGCalcType->ItemIndex() == 1) {
        AlternativesDialog alternatives(&form_);
        if (execDialog(alternatives) != QDialog::Accepted) {
            ResetSoftware();
            return;
        }
        ApplyAlternatives(alternatives);
        count = EnterSystems();
        form_.Alternativ->setVisible(true);
    } else {
        count = EnterSystems();
    }
    if (count != projectRecord().header().SystNo()) {
        ResetSoftware();
        return;
    }

    shell.Unsaved = true;
    if (calculate())
        OpenResultWindows();
    else
        platform::showMessage(QStringLiteral("Beräkningen har misslyckats"));
}

void ProjectCommands::Open(const QString& file) {
    SessionState& shell = sessionState();
    shell.OutdoorReset = true;
    shell.Outdoor = false;
    if (shell.Unsaved && !AskSaveChanges())
        return;
    const QString path =
        file.isEmpty() ? platform::openFileName(&form_, projectFileOptions(QString())) : file;
    if (path.isEmpty())
        return;
    CloseProjectWindows();
    ResetSoftware();
    shell.FileName = path;
    if (!readProjectFile(path, projectRecord())) {
        platform::showMessage(
            QStringLiteral("Fösök att ladda felaktig filtyp eller fel vid läsning från fil."));
        return;
    }
    shell.Unsaved = false;
    form_.setWindowTitle(QStringLiteral("Lumora - ") + shell.FileName);
    if (!calculate()) {
        platform::showMessage(QStringLiteral("Beräkningen har misslyckats"));
        return;
    }
    OpenResultWindows();
    const auto header = projectRecord().header();
    for (int i = 1; i <= header.SystNo(); ++i)
        SetSystemCaption(i);
    form_.Alternativ->setVisible(header.AltNo() > 1);
}

void ProjectCommands::Close() {
    if (sessionState().Unsaved && !AskSaveChanges())
        return;
    CloseProjectWindows();
    ResetSoftware();
}

void ProjectCommands::Save() {
    if (sessionState().Unsaved)
        SaveProject();
}

void ProjectCommands::SaveAs() {
    SaveProjectAs();
}

} // namespace lumora
