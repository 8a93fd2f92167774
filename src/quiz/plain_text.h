#pragma once

#include <string>
#include <string_view>

namespace verakel {

// Blanks (spaces, tabs, no-break spaces) off both ends of a UTF-8 text.
std::string Trimmed(std::string_view text);

}  // namespace verakel
