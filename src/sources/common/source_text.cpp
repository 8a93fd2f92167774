/*
 * Turns a text file's bytes into UTF-8 for the readers. SourceText looks for UTF-8's byte-order
 * mark first; when it is there, MarkedUtf8 keeps the rest as UTF-8 and replaces each stray byte.
 * Otherwise DecideBankEncoding picks the encoding, and its text is taken as it is, except that a
 * Windows-1252 decision goes to EightBitText, which guesses among the eight-bit encodings and
 * decodes. Notes and the encoding's name are written only when their pointers are given, and
 * EightBitText may overwrite the name SourceText set.
 */
#include "source_text.h"

#include "eight_bit_text.h"
#include "question_bank.h"
#include "text_encoding.h"
#include "translate.h"

namespace verakel {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The lines (the first ten) that hold the bytes at the offsets given.
std::vector<int> LinesOf(std::string_view text, const std::vector<std::size_t>& offsets) {
    std::vector<int> lines;
    std::size_t next = 0;
    ForEachLine(text, [&](int line, std::string_view content) {
        const auto end = static_cast<std::size_t>(content.data() - text.data()) + content.size();
        bool hit = false;
        while (next < offsets.size() && offsets[next] < end) {
            hit = true;
            ++next;
        }
        // Past ten lines the walk still goes on, but the list stops growing.
        if (hit && lines.size() < 10) {
            lines.push_back(line);
        }
    });
    return lines;
}

// A text marked as UTF-8: a stray byte is that byte's mistake, not a reason
// to read every other line as another encoding. It shows as U+FFFD, and a
// note names its lines.
std::string MarkedUtf8(std::string_view text, std::vector<std::string>* notes) {
    constexpr std::string_view kReplacement = "\xEF\xBF\xBD";
    const std::vector<std::size_t> invalid = InvalidUtf8Offsets(text);
    if (invalid.empty()) {
        return std::string(text);
    }
    std::string out;
    // Each offset is a single byte that becomes the three-byte replacement, so the text grows by
    // two bytes per offset.
    out.reserve(text.size() + 2 * invalid.size());
    std::size_t from = 0;
    for (const std::size_t at : invalid) {
        out.append(text.substr(from, at - from));
        out.append(kReplacement);
        // Take a three-byte text whose middle byte is bad (offset 1): out gets the first byte,
        // then the replacement, and from 2 on the last byte.
        from = at + 1;
    }
    out.append(text.substr(from));
    // Without notes, the search for lines is skipped.
    if (notes == nullptr) {
        return out;
    }
    const std::vector<int> lines = LinesOf(text, invalid);
    std::string list;
    for (const int line : lines) {
        list += (list.empty() ? "" : ", ") + std::to_string(line);
    }
    // The "and more" wording is chosen whenever there are more bad bytes than listed lines.
    notes->push_back(Fill(invalid.size() > lines.size()
                              ? Tr("Converter",
                                   "line(s) %1 and more: the file is marked as UTF-8, but "
                                   "a byte there is not UTF-8; it shows as \uFFFD: type "
                                   "that letter again",
                                   nullptr, Count(lines.size()))
                              : Tr("Converter",
                                   "line(s) %1: the file is marked as UTF-8, but a byte "
                                   "there is not UTF-8; it shows as \uFFFD: type that "
                                   "letter again",
                                   nullptr, Count(lines.size())),
                          {list}));
    return out;
}

// Text of one byte a letter, in the encoding whose letters make words.
std::string EightBitText(std::string_view text, std::vector<std::string>* notes,
                         std::string* encoding) {
    const EightBitGuess guess = GuessEightBit(text);
    if (encoding != nullptr) {
        *encoding = EightBitName(guess.encoding);
    }
    // The note comes only when the guess was close, and it names both encodings.
    if (guess.close && notes != nullptr) {
        notes->push_back(Fill(Tr("Converter",
                                 "the file's letters are read as %1, though read as %2 they "
                                 "look almost as right: if letters such as \u00E4, \u00E9 or "
                                 "\u00F1 look wrong, save the file as UTF-8 and convert it again"),
                              {EightBitName(guess.encoding), EightBitName(guess.runnerUp)}));
    }
    return DecodeEightBit(text, guess.encoding);
}

}  // namespace

std::string SourceText(std::string_view bytes, std::vector<std::string>* notes,
                       std::string* encoding) {
    // The mark is tested before any detection, so a file that begins with it is read as UTF-8
    // whatever its other bytes are.
    if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        if (encoding != nullptr) {
            *encoding = EncodingName(TextEncoding::Utf8);
        }
        return MarkedUtf8(bytes.substr(kByteOrderMark.size()), notes);
    }
    const BankEncoding bank = DecideBankEncoding(bytes);
    if (encoding != nullptr) {
        *encoding = EncodingName(bank.encoding);
    }
    std::string_view text = bank.Text(bytes);
    // The chosen text may still begin with the mark; dropping it keeps the mark out of the first
    // line's text.
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    // Only a Windows-1252 decision goes on to the eight-bit guess, which may settle on another
    // eight-bit encoding and rename it in encoding.
    if (bank.encoding != TextEncoding::Windows1252) {
        return std::string(text);
    }
    return EightBitText(text, notes, encoding);
}

}  // namespace verakel
