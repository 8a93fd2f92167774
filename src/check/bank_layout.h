#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "question_bank.h"
#include "quiz_check.h"
#include "text_encoding.h"

namespace verakel {

// Findings about how data.txt is written, as opposed to what it says: the
// mistakes that spreadsheets, editors and copy and paste put into files.

// A bank text for a message: decoded for the screen and cut after 60
// characters; Quote puts it in double quotes.
std::string Shorten(std::string_view text, TextEncoding encoding);
std::string Quote(std::string_view text, TextEncoding encoding);

// UTF-16 without a byte-order mark; in a file read as Windows-1252 only
// because of a few lines, those lines.
std::vector<QuizFinding> CheckEncoding(std::string_view fileBytes);

// Fields wrapped in typographic quotes as a word processor writes them
// (typographic_quotes.h), as the reader met them: named on the first line
// where one starts.
std::vector<QuizFinding> CheckTypographicQuotes(const ParseTrace& trace, const QuestionBank& bank);

// A file whose lines are separated by semicolons or tabs instead of commas.
// text is what the reader parses (BankEncoding::Text).
std::vector<QuizFinding> CheckSeparators(std::string_view text);

// In a file that is otherwise one record a line: the first line with
// another number of fields, or ending in a comma that joins the next line
// to its record.
std::vector<QuizFinding> CheckRecordLayout(const ParseTrace& trace);

// Text after a closing quote, which the game skips; above all the doubled
// quotes that spreadsheets write for a quote inside a text.
std::vector<QuizFinding> CheckIgnoredText(const ParseTrace& trace, const QuestionBank& bank);

}  // namespace verakel
