/*
 * Turns HTML into the plain text it shows in a single pass over its bytes. Entities are decoded
 * where they start, comments and the content of script or style are skipped, tags are dropped and
 * block tags leave one blank, and any other byte is copied; Simplified then folds the blanks.
 * Named entities come from a table searched by binary search, so the included list must be sorted
 * by name in byte order.
 */
#include "html_text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

#include "ascii_case.h"
#include "text_encoding.h"

namespace verakel {

namespace {

struct Entity {
    std::string_view name;
    char32_t code;
};

// Sorted by name for the lower_bound search below; names are matched with their exact letter case.
constexpr Entity kEntities[] = {
#include "html_entities.inc"
};

constexpr std::array<std::string_view, 17> kBlankTags = {"br", "p",  "div", "li",    "ul", "ol",
                                                         "tr", "td", "th",  "table", "h1", "h2",
                                                         "h3", "h4", "h5",  "h6",    "hr"};

// A code point an entity names, as UTF-8; one that no character has as
// U+FFFD.
void AppendCode(std::string& out, char32_t code) {
    // Zero, values past U+10FFFF and UTF-16 surrogates have no character of their own.
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        code = 0xFFFD;
    }
    AppendUtf8(out, code);
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The entity at text[i] ("&amp;", "&#233;", "&#xE9;"): appends what it
// stands for and returns its length; 0 when there is none.
std::size_t Entity(std::string_view text, std::size_t i, std::string& out) {
    const std::size_t end = text.find(';', i);
    constexpr std::size_t kLongestEntity = 12;
    // Takes at most 12 bytes from "&" to ";", and not "&;" itself; any "&" that starts no entity
    // is left to be copied as a character.
    if (end == std::string_view::npos || end - i > kLongestEntity || end == i + 1) {
        return 0;
    }
    const std::string_view name = text.substr(i + 1, end - i - 1);
    if (name.front() == '#') {
        // For "&#xE9;" the name is "#xE9", the hex digits "E9" give code 233, and the call returns
        // 6, the entity's full length.
        const bool hex = name.size() > 1 && (name[1] == 'x' || name[1] == 'X');
        const std::string digits(name.substr(hex ? 2 : 1));
        if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [hex](char c) {
                return hex ? std::isxdigit(static_cast<unsigned char>(c)) != 0
                           : std::isdigit(static_cast<unsigned char>(c)) != 0;
            })) {
            return 0;
        }
        AppendUtf8(out,
                   static_cast<char32_t>(std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10)));
        return end - i + 1;
    }
    // A binary search over the sorted table; only an exact match counts, so a name that merely
    // begins like a table entry is not decoded.
    const auto found = std::lower_bound(
        std::begin(kEntities), std::end(kEntities), name,
        [](const struct Entity& entity, std::string_view key) { return entity.name < key; });
    if (found == std::end(kEntities) || found->name != name) {
        return 0;
    }
    AppendCode(out, found->code);
    return end - i + 1;
}

// A tag's name, lower case, from just after "<" or "</".
std::string TagName(std::string_view text, std::size_t from) {
    std::size_t end = from;
    // Takes letters and digits, so "h1" and "td" are read whole; any other byte ends the name.
    while (end < text.size() &&
           (IsLetter(text[end]) || std::isdigit(static_cast<unsigned char>(text[end])))) {
        ++end;
    }
    return AsciiLowered(text.substr(from, end - from));
}

}  // namespace

std::string HtmlToText(std::string_view html) {
    std::string out;
    out.reserve(html.size());
    for (std::size_t i = 0; i < html.size();) {
        const char c = html[i];
        if (c == '&') {
            if (const std::size_t length = Entity(html, i, out); length > 0) {
                i += length;
                continue;
            }
        }
        const char next = i + 1 < html.size() ? html[i + 1] : '\0';
        // A "</" counts as a closing tag only when a letter follows it.
        const bool closing = next == '/' && i + 2 < html.size() && IsLetter(html[i + 2]);
        // A comment runs to "-->", or to the end of the text when it is never closed.
        if (c == '<' && html.substr(i, 4) == "<!--") {
            const std::size_t end = html.find("-->", i + 4);
            i = end == std::string_view::npos ? html.size() : end + 3;
            continue;
        }
        // A "<" is a tag only when a letter, "/" and a letter, "!" or "?" follows it and some
        // later ">" closes it; otherwise it is copied, so "x < y" keeps its "<".
        const std::size_t close =
            c == '<' && (IsLetter(next) || closing || next == '!' || next == '?')
                ? html.find('>', i)
                : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += c;
            ++i;
            continue;
        }
        const std::string name = TagName(html, closing ? i + 2 : i + 1);
        if (!closing && (name == "script" || name == "style")) {
            // The search runs on a lowered copy that starts at the tag's close, so end counts from
            // close; the text resumes after the ">" of the matching close tag, or at the end when
            // there is none.
            const std::size_t end = AsciiLowered(html.substr(close)).find("</" + name);
            i = end == std::string::npos ? html.size() : html.find('>', close + end);
            i = i == std::string_view::npos ? html.size() : i + 1;
            continue;
        }
        // Opening and closing block tags both give a blank: "a<br>b" becomes "a b".
        if (std::find(kBlankTags.begin(), kBlankTags.end(), name) != kBlankTags.end()) {
            out += ' ';
        }
        i = close + 1;
    }
    return Simplified(out);
}

std::string Simplified(std::string_view text) {
    constexpr std::string_view kNoBreakSpace = "\xC2\xA0";
    std::string out;
    out.reserve(text.size());
    bool blank = false;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        if (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' || text[i] == '\n') {
            length = 1;
        } else if (text.substr(i, kNoBreakSpace.size()) == kNoBreakSpace) {
            length = kNoBreakSpace.size();
        }
        if (length > 0) {
            // A blank is pending only after some output, so leading blanks vanish; a trailing one
            // is never written because no character follows it.
            blank = !out.empty();
            i += length;
            continue;
        }
        if (blank) {
            out += ' ';
            blank = false;
        }
        out += text[i++];
    }
    return out;
}

}  // namespace verakel
