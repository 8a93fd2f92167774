// Workbooks as the programs of schools and the web write them (made by
// make-sheets.py with xlsxwriter, openpyxl, Gnumeric and LibreOffice): each
// cell as the spreadsheet program shows it on the desktop the tools run
// on, what cannot be read named.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#include "import_export.h"
#include "number_format.h"
#include "question_bank.h"
#include "spreadsheet.h"
#include "temp_dir.h"

namespace verakel {
namespace {

// The report of a conversion, and the questions that came over as
// "question: A | B | C | D -> answer".
struct Converted {
    // The report's lines, searched by Says for a part of a line.
    std::vector<std::string> lines;
    // Each admitted question in the bank's order, as one text in the form above, compared whole
    // with the rows' expectations.
    std::vector<std::string> questions;
    // Starts at -1 so that a Converted never filled from a report is told apart from the statuses
    // 0, 1 and 2 the rows expect.
    int status = -1;
};

Converted Convert(const std::string& name) {
    // The temporary folder lasts until this call returns, after the bank has been read back from
    // it.
    testing::TempDir folder;
    ImportOptions options;
    options.templateFolder = VERAKEL_TEMPLATE;
    // ImportQuiz writes the quiz into the temporary folder and returns its report; the sheet's
    // path is VERAKEL_SHEETS joined with the file name.
    const ConvertReport report =
        ImportQuiz(std::string(VERAKEL_SHEETS) + "/" + name, folder.File("quiz"), options);
    Converted converted{report.lines, {}, report.status};
    // Status 2 is what the unreadable Gnumeric file expects; then no bank is loaded and questions
    // stays empty, so only the report and the status are checked for that row.
    if (report.status == 2) {
        return converted;
    }
    QuestionBank bank;
    LoadQuestionBank(QuizFolder(folder.File("quiz")), bank);
    // Records are numbered from 1 to QuestionCount inclusive.
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        const QuestionRecord& r = bank.Record(n);
        converted.questions.push_back(r.Question + ": " + r.ChoiceA + " | " + r.ChoiceB + " | " +
                                      r.ChoiceC + " | " + r.ChoiceD + " -> " + r.CorrectAnswer);
    }
    return converted;
}

// True when any line contains part. An empty part is found in every line, so a row whose says is
// "" passes only when the report has at least one line.
bool Says(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(), [&part](const std::string& line) {
        return line.find(part) != std::string::npos;
    });
}

// The desktop the converter runs on, for one test: LANG as given, the
// other locale variables unset; gone at the end.
class Desktop {
  public:
    // Each of the three variables is saved and unset before LANG is set, since LC_ALL and
    // LC_NUMERIC would otherwise win over LANG; a null lang leaves no locale variable set at all.
    explicit Desktop(const char* lang) {
        for (const char* name : {"LANG", "LC_ALL", "LC_NUMERIC"}) {
            const char* value = std::getenv(name);
            saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        if (lang != nullptr) {
            setenv("LANG", lang, 1);
        }
    }
    // Restores each variable to its saved value, or unsets it when it had none, so no row's
    // desktop reaches the next row or test.
    ~Desktop() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                setenv(name, value->c_str(), 1);
            } else {
                unsetenv(name);
            }
        }
    }

  private:
    // The names are string literals, so the pointers stay valid until the destructor uses them.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST(TeacherSheets, ComeOverAsTheirProgramShowsThem) {
    const struct {
        const char* file;
        const char* lang;                    // the desktop's LANG
        std::vector<std::string> questions;  // some of them, whole
        const char* says;                    // part of a line of the report, or ""
        int status;
    } rows[] = {
        {"escapes.xlsx",
         "de_DE.UTF-8",
         {"Welche Taste?: Tab\tTaste | Enter | Esc | _x0041_ -> _x0041_"},
         "line breaks",
         0},
        {"iso-dates-formulas.xlsx",
         "de_DE.UTF-8",
         {"Wann fiel die Mauer?: 09.11.1989 | 03.10.1990 | 13.08.1961 | 23.05.1949 -> 09.11.1989",
          "Wann beginnt die Pause?: 09:35 | 10:15 | 11:00 | 12:00 -> 09:35"},
         "B4",
         1},
        {"iso-dates-formulas.xlsx",
         "en_US.UTF-8",
         {"Wann fiel die Mauer?: 09.11.1989 | 03.10.1990 | 13.08.1961 | 23.05.1949 -> 09.11.1989"},
         "formula",
         1},
        {"gnumeric.ods",
         "de_DE.UTF-8",
         {"Half of 7?: 3,5 | 3 | 4 | 2,5 -> 3,5",
          "A quarter?: 25,00% | 50,00% | 75,00% | 100,00% -> 25,00%",
          "Is the Earth round?: WAHR | FALSCH | Maybe | Never -> WAHR"},
         "",
         0},
        {"gnumeric.ods",
         "fr_FR.UTF-8",
         {"Is the Earth round?: VRAI | FAUX | Maybe | Never -> VRAI"},
         "",
         0},
        {"gnumeric.ods", "C.UTF-8", {"Half of 7?: 3.5 | 3 | 4 | 2.5 -> 3.5"}, "", 0},
        {"gnumeric.xlsx",
         "es_ES.UTF-8",
         {"Half of 7?: 3,5 | 3 | 4 | 2,5 -> 3,5",
          "Is the Earth round?: VERDADERO | FALSO | Maybe | Never -> VERDADERO"},
         "",
         0},
        {"gnumeric.xlsx",
         "it_IT.UTF-8",
         {"A quarter?: 25,00% | 50,00% | 75,00% | 100,00% -> 25,00%"},
         "",
         0},
        {"gnumeric.gnumeric", "de_DE.UTF-8", {}, "Gnumeric", 2},
        {"instructions-first.xlsx",
         "de_DE.UTF-8",
         {"Wie viel ist 5 + 5?: 10 | 11 | 12 | 13 -> 10"},
         "Quiz",
         0},
        {"hidden-answer.xlsx",
         "en_GB.UTF-8",
         {"Which is a planet?: Moon | Sun | Mars | Sirius -> Mars"},
         "hidden",
         0},
        {"hidden-answer.ods",
         "en_GB.UTF-8",
         {"Which is a mammal?: Shark | Whale | Trout | Carp -> Whale"},
         "hidden",
         0},
        {"swedish-header.xlsx",
         "de_DE.UTF-8",
         {"Hur många ben har en spindel?: 6 | 8 | 10 | 12 -> 8"},
         "Rätt svar",
         0},
        {"japanese-header.csv",
         "de_DE.UTF-8",
         {"日本の首都は?: 大阪 | 東京 | 京都 | 札幌 -> 東京"},
         "正解",
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.file) + " on " + row.lang);
        // Made before Convert so the converter sees this row's LANG, and destroyed at the end of
        // each pass, before the next row sets its own.
        const Desktop desktop(row.lang);
        const Converted converted = Convert(row.file);
        // Only the listed questions must appear; any others the file holds are not checked.
        for (const std::string& question : row.questions) {
            EXPECT_NE(std::find(converted.questions.begin(), converted.questions.end(), question),
                      converted.questions.end())
                << question;
        }
        // A row whose says is "" still needs a report with at least one line, as Says explains.
        EXPECT_TRUE(Says(converted.lines, row.says)) << row.says;
        EXPECT_EQ(converted.status, row.status);
    }
}

// Numbers, dates, times, percents and truth values on each desktop, the C
// locale and none among them: what a spreadsheet program there shows.
TEST(TeacherSheets, EveryDesktopShowsNumbersAsItsSpreadsheets) {
    const struct {
        const char* lang;
        const char* date;     // 1989-11-09 under dd/mm/yyyy
        const char* percent;  // 0.25 under the built-in 0%
        const char* decimal;  // 3.5 as General
        const char* truth;
    } rows[] = {
        {nullptr, "09/11/1989", "25%", "3.5", "TRUE"},
        {"C.UTF-8", "09/11/1989", "25%", "3.5", "TRUE"},
        {"POSIX", "09/11/1989", "25%", "3.5", "TRUE"},
        {"en_US.UTF-8", "09/11/1989", "25%", "3.5", "TRUE"},
        {"de_DE.UTF-8", "09.11.1989", "25%", "3,5", "WAHR"},
        {"fr_FR.UTF-8", "09/11/1989", "25%", "3,5", "VRAI"},
        {"es_ES.UTF-8", "09/11/1989", "25%", "3,5", "VERDADERO"},
        {"it_IT.UTF-8", "09/11/1989", "25%", "3,5", "VERO"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.lang ? row.lang : "no LANG");
        const Desktop desktop(row.lang);
        // Read while the Desktop is in force, so it reflects this row's LANG; no LANG, C.UTF-8 and
        // POSIX all expect the English forms.
        const NumberLocale locale = DesktopNumberLocale();
        EXPECT_EQ(FormatNumber(32821, "dd/mm/yyyy", locale), row.date);
        // Built-in format 9 is the percent format, which every row expects as "25%" with no blank
        // before the sign.
        EXPECT_EQ(FormatNumber(0.25, BuiltInNumberFormat(9, locale), locale), row.percent);
        EXPECT_EQ(GeneralNumber(3.5, locale), row.decimal);
        EXPECT_EQ(locale.trueWord, row.truth);
    }
}

}  // namespace
}  // namespace verakel
