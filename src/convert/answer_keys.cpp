#include "answer_keys.h"

#include "ascii_case.h"
#include "source_quiz.h"

namespace verakel {

std::optional<int> AnswerKey(std::string_view answer, AnswerKeyKind kind) {
    const std::string key = Trimmed(answer);
    if (key.size() != 1) {
        return std::nullopt;
    }
    const char first = kind == AnswerKeyKind::Letter ? 'a' : '1';
    const char c = AsciiLower(key[0]);
    if (c >= first && c < first + 4) {
        return c - first;
    }
    return std::nullopt;
}

}  // namespace verakel
