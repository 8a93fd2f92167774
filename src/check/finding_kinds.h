#pragma once

#include <array>
#include <string>

#include "translate.h"

namespace verakel {

// How bad a finding is, worst last. The checker's exit status comes from
// the worst one found: 2 for an error, 1 for a fault, else 0.
enum class Severity {
    Note = 0,     // worth knowing; the game plays the quiz as intended
    Warning = 1,  // not quite as made, but nobody gets it wrong: a text cut off (shown
                  // whole on hover), a picture cropped, a cue that sounds otherwise
    Fault = 2,    // a question shows something other than intended, or can never be
                  // answered right
    Error = 3,    // the game cannot start, or cannot play the quiz through
};

// "note", "warning", "fault", "error": the names programs read (--json).
const char* SeverityName(Severity severity);
// The same in the reader's language.
std::string SeverityWord(Severity severity);

// Every kind of finding. What each one is called, how bad it is and what
// its mend does stand in kFindingKinds below, one row a kind.
enum class FindingKind {
    CannotLoad,
    NoQuestions,
    Utf16WithoutMark,
    MixedEncoding,
    Separator,
    FieldCount,
    TrailingComma,
    TextAfterQuote,
    EmptyText,
    SameChoices,
    AnswerMatchesNone,
    AnswerMatchesSeveral,
    AnswerSlip,
    TooLong,
    NoPenalty,
    PictureMissing,
    PictureUnreadable,
    PictureTooLarge,
    PictureTruncated,
    PictureTiny,
    PictureFallback,
    PictureUnused,
    CueMissing,
    CueUnplayable,
    CueTooLong,
    CueCutShort,
    HeaderRow,
    AnswerAsLetter,
    AnswerAsNumber,
    TypographicQuotes,
    PictureNotGif,
    BankInOtherFormat,
    BankNotText,
};

struct FindingKindRow {
    FindingKind kind;
    // Its name in reports and in the checker's --json: stable, never
    // translated, read by programs.
    const char* id;
    // How bad it is. A fixed picture that the game cannot read stops it,
    // whatever the row of its kind says; that finding says so itself.
    Severity severity;
    // What its mend does to the quiz, in the words of an undo step; none
    // when no mend is certain.
    const char* mend;
};

// clang-format off
inline constexpr std::array<FindingKindRow, 33> kFindingKinds = {{
    {FindingKind::CannotLoad,          "cannot-load",          Severity::Error,   nullptr},  // data.txt missing, unreadable or broken
    {FindingKind::NoQuestions,         "no-questions",         Severity::Error,   nullptr},
    {FindingKind::Utf16WithoutMark,    "utf16-without-mark",   Severity::Fault,   nullptr},
    {FindingKind::MixedEncoding,       "mixed-encoding",       Severity::Fault,   nullptr},  // UTF-8 with lines in another encoding
    {FindingKind::Separator,           "separator",            Severity::Fault,   nullptr},  // fields apart by semicolons or tabs
    {FindingKind::FieldCount,          "field-count",          Severity::Fault,   nullptr},  // a line of another number of fields
    {FindingKind::TrailingComma,       "trailing-comma",       Severity::Fault,   nullptr},  // a comma joins the next line to this
    {FindingKind::TextAfterQuote,      "text-after-quote",     Severity::Fault,   nullptr},  // which the game skips
    {FindingKind::EmptyText,           "empty-text",           Severity::Fault,   nullptr},
    {FindingKind::SameChoices,         "same-choices",         Severity::Fault,   nullptr},
    {FindingKind::AnswerMatchesNone,   "answer-matches-none",  Severity::Fault,   nullptr},
    {FindingKind::AnswerMatchesSeveral, "answer-matches-several", Severity::Fault, nullptr},
    {FindingKind::AnswerSlip,          "answer-slip",          Severity::Fault,   TrNoop("FindingKinds", "make the right answer match its choice exactly")},  // letter case or blanks
    {FindingKind::TooLong,             "too-long",             Severity::Warning, nullptr},  // more than its box shows
    {FindingKind::NoPenalty,           "no-penalty",           Severity::Fault,   nullptr},  // so many questions a wrong answer costs nothing
    {FindingKind::PictureMissing,      "picture-missing",      Severity::Error,   nullptr},
    {FindingKind::PictureUnreadable,   "picture-unreadable",   Severity::Fault,   nullptr},
    {FindingKind::PictureTooLarge,     "picture-too-large",    Severity::Warning, nullptr},  // only its top-left part shows
    {FindingKind::PictureTruncated,    "picture-truncated",    Severity::Fault,   nullptr},
    {FindingKind::PictureTiny,         "picture-tiny",         Severity::Warning, nullptr},  // a dot on the screen
    {FindingKind::PictureFallback,     "picture-fallback",     Severity::Note,    nullptr},
    {FindingKind::PictureUnused,       "picture-unused",       Severity::Warning, nullptr},  // numbered for no question
    {FindingKind::CueMissing,          "cue-missing",          Severity::Warning, nullptr},
    {FindingKind::CueUnplayable,       "cue-unplayable",       Severity::Warning, nullptr},
    {FindingKind::CueTooLong,          "cue-too-long",         Severity::Warning, nullptr},
    {FindingKind::CueCutShort,         "cue-cut-short",        Severity::Warning, nullptr},
    {FindingKind::HeaderRow,           "header-row",           Severity::Fault,   TrNoop("FindingKinds", "delete the row that names the columns")},
    {FindingKind::AnswerAsLetter,      "answer-as-letter",     Severity::Fault,   TrNoop("FindingKinds", "write the right answer as its choice's text")},
    {FindingKind::AnswerAsNumber,      "answer-as-number",     Severity::Fault,   TrNoop("FindingKinds", "write the right answer as its choice's text")},
    {FindingKind::TypographicQuotes,   "typographic-quotes",   Severity::Fault,   TrNoop("FindingKinds", "take off the typographic quotes around the texts")},
    {FindingKind::PictureNotGif,       "picture-not-gif",      Severity::Fault,   TrNoop("FindingKinds", "make the photo the question's GIF picture")},
    {FindingKind::BankInOtherFormat,   "bank-in-other-format", Severity::Error,   nullptr},  // no data.txt, a quiz file beside
    {FindingKind::BankNotText,         "bank-not-text",        Severity::Error,   nullptr},  // data.txt is a workbook, a document, a picture ...
}};
// clang-format on

// The row of a kind.
const FindingKindRow& RowOf(FindingKind kind);
// Its id, e.g. "too-long".
inline const char* FindingKindName(FindingKind kind) {
    return RowOf(kind).id;
}
// Whether its mend is certain, so that the maker offers it.
inline bool Mendable(FindingKind kind) {
    return RowOf(kind).mend != nullptr;
}

}  // namespace verakel
