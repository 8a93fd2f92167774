#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace verakel {

// Any text file's bytes as UTF-8: a UTF-16 file by its byte-order mark; a
// file that begins with UTF-8's byte-order mark as UTF-8, whatever follows
// (a byte that is not UTF-8 becomes U+FFFD, and notes name its line); else
// UTF-8 when the whole file is valid UTF-8, else one byte a letter, in
// Windows-1252, Mac Roman or ISO-8859-15, whichever makes letters of words
// (eight_bit_text.h; notes say so when another was nearly as good).
// With encoding, also says which encoding it read the bytes in.
std::string SourceText(std::string_view bytes, std::vector<std::string>* notes = nullptr,
                       std::string* encoding = nullptr);

}  // namespace verakel
