#pragma once

#include <string>
#include <string_view>

namespace verakel {

// Text files of one byte a letter, as teachers' programs write them: a
// spreadsheet's "CSV (Windows)" in Windows-1252, its "CSV (Macintosh)" in
// Mac Roman, older Linux programs in ISO-8859-15. The bytes alone do not
// say which; the letters they make do.
enum class EightBitEncoding { Windows1252, MacRoman, Iso8859_15 };

// The encoding's name, for the report.
std::string EightBitName(EightBitEncoding encoding);

// The bytes as UTF-8, each byte one character of the encoding.
std::string DecodeEightBit(std::string_view bytes, EightBitEncoding encoding);

// The encoding whose reading gives letters of the teachers' languages in
// their words, rather than symbols and letters between words; Windows-1252
// when it is as good as any. close tells whether another one read almost
// as well.
struct EightBitGuess {
    EightBitEncoding encoding = EightBitEncoding::Windows1252;
    EightBitEncoding runnerUp = EightBitEncoding::Windows1252;
    bool close = false;
};
EightBitGuess GuessEightBit(std::string_view bytes);

}  // namespace verakel
