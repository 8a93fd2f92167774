// The questions of a written test: its layout (test_layout.h) and its
// marks (answer_marks.h) made into the source quiz, with every line of the
// document accounted for: a question's, a choice's, an answer line, the
// key, or a line named as not read.
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <set>

#include "answer_marks.h"
#include "answer_rule.h"
#include "document.h"
#include "document_lines.h"
#include "report_words.h"
#include "table_source.h"
#include "teacher_words.h"
#include "test_layout.h"
#include "translate.h"
#include "utf8_text.h"

namespace verakel {

// The runs are joined with no separator, so a "\n" inside a run stays a line break.
std::string DocumentBlock::Text() const {
    std::string text;
    for (const DocumentRun& run : runs) {
        text += run.text;
    }
    return text;
}

// An empty text adds nothing. Text in the same look as the last run is appended to that run, so as
// long as every run comes through here, neighbouring runs always differ in look. The style's own
// text is ignored; only its look is copied.
void AddRun(DocumentBlock& block, std::string text, const DocumentRun& style) {
    if (text.empty()) {
        return;
    }
    if (!block.runs.empty() && block.runs.back().SameLook(style)) {
        block.runs.back().text += text;
        return;
    }
    DocumentRun run = style;
    run.text = std::move(text);
    block.runs.push_back(std::move(run));
}

namespace {

// Unknown has no name, so MarkWayName gives an empty view for it.
constexpr std::pair<MarkWay, std::string_view> kWayNames[] = {
    {MarkWay::Bold, "bold"},           {MarkWay::Italic, "italic"},
    {MarkWay::Underline, "underline"}, {MarkWay::Highlight, "highlight"},
    {MarkWay::Colour, "colour"},       {MarkWay::Sign, "sign"},
    {MarkWay::AnswerLine, "line"},     {MarkWay::Key, "key"},
    {MarkWay::Letter, "letter"},
};

}  // namespace

std::string_view MarkWayName(MarkWay way) {
    for (const auto& [each, name] : kWayNames) {
        if (each == way) {
            return name;
        }
    }
    return {};
}

MarkWay MarkWayNamed(std::string_view name) {
    for (const auto& [way, each] : kWayNames) {
        if (each == name) {
            return way;
        }
    }
    // The match is exact and case-sensitive. "color" is taken as another spelling of colour, and
    // any other name, including an empty one, gives Unknown.
    return name == "color" ? MarkWay::Colour : MarkWay::Unknown;
}

namespace {

// The tables of a document with a header row (Question, A to D, Answer):
// read as a spreadsheet's rows are, each with the block it stands at.
struct HeaderTables {
    // Each question is paired with the index of its table's first block, so that it can be merged
    // into document order. tables holds the numbers of the tables taken.
    std::vector<std::pair<std::size_t, SourceQuestion>> questions;
    std::set<int> tables;
};

HeaderTables ReadHeaderTables(const std::vector<DocumentBlock>& blocks) {
    HeaderTables found;
    // Runs of consecutive blocks with the same table number make one table; a block outside any
    // table (number -1) makes a run of one and is passed over.
    for (std::size_t first = 0; first < blocks.size();) {
        const int number = blocks[first].table;
        std::size_t end = first + 1;
        while (end < blocks.size() && number >= 0 && blocks[end].table == number) {
            ++end;
        }
        if (number >= 0) {
            Table table;
            for (std::size_t i = first; i < end; ++i) {
                // A row starts wherever the row number changes. i - 1 is only read once rows is
                // non-empty, so i > first there. The row number plus one becomes the row's 1-based
                // line.
                if (table.rows.empty() || blocks[i].row != blocks[i - 1].row) {
                    table.rows.emplace_back();
                    table.rows.back().line = blocks[i].row + 1;
                }
                std::vector<std::string>& cells = table.rows.back().cells;
                // The cells are sized up to this block's cell. Several paragraphs in one cell are
                // joined with a space: "What is" and "2+2?" give "What is 2+2?".
                cells.resize(static_cast<std::size_t>(std::max(blocks[i].cell + 1, 1)));
                cells.back() += (cells.back().empty() ? "" : " ") + blocks[i].Text();
                // A row keeps the last picture found in its cells.
                if (blocks[i].picture) {
                    table.rows.back().pictureData = blocks[i].picture;
                }
            }
            // Only a table whose first row reads as a header is taken; QuestionsOfTable reads its
            // other rows as a spreadsheet's rows are read.
            if (!table.rows.empty() && LooksLikeHeader(table.rows.front().cells)) {
                found.tables.insert(number);
                for (SourceQuestion& question : QuestionsOfTable(table).questions) {
                    found.questions.emplace_back(first, std::move(question));
                }
            }
        }
        first = end;
    }
    return found;
}

// Two choices that say true and false, in any of the teachers' languages.
bool IsTrueOrFalse(const std::vector<ChoiceText>& choices) {
    if (choices.size() != 2) {
        return false;
    }
    const std::string first = FoldedName(Utf8(choices[0].text));
    const std::string second = FoldedName(Utf8(choices[1].text));
    // Both names are folded before the comparison, and the pair may come in either order.
    return (IsTeacherWord(TeacherWord::True, first) && IsTeacherWord(TeacherWord::False, second)) ||
           (IsTeacherWord(TeacherWord::False, first) && IsTeacherWord(TeacherWord::True, second));
}

// Turns the layout and its marks into the source quiz.
class QuizWriter {
  public:
    // roles_ starts with one None for each line. The repeated lines are found first because Text
    // consults them. Questions must run before Unread, and Unread before Account, because each
    // pass relies on the roles the previous one set.
    QuizWriter(const DocumentLines& lines, const TestLayout& layout, const MarkReading& marks)
        : lines_(lines),
          layout_(layout),
          marks_(marks),
          roles_(lines.lines.size(), LineRole::None) {
        FindRepeatedLines();
    }

    std::vector<SourceQuestion> Questions() {
        std::vector<SourceQuestion> questions;
        for (std::size_t q = 0; q < layout_.questions.size(); ++q) {
            questions.push_back(Question(q));
        }
        return questions;
    }

    // The lines no question, choice, answer line or key holds.
    std::vector<NotRead> Unread(PlaceKind places) {
        // Key lines get their role before the unread pass, so they are not reported as unread.
        for (const std::size_t line : marks_.keyLines) {
            roles_[line] = LineRole::Key;
        }
        // The reason for an unread line depends on where it stood: before the first question, or
        // after a given question's choices.
        std::map<std::size_t, std::string> what;
        for (const std::size_t line : layout_.before) {
            what[line] = Tr("Documents", "before the first question");
        }
        for (const QuestionLines& question : layout_.questions) {
            for (const std::size_t line : question.after) {
                what[line] = Fill(Tr("Documents", "after question %1"), {Number(question)});
            }
        }
        std::vector<NotRead> unread;
        for (std::size_t i = 0; i < lines_.lines.size(); ++i) {
            const TextLine& line = lines_.lines[i];
            if (roles_[i] != LineRole::None) {
                continue;
            }
            // Every line that still has no role becomes NotRead, so once this pass is done no line
            // is left as None.
            roles_[i] = LineRole::NotRead;
            std::string why = what.count(i) > 0 ? what[i] : std::string();
            // A repeated instruction replaces the reason given by its position, while a heading or
            // a picture-only line adds to it. A line with empty text is only there because it
            // holds a picture.
            if (repeated_.count(Key(i)) > 0) {
                why = Tr("Documents", "an instruction repeated in every question");
            } else if (line.heading) {
                why = Fill(Tr("Documents", "a heading, %1"), {why});
            } else if (line.text.trimmed().isEmpty()) {
                why = Fill(Tr("Documents", "a picture, %1"), {why});
            }
            // Place and Page read maps filled by SetPlaces; called before it, .at throws
            // std::out_of_range.
            const int place = places == PlaceKind::Page ? Page(i) : Place(i);
            unread.push_back({place, why, Beginning(Utf8(line.text.trimmed()))});
        }
        return unread;
    }

    // Every line with where it ended up, once questions and unread lines
    // are known.
    std::vector<AccountedLine> Account() const {
        std::vector<AccountedLine> lines;
        for (std::size_t i = 0; i < lines_.lines.size(); ++i) {
            // Lines the passes have not reached yet are reported with the None role.
            lines.push_back({Utf8(lines_.lines[i].text), roles_[i]});
        }
        return lines;
    }

    // A line's block index refers to the Document given to SetPlaces, which is the one with the
    // tables removed.
    int Place(std::size_t line) const { return blockLines_.at(lines_.lines[line].block); }
    int Page(std::size_t line) const { return blockPages_.at(lines_.lines[line].block); }

    void SetPlaces(const Document& document) {
        for (std::size_t i = 0; i < document.blocks.size(); ++i) {
            blockLines_[i] = document.blocks[i].line;
            blockPages_[i] = document.blocks[i].page;
        }
    }

  private:
    // Lowercased, with runs of blanks collapsed: "Choose one  Answer." and "choose one answer."
    // give the same key.
    QString Key(std::size_t line) const { return lines_.lines[line].text.simplified().toLower(); }

    // Lines that stand, word for word, in the text of most questions
    // ("Choose one answer."): instructions, not part of any question.
    void FindRepeatedLines() {
        std::map<QString, int> counts;
        for (const QuestionLines& question : layout_.questions) {
            std::set<QString> seen;
            // Each text is counted at most once per question. A question's first line, empty lines
            // and code-like lines are never counted.
            for (const std::size_t line : question.text) {
                if (line != question.start && !Key(line).isEmpty() &&
                    !LooksLikeCode(lines_.lines[line]) && seen.insert(Key(line)).second) {
                    ++counts[Key(line)];
                }
            }
        }
        const int questions = static_cast<int>(layout_.questions.size());
        for (const auto& [text, count] : counts) {
            // A text counts as repeated when it appears in at least three questions and in at
            // least half of them. With 10 questions, a text in 5 is repeated, while one in 4 is
            // not (8 < 10).
            if (count >= 3 && count * 2 >= questions) {
                repeated_.insert(text);
            }
        }
    }

    std::string Number(const QuestionLines& question) const {
        const Label& label = question.label.label;
        if (!layout_.numbered || !label.IsEnumerated()) {
            // Without a usable label, the number is the question's position in the list counted
            // from 1; question must be an element of layout_.questions for this to hold.
            return std::to_string(&question - layout_.questions.data() + 1);
        }
        if (label.family == Family::Number) {
            return std::to_string(label.value);
        }
        return Utf8(LetterOf(label.family, label.value, label.upper));
    }

    QString Text(std::size_t q, PictureBytes& picture) {
        const QuestionLines& question = layout_.questions[q];
        const MarkedQuestion& marked = marks_.questions[q];
        QString text;
        for (const std::size_t line : question.text) {
            const TextLine& each = lines_.lines[line];
            // The question keeps the first picture found on any of its text lines, repeated ones
            // included.
            if (!picture && each.picture) {
                picture = each.picture;
            }
            // A repeated line other than the first gets no Question role, so Unread later names it
            // as an instruction.
            if (line != question.start && repeated_.count(Key(line)) > 0) {
                continue;  // named as an instruction
            }
            roles_[line] = LineRole::Question;
            // The first line is read from after its label. When answers are marked by a letter
            // after the text, the text stops where that letter begins: "Which is correct? A" keeps
            // "Which is correct?".
            const qsizetype from = line == question.start ? layout_.labels[line].textStart : 0;
            qsizetype to = each.text.size();
            if (marks_.way == MarkWay::Letter && marked.letterAt && marked.letterLine == line) {
                to = *marked.letterAt;
            }
            const QString part = each.text.mid(from, to - from).trimmed();
            if (!part.isEmpty()) {
                text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + part;
            }
        }
        return text;
    }

    SourceQuestion Question(std::size_t q) {
        const QuestionLines& question = layout_.questions[q];
        const MarkedQuestion& marked = marks_.questions[q];
        SourceQuestion out;
        // out.line stays -1 here; QuestionsOfDocument sets it from the question's block.
        out.line = -1;  // set by the caller from its block
        out.label = Number(question);
        out.text = Utf8(Text(q, out.pictureData));
        // The lines of the choices and of their continuations get the Choice role even when the
        // question is skipped.
        for (const ChoiceLines& choice : question.choices) {
            roles_[choice.line] = LineRole::Choice;
            for (const std::size_t more : choice.more) {
                roles_[more] = LineRole::Choice;
            }
        }
        // The choices' texts come from the mark reading, not from the layout's lines.
        for (const ChoiceText& choice : marked.choices) {
            out.choices.push_back(Utf8(choice.text));
        }
        if (marked.answerLine) {
            roles_[*marked.answerLine] = LineRole::AnswerLine;
        }
        // These checks run in order, and only the first that applies gives the reason for
        // skipping; Judge is reached only when none applies.
        if (marked.choices.empty()) {
            out.skip = Tr("Documents", "an open question: it has no choices");
        } else if (IsTrueOrFalse(marked.choices)) {
            out.skip = Tr("Documents", "a true or false question: the game asks four choices");
        } else if (AsksForSeveralAnswers(out.text)) {
            out.skip =
                Tr("Documents", "it asks for several answers, and the game takes one right answer");
        } else {
            Judge(marked, out);
        }
        return out;
    }

    // The right choice by the document's way, or why there is none.
    void Judge(const MarkedQuestion& marked, SourceQuestion& out) const {
        const MarkWay way = marks_.way;
        if (way == MarkWay::Unknown) {
            // Without a decided way, the reason is either that nothing is marked, or the two ways
            // that tied.
            out.skip = marks_.tied.empty()
                           ? Tr("Documents", "no choice is marked right")
                           : Fill(Tr("Documents",
                                     "its right answer is not taken: the document marks answers "
                                     "both %1 and %2"),
                                  {MarkWayWords(marks_.tied[0]), MarkWayWords(marks_.tied[1])});
            return;
        }
        const auto found = marked.marked.find(way);
        const std::vector<int> right =
            found == marked.marked.end() ? std::vector<int>{} : found->second;
        // An answer line can fail in two ways: it is empty, or it names none of the choices. Each
        // gets its own reason.
        if (way == MarkWay::AnswerLine && right.empty() && marked.emptyAnswerLine) {
            out.skip = Tr("Documents", "its answer line is empty: no answer is given");
            return;
        }
        if (way == MarkWay::AnswerLine && right.empty() && !marked.unmatchedAnswer.isEmpty()) {
            out.skip = Fill(Tr("Documents", "its answer line \"%1\" names none of its choices"),
                            {Utf8(marked.unmatchedAnswer)});
            return;
        }
        if (right.empty()) {
            out.skip = Fill(Tr("Documents",
                               "no choice is marked right (%1, as in the rest of "
                               "the document)"),
                            {MarkWayWords(way)});
            return;
        }
        // %n takes the count for the plural form.
        if (right.size() > 1) {
            out.skip = Fill(
                Tr("Documents", "%n choices are marked %1, and the game takes one right answer",
                   nullptr, Count(right.size())),
                {MarkWayWords(way)});
            return;
        }
        // The right choice is checked against the sign, answer line and key marks that name
        // exactly one choice. If bold marks choice 1 and the key names choice 2, the question is
        // skipped. Marks that name no choice or several choices are not compared.
        for (const MarkWay other : {MarkWay::Sign, MarkWay::AnswerLine, MarkWay::Key}) {
            const auto said = marked.marked.find(other);
            if (other != way && said != marked.marked.end() && said->second.size() == 1 &&
                said->second != right) {
                out.skip =
                    Fill(Tr("Documents", "the choice marked %1 and the one marked %2 differ"),
                         {MarkWayWords(way), MarkWayWords(other)});
                return;
            }
        }
        out.right = right;
    }

    const DocumentLines& lines_;
    const TestLayout& layout_;
    const MarkReading& marks_;
    std::vector<LineRole> roles_;
    std::set<QString> repeated_;
    std::map<std::size_t, int> blockLines_;
    std::map<std::size_t, int> blockPages_;
};

// A document without the tables read as tables of questions.
Document WithoutTables(const Document& document, const std::set<int>& tables,
                       std::vector<std::size_t>& kept) {
    Document rest;
    for (std::size_t i = 0; i < document.blocks.size(); ++i) {
        // Blocks outside tables are always kept. kept[i] holds the original index of the i-th kept
        // block, for ordering and accounting.
        if (tables.count(document.blocks[i].table) == 0 || document.blocks[i].table < 0) {
            rest.blocks.push_back(document.blocks[i]);
            kept.push_back(i);
        }
    }
    return rest;
}

void AddQuestion(SourceQuiz& quiz, SourceQuestion question) {
    // Past kMostSourceQuestions, questions are only counted.
    if (quiz.questions.size() >= static_cast<std::size_t>(kMostSourceQuestions)) {
        ++quiz.moreQuestions;
    } else {
        quiz.questions.push_back(std::move(question));
    }
}

// What the report and the review say of how answers are marked.
void DescribeMarks(const MarkReading& marks, SourceQuiz& quiz) {
    // Each counted way is named, and the reading's notes follow the document's own.
    for (const auto& [way, count] : marks.ways) {
        quiz.markWays.emplace_back(MarkWayName(way), count);
    }
    quiz.notes.insert(quiz.notes.end(), marks.notes.begin(), marks.notes.end());
    if (marks.way != MarkWay::Unknown) {
        quiz.markWay = MarkWayName(marks.way);
        return;
    }
    // The note on tied ways is written only when exactly two ways tie.
    if (marks.tied.size() == 2) {
        quiz.notes.push_back(
            Fill(Tr("Documents",
                    "right answers are marked both %1 and %2, as many questions each way, and "
                    "the two name other choices in some questions: none is taken until you say "
                    "which way you meant"),
                 {MarkWayWords(marks.tied[0]), MarkWayWords(marks.tied[1])}));
    }
}

}  // namespace

SourceQuiz QuestionsOfDocument(const Document& document, MarkWay marked,
                               std::vector<AccountedLine>* accounted) {
    SourceQuiz quiz;
    quiz.notes = document.notes;
    quiz.places = document.places;
    // A document that could not be read returns only its notes, its kind of place and the failure.
    if (!document.failure.empty()) {
        quiz.failure = document.failure;
        return quiz;
    }
    // Header tables are read from all blocks first; only the remaining blocks are laid out, marked
    // and written. SetPlaces gets the same rest so that each line's block index finds its place.
    HeaderTables tables = ReadHeaderTables(document.blocks);
    std::vector<std::size_t> kept;
    const Document rest = WithoutTables(document, tables.tables, kept);
    const DocumentLines lines = LinesOf(rest);
    const TestLayout layout = LayOut(lines);
    const MarkReading marks = ReadMarks(lines, layout, marked);
    QuizWriter writer(lines, layout, marks);
    writer.SetPlaces(rest);
    std::vector<SourceQuestion> questions = writer.Questions();
    std::size_t table = 0;
    // q runs one step past the end, with block SIZE_MAX, so that the tables' remaining questions
    // are flushed. A table's questions come before a written question whose first block is later
    // in the original document. With a table at block 5 and written questions at blocks 2 and 9,
    // the order is q0, the table's questions, then q1.
    for (std::size_t q = 0; q <= questions.size(); ++q) {
        const std::size_t block =
            q < questions.size() ? kept[lines.lines[layout.questions[q].start].block] : SIZE_MAX;
        for (; table < tables.questions.size() && tables.questions[table].first < block; ++table) {
            AddQuestion(quiz, std::move(tables.questions[table].second));
        }
        if (q < questions.size()) {
            const std::size_t start = layout.questions[q].start;
            questions[q].line =
                document.places == PlaceKind::Page ? writer.Page(start) : writer.Place(start);
            AddQuestion(quiz, std::move(questions[q]));
        }
    }
    // This runs only after Questions, whose roles decide which lines are unread.
    quiz.unread = writer.Unread(document.places);
    DescribeMarks(marks, quiz);
    if (accounted != nullptr) {
        *accounted = writer.Account();
        // Every block of a taken table is appended after the written lines, in block order, with
        // the Table role.
        for (std::size_t i = 0; i < document.blocks.size(); ++i) {
            if (tables.tables.count(document.blocks[i].table) > 0) {
                accounted->push_back({document.blocks[i].Text(), LineRole::Table});
            }
        }
    }
    return quiz;
}

}  // namespace verakel
