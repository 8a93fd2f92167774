/*
 * Decides how a bank file's bytes are read and turns its texts into UTF-8 for display.
 * DecideBankEncoding checks for a UTF-16 byte-order mark first and converts such a file whole
 * through Utf16ToUtf8. Otherwise DetectEncoding walks the bytes with SkipAscii and
 * Utf8SequenceLength, and the file becomes Windows-1252 at the first byte that starts no valid
 * sequence. InvalidUtf8Offsets makes the same walk but keeps going. DecodeCut and DecodeForDisplay
 * later decode single texts in the encoding chosen for the whole file.
 */
#include "text_encoding.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace verakel {

namespace {

// Code points of Windows-1252 bytes 0x80 to 0x9F; the rest equal Latin-1.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

}  // namespace

// The code point's range picks the length. The lead byte carries the top bits and each following
// byte six bits under a 10 prefix: U+00E9 gives 0xC0|(0xE9>>6) = 0xC3, then 0x80|(0xE9&0x3F) =
// 0xA9.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

namespace {

// The length of the valid UTF-8 sequence at bytes[i], or 0 when none starts
// there (no overlong forms, no surrogates, nothing above U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view bytes, std::size_t i) {
    const auto lead = static_cast<std::uint8_t>(bytes[i]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    std::uint8_t low = 0x80;
    std::uint8_t high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After 0xE0 a second byte below 0xA0 would encode a value below 0x800, which is an
        // overlong form. After 0xED a second byte above 0x9F would reach the surrogates U+D800 to
        // U+DFFF.
        if (lead == 0xE0) {
            low = 0xA0;
        } else if (lead == 0xED) {
            high = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After 0xF0 a second byte below 0x90 would fall below U+10000. After 0xF4 one above 0x8F
        // would pass U+10FFFF. Leads above 0xF4, like 0xC0, 0xC1 and stray continuation bytes,
        // take the else branch.
        if (lead == 0xF0) {
            low = 0x90;
        } else if (lead == 0xF4) {
            high = 0x8F;
        }
    } else {
        return 0;
    }
    // A sequence cut off by the text's end is invalid. The subtraction cannot wrap, because both
    // callers pass i < size.
    if (bytes.size() - i < length) {
        return 0;
    }
    const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
    if (second < low || second > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        const auto next = static_cast<std::uint8_t>(bytes[i + k]);
        if (next < 0x80 || next > 0xBF) {
            return 0;
        }
    }
    return length;
}

// Past plain ASCII from bytes[i], eight bytes at a time: most of any quiz.
std::size_t SkipAscii(std::string_view bytes, std::size_t i) {
    // memcpy moves eight bytes into an integer whatever their alignment. The mask tests the top
    // bit of all eight at once, so a byte of 0x80 or above stops the skip at the start of its
    // block. Fewer than eight trailing bytes are left to the caller, which takes them one sequence
    // at a time.
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        if ((word & 0x8080808080808080u) != 0) {
            break;
        }
    }
    return i;
}

}  // namespace

TextEncoding DetectEncoding(std::string_view bytes) {
    // One invalid sequence anywhere makes the whole file Windows-1252. An empty or all-ASCII file
    // is UTF-8.
    for (std::size_t i = 0; i < bytes.size();) {
        i = SkipAscii(bytes, i);
        if (i >= bytes.size()) {
            break;
        }
        const std::size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0) {
            return TextEncoding::Windows1252;
        }
        i += length;
    }
    return TextEncoding::Utf8;
}

// After a bad byte the walk moves on by one, so a bad lead and its continuation bytes are reported
// separately. Bytes 'a', 0xC3, 'b' give offset 1 only. Bytes 0xE2, 0x82, 'x' give 0 and 1.
std::vector<std::size_t> InvalidUtf8Offsets(std::string_view bytes) {
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < bytes.size();) {
        i = SkipAscii(bytes, i);
        if (i >= bytes.size()) {
            break;
        }
        const std::size_t length = Utf8SequenceLength(bytes, i);
        if (length == 0) {
            offsets.push_back(i);
            ++i;
        } else {
            i += length;
        }
    }
    return offsets;
}

std::optional<TextEncoding> Utf16ByteOrder(std::string_view bytes) {
    if (bytes.substr(0, 2) == "\xFF\xFE") {
        return TextEncoding::Utf16Le;
    }
    if (bytes.substr(0, 2) == "\xFE\xFF") {
        return TextEncoding::Utf16Be;
    }
    return std::nullopt;
}

std::string Utf16ToUtf8(std::string_view bytes, TextEncoding byteOrder) {
    constexpr char32_t kReplacement = 0xFFFD;
    const bool little = byteOrder == TextEncoding::Utf16Le;
    auto unit = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<std::uint8_t>(bytes[i]);
        const auto second = static_cast<std::uint8_t>(bytes[i + 1]);
        return little ? (second << 8 | first) : (first << 8 | second);
    };
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t code = unit(i);
        // A high surrogate pairs only when a whole second unit follows and that unit is a low
        // surrogate. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra i += 2
        // then skips the low unit.
        if (code >= 0xD800 && code <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        // A lone high or low surrogate becomes U+FFFD. Every other unit is its own code point.
        AppendUtf8(out, code >= 0xD800 && code <= 0xDFFF ? kReplacement : code);
    }
    if (i < bytes.size()) {
        AppendUtf8(out, kReplacement);  // an odd byte at the end
    }
    return out;
}

BankEncoding DecideBankEncoding(std::string_view bytes) {
    if (const auto order = Utf16ByteOrder(bytes)) {
        return {*order, Utf16ToUtf8(bytes.substr(2), *order)};
    }
    return {DetectEncoding(bytes), std::nullopt};
}

std::string DecodeCut(std::string_view text, TextEncoding encoding, std::size_t mostCharacters,
                      bool* cut) {
    std::string out;
    bool longer = false;
    if (encoding != TextEncoding::Windows1252) {
        // Already UTF-8: count characters by their lead bytes.
        std::size_t characters = 0;
        std::size_t end = 0;
        // The cut lands at the lead byte of the character counted as number mostCharacters, so the
        // last kept character keeps its continuation bytes. With mostCharacters 2 and "aéb" (bytes
        // a, C3, A9, b), the loop stops at offset 3 and keeps "aé".
        for (; end < text.size(); ++end) {
            if ((static_cast<std::uint8_t>(text[end]) & 0xC0) != 0x80 &&
                characters++ == mostCharacters) {
                break;
            }
        }
        out.assign(text.substr(0, end));
        longer = end < text.size();
    } else {
        // Each Windows-1252 byte is one character, so the first mostCharacters bytes are the cut.
        // substr clamps npos or a larger count to the whole text.
        const std::string_view shown = text.substr(0, mostCharacters);
        out.reserve(shown.size() + shown.size() / 2);
        for (const char c : shown) {
            const auto byte = static_cast<std::uint8_t>(c);
            // Bytes 0x80 to 0x9F are looked up in kHighControls. Every other byte is the code
            // point of the same value: 0xE9 becomes U+00E9.
            if (byte >= 0x80 && byte < 0xA0) {
                AppendUtf8(out, kHighControls[byte - 0x80]);
            } else {
                AppendUtf8(out, byte);
            }
        }
        longer = shown.size() < text.size();
    }
    if (cut != nullptr) {
        *cut = longer;
    }
    return out;
}

std::string DecodeForDisplay(std::string_view text, TextEncoding encoding,
                             std::size_t mostCharacters) {
    constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // …
    bool cut = false;
    std::string out = DecodeCut(text, encoding, mostCharacters, &cut);
    if (cut) {
        out += kEllipsis;
    }
    return out;
}

const char* EncodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8:
            return "UTF-8";
        case TextEncoding::Windows1252:
            return "Windows-1252";
        case TextEncoding::Utf16Le:
            return "UTF-16 LE";
        case TextEncoding::Utf16Be:
            return "UTF-16 BE";
    }
    return "";
}

}  // namespace verakel
