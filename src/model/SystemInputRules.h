// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rules of the system input dialog that need no widgets: the field checks run when a
// field is left, the derived maintenance interval of outdoor installations, and the numbering
// of systems within their alternative.

#include <QString>
#include <cstdint>
#include <optional>

namespace lumora {

class ProjectRecord;

// The checked fields of the system input dialog.
enum class InputField {
    SaveFactor,
    EnergyPrice,
    BurningTime,
    WriteOff,
    Rate,
    LumNo,
    LumPrice,
    LumMont,
    LampNo,
    LampPower,
    LampPrice,
    LampLife,
    Ballast,
    LampChange,
    LumCleaning,
    MaintTermin,
};

enum class CheckOutcome { Pass, Refuse, Warn };

struct CheckResult {
    CheckOutcome outcome = CheckOutcome::Pass;
    QString message; // empty when the field passes
    bool operator==(const CheckResult&) const = default;
};

// What some checks need besides the field's own text.
struct CheckContext {
    bool outdoor = false; // the outdoor flag: pole wording in the luminaire count message
    QString lampNo;       // lampCountEdit as it stands, for the cleaning cost check
    QString lampChange;   // lampChangeEdit as it stands, for the cleaning cost check
};

// The check of one field on leaving it.
CheckResult checkField(InputField field, const QString& text, const CheckContext& context);

// For the whole-number fields stored in 16 or 8 bits: the refusal message when the text's
// reading does not fit its record field, so that no value is ever stored wrapped.
std::optional<QString> fitMessage(InputField field, const QString& text, bool outdoor);

// Months between cleanings for an outdoor installation: the months one light source lasts,
// life / burning time * 12 brought to the nearest whole number (halves to even). A burning
// time of 0 throws DivisionByZero (InvalidOperation when the life is 0 too).
std::int64_t derivedMaintTermin(std::int32_t life, std::int32_t burningTime);

// Numbers the systems of a comparative calculation within their alternative while they are
// entered in order 1, 2, 3, ... (systems stored grouped by alternative).
struct AltNumbering {
    int alternative = 1;
    int position = 0;
    // The position of system n, whose alternative is `systemAlternative`.
    int next(int n, int systemAlternative);
};

// The position of stored system n among the systems 1..n of its alternative (1 for the first).
int positionInAlternative(const ProjectRecord& record, int n);

} // namespace lumora
