// SPDX-License-Identifier: GPL-3.0-or-later
// Field checks, derived maintenance interval and system numbering of the system input dialog.
#include "model/SystemInputRules.h"

#include "core/Errors.h"
#include "core/NumberFormat.h"
#include "core/ProjectData.h"
#include "core/ProjectRecord.h"

#include <cmath>

namespace lumora {

namespace {

// Relies on the member defaults of CheckResult: outcome Pass and an empty message. Changing those
// defaults changes what a passed check returns.
CheckResult pass() {
    return {};
}
CheckResult refuse(const QString& message) {
    return {CheckOutcome::Refuse, message};
}
CheckResult warn(const QString& message) {
    return {CheckOutcome::Warn, message};
}

// Decides how checkField reads a field: true means readInt and a fitMessage test, false means
// readReal and no test of the stored size. A new whole-number field left out here falls to the
// default and is handled as a real number.
bool isWhole(InputField field) {
    switch (field) {
    case InputField::BurningTime:
    case InputField::WriteOff:
    case InputField::LumNo:
    case InputField::LampNo:
    case InputField::LampLife:
    case InputField::MaintTermin:
        return true;
    default:
        return false;
    }
}

// checkField has already run fitMessage, so the count lies in 0..65535 and only 0 is left to
// refuse.
CheckResult checkLumNo(double value, bool outdoor) {
    if (value != 0)
        return pass();
    return outdoor ? refuse(QStringLiteral("Antal stolpar/linspänn måste anges!"))
                   : refuse(QStringLiteral("Antal armaturer måste anges!"));
}

CheckResult checkLampNo(double value) {
    if (value == 0)
        return refuse(QStringLiteral("Det måste finnas ljuskällor i armaturen!"));
    // 1 to 4 light sources pass, 5 to 255 give a warning, and anything higher was refused by
    // fitMessage before this point.
    return value > 4 ? warn(QStringLiteral("Troligen fel antal ljuskällor i armaturen!")) : pass();
}

CheckResult checkLampLife(double value) {
    // Zero has to be caught first, since the range test below would only warn about it. Both ends
    // of that range pass: 500 and 200000 give no warning, 499 and 200001 do.
    if (value == 0)
        return refuse(QStringLiteral("Ljuskällan måste ges en livslängd!"));
    // LED modules are rated 50 000 to 100 000 h.
    return value < 500 || value > 200000
               ? warn(QStringLiteral("Troligen felaktigt angiven livslängd!"))
               : pass();
}

// Cleaning must cost more than changing the luminaire's light sources.
CheckResult checkLumCleaning(double value, const CheckContext& context) {
    const double lamps = readReal(context.lampNo).value;
    const double change = readReal(context.lampChange).value;
    // The comparison is strict: with 2 light sources at 15 each to change, a cleaning cost of 30
    // is refused and 30.01 passes.
    return value > lamps * change
               ? pass()
               : refuse(QStringLiteral("Rengöringskostnaden måste vara större än "
                                       "kostnadenför att byta ljuskällorna i armaturen!"));
}

CheckResult checkMaintTermin(double value) {
    return value != 0
               ? pass()
               : refuse(QStringLiteral("Tid mellan rengöring av armaturerna måste anges!") + u'\r' +
                        QStringLiteral("Om ingen rengöring sker skall tiden sättas till 1000 "
                                       "månader"));
}

} // namespace

std::optional<QString> fitMessage(InputField field, const QString& text, bool outdoor) {
    if (!isWhole(field))
        return std::nullopt;
    // Only the value of the reading is used here, not its ok(). checkField refuses unreadable text
    // before it calls this function.
    const std::int64_t value = readInt(text).value;
    // A light source life above the record's 65 535 h is kept in the project's own data.
    const std::int64_t limit = field == InputField::LampNo     ? 255
                               : field == InputField::LampLife ? kMaxProjectLampLife
                                                               : 65535;
    // A count of 300 light sources exceeds 255 and gets a message; kept in 8 bits it would turn
    // into 44. Negative readings do not fit either and get the same message as too large ones.
    if (value >= 0 && value <= limit)
        return std::nullopt;
    // Burning time and write-off period repeat the wording of checkField's range checks, so 70000
    // hours, stopped here, and 9000 hours, stopped there, read the same to the user.
    switch (field) {
    case InputField::BurningTime:
        return QStringLiteral("Brinntiden skall vara större än 0 timmar och högst 8760 timmar");
    case InputField::WriteOff:
        return QStringLiteral("Avskrivningstiden skall vara mellan 1 och 50 år!");
    case InputField::LumNo:
        return outdoor ? QStringLiteral("Antal stolpar/linspänn får vara högst 65535!")
                       : QStringLiteral("Antal armaturer får vara högst 65535!");
    case InputField::LampNo:
        return QStringLiteral("Antalet ljuskällor i armaturen får vara högst 255!");
    case InputField::LampLife:
        // The limit is spelled out in this text while the comparison uses kMaxProjectLampLife, so
        // the two have to be changed together.
        return QStringLiteral("Livslängden får vara högst 1000000 timmar!");
    default: // MaintTermin
        return QStringLiteral("Tid mellan rengöring får vara högst 65535 månader!");
    }
}

CheckResult checkField(InputField field, const QString& text, const CheckContext& context) {
    double value = 0;
    if (isWhole(field)) {
        const IntReading v = readInt(text);
        // Readability comes before the size test, because fitMessage judges the number without
        // asking whether the text could be read.
        if (!v.ok())
            return refuse(QStringLiteral("Felaktig eller ingen inmatning!"));
        // A value its 16- or 8-bit record field cannot hold is refused, never stored wrapped.
        if (const auto message = fitMessage(field, text, context.outdoor))
            return refuse(*message);
        value = static_cast<double>(v.value);
    } else {
        const RealReading v = readReal(text);
        if (!v.ok())
            return refuse(QStringLiteral("Felaktig eller ingen inmatning!"));
        value = v.value;
    }

    switch (field) {
    case InputField::SaveFactor:
        return value < 1.00 ? pass()
                            : refuse(QStringLiteral("Besparingsfaktorn måste vara mindre än 1.00"));
    case InputField::EnergyPrice:
        // The lower end is included and the upper is not: 0.10 passes, 10 is refused.
        return value >= 0.10 && value < 10
                   ? pass()
                   : refuse(QStringLiteral("Energipriset skall ligga mellan 0.10 och 10 kr!"));
    case InputField::BurningTime:
        return value >= 1 && value <= 8760
                   ? pass()
                   : refuse(QStringLiteral(
                         "Brinntiden skall vara större än 0 timmar och högst 8760 timmar"));
    case InputField::WriteOff:
        return value >= 1 && value <= 50
                   ? pass()
                   : refuse(QStringLiteral("Avskrivningstiden skall vara mellan 1 och 50 år!"));
    case InputField::Rate:
        return value > 0 && value < 100
                   ? pass()
                   : refuse(QStringLiteral("Räntan skall vara större än 0 och mindre än 100 %"));
    case InputField::LumNo:
        return checkLumNo(value, context.outdoor);
    case InputField::LumPrice:
    case InputField::LumMont:
        return pass();
    case InputField::LampNo:
        return checkLampNo(value);
    case InputField::LampPower:
        return value >= 1 && value <= 10000
                   ? pass()
                   : refuse(QStringLiteral("Ljuskällans effekt skall ligga mellan 1 och 10000 W!"));
    case InputField::LampPrice:
        // A price of 0 is refused, whereas the cost of changing the light source, further down,
        // may be 0.
        return value > 0 ? pass() : refuse(QStringLiteral("Ljuskällan måste ges ett pris!"));
    case InputField::LampLife:
        return checkLampLife(value);
    case InputField::Ballast:
        return value <= 100
                   ? pass()
                   : refuse(QStringLiteral("Driftdonets egenförbrukning får vara max 100 W!"));
    case InputField::LampChange:
        return value >= 0 ? pass()
                          : refuse(QStringLiteral("Ljuskällan måste ges en byteskostnad!"));
    case InputField::LumCleaning:
        return checkLumCleaning(value, context);
    case InputField::MaintTermin:
        return checkMaintTermin(value);
    }
    // Each enumerator returns inside the switch, so this is reached only by a value outside the
    // enumeration.
    return pass();
}

std::int64_t derivedMaintTermin(std::int32_t life, std::int32_t burningTime) {
    // Tested before dividing, because a floating-point division by zero would give infinity or
    // NaN, and converting that to an integer is undefined.
    if (burningTime == 0) {
        if (life == 0)
            throw InvalidOperation();
        throw DivisionByZero();
    }
    // The cast keeps the fraction: a life of 10000 h at 4000 h a year gives 2.5 * 12 = 30 months,
    // where integer division would give 24. On halves, 2500 h gives 7.5 and becomes 8, while 3500
    // h gives 10.5 and becomes 10.
    const double months = static_cast<double>(life) / burningTime * 12;
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    return static_cast<std::int64_t>(std::nearbyint(months));
}

int AltNumbering::next(int n, int systemAlternative) {
    // System 1 restarts the count, so one object can serve a new round. Each call advances the
    // state, so call it once per system: alternatives 1, 1, 2, 2, 3 give positions 1, 2, 1, 2, 1.
    if (n == 1) {
        alternative = 1;
        position = 0;
    }
    // Only a higher alternative starts a new group; a lower one would go on counting in the
    // current group, which is why the systems must come grouped in rising order.
    if (systemAlternative > alternative) {
        alternative = systemAlternative;
        position = 1;
    } else {
        ++position;
    }
    return position;
}

int positionInAlternative(const ProjectRecord& record, int n) {
    const std::int32_t alternative = record.syst(n).Alternative();
    int position = 0;
    // Counts afresh from the record and keeps no state, so the systems need not be grouped: with
    // alternatives 1, 2, 2, 1, system 4 gets position 2. The loop includes n itself, which makes
    // the first of an alternative 1.
    for (int j = 1; j <= n; ++j)
        if (record.syst(j).Alternative() == alternative)
            ++position;
    return position;
}

} // namespace lumora
