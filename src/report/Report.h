// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// lumora-report: the command-line report for scripts and for checking results without the
// program's windows. runReport() is the whole tool; the entry point only passes it the
// arguments and the standard streams, so tests run it in-process.

#include "core/AnalysisTerms.h"
#include "core/CostCalculation.h"
#include "core/LifeCycleCost.h"
#include "core/MessageBox.h"
#include "core/Overview.h"
#include "core/OverviewOutputs.h"
#include "core/PhotometricFile.h"
#include "core/ProjectData.h"
#include "core/ProjectRecord.h"
#include "core/Sensitivity.h"
#include "core/Version.h"
#include "model/LifeCycleTable.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <vector>

namespace lumora::report {

// Exit status of the tool.
enum ExitCode : int {
    kExitOk = 0,         // calculated; the light sources exported or imported
    kExitFailed = 1,     // the calculation failed or ended with an error; CSV rows refused
    kExitUnreadable = 2, // an input file could not be read (or the imported database written)
    kExitUsage = 64,     // wrong arguments
};

// What --version prints after the program's name.
inline constexpr const char* kVersion = kLumoraVersion;

// Runs the tool. `args` are the command-line arguments without the program name.
int runReport(const QStringList& args, std::ostream& out, std::ostream& err);
// Checks the arguments as runReport does and answers as it would before its first file: the
// usage error (kExitUsage), --help and --version printed, or kExitOk for arguments that it
// would go on to run. Reads and writes no file.
int checkReportArguments(const QStringList& args, std::ostream& out, std::ostream& err);

// What a subcommand gets: its arguments (after its own name) and the two streams.
// A subcommand run with `argumentsOnly` checks its arguments and returns before it touches a
// file.
struct CommandContext {
    QStringList args;
    std::ostream& out;
    std::ostream& err;
    bool argumentsOnly = false;
};

// The calculation's message box in a console tool: one line on the error stream.
class StreamMessageBox : public IMessageBox {
public:
    explicit StreamMessageBox(std::ostream& err) : err_(err) {}
    void showMessage(const QString& text) override;
    QString lastMessage() const { return last_; }
    bool shown() const { return shown_; }

private:
    std::ostream& err_;
    QString last_;
    bool shown_ = false;
};

// Shared steps for subcommands that report on one project file.
// Reads the file into `rec`; false (with the program's read error on `err`) when it cannot.
// Lumora's own data after the record go into `data` (empty when there is none or it is not
// used); why a block that was there is not used goes into `notice`, or without one once on
// `err`, and the command goes on with the record.
bool loadProject(const QString& path, ProjectRecord& rec, std::ostream& err,
                 ProjectData* data = nullptr, QString* notice = nullptr);
struct CalcOutcome {
    bool calculated = false;
    bool hasMessage = false; // the calculation showed a message or ended with an error
    QString message;
};
// Runs the calculation on `rec` with the light source lives `lives`; its message or error text
// also goes to `err`.
CalcOutcome calculateProject(ProjectRecord& rec, std::ostream& err,
                             const LampLifeOverrides& lives = {});
// Reads and calculates the project at `path` for a command that reports on its figures: the
// record, or none with `exitCode` set when it cannot be read or does not calculate (stored
// results are never used).
// The project's own data, its lives used in the calculation, go into `data`.
std::optional<ProjectRecord> calculatedProject(CommandContext& ctx, const QString& path,
                                               int& exitCode, ProjectData* data = nullptr);
// kExitOk or kExitFailed for an outcome.
int exitCodeFor(const CalcOutcome& outcome);
// Runs `write`, which writes the file `out`: kExitOk, or kExitFailed with the reason on the
// error stream when it throws.
int writeOutputFile(CommandContext& ctx, const QString& out, const std::function<void()>& write);
// Wrong arguments: `why` on one line and where to find help on the error stream; kExitUsage.
int usageError(CommandContext& ctx, const QString& why);
// A subcommand's figures on standard output: the JSON text when `json`, else each of the lines
// on one of its own. Only the form asked for is made.
void writeJsonOrLines(CommandContext& ctx, bool json, const std::function<QByteArray()>& jsonText,
                      const std::function<QStringList()>& lines);

// The arguments of lcc, sensitivity and xlsx: one project file, options that take one value
// each (a life-cycle field's value checked as the life-cycle window checks that field) and
// flags.
struct FieldOption {
    QString name;                        // "--years"
    std::optional<LifeCycleField> field; // none: any text ("-o OUT.xlsx")
};
struct FieldArguments {
    QString path;
    std::map<QString, QString> values; // by option name
    QStringList flags;                 // the flags given
    bool has(const char* flag) const { return flags.contains(QLatin1String(flag)); }
    std::optional<QString> value(const char* name) const {
        const auto it = values.find(QLatin1String(name));
        return it == values.end() ? std::nullopt : std::optional<QString>(it->second);
    }
};
// The arguments, or nothing with `exitCode` set after a usage error (`usage` names the
// command first: "lcc takes ...").
std::optional<FieldArguments> fieldArguments(CommandContext& ctx, const QString& usage,
                                             const std::vector<FieldOption>& options,
                                             const QStringList& flags, int& exitCode);
// --years, --escalation and --co2, checked as the life-cycle window's fields.
std::vector<FieldOption> lifeCycleFieldOptions();
// The terms of the project's own data, each it lacks by default the longest write-off period,
// 0 %, no emission factor and the starting span; --years, --escalation, --co2 and --span as
// given override them.
AnalysisTerms reportTerms(const ProjectRecord& rec, const ProjectData& data,
                          const FieldArguments& args);
// The life-cycle options of those terms.
LifeCycleOptions lifeCycleOptionsOf(const ProjectRecord& rec, const FieldArguments& args,
                                    const ProjectData& data = ProjectData());
// The steps of lcc and overview: their arguments checked (`usage` tells them), then, unless
// only the arguments are checked, the project calculated and `write` given it, the project's
// own data, the life-cycle options of the arguments and whether --json was given.
// The exit code.
using LifeCycleWriter = std::function<void(const ProjectRecord& rec, const ProjectData& data,
                                           const LifeCycleOptions& options, bool json)>;
int lifeCycleCommand(CommandContext& ctx, const QString& usage, const LifeCycleWriter& write);

// Subcommand handlers, each in its own file and listed in the table in Report.cpp.
// A new subcommand: declare its handler here, define it in its own Report<Name>.cpp, and add
// its one line to kSubcommands in Report.cpp.
int reportJson(CommandContext& ctx);        // ReportJson.cpp
int reportText(CommandContext& ctx);        // ReportText.cpp
int reportInfo(CommandContext& ctx);        // ReportText.cpp
int lampsExport(CommandContext& ctx);       // ReportLamps.cpp
int lampsImport(CommandContext& ctx);       // ReportLamps.cpp
int reportLifeCycle(CommandContext& ctx);   // ReportLifeCycle.cpp
int reportPdf(CommandContext& ctx);         // ReportPdf.cpp
int reportSensitivity(CommandContext& ctx); // ReportSensitivity.cpp
int reportPhotometry(CommandContext& ctx);  // ReportPhotometry.cpp
int reportOverview(CommandContext& ctx);    // ReportOverview.cpp

// The workbook whose formulas recalculate the project (ReportWorkbook.cpp, report/Workbook.h).
int reportWorkbook(CommandContext& ctx);

// The JSON object of a record after its calculation (what `json` prints). Non-finite numbers
// cannot be JSON numbers; they are written as the strings "NaN", "Infinity" and "-Infinity".
// "lumora" holds `own`'s object, null when no block is used; "lumoraNotice", only when a block
// was there but is not used, says why.
QByteArray projectJson(const ProjectRecord& rec, const CalcOutcome& outcome,
                       const ProjectData& own = ProjectData(), const QString& notice = QString());

// The JSON object of `lcc --json`: options, units (named as the window heads them) and, for a
// comparative project, comparisons.
QByteArray lifeCycleJson(const ProjectRecord& rec, const LifeCycleResult& result);

// The JSON object of `photometry --json`: what was read from a photometric file and the light
// source it proposes.
QByteArray photometryJson(const PhotometricData& data);

// The JSON object of `sensitivity --json`: span, years, escalation, the units measured
// (number and name), factors and break-even.
QByteArray sensitivityJson(const ProjectRecord& rec, const SensitivityResult& result);

// The JSON object of `overview --json`: the options, units, total, comparisons and the
// alternative with the lowest LCC, each unit's light and LENI (null where missing), the checked
// rooms and the building checks; figures unrounded, shared ones under `lcc`'s keys.
QByteArray overviewJson(const Overview& overview, const OverviewOutputs& outputs);

} // namespace lumora::report
