/*
 * Finds a key of answers, such as "1c 2a 3d", and turns it into a Key mark on each question it
 * names. Only some lines are searched: those the layout leaves before the first question or after
 * each question's choices, and the numbered one-letter lines it found. ReadKeys works in three
 * steps. KeyCollector walks those lines in document order and gathers number–letter pairs into
 * groups. SectionsOfGroups then decides which section each group belongs to. Finally, each
 * question's (section, number) is looked up and the letter is matched to one of its choices. Every
 * line taken as key or key heading is appended to reading.keyLines, and any doubt is written to
 * reading.notes.
 */
#include <QRegularExpression>
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "mark_readers.h"
#include "translate.h"

namespace verakel {

namespace {

// A pair is 1 to 4 digits not preceded by a word character, an optional mark among "-.:)=", and
// one letter not followed by a word character. So "12) b" gives (12, "b") and "3c" gives (3, "c"),
// but "3cd" gives nothing. The pattern is built once and shared.
const QRegularExpression& KeyPair() {
    static const QRegularExpression kPair(
        QStringLiteral(R"((?<!\w)(\d{1,4})\s*[-.:)=]?\s*([^\W\d_])(?!\w))"),
        QRegularExpression::UseUnicodePropertiesOption);
    return kPair;
}

struct KeyEntry {
    int number = 0;
    QString letter;
};

// line is the document line on which the group's first entry was added; SectionsOfGroups places
// the group by it.
struct KeyGroup {
    std::size_t line = 0;  // where it begins
    std::vector<KeyEntry> entries;
};

// The pairs of a text that holds nothing else (separators aside).
std::vector<KeyEntry> OnlyPairs(const QString& text) {
    // Separators are blanks, commas, semicolons, slashes, bars and dashes.
    static const QRegularExpression kSeparators(QStringLiteral(R"([\s,;/|–—-]+)"));
    std::vector<KeyEntry> entries;
    for (QRegularExpressionMatchIterator pair = KeyPair().globalMatch(text); pair.hasNext();) {
        const QRegularExpressionMatch found = pair.next();
        entries.push_back({found.captured(1).toInt(), found.captured(2)});
    }
    // Once the pairs and separators are removed, anything left means the line also holds words, so
    // none of its pairs count: "1c, 2a; 3d" gives three entries, while "1c is right" leaves
    // "isright" and gives none.
    QString rest = text;
    rest.remove(KeyPair()).remove(kSeparators);
    return rest.isEmpty() ? entries : std::vector<KeyEntry>{};
}

// A heading over a key: a few words and no number, ending with ":" or
// standing alone ("Answers", "Lösungen:", "Corrigé :").
bool KeyHeading(const QString& text) {
    // One to four words of letters, with apostrophes allowed after each word's first letter, then
    // an optional ASCII or full-width colon and nothing else. "Question 1:" fails because of its
    // digit.
    static const QRegularExpression kHeading(
        QStringLiteral(R"(^\s*[^\W\d_][^\W\d_'’]*(?:\s+[^\W\d_][^\W\d_'’]*){0,3}\s*[:：]?\s*$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    return text.size() <= 40 && kHeading.match(text).hasMatch();
}

// The lines a key may stand on: those before the first question, after
// each question's choices, and the numbered lines holding one letter.
std::vector<std::size_t> KeyCandidates(const TestLayout& layout) {
    // Sorting puts the three sources into document order, which Collect needs to tell whether one
    // key line follows another directly.
    std::vector<std::size_t> lines = layout.before;
    for (const QuestionLines& question : layout.questions) {
        lines.insert(lines.end(), question.after.begin(), question.after.end());
    }
    lines.insert(lines.end(), layout.keyLines.begin(), layout.keyLines.end());
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Reads the key lines into groups; a group ends where its numbering
// starts again or a question comes between.
class KeyCollector {
  public:
    // starts_ holds each question's first line, for QuestionBetween; numbered_ holds the lines the
    // layout read as a number followed by one letter.
    KeyCollector(const DocumentLines& lines, const TestLayout& layout)
        : lines_(lines.lines), layout_(layout) {
        for (const QuestionLines& question : layout.questions) {
            starts_.insert(question.start);
        }
        for (const std::size_t line : layout.keyLines) {
            numbered_.insert(line);
        }
    }

    std::vector<KeyGroup> Collect(std::vector<std::size_t>& used) {
        constexpr std::size_t kNone = SIZE_MAX;
        std::size_t heading = kNone;
        std::size_t previous = kNone;
        // heading is the last line shaped like a key heading, and previous is the last line that
        // gave entries. A line without pairs does not reset previous, so a key can run across such
        // lines as long as no question starts in between.
        for (const std::size_t i : KeyCandidates(layout_)) {
            const QString text = lines_[i].text;
            std::vector<KeyEntry> entries = EntriesOf(i, text);
            const bool keyGoesOn = previous != kNone && !QuestionBetween(previous, i);
            const bool underHeading = heading != kNone && heading + 1 == i;
            if (entries.empty() && keyGoesOn && previous + 1 == i) {
                entries = OnePair(text);
            }
            // A lone pair such as "2b" after a question's text is not a key. It is kept only when
            // it continues a key, stands right under a heading, or is a line the layout numbered.
            if (entries.size() == 1 && !keyGoesOn && !underHeading && numbered_.count(i) == 0) {
                entries.clear();  // one pair alone is no key
            }
            // A line that gives no entries can still be the heading of the next line, but only if
            // it has the heading's shape.
            if (entries.empty()) {
                heading = KeyHeading(text) ? i : kNone;
                continue;
            }
            // The heading line counts as part of the key only once a key line directly follows it.
            if (underHeading) {
                used.push_back(heading);
            }
            heading = kNone;
            Add(i, entries, keyGoesOn);
            used.push_back(i);
            previous = i;
        }
        return std::move(groups_);
    }

  private:
    std::vector<KeyEntry> EntriesOf(std::size_t i, const QString& text) const {
        if (numbered_.count(i) > 0) {
            // For a numbered line the layout's label gives the number. The letter is the text
            // after the label, trimmed, with dots and brackets removed: "3. (b)" gives (3, "b").
            QString letter = text.mid(layout_.labels[i].textStart).trimmed();
            letter.remove(u'.').remove(u')').remove(u'(');
            return {{layout_.labels[i].label.value, letter}};
        }
        std::vector<KeyEntry> entries = OnlyPairs(text);
        if (entries.empty()) {
            // "Lösungen: 1c 2a 3d": words, a mark, then the pairs.
            const qsizetype colon = text.indexOf(QRegularExpression(QStringLiteral("[:：]")));
            if (colon > 0 && KeyHeading(text.left(colon + 1))) {
                entries = OnlyPairs(text.mid(colon + 1).trimmed());
            }
        }
        return entries;
    }

    static std::vector<KeyEntry> OnePair(const QString& text) {
        std::vector<KeyEntry> entries = OnlyPairs(text);
        return entries.size() == 1 ? entries : std::vector<KeyEntry>{};
    }

    // Finds the first question start after from and checks that it comes before to: with starts
    // {5, 15}, from 10 and to 20 give true.
    bool QuestionBetween(std::size_t from, std::size_t to) const {
        const auto next = starts_.upper_bound(from);
        return next != starts_.end() && *next < to;
    }

    // A new group starts when there is none yet, when the line does not continue the last one, or
    // when the numbering does not rise. Entries 1, 2, 3, 1 give the groups [1, 2, 3] and [1].
    // Because goesOn becomes true after the first entry, later pairs on the same line stay in that
    // group unless the numbering restarts.
    void Add(std::size_t line, const std::vector<KeyEntry>& entries, bool goesOn) {
        for (const KeyEntry& entry : entries) {
            const bool restart = !groups_.empty() && !groups_.back().entries.empty() &&
                                 entry.number <= groups_.back().entries.back().number;
            if (groups_.empty() || !goesOn || restart) {
                groups_.push_back({line, {}});
            }
            groups_.back().entries.push_back(entry);
            goesOn = true;
        }
    }

    const std::vector<TextLine>& lines_;
    const TestLayout& layout_;
    std::set<std::size_t> starts_;
    std::set<std::size_t> numbered_;
    std::vector<KeyGroup> groups_;
};

// Which section each key group applies to: the section just before it,
// or, for the groups after the last question, the sections in their
// order; -1 where that cannot be told.
std::vector<int> SectionsOfGroups(const TestLayout& layout, const std::vector<KeyGroup>& groups,
                                  std::vector<std::string>& notes) {
    std::vector<int> sectionOf(groups.size(), -1);
    if (layout.questions.empty()) {
        return sectionOf;
    }
    // Sections are counted as the last question's section plus one.
    const std::size_t lastStart = layout.questions.back().start;
    const int sections = layout.questions.back().section + 1;
    std::set<int> keyed;
    std::vector<std::size_t> trailing;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // A group that starts below the last question's first after-line is trailing, meaning a
        // key at the end of the test. Any other group belongs to the section of the nearest
        // question that starts above it; a group above the first question finds none and keeps -1.
        if (groups[g].line > lastStart && layout.questions.back().after.size() > 0 &&
            groups[g].line >= layout.questions.back().after.front()) {
            trailing.push_back(g);
            continue;
        }
        for (auto question = layout.questions.rbegin(); question != layout.questions.rend();
             ++question) {
            if (question->start < groups[g].line) {
                sectionOf[g] = question->section;
                keyed.insert(question->section);
                break;
            }
        }
    }
    // open lists the sections that no group inside the test keyed.
    std::vector<int> open;
    for (int s = 0; s < sections; ++s) {
        if (keyed.count(s) == 0) {
            open.push_back(s);
        }
    }
    // Trailing groups are matched to the open sections in order: with two sections, no inner keys
    // and two trailing groups, group 0 goes to section 0 and group 1 to section 1. Under any other
    // count the trailing groups keep -1.
    if (trailing.size() == open.size()) {
        for (std::size_t i = 0; i < trailing.size(); ++i) {
            sectionOf[trailing[i]] = open[i];
        }
    } else if (trailing.size() == 1 && !open.empty()) {
        // One key for several sections numbered from 1 again: which
        // section each number is of cannot be told.
        notes.push_back(Tr("Documents",
                           "the key of answers at the end numbers its answers once, but the "
                           "questions are numbered from 1 again in each section: it is not "
                           "taken"));
    }
    return sectionOf;
}

}  // namespace

void ReadKeys(const DocumentLines& lines, const TestLayout& layout, MarkReading& reading) {
    // Collect appends the key lines to reading.keyLines, so the writer later gives them the Key
    // role.
    const std::vector<KeyGroup> groups = KeyCollector(lines, layout).Collect(reading.keyLines);
    const std::vector<int> sectionOf = SectionsOfGroups(layout, groups, reading.notes);
    std::map<std::pair<int, int>, QString> keyed;  // (section, number) -> letter
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (sectionOf[g] < 0) {
            continue;
        }
        for (const KeyEntry& entry : groups[g].entries) {
            // A later group with the same section and number overwrites an earlier letter.
            keyed[{sectionOf[g], entry.number}] = entry.letter;
        }
    }
    for (std::size_t q = 0; q < layout.questions.size(); ++q) {
        const QuestionLines& question = layout.questions[q];
        MarkedQuestion& marked = reading.questions[q];
        const auto entry = keyed.find({question.section, question.label.label.value});
        // reading.questions is indexed like layout.questions. A question without choices, without
        // an enumerated label, or missing from the key gets no Key mark.
        if (marked.choices.empty() || !question.label.label.IsEnumerated() ||
            entry == keyed.end()) {
            continue;
        }
        // The mark is set only when the letter names one of the question's choices, and it then
        // holds that one choice.
        if (const std::optional<int> choice = ChoiceNamedBy(marked.choices, entry->second)) {
            marked.marked[MarkWay::Key] = {*choice};
        }
    }
}

}  // namespace verakel
