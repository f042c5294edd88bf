// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProjectCommands.h"

#include "app/MainWindow.h"
#include "app/RecentProjects.h"
#include "app/SaveChangesDialog.h"

#include "core/AlternativeGroups.h"
#include "core/CostCalculation.h"
#include "core/FileLock.h"
#include "core/NumberFormat.h"
#include "core/ProjectDocument.h"
#include "core/ProjectRecord.h"
#include "core/SessionState.h"
#include "core/SettingsRecord.h"
#include "dialogs/AlternativesDialog.h"
#include "dialogs/FilteredEdit.h"
#include "dialogs/OutdoorDialog.h"
#include "dialogs/ProjectDialog.h"
#include "dialogs/SystemInputDialog.h"
#include "lamps/LampChoiceDialog.h"
#include "platform/QuestionDialog.h"
#include "results/LifeCycleWindow.h"
#include "results/LuminaireInfoWindow.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QScreen>
#include <algorithm>

namespace lumora {

namespace {

// "[*]" is where the title shows the modified marker.
const QString kUntitled = QStringLiteral("Lumora - [Utan Namn][*]");
const QString kShowInfo = QStringLiteral("Visa &Armaturinfo");
const QString kHideInfo = QStringLiteral("Dölj &Armaturinfo");

QString projectInUseText(const QString& path, const LockHolder& holder) {
    return QStringLiteral("Projektet %1 används redan av %2.")
        .arg(QFileInfo(path).fileName(), lockHolderText(holder));
}

} // namespace

namespace {

// `at` moved into `area` as far as its size allows: a window larger than the area keeps its
// left or top edge on the area's.
int clampedInto(int at, int size, int areaStart, int areaSize) {
    return std::max(areaStart, std::min(at, areaStart + areaSize - size));
}

qint64 overlapArea(const QRect& a, const QRect& b) {
    const QRect both = a.intersected(b);
    return both.isEmpty() ? 0 : qint64(both.width()) * both.height();
}

} // namespace

QRect placedBeside(const QRect& window, const QRect& avoid, const QRect& area) {
    constexpr int kGap = 8;
    const int w = window.width();
    const int h = window.height();
    const auto placed = [&](int x, int y) {
        return QRect(clampedInto(x, w, area.left(), area.width()),
                     clampedInto(y, h, area.top(), area.height()), w, h);
    };
    const int left = avoid.left() - kGap - w;
    const int right = avoid.right() + 1 + kGap;
    const int below = avoid.bottom() + 1 + kGap;
    const int above = avoid.top() - kGap - h;
    // Left and right keep the dialog's top, below and above its left edge, moved into the area.
    const QRect beside[] = {placed(left, avoid.top()), placed(right, avoid.top()),
                            placed(avoid.left(), below), placed(avoid.left(), above)};
    for (const QRect& r : beside)
        if (overlapArea(r, avoid) == 0)
            return r;
    // No room anywhere: the overlap is a width times a height, each smallest at an edge of the
    // area or just beside the dialog, so the least lies among those places.
    const int xs[] = {left, right, area.left(), area.right() + 1 - w, avoid.left()};
    const int ys[] = {avoid.top(), below, above, area.top(), area.bottom() + 1 - h};
    QRect best = beside[0];
    qint64 least = overlapArea(best, avoid);
    for (int x : xs)
        for (int y : ys)
            if (const QRect r = placed(x, y); overlapArea(r, avoid) < least) {
                best = r;
                least = overlapArea(r, avoid);
            }
    return best;
}

// The answer is the button's index, and writeOpenFile depends on this order: 0 writes over the
// file, 1 asks for another name, anything else gives up the save.
platform::Question fileChangedQuestion(const QString& path) {
    return {
        QStringLiteral("FileChangedQuestion"),
        QStringLiteral("Filen %1 har ändrats av ett annat program sedan den öppnades. "
                       "Vill du skriva över den?")
            .arg(QFileInfo(path).fileName()),
        {QStringLiteral("&Skriv över"), QStringLiteral("Spara s&om..."), QStringLiteral("&Avbryt")},
        2,
        2};
}

// lockForOpening reads the answer by button index: 0 opens read-only, 1 opens without a lock, 2
// does not open. Reordering the buttons means changing it too.
platform::Question projectInUseQuestion(const QString& text) {
    return {QStringLiteral("ProjectInUseQuestion"),
            text,
            {QStringLiteral("Öppna &skrivskyddat"), QStringLiteral("Öppna &ändå"),
             QStringLiteral("&Avbryt")},
            2,
            2};
}

QString projectFolder() {
    const QDir home(QDir::homePath() + QStringLiteral("/Lumora"));
    return home.exists() ? home.absolutePath() : QDir::currentPath();
}

platform::FileDialogOptions projectFileOptions(const QString& fileName) {
    platform::FileDialogOptions o;
    o.kind = platform::FileKind::Project;
    o.folder = projectFolder();
    o.filter = QStringLiteral("Lumora ver 1 (*.LM1 *.lm1)");
    o.defaultSuffix = QStringLiteral("LM1");
    o.fileName = fileName;
    return o;
}

// With one alternative the description stands alone; with more, "Alt A" and "Hall" give "Alt A -
// Hall". An empty description gives an empty caption, which setSystemCaption takes as "keep the
// item's text".
QString systemCaption(int altNo, const QString& altName, const QString& descr) {
    if (descr.isEmpty())
        return {};
    return altNo == 1 ? descr : altName + QStringLiteral(" - ") + descr;
}

namespace {

// System n from the input dialog's values, and its outdoor record from the outdoor dialog's
// fields while the outdoor flag is set.
void storeSystem(ProjectDocument& document, const SystemInput& input, int n,
                 const OutdoorDialog& outdoor) {
    storeSystemInput(input, document.record(), document.data(), n);
    if (document.state().Outdoor)
        fillOutdoorRecord(outdoor.fields(), outdoorRecord(n));
}

} // namespace

// Checks in a fixed order and reports only the first value that falls short; an empty result means
// the input can be stored.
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

ProjectCommands::ProjectCommands(MainWindow& form)
    : QObject(&form), window_(form), document_(form.document()) {
    setObjectName(QStringLiteral("ProjectCommands"));
}

// Quitting releases the open project's lock.
ProjectCommands::~ProjectCommands() {
    document_.setLock(nullptr);
}

// Each made once and refilled at every use; the alternatives dialog is made per use.
ProjectDialog& ProjectCommands::projectDialog() {
    // The main window is the parent and so deletes the dialog; the same holds for the dialogs made
    // below.
    if (!projectDialog_)
        projectDialog_ = new ProjectDialog(&window_);
    return *projectDialog_;
}

LampChoiceDialog& ProjectCommands::lampChoiceDialog() {
    if (!lampChoiceDialog_)
        lampChoiceDialog_ = new LampChoiceDialog(&window_);
    return *lampChoiceDialog_;
}

OutdoorDialog& ProjectCommands::outdoorDialog() {
    if (!outdoorDialog_)
        outdoorDialog_ = new OutdoorDialog(&window_);
    return *outdoorDialog_;
}

SystemInputDialog& ProjectCommands::systemInputDialog() {
    if (!systemInputDialog_)
        systemInputDialog_ =
            new SystemInputDialog(lampChoiceDialog(), outdoorDialog(), document_.state(), &window_);
    return *systemInputDialog_;
}

SaveChangesDialog& ProjectCommands::saveChangesDialog() {
    if (!saveChangesDialog_)
        saveChangesDialog_ = new SaveChangesDialog(&window_);
    return *saveChangesDialog_;
}

void ProjectCommands::makeDialogs() {
    projectDialog();
    systemInputDialog(); // with the light source choice and outdoor dialogs
    saveChangesDialog();
}

// Systems are numbered from 1 while the array starts at 0. A number outside 1..kMaxSystems throws,
// which editSystem uses as its range check.
QAction* ProjectCommands::systemItem(int i) const {
    QAction* items[] = {window_.system1Action, window_.system2Action, window_.system3Action,
                        window_.system4Action, window_.system5Action, window_.system6Action};
    if (i < 1 || i > kMaxSystems)
        throw RangeError();
    return items[i - 1];
}

void ProjectCommands::setUnsaved(bool unsaved) {
    document_.state().Unsaved = unsaved;
    window_.showUnsaved(unsaved);
}

void ProjectCommands::resetToNoProject() {
    setUnsaved(false);
    document_.state().ReadOnly = false;
    document_.state().FileName.clear();
    document_.setLock(nullptr);
    document_.setStamp(FileStamp());
    window_.setWindowTitle(kUntitled);
    window_.setProjectState(false);
    for (int i = 1; i <= kMaxSystems; ++i) {
        systemItem(i)->setText(QStringLiteral("System &%1").arg(i));
        systemItem(i)->setVisible(false);
    }
    window_.alternativesAction->setVisible(false);
}

// True means the caller may discard the project. Yes counts only if the save went through:
// cancelling the file dialog that follows returns false and stops the caller's command as well.
bool ProjectCommands::askSaveChanges() {
    switch (saveChangesDialog().ask()) {
    case SaveChangesDialog::Yes:
        return saveToFile();
    case SaveChangesDialog::No:
        return true;
    case SaveChangesDialog::Cancel:
        break;
    }
    return false;
}

void ProjectCommands::rememberRecentProject(const QString& path) {
    // The qualifier is needed: the member hides the free function of the same name, and without it
    // this would call itself without end.
    lumora::rememberRecentProject(path);
    window_.showRecentProjects();
}

void ProjectCommands::forgetRecentProject(const QString& path) {
    lumora::forgetRecentProject(path);
    window_.showRecentProjects();
}

bool ProjectCommands::saveToFile() {
    SessionState& shell = document_.state();
    if (shell.FileName.isEmpty() || shell.ReadOnly)
        return saveToChosenFile();
    return writeOpenFile();
}

bool ProjectCommands::writeOpenFile() {
    SessionState& shell = document_.state();
    // Another copy opened anyway, or another program, may have written the file since.
    if (changedSince(document_.stamp(), fileStamp(shell.FileName))) {
        switch (platform::ask(&window_, fileChangedQuestion(shell.FileName))) {
        case 0:
            break;
        case 1:
            return saveToChosenFile();
        default:
            return false;
        }
    }
    // A failed write throws with the system's reason and leaves the unsaved flag set; the
    // record and the project's own data go in one atomic save.
    document_.write(shell.FileName);
    setUnsaved(false);
    rememberRecentProject(shell.FileName);
    return true;
}

bool ProjectCommands::saveToChosenFile() {
    const QString path =
        platform::saveFileName(&window_, projectFileOptions(document_.state().FileName));
    if (path.isEmpty())
        return false;
    return saveAs(path);
}

bool ProjectCommands::saveAs(const QString& path) {
    SessionState& shell = document_.state();
    const bool sameFile =
        !shell.FileName.isEmpty() && lockFileName(path) == lockFileName(shell.FileName);
    if (sameFile && !shell.ReadOnly)
        return writeOpenFile();
    // Another file, or the one this copy has read-only: its lock first.
    auto lock = std::make_unique<FileLock>(path);
    if (lock->lock() == FileLock::HeldByOther) {
        platform::showMessage(projectInUseText(path, lock->holder()) +
                              QStringLiteral("\rVälj ett annat namn."));
        return false;
    }
    document_.setLock(std::move(lock));
    shell.FileName = path;
    shell.ReadOnly = false;
    if (sameFile) {
        // The file this copy had read-only, free now: written as Spara writes it.
        showFileTitle();
        return writeOpenFile();
    }
    // The user chose to replace the file as it is now. A failed write throws with the new name
    // kept and the title as it was.
    document_.setStamp(fileStamp(path));
    document_.write(path);
    setUnsaved(false);
    showFileTitle();
    rememberRecentProject(path);
    return true;
}

void ProjectCommands::showFileTitle() {
    const SessionState& shell = document_.state();
    // A "[*]" in the file's own name is doubled, which the title shows as it is.
    QString name = shell.FileName;
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    window_.setWindowTitle(QStringLiteral("Lumora - ") + name + QStringLiteral("[*]") +
                           (shell.ReadOnly ? QStringLiteral(" (skrivskyddat)") : QString()));
}

bool ProjectCommands::lockForOpening(const QString& path, std::unique_ptr<FileLock>& lock,
                                     bool& readOnly) {
    readOnly = false;
    // The project this copy has open already keeps its lock.
    if (FileLock* held = document_.lock();
        held && held->isLocked() && held->lockPath() == lockFileName(path)) {
        lock = document_.takeLock();
        return true;
    }
    auto candidate = std::make_unique<FileLock>(path);
    switch (candidate->lock()) {
    case FileLock::Locked:
        lock = std::move(candidate);
        return true;
    case FileLock::Unavailable:
        return true; // read-only media: opened without a lock and without a question
    case FileLock::HeldByOther:
        break;
    }
    const int answer =
        platform::ask(&window_, projectInUseQuestion(projectInUseText(path, candidate->holder())));
    readOnly = answer == 0;
    return answer != 2;
}

// Shows the first shortcoming and returns false, after which enterSystems opens the dialog again.
// editSystem stores its values without this check.
bool ProjectCommands::checkSystemInput() {
    const SystemInput input = systemInputDialog().values();
    const QString message =
        systemInputMessage(input.luminaireCount, input.lampCount, input.lampPower);
    if (message.isEmpty())
        return true;
    platform::showMessage(message);
    return false;
}

void ProjectCommands::setSystemCaption(int i) {
    const auto s = document_.record().syst(i);
    const QString caption =
        systemCaption(document_.record().header().AltNo(), s.AltName(), s.Descr());
    QAction* item = systemItem(i);
    // A "&" in the text is shown, not taken as the item's letter.
    if (!caption.isEmpty())
        item->setText(QString(caption).replace(u'&', QStringLiteral("&&")));
    item->setVisible(true);
}

void ProjectCommands::showSystemBefore(int n) {
    systemInputDialog().setPreviousSystem(
        n > 1 ? std::optional(storedSystemInput(document_.record(), document_.data(),
                                                settingsRecord(), n - 1))
              : std::nullopt);
}

int ProjectCommands::enterSystems() {
    AltNumbering numbering;
    int i = 1;
    systemInputDialog().setValues(
        newSystemInput(document_.record(), settingsRecord(), i, numbering));
    showSystemBefore(i);
    // Once a system is entered, cancelling a later one asks first; never outside New.
    struct EndConfirm {
        SystemInputDialog& dlg;
        ~EndConfirm() { dlg.setConfirmCancel(false); }
    } endConfirm{systemInputDialog()};
    systemInputDialog().setConfirmCancel(false);
    for (;;) {
        if (platform::execDialog(systemInputDialog()) != QDialog::Accepted)
            return 0;
        if (!checkSystemInput())
            continue; // the same dialog again with the user's values
        storeSystem(document_, systemInputDialog().values(), i, outdoorDialog());
        setSystemCaption(i);
        const int systNo = document_.record().header().SystNo();
        if (i == systNo)
            return systNo;
        ++i;
        systemInputDialog().setValues(
            newSystemInput(document_.record(), settingsRecord(), i, numbering));
        showSystemBefore(i);
        systemInputDialog().setConfirmCancel(true);
    }
}

void ProjectCommands::closeProjectWindows() {
    window_.mdiArea->closeAllSubWindows();
    // The information window belongs to the main window and not to the MDI area, so
    // closeAllSubWindows does not reach it.
    if (window_.luminaireInfoWindow)
        window_.luminaireInfoWindow->close();
}

void ProjectCommands::openResultWindows() {
    window_.newBarChart();
    window_.newResultTable();
    window_.setProjectState(true);
}

bool ProjectCommands::calculate() {
    platform::ServiceMessageBox messages;
    const bool calculated = document_.calculate(messages);
    // An open life-cycle window follows the recalculated project.
    for (LifeCycleWindow* window : window_.mdiArea->findChildren<LifeCycleWindow*>())
        window->refresh();
    return calculated;
}

void ProjectCommands::newProject() {
    SessionState& shell = document_.state();
    shell.OutdoorReset = true;
    shell.Outdoor = false;
    if (shell.Unsaved && !askSaveChanges())
        return;
    closeProjectWindows();
    resetToNoProject();

    projectDialog().setValues(newProjectInput(settingsRecord(), QDate::currentDate()));
    if (platform::execDialog(projectDialog()) != QDialog::Accepted)
        return;
    const ProjectInput input = projectDialog().values();
    document_.clearData();
    storeNewProject(input, settingsRecord(), document_.record());

    int count = 0;
    if (input.comparative) {
        AlternativesDialog alternatives(document_.record().header().AltNo(), &window_);
        if (platform::execDialog(alternatives) != QDialog::Accepted) {
            resetToNoProject();
            return;
        }
        storeNewAlternatives(alternatives.values(), document_.record());
        count = enterSystems();
        window_.alternativesAction->setVisible(true);
    } else {
        count = enterSystems();
    }
    if (count != document_.record().header().SystNo()) {
        resetToNoProject();
        return;
    }
    // Today's defaults become the new project's own terms, kept from now on: a later change
    // of the defaults changes no project made before it.
    document_.data().setAnalysis(LifeCycleWindow::defaultTerms(document_.record()));

    setUnsaved(true);
    if (calculate())
        openResultWindows();
    else
        platform::showMessage(QStringLiteral("Beräkningen har misslyckats"));
}

void ProjectCommands::openProject(const QString& file) {
    SessionState& shell = document_.state();
    shell.OutdoorReset = true;
    shell.Outdoor = false;
    if (shell.Unsaved && !askSaveChanges())
        return;
    const QString path =
        file.isEmpty() ? platform::openFileName(&window_, projectFileOptions(QString())) : file;
    if (path.isEmpty())
        return;
    std::unique_ptr<FileLock> lock;
    bool readOnly = false;
    if (!lockForOpening(path, lock, readOnly))
        return;
    closeProjectWindows();
    resetToNoProject();
    shell.FileName = path;
    // Stamped before reading: a change in between shows up as a change at the next Spara.
    const FileStamp stamp = fileStamp(path);
    QString notice;
    if (!document_.read(path, &notice)) {
        forgetRecentProject(path);
        platform::showMessage(
            QStringLiteral("Fösök att ladda felaktig filtyp eller fel vid läsning från fil."));
        return;
    }
    document_.setLock(std::move(lock));
    document_.setStamp(stamp);
    shell.ReadOnly = readOnly;
    rememberRecentProject(path);
    setUnsaved(false);
    showFileTitle();
    // Lumora's own data that could not be used: the record is open, and the next save writes
    // what the project has then.
    if (!notice.isEmpty())
        platform::showMessage(notice);
    if (!calculate()) {
        platform::showMessage(QStringLiteral("Beräkningen har misslyckats"));
        return;
    }
    openResultWindows();
    const auto header = document_.record().header();
    for (int i = 1; i <= header.SystNo(); ++i)
        setSystemCaption(i);
    window_.alternativesAction->setVisible(header.AltNo() > 1);
}

void ProjectCommands::closeProject() {
    if (document_.state().Unsaved && !askSaveChanges())
        return;
    closeProjectWindows();
    resetToNoProject();
}

void ProjectCommands::saveProject() {
    if (document_.state().Unsaved)
        saveToFile();
}

void ProjectCommands::saveProjectAs() {
    saveToChosenFile();
}

void ProjectCommands::editSystem(int n) {
    systemItem(n); // range check before the dialog is touched
    systemInputDialog().setValues(
        storedSystemInput(document_.record(), document_.data(), settingsRecord(), n));
    showSystemBefore(n);
    if (platform::execDialog(systemInputDialog()) != QDialog::Accepted)
        return;
    storeSystem(document_, systemInputDialog().values(), n, outdoorDialog());
    setSystemCaption(n); // an empty description keeps the old caption
    refreshAfterEdit();
}

void ProjectCommands::editProject() {
    projectDialog().setEditValues(projectInputOf(document_.record()));
    // The normal layout comes back however the dialog ends, also when the refresh throws.
    struct Restore {
        ProjectDialog& dlg;
        ~Restore() { dlg.endEdit(); }
    } restore{projectDialog()};
    if (platform::execDialog(projectDialog()) != QDialog::Accepted)
        return;
    storeEditedProject(projectDialog().values(), document_.record());
    refreshAfterEdit();
}

void ProjectCommands::editAlternatives() {
    const int altNo = document_.record().header().AltNo();
    if (altNo < 2)
        return;
    AlternativesDialog dlg(altNo, &window_);
    dlg.hideCountColumn();
    dlg.setValues(alternativesInputOf(document_.record()));
    if (platform::execDialog(dlg) != QDialog::Accepted)
        return;
    const AlternativesInput edited = dlg.values();
    storeEditedAlternatives(edited, document_.record());
    // Every system of an edited alternative shows its new name, also with an empty description.
    const std::vector<int> group = alternativeOfSystems(document_.record());
    for (int i = 1; i <= int(group.size()); ++i) {
        if (group[i - 1] > int(edited.rows.size()))
            continue;
        const auto s = document_.record().syst(i);
        systemItem(i)->setText(QString(s.AltName() + QStringLiteral(" - ") + s.Descr())
                                   .replace(u'&', QStringLiteral("&&")));
    }
    refreshAfterEdit();
}

void ProjectCommands::refreshAfterEdit() {
    // A failed calculation has shown its own message; the windows show the record as it is.
    calculate();
    setUnsaved(true);
    // The life-cycle view is ours, not part of the program's classic windows: it comes back
    // with the others when it was open.
    const bool lifeCycleWasOpen = !window_.mdiArea->findChildren<LifeCycleWindow*>().isEmpty();
    window_.mdiArea->closeAllSubWindows();
    bool infoWasOpen = false;
    if (window_.luminaireInfoAction->text() == kHideInfo && window_.luminaireInfoWindow) {
        delete window_.luminaireInfoWindow.data();
        infoWasOpen = true;
    }
    if (!window_.recalcOnEditAction->isChecked())
        return;
    window_.newBarChart();
    window_.newResultTable();
    if (lifeCycleWasOpen)
        window_.showLifeCycleCost();
    if (infoWasOpen)
        showLuminaireInfo();
}

namespace {

// Shown from inside a modal dialog (F2), the information window must not cover the dialog,
// which keeps the input: it moves beside the dialog (a window the user placed clear of it
// stays), and the dialog stays the active window. The window manager may not have framed the
// window yet: the dialog's frame stands in for its own.
void keepInfoBesideModal(QWidget& info, bool wasPlaced) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &info)
        return;
    const QRect dialogFrame = modal->frameGeometry();
    const QMargins frame(modal->geometry().left() - dialogFrame.left(),
                         modal->geometry().top() - dialogFrame.top(),
                         dialogFrame.right() - modal->geometry().right(),
                         dialogFrame.bottom() - modal->geometry().bottom());
    const QRect infoFrame = info.geometry() + frame;
    if (!wasPlaced || infoFrame.intersects(dialogFrame)) {
        const QScreen* screen = modal->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        info.setGeometry(placedBeside(infoFrame, dialogFrame, area) - frame);
    }
    modal->raise();
    modal->activateWindow();
}

} // namespace

void ProjectCommands::showLuminaireInfo() {
    // A hidden window comes back where the user left it, with the project as it is now: a
    // new one would be placed anew.
    if (auto* hidden = qobject_cast<LuminaireInfoWindow*>(window_.luminaireInfoWindow.data())) {
        hidden->fillText();
        hidden->show();
        hidden->raise();
        keepInfoBesideModal(*hidden, true);
        return;
    }
    auto* info = new LuminaireInfoWindow(document_, &window_);
    info->setStayOnTop(window_.alwaysOnTopAction->isChecked());
    info->setCloseCallback([this] { window_.luminaireInfoAction->setText(kShowInfo); });
    window_.luminaireInfoWindow = info;
    info->show();
    keepInfoBesideModal(*info, false);
}

// The item's text decides what happens, not whether a window exists. If the window is already
// gone, hiding only sets the text back.
void ProjectCommands::toggleLuminaireInfo() {
    if (window_.luminaireInfoAction->text() == kShowInfo) {
        showLuminaireInfo();
        window_.luminaireInfoAction->setText(kHideInfo);
        return;
    }
    if (window_.luminaireInfoWindow)
        window_.luminaireInfoWindow->close();
    window_.luminaireInfoAction->setText(kShowInfo);
}

} // namespace lumora
