#pragma once

#include <optional>
#include <string_view>

namespace verakel {

// Answers that name their choice by a key instead of writing its text, as
// spreadsheets, Aiken files and pasted rows often do. The one rule for the
// converter, the checker, its mends and the maker.
enum class AnswerKeyKind {
    Letter,  // A to D, either case
    Number,  // 1 to 4
};

// The choice (0 to 3) an answer written as such a key names, blanks around
// it aside; nothing for any other answer.
std::optional<int> AnswerKey(std::string_view answer, AnswerKeyKind kind);

// The choice an answer names as either kind of key.
inline std::optional<int> AnyAnswerKey(std::string_view answer) {
    const std::optional<int> letter = AnswerKey(answer, AnswerKeyKind::Letter);
    return letter ? letter : AnswerKey(answer, AnswerKeyKind::Number);
}

}  // namespace verakel
