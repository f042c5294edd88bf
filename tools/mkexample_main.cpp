// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the example project that comes with the program (a two-system office) with the
// program's own project file writer, so the file always has the layout the program reads.
//
//   mkexample Exempel.LM1

#include "core/ProjectRecord.h"

#include <QString>
#include <cstdio>
#include <exception>
#include <iterator>

using namespace lumora;

namespace {

struct SystemInput {
    const char* descr;
    const char* lumType;
    const char* lampType;
    int lumNo;
    double lumPrice, lumMont, common;
    int writeOff;
    double rate, energyPrice;
    int burningTime;
    double saveFactor;
    int lampNo;
    double lampPower, ballast;
    int lampLife;
    double lampPrice, lampChange, lumCleaning;
    int maintTermin;
};

// Input fields only: the program calculates every project it opens.
constexpr SystemInput kSystems[] = {
    {"Kontorsrum",
     "Inbyggnad 2x28 W",
     "T5 28 W",
     40,
     1450,
     350,
     12000,
     15,
     5.0,
     1.10,
     2600,
     0.25,
     2,
     28,
     3,
     20000,
     55,
     30,
     90,
     24},
    {"Korridor",
     "Downlight 2x18 W",
     "Kompaktlysrör 18 W",
     12,
     780,
     250,
     0,
     15,
     5.0,
     1.10,
     4000,
     0,
     2,
     18,
     2,
     12000,
     42,
     30,
     60,
     36},
};

// A text longer than its field would be cut without a word, and the example would show the
// cut text: refuse it here, so that the build fails instead.
bool fits(const QString& stored, const char* wanted) {
    if (stored == QString::fromUtf8(wanted))
        return true;
    std::fprintf(stderr, "mkexample: \"%s\" does not fit its field (kept: \"%s\")\n", wanted,
                 stored.toUtf8().constData());
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkexample <Exempel.LM1>\n");
        return 1;
    }
    constexpr const char* project = "Exempel: kontorsvåning";
    constexpr const char* descr = "Plan 3, kontor och korridor";
    constexpr const char* date = "2026-12-15";
    constexpr const char* name = "Lumora";
    ProjectRecord rec;
    auto h = rec.header();
    h.setProject(QString::fromUtf8(project));
    h.setDescr(QString::fromUtf8(descr));
    h.setDate(QString::fromUtf8(date));
    h.setName(QString::fromUtf8(name));
    bool whole = fits(h.Project(), project) && fits(h.Descr(), descr) && fits(h.Date(), date) &&
                 fits(h.Name(), name);
    h.setCalcMethod(1);
    h.setArea(620);
    h.setAltNo(1);
    h.setSystNo(int(std::size(kSystems)));
    int i = 1;
    for (const SystemInput& in : kSystems) {
        auto s = rec.syst(i++);
        s.setDescr(QString::fromUtf8(in.descr));
        s.setLumType(QString::fromUtf8(in.lumType));
        s.setLampType(QString::fromUtf8(in.lampType));
        s.setLumNo(in.lumNo);
        s.setLumPrice(in.lumPrice);
        s.setLumMont(in.lumMont);
        s.setCommon(in.common);
        s.setWriteOff(in.writeOff);
        s.setRate(in.rate);
        s.setEnergyPrice(in.energyPrice);
        s.setBurningTime(in.burningTime);
        s.setSaveFactor(in.saveFactor);
        s.setLampNo(in.lampNo);
        s.setLampPower(in.lampPower);
        s.setBallast(in.ballast);
        s.setLampLife(in.lampLife);
        s.setLampPrice(in.lampPrice);
        s.setLampChange(in.lampChange);
        s.setLumCleaning(in.lumCleaning);
        s.setMaintTermin(in.maintTermin);
        whole = fits(s.Descr(), in.descr) && fits(s.LumType(), in.lumType) &&
                fits(s.LampType(), in.lampType) && whole;
    }
    if (!whole)
        return 1;
    try {
        writeProjectFile(QString::fromLocal8Bit(argv[1]), rec);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkexample: %s\n", e.what());
        return 1;
    }
    return 0;
}
