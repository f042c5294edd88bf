// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report json: the project after its calculation as one JSON object.
#include "report/Report.h"

#include "report/JsonNumbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace lumora::report {

namespace {

// Builds the `json` report by walking the field descriptors over the record's raw bytes, so the
// keys and number types follow the descriptor tables, not code here. reportJson loads the project,
// calculates on that same record and only then passes it to projectJson, which reads the bytes as
// they stand at that moment. A calculation that ends with a message still prints its object; the
// exit code tells the difference.
QJsonObject fieldsObject(const std::uint8_t* base, std::span<const FieldDesc> fields) {
    QJsonObject o;
    for (const auto& f : fields) {
        const std::uint8_t* p = base + f.offset;
        switch (f.type) {
        case FieldType::Text:
            o.insert(f.name, raw::getText(p, f.capacity));
            break;
        case FieldType::F64:
            o.insert(f.name, jsonNumber(raw::getF64(p)));
            break;
        case FieldType::I32:
            o.insert(f.name, static_cast<qint64>(raw::getI32(p)));
            break;
        case FieldType::U16:
            o.insert(f.name, static_cast<qint64>(raw::getU16(p)));
            break;
        case FieldType::U8:
            o.insert(f.name, static_cast<qint64>(*p));
            break;
        }
    }
    return o;
}

} // namespace

QByteArray projectJson(const ProjectRecord& rec, const CalcOutcome& outcome, const ProjectData& own,
                       const QString& notice) {
    const std::uint8_t* bytes = rec.bytes().data();
    const auto h = rec.header();
    QJsonObject root;
    root.insert(QStringLiteral("header"), fieldsObject(bytes, headerFields()));

    QJsonArray systems;
    // The count comes from the file, so it is capped at kMaxSystems to keep the offsets within the
    // system slots. Systems count from 1 but are stored from 0: i = 3 reads at kSystemOffset + 2 *
    // kSystemSize. With a count of zero the array is empty, but its key is still written.
    for (int i = 1; i <= std::min(h.SystNo(), kMaxSystems); ++i)
        systems.append(fieldsObject(bytes + kSystemOffset + (i - 1) * kSystemSize, systemFields()));
    root.insert(QStringLiteral("systems"), systems);

    // Unlike "systems", this key is left out altogether below two alternatives, so a reader has to
    // test for it.
    if (h.AltNo() >= 2) {
        QJsonArray alternatives;
        for (int k = 1; k <= std::min(h.AltNo(), kMaxAlternatives); ++k)
            alternatives.append(
                fieldsObject(bytes + kAltOffset + (k - 1) * kAltSize, alternativeFields()));
        root.insert(QStringLiteral("alternatives"), alternatives);
    }

    root.insert(QStringLiteral("lumora"), own.isEmpty() ? QJsonValue() : QJsonValue(own.object()));
    if (!notice.isEmpty())
        root.insert(QStringLiteral("lumoraNotice"), notice);
    root.insert(QStringLiteral("calculated"), outcome.calculated);
    // hasMessage decides, not the text: a message without text is written as "", and null means
    // that there was none.
    root.insert(QStringLiteral("message"),
                outcome.hasMessage ? QJsonValue(outcome.message) : QJsonValue());
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

int reportJson(CommandContext& ctx) {
    if (ctx.args.size() != 1)
        return usageError(ctx, QStringLiteral("json takes one project file"));
    if (ctx.argumentsOnly)
        return kExitOk;
    ProjectRecord rec;
    ProjectData own;
    QString notice;
    // Passing `notice` keeps the reason for an unused block off the error stream; it goes into the
    // JSON instead.
    if (!loadProject(ctx.args[0], rec, ctx.err, &own, &notice))
        return kExitUnreadable;
    const CalcOutcome outcome = calculateProject(rec, ctx.err, lampLifeOverrides(rec, own));
    const QByteArray json = projectJson(rec, outcome, own, notice);
    ctx.out.write(json.constData(), json.size());
    ctx.out.flush();
    return exitCodeFor(outcome);
}

} // namespace lumora::report
