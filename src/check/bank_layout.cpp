/*
 * Gathers findings about how a question bank file is laid out: its encoding, typographic quotes,
 * separators, record rows and text the reader ignored. Each check returns its own list of findings
 * and shares no state with the others. Checks that take a ParseTrace use the fields and ignored
 * pieces recorded by the reader, and look up the texts as the bank holds them. Quoted texts in
 * messages are decoded for display and cut to a fixed length.
 */
#include "bank_layout.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <tuple>

#include "report_words.h"
#include "translate.h"
#include "typographic_quotes.h"

namespace verakel {

namespace {

// Question, four choices and the right answer. Field i of the trace belongs to question i / 6 + 1,
// at place i % 6.
constexpr int kFieldsPerRecord = 6;
constexpr std::size_t kQuoteLength = 60;  // characters of a text quoted in a message
// At most this many mixed-encoding lines get a finding of their own; the last of them also counts
// the rest.
constexpr std::size_t kMixedLinesListed = 10;

}  // namespace

// Characters are counted by UTF-8 lead bytes, which are the bytes that are not of the form
// 10xxxxxx. Counting stops at the 61st lead byte, and the text is cut just before it. A text of 61
// or more characters thus keeps its first 60 and gains "...". Shorter texts come back whole.
std::string Shorten(std::string_view text, TextEncoding encoding) {
    const std::string shown = DecodeForDisplay(text, encoding);
    std::size_t characters = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        // The count only rises on a lead byte, because && skips the increment for continuation
        // bytes, so a character of several bytes is never split.
        if ((static_cast<unsigned char>(shown[i]) & 0xC0) != 0x80 && ++characters > kQuoteLength) {
            return shown.substr(0, i) + "...";
        }
    }
    return shown;
}

std::string Quote(std::string_view text, TextEncoding encoding) {
    return "\"" + Shorten(text, encoding) + "\"";
}

std::vector<QuizFinding> CheckEncoding(std::string_view bytes) {
    std::vector<QuizFinding> found;
    // A file with a UTF-16 byte-order mark is read as UTF-16, so it has nothing to report.
    if (Utf16ByteOrder(bytes)) {
        return found;
    }
    // ASCII text in UTF-16 has a zero byte in every other place.
    const std::size_t pairs = std::min<std::size_t>(bytes.size(), 4096) / 2;
    std::size_t zerosFirst = 0;
    std::size_t zerosSecond = 0;
    for (std::size_t i = 0; i < pairs; ++i) {
        zerosFirst += bytes[2 * i] == '\0' ? 1 : 0;
        zerosSecond += bytes[2 * i + 1] == '\0' ? 1 : 0;
    }
    for (const auto& [zeros, others, order] : {std::tuple(zerosSecond, zerosFirst, "little-endian"),
                                               std::tuple(zerosFirst, zerosSecond, "big-endian")}) {
        if (pairs >= 2 && zeros * 10 >= pairs * 4 && others * 20 < pairs) {
            found.push_back(
                Finding(FindingKind::Utf16WithoutMark, 1, 0,
                        Fill(Tr("Checker",
                                "the file is UTF-16 (%1) text without the byte-order mark that "
                                "says so, and the game reads it as something else: save it again "
                                "as UTF-8, or as \"Unicode\" in Notepad, which writes the mark"),
                             {order})));
            return found;
        }
    }
    // Mixed lines matter only when the whole file falls back to Windows-1252.
    if (DetectEncoding(bytes) != TextEncoding::Windows1252) {
        return found;
    }
    // Bytes that break UTF-8 are single bytes of 0x80 and above; all other
    // such bytes belong to valid UTF-8 characters of two bytes or more.
    const std::vector<std::size_t> invalid = InvalidUtf8Offsets(bytes);
    const auto high = static_cast<std::size_t>(std::count_if(
        bytes.begin(), bytes.end(), [](char c) { return static_cast<std::uint8_t>(c) >= 0x80; }));
    // Estimates the valid UTF-8 characters, taking each as two high bytes. For example, 10 high
    // bytes with 2 invalid give 4 characters. That is at least the 2 invalid bytes, so the invalid
    // bytes are reported as mixed lines.
    const std::size_t utf8Characters = (high - invalid.size()) / 2;
    if (utf8Characters == 0 || utf8Characters < invalid.size()) {
        return found;  // a Windows-1252 file through and through
    }
    std::vector<int> lines;
    std::size_t next = 0;
    std::size_t offset = 0;
    // The offsets are walked once, in step with the lines, so they are expected in ascending
    // order. A line is hit when any invalid offset not yet taken lies before its end.
    ForEachLine(bytes, [&](int line, std::string_view text) {
        offset = static_cast<std::size_t>(text.data() - bytes.data());
        bool hit = false;
        while (next < invalid.size() && invalid[next] < offset + text.size()) {
            hit = true;
            ++next;
        }
        if (hit) {
            lines.push_back(line);
        }
    });
    for (std::size_t i = 0; i < lines.size() && i < kMixedLinesListed; ++i) {
        std::string message =
            Tr("Checker",
               "this line is not UTF-8 like the rest of the file (pasted from another "
               "document?): because of it the whole file is read as Windows-1252, and every "
               "accented letter elsewhere shows wrongly. Type its accented letters again, or save "
               "the file as UTF-8");
        // The tenth finding also counts the lines not listed. With 13 lines, there are 10 findings
        // and the last says 3 more.
        if (i + 1 == kMixedLinesListed && lines.size() > kMixedLinesListed) {
            message += Tr("Checker", " (%n more line(s) like it)", nullptr,
                          Count(lines.size() - kMixedLinesListed));
        }
        found.push_back(Finding(FindingKind::MixedEncoding, lines[i], 0, message));
    }
    return found;
}

std::vector<QuizFinding> CheckTypographicQuotes(const ParseTrace& trace, const QuestionBank& bank) {
    // The fields as the reader met them: one that it read unquoted and
    // whose text opens with a typographic mark was wrapped by a word
    // processor. A quoted field holds such marks as its text, rightly.
    int first = 0;
    int last = 0;
    int more = 0;
    for (std::size_t i = 0; i < trace.fields.size(); ++i) {
        const FieldTrace& field = trace.fields[i];
        const int question = static_cast<int>(i / kFieldsPerRecord) + 1;
        // Fields past the bank's capacity have no record to look up.
        if (field.quoted || question > QuestionBank::kCapacity) {
            continue;
        }
        const QuestionRecord& record = bank.Record(question);
        const std::string* fields[] = {&record.Question, &record.ChoiceA, &record.ChoiceB,
                                       &record.ChoiceC,  &record.ChoiceD, &record.CorrectAnswer};
        if (OpeningQuoteLength(*fields[i % kFieldsPerRecord], bank.Encoding) == 0) {
            continue;
        }
        if (first == 0) {
            first = field.line;
        } else if (field.line != last) {
            ++more;
        }
        last = field.line;
    }
    std::vector<QuizFinding> found;
    if (first > 0) {
        found.push_back(Finding(
            FindingKind::TypographicQuotes, first, 0,
            more > 0
                ? Tr("Checker",
                     "the texts on this line and on %n more line(s) are wrapped in typographic "
                     "quotes (“ ”), as a word processor writes them: the game takes them as part "
                     "of the text, and a comma inside a text splits it. Replace them with straight "
                     "quotes (\") around each text, for example with your editor's Replace",
                     nullptr, more)
                : Tr("Checker",
                     "the texts on this line are wrapped in typographic quotes (“ ”), as a word "
                     "processor writes them: the game takes them as part of the text, and a comma "
                     "inside a text splits it. Replace them with straight quotes (\") around each "
                     "text, for example with your editor's Replace")));
    }
    return found;
}

std::vector<QuizFinding> CheckSeparators(std::string_view text) {
    struct Separator {
        char mark;
        const char* name;
        int lines = 0;
        int first = 0;
    };
    // The messages are only marked for translation here and are translated when a finding is made.
    Separator separators[] = {
        {';', TrNoop("Checker",
                     "the fields are separated by semicolons, but the game needs "
                     "commas: export the spreadsheet as \"CSV (comma delimited)\", or "
                     "replace the semicolons between fields by commas")},
        {'\t', TrNoop("Checker",
                      "the fields are separated by tabs, but the game needs commas: "
                      "export the spreadsheet as \"CSV (comma delimited)\", or "
                      "replace the tabs between fields by commas")}};
    int nonBlank = 0;
    ForEachLine(text, [&](int line, std::string_view content) {
        if (content.find_first_not_of(" \t") == std::string_view::npos) {
            return;
        }
        ++nonBlank;
        int commas = 0;
        int counts[2] = {0, 0};
        bool quoted = false;
        for (const char c : content) {
            // A double quote switches quoting on or off, so marks inside quoted texts are not
            // counted.
            if (c == '"') {
                quoted = !quoted;
            } else if (!quoted) {
                commas += c == ',' ? 1 : 0;
                counts[0] += c == separators[0].mark ? 1 : 0;
                counts[1] += c == separators[1].mark ? 1 : 0;
            }
        }
        for (int i = 0; i < 2; ++i) {
            // A line counts for a mark when it has at least five of them, enough for six fields,
            // and fewer than five commas.
            if (counts[i] >= kFieldsPerRecord - 1 && commas < kFieldsPerRecord - 1) {
                // The post-increment keeps the line of the first counting line only.
                separators[i].first = separators[i].lines++ == 0 ? line : separators[i].first;
            }
        }
    });
    std::vector<QuizFinding> found;
    for (const Separator& separator : separators) {
        // A mark is reported when at least half the non-blank lines count for it. Both marks can
        // be reported.
        if (separator.lines > 0 && separator.lines * 2 >= nonBlank) {
            found.push_back(
                Finding(FindingKind::Separator, separator.first, 0, Tr("Checker", separator.name)));
        }
    }
    return found;
}

std::vector<QuizFinding> CheckRecordLayout(const ParseTrace& trace) {
    // A row is the fields from one that begins a line to one that ends at a
    // line end. A comma at the end of a line carries the row on to the next.
    struct Row {
        int line = 0;
        int fields = 0;
        int joinedAt = 0;  // the first line ending in a comma, if any
    };
    std::vector<Row> rows;
    bool open = false;
    for (std::size_t i = 0; i < trace.fields.size(); ++i) {
        const FieldTrace& field = trace.fields[i];
        if (!open) {
            rows.push_back({field.line, 0, 0});
            open = true;
        }
        Row& row = rows.back();
        ++row.fields;
        // A field that does not end with a comma closes its row, so the next field starts a new
        // one.
        if (field.end != FieldTrace::End::Comma) {
            open = false;
        } else if (i + 1 < trace.fields.size() && trace.fields[i + 1].line > field.endLine &&
                   row.joinedAt == 0) {
            // Keeps only the first line where a comma-ended field is followed by a field on a
            // later line.
            row.joinedAt = field.endLine;
        }
    }
    const auto regular = std::count_if(rows.begin(), rows.end(), [](const Row& row) {
        return row.fields == kFieldsPerRecord && row.joinedAt == 0;
    });
    std::vector<QuizFinding> found;
    // Needs at least two rows, with at least half of them regular: six fields and not joined
    // across lines.
    if (rows.size() < 2 || static_cast<std::size_t>(regular) * 2 < rows.size()) {
        return found;  // not a file of one record a line
    }
    for (const Row& row : rows) {
        if (row.fields == kFieldsPerRecord) {
            // Six fields joined over lines count as a deliberate spread and are skipped. Only rows
            // with a wrong field count are reported.
            continue;  // a record spread over lines on purpose is fine
        }
        if (row.joinedAt != 0) {
            // The shift is the distance from six fields. A joined row of 7 fields reports a shift
            // of 1.
            found.push_back(Finding(
                FindingKind::TrailingComma, row.joinedAt, 0,
                Tr("Checker",
                   "this line ends with a comma, so the next line's first field is read as part "
                   "of this question, and every later question is shifted by %n field(s): remove "
                   "the comma or complete the line",
                   nullptr, std::abs(row.fields - kFieldsPerRecord))));
        } else {
            found.push_back(
                Finding(FindingKind::FieldCount, row.line, 0,
                        Tr("Checker",
                           "this line has %n field(s) where the other lines have 6, so every "
                           "later question is shifted: a comma outside quotes is a field "
                           "separator (put texts with commas in double quotes)",
                           nullptr, row.fields)));
        }
        break;  // the first break of the pattern; the rest follow from it
    }
    return found;
}

std::vector<QuizFinding> CheckIgnoredText(const ParseTrace& trace, const QuestionBank& bank) {
    std::vector<QuizFinding> found;
    for (const IgnoredText& ignored : trace.ignored) {
        const QuestionRecord& record = bank.Record(ignored.question);
        const std::string* fields[] = {&record.Question, &record.ChoiceA, &record.ChoiceB,
                                       &record.ChoiceC,  &record.ChoiceD, &record.CorrectAnswer};
        // The field index is clamped to 0 to 5, so a field number out of range still picks the
        // question or the right answer.
        const std::string& shown = *fields[std::clamp(ignored.field, 0, kFieldsPerRecord - 1)];
        std::string message =
            Fill(Tr("Checker",
                    "the game shows %1 as %2 and leaves out what follows its closing "
                    "quote: %3"),
                 {FieldName(ignored.field), Quote(shown, bank.Encoding),
                  Shorten(ignored.text, bank.Encoding)});
        // Text that opens with a quote right after the closing quote comes from a doubled quote. A
        // quote later in the text ends the text. Any other trailing text simply lay outside the
        // quotes.
        if (ignored.text.front() == '"') {
            message += Tr("Checker",
                          ". A spreadsheet writes a quote inside a text as two quotes, which the "
                          "game cannot read: use typographic quotes (\u201C \u201D) inside texts");
        } else if (ignored.text.find('"') != std::string::npos) {
            message += Tr("Checker",
                          ". A straight quote inside a text ends the text: write the quotes "
                          "inside it as typographic quotes (\u201C \u201D) or single quotes (' ')");
        } else {
            message += Tr("Checker", ". Put the whole text inside the quotes");
        }
        found.push_back(Finding(FindingKind::TextAfterQuote, ignored.line, ignored.question,
                                std::move(message)));
    }
    return found;
}

}  // namespace verakel
