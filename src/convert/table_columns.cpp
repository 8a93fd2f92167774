// The columns of a table of questions: found by the names in its header
// row, in the languages teachers write them in, or by their order.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "answer_keys.h"
#include "report_words.h"
#include "table_source.h"
#include "translate.h"

namespace verakel {

namespace {

// None marks a blank header cell, and Other marks a non-blank cell with no known role.
enum class Role { None, Question, Choice, Answer, Picture, Other };

struct ColumnRole {
    Role role = Role::None;
    // Stays -1 for every other role.
    int choice = -1;  // with Choice: 0 to 3
};

// Column names, as HeaderKey gives them: letter case folded, no blanks or
// punctuation. English, German, French, Spanish, Italian, Dutch, Polish
// and Portuguese.
// Not "Q": a quiz may well ask "Q" with the choices "a" to "d".
constexpr std::array<std::string_view, 26> kQuestionWords = {
    "question", "questions", "questiontext", "frage",     "fragen",    "fragetext", "énoncé",
    "enonce",   "intitulé",  "pregunta",     "preguntas", "enunciado", "domanda",   "domande",
    "quesito",  "vraag",     "vragen",       "pytanie",   "pytania",   "pergunta",  "perguntas",
    "questão",  "questao",   "questões",     "item",      "aufgabe"};
// The empty prefix lets a bare letter or digit such as "C" or "2" name a choice.
constexpr std::array<std::string_view, 33> kChoicePrefixes = {"",
                                                              "choice",
                                                              "option",
                                                              "answer",
                                                              "antwort",
                                                              "antwortmöglichkeit",
                                                              "möglichkeit",
                                                              "auswahl",
                                                              "réponse",
                                                              "reponse",
                                                              "choix",
                                                              "proposition",
                                                              "respuesta",
                                                              "opción",
                                                              "opcion",
                                                              "alternativa",
                                                              "risposta",
                                                              "opzione",
                                                              "scelta",
                                                              "antwoord",
                                                              "keuze",
                                                              "optie",
                                                              "mogelijkheid",
                                                              "odpowiedź",
                                                              "odpowiedz",
                                                              "wariant",
                                                              "opcja",
                                                              "resposta",
                                                              "opção",
                                                              "opcao",
                                                              "alternative",
                                                              "distractor",
                                                              "auswahlmöglichkeit"};
// Some words, such as "answer", "antwort" and "réponse", are also choice prefixes. Alone they name
// the answer column, because RoleOfName tests answer words first. With a letter or digit after
// them, as in "answerb", they name a choice.
constexpr std::array<std::string_view, 60> kAnswerWords = {"answer",
                                                           "answers",
                                                           "correct",
                                                           "correctanswer",
                                                           "rightanswer",
                                                           "solution",
                                                           "key",
                                                           "answerkey",
                                                           "antwort",
                                                           "lösung",
                                                           "losung",
                                                           "richtig",
                                                           "richtigeantwort",
                                                           "korrekteantwort",
                                                           "korrekt",
                                                           "richtigeantworten",
                                                           "réponse",
                                                           "reponse",
                                                           "bonneréponse",
                                                           "bonnereponse",
                                                           "réponsecorrecte",
                                                           "reponsecorrecte",
                                                           "bonne",
                                                           "correcte",
                                                           "respuesta",
                                                           "respuestacorrecta",
                                                           "solución",
                                                           "solucion",
                                                           "correcta",
                                                           "risposta",
                                                           "rispostacorretta",
                                                           "soluzione",
                                                           "corretta",
                                                           "antwoord",
                                                           "juisteantwoord",
                                                           "correctantwoord",
                                                           "goedantwoord",
                                                           "oplossing",
                                                           "juist",
                                                           "odpowiedź",
                                                           "odpowiedz",
                                                           "poprawnaodpowiedź",
                                                           "prawidłowaodpowiedź",
                                                           "poprawna",
                                                           "prawidłowa",
                                                           "rozwiązanie",
                                                           "klucz",
                                                           "resposta",
                                                           "respostacorreta",
                                                           "respostacerta",
                                                           "solução",
                                                           "solucao",
                                                           "correta",
                                                           "certa",
                                                           "gabarito",
                                                           "rightchoice",
                                                           "correctchoice",
                                                           "correctoption",
                                                           "lösungsbuchstabe",
                                                           "richtigeoption"};
constexpr std::array<std::string_view, 22> kPictureWords = {
    "picture", "image",     "photo",   "pic",      "picturefile", "imagefile",   "bild",    "foto",
    "grafik",  "bilddatei", "imagen",  "immagine", "figura",      "afbeelding",  "plaatje", "obraz",
    "zdjęcie", "obrazek",   "rysunek", "imagem",   "fotografia",  "illustration"};

// A linear search; it takes any of the word arrays above.
bool OneOf(std::string_view key, const auto& words) {
    return std::find(words.begin(), words.end(), key) != words.end();
}

// A cell as a column name: folded as answers are compared loosely, without
// the punctuation column names carry ("No.", "Answer:", "Bild (Datei)").
std::string HeaderKey(std::string_view cell) {
    constexpr std::size_t kLongestName = 64;
    // Over-long cells give an empty key, so a long question text in a data row can never name a
    // column.
    if (cell.size() > kLongestName) {
        return {};
    }
    const std::string loose = LooseAnswerText(cell);
    std::string key;
    for (const char c : loose) {
        // Punctuation is dropped one byte at a time, so "Answer:" keys like "Answer".
        if (std::string_view(".:*()[]-_/?!'\"#°").find(c) == std::string_view::npos) {
            key += c;
        }
    }
    // "nº", "n°": the ordinal signs are two bytes.
    for (const std::string_view sign : {"\xC2\xBA", "\xC2\xB0"}) {
        // Removes every occurrence of each sign, not just the first.
        for (std::size_t at; (at = key.find(sign)) != std::string::npos;) {
            key.erase(at, sign.size());
        }
    }
    return key;
}

ColumnRole RoleOfName(std::string_view cell) {
    const std::string key = HeaderKey(cell);
    if (key.empty()) {
        // An empty key from a blank cell is None, and blank columns can later stand for choices.
        // An empty key from a non-blank cell (all punctuation, or too long) is Other.
        return {Trimmed(cell).empty() ? Role::None : Role::Other, -1};  // "#", "No."
    }
    // Question, answer and picture words are tested before the choice pattern.
    if (OneOf(key, kQuestionWords)) {
        return {Role::Question, -1};
    }
    if (OneOf(key, kAnswerWords)) {
        return {Role::Answer, -1};
    }
    if (OneOf(key, kPictureWords)) {
        return {Role::Picture, -1};
    }
    // A choice: a prefix, then its letter or number ("Antwort B", "Option 2", "C").
    const char last = key.back();
    // a to d and 1 to 4 both map to 0 to 3. For example, "Antwort B" keys as "antwortb": the
    // prefix "antwort" is listed, so it is choice 1. "Option 2" becomes "option2" and is also
    // choice 1. "C" has the empty prefix and is choice 2.
    const int place = last >= 'a' && last <= 'd'   ? last - 'a'
                      : last >= '1' && last <= '4' ? last - '1'
                                                   : -1;
    if (place >= 0 && OneOf(std::string_view(key).substr(0, key.size() - 1), kChoicePrefixes)) {
        return {Role::Choice, place};
    }
    return {Role::Other, -1};
}

// Where each part of a question stands in a row.
struct Columns {
    // These defaults are the layout without a header: the question in A, choices in B to E, the
    // answer in F and a picture in G.
    std::size_t question = 0;
    std::array<std::size_t, 4> choices = {1, 2, 3, 4};
    std::optional<std::size_t> answer = 5;
    std::optional<std::size_t> picture = 6;
    bool named = false;  // by a header row
};

// The columns a header row names; nothing when it is no header.
std::optional<Columns> ColumnsNamed(const std::vector<std::string>& cells,
                                    std::vector<std::string>& leftOut) {
    // A row is a header only with a question column and either at least two choice columns or an
    // answer column. For each role, the first column that names it is used.
    std::vector<ColumnRole> roles;
    for (const std::string& cell : cells) {
        roles.push_back(RoleOfName(cell));
    }
    const auto question = std::find_if(
        roles.begin(), roles.end(), [](const ColumnRole& r) { return r.role == Role::Question; });
    const auto choices = std::count_if(roles.begin(), roles.end(),
                                       [](const ColumnRole& r) { return r.role == Role::Choice; });
    const bool answered = std::any_of(roles.begin(), roles.end(),
                                      [](const ColumnRole& r) { return r.role == Role::Answer; });
    if (question == roles.end() || (choices < 2 && !answered)) {
        return std::nullopt;
    }
    Columns columns;
    columns.named = true;
    columns.question = static_cast<std::size_t>(question - roles.begin());
    // A named header without an answer or picture column has none, rather than the fixed defaults
    // 5 and 6.
    columns.answer.reset();
    columns.picture.reset();
    std::array<bool, 4> found{};
    std::vector<std::size_t> unnamed;
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const ColumnRole& role = roles[i];
        // The question column counts as used. A second question-named column falls through to
        // leftOut.
        bool used = i == columns.question;
        if (role.role == Role::Choice && !found[static_cast<std::size_t>(role.choice)]) {
            columns.choices[static_cast<std::size_t>(role.choice)] = i;
            found[static_cast<std::size_t>(role.choice)] = true;
            used = true;
        } else if (role.role == Role::Answer && !columns.answer) {
            columns.answer = i;
            used = true;
        } else if (role.role == Role::Picture && !columns.picture) {
            columns.picture = i;
            used = true;
        } else if (role.role == Role::None && i > columns.question) {
            unnamed.push_back(i);
            used = true;
        }
        // Non-blank cells of no use are reported quoted, such as a second "Answer" cell. Blank
        // columns never are.
        if (!used && !Trimmed(cells[i]).empty()) {
            leftOut.push_back("\"" + Trimmed(cells[i]) + "\"");
        }
    }
    // Choices without a name of their own: the unnamed columns after the
    // question, in order.
    auto next = unnamed.begin();
    // Missing choices take the unnamed columns in order. With "Question", four blank cells, then
    // "Answer", columns 1 to 4 become choices A to D. Too few blank columns means the row is no
    // header.
    for (std::size_t c = 0; c < 4; ++c) {
        if (!found[c]) {
            if (next == unnamed.end()) {
                return std::nullopt;  // not a question table after all
            }
            columns.choices[c] = *next++;
        }
    }
    return columns;
}

// Whether the first column holds running numbers (1, 2, 3 ...) before
// rows of questions, as a sheet without a header often has.
bool LeadingNumbers(const std::vector<const TableRow*>& rows) {
    // Rows shorter than seven cells cannot be a number plus a six-column question, so they are
    // passed over. The first cells must be integers that rise strictly: 1, 3, 7 passes, but 1, 1
    // or "3a" fails. At least two numbered rows are needed.
    std::size_t numbered = 0;
    long previous = 0;
    for (const TableRow* row : rows) {
        if (row->cells.size() < 7) {
            continue;
        }
        const std::string first = Trimmed(row->cells.front());
        char* end = nullptr;
        const long number = std::strtol(first.c_str(), &end, 10);
        if (first.empty() || *end != '\0' || number <= previous) {
            return false;
        }
        previous = number;
        ++numbered;
    }
    return numbered >= 2;
}

// A cell's text shows a formula that failed.
bool ShowsAnError(std::string_view text) {
    // The error texts of English and German spreadsheets, compared exactly and with case.
    static constexpr std::array<std::string_view, 12> kErrors = {
        "#DIV/0!", "#N/A",    "#NAME?", "#NULL!", "#NUM!",  "#REF!",
        "#VALUE!", "#SPILL!", "#CALC!", "#NV",    "#WERT!", "#BEZUG!"};
    const std::string cell = Trimmed(text);
    if (OneOf(std::string_view(cell), kErrors)) {
        return true;
    }
    // Also matches "Err:" followed by exactly three digits, such as "Err:502".
    return cell.size() == 7 && cell.rfind("Err:", 0) == 0 &&
           std::all_of(cell.begin() + 4, cell.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string ColumnLetters(std::size_t column) {
    std::string letters;
    // Bijective base 26: 0 gives "A" and 25 gives "Z". For 26, n = 27 yields 'A', then n = 1
    // yields another 'A', giving "AA".
    for (std::size_t n = column + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters;
}

std::string Cell(const TableRow& row, std::size_t column) {
    // A column past the row's end reads as empty, so short rows never index out of range.
    return column < row.cells.size() ? row.cells[column] : std::string();
}

}  // namespace

// Looser than ColumnsNamed: a question name plus any choice, answer or picture name is enough,
// without checking that four choices can be placed.
bool LooksLikeHeader(const std::vector<std::string>& cells) {
    bool question = false;
    bool other = false;
    for (const std::string& cell : cells) {
        const Role role = RoleOfName(cell).role;
        question = question || role == Role::Question;
        other = other || role == Role::Choice || role == Role::Answer || role == Role::Picture;
    }
    return question && other;
}

SourceQuiz QuestionsOfTable(const Table& table) {
    SourceQuiz quiz;
    quiz.notes = table.notes;
    // Starts from the rows the reader left unread. Questions past kMostSourceQuestions are added
    // to this count below.
    quiz.moreQuestions = table.moreRows;
    // Pointers let the title and header rows be erased without copying rows.
    std::vector<const TableRow*> rows;
    for (const TableRow& row : table.rows) {
        rows.push_back(&row);
    }
    // The header: the first row, or one after a title or a note, that names
    // the columns.
    constexpr std::size_t kRowsBeforeHeader = 10;
    Columns columns;
    // Only the first ten rows are searched, and the first one that names the columns wins.
    for (std::size_t i = 0; i < rows.size() && i < kRowsBeforeHeader; ++i) {
        std::vector<std::string> leftOut;
        if (const std::optional<Columns> named = ColumnsNamed(rows[i]->cells, leftOut)) {
            columns = *named;
            if (i > 0) {
                quiz.notes.push_back(
                    i == 1
                        ? Fill(Tr("Converter", "row %1 comes before the column names: left out"),
                               {std::to_string(rows[0]->line)})
                        : Fill(Tr("Converter",
                                  "rows %1 to %2 come before the column names: left out"),
                               {std::to_string(rows[0]->line), std::to_string(rows[i - 1]->line)}));
            }
            quiz.notes.push_back(Fill(Tr("Converter", "row %1 names the columns: skipped"),
                                      {std::to_string(rows[i]->line)}));
            if (!leftOut.empty()) {
                std::string names;
                for (const std::string& name : leftOut) {
                    names += (names.empty() ? "" : ", ") + name;
                }
                quiz.notes.push_back(
                    Fill(Tr("Converter", "not part of a question, left out: column(s) %1", nullptr,
                            Count(leftOut.size())),
                         {names}));
            }
            // Removes every row up to and including the header, so the loops below see only
            // question rows.
            rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            break;
        }
    }
    // Only a sheet without a header is tested for running numbers. Every default column then moves
    // one to the right.
    if (!columns.named && LeadingNumbers(rows)) {
        quiz.notes.push_back(Tr("Converter", "column A holds running numbers: left out"));
        columns.question = 1;
        columns.choices = {2, 3, 4, 5};
        columns.answer = 6;
        columns.picture = 7;
    }
    // What the answer column holds, for the whole column: the choices'
    // texts, or keys that most rows write the same way.
    std::size_t texts = 0;
    std::size_t letters = 0;
    std::size_t numbers = 0;
    for (const TableRow* row : rows) {
        if (!columns.answer) {
            break;
        }
        std::vector<std::string> choices;
        for (const std::size_t c : columns.choices) {
            choices.push_back(Trimmed(Cell(*row, c)));
        }
        const std::string answer = Trimmed(Cell(*row, *columns.answer));
        if (std::find(choices.begin(), choices.end(), answer) != choices.end()) {
            ++texts;
        } else if (AnswerKey(answer, AnswerKeyKind::Letter)) {
            ++letters;
        } else if (AnswerKey(answer, AnswerKeyKind::Number)) {
            ++numbers;
        }
    }
    std::optional<AnswerKeyKind> keysFirst;
    if (!columns.answer) {
        quiz.notes.push_back(Tr("Converter", "no column names the right answer"));
    } else if (letters > texts && letters >= numbers) {
        keysFirst = AnswerKeyKind::Letter;
        quiz.notes.push_back(Tr("Converter", "the answer column holds letters A to D"));
    } else if (numbers > texts) {
        keysFirst = AnswerKeyKind::Number;
        quiz.notes.push_back(Tr("Converter", "the answer column holds numbers 1 to 4"));
    } else {
        quiz.notes.push_back(Tr("Converter", "the answer column holds the right choice's text"));
    }
    // Without a header, cells before the question column (the running numbers) are not counted. A
    // numbered row of seven cells therefore counts six.
    const std::size_t firstColumn = columns.named ? 0 : columns.question;
    for (const TableRow* row : rows) {
        // A row the reader could not read is skipped with the reader's reason.
        if (!row->broken.empty()) {
            SkipQuestion(quiz, row->line, row->broken);
            continue;
        }
        const std::size_t used = row->cells.size() - std::min(row->cells.size(), firstColumn);
        // Only a sheet without a header has its width checked; a named header allows extra
        // columns.
        if (!columns.named && (used < 6 || used > 7)) {
            SkipQuestion(quiz, row->line,
                         Tr("Converter",
                            "it has %n column(s); a question needs 6: the question, choices A to "
                            "D and the right answer (and a seventh for a picture, if you like); "
                            "or give the sheet a row naming its columns",
                            nullptr, Count(used)));
            continue;
        }
        std::vector<std::size_t> counted = {columns.question};
        counted.insert(counted.end(), columns.choices.begin(), columns.choices.end());
        if (columns.answer) {
            counted.push_back(*columns.answer);
        }
        if (columns.picture) {
            counted.push_back(*columns.picture);
        }
        // A row blank in every counted column is noted by its row number, not skipped as a
        // question.
        if (std::all_of(counted.begin(), counted.end(),
                        [&](std::size_t c) { return Trimmed(Cell(*row, c)).empty(); })) {
            quiz.notes.push_back(
                Fill(Tr("Converter", "row %1 has nothing in the question's columns: left out"),
                     {std::to_string(row->line)}));
            continue;
        }
        std::string failed;  // the cell whose formula failed
        std::size_t failedColumn = 0;
        // Cells are checked in order: question, choices A to D, answer, picture. Only the first
        // failing one is reported. A reader's entry in row->errors comes before the text test, and
        // its text names the cell in the message.
        for (const std::size_t c : counted) {
            if (const auto error = row->errors.find(c); error != row->errors.end()) {
                failed = error->second;
            } else if (ShowsAnError(Cell(*row, c))) {
                failed = ColumnLetters(c) + std::to_string(row->line);
            }
            if (!failed.empty()) {
                failedColumn = c;
                break;
            }
        }
        if (!failed.empty()) {
            SkipQuestion(quiz, row->line,
                         Fill(Tr("Converter",
                                 "cell %1 shows %2, the error of a formula that "
                                 "failed: mend it in the sheet"),
                              {failed, Trimmed(Cell(*row, failedColumn))}));
            continue;
        }
        SourceQuestion question;
        question.line = row->line;
        // The text and choices stay untrimmed here; Admit trims them. Only the picture name is
        // trimmed now.
        question.text = Cell(*row, columns.question);
        for (const std::size_t c : columns.choices) {
            question.choices.push_back(Cell(*row, c));
        }
        if (columns.answer) {
            question.answerGiven = Cell(*row, *columns.answer);
        }
        question.keysFirst = keysFirst;
        if (columns.picture) {
            question.pictureFile = Trimmed(Cell(*row, *columns.picture));
        }
        // A picture pasted into the row is used only when no picture column exists or its cell is
        // blank.
        if (question.pictureFile.empty() && !row->pictureData.empty()) {
            question.pictureFile = row->pictureName;
            question.pictureData = row->pictureData;
            question.notes.push_back(
                Fill(Tr("Converter", "its picture is the one pasted into row %1 of the sheet"),
                     {std::to_string(row->line)}));
        }
        // Questions past kMostSourceQuestions are not kept, only counted.
        if (quiz.questions.size() < static_cast<std::size_t>(kMostSourceQuestions)) {
            quiz.questions.push_back(std::move(question));
        } else {
            ++quiz.moreQuestions;
        }
    }
    return quiz;
}

int QuestionsIn(const Table& table) {
    // Counts what Admit would keep. ReadSpreadsheet uses this to choose a sheet, at the cost of a
    // full read and admission per sheet.
    return static_cast<int>(Admit(QuestionsOfTable(table)).questions.size());
}

}  // namespace verakel
