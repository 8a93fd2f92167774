#include "eight_bit_text.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <vector>

#include "text_encoding.h"
#include "translate.h"

namespace verakel {

namespace {

// Mac Roman's characters for the bytes 0x80 to 0xFF, as Apple maps them
// since Mac OS 8.5 (0xDB is the euro sign).
constexpr std::array<char16_t, 128> kMacRoman = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
    0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
    0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
    0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
    0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

// ISO-8859-15: Latin-1 but for eight places.
char32_t Latin9(unsigned char byte) {
    switch (byte) {
        case 0xA4:
            return 0x20AC;
        case 0xA6:
            return 0x0160;
        case 0xA8:
            return 0x0161;
        case 0xB4:
            return 0x017D;
        case 0xB8:
            return 0x017E;
        case 0xBC:
            return 0x0152;
        case 0xBD:
            return 0x0153;
        case 0xBE:
            return 0x0178;
        default:
            return byte;
    }
}

// The letters with accents that the teachers' languages write often.
constexpr std::u32string_view kLower = U"àáâãäåæçèéêëìíîïñòóôõöøùúûüýÿßœ";
constexpr std::u32string_view kUpper = U"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØÙÚÛÜÝŒ";
// Those that often end a word ("café", "città", "aquí", "Fuß").
constexpr std::u32string_view kFinal = U"àáâãçèéêìíîòóôõùúûüöäßñ";
// Punctuation both ways of writing have, scored by where it stands.
constexpr std::u32string_view kApostrophes = U"’";
constexpr std::u32string_view kOpening = U"“‘„‚«¿¡";
constexpr std::u32string_view kClosing = U"”’»";
constexpr std::u32string_view kNeutral = U"–—…€•·°§ ";

bool In(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

bool AsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool Lower(char32_t c) {
    return (c >= 'a' && c <= 'z') || In(kLower, c);
}

bool Letter(char32_t c) {
    return AsciiLetter(c) || In(kLower, c) || In(kUpper, c);
}

// How well one character fits where it stands: a letter of a word scores,
// a symbol or a letter out of place costs.
int Fit(char32_t before, char32_t c, char32_t after) {
    const bool letterBefore = Letter(before);
    const bool letterAfter = Letter(after);
    if (In(kLower, c)) {
        if (letterAfter && !Lower(after)) {
            return -2;  // "ìParis": a small letter before a capital
        }
        if (letterBefore && letterAfter) {
            return 3;
        }
        if (letterBefore) {
            return In(kFinal, c) ? 2 : 0;
        }
        return letterAfter ? 1 : 0;
    }
    if (In(kUpper, c)) {
        if (letterBefore && Lower(before)) {
            return -2;  // "ParisÓ": a capital after a small letter
        }
        return letterAfter && Lower(after) ? 2 : (letterAfter || letterBefore ? 1 : 0);
    }
    if (c == U'€' && !letterBefore && !letterAfter) {
        return 2;  // "5 €", "€ 5"
    }
    if (In(kApostrophes, c) && letterBefore && letterAfter) {
        return 3;  // "don’t", "l’école"
    }
    if (In(kOpening, c) && !letterBefore && (letterAfter || after == '?')) {
        return 2;
    }
    if (In(kClosing, c) && letterBefore && !letterAfter) {
        return 2;
    }
    if (In(kNeutral, c) || In(kOpening, c) || In(kClosing, c)) {
        return 0;
    }
    return -2;  // a symbol, a control character, or a letter the languages rarely write
}

int Plausibility(const std::string& utf8) {
    std::vector<char32_t> text;
    const auto* at = reinterpret_cast<const utf8proc_uint8_t*>(utf8.data());
    const auto* end = at + utf8.size();
    while (at < end) {
        utf8proc_int32_t code = 0;
        const utf8proc_ssize_t length = utf8proc_iterate(at, end - at, &code);
        if (length <= 0) {
            break;
        }
        text.push_back(static_cast<char32_t>(code));
        at += length;
    }
    int score = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] >= 0x80) {
            score +=
                Fit(i > 0 ? text[i - 1] : U' ', text[i], i + 1 < text.size() ? text[i + 1] : U' ');
        }
    }
    return score;
}

}  // namespace

std::string EightBitName(EightBitEncoding encoding) {
    switch (encoding) {
        case EightBitEncoding::MacRoman:
            return Tr("Converter", "Mac Roman");
        case EightBitEncoding::Iso8859_15:
            return "ISO-8859-15";
        case EightBitEncoding::Windows1252:
            break;
    }
    return EncodingName(TextEncoding::Windows1252);
}

std::string DecodeEightBit(std::string_view bytes, EightBitEncoding encoding) {
    if (encoding == EightBitEncoding::Windows1252) {
        return DecodeForDisplay(bytes, TextEncoding::Windows1252);
    }
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            out += c;
        } else {
            AppendUtf8(out, encoding == EightBitEncoding::MacRoman ? kMacRoman[byte - 0x80]
                                                                   : Latin9(byte));
        }
    }
    return out;
}

EightBitGuess GuessEightBit(std::string_view bytes) {
    // The lines with bytes past ASCII tell; a sample of them is enough.
    constexpr std::size_t kMostSampled = std::size_t{1} << 20;
    const std::string_view sample = bytes.substr(0, kMostSampled);
    struct Scored {
        EightBitEncoding encoding;
        int score;
    };
    std::array<Scored, 3> scored = {{{EightBitEncoding::Windows1252, 0},
                                     {EightBitEncoding::MacRoman, 0},
                                     {EightBitEncoding::Iso8859_15, 0}}};
    for (Scored& candidate : scored) {
        candidate.score = Plausibility(DecodeEightBit(sample, candidate.encoding));
    }
    // Windows-1252 first among equals: it is what most such files are.
    std::stable_sort(scored.begin(), scored.end(),
                     [](const Scored& a, const Scored& b) { return a.score > b.score; });
    constexpr int kClearly = 3;
    EightBitGuess guess;
    guess.encoding = scored[0].encoding;
    guess.runnerUp = scored[1].encoding;
    // Windows-1252 and ISO-8859-15 differ in signs teachers rarely write.
    const bool sameLetters = scored[0].encoding != EightBitEncoding::MacRoman &&
                             scored[1].encoding != EightBitEncoding::MacRoman;
    guess.close = scored[0].score - scored[1].score < kClearly && !sameLetters;
    return guess;
}

}  // namespace verakel
