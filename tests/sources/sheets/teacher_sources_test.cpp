// Quizzes as teachers make them in spreadsheets: a German class's workbook
// (made by openpyxl and LibreOffice: see make-exports.py), tables with
// their columns named in other languages, and answers written every way.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <clocale>
#include <fstream>
#include <map>
#include <sstream>

#include "admitted_words.h"
#include "answer_rule.h"
#include "number_format.h"
#include "spreadsheet.h"
#include "table_source.h"

namespace verakel {
namespace {

// Reads the whole export from VERAKEL_EXPORTS as raw bytes; binary mode keeps the workbook's bytes
// unchanged. A file that cannot be opened inserts nothing, so the result is then empty.
std::string Bytes(const std::string& name) {
    std::ifstream in(std::string(VERAKEL_EXPORTS) + "/" + name, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

using testing::Has;
using testing::NotesOf;
using testing::Shown;

// The workbook's questions, read as the sheet shows them on each desktop.
// The workbook's questions, read as the sheet shows them on each desktop.
TEST(TeacherSources, AWorkbookReadsAsTheSheetShowsIt) {
    // Each row names a file, the locale name handed to NumberLocaleNamed, and questions that must
    // appear among the shown texts.
    const struct {
        const char* file;
        const char* locale;
        std::vector<std::string> shown;  // some of the questions, whole
    } rows[] = {
        {"klasse-7b.xlsx",
         "de_DE",
         {"Wann war der Sturm auf die Bastille?: 14.07.1789 | 04.07.1776 | 09.11.1989 | "
          "03.10.1990 -> 14.07.1789",
          // The built-in percent format: no blank before "%" in any language.
          "Wie viel Prozent ist die H\xC3\xA4lfte?: 25% | 50% | 75% | 100% -> 50%",
          "Was ist 7 : 2?: 3,5 | 3 | 4 | 2,5 -> 3,5",
          "Ein Drittel, gerundet?: 0,33 | 0,50 | 0,25 | 0,20 -> 0,33",
          "Wann beginnt die gro\xC3\x9F"
          "e Pause?: 10:15 | 10:30 | 11:00 | 12:00 -> 10:15",
          "Ist die Erde rund?: WAHR | FALSCH | Vielleicht | Nie -> WAHR",
          "Drei Viertel als Bruch?: 3/4 | 1/2 | 1 1/4 | 1/5 -> 3/4",
          "Was kostet das Heft?: 1.234,50 \xE2\x82\xAC | 2,50 \xE2\x82\xAC | 10,00 \xE2\x82\xAC | "
          "0,99 \xE2\x82\xAC -> 1.234,50 \xE2\x82\xAC"}},
        {"klasse-7b.xlsx",
         "en_US",
         {"Was ist 7 : 2?: 3.5 | 3 | 4 | 2.5 -> 3.5",
          "Ist die Erde rund?: TRUE | FALSE | Vielleicht | Nie -> TRUE"}},
        // LibreOffice wrote the texts the sheet showed it.
        {"klasse-7b.ods",
         "de_DE",
         {"Wann war der Sturm auf die Bastille?: 14.07.1789 | 04.07.1776 | 09.11.1989 | "
          "03.10.1990 -> 14.07.1789",
          "Welches Tier ist das?: Katze | Hund | Maus | Pferd -> Hund"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.file) + " on " + row.locale);
        SheetOptions options;
        // The locale comes from its name alone here, not from the environment as with
        // DesktopNumberLocale.
        options.locale = NumberLocaleNamed(row.locale);
        // ReadSpreadsheet takes the file's bytes; the same call serves the .xlsx and the .ods
        // rows.
        const SheetResult sheet = ReadSpreadsheet(Bytes(row.file), options);
        ASSERT_EQ(sheet.error, "");
        // No sheet is chosen in options, yet the sheet named "Fragen" is read, not the first
        // sheet.
        EXPECT_EQ(sheet.table.name, "Fragen");  // the first sheet holds instructions
        // The path each row takes: the table becomes the questions read from it, Admit sorts them
        // into admitted and skipped, and Shown turns the admitted ones into the same text form as
        // the expectations.
        const SourceQuiz read = QuestionsOfTable(sheet.table);
        const Admission admitted = Admit(read);
        const std::vector<std::string> shown = Shown(admitted);
        // Only the listed texts must be present; the count below bounds the rest.
        for (const std::string& expected : row.shown) {
            EXPECT_NE(std::find(shown.begin(), shown.end(), expected), shown.end()) << expected;
        }
        // Eleven of the thirteen: one row is hidden, one shows a failed formula.
        EXPECT_EQ(admitted.questions.size(), 11u);
        ASSERT_EQ(admitted.skipped.size(), 1u);
        // line is the sheet's row, matching C10 in the reason, while number counts questions, so
        // the two differ for the same entry.
        EXPECT_EQ(admitted.skipped[0].line, 10);
        EXPECT_EQ(admitted.skipped[0].number, 7);
        EXPECT_NE(admitted.skipped[0].why.find("C10 shows #DIV/0!"), std::string::npos);
        EXPECT_FALSE(Has(shown, "ALT"));
        // The notes come from both the reading and the admission; each expected text below is only
        // part of one note.
        const std::vector<std::string> notes = NotesOf(read, admitted);
        for (const char* note : {"hidden in the sheet, left out: row 9", "left out: column J",
                                 "\"Punkte\"", "row 1 comes before",
                                 "line 11, question 8: its picture is the "
                                 "one pasted"}) {
            EXPECT_TRUE(Has(notes, note)) << note;
        }
        // Finds the question with a pasted picture by its exact text.
        const auto animal = std::find_if(
            admitted.questions.begin(), admitted.questions.end(),
            [](const AdmittedQuestion& q) { return q.record.Question == "Welches Tier ist das?"; });
        ASSERT_NE(animal, admitted.questions.end());
        // Bytes 1 to 3 of a PNG file's signature spell PNG, so this checks that the picture's own
        // bytes came through.
        EXPECT_EQ(animal->pictureData->substr(1, 3), "PNG");
    }
    // Another sheet by name or number; one that is not there is named with those that are.
    SheetOptions first;
    // Sheets are numbered from 1: "1" is the first sheet, the instructions.
    first.sheet = "1";
    EXPECT_EQ(ReadSpreadsheet(Bytes("klasse-7b.xlsx"), first).table.name, "Anleitung");
    // A name given in lower case still finds "Anleitung", here in the .ods.
    first.sheet = "anleitung";
    EXPECT_EQ(ReadSpreadsheet(Bytes("klasse-7b.ods"), first).table.name, "Anleitung");
    // No sheet has this name: the error names the sheets that are there with their numbers, such
    // as 2 "Fragen".
    first.sheet = "Antworten";
    EXPECT_NE(ReadSpreadsheet(Bytes("klasse-7b.xlsx"), first).error.find("2 \"Fragen\""),
              std::string::npos);
    // Excel 97-2003, through its own reader: its texts and numbers, with a
    // note on what that format does not tell here.
    SheetOptions german;
    german.locale = NumberLocaleNamed("de_DE");
    // The old format is read from a path by its own reader, not from bytes.
    const SheetResult old =
        ReadOldExcelSpreadsheet(std::string(VERAKEL_EXPORTS) + "/klasse-7b.xls", german);
    ASSERT_EQ(old.error, "");
    EXPECT_EQ(old.table.name, "Fragen");
    const Admission oldAdmitted = Admit(QuestionsOfTable(old.table));
    const std::vector<std::string> oldShown = Shown(oldAdmitted);
    for (const char* expected :
         {"Was ist 7 : 2?: 3,5 | 3 | 4 | 2,5 -> 3,5",
          "Wann beginnt die gro\xC3\x9F"
          "e Pause?: 10:15 | 10:30 | 11:00 | 12:00 -> 10:15",
          "Hauptstadt von Italien?: Rom | Mailand | Neapel | Turin -> Rom"}) {
        EXPECT_NE(std::find(oldShown.begin(), oldShown.end(), expected), oldShown.end())
            << expected;
    }
    // The note on truth values is found in the table's own notes, not in those of the admission.
    EXPECT_TRUE(Has(old.table.notes, "truth values"));
}

// Numbers, dates and truth values as the spreadsheet program shows them on
// six desktops, each read with the desktop's C locale in force as well, as
// a program started in that language has it (a decimal comma there must
// never be written twice).
TEST(TeacherSources, NumbersShowAsOnEachDesktop) {
    // This order is the order of each row's shown list and of truth below.
    const std::vector<std::string> locales = {"en_US", "en_GB", "de_DE", "fr_FR", "es_ES", "it_IT"};
    // The French grouping sign in the rows below is this no-break space, not a plain blank.
    const std::string nbsp = "\xC2\xA0";
    const struct {
        double value;
        // "#" and one or two digits stands for a built-in format number, resolved per locale in
        // the loop below.
        std::string code;                // a built-in format's number as "#9"
        std::vector<std::string> shown;  // in the order of locales
    } rows[] = {
        {0.125, "0.0%", {"12.5%", "12.5%", "12,5%", "12,5%", "12,5%", "12,5%"}},
        {0.5, "#9", {"50%", "50%", "50%", "50%", "50%", "50%"}},
        {3.14159, "0.00", {"3.14", "3.14", "3,14", "3,14", "3,14", "3,14"}},
        {1234.5,
         "#,##0.00",
         {"1,234.50", "1,234.50", "1.234,50", "1" + nbsp + "234,50", "1.234,50", "1.234,50"}},
        {2.5,
         "#,##0.00 [$\xE2\x82\xAC-407]",
         {"2.50 \xE2\x82\xAC", "2.50 \xE2\x82\xAC", "2,50 \xE2\x82\xAC", "2,50 \xE2\x82\xAC",
          "2,50 \xE2\x82\xAC", "2,50 \xE2\x82\xAC"}},
        {12345,
         "0.00E+00",
         {"1.23E+04", "1.23E+04", "1,23E+04", "1,23E+04", "1,23E+04", "1,23E+04"}},
        {32821,
         "dd/mm/yy",
         {"09/11/89", "09/11/89", "09.11.89", "09/11/89", "09/11/89", "09/11/89"}},
        {32821,
         "\"am \"dd\\/mm",
         {"am 09/11", "am 09/11", "am 09/11", "am 09/11", "am 09/11", "am 09/11"}},
        {32821,
         "d mmmm yyyy",
         {"9 November 1989", "9 November 1989", "9 November 1989", "9 novembre 1989",
          "9 noviembre 1989", "9 novembre 1989"}},
        {32821,
         "#14",
         {"11/9/1989", "09/11/1989", "09.11.1989", "09/11/1989", "09/11/1989", "09/11/1989"}},
        {32821.5,
         "d/m/yyyy h:mm",
         {"9/11/1989 12:00", "9/11/1989 12:00", "9.11.1989 12:00", "9/11/1989 12:00",
          "9/11/1989 12:00", "9/11/1989 12:00"}},
        {32821,
         "ddd d mmm",
         {"Thu 9 Nov", "Thu 9 Nov", "Do 9 Nov", "jeu. 9 nov.", "jue 9 nov", "gio 9 nov"}},
        {0.427083333333333, "hh:mm", {"10:15", "10:15", "10:15", "10:15", "10:15", "10:15"}},
        {-1.5, "0.00;-0.00", {"-1.50", "-1.50", "-1,50", "-1,50", "-1,50", "-1,50"}},
        {12345.678,
         "#,##0.0",
         {"12,345.7", "12,345.7", "12.345,7", "12" + nbsp + "345,7", "12.345,7", "12.345,7"}},
        {0.333333333333333,
         "General",
         {"0.333333333", "0.333333333", "0,333333333", "0,333333333", "0,333333333",
          "0,333333333"}},
    };
    const std::vector<std::string> truth = {"TRUE", "TRUE", "WAHR", "VRAI", "VERDADERO", "VERO"};
    // Each locale runs every row, so one missing locale stops the test before the later ones.
    for (std::size_t l = 0; l < locales.size(); ++l) {
        SCOPED_TRACE(locales[l]);
        // The process's C locale is switched to the desktop's too, and FormatNumber must still
        // give each text once; the assertion stops the test when the system lacks the locale.
        ASSERT_NE(std::setlocale(LC_ALL, (locales[l] + ".UTF-8").c_str()), nullptr)
            << "the locale is not installed: tools/install-deps.sh makes it";
        const NumberLocale locale = NumberLocaleNamed(locales[l]);
        for (const auto& row : rows) {
            // Only short codes such as "#9" or "#14" are built-in numbers; "#,##0.00" is longer
            // and passes as written. For example "#14" becomes BuiltInNumberFormat(14, locale),
            // shown as 11/9/1989 on en_US and 09.11.1989 on de_DE. A two- or three-character code
            // starting with "#" whose rest std::stoi cannot read as a number makes it throw.
            const std::string code =
                row.code[0] == '#' && row.code.size() <= 3 && row.code != "#"
                    ? BuiltInNumberFormat(std::stoi(row.code.substr(1)), locale)
                    : row.code;
            EXPECT_EQ(FormatNumber(row.value, code, locale), row.shown[l]) << row.code;
        }
        EXPECT_EQ(locale.trueWord, truth[l]);
    }
    // Puts the C locale back so that later tests in the process print numbers as before.
    std::setlocale(LC_ALL, "C");
}

// Tables whose columns are named in the teacher's language, or not at all.
TEST(TeacherSources, ColumnsAreTakenByTheirNames) {
    const struct {
        const char* name;
        std::string csv;
        std::vector<std::string> shown;
        std::vector<int> skippedLines;
        const char* note;
    } rows[] = {
        {"French, the answer column first",
         "R\xC3\xA9ponse;Question;Choix A;Choix B;Choix C;Choix D\r\nB;Capitale "
         "?;Lyon;Paris;Nice;Metz\r\n",
         {"Capitale ?: Lyon | Paris | Nice | Metz -> Paris"},
         {},
         "row 1 names the columns"},
        {"Spanish under a title, with feedback",
         "Examen\r\nPregunta,Opci\xC3\xB3n A,Opci\xC3\xB3n B,Opci\xC3\xB3n C,Opci\xC3\xB3n D,"
         "Respuesta correcta,Comentario\r\n\xC2\xBF"
         "Capital?,Roma,Madrid,Lima,Quito,Madrid,bien\r\n",
         {"\xC2\xBF"
          "Capital?: Roma | Madrid | Lima | Quito -> Madrid"},
         {},
         "left out: column \"Comentario\""},
        {"Polish, a number column and points",
         "Nr,Pytanie,A,B,C,D,Poprawna odpowied\xC5\xBA,Punkty\r\n1,Stolica?,Krak\xC3\xB3w,Warszawa,"
         "Gda\xC5\x84sk,\xC5\x81\xC3\xB3"
         "d\xC5\xBA,B,2\r\n",
         {"Stolica?: Krak\xC3\xB3w | Warszawa | Gda\xC5\x84sk | \xC5\x81\xC3\xB3"
          "d\xC5\xBA -> Warszawa"},
         {},
         "\"Punkty\""},
        {"no header, a running number first",
         "1,Q one?,a,b,c,d,a\r\n2,Q two?,a,b,c,d,b\r\n3,Q three?,a,b,c,d,c\r\n",
         {"Q one?: a | b | c | d -> a", "Q two?: a | b | c | d -> b",
          "Q three?: a | b | c | d -> c"},
         {},
         "running numbers"},
        {"a formula's error in a CSV export",
         "Question,A,B,C,D,Answer\r\nQ1?,#N/A,b,c,d,b\r\nQ2?,a,b,c,d,Err:502\r\nQ3?,a,b,c,d,c\r\n",
         {"Q3?: a | b | c | d -> c"},
         {2, 3},
         "names the columns"},
        {"keys as teachers write them, row by row",
         "Question,A,B,C,D,Answer\r\nQ1?,a1,b1,c1,d1,c)\r\nQ2?,a2,b2,c2,d2,(A)\r\nQ3?,a3,b3,c3,d3,"
         "d.\r\n"
         "Q4?,a4,b4,c4,d4,Antwort B\r\nQ5?,a5,b5,c5,d5,b4\r\nQ6?,Paris,Lyon,Nice,Metz,paris\r\n",
         {"Q1?: a1 | b1 | c1 | d1 -> c1", "Q2?: a2 | b2 | c2 | d2 -> a2",
          "Q3?: a3 | b3 | c3 | d3 -> d3", "Q4?: a4 | b4 | c4 | d4 -> b4",
          "Q6?: Paris | Lyon | Nice | Metz -> Paris"},
         {6},
         "line 7, question 6: the right answer \"paris\" is taken as choice A"},
        {"the plain English header, numbers in its last column",
         "Question,A,B,C,D,Right\r\nQ1?,a,b,c,d,2\r\nQ2?,a,b,c,d,4\r\n",
         {"Q1?: a | b | c | d -> b", "Q2?: a | b | c | d -> d"},
         {},
         "numbers 1 to 4"},
        {"Italian and Dutch names of the right answer",
         "Domanda;A;B;C;D;Risposta esatta\r\nQ1?;a;b;c;d;C\r\n",
         {"Q1?: a | b | c | d -> c"},
         {},
         "letters A to D"},
        {"an answer column by what it holds",
         "Vraag,A,B,C,D,Controle,Punten\r\nQ1?,a,b,c,d,B,2\r\nQ2?,x,y,z,w,w,1\r\n",
         {"Q1?: a | b | c | d -> b", "Q2?: x | y | z | w -> w"},
         {},
         "column F (\"Controle\") is taken as the right answer"},
        {"two header rows, the choices under a merged cell",
         "Frage;Antwortm\xC3\xB6glichkeiten;;;;Richtig\r\n;A;B;C;D;\r\nQ1?;a;b;c;d;a\r\n",
         {"Q1?: a | b | c | d -> a"},
         {},
         "rows 1 and 2 name the columns"},
        {"a title, a blank row and a merged header",
         "Geschichte 7b;;;;;\r\n;;;;;\r\nFrage;Antworten;;;;L\xC3\xB6sung\r\n;A;B;C;D;\r\n"
         "Q1?;a;b;c;d;D\r\n",
         {"Q1?: a | b | c | d -> d"},
         {},
         "row 1 comes before"},
        {"a key column decides a key that is also a choice",
         "Question,A,B,C,D,Answer\r\nQ1?,1,2,3,4,2\r\nQ2?,x,y,z,w,3\r\nQ3?,p,q,r,s,4\r\n",
         {"Q1?: 1 | 2 | 3 | 4 -> 2", "Q2?: x | y | z | w -> z", "Q3?: p | q | r | s -> s"},
         {},
         "numbers 1 to 4"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // ReadDelimited is given no separator, while the rows use both ';' and ','.
        const SourceQuiz read = QuestionsOfTable(ReadDelimited(row.csv));
        const Admission admitted = Admit(read);
        // The whole list is compared, so every admitted question and their order count, not just
        // some of them.
        EXPECT_EQ(Shown(admitted), row.shown);
        std::vector<int> lines;
        for (const Skipped& skip : admitted.skipped) {
            lines.push_back(skip.line);
        }
        EXPECT_EQ(lines, row.skippedLines);
        EXPECT_TRUE(Has(NotesOf(read, admitted), row.note)) << row.note;
        // A header row is never a skipped question.
        EXPECT_FALSE(Has(Shown(admitted), "Question:"));
    }
}

// The one rule of answers, as the converter, the checker and the maker read
// them.
TEST(TeacherSources, AnAnswerIsReadAsTheTeacherMeantIt) {
    using How = AnswerReading::How;
    // Four choices, so the keys A to D and the numbers 1 to 4 both map to indices 0 to 3.
    const std::vector<std::string> planets = {"Venus", "Merkur", "Mars", "Erde"};
    // choice is the 0-based index of the choice meant, or -1 when how is None; "3" and "die 3"
    // both give index 2, the third choice.
    const struct {
        const char* answer;
        std::vector<std::string> choices;
        How how;
        int choice;
    } rows[] = {
        {"Mars", planets, How::Text, 2},
        {" Mars ", planets, How::Text, 2},
        {"c)", planets, How::Key, 2},
        {"(A)", planets, How::Key, 0},
        {"d.", planets, How::Key, 3},
        {"B)", planets, How::Key, 1},
        {"Antwort B", planets, How::Key, 1},
        {"Answer: d", planets, How::Key, 3},
        {"R\xC3\xA9ponse C", planets, How::Key, 2},
        {"3", planets, How::Key, 2},
        {"merkur ", planets, How::Loose, 1},
        {"ERDE", planets, How::Loose, 3},
        {"100\xC2\xA0"
         "000 m",
         {"10 m", "100 000 m", "1 m", "0 m"},
         How::Loose,
         1},
        {"Cafe\xCC\x81", {"Tee", "Caf\xC3\xA9", "Wasser", "Saft"}, How::Loose, 1},
        {"Risposta esatta: C", planets, How::Key, 2},
        {"richtig ist C", planets, How::Sentence, 2},
        {"the answer is b", planets, How::Sentence, 1},
        {"c est la bonne", planets, How::Sentence, 2},
        {"C\xE2\x80\x99"
         "est B",
         planets, How::Sentence, 1},
        {"die 3", planets, How::Sentence, 2},
        {"A oder B", planets, How::None, -1},
        {"Seite 12, Antwort B", planets, How::None, -1},
        {"paris", {"Paris", "PARIS", "Lyon", "Nice"}, How::None, -1},
        {"E", planets, How::None, -1},
        {"Jupiter", planets, How::None, -1},
    };
    for (const auto& row : rows) {
        // Each answer is read against its own row's choices, not against planets alone.
        const AnswerReading reading = ReadAnswer(row.answer, row.choices);
        EXPECT_EQ(reading.how, row.how) << row.answer;
        EXPECT_EQ(reading.choice, row.choice) << row.answer;
    }
    // "paris" matches two choices loosely, indices 0 and 1, which is why the row with those
    // choices reads as None rather than picking one.
    EXPECT_EQ(LooseMatches("paris", {"Paris", "PARIS", "Lyon", "Nice"}), (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace verakel
