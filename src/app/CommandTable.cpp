// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandTable.h"

#include "app/MainWindow.h"

namespace lumora {

namespace {

using Entry = CommandTable::Entry;
using Kind = CommandTable::Kind;
using Picture = ToolBarPictures::Picture;
// Describes the main window's menus and toolbar as one constant list of rows, each control row
// naming the MainWindow member it belongs to. Small helpers build the rows, one helper for each
// kind, and fill only the fields that kind uses. No row says which menu it is in: order alone
// tells, so an item belongs to the nearest menu row above it, and the buttons follow the last
// menu. Commands receive the window as an argument, so the table is tied to no particular window.
// Readers get the list from CommandTable::entries().
constexpr QKeyCombination kNone{Qt::Key(0)};

// Turns a member function into a plain function that takes the window. The slot is a template
// argument, not a captured value, so every instantiation has the same signature and fits the same
// command field. A slot that takes arguments or returns a value does not compile here and needs a
// wrapper of its own, as openRecent and editSystem are.
template <void (MainWindow::*slot)()> void run(MainWindow& window) {
    (window.*slot)();
}

// The file menu's recent projects: the item's number is its place in the list.
template <int place> void openRecent(MainWindow& window) {
    // Places count from 1: recent1Action passes 1 and recent4Action passes 4.
    window.openRecentProject(place);
}

// The edit menu's system items: the item's number is its system.
template <int system> void editSystem(MainWindow& window) {
    // Systems count from 1 too, so system3Action calls editSystem(3).
    window.editSystem(system);
}

// Starts a new menu: the items and separators after this row go into it until the next menu row.
// It takes no command or shortcut, since a menu is opened, not run. The & in a caption marks the
// letter that picks it from the keyboard.
constexpr Entry menu(QMenu* MainWindow::*member, const char* name, const char* caption,
                     int helpContext, const char* hint, int flags = 0) {
    return {.kind = Kind::Menu,
            .name = name,
            .caption = caption,
            .helpContext = helpContext,
            .hint = hint,
            .flags = flags,
            .menu = member};
}

// A menu item. Pass kNone where no key should trigger it; a single key such as Qt::Key_F2 converts
// to a combination by itself. The help context need not be unique: saving under a new name and
// exporting a workbook share 16, and the recent projects use 12 like the open command.
constexpr Entry item(QAction* MainWindow::*member, const char* name, const char* caption,
                     QKeyCombination shortcut, int helpContext, const char* hint,
                     CommandTable::Command command, int flags = 0) {
    // Designated initializers must follow the order in which Entry declares its fields, and fields
    // left out keep their defaults. Moving a field in Entry therefore means reordering these lists
    // as well.
    return {.kind = Kind::Item,
            .name = name,
            .caption = caption,
            .shortcut = shortcut,
            .helpContext = helpContext,
            .hint = hint,
            .command = command,
            .flags = flags,
            .action = member};
}

// Has no member pointer and no name, so a separator can be found only by its position among the
// rows.
constexpr Entry separator() {
    return {.kind = Kind::Separator};
}

// A toolbar button. It has no caption; its hint holds two texts divided by a bar, a short name and
// a longer description, and some rows have blanks around the bar. Each button runs the same
// function as a menu item, so saveButton and saveAction both end in saveProject, and a change
// there reaches both.
constexpr Entry button(QToolButton* MainWindow::*member, const char* name, const char* hint,
                       Picture picture, CommandTable::Command command) {
    return {.kind = Kind::Button,
            .name = name,
            .hint = hint,
            .command = command,
            .button = member,
            .picture = picture};
}

// The toolbar's counterpart of separator(), with a kind of its own so that the two can be told
// apart.
constexpr Entry gap() {
    return {.kind = Kind::Gap};
}

constexpr int kCheckable = CommandTable::Checkable;
// Includes Checkable, so a row that starts with its mark set needs only this one flag.
constexpr int kChecked = CommandTable::Checkable | CommandTable::Checked;
// Applies to one row alone. The system items are hidden as well as the edit menu around them, so
// showing the menu does not bring them up; the items of the window menu carry no such flag and
// need only their menu shown.
constexpr int kHidden = CommandTable::Hidden;
constexpr int kAppWide = CommandTable::AppWide;
constexpr const char* kSystemHint = "Öppnar armatursystem för redigering";

using W = MainWindow;

// The name string repeats the member's name, but the compiler does not compare them, so rename
// both together. The & letters differ within each menu and among the menu titles; a new caption
// needs a free one, or its key no longer picks a single entry. The texts go beyond ASCII, and the
// subscript in CO₂ is not in Latin-1 either, so they have to be decoded as UTF-8.
const Entry kEntries[] = {
    menu(&W::fileMenu, "fileMenu", "&Arkiv", 0, "Hantering av projekt och filer"),
    item(&W::newAction, "newAction", "&Nytt...", Qt::CTRL | Qt::Key_N, 11, "Skapa nytt projekt",
         run<&W::newProject>),
    item(&W::openAction, "openAction", "&Öppna...", Qt::CTRL | Qt::Key_O, 12,
         "Öppnar ett sparat projekt.", run<&W::openProject>),
    item(&W::closeAction, "closeAction", "St&äng", kNone, 14, "Avslutar och stänger projektet",
         run<&W::closeProject>),
    separator(),
    item(&W::saveAction, "saveAction", "&Spara", Qt::CTRL | Qt::Key_S, 15,
         "Sparar projektdata på hårddisken.", run<&W::saveProject>),
    item(&W::saveAsAction, "saveAsAction", "Spara s&om...", kNone, 16,
         "Sparar projektets indata med nytt namn.", run<&W::saveProjectAs>),
    item(&W::exportWorkbookAction, "exportWorkbookAction", "E&xportera till kalkylblad...", kNone,
         16, "Sparar projektet som kalkylblad med formler som räknar om det.",
         run<&W::exportWorkbook>),
    separator(),
    item(&W::printAction, "printAction", "&Utskrift...", Qt::CTRL | Qt::Key_P, 17,
         "Utskrift av resultat.", run<&W::print>),
    item(&W::previewAction, "previewAction", "&Förhandsgranska...", kNone, 17,
         "Visar utskriften på skärmen.", run<&W::printPreview>),
    item(&W::printerSetupAction, "printerSetupAction", "&Välj skrivare...", kNone, 18,
         "Val och inställning av skrivare.", run<&W::choosePrinter>),
    separator(),
    // Shown with their captions once there are recent projects (RecentProjects.h); the menu
    // folds the two separators into one while none is shown.
    item(&W::recent1Action, "recent1Action", "&1", kNone, 12, "", openRecent<1>, kHidden),
    item(&W::recent2Action, "recent2Action", "&2", kNone, 12, "", openRecent<2>, kHidden),
    item(&W::recent3Action, "recent3Action", "&3", kNone, 12, "", openRecent<3>, kHidden),
    item(&W::recent4Action, "recent4Action", "&4", kNone, 12, "", openRecent<4>, kHidden),
    separator(),
    item(&W::exitAction, "exitAction", "&Avsluta", Qt::ALT | Qt::Key_X, 19, "Avsluta programmet",
         run<&W::quit>),

    menu(&W::editMenu, "editMenu", "&Redigera", 0, "", kHidden),
    item(&W::system1Action, "system1Action", "System &1", kNone, 24, kSystemHint, editSystem<1>,
         kHidden),
    item(&W::system2Action, "system2Action", "System &2", kNone, 24, kSystemHint, editSystem<2>,
         kHidden),
    item(&W::system3Action, "system3Action", "System &3", kNone, 24, kSystemHint, editSystem<3>,
         kHidden),
    item(&W::system4Action, "system4Action", "System &4", kNone, 24, kSystemHint, editSystem<4>,
         kHidden),
    item(&W::system5Action, "system5Action", "System &5", kNone, 24, kSystemHint, editSystem<5>,
         kHidden),
    item(&W::system6Action, "system6Action", "System &6", kNone, 24, kSystemHint, editSystem<6>,
         kHidden),
    separator(),
    item(&W::projectAction, "projectAction", "&Projektdialog", kNone, 25,
         "Visar projektdialogen för redigering av värden", run<&W::editProject>),
    item(&W::alternativesAction, "alternativesAction", "&Beskrivning av alternativ", kNone, 26,
         "Redigering av alterntiv", run<&W::editAlternatives>, kHidden),

    menu(&W::settingsMenu, "settingsMenu", "&Inställningar", 41, "Inställningar av programmet"),
    // The check marks flip on their own when chosen; the commands act on the new state.
    item(&W::showToolBarAction, "showToolBarAction", "Visa &Verktygsfält", kNone, 41,
         "Visa/dölj panel med tryckknappar", run<&W::toggleToolBar>, kChecked),
    item(&W::showStatusBarAction, "showStatusBarAction", "Visa &Informationsfält", kNone, 42, "",
         run<&W::toggleStatusBar>, kChecked),
    item(&W::recalcOnEditAction, "recalcOnEditAction", "&Omräkning vid redigering", kNone, 43,
         "Räknar automatiskt om när ett system redigerats och visar resultat",
         run<&W::toggleRecalcOnEdit>, kCheckable),
    separator(),
    item(&W::defaultValuesAction, "defaultValuesAction", "&Standardvärden...", kNone, 45,
         "Öppnar dialog för att ange standard / default värden", run<&W::editDefaultValues>),
    item(&W::lampDatabaseAction, "lampDatabaseAction", "&Ljuskälledatabas...", kNone, 46,
         "Öppnar dialog för att redigera / lägga till ljuskällor i ljuskälledatabasen",
         run<&W::editLampDatabase>),

    menu(&W::windowMenu, "windowMenu", "&Fönster", 0, "Visa, stapla och dela fönster", kHidden),
    item(&W::tileAction, "tileAction", "&Dela", kNone, 31, "Fördela fönster över arbetsytan.",
         run<&W::tileWindows>),
    item(&W::cascadeAction, "cascadeAction", "&Stapla", kNone, 32,
         "Staplar alla öppnade fönster med resultat.", run<&W::cascadeWindows>),
    separator(),
    item(&W::resultTableAction, "resultTableAction", "Resultat som &Text", kNone, 33,
         "Visar resultatsidan som text / tabell.", run<&W::showResultTable>),
    item(&W::barChartAction, "barChartAction", "Resultat som &Grafik", kNone, 34,
         "Visar resultatet med stapeldiagram.", run<&W::showBarChart>),
    item(&W::lifeCycleAction, "lifeCycleAction", "Resultat som &Livscykelkostnad", kNone, 35,
         "Visar livscykelkostnad, återbetalning och CO₂.", run<&W::showLifeCycleCost>),
    separator(),
    item(&W::luminaireInfoAction, "luminaireInfoAction", "Visa &Armaturinfo", Qt::Key_F2, 36,
         "Visar fönster med beskrivning av armatursystem", run<&W::toggleLuminaireInfo>, kAppWide),
    item(&W::alwaysOnTopAction, "alwaysOnTopAction", "Alltid &Överst", kNone, 37,
         "Visar alltid armaturinfomationen överst.", run<&W::toggleAlwaysOnTop>, kChecked),

    menu(&W::helpMenu, "helpMenu", "&Hjälp", 0, "Olika hjälpalternativ."),
    item(&W::helpContentsAction, "helpContentsAction", "&Innehåll hjälp", kNone, 51,
         "Visar innehållsförteckning, Index och sökning.", run<&W::showHelpContents>),
    item(&W::descriptionAction, "descriptionAction", "&Beskrivning Lumora", Qt::Key_F1, 52,
         "Allmän beskrivning av vad Lumora kan användas till etc.", run<&W::showDescription>),
    item(&W::userGuideAction, "userGuideAction", "&Användarhandledning", kNone, 53,
         "Kort beskrivning av hur man gör en kalkyl.", run<&W::showUserGuide>),
    item(&W::shortcutsAction, "shortcutsAction", "&Snabbtangenter", kNone, 54,
         "Tabell med alla kortkomandon", run<&W::showShortcuts>),
    item(&W::calculationModelAction, "calculationModelAction", "Beräknings&modell", kNone, 6,
         "Beskrivning av beräkningsmodellen", run<&W::showCalculationModel>),
    separator(),
    item(&W::aboutAction, "aboutAction", "&Om Lumora...", kNone, 55, "", run<&W::showAbout>),

    // Toolbar, left to right: file commands, result views, exit.
    button(&W::newButton, "newButton", "Nytt | Skapa nytt projekt", Picture::New,
           run<&W::newProject>),
    button(&W::openButton, "openButton", "Öppna|Öppna sparat projekt", Picture::Open,
           run<&W::openProject>),
    button(&W::saveButton, "saveButton", "Spara|Spara projektet på hårddisken", Picture::Save,
           run<&W::saveProject>),
    button(&W::printButton, "printButton", "Utskrift|Utskrift av resultat och indata",
           Picture::Print, run<&W::print>),
    gap(),
    button(&W::tableButton, "tableButton", "Tabell|Visar resultat som tabell.", Picture::Table,
           run<&W::showResultTable>),
    button(&W::barChartButton, "barChartButton", "Stapeldiagram|Visar resultat som stapeldiagram.",
           Picture::BarChart, run<&W::showBarChart>),
    button(&W::luminaireInfoButton, "luminaireInfoButton",
           "Armaturinfo|Visar information om armaturer i projektet.", Picture::LuminaireInfo,
           run<&W::toggleLuminaireInfo>),
    button(&W::lifeCycleButton, "lifeCycleButton", "Livscykelkostnad|Visar livscykelkostnad.",
           Picture::LifeCycle, run<&W::showLifeCycleCost>),
    gap(),
    button(&W::exitButton, "exitButton", "Avsluta | Avsluta programmet", Picture::Exit,
           run<&W::quit>),
};

} // namespace

// The span refers to the static table and copies nothing, so it stays valid while the program
// runs. Its length comes from the array, so a new row needs no count changed.
std::span<const CommandTable::Entry> CommandTable::entries() {
    return kEntries;
}

} // namespace lumora
