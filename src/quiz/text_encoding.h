#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace verakel {

// Bank texts are kept as the file's bytes; judging compares those bytes.
// Only for display are they decoded, in the encoding of the whole file.
enum class TextEncoding {
    Utf8,         // the whole file is valid UTF-8 (plain ASCII included)
    Windows1252,  // anything else: each byte is one Windows-1252 character
    Utf16Le,      // began with FF FE ("Unicode" in Notepad); texts kept as UTF-8
    Utf16Be,      // began with FE FF; texts kept as UTF-8
};

// UTF-8 or Windows-1252, for a file that has no UTF-16 byte-order mark.
TextEncoding DetectEncoding(std::string_view fileBytes);

// The UTF-16 encoding named by a byte-order mark at the start, if any.
std::optional<TextEncoding> Utf16ByteOrder(std::string_view fileBytes);

// UTF-16 text (byte-order mark already removed) as UTF-8. A lone surrogate
// or an odd last byte becomes U+FFFD, so the result is always valid UTF-8
// with the same line ends as the original.
std::string Utf16ToUtf8(std::string_view bytes, TextEncoding byteOrder);

// Offsets of the bytes that break UTF-8 in an otherwise UTF-8 text: the
// first byte of each invalid sequence, in order.
std::vector<std::size_t> InvalidUtf8Offsets(std::string_view bytes);

// How a bank file's bytes are read, decided in this one place: a file that
// begins with a UTF-16 byte-order mark is turned into UTF-8 text (the mark
// dropped), any other is parsed as its bytes and its texts are shown as
// UTF-8 when the whole file is valid UTF-8, as Windows-1252 otherwise.
struct BankEncoding {
    TextEncoding encoding = TextEncoding::Utf8;
    std::optional<std::string> converted;  // the UTF-8 text of a UTF-16 file

    // What the reader parses.
    std::string_view Text(std::string_view fileBytes) const {
        return converted ? std::string_view(*converted) : fileBytes;
    }
};
BankEncoding DecideBankEncoding(std::string_view fileBytes);

// The text as UTF-8 for the screen. UTF-16 banks are converted while they
// are read, so their texts pass through unchanged. Windows-1252 bytes that have no
// character there (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 and so on,
// as on the systems such files come from.
// With mostCharacters, no more than that many characters are decoded, and
// "…" (U+2026) follows them when the text goes on.
std::string DecodeForDisplay(std::string_view text, TextEncoding encoding,
                             std::size_t mostCharacters = std::string::npos);

// The same without the "…": at most mostCharacters characters, and cut
// (when given) tells whether the text went on.
std::string DecodeCut(std::string_view text, TextEncoding encoding, std::size_t mostCharacters,
                      bool* cut = nullptr);

const char* EncodingName(TextEncoding encoding);

// Appends a code point as UTF-8.
void AppendUtf8(std::string& out, char32_t code);

}  // namespace verakel
