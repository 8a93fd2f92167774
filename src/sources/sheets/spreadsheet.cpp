#include "spreadsheet.h"

#include <QLocale>
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "ascii_case.h"
#include "file_kind.h"
#include "sheet_reading.h"
#include "translate.h"
#include "utf8_text.h"

namespace verakel {

namespace {

// An Excel date pattern from Qt's ("dd.MM.yy" -> "dd.mm.yyyy"): the
// four-digit year a spreadsheet's short date shows.
std::string ExcelDatePattern(const QString& pattern) {
    QString code = pattern;
    code.replace(QStringLiteral("yyyy"), QStringLiteral("\x01"));
    code.replace(QStringLiteral("yy"), QStringLiteral("\x01"));
    code.replace(QStringLiteral("\x01"), QStringLiteral("yyyy"));
    code.replace(u'M', u'm');
    return Utf8(code);
}

// Truth values as a spreadsheet in the language shows them.
std::pair<std::string, std::string> TruthWords(QLocale::Language language) {
    switch (language) {
        case QLocale::German:
            return {"WAHR", "FALSCH"};
        case QLocale::French:
            return {"VRAI", "FAUX"};
        case QLocale::Spanish:
            return {"VERDADERO", "FALSO"};
        case QLocale::Italian:
            return {"VERO", "FALSO"};
        case QLocale::Dutch:
            return {"WAAR", "ONWAAR"};
        case QLocale::Polish:
            return {"PRAWDA", "FAŁSZ"};
        case QLocale::Portuguese:
            return {"VERDADEIRO", "FALSO"};
        default:
            return {"TRUE", "FALSE"};
    }
}

// Where the spreadsheet program's own data for a language differs from
// Qt's (Unicode's CLDR), so that a cell reads as the sheet shows it there.
void AsTheSpreadsheetShows(const QLocale& locale, NumberLocale& made) {
    const auto withoutDots = [](auto& names) {
        for (std::string& name : names) {
            if (!name.empty() && name.back() == '.') {
                name.pop_back();
            }
        }
    };
    switch (locale.language()) {
        case QLocale::English:
            made.am = "AM";
            made.pm = "PM";
            break;
        case QLocale::German:
            withoutDots(made.shortDays);  // "Do", "Nov"
            withoutDots(made.shortMonths);
            break;
        case QLocale::French:
            made.group = "\u00A0";
            break;
        case QLocale::Spanish:
            if (locale.territory() == QLocale::Spain) {
                made.shortDate = "dd/mm/yyyy";
            }
            break;
        default:
            break;
    }
}

NumberLocale Of(const QLocale& locale) {
    NumberLocale made;
    made.name = Utf8(locale.name());
    made.decimal = Utf8(locale.decimalPoint());
    made.group = Utf8(locale.groupSeparator());
    const QString shortDate = locale.dateFormat(QLocale::ShortFormat);
    made.shortDate = ExcelDatePattern(shortDate);
    for (const QChar c : shortDate) {
        if (!c.isLetter()) {
            made.dateSeparator = Utf8(QString(c));
            break;
        }
    }
    for (int m = 1; m <= 12; ++m) {
        made.months[static_cast<std::size_t>(m - 1)] = Utf8(locale.monthName(m));
        made.shortMonths[static_cast<std::size_t>(m - 1)] =
            Utf8(locale.monthName(m, QLocale::ShortFormat));
    }
    for (int d = 0; d < 7; ++d) {
        // Qt counts from Monday (1) to Sunday (7).
        const int qtDay = d == 0 ? 7 : d;
        made.days[static_cast<std::size_t>(d)] = Utf8(locale.dayName(qtDay));
        made.shortDays[static_cast<std::size_t>(d)] =
            Utf8(locale.dayName(qtDay, QLocale::ShortFormat));
    }
    if (!locale.amText().isEmpty()) {
        made.am = Utf8(locale.amText());
        made.pm = Utf8(locale.pmText());
    }
    std::tie(made.trueWord, made.falseWord) = TruthWords(locale.language());
    AsTheSpreadsheetShows(locale, made);
    return made;
}

std::string SheetList(const std::vector<Table>& sheets) {
    std::string list;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        list += (i == 0 ? "" : ", ") + std::to_string(i + 1) + " \"" + sheets[i].name + "\"";
    }
    return list;
}

}  // namespace

NumberLocale DesktopNumberLocale() {
    // The locale of numbers, as C's functions take it: not Qt's system
    // locale, whose language follows the desktop's language for messages
    // (LANGUAGE), which may differ. The C locale (or none) shows numbers
    // as a spreadsheet program there does: in American English.
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') {
            continue;
        }
        const std::string name(value, std::strcspn(value, ".@"));
        const QLocale locale(Q(name));
        if (locale.language() != QLocale::C && name != "C" && name != "POSIX") {
            return Of(locale);
        }
        break;
    }
    return Of(QLocale(QLocale::English, QLocale::UnitedStates));
}

NumberLocale NumberLocaleNamed(const std::string& name) {
    return Of(QLocale(Q(name)));
}

namespace {

// The sheet a teacher asked for by name or number; else the one that
// shows and holds the most questions (the first of them), else the first
// that shows. Error says why
// none can be taken.
std::optional<std::size_t> ChosenSheet(const sheets::Workbook& workbook,
                                       const SheetOptions& options, std::vector<std::string>& notes,
                                       std::string& error) {
    if (!options.sheet.empty()) {
        const auto named = std::find_if(
            workbook.sheets.begin(), workbook.sheets.end(), [&options](const Table& sheet) {
                return EqualIgnoringAsciiCase(sheet.name, options.sheet);
            });
        char* end = nullptr;
        const long number = std::strtol(options.sheet.c_str(), &end, 10);
        if (named != workbook.sheets.end()) {
            return static_cast<std::size_t>(named - workbook.sheets.begin());
        }
        if (*end == '\0' && number >= 1 &&
            static_cast<std::size_t>(number) <= workbook.sheets.size()) {
            return static_cast<std::size_t>(number - 1);
        }
        error = Fill(Tr("Converter", "the spreadsheet has no sheet \"%1\"; its sheets are %2"),
                     {options.sheet, SheetList(workbook.sheets)});
        return std::nullopt;
    }
    // The shown sheet that holds the most questions: an instructions sheet
    // with an example row gives way to the quiz after it.
    std::optional<std::size_t> shown;
    std::optional<std::size_t> asking;
    int most = 0;
    for (std::size_t i = 0; i < workbook.sheets.size(); ++i) {
        if (workbook.hidden[i]) {
            continue;
        }
        shown = shown.value_or(i);
        if (const int questions = QuestionsIn(workbook.sheets[i]); questions > most) {
            most = questions;
            asking = i;
        }
    }
    const std::size_t chosen = asking.value_or(shown.value_or(0));
    if (workbook.sheets.size() > 1) {
        notes.push_back(Fill(Tr("Converter",
                                "the questions are taken from the sheet \"%1\" "
                                "(--sheet chooses another of %2)"),
                             {workbook.sheets[chosen].name, SheetList(workbook.sheets)}));
    }
    return chosen;
}

// The chosen sheet of a workbook read, or why there is none; layout names
// the kind of file, with %1 for the sheet's name.
SheetResult SheetOf(sheets::Workbook workbook, const SheetOptions& options,
                    const std::string& layout) {
    if (!workbook.failure.empty()) {
        return {{}, workbook.failure};
    }
    if (workbook.sheets.empty()) {
        return {{}, Tr("Converter", "the spreadsheet has no sheet")};
    }
    std::vector<std::string> notes;
    std::string error;
    const std::optional<std::size_t> chosen = ChosenSheet(workbook, options, notes, error);
    if (!chosen) {
        return {{}, error};
    }
    SheetResult result;
    result.table = std::move(workbook.sheets[*chosen]);
    result.table.layout = Fill(layout, {result.table.name});
    result.table.notes.insert(result.table.notes.begin(), notes.begin(), notes.end());
    return result;
}

}  // namespace

SheetResult ReadSpreadsheet(std::string_view bytes, const SheetOptions& options) {
    ZipArchive archive(bytes, ArchiveKind::Workbook);
    if (!archive.IsOpen()) {
        return {{}, Tr("Converter", "it is not a spreadsheet (not a zip archive)")};
    }
    const bool ods = archive.Has("content.xml");
    if (!ods && KindOfBytes(bytes).kind != FileKind::Xlsx) {
        return {
            {},
            Tr("Converter", "it is a zip archive, but neither an .ods nor an .xlsx spreadsheet")};
    }
    return SheetOf(
        ods ? sheets::ReadOdsWorkbook(archive, options.locale)
            : sheets::ReadXlsxWorkbook(archive, options.locale),
        options,
        ods ? Tr("Converter", "OpenDocument spreadsheet, sheet \"%1\"")
            : Fill(Tr("Converter", "Excel workbook, sheet \"%1\", numbers as on a %2 desktop"),
                   {"%1", options.locale.name}));
}

SheetResult ReadOldExcelSpreadsheet(const std::string& path, const SheetOptions& options) {
    return SheetOf(
        sheets::ReadXlsWorkbook(path, options.locale), options,
        Fill(Tr("Converter", "Excel 97-2003 workbook, sheet \"%1\", numbers as on a %2 desktop"),
             {"%1", options.locale.name}));
}

}  // namespace verakel
