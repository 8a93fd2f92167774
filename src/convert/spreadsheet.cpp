/*
 * Reads an .ods or .xlsx file's bytes into one Table for the question readers. ReadSpreadsheet
 * first rejects an Excel 97-2003 file or anything that is not a zip archive. It tells OpenDocument
 * from Office Open XML by the parts the archive holds, and reads the workbook. It then picks one
 * sheet: by name, by number, or as the first shown sheet that yields questions, and labels its
 * layout. A NumberLocale is built from a QLocale (separators, an Excel-style short date, month and
 * day names, am/pm and truth words). Only the .xlsx reader takes it, to show cells as a
 * spreadsheet program on that desktop would.
 */
#include "spreadsheet.h"

#include <QLocale>
#include <algorithm>

#include "ascii_case.h"
#include "sheet_reading.h"
#include "translate.h"
#include "utf8_text.h"

namespace verakel {

namespace {

// An Excel date pattern from Qt's ("dd.MM.yy" -> "dd.mm.yyyy"): the
// four-digit year a spreadsheet's short date shows.
std::string ExcelDatePattern(const QString& pattern) {
    // "yyyy" is parked as a placeholder first, so that replacing "yy" cannot turn it into eight
    // y's. For example, "dd.MM.yy" becomes "dd.MM.\x01", then "dd.MM.yyyy", and finally
    // "dd.mm.yyyy".
    QString code = pattern;
    code.replace(QStringLiteral("yyyy"), QStringLiteral("\x01"));
    code.replace(QStringLiteral("yy"), QStringLiteral("\x01"));
    code.replace(QStringLiteral("\x01"), QStringLiteral("yyyy"));
    // Qt writes months as M, and the Excel pattern takes them in lower case.
    code.replace(u'M', u'm');
    return Utf8(code);
}

// Truth values as a spreadsheet in the language shows them.
std::pair<std::string, std::string> TruthWords(QLocale::Language language) {
    // Any language not listed here gets the English words.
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

NumberLocale Of(const QLocale& locale) {
    NumberLocale made;
    made.name = Utf8(locale.name());
    made.decimal = Utf8(locale.decimalPoint());
    made.group = Utf8(locale.groupSeparator());
    made.shortDate = ExcelDatePattern(locale.dateFormat(QLocale::ShortFormat));
    // Qt numbers months 1 to 12; they are stored at indexes 0 to 11.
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
    // A locale without an AM text leaves am and pm as NumberLocale's defaults.
    if (!locale.amText().isEmpty()) {
        made.am = Utf8(locale.amText());
        made.pm = Utf8(locale.pmText());
    }
    std::tie(made.trueWord, made.falseWord) = TruthWords(locale.language());
    return made;
}

// For sheets named "Fragen" and "Notes", this gives: 1 "Fragen", 2 "Notes".
std::string SheetList(const std::vector<Table>& sheets) {
    std::string list;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        list += (i == 0 ? "" : ", ") + std::to_string(i + 1) + " \"" + sheets[i].name + "\"";
    }
    return list;
}

}  // namespace

NumberLocale DesktopNumberLocale() {
    return Of(QLocale::system());
}

NumberLocale NumberLocaleNamed(const std::string& name) {
    return Of(QLocale(Q(name)));
}

bool IsOldExcelWorkbook(std::string_view bytes) {
    // Compares the first eight bytes with the compound-file signature. A shorter input gives a
    // shorter view, which never matches.
    return bytes.substr(0, 8) == std::string_view("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
}

SheetResult ReadSpreadsheet(std::string_view bytes, const SheetOptions& options) {
    // Tested before opening the archive, so an .xls file gets the advice rather than "not a zip
    // archive".
    if (IsOldExcelWorkbook(bytes)) {
        return {{}, Tr("Converter", kOldExcelAdvice)};
    }
    sheets::Archive archive(bytes);
    if (!archive.IsOpen()) {
        return {{}, Tr("Converter", "it is not a spreadsheet (not a zip archive)")};
    }
    // content.xml marks OpenDocument. Either workbook.xml or a first worksheet alone is enough to
    // accept the archive as .xlsx.
    const bool ods = archive.Has("content.xml");
    if (!ods && !archive.Has("xl/workbook.xml") && !archive.Has("xl/worksheets/sheet1.xml")) {
        return {
            {},
            Tr("Converter", "it is a zip archive, but neither an .ods nor an .xlsx spreadsheet")};
    }
    sheets::Workbook workbook =
        ods ? sheets::ReadOdsWorkbook(archive) : sheets::ReadXlsxWorkbook(archive, options.locale);
    if (!workbook.failure.empty()) {
        return {{}, workbook.failure};
    }
    if (workbook.sheets.empty()) {
        return {{}, Tr("Converter", "the spreadsheet has no sheet")};
    }
    std::size_t chosen = 0;
    std::vector<std::string> notes;
    // A name match (ASCII case ignored) wins over a number, so "2" picks a sheet named "2" before
    // the second sheet. Something like "2x", 0, or a number past the sheet count gets the error
    // listing the sheets.
    if (!options.sheet.empty()) {
        const auto named = std::find_if(
            workbook.sheets.begin(), workbook.sheets.end(), [&options](const Table& sheet) {
                return EqualIgnoringAsciiCase(sheet.name, options.sheet);
            });
        char* end = nullptr;
        const long number = std::strtol(options.sheet.c_str(), &end, 10);
        if (named != workbook.sheets.end()) {
            chosen = static_cast<std::size_t>(named - workbook.sheets.begin());
        } else if (*end == '\0' && number >= 1 &&
                   static_cast<std::size_t>(number) <= workbook.sheets.size()) {
            chosen = static_cast<std::size_t>(number - 1);
        } else {
            return {{},
                    Fill(Tr("Converter", "the spreadsheet has no sheet \"%1\"; its sheets are %2"),
                         {options.sheet, SheetList(workbook.sheets)})};
        }
    } else {
        // The first sheet that shows and holds questions; else the first
        // that shows.
        std::optional<std::size_t> shown;
        std::optional<std::size_t> asking;
        // Stops at the first shown sheet with questions. QuestionsIn runs the full table reading
        // and admission on each shown sheet it visits. If every sheet is hidden, the first sheet
        // is taken.
        for (std::size_t i = 0; i < workbook.sheets.size() && !asking; ++i) {
            if (workbook.hidden[i]) {
                continue;
            }
            shown = shown.value_or(i);
            if (QuestionsIn(workbook.sheets[i]) > 0) {
                asking = i;
            }
        }
        chosen = asking.value_or(shown.value_or(0));
        // The note is added only when there was a choice to make, i.e. more than one sheet.
        if (workbook.sheets.size() > 1) {
            notes.push_back(Fill(Tr("Converter",
                                    "the questions are taken from the sheet \"%1\" "
                                    "(--sheet chooses another of %2)"),
                                 {workbook.sheets[chosen].name, SheetList(workbook.sheets)}));
        }
    }
    SheetResult result;
    // The chosen sheet is moved out of the workbook, which is not used afterwards.
    result.table = std::move(workbook.sheets[chosen]);
    result.table.layout =
        ods ? Fill(Tr("Converter", "OpenDocument spreadsheet, sheet \"%1\""), {result.table.name})
            : Fill(Tr("Converter", "Excel workbook, sheet \"%1\", numbers as on a %2 desktop"),
                   {result.table.name, options.locale.name});
    // The sheet-choice note goes before the table's own notes.
    result.table.notes.insert(result.table.notes.begin(), notes.begin(), notes.end());
    return result;
}

}  // namespace verakel
