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
     "Inbyggnadsarmatur 2x28 W",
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

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: mkexample <Exempel.LM1>\n");
        return 1;
    }
    ProjectRecord rec;
    auto h = rec.header();
    h.setProject(QStringLiteral("Exempel: kontorsvåning"));
    h.setDescr(QStringLiteral("Plan 3, kontor och korridor"));
    h.setDate(QStringLiteral("2026-12-15"));
    h.setName(QStringLiteral("Lumora"));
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
    }
    try {
        writeProjectFile(QString::fromLocal8Bit(argv[1]), rec);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "mkexample: %s\n", e.what());
        return 1;
    }
    return 0;
}
