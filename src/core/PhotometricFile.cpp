// SPDX-License-Identifier: GPL-3.0-or-later
// The photometric file reader: EULUMDAT line by line, IES LM-63 as keyword lines followed by
// numbers that may be spread over lines as the writer liked.
#include "core/PhotometricFile.h"

#include "core/AtomicFile.h"
#include "core/Cp1252.h"
#include "core/NumberFormat.h"
#include "core/ProjectRecord.h"
#include "core/ZonalFlux.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>
#include <vector>

namespace lumora {

namespace {

// Sizes beyond any real luminaire: intensity tables at 0.5 degree steps, lamp sets and lamps.
constexpr int kMaxCPlanes = 721;
// At 0.5 degree steps a full turn gives 360 / 0.5 + 1 = 721 planes and a half turn 361 angles. The
// two limits also bound the intensity count: 721 * 361 = 260 281, so the int products in
// readEulumdat and readIes cannot overflow.
constexpr int kMaxGammaAngles = 361;
constexpr int kMaxLampSets = 20;
// Applies to each lamp set, so the sum over 20 sets stays within 200 000 and fits an int.
constexpr int kMaxLamps = 10000;
constexpr int kMaxTiltPairs = 361;

// Thrown inside the reader only; readPhotometricData turns it into a refusal.
struct Refusal {
    // Counted from 1. Refusals raised in here carry a real line, or the one after the last when
    // the file ends early; 0 is left to PhotometricReading for a file refused as a whole.
    int line;
    QString reason;
};

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

// Splits at LF, CR or CRLF and keeps blank lines, because EULUMDAT gives a value its meaning by
// its position and refusals count lines. "a\r\n\r\nb" gives "a", "" and "b".
std::vector<QString> splitLines(const QString& text) {
    std::vector<QString> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines.push_back(text.mid(start, i - start));
        // CRLF is one line end; without this skip each such line would be followed by an empty one
        // and every later EULUMDAT value would be read under the wrong name.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // A line end at the very end of the file adds no empty last line, while a last line without
    // one is still kept.
    if (start < text.size())
        lines.push_back(text.mid(start));
    return lines;
}

QString decoded(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return fromCp1252(bytes.constData(), static_cast<int>(bytes.size()));
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// One number as the files write it: optional sign, digits with a point or a comma, optional
// exponent. `what` names the value in a refusal.
double readNumber(const QString& token, int line, const QString& what) {
    // std::from_chars works on plain char and ignores the locale, so the token is first copied to
    // ASCII. Anything from 0x80 up is refused here, before the cast to char could turn it into
    // another character.
    std::string ascii;
    ascii.reserve(static_cast<size_t>(token.size()));
    for (QChar c : token) {
        if (c.unicode() >= 0x80)
            throw Refusal{line, QStringLiteral("%1 är inte ett tal: %2").arg(what, quoted(token))};
        ascii += c == u',' ? '.' : static_cast<char>(c.unicode());
    }
    // std::from_chars accepts a minus sign but no plus, so a leading plus is stepped over: "+1,5"
    // is parsed from "1.5".
    const size_t from = !ascii.empty() && ascii[0] == '+' ? 1 : 0;
    double value = 0;
    const char* end = ascii.data() + ascii.size();
    const auto [ptr, ec] = std::from_chars(ascii.data() + from, end, value);
    // The whole token must be used up, which refuses "12W" and "1.2.3". An empty token or a lone
    // "+" leaves nothing after `from` and is refused here too.
    if (ascii.size() == from || ptr != end ||
        (ec != std::errc() && ec != std::errc::result_out_of_range))
        throw Refusal{line, QStringLiteral("%1 är inte ett tal: %2").arg(what, quoted(token))};
    // std::from_chars leaves `value` untouched when the result is out of range, so the error code
    // has to be tested as well. The finite test catches "inf" and "nan", which parse without
    // error.
    if (ec == std::errc::result_out_of_range || !std::isfinite(value))
        throw Refusal{line,
                      QStringLiteral("%1 är inte ett ändligt tal: %2").arg(what, quoted(token))};
    return value;
}

// A whole number within lo..hi; `tooMany` says the value is beyond what any luminaire has.
int readWhole(const QString& token, int line, const QString& what, int lo, int hi,
              bool tooMany = false) {
    // Read as a double first, so that "2", "2.0" and "2,0" all give 2 while "2,5" is refused as
    // not whole.
    const double value = readNumber(token, line, what);
    if (value != std::floor(value))
        throw Refusal{line, QStringLiteral("%1 är inte ett heltal: %2").arg(what, quoted(token))};
    // Must come before the general range test, which would otherwise answer for these values too.
    // With `tooMany`, 25 lamp sets are reported as more than any luminaire has; -1 still gets the
    // range message.
    if (value > hi && tooMany)
        throw Refusal{line, QStringLiteral("%1 (%2) är fler än någon armatur har (högst %3)")
                                .arg(what, token.trimmed(), QString::number(hi))};
    if (value < lo || value > hi)
        throw Refusal{line,
                      QStringLiteral("%1 (%2) ligger utanför %3..%4")
                          .arg(what, token.trimmed(), QString::number(lo), QString::number(hi))};
    // The conversion is exact and within int, since the value is known to be whole and between lo
    // and hi.
    return static_cast<int>(value);
}

double readNonNegative(const QString& token, int line, const QString& what) {
    const double value = readNumber(token, line, what);
    if (value < 0)
        throw Refusal{line,
                      QStringLiteral("%1 får inte vara negativ: %2").arg(what, quoted(token))};
    return value;
}

// Returns the refusal instead of throwing it, so the caller's own `throw` shows where control
// leaves. `expected` is the name of the value that was about to be read.
Refusal cutShort(int line, const QString& expected) {
    return {line, QStringLiteral("filen slutar för tidigt; här väntades %1").arg(expected)};
}

Refusal noLamps(int line) {
    return {line, QStringLiteral("filen anger inga lampor")};
}

// A value of the file and the line it stands on.
struct Token {
    // The line travels with the text because the source has already moved on when the value is
    // checked; asking line() at that point would name the next value's line.
    QString text;
    int line;
};

// The checked reads both layouts make; `Source` gives the values one by one (take()) and the
// line of the next one (line()).
template <typename Source> class ValueReader : public Source {
public:
    using Source::Source;

    QString text(const QString& what) { return this->take(what).text; }
    double number(const QString& what) {
        const Token t = this->take(what);
        return readNumber(t.text, t.line, what);
    }
    double nonNegative(const QString& what) {
        const Token t = this->take(what);
        return readNonNegative(t.text, t.line, what);
    }
    int whole(const QString& what, int lo, int hi, bool tooMany = false) {
        const Token t = this->take(what);
        return readWhole(t.text, t.line, what, lo, hi, tooMany);
    }
    // `count` numbers.
    std::vector<double> numbers(int count, const QString& what) {
        std::vector<double> values;
        values.reserve(static_cast<size_t>(std::max(count, 0)));
        for (int i = 1; i <= count; ++i)
            values.push_back(number(QStringLiteral("%1 (%2 av %3)").arg(what).arg(i).arg(count)));
        return values;
    }
};

// ---------------------------------------------------------------------------------------------
// EULUMDAT: one value a line, in a fixed order.

class Lines {
public:
    // Only a reference is kept, so the vector must outlive the reader. readEulumdat's parameter
    // does.
    explicit Lines(const std::vector<QString>& lines) : lines_(lines) {}

    // The 1-based line of the value take() gives next. To report that line after the value has
    // been taken, a caller must store it first. Past the last line it is the line count plus 1.
    int line() const { return next_ + 1; }
    Token take(const QString& what) {
        if (next_ >= static_cast<int>(lines_.size()))
            throw cutShort(line(), what);
        const int at = line();
        return {lines_[static_cast<size_t>(next_++)].trimmed(), at};
    }
    // Only blank lines may follow the data.
    void expectEnd(const QString& why) {
        // Advances next_ itself, so that line() names the first line with surplus text.
        for (; next_ < static_cast<int>(lines_.size()); ++next_)
            if (!lines_[static_cast<size_t>(next_)].trimmed().isEmpty())
                throw Refusal{line(), why};
    }

private:
    const std::vector<QString>& lines_;
    int next_ = 0;
};
using LineReader = ValueReader<Lines>;

// C-planes whose intensities the file lists for a symmetry: all of them, one, or the half or
// quarter the symmetry leaves (both ends included).
int listedPlanes(int symmetry, int cPlanes, int line) {
    // Symmetry 4 leaves a quarter of the planes, 2 and 3 a half, 0 and 1 need no division. The
    // plane count must divide evenly, or the last listed plane would fall between two of the
    // file's planes.
    const int divisor = symmetry == 4 ? 4 : symmetry >= 2 ? 2 : 1;
    if (cPlanes % divisor != 0)
        throw Refusal{line, QStringLiteral("antalet C-plan (%1) går inte jämnt upp med symmetrin "
                                           "Isym %2")
                                .arg(cPlanes)
                                .arg(symmetry)};
    switch (symmetry) {
    case 0:
        return cPlanes;
    case 1:
        return 1;
    default:
        // The plane at each end of the half or quarter is listed, hence the extra one: with 24
        // planes symmetry 2 or 3 gives 24 / 2 + 1 = 13, and symmetry 4 gives 24 / 4 + 1 = 7.
        return cPlanes / divisor + 1;
    }
}

// The zonal flux of an EULUMDAT table: the listed planes are the first ones of the C angles
// (from C90 for the symmetry about C90-C270), the rest of the circle their mirror images.
std::optional<double> eulumdatFlux(int symmetry, const std::vector<double>& cAngles,
                                   std::vector<double> gamma, std::vector<double> intensities) {
    IntensityTable table;
    table.gammaAngles = std::move(gamma);
    table.candela = std::move(intensities);
    const std::size_t planes =
        table.candela.size() / std::max<std::size_t>(table.gammaAngles.size(), 1);
    CoveredPlanes covered{0, 360};
    std::size_t first = 0;
    if (symmetry == 3)
        while (first < cAngles.size() && cAngles[first] < 90)
            ++first;
    if (symmetry == 1) {
        table.cAngles = {0};
    } else {
        if (first + planes > cAngles.size())
            return std::nullopt;
        table.cAngles.assign(cAngles.begin() + std::ptrdiff_t(first),
                             cAngles.begin() + std::ptrdiff_t(first + planes));
        if (symmetry >= 2)
            covered = {table.cAngles.front(), table.cAngles.back()};
    }
    if (!std::is_sorted(table.cAngles.begin(), table.cAngles.end()) ||
        !std::is_sorted(table.gammaAngles.begin(), table.gammaAngles.end()))
        return std::nullopt;
    return zonalFlux(table, covered);
}

PhotometricData readEulumdat(const std::vector<QString>& lines) {
    LineReader in(lines);
    PhotometricData data;
    data.format = PhotometricData::Format::Eulumdat;
    data.manufacturer = in.text(QStringLiteral("tillverkarens namn"));
    in.whole(QStringLiteral("typindikatorn (Ityp)"), 0, 3);
    const int symmetryLine = in.line();
    const int symmetry = in.whole(QStringLiteral("symmetrin (Isym)"), 0, 4);
    const int cPlanes = in.whole(QStringLiteral("antalet C-plan (Mc)"), 1, kMaxCPlanes, true);
    in.number(QStringLiteral("C-planens delning (Dc)"));
    const int gammaAngles =
        in.whole(QStringLiteral("antalet ljusstyrkor per C-plan (Ng)"), 1, kMaxGammaAngles, true);
    in.number(QStringLiteral("ljusstyrkornas delning (Dg)"));
    in.text(QStringLiteral("mätrapportens nummer"));
    data.luminaire = in.text(QStringLiteral("armaturens namn"));
    data.catalogue = in.text(QStringLiteral("armaturens nummer"));
    in.text(QStringLiteral("filnamnet"));
    in.text(QStringLiteral("datum och användare"));
    for (const char* what :
         {"armaturens längd", "armaturens bredd", "armaturens höjd", "den lysande ytans längd",
          "den lysande ytans bredd", "den lysande ytans höjd i C0", "den lysande ytans höjd i C90",
          "den lysande ytans höjd i C180", "den lysande ytans höjd i C270",
          "andelen nedåtriktat ljusflöde (DFF)"})
        in.number(QString::fromUtf8(what));
    const double statedRatio = in.number(QStringLiteral("armaturens verkningsgrad (LORL)"));
    const double intensityFactor = in.number(QStringLiteral("omräkningsfaktorn för ljusstyrkorna"));
    in.number(QStringLiteral("armaturens lutning vid mätningen"));

    const int setsLine = in.line();
    const int sets = in.whole(QStringLiteral("antalet lampuppsättningar"), 0, kMaxLampSets, true);
    if (sets == 0)
        throw noLamps(setsLine);
    const auto ofSet = [sets](const char* what, int i) {
        const QString w = QString::fromUtf8(what);
        return sets == 1 ? w : QStringLiteral("%1 i lampuppsättning %2").arg(w).arg(i);
    };
    // Each set whole, then the next, as makers write them. The sets are alternative fittings
    // for the same relative light distribution; the first is the luminaire as measured, the
    // others are only checked.
    int firstCount = 0;
    for (int i = 1; i <= sets; ++i) {
        const int line = in.line();
        const int count = in.whole(ofSet("antalet lampor", i), -kMaxLamps, kMaxLamps, true);
        const QString type = in.text(ofSet("lamptypen", i));
        const double flux = in.nonNegative(ofSet("lampornas ljusflöde", i));
        in.text(ofSet("färgtemperaturen", i));
        in.text(ofSet("färgåtergivningen", i));
        const double watts = in.nonNegative(ofSet("effekten inklusive driftdon", i));
        if (i > 1)
            continue;
        if (count == 0)
            throw noLamps(line);
        firstCount = count;
        data.lampType = type;
        data.lampFlux = flux;
        data.watts = watts;
    }

    in.numbers(10, QStringLiteral("utnyttjandefaktorn"));
    const int planes = listedPlanes(symmetry, cPlanes, symmetryLine);
    const std::vector<double> cAngles = in.numbers(cPlanes, QStringLiteral("C-planens vinkel"));
    std::vector<double> gamma = in.numbers(gammaAngles, QStringLiteral("ljusstyrkornas vinkel"));
    std::vector<double> intensities =
        in.numbers(planes * gammaAngles, QStringLiteral("ljusstyrkan"));
    in.expectEnd(QStringLiteral("filen har fler rader än dess antal C-plan och ljusstyrkor anger"));

    // A negative count marks absolute photometry: the luminaire is the light source.
    data.absolute = firstCount < 0;
    data.lamps = data.absolute ? 1 : firstCount;
    // The intensities are in cd per 1000 lm of the first set's lamps.
    const double scale = intensityFactor * data.lampFlux.value_or(0) / 1000;
    for (double& i : intensities)
        i *= scale;
    data.luminaireFlux = eulumdatFlux(symmetry, cAngles, std::move(gamma), std::move(intensities));
    if (!data.absolute)
        data.lightOutputRatio = statedRatio;
    return data;
}

// ---------------------------------------------------------------------------------------------
// IES LM-63: keyword lines up to TILT=, then numbers separated by blanks, commas or line ends.

// The values from the line after TILT= on.
class Values {
public:
    // Splits everything from the 0-based index `firstLine` into values in advance, as line ends
    // carry no meaning here. A comma separates values in this layout, whereas in an EULUMDAT line
    // readNumber takes it as the decimal sign.
    Values(const std::vector<QString>& lines, int firstLine) {
        for (size_t i = static_cast<size_t>(firstLine); i < lines.size(); ++i) {
            const QString& l = lines[i];
            qsizetype start = -1;
            // Runs one step past the last character so that the end of the line closes a value
            // that reaches it. Several separators in a row give no empty values, since a value is
            // only stored once one has begun.
            for (qsizetype k = 0; k <= l.size(); ++k) {
                const bool separator = k == l.size() || l[k].isSpace() || l[k] == u',';
                if (separator && start >= 0) {
                    tokens_.push_back({l.mid(start, k - start), static_cast<int>(i) + 1});
                    start = -1;
                } else if (!separator && start < 0) {
                    start = k;
                }
            }
        }
        endLine_ = static_cast<int>(lines.size()) + 1;
    }

    // When the values are used up this gives the line after the last, the same place that take()
    // reports for a file that ends too early.
    int line() const { return next_ < tokens_.size() ? tokens_[next_].line : endLine_; }
    Token take(const QString& what) {
        if (next_ >= tokens_.size())
            throw cutShort(endLine_, what);
        return tokens_[next_++];
    }
    void expectEnd() {
        if (next_ < tokens_.size())
            throw Refusal{line(),
                          QStringLiteral("filen har fler värden än dess antal vinklar anger")};
    }

private:
    std::vector<Token> tokens_;
    size_t next_ = 0;
    int endLine_ = 1;
};
using TokenReader = ValueReader<Values>;

// Used both to choose the reader and, in readIes, to skip this line, which would otherwise be
// taken for the first free text line.
bool isIesFormatLine(const QString& line) {
    const QString t = line.trimmed();
    return t.startsWith(QLatin1String("IESNA"), Qt::CaseInsensitive) ||
           t.startsWith(QLatin1String("IES:"), Qt::CaseInsensitive);
}

// The zonal flux of an IES type C table: its horizontal angles name the part of the circle
// they cover (0 alone all around, 0-90 a quarter, 0-180 and 90-270 a half, 0-360 the whole).
std::optional<double> iesFlux(std::vector<double> planes, std::vector<double> gamma,
                              std::vector<double> intensities) {
    if (planes.empty() || !std::is_sorted(planes.begin(), planes.end()) ||
        !std::is_sorted(gamma.begin(), gamma.end()))
        return std::nullopt;
    const double from = planes.front();
    const double to = planes.back();
    CoveredPlanes covered{0, 360};
    if (planes.size() > 1) {
        // All around: up to 360 (repeating the first plane) or, as converted files have it,
        // to the last plane before it.
        if (to - from >= 360 || (from == 0 && to > 270))
            covered = {from, from + 360};
        else if ((from == 0 && (to == 90 || to == 180)) || (from == 90 && to == 270))
            covered = {from, to};
        else
            return std::nullopt; // a part of the circle no symmetry completes
    }
    return zonalFlux(IntensityTable{std::move(planes), std::move(gamma), std::move(intensities)},
                     covered);
}

// Where the keyword lines end: the line of TILT= and what it names.
struct IesTiltLine {
    size_t index;
    QString tilt;
};

// The keyword lines up to TILT=, giving the names in `data`.
IesTiltLine readIesKeywords(const std::vector<QString>& lines, PhotometricData& data) {
    // The first value of each keyword, with its [MORE] lines; free text lines of the 1986
    // layout, which has no keywords.
    QString manufacturer, luminaire, catalogue, lamp, lampCatalogue, firstLabel;
    QString* continued = nullptr;
    const bool keywordLayout = !lines.empty() && isIesFormatLine(lines[0]);
    size_t i = keywordLayout ? 1 : 0;
    std::optional<QString> tilt;
    for (; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.startsWith(QLatin1String("TILT"), Qt::CaseInsensitive) &&
            line.mid(4).trimmed().startsWith(u'=')) {
            tilt = line.mid(line.indexOf(u'=') + 1).trimmed();
            break;
        }
        const qsizetype close = line.indexOf(u']');
        if (!line.startsWith(u'[') || close < 0) {
            if (firstLabel.isEmpty())
                firstLabel = line;
            continued = nullptr;
            continue;
        }
        const QString keyword = line.mid(1, close - 1).trimmed().toUpper();
        const QString value = line.mid(close + 1).trimmed();
        if (keyword == QLatin1String("MORE")) {
            if (continued && !value.isEmpty())
                *continued += (continued->isEmpty() ? QString() : QStringLiteral(" ")) + value;
            continue;
        }
        QString* target = keyword == QLatin1String("MANUFAC")     ? &manufacturer
                          : keyword == QLatin1String("LUMINAIRE") ? &luminaire
                          : keyword == QLatin1String("LUMCAT")    ? &catalogue
                          : keyword == QLatin1String("LAMP")      ? &lamp
                          : keyword == QLatin1String("LAMPCAT")   ? &lampCatalogue
                                                                  : nullptr;
        // Only a keyword's first appearance counts.
        continued = target && target->isEmpty() ? target : nullptr;
        if (continued)
            *continued = value;
    }
    if (!tilt)
        throw cutShort(static_cast<int>(lines.size()) + 1, QStringLiteral("raden TILT="));
    data.manufacturer = manufacturer;
    // The 1991 and later layouts name the luminaire by keyword; a free line before TILT= there
    // is anything (a version-control stamp, a comment). Only the 1986 layout names it so.
    if (keywordLayout)
        data.luminaire = luminaire.isEmpty() ? catalogue : luminaire;
    else
        data.luminaire = luminaire.isEmpty() ? firstLabel : luminaire;
    data.catalogue = catalogue;
    data.lampType = lamp.isEmpty() ? lampCatalogue : lamp;
    return {i, *tilt};
}

// A tilt file named by TILT=<file> is not read: it only changes the intensities.
void skipIesTilt(TokenReader& in, const QString& tilt) {
    if (tilt.compare(QLatin1String("INCLUDE"), Qt::CaseInsensitive) == 0) {
        in.whole(QStringLiteral("lampans läge i armaturen (TILT)"), 1, 3);
        const int pairs =
            in.whole(QStringLiteral("antalet lutningsvinklar"), 0, kMaxTiltPairs, true);
        in.numbers(pairs, QStringLiteral("lutningsvinkeln"));
        in.numbers(pairs, QStringLiteral("lutningsfaktorn"));
    }
}

// The numbers after the tilt block and the intensity table they describe.
struct IesTables {
    int lamps;
    double lumens;
    double multiplier;
    double photometricType;
    std::vector<double> gamma;
    std::vector<double> planes;
    std::vector<double> intensities;
};

// Gives the input power in `data`.
IesTables readIesTables(TokenReader& in, PhotometricData& data) {
    IesTables t;
    const int lampsLine = in.line();
    t.lamps = in.whole(QStringLiteral("antalet lampor"), 0, kMaxLamps, true);
    if (t.lamps == 0)
        throw noLamps(lampsLine);
    t.lumens = in.number(QStringLiteral("ljusflödet per lampa"));
    t.multiplier = in.number(QStringLiteral("ljusstyrkornas multiplikator"));
    const int vertical =
        in.whole(QStringLiteral("antalet vertikala vinklar"), 1, kMaxGammaAngles, true);
    const int horizontal =
        in.whole(QStringLiteral("antalet horisontella vinklar"), 1, kMaxCPlanes, true);
    t.photometricType = in.number(QStringLiteral("fotometritypen"));
    in.number(QStringLiteral("måttenheten"));
    in.number(QStringLiteral("den lysande ytans bredd"));
    in.number(QStringLiteral("den lysande ytans längd"));
    in.number(QStringLiteral("den lysande ytans höjd"));
    in.number(QStringLiteral("driftdonsfaktorn"));
    // Reserved, the ballast-lamp factor in 1995 and the file generation type in 2019.
    in.number(QStringLiteral("det andra värdet efter driftdonsfaktorn"));
    data.watts = in.nonNegative(QStringLiteral("den tillförda effekten"));
    t.gamma = in.numbers(vertical, QStringLiteral("den vertikala vinkeln"));
    t.planes = in.numbers(horizontal, QStringLiteral("den horisontella vinkeln"));
    t.intensities = in.numbers(vertical * horizontal, QStringLiteral("ljusstyrkan"));
    return t;
}

// The lamp and luminaire fluxes and the light output ratio they give.
void setIesFlux(IesTables t, PhotometricData& data) {
    // Lumens per lamp of -1 mark absolute photometry: the luminaire is the light source.
    data.absolute = t.lumens < 0;
    data.lamps = data.absolute ? 1 : t.lamps;
    if (!data.absolute)
        data.lampFlux = t.lumens * t.lamps;
    // Type C photometry (1) only: types A and B measure in other angles.
    if (t.photometricType == 1) {
        for (double& i : t.intensities)
            i *= t.multiplier;
        data.luminaireFlux =
            iesFlux(std::move(t.planes), std::move(t.gamma), std::move(t.intensities));
    }
    if (data.luminaireFlux && data.lampFlux && *data.lampFlux > 0)
        data.lightOutputRatio = *data.luminaireFlux / *data.lampFlux * 100;
}

PhotometricData readIes(const std::vector<QString>& lines) {
    PhotometricData data;
    data.format = PhotometricData::Format::Ies;
    const IesTiltLine tiltLine = readIesKeywords(lines, data);
    TokenReader in(lines, static_cast<int>(tiltLine.index) + 1);
    skipIesTilt(in, tiltLine.tilt);
    IesTables tables = readIesTables(in, data);
    in.expectEnd();
    setIesFlux(std::move(tables), data);
    return data;
}

// The limit is taken from the project's own field description, so the proposal follows if that
// capacity is changed.
int projectLampTypeCharacters() {
    return fieldNamed(systemFields(), "LampType").capacity;
}

} // namespace

LampProposal lampProposal(const PhotometricData& data) {
    LampProposal p;
    const QString named = data.lampType.isEmpty() ? data.luminaire : data.lampType;
    // Trimmed after the cut, because the cut may fall just after a blank between two words.
    p.type = named.left(projectLampTypeCharacters()).trimmed();
    // 50 W shared by 3 lamps gives 16.67 W each. With absolute photometry the lamp count is 1 and
    // the light source gets the whole wattage. The test guards against data that were never filled
    // in, whose lamp count is 0.
    const double share = data.lamps > 0 ? data.watts / data.lamps : data.watts;
    p.power = std::round(share * 100) / 100;
    p.ballast = 0;
    return p;
}

bool statedFluxDisagrees(const PhotometricData& data) {
    if (data.format != PhotometricData::Format::Eulumdat || !data.luminaireFlux ||
        !data.lightOutputRatio || !data.lampFlux || *data.lampFlux <= 0)
        return false;
    const double stated = *data.lightOutputRatio / 100 * *data.lampFlux;
    return std::abs(*data.luminaireFlux - stated) > kStatedFluxTolerance / 100 * stated;
}

PhotometricLightSource photometricLightSource(const PhotometricData& data) {
    PhotometricLightSource source{data.lamps, lampProposal(data), false};
    if (source.lamps > kMaxLampsPerLuminaire) {
        source.lamps = 1;
        source.lamp.power = std::round(data.watts * 100) / 100;
        source.folded = true;
    }
    return source;
}

PhotometricReading readPhotometricData(const QByteArray& bytes, bool iesName) {
    PhotometricReading reading;
    // A DOS end-of-file mark after the last line, or in place of its line end, is no data.
    QByteArrayView content(bytes);
    if (content.endsWith('\x1A'))
        content.chop(1);
    try {
        const std::vector<QString> lines = splitLines(decoded(content));
        const bool ies = (!lines.empty() && isIesFormatLine(lines[0])) || iesName;
        reading.data = ies ? readIes(lines) : readEulumdat(lines);
    } catch (const Refusal& r) {
        reading.line = r.line;
        reading.reason = r.reason;
    }
    return reading;
}

PhotometricReading readPhotometricFile(const QString& path) {
    const FileStart start = readFileStart(path, kMaxPhotometricFileBytes);
    PhotometricReading reading;
    if (!start.bytes) {
        reading.reason = start.reason;
        return reading;
    }
    // Tested before parsing, since a cut-off beginning would be refused for ending too early,
    // which hides the real reason. A file of exactly 4 MB is still read. The line stays 0, as the
    // refusal concerns the whole file.
    if (start.fileSize > kMaxPhotometricFileBytes) {
        reading.reason = QStringLiteral("filen är större än %1 MB, mer än någon armaturs data")
                             .arg(kMaxPhotometricFileBytes / (1024 * 1024));
        return reading;
    }
    return readPhotometricData(*start.bytes,
                               path.endsWith(QLatin1String(".ies"), Qt::CaseInsensitive));
}

QString photometricRefusalPlace(const QString& name, const PhotometricReading& reading) {
    return reading.line > 0 ? QStringLiteral("%1:%2").arg(name, QString::number(reading.line))
                            : name;
}

QString photometricRefusalMessage(const QString& name, const PhotometricReading& reading) {
    // One arg() call each, so that a "%1" in the name or the reason stays as it is.
    const QString where =
        reading.line > 0 ? QStringLiteral("Filen %1 kan inte läsas, rad %2: %3")
                               .arg(name, QString::number(reading.line), reading.reason)
                         : QStringLiteral("Filen %1 kan inte läsas: %2").arg(name, reading.reason);
    return where + QStringLiteral("\rInget har fyllts i.");
}

QStringList photometricSummary(const PhotometricData& data) {
    // What a system takes from the file, as the JSON report and the system dialog have it.
    const PhotometricLightSource source = photometricLightSource(data);
    const LampProposal& p = source.lamp;
    const auto watts = [](double w) { return swedishNumber(w, 2) + QStringLiteral(" W"); };
    QStringList lines{
        QStringLiteral("Format: %1")
            .arg(data.format == PhotometricData::Format::Ies ? QStringLiteral("IES")
                                                             : QStringLiteral("EULUMDAT")),
        QStringLiteral("Tillverkare: %1").arg(data.manufacturer),
        QStringLiteral("Armatur: %1").arg(data.luminaire),
        QStringLiteral("Katalognummer: %1").arg(data.catalogue),
        QStringLiteral("Lamptyp: %1").arg(data.lampType),
        QStringLiteral("Antal lampor: %1%2")
            .arg(data.lamps)
            .arg(data.absolute ? QStringLiteral(" (absolut fotometri)") : QString()),
        QStringLiteral("Effekt inklusive driftdon: %1").arg(watts(data.watts)),
        QStringLiteral("Lampornas ljusflöde: %1")
            .arg(data.lampFlux ? swedishNumber(*data.lampFlux, 0) + QStringLiteral(" lm")
                               : QStringLiteral("anges inte")),
        QStringLiteral("Armaturens ljusflöde: %1")
            .arg(data.luminaireFlux ? swedishNumber(*data.luminaireFlux, 0) + QStringLiteral(" lm")
                                    : QStringLiteral("kan inte summeras")),
        QStringLiteral("Armaturverkningsgrad: %1")
            .arg(data.lightOutputRatio
                     ? swedishNumber(*data.lightOutputRatio, 1) + QStringLiteral(" %")
                     : QStringLiteral("anges inte")),
        QStringLiteral("Förslag till ljuskälla: %1 st %2, %3 per lampa, egenförbrukning %4")
            .arg(QString::number(source.lamps), p.type, watts(p.power), watts(p.ballast)),
    };
    return lines;
}

} // namespace lumora
