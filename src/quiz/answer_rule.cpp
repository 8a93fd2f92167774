/*
 * Works out which of up to four choices a teacher's written answer names, for the tools that read
 * quizzes. ReadAnswer tries readings in turn and stops at the first that fits: the exact text of a
 * choice, then a key (AnswerKey, which peels answer words off with FoldedName and NamesTheAnswer,
 * then BareKey), then a single loose match (LooseAnswerText, LooseMatches), then the single key in
 * a short sentence (SentenceKey, built on Words and BareKey). utf8proc supplies the Unicode
 * folding and character categories. Results are 0-based choice indices.
 */
#include "answer_rule.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

#include "ascii_case.h"
#include "plain_text.h"
#include "teacher_words.h"

namespace verakel {

namespace {

std::string_view WithoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// A key as it stands alone: "B", "c)", "(A)", "d.", "2".
std::optional<int> BareKey(std::string_view key, AnswerKeyKind kind) {
    // "(A)" becomes "A", and "c)" or "d." becomes one character; any other length falls through to
    // the size check and is rejected.
    if (key.size() == 3 && key.front() == '(' && key.back() == ')') {
        key = key.substr(1, 1);
    } else if (key.size() == 2 && (key.back() == ')' || key.back() == '.')) {
        key.remove_suffix(1);
    }
    if (key.size() != 1) {
        return std::nullopt;
    }
    // AsciiLower leaves digits alone, so one range test serves both kinds: "C" becomes 'c' and
    // gives 2, "4" as a Number gives 3, and "5" or "e" gives nothing.
    const char first = kind == AnswerKeyKind::Letter ? 'a' : '1';
    const char c = AsciiLower(key[0]);
    if (c >= first && c < first + 4) {
        return c - first;
    }
    return std::nullopt;
}

// The words of a text: runs of letters, digits and apostrophes ("c'est").
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    const auto* at = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
    const auto* end = at + text.size();
    while (at < end) {
        utf8proc_int32_t code = 0;
        // A negative or zero length means invalid UTF-8; the whole text then yields no words, so
        // SentenceKey finds nothing.
        const utf8proc_ssize_t length = utf8proc_iterate(at, end - at, &code);
        if (length <= 0) {
            return {};  // not UTF-8: no sentence
        }
        const utf8proc_category_t category = utf8proc_category(code);
        // In utf8proc's category order, LU through LO are the five letter categories, from upper
        // case to other letters.
        const bool letter = category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
        // U+2019, the typographic apostrophe, keeps "c’est" one word, just as a plain apostrophe
        // does.
        if (letter || category == UTF8PROC_CATEGORY_ND || code == '\'' || code == 0x2019) {
            word.append(reinterpret_cast<const char*>(at), static_cast<std::size_t>(length));
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
        at += length;
    }
    if (!word.empty()) {
        words.push_back(std::move(word));
    }
    return words;
}

}  // namespace

std::string FoldedName(std::string_view name) {
    // A text longer than this is folded to empty rather than compared.
    constexpr std::size_t kLongestName = 64;
    if (name.size() > kLongestName) {
        return {};
    }
    std::string key;
    for (const char c : LooseAnswerText(name)) {
        // Punctuation is dropped after folding, so "Answer:" and "No." compare as "answer" and
        // "no".
        if (std::string_view(".:*()[]-_/?!'\"#°,;").find(c) == std::string_view::npos) {
            key += c;
        }
    }
    // "nº", "n°": the ordinal signs are two bytes.
    for (const std::string_view sign : {"\xC2\xBA", "\xC2\xB0"}) {
        // Each pass searches from the start again until no sign is left, so "nº" folds to "n".
        for (std::size_t at; (at = key.find(sign)) != std::string::npos;) {
            key.erase(at, sign.size());
        }
    }
    return key;
}

bool NamesTheAnswer(std::string_view folded) {
    return IsTeacherWord(TeacherWord::Answer, folded);
}

std::optional<int> AnswerKey(std::string_view answer, AnswerKeyKind kind) {
    const std::string whole = Trimmed(answer);
    std::string_view key = whole;
    // Words that name the answer before it: "Antwort B", "Answer: B",
    // "Risposta esatta: C".
    const std::size_t apart = key.find_last_of(" \t:");
    // The split is at the last blank or colon: "Risposta esatta: C" leaves "Risposta esatta"
    // before and "C" as the key. If the words before do not name the answer ("Option B"), there is
    // no key even though "B" alone would be one.
    if (apart != std::string_view::npos) {
        const std::string_view before = WithoutBlanks(key.substr(0, apart));
        if (!NamesTheAnswer(FoldedName(before))) {
            return std::nullopt;
        }
        key = WithoutBlanks(key.substr(apart + 1));
    }
    return BareKey(key, kind);
}

std::optional<int> SentenceKey(std::string_view answer) {
    constexpr std::size_t kMostWords = 8;
    const std::vector<std::string> words = Words(answer);
    // A single word is not a sentence; a lone key is AnswerKey's case.
    if (words.size() < 2 || words.size() > kMostWords) {
        return std::nullopt;
    }
    std::optional<int> found;
    for (const std::string& word : words) {
        // Words has already stripped brackets and dots, so each word is tried as one letter, then
        // as one digit.
        std::optional<int> key = BareKey(word, AnswerKeyKind::Letter);
        if (!key) {
            key = BareKey(word, AnswerKeyKind::Number);
        }
        if (key) {
            if (found) {
                return std::nullopt;  // "A or B"
            }
            found = key;
        } else if (std::any_of(word.begin(), word.end(),
                               [](char c) { return c >= '0' && c <= '9'; })) {
            return std::nullopt;  // a number besides
        }
    }
    return found;
}

std::string LooseAnswerText(std::string_view text) {
    utf8proc_uint8_t* mapped = nullptr;
    // utf8proc_map allocates the result with malloc; the unique_ptr frees it on every return,
    // including the error path.
    const utf8proc_ssize_t size = utf8proc_map(
        reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
        static_cast<utf8proc_ssize_t>(text.size()), &mapped,
        static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD));
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
    // A negative size is utf8proc's error code for input it cannot map.
    if (size < 0) {
        // Not UTF-8: the letter case and blanks of ASCII only.
        std::string out;
        for (const char c : text) {
            if (c != ' ' && c != '\t') {
                out += AsciiLower(c);
            }
        }
        return out;
    }
    // Blanks of every kind out: spaces, tabs, no-break and narrow spaces.
    std::string out;
    const utf8proc_uint8_t* at = mapped;
    const utf8proc_uint8_t* end = mapped + size;
    while (at < end) {
        utf8proc_int32_t code = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(at, end - at, &code);
        if (length <= 0) {
            break;
        }
        const utf8proc_category_t category = utf8proc_category(code);
        // The Zs category covers the ordinary, no-break and narrow no-break spaces. A tab is a
        // control character rather than Zs, so it is tested separately; line breaks are kept.
        if (category != UTF8PROC_CATEGORY_ZS && code != '\t') {
            out.append(reinterpret_cast<const char*>(at), static_cast<std::size_t>(length));
        }
        at += length;
    }
    return out;
}

std::vector<int> LooseMatches(std::string_view answer, const std::vector<std::string>& choices) {
    std::vector<int> matches;
    const std::string loose = LooseAnswerText(answer);
    // Without this check, an answer made only of blanks would match every empty choice.
    if (loose.empty()) {
        return matches;
    }
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (LooseAnswerText(choices[i]) == loose) {
            matches.push_back(static_cast<int>(i));
        }
    }
    return matches;
}

AnswerReading ReadAnswer(std::string_view answer, const std::vector<std::string>& choices,
                         AnswerKeyKind preferred) {
    AnswerReading reading;
    const std::string trimmed = Trimmed(answer);
    // An empty answer reads as None with choice -1.
    if (trimmed.empty()) {
        return reading;
    }
    // Text comes first, so a choice whose text is "B" is matched as text, not as key B.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (Trimmed(choices[i]) == trimmed) {
            reading.how = AnswerReading::How::Text;
            reading.choice = static_cast<int>(i);
            return reading;
        }
    }
    const AnswerKeyKind other =
        preferred == AnswerKeyKind::Letter ? AnswerKeyKind::Number : AnswerKeyKind::Letter;
    // With Number preferred, "2" gives 1; "B" is still read through the other kind. A key past the
    // last choice is refused: with three choices, "D" (3) does not count.
    for (const AnswerKeyKind kind : {preferred, other}) {
        if (const std::optional<int> key = AnswerKey(trimmed, kind);
            key && *key < static_cast<int>(choices.size())) {
            reading.how = AnswerReading::How::Key;
            reading.choice = *key;
            return reading;
        }
    }
    const std::vector<int> loose = LooseMatches(trimmed, choices);
    if (loose.size() == 1) {
        reading.how = AnswerReading::How::Loose;
        reading.choice = loose.front();
        return reading;
    }
    // The list of loose matches is kept for the caller when it holds several (or none), since
    // these readings stay None.
    reading.loose = loose;
    // The sentence reading is used only when nothing matched loosely, so several loose matches
    // still leave None.
    if (const std::optional<int> key = SentenceKey(trimmed);
        key && loose.empty() && *key < static_cast<int>(choices.size())) {
        reading.how = AnswerReading::How::Sentence;
        reading.choice = *key;
    }
    return reading;
}

}  // namespace verakel
