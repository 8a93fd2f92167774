/*
 * Trims blanks of both kinds from the ends of a text and returns what is left as a new string.
 */
#include "plain_text.h"

namespace verakel {

namespace {

constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

}  // namespace

std::string Trimmed(std::string_view text) {
    // Passes repeat until one removes nothing, because the kinds can alternate: a space, a
    // no-break space and another space before the text take two passes to clear.
    for (bool changed = true; changed;) {
        changed = false;
        while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
            changed = true;
        }
        while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
            changed = true;
        }
        if (text.substr(0, kNoBreakSpace.size()) == kNoBreakSpace) {
            text.remove_prefix(kNoBreakSpace.size());
            changed = true;
        }
        if (text.size() >= kNoBreakSpace.size() &&
            text.substr(text.size() - kNoBreakSpace.size()) == kNoBreakSpace) {
            text.remove_suffix(kNoBreakSpace.size());
            changed = true;
        }
    }
    return std::string(text);
}

}  // namespace verakel
