#include "document.h"

#include <QRegularExpression>
#include <QString>
#include <map>
#include <optional>

#include "answer_rule.h"
#include "table_source.h"
#include "translate.h"

namespace verakel {

std::string DocumentBlock::Text() const {
    std::string text;
    for (const DocumentRun& run : runs) {
        text += run.text;
    }
    return text;
}

void AddRun(DocumentBlock& block, std::string text, const DocumentRun& style) {
    if (text.empty()) {
        return;
    }
    if (!block.runs.empty()) {
        DocumentRun& last = block.runs.back();
        if (last.bold == style.bold && last.underline == style.underline &&
            last.highlight == style.highlight && last.coloured == style.coloured) {
            last.text += text;
            return;
        }
    }
    DocumentRun run = style;
    run.text = std::move(text);
    block.runs.push_back(std::move(run));
}

namespace {

using Options = QRegularExpression::PatternOption;

// The ways of marking text, as bits.
enum Mark : unsigned { kBold = 1, kUnderline = 2, kHighlight = 4, kColoured = 8 };
constexpr unsigned kMarkKinds[] = {kBold, kUnderline, kHighlight, kColoured};

// A block's text with each character's marks.
struct MarkedText {
    QString text;
    std::vector<unsigned> marks;  // one a UTF-16 unit

    explicit MarkedText(const DocumentBlock& block) {
        for (const DocumentRun& run : block.runs) {
            const QString part = QString::fromStdString(run.text);
            const unsigned mark = (run.bold ? kBold : 0U) | (run.underline ? kUnderline : 0U) |
                                  (run.highlight ? kHighlight : 0U) |
                                  (run.coloured ? kColoured : 0U);
            text += part;
            marks.insert(marks.end(), static_cast<std::size_t>(part.size()), mark);
        }
    }
    // The marks every letter from..to carries (blanks and punctuation aside).
    unsigned MarksOver(qsizetype from, qsizetype to) const {
        unsigned all = ~0U;
        bool any = false;
        for (qsizetype i = from; i < to && i < text.size(); ++i) {
            if (text.at(i).isLetterOrNumber()) {
                all &= marks[static_cast<std::size_t>(i)];
                any = true;
            }
        }
        return any ? all : 0U;
    }
};

const QRegularExpression kQuestionStart(
    QStringLiteral(R"(^\s*(?:(?:frage|question|pregunta|aufgabe|exercice|ejercicio|q)\s*)?)"
                   R"((\d{1,3})\s*(?:[.):]|\s-)\s*(\S.*)?$)"),
    Options::CaseInsensitiveOption | Options::DotMatchesEverythingOption);
const QRegularExpression kChoiceStart(QStringLiteral(R"(^\s*\(?([a-dA-D])\s*[.)]\s*(.*)$)"),
                                      Options::DotMatchesEverythingOption);
const QRegularExpression kBullet(QStringLiteral(R"(^\s*([-–•▪◦○●*]|☐|☒|☑|\[[ xX✓]\])\s+(.*)$)"),
                                 Options::DotMatchesEverythingOption);
const QRegularExpression kInlineChoice(QStringLiteral(R"((?:^|\t| {2,})\s*\(?([a-dA-D])[.)]\s*)"));
const QRegularExpression kKeyHeader(
    QStringLiteral(R"(^\s*(?:answer key|answers|key|solutions|lösungen|loesungen|)"
                   R"(lösungsschlüssel|antworten|corrigé|corrige|réponses|reponses|clé|)"
                   R"(respuestas|respuestas correctas|soluciones|clave|soluzioni|risposte)"
                   R"()\s*[:：]?\s*(.*)$)"),
    Options::CaseInsensitiveOption | Options::DotMatchesEverythingOption);
const QRegularExpression kKeyPair(QStringLiteral(R"((\d{1,3})\s*[-.:)=]?\s*([a-dA-D])(?![\w]))"));

struct Choice {
    QString text;
    unsigned marks = 0;    // the formatting every letter of it carries
    bool starred = false;  // marked by a sign: *, ✓, ☒, [x]
};

struct Draft {
    int number = 0;  // as the document numbers it; 0 when it does not
    int line = 0;
    QString text;
    std::vector<Choice> choices;
    std::optional<int> answer;  // from an answer line
    PictureBytes picture;
    int level = -1;
};

// A choice's text without its signs, and whether one marked it.
Choice ReadChoice(const MarkedText& marked, qsizetype from, qsizetype to, bool checked) {
    QString text = marked.text.mid(from, to - from).trimmed();
    Choice choice;
    choice.starred = checked;
    static const QRegularExpression kSigns(
        QStringLiteral(R"(^(?:\*|✓|✔|☒|☑|\(\*\))\s*|\s*(?:\*|✓|✔|☒|☑|\(\*\)|\((?:richtig|)"
                       R"(correct|right|correcte|correcta|x)\))$)"),
        Options::CaseInsensitiveOption);
    for (QRegularExpressionMatch found = kSigns.match(text); found.hasMatch();
         found = kSigns.match(text)) {
        choice.starred = true;
        text.remove(found.capturedStart(), found.capturedLength());
        text = text.trimmed();
    }
    choice.text = text;
    choice.marks = marked.MarksOver(from, to);
    return choice;
}

// The choices a block holds: one lettered, bulleted or checked, or all
// four on one line split by tabs; none when it is no choice.
std::vector<Choice> ChoicesIn(const DocumentBlock& block, const Draft& question) {
    const MarkedText marked(block);
    std::vector<std::pair<qsizetype, qsizetype>> spans;
    QRegularExpressionMatchIterator inline_ = kInlineChoice.globalMatch(marked.text);
    std::vector<QRegularExpressionMatch> found;
    while (inline_.hasNext()) {
        found.push_back(inline_.next());
    }
    if (found.size() >= 2 && found.front().capturedStart() == 0) {
        std::vector<Choice> choices;
        for (std::size_t i = 0; i < found.size(); ++i) {
            const qsizetype end =
                i + 1 < found.size() ? found[i + 1].capturedStart() : marked.text.size();
            choices.push_back(ReadChoice(marked, found[i].capturedEnd(), end, false));
        }
        return choices;
    }
    if (const auto choice = kChoiceStart.match(marked.text); choice.hasMatch()) {
        return {ReadChoice(marked, choice.capturedStart(2), marked.text.size(), false)};
    }
    if (const auto bullet = kBullet.match(marked.text); bullet.hasMatch()) {
        const QString sign = bullet.captured(1);
        const bool checked = sign == QStringLiteral("☒") || sign == QStringLiteral("☑") ||
                             (sign.startsWith(u'[') && sign != QStringLiteral("[ ]"));
        return {ReadChoice(marked, bullet.capturedStart(2), marked.text.size(), checked)};
    }
    // Automatic numbering: a lettered or bulleted item, or one a level
    // below the question's.
    const QString label = QString::fromStdString(block.label);
    const bool lettered = !label.isEmpty() && label.at(0).isLetter();
    const bool deeper = block.listLevel >= 0 && block.listLevel > question.level;
    const bool bulleted = !label.isEmpty() && !label.at(0).isLetterOrNumber();
    if (block.listLevel >= 0 && (lettered || deeper || bulleted)) {
        static const QRegularExpression kTypedNumber(QStringLiteral(R"(^\s*\d{1,2}[.)]\s+)"));
        const auto number =
            label.isEmpty() ? kTypedNumber.match(marked.text) : QRegularExpressionMatch();
        return {ReadChoice(marked, number.hasMatch() ? number.capturedEnd() : 0, marked.text.size(),
                           false)};
    }
    return {};
}

// The question a block begins, if it begins one.
std::optional<Draft> QuestionIn(const DocumentBlock& block, int previousLevel) {
    const QString label = QString::fromStdString(block.label);
    const QString text = QString::fromStdString(block.Text()).trimmed();
    Draft draft;
    draft.line = block.line;
    draft.level = block.listLevel;
    if (!label.isEmpty() && label.at(0).isDigit() &&
        (previousLevel < 0 || block.listLevel <= previousLevel)) {
        draft.number = label.left(label.indexOf(QRegularExpression(QStringLiteral("\\D")))).toInt();
        draft.text = text;
        return draft;
    }
    // A typed number set in further than the question's is a choice's (as
    // a PDF shows an indented list).
    const bool deeper = previousLevel >= 0 && block.listLevel > previousLevel;
    if (label.isEmpty() && !deeper) {
        if (const auto start = kQuestionStart.match(text); start.hasMatch()) {
            draft.number = start.captured(1).toInt();
            draft.text = start.captured(2).trimmed();
            return draft;
        }
    }
    return std::nullopt;
}

bool IsTrueOrFalse(const std::vector<Choice>& choices) {
    static const QStringList kTruths = {
        QStringLiteral("true"),   QStringLiteral("false"),     QStringLiteral("wahr"),
        QStringLiteral("falsch"), QStringLiteral("richtig"),   QStringLiteral("vrai"),
        QStringLiteral("faux"),   QStringLiteral("verdadero"), QStringLiteral("falso"),
        QStringLiteral("yes"),    QStringLiteral("no"),        QStringLiteral("ja"),
        QStringLiteral("nein"),   QStringLiteral("oui"),       QStringLiteral("non"),
        QStringLiteral("sí"),     QStringLiteral("si")};
    if (choices.size() != 2) {
        return false;
    }
    for (const Choice& choice : choices) {
        if (!kTruths.contains(choice.text.toLower().remove(u'.'))) {
            return false;
        }
    }
    return true;
}

// The choices marked right: by a sign, else by the one way of formatting
// that some but not all of them carry.
std::vector<int> MarkedChoices(const std::vector<Choice>& choices) {
    std::vector<int> right;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (choices[i].starred) {
            right.push_back(static_cast<int>(i));
        }
    }
    if (!right.empty()) {
        return right;
    }
    for (const unsigned kind : kMarkKinds) {
        std::vector<int> carrying;
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if ((choices[i].marks & kind) != 0) {
                carrying.push_back(static_cast<int>(i));
            }
        }
        if (!carrying.empty() && carrying.size() < choices.size()) {
            return carrying;
        }
    }
    return right;
}

SourceQuestion Finished(const Draft& draft, const std::map<int, int>& key) {
    SourceQuestion question;
    question.line = draft.line;
    question.text = draft.text.toStdString();
    question.pictureData = draft.picture;
    if (draft.choices.empty()) {
        question.skip = Tr("Documents", "an open question: it has no choices");
        return question;
    }
    if (IsTrueOrFalse(draft.choices)) {
        question.skip = Tr("Documents", "a true or false question: the game asks four choices");
        return question;
    }
    for (const Choice& choice : draft.choices) {
        question.choices.push_back(choice.text.toStdString());
    }
    question.right = MarkedChoices(draft.choices);
    std::optional<int> given = draft.answer;
    if (!given && draft.number > 0) {
        if (const auto keyed = key.find(draft.number); keyed != key.end()) {
            given = keyed->second;
        }
    }
    if (given) {
        if (!question.right.empty() && question.right != std::vector<int>{*given}) {
            question.skip =
                Tr("Documents", "the choice marked right and the answer given below differ");
            return question;
        }
        question.right = {*given};
        question.notes.push_back(Tr("Documents", "its answer is given below it or in the key"));
    }
    return question;
}

// Whether a text holds nothing but an answer key's pairs ("1c 2a", "1-b",
// "3. d") and what separates them: an instruction that begins with
// "Answers" is no key.
bool OnlyKeyPairs(QString text) {
    static const QRegularExpression kSeparators(QStringLiteral(R"([\s,;/|–—-]+)"));
    text.remove(kKeyPair);
    text.remove(kSeparators);
    return text.isEmpty();
}

// Reads an answer key's pairs into the key.
void ReadKey(const QString& text, std::map<int, int>& key) {
    for (QRegularExpressionMatchIterator pair = kKeyPair.globalMatch(text); pair.hasNext();) {
        const QRegularExpressionMatch found = pair.next();
        key[found.captured(1).toInt()] = found.captured(2).toUpper().at(0).unicode() - u'A';
    }
}

// An answer line below a question: "Answer: B", "Lösung: c", "Réponse : A".
std::optional<int> AnswerLine(const QString& text) {
    if (text.size() < 3 || !text.at(0).isLetter() || text.size() > 40) {
        return std::nullopt;
    }
    return AnswerKey(text.toStdString(), AnswerKeyKind::Letter);
}

// The blocks of one table, from its first.
std::size_t TableEnd(const std::vector<DocumentBlock>& blocks, std::size_t first) {
    std::size_t end = first;
    while (end < blocks.size() && blocks[end].table == blocks[first].table) {
        ++end;
    }
    return end;
}

Table AsTable(const std::vector<DocumentBlock>& blocks, std::size_t first, std::size_t end) {
    Table table;
    for (std::size_t i = first; i < end; ++i) {
        if (table.rows.empty() || blocks[i].row != blocks[i - 1].row) {
            table.rows.emplace_back();
            table.rows.back().line = blocks[i].row + 1;
        }
        std::vector<std::string>& cells = table.rows.back().cells;
        cells.resize(static_cast<std::size_t>(std::max(blocks[i].cell + 1, 1)));
        std::string& cell = cells.back();
        cell += (cell.empty() ? "" : " ") + blocks[i].Text();
        if (blocks[i].picture) {
            table.rows.back().pictureData = blocks[i].picture;
        }
    }
    return table;
}

// Goes through a document's blocks once, drafting each question as it
// comes, then finishes them with the answer key, which may come last.
class Recogniser {
  public:
    explicit Recogniser(const std::vector<DocumentBlock>& blocks) : blocks_(blocks) {}

    void Run(SourceQuiz& quiz) {
        for (std::size_t i = 0; i < blocks_.size(); ++i) {
            i = Take(i);
        }
        std::size_t fromTable = 0;
        for (std::size_t i = 0; i <= drafts_.size(); ++i) {
            for (; fromTable < tables_.size() && tables_[fromTable].first == i; ++fromTable) {
                Add(quiz, std::move(tables_[fromTable].second));
            }
            if (i < drafts_.size()) {
                Add(quiz, Finished(drafts_[i], key_));
            }
        }
    }

  private:
    static void Add(SourceQuiz& quiz, SourceQuestion question) {
        if (quiz.questions.size() >= static_cast<std::size_t>(kMostSourceQuestions)) {
            ++quiz.moreQuestions;
        } else {
            quiz.questions.push_back(std::move(question));
        }
    }

    // Takes the block at i (a table from its first cell on); returns the
    // last block taken.
    std::size_t Take(std::size_t i) {
        const DocumentBlock& block = blocks_[i];
        const QString text = QString::fromStdString(block.Text()).trimmed();
        Draft* current = drafts_.empty() ? nullptr : &drafts_.back();
        if (block.table >= 0 && block.row == 0 && block.cell == 0 && !inKey_) {
            if (const std::optional<std::size_t> last = TakeTable(i, current)) {
                return *last;
            }
        }
        if (text.isEmpty() && block.label.empty()) {
            if (block.picture && current != nullptr && !current->picture) {
                current->picture = block.picture;
            }
            return i;
        }
        if (inKey_ && OnlyKeyPairs(text)) {
            ReadKey(text, key_);
            return i;
        }
        inKey_ = false;
        if (const auto header = kKeyHeader.match(text);
            header.hasMatch() && block.table < 0 && OnlyKeyPairs(header.captured(1))) {
            inKey_ = true;
            ReadKey(header.captured(1), key_);
            return i;
        }
        if (current != nullptr && !current->choices.empty()) {
            if (const auto answer = AnswerLine(text)) {
                current->answer = answer;
                return i;
            }
        }
        if (auto started = QuestionIn(block, current ? current->level : -1)) {
            started->picture = block.picture;
            drafts_.push_back(std::move(*started));
            return i;
        }
        if (current == nullptr) {
            return i;  // a title, instructions, a name line
        }
        if (std::vector<Choice> choices = ChoicesIn(block, *current); !choices.empty()) {
            for (Choice& choice : choices) {
                current->choices.push_back(std::move(choice));
            }
        } else if (current->choices.empty()) {
            current->text += (current->text.isEmpty() ? QString() : QStringLiteral(" ")) + text;
        }
        if (block.picture && !current->picture) {
            current->picture = block.picture;
        }
        return i;
    }

    // A table of questions under a header row, or the four choices of the
    // question before it in two by two cells (or one row); nothing for any
    // other table, whose cells are then read as blocks.
    std::optional<std::size_t> TakeTable(std::size_t first, Draft* current) {
        const std::size_t end = TableEnd(blocks_, first);
        const Table table = AsTable(blocks_, first, end);
        if (!table.rows.empty() && LooksLikeHeader(table.rows.front().cells)) {
            for (SourceQuestion& question : QuestionsOfTable(table).questions) {
                tables_.emplace_back(drafts_.size(), std::move(question));
            }
            return end - 1;
        }
        if (current == nullptr || !current->choices.empty() || end - first != 4) {
            return std::nullopt;
        }
        for (std::size_t cell = first; cell < end; ++cell) {
            std::vector<Choice> choices = ChoicesIn(blocks_[cell], *current);
            if (choices.size() != 1) {
                const MarkedText marked(blocks_[cell]);
                choices = {ReadChoice(marked, 0, marked.text.size(), false)};
            }
            current->choices.push_back(std::move(choices.front()));
        }
        return end - 1;
    }

    const std::vector<DocumentBlock>& blocks_;
    std::vector<Draft> drafts_;
    // Questions of tables, each with the number of drafts before it.
    std::vector<std::pair<std::size_t, SourceQuestion>> tables_;
    std::map<int, int> key_;
    bool inKey_ = false;
};

}  // namespace

SourceQuiz QuestionsOfDocument(const Document& document) {
    SourceQuiz quiz;
    quiz.notes = document.notes;
    if (!document.failure.empty()) {
        quiz.failure = document.failure;
        return quiz;
    }
    Recogniser(document.blocks).Run(quiz);
    return quiz;
}

}  // namespace verakel
