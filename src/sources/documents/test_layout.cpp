#include "test_layout.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace verakel {

namespace {

bool SimilarWords(const QString& a, const QString& b) {
    if (a == b) {
        return true;
    }
    if (a.isEmpty() || b.isEmpty() || std::abs(a.size() - b.size()) > 2) {
        return false;
    }
    // At most two letters apart ("Qestion" for "Question").
    std::vector<qsizetype> row(static_cast<std::size_t>(b.size()) + 1);
    for (qsizetype j = 0; j <= b.size(); ++j) {
        row[static_cast<std::size_t>(j)] = j;
    }
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[static_cast<std::size_t>(j)];
            row[static_cast<std::size_t>(j)] =
                std::min({above + 1, row[static_cast<std::size_t>(j - 1)] + 1,
                          diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row.back() <= 2;
}

// Whether two labels number questions alike. A number's marks may vary
// ("1.", "2-", "13-. "); its word, its being automatic and its level may
// not.
bool SameQuestionScheme(const LineLabel& a, const LineLabel& b) {
    const Label& x = a.label;
    const Label& y = b.label;
    if (x.family != y.family || a.automatic != b.automatic || x.outline != y.outline ||
        !SimilarWords(x.word, y.word) || (a.automatic && a.level != b.level)) {
        return false;
    }
    if (x.family == Family::Number) {
        return true;
    }
    return x.upper == y.upper && x.style == y.style;
}

bool MayNumberQuestion(const LineLabel& label) {
    const Label& l = label.label;
    if (!l.IsEnumerated()) {
        return false;
    }
    // A letter with no mark after it ("A Paris") numbers no question.
    return !(l.style == u" " && l.family != Family::Number);
}

// The scheme that numbers the questions: the label that most often stands
// before a run of choices; nothing when most runs have none before them.
std::optional<LineLabel> QuestionScheme(const std::vector<Run>& runs, const std::vector<int>& runOf,
                                        const std::vector<LineLabel>& labels) {
    std::vector<std::pair<LineLabel, int>> counts;
    int unlabelled = 0;
    std::size_t previousEnd = 0;
    for (const Run& run : runs) {
        std::optional<std::size_t> head;
        for (std::size_t j = run.items.front().line; j-- > previousEnd;) {
            if (runOf[j] >= 0 && labels[j].label.family != Family::Number) {
                break;
            }
            if (runOf[j] < 0 && MayNumberQuestion(labels[j])) {
                head = j;
                break;
            }
        }
        previousEnd = LastLine(run) + 1;
        if (!head) {
            ++unlabelled;
            continue;
        }
        auto same = std::find_if(counts.begin(), counts.end(), [&](const auto& each) {
            return SameQuestionScheme(each.first, labels[*head]);
        });
        if (same == counts.end()) {
            counts.emplace_back(labels[*head], 1);
        } else {
            ++same->second;
        }
    }
    const auto best =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    if (best == counts.end() || best->second < unlabelled) {
        return std::nullopt;
    }
    // One number before one run of choices numbers a question only as the
    // first, or among others like it ("Project 3" above a list of links
    // numbers none).
    if (best->second == 1 && best->first.label.value != 1 && !best->first.automatic) {
        const auto alike = std::count_if(labels.begin(), labels.end(), [&](const LineLabel& each) {
            return MayNumberQuestion(each) && SameQuestionScheme(each, best->first);
        });
        if (alike < 2) {
            return std::nullopt;
        }
    }
    return best->first;
}

// Goes through the lines once with the runs and the question scheme known,
// beginning a question at each line of the scheme whose number fits.
class QuestionFinder {
  public:
    QuestionFinder(const DocumentLines& lines, TestLayout& layout, const std::vector<int>& runOf)
        : lines_(lines.lines),
          layout_(layout),
          runOf_(runOf),
          claimed_(lines.lines.size(), false) {}

    void Numbered(const LineLabel& scheme) {
        layout_.numbered = true;
        // Questions numbered I, II, III: "I" reads as a letter too.
        if (scheme.label.family == Family::Roman) {
            for (LineLabel& label : layout_.labels) {
                if (label.label.family == Family::Latin && label.label.romanValue > 0 &&
                    label.label.upper == scheme.label.upper &&
                    runOf_[&label - layout_.labels.data()] < 0) {
                    label.label.family = Family::Roman;
                    label.label.value = label.label.romanValue;
                }
            }
        }
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            i = TakeNumbered(scheme, i);
        }
    }

    // Each run's question is the paragraph right before it.
    void Unnumbered(const std::vector<Run>& runs) {
        std::size_t previousEnd = 0;
        for (const Run& run : runs) {
            const std::size_t first = run.items.front().line;
            if (first > previousEnd && runOf_[first - 1] < 0) {
                // Up over a program shown with the question, to the
                // paragraph that asks it.
                std::size_t head = first - 1;
                while (head > previousEnd && LooksLikeCode(lines_[head]) && runOf_[head - 1] < 0) {
                    --head;
                }
                while (head > previousEnd && lines_[head - 1].block == lines_[head].block &&
                       runOf_[head - 1] < 0) {
                    --head;
                }
                Begin(head, layout_.labels[head]);
            }
            previousEnd = LastLine(run) + 1;
        }
    }

    const std::vector<bool>& Claimed() const { return claimed_; }

  private:
    static int ValueOf(const LineLabel& label) { return label.label.value; }

    void Begin(std::size_t line, const LineLabel& label) {
        QuestionLines question;
        question.start = line;
        question.label = label;
        question.text = {line};
        claimed_[line] = true;
        layout_.questions.push_back(std::move(question));
    }

    // Whether a number fits the count so far.
    bool Fits(const LineLabel& label) const {
        if (layout_.questions.empty() || label.automatic) {
            return true;
        }
        const int value = ValueOf(label);
        const int previous = ValueOf(layout_.questions.back().label);
        if (label.label.style == u" ") {
            return value == previous + 1 || value == previous + 2 || value == 1;
        }
        // Numbers go on, skip a few or are written twice; only a new
        // section goes back, to 1.
        constexpr int kMostSkipped = 10;
        return value == 1 || (value >= previous && value <= previous + kMostSkipped);
    }

    // Whether the line holds only a letter after its number ("3. c"): a
    // key written as numbered lines.
    bool OnlyALetter(std::size_t i) const {
        QString rest = lines_[i].text.mid(layout_.labels[i].textStart).trimmed();
        rest.remove(u'.').remove(u')').remove(u'(');
        return rest.size() == 1 && rest.at(0).isLetter();
    }

    // Whether a run of lettered or bulleted choices begins between two
    // lines.
    bool RunBetween(std::size_t from, std::size_t to) const {
        for (std::size_t j = from; j < to && j < lines_.size(); ++j) {
            if (runOf_[j] >= 0) {
                return true;
            }
        }
        return false;
    }

    bool InScheme(const LineLabel& scheme, std::size_t i) const {
        return !lines_[i].code && runOf_[i] < 0 && MayNumberQuestion(layout_.labels[i]) &&
               SameQuestionScheme(scheme, layout_.labels[i]);
    }

    // The lines from i numbered 1, 2, 3 ... in the scheme; their end, and
    // how many.
    std::size_t SequenceEnd(const LineLabel& scheme, std::size_t i, int& count) const {
        count = 0;
        std::size_t end = i;
        for (std::size_t j = i; j < lines_.size(); ++j) {
            if (InScheme(scheme, j) && ValueOf(layout_.labels[j]) == count + 1) {
                ++count;
                end = j + 1;
            } else if (layout_.labels[j].label.family != Family::None || runOf_[j] >= 0 ||
                       lines_[j].heading) {
                break;
            }
        }
        return end;
    }

    std::size_t NextInScheme(const LineLabel& scheme, std::size_t from) const {
        for (std::size_t j = from; j < lines_.size(); ++j) {
            if (InScheme(scheme, j)) {
                return j;
            }
        }
        return lines_.size();
    }

    // Lines numbered 1, 2, 3 within a question that has no choices yet:
    // statements of its text when choices follow them, its choices when
    // the next question follows; the last line taken, or nothing.
    std::optional<std::size_t> WithinQuestion(const LineLabel& scheme, std::size_t i) {
        QuestionLines& current = layout_.questions.back();
        if (ValueOf(layout_.labels[i]) != 1 || !current.choices.empty() ||
            RunBetween(current.start, i)) {
            return std::nullopt;
        }
        int count = 0;
        const std::size_t end = SequenceEnd(scheme, i, count);
        const std::size_t next = NextInScheme(scheme, end);
        if (count < 2) {
            return std::nullopt;
        }
        if (RunBetween(end, next)) {
            for (std::size_t j = i; j < end; ++j) {
                current.text.push_back(j);
                claimed_[j] = true;
            }
            return end - 1;
        }
        const int number = ValueOf(current.label);
        if (number >= 1 && count <= 8 &&
            (next >= lines_.size() || ValueOf(layout_.labels[next]) == number + 1)) {
            for (std::size_t j = i; j < end; ++j) {
                if (InScheme(scheme, j)) {
                    current.choices.push_back({j, {}, layout_.labels[j]});
                } else {
                    current.choices.back().more.push_back(j);
                }
                claimed_[j] = true;
            }
            return end - 1;
        }
        return std::nullopt;
    }

    std::size_t TakeNumbered(const LineLabel& scheme, std::size_t i) {
        if (!InScheme(scheme, i) || !Fits(layout_.labels[i])) {
            return i;
        }
        if (OnlyALetter(i)) {
            layout_.keyLines.push_back(i);
            claimed_[i] = true;
            return i;
        }
        if (!layout_.questions.empty()) {
            if (const std::optional<std::size_t> last = WithinQuestion(scheme, i)) {
                return *last;
            }
        }
        Begin(i, layout_.labels[i]);
        return i;
    }

    const std::vector<TextLine>& lines_;
    TestLayout& layout_;
    const std::vector<int>& runOf_;
    std::vector<bool> claimed_;
};

// Choices written as bare lines under a question that asks ("…?",
// "…:", "…? C"): three to six short lines, each a paragraph of its own,
// none with a label but a number ("15"), and nothing else up to the next
// question.
std::vector<ChoiceLines> BareChoices(const std::vector<TextLine>& lines, const TestLayout& layout,
                                     const std::vector<bool>& claimed,
                                     const QuestionLines& question, std::size_t end) {
    static const QRegularExpression kAsks(QStringLiteral(R"([?:？]\s*(?:[A-Za-z]\s*)?$)"));
    // The question asks on its own line or on one of the two after it.
    std::size_t first = question.start;
    constexpr std::size_t kAskingLines = 3;
    for (; first < end && first < question.start + kAskingLines; ++first) {
        const qsizetype from = first == question.start ? layout.labels[first].textStart : 0;
        if (kAsks.match(lines[first].text.mid(from).trimmed()).hasMatch()) {
            break;
        }
    }
    if (first >= end || first >= question.start + kAskingLines) {
        return {};
    }
    ++first;
    std::vector<ChoiceLines> choices;
    for (std::size_t i = first; i < end; ++i) {
        const LineLabel& label = layout.labels[i];
        const bool bare = label.label.family == Family::None ||
                          (label.label.family == Family::Number && label.label.style == u" " &&
                           label.label.word.isEmpty() && !label.automatic);
        const QString text = lines[i].text.trimmed();
        if (claimed[i] || !bare || lines[i].heading || lines[i].piece > 0 || text.size() > 100 ||
            text.endsWith(u'?') || text.isEmpty()) {
            return {};
        }
        LineLabel none;
        none.textStart = lines[i].text.indexOf(text.front());
        choices.push_back({i, {}, none});
    }
    constexpr std::size_t kFewest = 3;
    constexpr std::size_t kMost = 6;
    if (choices.size() < kFewest || choices.size() > kMost) {
        return {};
    }
    return choices;
}

// Gives each question the lines up to the next: its text, its choices
// (the run lettered as most questions' are) and what follows them.
void SplitBodies(const std::vector<TextLine>& lines, const std::vector<Run>& runs,
                 const std::vector<int>& runOf, const std::vector<bool>& claimed,
                 TestLayout& layout) {
    std::vector<std::vector<int>> runsIn(layout.questions.size());
    std::vector<std::pair<int, int>> counts;  // a run standing for its scheme, and how many
    for (std::size_t q = 0; q < layout.questions.size(); ++q) {
        const std::size_t end =
            q + 1 < layout.questions.size() ? layout.questions[q + 1].start : lines.size();
        for (std::size_t i = layout.questions[q].start; i < end; ++i) {
            const int run = runOf[i];
            if (run >= 0 && (runsIn[q].empty() || runsIn[q].back() != run)) {
                runsIn[q].push_back(run);
            }
        }
        if (!runsIn[q].empty()) {
            const Run& first = runs[static_cast<std::size_t>(runsIn[q].front())];
            auto same = std::find_if(counts.begin(), counts.end(), [&](const auto& each) {
                return SameChoiceScheme(runs[static_cast<std::size_t>(each.first)], first);
            });
            if (same == counts.end()) {
                counts.emplace_back(runsIn[q].front(), 1);
            } else {
                ++same->second;
            }
        }
    }
    const auto dominant =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    for (std::size_t q = 0; q < layout.questions.size(); ++q) {
        QuestionLines& question = layout.questions[q];
        const std::size_t end =
            q + 1 < layout.questions.size() ? layout.questions[q + 1].start : lines.size();
        int chosen = -1;
        if (question.choices.empty() && dominant != counts.end()) {
            const Run& model = runs[static_cast<std::size_t>(dominant->first)];
            for (const int run : runsIn[q]) {
                const Run& each = runs[static_cast<std::size_t>(run)];
                const bool likeIt =
                    SameChoiceScheme(each, model) || (each.family == model.family) ||
                    ((IsLetterFamily(each.family) || each.family == Family::Bullet) &&
                     (IsLetterFamily(model.family) || model.family == Family::Bullet));
                if (likeIt) {
                    chosen = run;
                    break;
                }
            }
        }
        if (chosen >= 0) {
            question.choices = runs[static_cast<std::size_t>(chosen)].items;
        } else if (question.choices.empty()) {
            question.choices = BareChoices(lines, layout, claimed, question, end);
        }
        const std::size_t firstChoice =
            question.choices.empty() ? end : question.choices.front().line;
        bool inText = true;
        for (std::size_t i = question.start + 1; i < end; ++i) {
            const int run = runOf[i];
            if (claimed[i] || (run >= 0 && run == chosen)) {
                continue;
            }
            if (run >= 0 &&
                (question.otherRuns.empty() || runOf[question.otherRuns.back()] != run)) {
                question.otherRuns.push_back(i);
            }
            // With no choices, its text is what follows its number up to
            // the next labelled line.
            if (question.choices.empty()) {
                inText = inText && run < 0 && layout.labels[i].label.family == Family::None;
            }
            if (question.choices.empty() ? inText : i < firstChoice) {
                question.text.push_back(i);
            } else {
                question.after.push_back(i);
            }
        }
        std::sort(question.text.begin(), question.text.end());
        question.section =
            q == 0 ? 0
                   : layout.questions[q - 1].section +
                         (question.label.label.value <= layout.questions[q - 1].label.label.value &&
                                  layout.numbered
                              ? 1
                              : 0);
    }
}

}  // namespace

TestLayout LayOut(const DocumentLines& lines) {
    TestLayout layout;
    for (const TextLine& line : lines.lines) {
        layout.labels.push_back(Effective(line));
    }
    std::vector<int> runOf;
    const std::vector<Run> runs = FindRuns(lines, layout.labels, runOf);
    QuestionFinder questions(lines, layout, runOf);
    if (const std::optional<LineLabel> scheme = QuestionScheme(runs, runOf, layout.labels)) {
        questions.Numbered(*scheme);
    } else {
        questions.Unnumbered(runs);
    }
    const std::vector<bool>& claimed = questions.Claimed();
    for (std::size_t i = 0; i < lines.lines.size(); ++i) {
        if (!claimed[i] && (layout.questions.empty() || i < layout.questions.front().start)) {
            layout.before.push_back(i);
        }
    }
    SplitBodies(lines.lines, runs, runOf, claimed, layout);
    return layout;
}

}  // namespace verakel
