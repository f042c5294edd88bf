#pragma once
// The settings record: the 120-byte content of QXGLOBAL.DAT in the working folder, with the
// default values offered for new systems and projects, the recalculation setting and the
// four print scope flags.

#include <QString>
#include <array>
#include <cstdint>

namespace lumora {

inline constexpr int kSettingsRecordSize = 120;
inline constexpr const char* kSettingsFileName = "QXGLOBAL.DAT";

class SettingsRecord {
public:
    using Bytes = std::array<std::uint8_t, kSettingsRecordSize>;
    SettingsRecord() { bytes_.fill(0); }

    std::uint8_t CalcMethod() const;
    void setCalcMethod(std::uint8_t v);
    bool RecalcOnEdit() const;
    void setRecalcOnEdit(bool v);
    double EnergyPrice() const;
    void setEnergyPrice(double v);
    double EnergyPriceRise() const;
    void setEnergyPriceRise(double v);
    std::uint16_t BurningTime() const;
    void setBurningTime(std::uint16_t v);
    std::uint16_t WriteOff() const;
    void setWriteOff(std::uint16_t v);
    double Rate() const;
    void setRate(double v);
    double LampChange() const;
    void setLampChange(double v);
    double LumCleaning() const;
    void setLumCleaning(double v);
    std::uint16_t MaintTermin() const;
    void setMaintTermin(std::uint16_t v);
    bool PrintSummary() const;
    void setPrintSummary(bool v);
    bool PrintTables() const;
    void setPrintTables(bool v);
    bool PrintInputs() const;
    void setPrintInputs(bool v);
    bool PrintChart() const;
    void setPrintChart(bool v);
    QString Designer() const;
    void setDesigner(const QString& v); // at most 40 characters

    // The built-in defaults over the whole record (reserved bytes zero).
    void setBuiltInDefaults();

    Bytes& bytes() { return bytes_; }
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// The one settings record of the running program.
SettingsRecord& settingsRecord();

// Fills `rec` from QXGLOBAL.DAT in the working folder, or with the built-in defaults when the
// file cannot be opened. A file shorter than 120 bytes: the bytes read are copied over `rec`
// and IoError is thrown.
void loadSettings(SettingsRecord& rec);
// Writes `rec` to QXGLOBAL.DAT atomically; errors are ignored.
void saveSettings(const SettingsRecord& rec);

} // namespace lumora
