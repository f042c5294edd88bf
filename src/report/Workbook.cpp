// SPDX-License-Identifier: GPL-3.0-or-later
// The workbook is written with libxlsxwriter. Formulas reference the cells by their defined
// names wherever they can, so that a client reads "=LumNo_1*(LumPrice_1+LumMont_1)" rather than
// cell addresses. Each formula does its step in the order the calculation does it, so that
// the spreadsheet's figures equal Lumora's to the last few bits; the cached value of every
// intermediate cell is worked out here by the same steps.
#include "report/Workbook.h"

#include "core/AtomicFile.h"
#include "core/Errors.h"
#include "dialogs/SystemInput.h"
#include "report/XlsxLibrary.h"
#include "results/LifeCycleTable.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <map>
#include <vector>

namespace lumora::report {

namespace {

// Number formats: the result table's decimals with the unit after the number.
const char* const kKr = "#,##0\" kr\"";
// In these formats the quoted unit is only shown after the number. The cell still holds a bare
// number, so formulas can calculate with it.
const char* const kKr2 = "#,##0.00\" kr\"";
const char* const kKrPerItem = "#,##0\" kr/st\"";
const char* const kKrPerItem2 = "#,##0.00\" kr/st\"";
const char* const kKrPerKwh = "0.00\" kr/kWh\"";
const char* const kWatt = "#,##0\" W\"";
const char* const kWatt1 = "#,##0.0\" W\"";
const char* const kKwh = "#,##0\" kWh\"";
const char* const kHours = "#,##0\" tim\"";
const char* const kYears = "0\" år\"";
// The program shows "----" for a pay-off of 0 or below; the cell keeps its value for formulas.
const char* const kPayOff = "0.0\" år\";\"----\";\"----\"";
const char* const kMonths = "0\" mån\"";
// The percent sign is quoted here, so the cell holds the percentage itself: 5 is shown as 5.00 %.
// Formulas that use such a cell divide it by 100.
const char* const kPercent = "0.00\" %\"";
const char* const kItems = "#,##0\" st\"";
const char* const kFactor2 = "0.00";
const char* const kFactor3 = "0.000";
const char* const kSquareMetres = "#,##0\" m²\"";
// Here the percent sign is not quoted, so the spreadsheet multiplies by 100 for display: a cell
// value of 0.05 is shown as 5.00%. Cells with this format must hold fractions.
const char* const kRateOfReturn = "0.00%";
const char* const kWhole = "0";
const char* const kScientific = "0.00E+00"; // present values near -99 % run to 1e200

// The shading of the cells a client may change.
constexpr lxw_color_t kInputShade = 0xFFF2CC;
// Also the last index of the yearly vectors in writeLifeCycle, which hold kLastYear + 1 values for
// years 0 to kLastYear.
constexpr int kLastYear = kMaxLifeCycleYears; // the year rows run 0..100 whatever the period

// Looks up the display format by the record field's name. A field that is not in the table gives a
// null pointer, which Book::format takes as "set no number format".
const char* numberFormatOf(const char* recordField) {
    static const std::map<QString, const char*> formats = {
        {QStringLiteral("SaveFactor"), kFactor2},     {QStringLiteral("EnergyPrice"), kKrPerKwh},
        {QStringLiteral("BurningTime"), kHours},      {QStringLiteral("WriteOff"), kYears},
        {QStringLiteral("Rate"), kPercent},           {QStringLiteral("LumNo"), kItems},
        {QStringLiteral("LumPrice"), kKrPerItem},     {QStringLiteral("LumMont"), kKrPerItem},
        {QStringLiteral("LampNo"), kItems},           {QStringLiteral("LampPower"), kWatt},
        {QStringLiteral("LampPrice"), kKr2},          {QStringLiteral("LampLife"), kHours},
        {QStringLiteral("Ballast"), kWatt1},          {QStringLiteral("LampChange"), kKrPerItem2},
        {QStringLiteral("LumCleaning"), kKrPerItem2}, {QStringLiteral("MaintTermin"), kMonths},
    };
    const auto it = formats.find(QString::fromLatin1(recordField));
    return it == formats.end() ? nullptr : it->second;
}

// System i's field by its record field name: a number, or the text of a text field.
struct FieldValue {
    bool isText = false;
    QString text;
    double number = 0;
};
// Reads straight from the record's bytes: systems lie one after another from kSystemOffset, and i
// counts from 1, so system 1 starts at the offset itself. There is no range check here;
// workbookBytes checks the number of systems before any sheet is written.
FieldValue systemField(const ProjectRecord& rec, int i, const char* name) {
    const std::uint8_t* base = rec.bytes().data() + kSystemOffset + (i - 1) * kSystemSize;
    const FieldDesc& f = fieldNamed(systemFields(), name);
    if (f.type == FieldType::Text)
        return {true, raw::getText(base + f.offset, f.capacity), 0};
    return {false, {}, numberAt(base, f)};
}

// Spreadsheet letters for a 0-based column. The letters have no zero digit, hence the n - 1 in
// each step: column 25 gives "Z", and column 26 starts at n = 27, gives "A", goes on with n = 1
// and gives "A" again, so "AA".
QString columnName(int col) {
    QString name;
    for (int n = col + 1; n > 0; n = (n - 1) / 26)
        name.prepend(QChar(u'A' + (n - 1) % 26));
    return name;
}
// "B7" and "$B$7" for the 0-based row and column.
QString cellRef(int row, int col) {
    return columnName(col) + QString::number(row + 1);
}
// Used where a reference must point at a fixed cell or range, and in defined names, where a
// relative reference would shift with the cell that uses it.
QString absoluteRef(int row, int col) {
    return QLatin1Char('$') + columnName(col) + QLatin1Char('$') + QString::number(row + 1);
}
// The one place that forms the per-system and per-alternative names, such as "Rate_2". Cells are
// named and formulas refer to them through it, so both sides agree; some life-cycle formulas spell
// the same pattern out in their text.
QString named(const char* field, int i) {
    return QStringLiteral("%1_%2").arg(QLatin1String(field)).arg(i);
}
// A dialog caption as a row label: without its keyboard accelerator and closing colon.
QString labelText(QString caption) {
    caption.remove(u'&');
    // Trimmed before the colon test, so that a blank after the colon does not hide it.
    caption = caption.trimmed();
    if (caption.endsWith(u':'))
        caption.chop(1);
    return caption;
}

// What a cell is for, which decides its look. Input is the only style that unlocks a cell, so it
// also decides what can be edited once Sheet::finish has protected the sheet.
enum class Style { Plain, Title, Heading, Input, Formula, Total, Year };

// The open workbook: sheets, cached formats, and the first library error as an IoError.
class Book {
public:
    // The path and the folder are kept as members, so the pointers handed to the library stay
    // valid as long as the Book. When the library gives no workbook the constructor throws, the
    // destructor does not run, and nothing is closed.
    explicit Book(const QString& path, const QString& tempFolder)
        : lib_(xlsxLibrary()), path_(path.toUtf8()), temp_(tempFolder.toUtf8()) {
        lxw_workbook_options o{};
        o.tmpdir = temp_.data();
        book_ = lib_.workbook_new_opt(path_.constData(), &o);
        if (!book_)
            throw IoError(QStringLiteral("Kalkylbladet kunde inte skapas."));
    }
    // A workbook still open here was not closed by close(), so the stack is unwinding from an
    // error. The library's result is ignored, since a destructor must not throw a second one.
    ~Book() {
        if (book_)
            lib_.workbook_close(book_); // only after a failure: the file is discarded
    }
    Book(const Book&) = delete;
    Book& operator=(const Book&) = delete;

    // Writes the file and releases the workbook. The member is cleared first because the library
    // frees the workbook even when it reports an error: if check() throws, the destructor then
    // finds null and does not close it again. To be called once, after the last cell is written.
    void close() {
        lxw_workbook* b = book_;
        book_ = nullptr;
        check(lib_.workbook_close(b));
    }

    lxw_worksheet* addSheet(const char* name) {
        lxw_worksheet* ws = lib_.workbook_add_worksheet(book_, name);
        if (!ws)
            throw IoError(QStringLiteral("Kalkylbladet kunde inte skapas."));
        return ws;
    }

    // Makes a name that holds for the whole workbook, so a formula on one sheet can use a cell of
    // another without giving the sheet. Row 6 and column 1 of Indata give "=Indata!$B$7". The
    // sheet name is put in without quotes, so it must be one that needs none.
    void defineName(const QString& name, const char* sheet, int row, int col) {
        const QByteArray formula =
            (QLatin1Char('=') + QLatin1String(sheet) + u'!' + absoluteRef(row, col)).toUtf8();
        check(lib_.workbook_define_name(book_, name.toUtf8().constData(), formula.constData()));
    }

    // Hands out one shared format for each pair of style and number format, as thousands of cells
    // use the same few. The key holds the format's text rather than its address, so equal texts
    // share an entry. The library's workbook owns the formats; the map only points to them.
    lxw_format* format(Style style, const char* numberFormat = nullptr) {
        const auto key = std::make_pair(int(style), QByteArray(numberFormat ? numberFormat : ""));
        auto it = formats_.find(key);
        if (it != formats_.end())
            return it->second;
        lxw_format* f = lib_.workbook_add_format(book_);
        if (numberFormat)
            lib_.format_set_num_format(f, numberFormat);
        switch (style) {
        case Style::Title:
            lib_.format_set_bold(f);
            lib_.format_set_font_size(f, 13);
            break;
        case Style::Heading:
            lib_.format_set_bold(f);
            lib_.format_set_bottom(f, LXW_BORDER_THIN);
            lib_.format_set_text_wrap(f);
            lib_.format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
            break;
        case Style::Input:
            // Cells are locked unless their format says otherwise, so this line is what leaves the
            // inputs open under the sheet protection.
            lib_.format_set_unlocked(f);
            lib_.format_set_bg_color(f, kInputShade);
            break;
        case Style::Total:
            lib_.format_set_bold(f);
            break;
        case Style::Year:
            lib_.format_set_align(f, LXW_ALIGN_LEFT);
            break;
        case Style::Plain:
        case Style::Formula:
            break;
        }
        // Stored only when fully set up. A later change to a stored format would alter the cells
        // that already use it.
        formats_.emplace(key, f);
        return f;
    }

    // Turns a library error into an IoError with the library's own text in it, so the first
    // failing write ends the whole workbook. It is static so that Sheet and the free functions can
    // use it without a Book.
    static void check(lxw_error e) {
        if (e != LXW_NO_ERROR)
            throw IoError(QStringLiteral("Kalkylbladet kunde inte skrivas (%1).")
                              .arg(QString::fromUtf8(xlsxLibrary().lxw_strerror(e))));
    }

    const XlsxLibrary& lib() const { return lib_; }

private:
    const XlsxLibrary& lib_;
    QByteArray path_, temp_;
    lxw_workbook* book_ = nullptr;
    // Keyed by the style's number and the number format's text; an empty text stands for no number
    // format.
    std::map<std::pair<int, QByteArray>, lxw_format*> formats_;
};

// One worksheet with the writers the three sheets share.
class Sheet {
public:
    // Adds the sheet to the book at once, so the order in which Sheet objects are made is the
    // order of the tabs. The Book must outlive the Sheet, and the name is kept as a pointer, so it
    // must be a literal or live as long.
    Sheet(Book& book, const char* name) : book_(book), name_(name), ws_(book.addSheet(name)) {}

    const char* name() const { return name_; }
    lxw_worksheet* raw() { return ws_; }
    const XlsxLibrary& lib() const { return book_.lib(); }

    void text(int row, int col, const QString& t, Style style = Style::Plain) {
        // An empty input is still written, because the cell has to exist to carry its shading and
        // its unlocked state. Other empty texts leave no cell.
        if (t.isEmpty() && style != Style::Input)
            return;
        Book::check(lib().worksheet_write_string(ws_, row, col, t.toUtf8().constData(),
                                                 book_.format(style)));
    }
    void number(int row, int col, double v, const char* numberFormat, Style style) {
        Book::check(
            lib().worksheet_write_number(ws_, row, col, v, book_.format(style, numberFormat)));
    }
    // A formula with Lumora's value cached; a value that is not a finite number is cached as
    // an empty text, as the file format has no number for it.
    void formula(int row, int col, const QString& f, double cached, const char* numberFormat,
                 Style style = Style::Formula) {
        // Callers give the formula without its equals sign. That lets the same text serve as a
        // part of a larger formula too.
        const QByteArray text = (QLatin1Char('=') + f).toUtf8();
        lxw_format* fmt = book_.format(style, numberFormat);
        if (std::isfinite(cached))
            Book::check(
                lib().worksheet_write_formula_num(ws_, row, col, text.constData(), fmt, cached));
        else
            Book::check(
                lib().worksheet_write_formula_str(ws_, row, col, text.constData(), fmt, ""));
    }
    // For a formula whose value is a text. The cached text is what a reader sees until the
    // spreadsheet recalculates the cell.
    void textFormula(int row, int col, const QString& f, const QString& cached) {
        const QByteArray text = (QLatin1Char('=') + f).toUtf8();
        Book::check(lib().worksheet_write_formula_str(ws_, row, col, text.constData(),
                                                      book_.format(Style::Formula),
                                                      cached.toUtf8().constData()));
    }
    void name(const QString& n, int row, int col) { book_.defineName(n, name_, row, col); }
    void height(int row, double h) { Book::check(lib().worksheet_set_row(ws_, row, h, nullptr)); }
    void width(int firstCol, int lastCol, double w) {
        Book::check(lib().worksheet_set_column(ws_, firstCol, lastCol, w, nullptr));
    }
    // Page setup and protection, the same for every sheet.
    void finish(const QString& header) {
        lib().worksheet_set_paper(ws_, 9); // A4
        lib().worksheet_set_landscape(ws_);
        // One page wide and as many pages high as the rows need.
        lib().worksheet_fit_to_pages(ws_, 1, 0);
        Book::check(lib().worksheet_set_header(ws_, header.toUtf8().constData()));
        lxw_protection protection{};
        protection.format_columns = 1; // a client may widen a column
        // No password is set: the protection keeps formulas from being overwritten by mistake, and
        // a client can lift it. Only cells in the Input style accept changes while it is on.
        lib().worksheet_protect(ws_, nullptr, &protection);
    }

private:
    Book& book_;
    const char* name_;
    lxw_worksheet* ws_;
};

// The page header: "Lumora" at the left, the project file's name at the right. "&" starts a
// code in a header and is doubled in a name; the header holds at most 255 characters.
QString pageHeader(const QString& projectFile) {
    // Takes the name part again, so a full path works as well. For "A&B" the header becomes
    // "&LLumora&C&A&RA&&B", where "&A" in the middle is the code for the sheet's name. The library
    // refuses a header that is too long, which would fail the whole workbook, hence the cut.
    QString file = QFileInfo(projectFile).fileName();
    file.replace(QLatin1String("&"), QLatin1String("&&"));
    return (QStringLiteral("&LLumora&C&A&R") + file).left(255);
}

// The shape shared by the sheets, filled in and range-checked by workbookBytes. Systems and
// alternatives count from 1, so number i can stand in column i, to the right of the labels in
// column 0.
struct Layout {
    int systNo = 1;
    int altNo = 1;
    // True from two alternatives on. It adds the alternative rows to Indata and the totals to
    // Resultat, and makes a life-cycle unit an alternative instead of a single system.
    bool comparative = false;
};

// ---- Indata

// The inputs whose values the calculation cannot take (a rate of 0 divides by zero) accept
// only what the system input dialog accepts: whole numbers between the limits, or for the
// rate a number strictly between them.
struct InputLimits {
    // One limited input. For a whole-number field both limits are allowed values; for the others
    // both are left out. refusalText and validateInput read the limits in this same way and must
    // be kept in step.
    InputField field;
    bool whole;
    double minimum, maximum;
};
// Several of these values are divisors on the sheets: lamp life, the months between cleanings, and
// the write-off period by way of the annuity factor, where 0 years gives 1 - 1/EXP(0) = 0 below
// the line.
constexpr InputLimits kInputLimits[] = {
    {InputField::Rate, false, 0, 100},        // per cent, both limits left out
    {InputField::WriteOff, true, 1, 50},      // years
    {InputField::BurningTime, true, 1, 8760}, // hours a year
    {InputField::LampLife, true, 1, 65535},   // hours
    {InputField::MaintTermin, true, 1, 65535} // months
};

// The dialog's own refusals of the nearest values it refuses, each once, one a line.
QByteArray refusalText(const InputLimits& limits) {
    // For whole numbers the nearest refused values lie one step outside the limits, so 0 and 51
    // for the write-off period. For the rate the limits themselves are refused, so the step is 0
    // and the values are 0 and 100.
    const double step = limits.whole ? 1 : 0;
    QStringList messages;
    for (const double outside : {limits.minimum - step, limits.maximum + step}) {
        QString message = checkField(limits.field, QString::number(outside), {}).message;
        // Carriage returns in the dialog's texts become line feeds, the line break used within the
        // message.
        message.replace(u'\r', u'\n');
        if (!messages.contains(message))
            messages << message;
    }
    return messages.join(u'\n').toUtf8();
}

// Refuses a value typed into the cell of `name` (row, col) that the dialog refuses.
void validateInput(Sheet& sh, int row, int col, std::optional<InputField> field,
                   const QString& name) {
    // A field without a check arrives as an empty optional, which equals no entry of the table,
    // and so gets no rule.
    const auto limits = std::find_if(std::begin(kInputLimits), std::end(kInputLimits),
                                     [&](const InputLimits& l) { return l.field == field; });
    if (limits == std::end(kInputLimits))
        return;
    // The validation struct only points at the message and the rule. Both are therefore declared
    // at this level, not inside the branch that fills them, so that they still exist when the
    // library reads them at the end.
    QByteArray message = refusalText(*limits);
    QByteArray rule;
    lxw_data_validation v{};
    v.ignore_blank = LXW_VALIDATION_OFF; // an empty cell counts as 0
    v.error_message = message.data();
    if (limits->whole) {
        v.validate = LXW_VALIDATION_TYPE_INTEGER;
        v.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
        v.minimum_number = limits->minimum;
        v.maximum_number = limits->maximum;
    } else {
        // No built-in rule leaves out both limits: a formula on the cell's name does.
        rule = QStringLiteral("AND(ISNUMBER(%1),%1>%2,%1<%3)")
                   .arg(name)
                   .arg(limits->minimum)
                   .arg(limits->maximum)
                   .toUtf8();
        // For system 1's rate the rule reads AND(ISNUMBER(Rate_1),Rate_1>0,Rate_1<100). ISNUMBER
        // also refuses a text or an emptied cell.
        v.validate = LXW_VALIDATION_TYPE_CUSTOM_FORMULA;
        v.value_formula = rule.data();
    }
    Book::check(sh.lib().worksheet_data_validation_cell(sh.raw(), row, col, &v));
}

// Fills the Indata sheet from top to bottom with a running row, and names the cells as it goes.
// The formulas on the other two sheets find their inputs by these names, so a renamed or dropped
// field breaks them. System i stands in column i.
void writeInputs(Sheet& sh, const ProjectRecord& rec, const Layout& l,
                 const WorkbookOptions& options, const LifeCycleResult& lcc) {
    const auto h = rec.header();
    int row = 0;
    sh.text(row, 0, QStringLiteral("Indata"), Style::Title);
    row += 2;
    const struct {
        const char* label;
        QString value;
    } texts[] = {{"Projekt", h.Project()},
                 {"Beskrivning", h.Descr()},
                 {"Datum", h.Date()},
                 {"Namn", h.Name()}};
    // Written as inputs, so an empty one still gets its shaded cell.
    for (const auto& t : texts) {
        sh.text(row, 0, QString::fromUtf8(t.label));
        sh.text(row, 1, t.value, Style::Input);
        ++row;
    }
    sh.text(row, 0, QStringLiteral("Lokalyta ( m² )"));
    sh.number(row, 1, h.Area(), kSquareMetres, Style::Input);
    sh.name(QStringLiteral("Area"), row, 1);
    ++row;
    sh.text(row, 0, QStringLiteral("Typ av kalkyl"));
    // Plain text and not an input: the workbook's layout is fixed when it is written, and another
    // kind of calculation would need other rows and blocks.
    sh.text(row, 1,
            l.comparative ? QStringLiteral("Jämförande kalkyl") : QStringLiteral("Normal kalkyl"));
    row += 2;

    sh.text(row, 0, QStringLiteral("System"), Style::Heading);
    for (int i = 1; i <= l.systNo; ++i)
        sh.text(row, i, QStringLiteral("System %1").arg(i), Style::Heading);
    ++row;
    if (l.comparative) {
        // The grouping shapes the life-cycle sheet's blocks, so it is shown but not an input.
        sh.text(row, 0, QStringLiteral("Alternativ"));
        sh.text(row + 1, 0, QStringLiteral("Alternativets namn"));
        for (int i = 1; i <= l.systNo; ++i) {
            // Locked, yet named, because the counter and grouping formulas on Resultat compare
            // against it.
            sh.number(row, i, rec.syst(i).Alternative(), kWhole, Style::Plain);
            sh.name(named("Alternative", i), row, i);
            sh.text(row + 1, i, rec.syst(i).AltName());
        }
        row += 2;
    }

    static const char* const kGroups[] = {"Allmänna uppgifter", "Armaturer", "Ljuskällor",
                                          "Underhåll"};
    // Starts below the first group number, so the first field always brings its heading. A heading
    // is written whenever the group changes, so the fields of a group must follow one another, and
    // a group number must be an index into kGroups.
    int group = -1;
    for (const SystemInputField& f : systemInputFields()) {
        if (f.group != group) {
            group = f.group;
            sh.text(row++, 0, QString::fromUtf8(kGroups[group]), Style::Heading);
        }
        // The outdoor wording is used only where the field has one; otherwise the ordinary label
        // stands.
        const QString label =
            labelText(options.outdoor && !f.outdoorLabel.isEmpty() ? f.outdoorLabel : f.label);
        sh.text(row, 0, label);
        for (int i = 1; i <= l.systNo; ++i) {
            const FieldValue v = systemField(rec, i, f.recordField);
            if (v.isText)
                sh.text(row, i, v.text, Style::Input);
            else
                sh.number(row, i, v.number, numberFormatOf(f.recordField), Style::Input);
            // Every field gets a name, text fields included: the description row on Resultat reads
            // Descr_1 and so on.
            sh.name(named(f.recordField, i), row, i);
            validateInput(sh, row, i, f.check, named(f.recordField, i));
        }
        ++row;
    }
    sh.text(row, 0, QStringLiteral("Gemensam utrustning ( kr )"));
    for (int i = 1; i <= l.systNo; ++i) {
        // Written apart from the field table above. The name is given for each system, even though
        // a normal calculation counts only system 1's amount.
        sh.number(row, i, rec.syst(i).Common(), kKr, Style::Input);
        sh.name(named("Common", i), row, i);
    }
    row += 2;

    sh.text(row++, 0, QStringLiteral("Livscykelkostnad"), Style::Heading);
    sh.text(row, 0, QStringLiteral("Analysperiod ( år )"));
    // Taken from the life-cycle result, so the cell shows the period its cached figures were
    // calculated with.
    sh.number(row, 1, lcc.options.years, kYears, Style::Input);
    sh.name(QStringLiteral("Years"), row, 1);
    lxw_data_validation years{};
    years.validate = LXW_VALIDATION_TYPE_INTEGER;
    years.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
    years.minimum_number = kMinLifeCycleYears;
    years.maximum_number = kMaxLifeCycleYears;
    years.ignore_blank = LXW_VALIDATION_OFF;
    // The cast only satisfies the struct's pointer type; the literal behind it must not be written
    // to.
    years.error_message = const_cast<char*>("Analysperioden skall vara mellan 1 och 100 år!");
    Book::check(sh.lib().worksheet_data_validation_cell(sh.raw(), row, 1, &years));
    ++row;
    sh.text(row, 0, QStringLiteral("Energiprisökning ( %/år )"));
    sh.number(row, 1, lcc.options.escalation, kPercent, Style::Input);
    sh.name(QStringLiteral("Escalation"), row, 1);
    lxw_data_validation escalation{};
    // Decimals are accepted and both limits are allowed values, so the built-in rule is enough
    // here, unlike for the rate.
    escalation.validate = LXW_VALIDATION_TYPE_DECIMAL;
    escalation.criteria = LXW_VALIDATION_CRITERIA_BETWEEN;
    escalation.minimum_number = -50;
    escalation.maximum_number = 100;
    escalation.ignore_blank = LXW_VALIDATION_OFF;
    escalation.error_message =
        const_cast<char*>("Energiprisökningen skall vara mellan -50 och 100 %!");
    Book::check(sh.lib().worksheet_data_validation_cell(sh.raw(), row, 1, &escalation));
    row += 2;
    sh.text(row, 0,
            QStringLiteral("Skuggade celler är indata och kan ändras; "
                           "övriga celler räknas fram."));

    sh.width(0, 0, 34);
    sh.width(1, l.systNo, 24);
}

// The alternative whose totals system i (1..systNo) is summed into: a counter that starts at
// 1 and moves on by one at a system whose alternative is above it.
std::vector<int> alternativeGroups(const ProjectRecord& rec, int systNo) {
    // Index 0 holds the starting value 1, so system 1 needs no special case. Alternatives 1, 1, 2,
    // 4 give groups 1, 1, 2, 3: the counter moves by one even when the number jumps by two. A
    // lower number later on, as in 1, 2, 1, stays in the current group and gives 1, 2, 2.
    std::vector<int> group(systNo + 1, 1);
    for (int i = 1; i <= systNo; ++i)
        group[i] = group[i - 1] + (rec.syst(i).Alternative() > group[i - 1] ? 1 : 0);
    return group;
}

// ---- Resultat

// One row of the cost calculation: its key (the result's field name where it has one), label,
// number format, the formula of system i, and Lumora's value.
struct ResultRow {
    const char* key;
    bool named; // the key is also the cells' defined name
    QString label;
    const char* format;
    std::function<QString(int)> formula;
    std::function<double(int)> value;
    Style style = Style::Formula;
};

// Writes the systems' rows and, in a comparative calculation, the alternative totals and
// pay-off times.
void writeResults(Sheet& sh, const ProjectRecord& rec, const Layout& l) {
    int row = 0;
    sh.text(row, 0, QStringLiteral("Resultat: kostnader per år enligt annuitetsmetoden"),
            Style::Title);
    row += 2;
    sh.text(row, 0, QStringLiteral("System"), Style::Heading);
    for (int i = 1; i <= l.systNo; ++i)
        sh.text(row, i, QStringLiteral("System %1").arg(i), Style::Heading);
    ++row;
    sh.text(row, 0, QStringLiteral("Beskrivning"));
    // Joining an empty text to the reference keeps an empty description empty; a plain reference
    // to an empty cell would show 0.
    for (int i = 1; i <= l.systNo; ++i)
        sh.textFormula(row, i, named("Descr", i) + QStringLiteral("&\"\""), rec.syst(i).Descr());
    ++row;

    std::map<QString, int> rowOf;
    // Refers to a row without a defined name. The lookup throws for a key that has not been placed
    // yet, so a row may use it only for itself or for rows earlier in the list.
    const auto at = [&rowOf](const char* key, int i) {
        return cellRef(rowOf.at(QLatin1String(key)), i);
    };
    const auto sys = [&rec](int i) { return rec.syst(i); };

    // Common equipment: in a normal calculation system 1's; in a comparative one a counter c
    // (0 before system 1) moves on by one at a system whose alternative is above it, and that
    // system gets its own common equipment.
    std::vector<int> counter(l.systNo + 1, 0);
    // Alternatives 1, 1, 2 give the counters 1, 1, 2, so systems 1 and 3 bring their common
    // equipment and system 2 brings 0. It starts at 0, unlike alternativeGroups, so that system 1
    // with alternative 1 is counted.
    std::vector<double> common(l.systNo + 1, 0);
    for (int i = 1; i <= l.systNo; ++i) {
        counter[i] = counter[i - 1];
        if (!l.comparative) {
            common[i] = i == 1 ? sys(i).Common() : 0;
        } else if (sys(i).Alternative() > counter[i - 1]) {
            ++counter[i];
            common[i] = sys(i).Common();
        }
    }
    // The counter to compare with: the previous system's cell, or the given start for system 1,
    // which has no cell to its left.
    const auto before = [&](int i, const char* start) {
        return i == 1 ? QString::fromLatin1(start) : at("counter", i - 1);
    };
    // Lamp changes per lamp a year that the cleaning price already covers: at the lower of the
    // cleaning and the change frequencies, compared in whole numbers as the calculation does.
    const auto coveredChange = [&](int i) {
        // With 24 months, 8000 hours a year, a lamp life of 12000 and a change price of 20, 192000
        // >= 144000 holds, and 20 * 12 / 24 = 10 is covered per lamp. At 4000 hours and a life of
        // 16000, 96000 >= 192000 fails, and 4000 * 20 / 16000 = 5 is. The products are taken in 64
        // bits to leave room for large inputs.
        const auto s = sys(i);
        const bool within =
            std::int64_t(s.MaintTermin()) * s.BurningTime() >= std::int64_t(12) * s.LampLife();
        return within ? s.LampChange() * 12 / s.MaintTermin()
                      : s.BurningTime() * s.LampChange() / s.LampLife();
    };

    std::vector<ResultRow> rows;
    if (l.comparative)
        rows.push_back({"counter", false, QStringLiteral("Räknare för gemensam utrustning"), kWhole,
                        [&](int i) {
                            return QStringLiteral("%1+IF(%2>%1,1,0)")
                                .arg(before(i, "0"), named("Alternative", i));
                        },
                        [&](int i) { return double(counter[i]); }});
    // Has no defined name, as only the installation cost below uses it, through its cell. In a
    // normal calculation the other systems get a literal 0, so their Common inputs do not enter
    // the costs.
    rows.push_back({"common", false, QStringLiteral("Gemensam utrustning som räknas ( kr )"), kKr,
                    [&](int i) {
                        if (!l.comparative)
                            return i == 1 ? named("Common", 1) : QStringLiteral("0");
                        return QStringLiteral("IF(%1>%2,%3,0)")
                            .arg(named("Alternative", i), before(i, "0"), named("Common", i));
                    },
                    [&](int i) { return common[i]; }});
    rows.push_back({"perLuminaire", false,
                    QStringLiteral("Installationskostnad per armatur ( kr/st )"), kKrPerItem,
                    [](int i) {
                        return QStringLiteral("%1+%2").arg(named("LumPrice", i),
                                                           named("LumMont", i));
                    },
                    [&](int i) { return sys(i).LumPrice() + sys(i).LumMont(); }});
    // The common equipment is added once for the system, not per luminaire: 10 luminaires at 1200
    // with 500 in common equipment give 12500.
    rows.push_back({"InstallCost", true, QStringLiteral("Installationskostnad ( kr )"), kKr,
                    [&](int i) {
                        return QStringLiteral("%1*%2+%3")
                            .arg(named("LumNo", i), at("perLuminaire", i), at("common", i));
                    },
                    [&](int i) { return sys(i).InstallCost(); }});
    // The yearly share of an investment. At 5 % over 10 years, 1.05^10 is about 1.629, and 0.05 /
    // (1 - 1/1.629) gives about 0.130, so 1000 kr cost about 130 kr a year.
    rows.push_back({"AnnuityFactor", true, QStringLiteral("Annuitetsfaktor"), kFactor3,
                    [](int i) {
                        // (1 + r)^n as e^(n ln(1 + r)), as the calculation raises it.
                        return QStringLiteral("(%1/100)/(1-1/EXP(%2*LN(1+%1/100)))")
                            .arg(named("Rate", i), named("WriteOff", i));
                    },
                    [&](int i) { return sys(i).AnnuityFactor(); }});
    rows.push_back({"CapitalCost", true, QStringLiteral("Kapitalkostnad ( kr )"), kKr,
                    [](int i) {
                        return QStringLiteral("%1*%2").arg(named("AnnuityFactor", i),
                                                           named("InstallCost", i));
                    },
                    [&](int i) { return sys(i).CapitalCost(); }});
    // The ballast's power counts per lamp, since it is added before multiplying by both numbers:
    // (36 + 4) W with 10 luminaires of 2 lamps gives 800 W.
    rows.push_back({"InstPower", true, QStringLiteral("Installerad effekt ( W )"), kWatt,
                    [](int i) {
                        return QStringLiteral("(%1+%2)*%3*%4")
                            .arg(named("LampPower", i), named("Ballast", i), named("LumNo", i),
                                 named("LampNo", i));
                    },
                    [&](int i) { return sys(i).InstPower(); }});
    // The save factor is the fraction saved, and the division turns watt-hours into
    // kilowatt-hours. With 0.25 saved, 2500 hours and 800 W, the use is 0.75 * 2500 * 800 / 1000 =
    // 1500 kWh.
    rows.push_back({"EnergyUse", true, QStringLiteral("Energianvändning ( kWh )"), kKwh,
                    [](int i) {
                        return QStringLiteral("(1-%1)*%2*%3/1000")
                            .arg(named("SaveFactor", i), named("BurningTime", i),
                                 named("InstPower", i));
                    },
                    [&](int i) { return sys(i).EnergyUse(); }});
    rows.push_back({"EnergyCost", true, QStringLiteral("Kostnad energi ( kr )"), kKr,
                    [](int i) {
                        return QStringLiteral("%1*%2").arg(named("EnergyUse", i),
                                                           named("EnergyPrice", i));
                    },
                    [&](int i) { return sys(i).EnergyCost(); }});
    // Hours a year over lamp life is the share of the lamps changed each year, and each change
    // costs the lamp and the work: 2500 * (20 + 30) / 10000 = 12.5 kr per lamp, so 250 kr for 20
    // lamps. The brackets around the last product keep the order of the calculation.
    rows.push_back({"LampCost", true, QStringLiteral("Kostnad ljuskällor ( kr )"), kKr,
                    [](int i) {
                        return QStringLiteral("%1*(%2+%3)/%4*(%5*%6)")
                            .arg(named("BurningTime", i), named("LampPrice", i),
                                 named("LampChange", i), named("LampLife", i), named("LumNo", i),
                                 named("LampNo", i));
                    },
                    [&](int i) { return sys(i).LampCost(); }});
    // Twelve over the months between cleanings is the number of cleanings a year, so 24 months
    // charge half the price per luminaire.
    rows.push_back(
        {"cleaning", false, QStringLiteral("Rengöring ( kr )"), kKr,
         [](int i) {
             return QStringLiteral("%1*%2*12/%3")
                 .arg(named("LumNo", i), named("LumCleaning", i), named("MaintTermin", i));
         },
         [&](int i) { return sys(i).LumNo() * sys(i).LumCleaning() * 12 / sys(i).MaintTermin(); }});
    // Work that LampCost has already charged in full, so the maintenance cost below takes it off
    // the cleaning. The IF makes the same choice as coveredChange and must stay in step with it.
    rows.push_back(
        {"covered", false, QStringLiteral("Lampbyten som ingår i rengöringen ( kr )"), kKr,
         [](int i) {
             return QStringLiteral("%1*%2*IF(%3*%4>=12*%5,%6*12/%3,%4*%6/%5)")
                 .arg(named("LumNo", i), named("LampNo", i), named("MaintTermin", i),
                      named("BurningTime", i), named("LampLife", i), named("LampChange", i));
         },
         [&](int i) { return (sys(i).LumNo() * sys(i).LampNo()) * coveredChange(i); }});
    rows.push_back({"MaintCost", true, QStringLiteral("Kostnad underhåll ( kr )"), kKr,
                    [&](int i) {
                        // Never below 0; 1000 months or more between cleanings: no cleaning.
                        return QStringLiteral("IF(%1>999,0,MAX(0,%2-%3))")
                            .arg(named("MaintTermin", i), at("cleaning", i), at("covered", i));
                    },
                    [&](int i) { return sys(i).MaintCost(); }});
    // The installation cost enters only as its yearly capital cost; adding InstallCost here too
    // would count it twice.
    rows.push_back({"TotalCost", true, QStringLiteral("Kostnad totalt ( kr )"), kKr,
                    [](int i) {
                        return QStringLiteral("%1+%2+%3+%4")
                            .arg(named("CapitalCost", i), named("EnergyCost", i),
                                 named("LampCost", i), named("MaintCost", i));
                    },
                    [&](int i) { return sys(i).TotalCost(); }, Style::Total});

    for (const ResultRow& r : rows) {
        // Set before the cells are written, because the counter's formulas refer to their own row.
        rowOf[QLatin1String(r.key)] = row;
        sh.text(row, 0, r.label, r.style == Style::Total ? Style::Total : Style::Plain);
        for (int i = 1; i <= l.systNo; ++i) {
            sh.formula(row, i, r.formula(i), r.value(i), r.format, r.style);
            if (r.named)
                sh.name(named(r.key, i), row, i);
        }
        ++row;
    }
    sh.width(0, 0, 40);
    // Systems and alternatives share the columns from 1 on, so the larger count decides how many
    // are widened.
    sh.width(1, std::max(l.systNo, l.altNo), 16);
    if (!l.comparative)
        return;

    // Alternative totals: the systems grouped as the calculation groups them, a counter that
    // starts at 1 and moves on by one at a system whose alternative is above it.
    ++row;
    const std::vector<int> group = alternativeGroups(rec, l.systNo);
    const int groupRow = row;
    sh.text(row, 0, QStringLiteral("Summeras i alternativ"));
    for (int i = 1; i <= l.systNo; ++i) {
        const QString prev = i == 1 ? QStringLiteral("1") : cellRef(row, i - 1);
        // System 1 compares with the literal 1, so its formula reads 1+IF(Alternative_1>1,1,0).
        // The row must remain in system order, as each cell builds on the one to its left.
        sh.formula(row, i, QStringLiteral("%1+IF(%2>%1,1,0)").arg(prev, named("Alternative", i)),
                   group[i], kWhole);
    }
    row += 2;
    sh.text(row, 0, QStringLiteral("Alternativ"), Style::Heading);
    for (int k = 1; k <= l.altNo; ++k)
        sh.text(row, k, QStringLiteral("Alternativ %1").arg(k), Style::Heading);
    ++row;
    sh.text(row, 0, QStringLiteral("Namn"));
    for (int k = 1; k <= l.altNo; ++k) {
        for (int i = 1; i <= l.systNo; ++i) {
            // The group's first system gives the name, and the break keeps later ones from writing
            // over it. A group without systems leaves the cell empty.
            if (group[i] == k) {
                sh.text(row, k, sys(i).AltName());
                break;
            }
        }
    }
    ++row;
    using Totals = ConstAlternativeTotalsRef;
    // Each entry ties a label to the field's name and to the reader of the stored total. The name
    // must be the key of a row above, since rowOf is asked for it.
    const struct {
        const char* label;
        const char* field;
        const char* format;
        double (*value)(const Totals&);
    } totals[] = {
        {"Installationskostnad ( kr )", "InstallCost", kKr,
         [](const Totals& t) { return t.InstallCost(); }},
        {"Kapitalkostnad ( kr )", "CapitalCost", kKr,
         [](const Totals& t) { return t.CapitalCost(); }},
        {"Kostnad energi ( kr )", "EnergyCost", kKr,
         [](const Totals& t) { return t.EnergyCost(); }},
        {"Kostnad ljuskällor ( kr )", "LampCost", kKr,
         [](const Totals& t) { return t.LampCost(); }},
        {"Kostnad underhåll ( kr )", "MaintCost", kKr,
         [](const Totals& t) { return t.MaintCost(); }},
        {"Kostnad totalt ( kr )", "TotalCost", kKr, [](const Totals& t) { return t.TotalCost(); }},
        {"Installerad effekt ( W )", "InstPower", kWatt,
         [](const Totals& t) { return t.InstPower(); }},
        {"Energianvändning ( kWh )", "EnergyUse", kKwh,
         [](const Totals& t) { return t.EnergyUse(); }},
    };
    // Absolute, as the same range serves every total: with three systems it covers columns B to D
    // of the grouping row.
    const QString groups =
        QStringLiteral("%1:%2").arg(absoluteRef(groupRow, 1), absoluteRef(groupRow, l.systNo));
    for (const auto& t : totals) {
        const int from = rowOf.at(QLatin1String(t.field));
        const QString values =
            QStringLiteral("%1:%2").arg(absoluteRef(from, 1), absoluteRef(from, l.systNo));
        const bool total = qstrcmp(t.field, "TotalCost") == 0;
        const Style style = total ? Style::Total : Style::Formula;
        sh.text(row, 0, QString::fromUtf8(t.label), total ? Style::Total : Style::Plain);
        for (int k = 1; k <= l.altNo; ++k) {
            // Adds the systems whose group is k. With groups 1, 1, 2, alternative 1 gets columns B
            // and C and alternative 2 gets D. The cached value is the record's own total.
            sh.formula(row, k, QStringLiteral("SUMIF(%1,%2,%3)").arg(groups).arg(k).arg(values),
                       t.value(rec.alt(k)), t.format, style);
            // The prefix keeps these names apart from the systems' own, so Alt_TotalCost_2 is
            // alternative 2's total and TotalCost_2 is system 2's.
            sh.name(QStringLiteral("Alt_") + named(t.field, k), row, k);
        }
        ++row;
    }
    // Pay-off against alternative 1: 0 when not cheaper per year, and 0 when cheaper per year
    // but no dearer to install.
    sh.text(row, 0, QStringLiteral("Återbetalningstid ( år )"));
    // Starts at 2, since alternative 1 is what the others are measured against.
    for (int k = 2; k <= l.altNo; ++k) {
        const auto a = [k](const char* field) { return QStringLiteral("Alt_") + named(field, k); };
        const auto a1 = [](const char* field) { return QStringLiteral("Alt_") + named(field, 1); };
        const auto running = [](const std::function<QString(const char*)>& of) {
            return QStringLiteral("(%1+%2+%3)")
                .arg(of("EnergyCost"), of("LampCost"), of("MaintCost"));
        };
        // The extra installation cost over the yearly saving in running costs, which leave out the
        // capital cost. With 14000 against 10000 to install and 2000 against 3000 a year to run,
        // it is 4000 / 1000 = 4 years, provided the total per year is lower too.
        sh.formula(row, k,
                   QStringLiteral("IF(%1>=%2,0,IF(%3<=%4,0,(%3-%4)/(%5-%6)))")
                       .arg(a("TotalCost"), a1("TotalCost"), a("InstallCost"), a1("InstallCost"),
                            running(a1), running(a)),
                   rec.alt(k).PayOff(), kPayOff);
        sh.name(named("PayOff", k), row, k);
    }
}

// ---- Livscykel

// One system's columns in a unit's block: investments less the residual value, running costs,
// and their present value at the system's own rate.
struct SystemColumns {
    int system;
    int investment;
    int running;
    int present;
};

// Writes one block per unit, one below the other: title, headings, the sums, then a row for every
// year up to kLastYear. A unit is an alternative in a comparative calculation and otherwise a
// system. Years can be changed on Indata, so the formulas themselves give 0 outside the period
// instead of rows being left out.
void writeLifeCycle(Sheet& sh, const ProjectRecord& rec, const Layout& l,
                    const LifeCycleResult& lcc) {
    const int years = lcc.options.years;
    // A fraction for the calculations here, while the sheet's Escalation cell holds the
    // percentage.
    const double escalation = lcc.options.escalation / 100;
    int row = 0;
    sh.text(row, 0, QStringLiteral("Livscykelkostnad"), Style::Title);
    ++row;
    sh.text(row, 0, QStringLiteral("Analysperiod ( år )"));
    sh.formula(row, 1, QStringLiteral("Years"), years, kYears);
    ++row;
    sh.text(row, 0, QStringLiteral("Energiprisökning ( %/år )"));
    sh.formula(row, 1, QStringLiteral("Escalation"), lcc.options.escalation, kPercent);
    ++row;
    sh.text(row, 0,
            QStringLiteral("Belopp efter analysperiodens sista år räknas som 0. Nuvärden "
                           "diskonteras med varje systems egen kalkylränta."));
    row += 2;

    const std::vector<int> group = alternativeGroups(rec, l.systNo);
    // Where unit 1's amounts stand, set at the end of its block. The savings formulas of later
    // units point there, so unit 1 must come first in lcc.units.
    int baseAmountCol = 0, baseFirstYear = 0;
    int widest = 1;
    for (const LifeCycleUnit& unit : lcc.units) {
        const int u = unit.number;
        std::vector<int> systems;
        for (int i = 1; i <= l.systNo; ++i)
            if (l.comparative ? group[i] == u : i == u)
                systems.push_back(i);
        const bool compared = l.comparative && u >= 2;
        std::vector<SystemColumns> cols;
        int col = 1;
        for (int i : systems) {
            // One system takes columns 1 to 3, which puts the unit's amount in 4, its present
            // value in 5 and the accumulated value in 6; further systems push these to the right
            // by three each.
            cols.push_back({i, col, col + 1, col + 2});
            col += 3;
        }
        const int amountCol = col, presentCol = col + 1, cumulativeCol = col + 2,
                  savingCol = col + 3;
        const int rateCol = savingCol + 1, trialCol = savingCol + 2, changeCol = savingCol + 3;
        widest = std::max(widest, compared ? changeCol : cumulativeCol);

        const int titleRow = row, headingRow = row + 1, lccRow = row + 2, eacRow = row + 3;
        // These two rows exist only in a compared block. In the others deltaRow is the first
        // year's row, so nothing may be written by these numbers there.
        const int deltaRow = row + 4, irrRow = row + 5;
        const int firstYear = row + (compared ? 6 : 4);
        const int lastYear = firstYear + kLastYear;
        sh.text(titleRow, 0, lifeCycleUnitName(rec, lcc, unit), Style::Title);
        sh.text(headingRow, 0, QStringLiteral("År"), Style::Heading);
        sh.height(headingRow, 48); // three lines of the wrapped headings
        for (const SystemColumns& c : cols) {
            sh.text(headingRow, c.investment,
                    QStringLiteral("System %1: investering och restvärde ( kr )").arg(c.system),
                    Style::Heading);
            sh.text(headingRow, c.running,
                    QStringLiteral("System %1: löpande kostnader ( kr )").arg(c.system),
                    Style::Heading);
            sh.text(headingRow, c.present,
                    QStringLiteral("System %1: nuvärde ( kr )").arg(c.system), Style::Heading);
        }
        sh.text(headingRow, amountCol, QStringLiteral("Belopp ( kr )"), Style::Heading);
        sh.text(headingRow, presentCol, QStringLiteral("Nuvärde ( kr )"), Style::Heading);
        sh.text(headingRow, cumulativeCol, QStringLiteral("Ackumulerat nuvärde ( kr )"),
                Style::Heading);
        if (compared) {
            sh.text(headingRow, savingCol, QStringLiteral("Besparing mot alternativ 1 ( kr )"),
                    Style::Heading);
            sh.text(headingRow, rateCol, QStringLiteral("Prövad ränta"), Style::Heading);
            sh.text(headingRow, trialCol,
                    QStringLiteral("Besparingens nuvärde vid prövad ränta ( kr )"), Style::Heading);
            sh.text(headingRow, changeCol, QStringLiteral("Teckenbyte"), Style::Heading);
        }

        // The year rows, worked out here by the same steps as the formulas.
        std::vector<double> amount(kLastYear + 1, 0), present(kLastYear + 1, 0);
        for (const SystemColumns& c : cols) {
            const SystemCosts s = systemCosts(rec, c.system);
            // A write-off period of 0 would divide by zero in the remainder below; the sheet
            // guards against it with the same MAX.
            const int n = std::max(s.writeOff, 1);
            // The whole-number division comes first and is meant to drop the remainder: for 20
            // years and a write-off of 8, 19 / 8 * 8 = 16 is the last year with a new
            // installation.
            const int lastInvestment = (years - 1) / n * n;
            const QString i = QString::number(c.system);
            const QString wo = QStringLiteral("MAX(WriteOff_%1,1)").arg(i);
            for (int t = 0; t <= kLastYear; ++t) {
                const int r = firstYear + t;
                const QString year = QStringLiteral("$A%1").arg(r + 1);
                // In that example the system is installed in years 0, 8 and 16. In year 20, (16 +
                // 8 - 20) / 8 = half the installation cost comes back. For 16 years the last one
                // is in year 8 and 8 + 8 - 16 = 0, so nothing is left.
                double invest = (t < years && t % n == 0) ? s.install : 0;
                invest -= t == years ? s.install * double(lastInvestment + n - years) / n : 0;
                // Running costs start in year 1, at today's energy price, as the exponent is then
                // 0. Only energy rises with the escalation; lamps and maintenance stay level.
                const double running =
                    t >= 1 && t <= years
                        ? s.energy * std::pow(1 + escalation, t - 1) + s.lamp + s.maint
                        : 0;
                // Discounted here, system by system, because each has its own rate. The unit's
                // amounts can therefore not be discounted after they are added up.
                const double pv = (invest + running) * std::pow(1 + s.rate, -t);
                // A new installation at every write-off period that starts before the end; the
                // last one's remaining value, written off linearly, back at the end.
                sh.formula(r, c.investment,
                           QStringLiteral("IF(%1<Years,IF(MOD(%1,%2)=0,InstallCost_%3,0),0)-"
                                          "IF(%1=Years,InstallCost_%3*(INT((Years-1)/%2)*%2+%2-"
                                          "Years)/%2,0)")
                               .arg(year, wo, i),
                           invest, kKr);
                sh.formula(r, c.running,
                           QStringLiteral("IF(AND(%1>=1,%1<=Years),EnergyCost_%2*(1+Escalation/"
                                          "100)^(%1-1)+LampCost_%2+MaintCost_%2,0)")
                               .arg(year, i),
                           running, kKr);
                sh.formula(r, c.present,
                           QStringLiteral("(%1+%2)*(1+Rate_%3/100)^(-%4)")
                               .arg(cellRef(r, c.investment), cellRef(r, c.running), i, year),
                           pv, kKr);
                // Sums over the unit's systems, for the unit's columns and the savings below.
                amount[t] += invest + running;
                present[t] += pv;
            }
            const LifeCycleFigures f = systemLifeCycle(s, years, escalation);
            // Adds every year row, whatever the period, since the rows after it are 0. A longer
            // period typed on Indata is then covered without a new range.
            sh.formula(lccRow, c.present,
                       QStringLiteral("SUM(%1:%2)")
                           .arg(cellRef(firstYear, c.present), cellRef(lastYear, c.present)),
                       f.lcc, kKr);
            // Spreads the present value evenly over the period with the annuity formula. That
            // formula is 0 / 0 at a rate of 0, so the cost is then simply divided by the years.
            sh.formula(eacRow, c.present,
                       QStringLiteral("IF(Rate_%1=0,%2/Years,%2*(Rate_%1/100)/"
                                      "(1-(1+Rate_%1/100)^(-Years)))")
                           .arg(i, cellRef(lccRow, c.present)),
                       f.eac, kKr);
        }
        double cumulative = 0;
        std::vector<double> saving(kLastYear + 1, 0);
        for (int t = 0; t <= kLastYear; ++t) {
            const int r = firstYear + t;
            sh.number(r, 0, t, kWhole, Style::Year);
            QStringList amountTerms, presentTerms;
            for (const SystemColumns& c : cols) {
                amountTerms << cellRef(r, c.investment) << cellRef(r, c.running);
                presentTerms << cellRef(r, c.present);
            }
            const QString none = QStringLiteral("0");
            // A unit without systems has no terms to join, and an equals sign alone is no formula,
            // so it gets 0.
            sh.formula(r, amountCol, cols.empty() ? none : amountTerms.join(u'+'), amount[t], kKr);
            sh.formula(r, presentCol, cols.empty() ? none : presentTerms.join(u'+'), present[t],
                       kKr);
            cumulative += present[t];
            // Year 0 has no row of its own above it, only the headings and sums, so it starts the
            // running total.
            sh.formula(r, cumulativeCol,
                       t == 0 ? cellRef(r, presentCol)
                              : cellRef(r - 1, cumulativeCol) + u'+' + cellRef(r, presentCol),
                       cumulative, kKr);
            if (compared) {
                // Unit 1's amounts are read only up to the last year of the period; after it the
                // saving is counted from 0, like the amounts here.
                const double base = t <= years ? lcc.units[0].figures.amounts[std::size_t(t)] : 0.0;
                // Positive when this alternative costs less that year than alternative 1. A dearer
                // installation gives a negative first year.
                saving[std::size_t(t)] = base - amount[t];
                sh.formula(r, savingCol,
                           absoluteRef(baseFirstYear + t, baseAmountCol) + u'-' +
                               cellRef(r, amountCol),
                           saving[std::size_t(t)], kKr);
            }
        }

        QStringList lccTerms, eacTerms;
        for (const SystemColumns& c : cols) {
            lccTerms << cellRef(lccRow, c.present);
            eacTerms << cellRef(eacRow, c.present);
        }
        sh.text(lccRow, 0, QStringLiteral("Livscykelkostnad (LCC), kr"), Style::Total);
        // The sum of the systems' own present values, placed in the unit's present value column.
        sh.formula(lccRow, presentCol, cols.empty() ? QStringLiteral("0") : lccTerms.join(u'+'),
                   unit.figures.lcc, kKr, Style::Total);
        // Named before later units need it: the difference row of alternative 2 reads LCC_2-LCC_1.
        sh.name(named("LCC", u), lccRow, presentCol);
        sh.text(eacRow, 0, QStringLiteral("Årlig kostnad (EAC), kr/år"), Style::Total);
        sh.formula(eacRow, presentCol, cols.empty() ? QStringLiteral("0") : eacTerms.join(u'+'),
                   unit.figures.eac, kKr, Style::Total);
        sh.name(named("EAC", u), eacRow, presentCol);
        if (compared) {
            // The comparisons begin with alternative 2, so they lie two places below the unit's
            // number.
            const LifeCycleComparison& cmp = lcc.comparisons[std::size_t(u - 2)];
            sh.text(deltaRow, 0, QStringLiteral("Skillnad i LCC mot alternativ 1, kr"));
            sh.formula(deltaRow, presentCol, QStringLiteral("LCC_%1-LCC_1").arg(u), cmp.deltaLcc,
                       kKr);
            sh.name(named("DeltaLCC", u), deltaRow, presentCol);
            // The spreadsheet's own rate of return over the yearly savings. Savings can have
            // several rates of return: the life-cycle view takes the lowest in (-99 %, 1000 %].
            // Present values at rates spread evenly in ln(1 + rate) over that range find its
            // bracket, and IRR starts from the bracket's middle; no sign change: none.
            sh.text(irrRow, 0, QStringLiteral("Internränta på merinvesteringen, %"));
            const QString savings = QStringLiteral("%1:%2").arg(absoluteRef(firstYear, savingCol),
                                                                absoluteRef(lastYear, savingCol));
            // Leaves out year 0, because NPV discounts its first value by a full year. Year 0's
            // saving is added undiscounted in the trial formula instead.
            const QString laterSavings = QStringLiteral("%1:%2").arg(
                absoluteRef(firstYear + 1, savingCol), absoluteRef(lastYear, savingCol));
            // The ends of the range as ln(1 + rate): 0.01 for -99 % and 11 for 1000 %.
            const double lowest = std::log(0.01), highest = std::log(11.0);
            double trialBefore = 0;
            for (int j = 0; j <= kLastYear; ++j) {
                const int r = firstYear + j;
                // The year rows double as trial numbers. Row 0 tries -99 %, row 100 tries 1000 %,
                // and row 50 the geometric middle, the root of 0.01 * 11 less 1, about -67 %. Even
                // steps in the logarithm keep the low rates closely spaced.
                const double rate = std::exp(lowest + (highest - lowest) * j / kLastYear) - 1;
                sh.formula(r, rateCol,
                           QStringLiteral("EXP(LN(0.01)+(LN(11)-LN(0.01))*%1/%2)-1")
                               .arg(cellRef(r, 0))
                               .arg(kLastYear),
                           rate, kRateOfReturn);
                const double trial = presentValue(saving, rate);
                sh.formula(
                    r, trialCol,
                    QStringLiteral("%1+NPV(%2,%3)")
                        .arg(absoluteRef(firstYear, savingCol), cellRef(r, rateCol), laterSavings),
                    trial, kScientific);
                // Strict on both sides, like the product of signs in the formula: a present value
                // of exactly 0 does not count as a change in this row or the next.
                const bool change =
                    j > 0 && ((trial > 0 && trialBefore < 0) || (trial < 0 && trialBefore > 0));
                sh.formula(r, changeCol,
                           j == 0 ? QStringLiteral("0")
                                  : QStringLiteral("IF(SIGN(%1)*SIGN(%2)<0,1,0)")
                                        .arg(cellRef(r - 1, trialCol), cellRef(r, trialCol)),
                           change ? 1 : 0, kWhole);
                trialBefore = trial;
            }
            const QString rates = QStringLiteral("%1:%2").arg(absoluteRef(firstYear, rateCol),
                                                              absoluteRef(lastYear, rateCol));
            // The position, counted from 1, of the first row marked as a change, which is the one
            // at the lowest rate because the trial rates rise down the column. Row 0 is fixed at
            // 0, so a match is at least 2 and the position before it exists.
            const QString first =
                QStringLiteral("MATCH(1,%1:%2,0)")
                    .arg(absoluteRef(firstYear, changeCol), absoluteRef(lastYear, changeCol));
            // If the change is found at position 61, the root lies between the rates at 60 and 61,
            // and IRR starts from their mean. Without a match, or when IRR fails to settle, the
            // cell shows a dash.
            const QString irr =
                QStringLiteral("IF(ISNA(%1),\"–\",IFERROR(IRR(%2,(INDEX(%3,%1-1)+INDEX(%3,%1))/2),"
                               "\"–\"))")
                    .arg(first, savings, rates);
            // A missing rate of return is cached as the same dash that the formula gives, so the
            // cell reads alike before and after recalculation.
            if (cmp.irr)
                sh.formula(irrRow, savingCol, irr, *cmp.irr, kRateOfReturn);
            else
                sh.textFormula(irrRow, savingCol, irr, QStringLiteral("–"));
            sh.name(named("IRR", u), irrRow, savingCol);
        }
        // Only now are this block's positions known to the units that follow, which subtract their
        // amounts from these.
        if (u == 1) {
            baseAmountCol = amountCol;
            baseFirstYear = firstYear;
        }
        // Leaves two empty rows before the next block's title.
        row = lastYear + 3;
    }
    sh.width(0, 0, 34);
    sh.width(1, widest, 15);
}

} // namespace

// Expects a record that is already calculated, as its stored costs become the cached values. The
// life-cycle figures are worked out here from the given options. Throws RangeError for counts
// outside the record's limits and IoError when the file cannot be made or read.
QByteArray workbookBytes(const ProjectRecord& rec, const WorkbookOptions& options) {
    const auto h = rec.header();
    Layout l;
    l.systNo = h.SystNo();
    l.altNo = h.AltNo();
    l.comparative = l.altNo >= 2;
    // Checked before anything reads a system or an alternative by number, since the counts come
    // from the record itself.
    if (l.systNo < 1 || l.systNo > kMaxSystems || l.altNo < 1 || l.altNo > kMaxAlternatives)
        throw RangeError();
    const LifeCycleResult lcc = calculateLifeCycle(rec, options.lifeCycle);

    // The library writes only to a file: a private folder holds it and its own temporaries.
    QTemporaryDir dir;
    if (!dir.isValid())
        throw IoError(
            QStringLiteral("Kalkylbladet kunde inte skapas (%1).").arg(dir.errorString()));
    const QString file = dir.filePath(QStringLiteral("workbook.xlsx"));
    {
        // In a block of its own, so that the sheets and the book are gone before the file is read,
        // while the folder, declared outside, still exists.
        Book book(file, dir.path());
        // Made in the order the tabs should have. The names are also the ones the defined names
        // refer to.
        Sheet inputs(book, "Indata");
        Sheet results(book, "Resultat");
        Sheet life(book, "Livscykel");
        writeInputs(inputs, rec, l, options, lcc);
        writeResults(results, rec, l);
        writeLifeCycle(life, rec, l, lcc);
        const QString header = pageHeader(options.projectFile);
        for (Sheet* sh : {&inputs, &results, &life})
            sh->finish(header);
        // The library writes the file only now, so errors such as a full disk show up here.
        // Without this call the destructor would close the book and drop the error.
        book.close();
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        throw IoError(QStringLiteral("Kalkylbladet kunde inte läsas (%1).").arg(f.errorString()));
    return f.readAll();
}

void writeWorkbook(const QString& path, const ProjectRecord& calculated,
                   const WorkbookOptions& options) {
    // The whole workbook is built in memory before the target is touched, so an error on the way
    // leaves an existing file as it was.
    const QByteArray bytes = workbookBytes(calculated, options);
    writeFileAtomically(path, bytes.constData(), bytes.size());
}

} // namespace lumora::report
