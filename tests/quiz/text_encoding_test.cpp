/*
 * Tests text decoding. DetectEncoding calls a file UTF-8 only when every byte of it is valid
 * UTF-8, and Windows-1252 otherwise. DecodeForDisplay turns either encoding into UTF-8 for
 * display, and Utf16ToUtf8 with Utf16ByteOrder handles UTF-16 by its byte-order mark.
 */
#include "text_encoding.h"

#include <gtest/gtest.h>

namespace verakel {
namespace {

// Overlong forms, surrogates, code points above U+10FFFF, a sequence cut at the end and a stray
// continuation byte all fail. One bad byte after valid UTF-8 sends the whole file to Windows-1252,
// while an empty file counts as UTF-8.
TEST(DetectEncoding, WholeFileMustBeValidUtf8) {
    const struct {
        const char* name;
        std::string bytes;
        TextEncoding expected;
    } rows[] = {
        {"ascii", "\"Q\",\"A\"", TextEncoding::Utf8},
        {"empty", "", TextEncoding::Utf8},
        {"utf8 e-acute", "Caf\xC3\xA9", TextEncoding::Utf8},
        {"utf8 four bytes", "\xF0\x9F\x98\x80", TextEncoding::Utf8},
        {"latin e-acute", "Caf\xE9", TextEncoding::Windows1252},
        {"overlong slash", "\xC0\xAF", TextEncoding::Windows1252},
        {"overlong three bytes", "\xE0\x80\xAF", TextEncoding::Windows1252},
        {"surrogate", "\xED\xA0\x80", TextEncoding::Windows1252},
        {"above U+10FFFF", "\xF4\x90\x80\x80", TextEncoding::Windows1252},
        {"cut at the end", "abc\xE2\x82", TextEncoding::Windows1252},
        {"lone continuation", "a\x80z", TextEncoding::Windows1252},
        {"utf8 then one latin byte", "\xC3\xA9 and \xE9", TextEncoding::Windows1252},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DetectEncoding(row.bytes), row.expected) << row.name;
    }
}

TEST(DecodeForDisplay, BothEncodingsOfCafeShowTheSameText) {
    // The same word in either encoding decodes to identical UTF-8.
    EXPECT_EQ(DecodeForDisplay("Caf\xE9", TextEncoding::Windows1252), "Caf\xC3\xA9");
    EXPECT_EQ(DecodeForDisplay("Caf\xC3\xA9", TextEncoding::Utf8), "Caf\xC3\xA9");
}

// Bytes 0x80 to 0x9F map to Windows-1252's own characters rather than to C1 controls, except that
// unassigned ones such as 0x81 keep their own code point. Bytes from 0xA0 up match Latin-1, and
// NUL passes through unchanged.
TEST(DecodeForDisplay, Windows1252HighRangeUsesItsOwnCharacters) {
    const struct {
        std::string byte;
        std::string utf8;
    } rows[] = {
        {"\x80", "\xE2\x82\xAC"},  // euro sign
        {"\x93", "\xE2\x80\x9C"},  // left double quotation mark
        {"\x9F", "\xC5\xB8"},      // Y with diaeresis
        {"\x81", "\xC2\x81"},      // unassigned: kept as U+0081
        {"\xA0", "\xC2\xA0"},      // no-break space
        {"\xFF", "\xC3\xBF"},      // y with diaeresis
        {std::string(1, '\0'), std::string(1, '\0')},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(DecodeForDisplay(row.byte, TextEncoding::Windows1252), row.utf8);
    }
}

// Explicit lengths keep the NUL bytes that UTF-16 is full of. A high surrogate followed by a low
// one becomes one four-byte UTF-8 character. An unpaired surrogate or an odd last byte becomes
// U+FFFD (EF BF BD) and decoding goes on, so CR LF survives and the output stays valid UTF-8.
TEST(Utf16ToUtf8, KeepsLinesAndNeverGivesInvalidUtf8) {
    const struct {
        const char* name;
        std::string bytes;
        TextEncoding order;
        std::string utf8;
    } rows[] = {
        {"little-endian", std::string("A\0\xE9\0\r\0\n\0", 8), TextEncoding::Utf16Le,
         "A\xC3\xA9\r\n"},
        {"big-endian", std::string("\0A\x20\xAC", 4), TextEncoding::Utf16Be, "A\xE2\x82\xAC"},
        {"surrogate pair", std::string("\x3D\xD8\x00\xDE", 4), TextEncoding::Utf16Le,
         "\xF0\x9F\x98\x80"},
        {"lone high surrogate",
         std::string("\x3D\xD8"
                     "A\0",
                     4),
         TextEncoding::Utf16Le,
         "\xEF\xBF\xBD"
         "A"},
        {"lone low surrogate", std::string("\x00\xDE", 2), TextEncoding::Utf16Le, "\xEF\xBF\xBD"},
        {"odd last byte", std::string("A\0B", 3), TextEncoding::Utf16Le, "A\xEF\xBF\xBD"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Utf16ToUtf8(row.bytes, row.order), row.utf8) << row.name;
    }
    // Only the first two bytes decide: FF FE means little-endian even with more bytes after it,
    // and FE FF means big-endian. The UTF-8 mark gives no UTF-16 order at all.
    EXPECT_EQ(Utf16ByteOrder("\xFF\xFE"
                             "A"),
              TextEncoding::Utf16Le);
    EXPECT_EQ(Utf16ByteOrder("\xFE\xFF"), TextEncoding::Utf16Be);
    EXPECT_EQ(Utf16ByteOrder("\xEF\xBB\xBF"), std::nullopt);
}

}  // namespace
}  // namespace verakel
