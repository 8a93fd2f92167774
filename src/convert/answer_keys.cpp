/*
 * Reads answers that name one of up to four choices, either by a key or by their text. AnswerKey
 * strips an optional leading answer word, then a bracket or dot around a single letter or digit.
 * LooseAnswerText folds case and drops blanks through utf8proc. ReadAnswer tries exact trimmed
 * text first, then keys of the preferred and then the other kind, then loose matching through
 * LooseMatches.
 */
#include "answer_keys.h"

#include <utf8proc.h>

#include <array>
#include <cstdlib>
#include <memory>

#include "ascii_case.h"
#include "source_quiz.h"

namespace verakel {

namespace {

// The words for "answer" a key may follow, folded to lower case.
constexpr std::array<std::string_view, 16> kAnswerWords = {
    "answer",    "antwort",   "l\xC3\xB6sung", "losung",   "r\xC3\xA9ponse",
    "reponse",   "respuesta", "risposta",      "antwoord", "odpowied\xC5\xBA",
    "odpowiedz", "resposta",  "key",           "solution", "correct",
    "right",
};

// Trims spaces and tabs from both ends and returns a view into the same text.
std::string_view WithoutBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::optional<int> AnswerKey(std::string_view answer, AnswerKeyKind kind) {
    const std::string whole = Trimmed(answer);
    std::string_view key = whole;
    // A word for answer before it: "Antwort B", "Answer: B".
    const std::string lowered = AsciiLowered(key.substr(0, 16));
    // The word must be followed by a space, colon or tab, so "Answers B" or a bare "Answer" is not
    // cut. "Answer: B" loses "Answer:" and then the blank; "Answer : B" loses the word, the blank
    // and then the colon. The first word in list order that matches wins.
    for (const std::string_view word : kAnswerWords) {
        if (lowered.rfind(word, 0) == 0 && key.size() > word.size() &&
            (key[word.size()] == ' ' || key[word.size()] == ':' || key[word.size()] == '\t')) {
            key.remove_prefix(word.size() + 1);
            key = WithoutBlanks(key);
            if (!key.empty() && key.front() == ':') {
                key = WithoutBlanks(key.substr(1));
            }
            break;
        }
    }
    // A bracket around it, or after it, or a dot: "(A)", "c)", "d.".
    if (key.size() == 3 && key.front() == '(' && key.back() == ')') {
        key = key.substr(1, 1);
    } else if (key.size() == 2 && (key.back() == ')' || key.back() == '.')) {
        key.remove_suffix(1);
    }
    if (key.size() != 1) {
        return std::nullopt;
    }
    // Letters count from 'a' and numbers from '1', over four values each. "C" as Letter gives 2,
    // "4" as Number gives 3, and "E" or "0" give nothing.
    const char first = kind == AnswerKeyKind::Letter ? 'a' : '1';
    const char c = AsciiLower(key[0]);
    if (c >= first && c < first + 4) {
        return c - first;
    }
    return std::nullopt;
}

std::string LooseAnswerText(std::string_view text) {
    utf8proc_uint8_t* mapped = nullptr;
    // utf8proc_map returns a new buffer in mapped, which owned frees on every path, and a negative
    // size for text that is not valid UTF-8. COMPOSE with CASEFOLD makes a precomposed accented
    // letter and the same letter followed by a combining accent compare equal in either case.
    const utf8proc_ssize_t size = utf8proc_map(
        reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
        static_cast<utf8proc_ssize_t>(text.size()), &mapped,
        static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_CASEFOLD));
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(mapped, &std::free);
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
    // Space separators (category Zs) and tabs are dropped; every other code point is copied byte
    // for byte. If decoding stops early, the loop ends and keeps what it has.
    while (at < end) {
        utf8proc_int32_t code = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(at, end - at, &code);
        if (length <= 0) {
            break;
        }
        const utf8proc_category_t category = utf8proc_category(code);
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
    // An answer that is empty or all blanks matches nothing, rather than matching every blank
    // choice.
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
    // A blank answer returns the reading as it was default-built, with no choice set.
    if (trimmed.empty()) {
        return reading;
    }
    // Exact trimmed text comes first, so with choices {"B", "x", ...} the answer "B" is choice 0
    // as text, not key B (index 1).
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (Trimmed(choices[i]) == trimmed) {
            reading.how = AnswerReading::How::Text;
            reading.choice = static_cast<int>(i);
            return reading;
        }
    }
    const AnswerKeyKind other =
        preferred == AnswerKeyKind::Letter ? AnswerKeyKind::Number : AnswerKeyKind::Letter;
    // The preferred kind is tried before the other one. A key beyond the number of choices is
    // skipped, so "D" with three choices falls through to the other kind and then to loose
    // matching.
    for (const AnswerKeyKind kind : {preferred, other}) {
        if (const std::optional<int> key = AnswerKey(trimmed, kind);
            key && *key < static_cast<int>(choices.size())) {
            reading.how = AnswerReading::How::Key;
            reading.choice = *key;
            return reading;
        }
    }
    const std::vector<int> loose = LooseMatches(trimmed, choices);
    // Only a single loose match is taken. Two or more are left in reading.loose for the caller,
    // and with none that list stays empty.
    if (loose.size() == 1) {
        reading.how = AnswerReading::How::Loose;
        reading.choice = loose.front();
    } else {
        reading.loose = loose;
    }
    return reading;
}

}  // namespace verakel
