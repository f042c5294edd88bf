// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/LampCsv.h"

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/NumberFormat.h"

#include <QStringDecoder>
#include <QStringList>
#include <charconv>
#include <cstdint>
#include <optional>
#include <system_error>

namespace lumora {

namespace {

// A list of Lumora's before the flux came has the first five columns only.
constexpr std::size_t kColumnsWithoutFlux = 5;
constexpr std::size_t kColumns = 6;
constexpr char kTextMark = '\'';

struct CsvRow {
    int line = 0;
    std::vector<QByteArray> fields;
    QString error; // a row that could not even be split into fields
};

// Splits the bytes into rows of fields. Quotes, separators and line ends are ASCII, so the
// bytes can be split before they are decoded.
class CsvSplitter {
public:
    explicit CsvSplitter(const QByteArray& data) : data_(data) {
        if (data_.startsWith("\xEF\xBB\xBF"))
            pos_ = 3;
    }

    std::vector<CsvRow> rows() {
        std::vector<CsvRow> rows;
        while (pos_ < data_.size()) {
            if (atLineEnd()) { // a line with nothing on it
                skipLineEnd();
                continue;
            }
            rows.push_back(row());
        }
        return rows;
    }

private:
    bool atLineEnd() const { return data_[pos_] == '\n' || data_[pos_] == '\r'; }

    void skipLineEnd() {
        if (data_[pos_] == '\r' && pos_ + 1 < data_.size() && data_[pos_ + 1] == '\n')
            ++pos_;
        ++pos_;
        ++line_;
    }

    void skipRestOfLine() {
        while (pos_ < data_.size() && !atLineEnd())
            ++pos_;
        if (pos_ < data_.size())
            skipLineEnd();
    }

    CsvRow row() {
        CsvRow row;
        row.line = line_;
        for (;;) {
            QByteArray field;
            if (pos_ < data_.size() && data_[pos_] == '"') {
                if (!quoted(field)) {
                    row.error = QStringLiteral("en citerad text avslutas inte");
                    return row;
                }
                if (pos_ < data_.size() && data_[pos_] != ';' && !atLineEnd()) {
                    row.error = QStringLiteral("text efter ett avslutande citattecken");
                    skipRestOfLine();
                    return row;
                }
            } else {
                while (pos_ < data_.size() && data_[pos_] != ';' && !atLineEnd())
                    field += data_[pos_++];
            }
            row.fields.push_back(field);
            if (pos_ >= data_.size())
                return row;
            if (data_[pos_] == ';') {
                ++pos_;
                continue;
            }
            skipLineEnd();
            return row;
        }
    }

    // A quoted field from its opening quote; false when the data ends before it closes.
    bool quoted(QByteArray& field) {
        ++pos_;
        while (pos_ < data_.size()) {
            const char c = data_[pos_];
            if (c == '"') {
                if (pos_ + 1 < data_.size() && data_[pos_ + 1] == '"') {
                    field += '"';
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                return true;
            }
            // Line breaks inside quotes belong to the text but still count as lines.
            if (c == '\n' || (c == '\r' && !(pos_ + 1 < data_.size() && data_[pos_ + 1] == '\n')))
                ++line_;
            field += c;
            ++pos_;
        }
        return false;
    }

    const QByteArray& data_;
    qsizetype pos_ = 0;
    int line_ = 1;
};

std::optional<QString> decodeUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QByteArray trimmedBlanks(const QByteArray& field) {
    qsizetype begin = 0;
    qsizetype end = field.size();
    while (begin < end && (field[begin] == ' ' || field[begin] == '\t'))
        ++begin;
    while (end > begin && (field[end - 1] == ' ' || field[end - 1] == '\t'))
        --end;
    return field.mid(begin, end - begin);
}

// Reads a whole field as a number; a decimal comma is taken as the point.
std::optional<double> readNumber(QByteArray text) {
    text.replace(',', '.');
    double value = 0;
    const char* end = text.constData() + text.size();
    const auto [ptr, ec] = std::from_chars(text.constData(), end, value);
    // A number too large or too small for a double is refused rather than rounded away.
    if (text.isEmpty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

class RowChecker {
public:
    RowChecker(const CsvRow& row, std::size_t columns, std::vector<CsvRefusal>& refusals)
        : row_(row), columns_(columns), refusals_(refusals) {}

    std::optional<LampItem> item() {
        if (!row_.error.isEmpty()) {
            refuse(row_.error);
            return std::nullopt;
        }
        if (row_.fields.size() != columns_) {
            refuse(QStringLiteral("%1 kolumner väntades, %2 hittades")
                       .arg(columns_)
                       .arg(row_.fields.size()));
            return std::nullopt;
        }
        LampItem lamp;
        bool good = type(row_.fields[0], lamp.Type);
        good = number("Effekt", row_.fields[1], lamp.Power) && good;
        good = number("Pris", row_.fields[2], lamp.Price) && good;
        good = whole("Livslängd", row_.fields[3], kMaxLampLife, false, lamp.Life) && good;
        good = number("Egenförbrukning", row_.fields[4], lamp.Ballast) && good;
        if (columns_ > kColumnsWithoutFlux)
            good = whole("Ljusflöde", row_.fields[5], kMaxLampFlux, true, lamp.Flux) && good;
        if (!good)
            return std::nullopt;
        return lamp;
    }

private:
    bool refuse(const QString& reason) {
        refusals_.push_back({row_.line, reason});
        return false;
    }

    bool type(const QByteArray& field, QString& out) {
        const auto text = decodeUtf8(field.startsWith(kTextMark) ? field.mid(1) : field);
        if (!text)
            return refuse(QStringLiteral("Typ är inte giltig UTF-8"));
        if (text->size() > kLampTypeCapacity)
            return refuse(QStringLiteral("Typ har %1 tecken, högst %2 ryms")
                              .arg(text->size())
                              .arg(kLampTypeCapacity));
        const QByteArray stored = toCp1252(*text);
        if (fromCp1252(stored.constData(), static_cast<int>(stored.size())) != *text)
            return refuse(QStringLiteral("Typ '%1' har ett tecken som ljuskällefilen "
                                         "inte kan lagra (Windows-1252)")
                              .arg(*text));
        out = *text;
        return true;
    }

    bool number(const char* name, const QByteArray& field, double& out) {
        const QByteArray text = trimmedBlanks(field);
        const QString column = QString::fromUtf8(name);
        if (text.isEmpty())
            return refuse(column + QStringLiteral(" saknas"));
        const auto value = readNumber(text);
        if (!value)
            return refuse(QStringLiteral("%1 '%2' är inget tal")
                              .arg(column, decodeUtf8(text).value_or(QStringLiteral("?"))));
        out = *value;
        return true;
    }

    // A whole number in 0..limit; `mayBeEmpty`: an empty cell is 0, not given.
    bool whole(const char* name, const QByteArray& field, int limit, bool mayBeEmpty, int& out) {
        const QByteArray text = trimmedBlanks(field);
        const QString column = QString::fromUtf8(name);
        if (text.isEmpty()) {
            out = 0;
            return mayBeEmpty || refuse(column + QStringLiteral(" saknas"));
        }
        const QString shown = decodeUtf8(text).value_or(QStringLiteral("?"));
        const char* begin = text.constData();
        const char* end = begin + text.size();
        if (*begin == '+')
            ++begin;
        std::int64_t value = 0;
        const auto [ptr, ec] = std::from_chars(begin, end, value);
        if (ptr != end || (ec != std::errc() && ec != std::errc::result_out_of_range))
            return refuse(QStringLiteral("%1 '%2' är inget heltal").arg(column, shown));
        if (ec == std::errc::result_out_of_range || value < 0 || value > limit)
            return refuse(
                QStringLiteral("%1 %2 ligger utanför 0..%3").arg(column, shown).arg(limit));
        out = int(value);
        return true;
    }

    const CsvRow& row_;
    std::size_t columns_;
    std::vector<CsvRefusal>& refusals_;
};

// The columns a header row names: all six, or the first five of a list written before the
// flux; 0 when the row is no header.
std::size_t headerColumns(const CsvRow& row) {
    const QStringList names = QString::fromUtf8(kLampCsvHeader).split(u';');
    if (!row.error.isEmpty() ||
        (row.fields.size() != kColumns && row.fields.size() != kColumnsWithoutFlux))
        return 0;
    for (std::size_t i = 0; i < row.fields.size(); ++i) {
        const auto text = decodeUtf8(trimmedBlanks(row.fields[i]));
        if (!text || text->compare(names[qsizetype(i)], Qt::CaseInsensitive) != 0)
            return 0;
    }
    return row.fields.size();
}

// A spreadsheet runs a cell that starts with one of these as a formula ("=HYPERLINK(...)"), so
// such a type is written after an apostrophe, the spreadsheets' own mark of a text; a type that
// starts with an apostrophe gets one too, so that reading takes exactly one off again.
bool needsTextMark(const QString& text) {
    static const QString starts = QStringLiteral("=+-@\t\r'");
    return !text.isEmpty() && starts.contains(text.front());
}

QByteArray csvText(const QString& text) {
    QByteArray bytes = text.toUtf8();
    if (needsTextMark(text))
        bytes.prepend(kTextMark);
    if (!bytes.contains(';') && !bytes.contains('"') && !bytes.contains('\n') &&
        !bytes.contains('\r'))
        return bytes;
    bytes.replace("\"", "\"\"");
    return '"' + bytes + '"';
}

} // namespace

QString shortestNumberText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

QByteArray lampsToCsv(const LampList& list) {
    QByteArray csv = QByteArray(kLampCsvHeader) + '\n';
    for (int i = 0; i < list.count(); ++i) {
        const LampItem& lamp = list.item(i);
        csv += csvText(lamp.Type) + ';' + shortestNumberText(lamp.Power).toLatin1() + ';' +
               shortestNumberText(lamp.Price).toLatin1() + ';' + QByteArray::number(lamp.Life) +
               ';' + shortestNumberText(lamp.Ballast).toLatin1() + ';' +
               (lamp.Flux > 0 ? QByteArray::number(lamp.Flux) : QByteArray()) + '\n';
    }
    return csv;
}

LampCsvReading lampsFromCsv(const QByteArray& csv) {
    LampCsvReading reading;
    const std::vector<CsvRow> rows = CsvSplitter(csv).rows();
    const std::size_t columns = rows.empty() ? 0 : headerColumns(rows.front());
    if (columns == 0)
        reading.refusals.push_back({rows.empty() ? 1 : rows.front().line,
                                    QStringLiteral("första raden måste vara rubrikraden %1")
                                        .arg(QString::fromUtf8(kLampCsvHeader))});
    for (size_t i = 1; i < rows.size(); ++i)
        if (const auto lamp =
                RowChecker(rows[i], columns ? columns : kColumns, reading.refusals).item())
            reading.list.append(*lamp);
    if (!reading.ok())
        reading.list.clear();
    return reading;
}

LampCsvFile readLampCsvFile(const QString& path) {
    // One byte over the limit tells a file that is too large from one that just fits.
    const FileStart start = readFileStart(path, kMaxLampCsvBytes + 1);
    if (!start.bytes)
        return {std::nullopt, start.reason};
    if (start.fileSize > kMaxLampCsvBytes)
        return {std::nullopt,
                QStringLiteral("filen är större än %1 MB, mer än en ljuskällsdatabas rymmer")
                    .arg(kMaxLampCsvBytes / (1024 * 1024))};
    return {start.bytes, QString()};
}

} // namespace lumora
