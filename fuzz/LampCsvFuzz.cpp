// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a light source spreadsheet (lamps-import). What the reader accepts must
// survive being written out and read again unchanged: the round trip a user relies on when
// editing the database in a spreadsheet.
#include "model/LampCsv.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using namespace lumora;

namespace {

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool sameEntries(const LampList& a, const LampList& b) {
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i) {
        const LampItem& x = a.item(i);
        const LampItem& y = b.item(i);
        if (x.Type != y.Type || !sameBits(x.Power, y.Power) || !sameBits(x.Price, y.Price) ||
            !sameBits(x.Ballast, y.Ballast) || x.Life != y.Life)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const LampCsvReading first =
        lampsFromCsv(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!first.ok())
        return 0;
    const QByteArray written = lampsToCsv(first.list);
    const LampCsvReading again = lampsFromCsv(written);
    // A refusal or a changed entry here is a finding: abort so that libFuzzer keeps the input.
    if (!again.ok() || !sameEntries(first.list, again.list) || lampsToCsv(again.list) != written)
        std::abort();
    return 0;
}
