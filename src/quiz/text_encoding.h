#pragma once

#include <string>
#include <string_view>

namespace verakel {

// Bank texts are kept as the file's bytes; judging compares those bytes.
// Only for display are they decoded, in the encoding of the whole file.
enum class TextEncoding {
    Utf8,         // the whole file is valid UTF-8 (plain ASCII included)
    Windows1252,  // anything else: each byte is one Windows-1252 character
};

TextEncoding DetectEncoding(std::string_view fileBytes);

// The text as UTF-8 for the screen. Windows-1252 bytes that have no
// character there (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081 and so on,
// as on the systems such files come from.
std::string DecodeForDisplay(std::string_view text, TextEncoding encoding);

const char* EncodingName(TextEncoding encoding);

}  // namespace verakel
