// SPDX-License-Identifier: GPL-3.0-or-later
// lumora-report photometry: what Lumora reads from a luminaire maker's photometric file.
#include "report/Report.h"

#include "core/PhotometricFile.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace lumora::report {

QByteArray photometryJson(const PhotometricData& data) {
    // The light source exactly as "Hämta från fotometrisk fil..." fills it.
    const PhotometricLightSource source = photometricLightSource(data);
    // "lamps" appears twice: here at the root as the file's data has it, and inside "lightSource"
    // as photometricLightSource gives it.
    QJsonObject root;
    // Whatever is not Ies is written as EULUMDAT, so another Format value would need its own
    // branch here.
    root.insert("format", data.format == PhotometricData::Format::Ies ? "IES" : "EULUMDAT");
    root.insert("manufacturer", data.manufacturer);
    root.insert("luminaire", data.luminaire);
    root.insert("catalogue", data.catalogue);
    root.insert("lampType", data.lampType);
    root.insert("lamps", data.lamps);
    root.insert("watts", data.watts);
    // The test is for presence, not size: a flux of 0 is written as 0, and only a missing one
    // becomes null.
    root.insert("lampFlux", data.lampFlux ? QJsonValue(*data.lampFlux) : QJsonValue());
    root.insert("luminaireFlux",
                data.luminaireFlux ? QJsonValue(*data.luminaireFlux) : QJsonValue());
    root.insert("lightOutputRatio",
                data.lightOutputRatio ? QJsonValue(*data.lightOutputRatio) : QJsonValue());
    root.insert("lightSource", QJsonObject{{"type", source.lamp.type},
                                           {"power", source.lamp.power},
                                           {"ballast", source.lamp.ballast},
                                           {"lamps", source.lamps}});
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

int reportPhotometry(CommandContext& ctx) {
    const QString usage = QStringLiteral("photometry takes one photometric file and --json");
    QString path;
    bool json = false;
    // The path and the flag may come in either order, but each only once. "--json a.ies" passes,
    // while "a.ies b.ies" and a second "--json" fall through to the usage error.
    for (const QString& arg : ctx.args) {
        if (arg == QLatin1String("--json") && !json)
            json = true;
        else if (!arg.startsWith(u'-') && path.isEmpty())
            path = arg;
        else
            return usageError(ctx, usage);
    }
    if (path.isEmpty())
        return usageError(ctx, usage);
    // Stops once the arguments have been checked and before the file is opened, so a path that
    // doesn't exist still gives kExitOk here.
    if (ctx.argumentsOnly)
        return kExitOk;

    const PhotometricReading reading = readPhotometricFile(path);
    // Has to return before reading.data is dereferenced below. The place and the reason go to the
    // error stream, and nothing is written to ctx.out.
    if (!reading.ok()) {
        ctx.err << "lumora-report: " << photometricRefusalPlace(path, reading).toStdString() << ": "
                << reading.reason.toStdString() << '\n';
        return kExitUnreadable;
    }
    writeJsonOrLines(
        ctx, json, [&] { return photometryJson(*reading.data); },
        [&] { return photometricSummary(*reading.data); });
    return kExitOk;
}

} // namespace lumora::report
