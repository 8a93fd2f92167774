/*
 * Gives texts in the reader's language through one translator function installed for the whole
 * process. When there is none, the English source is used with its %n and (s) filled in. Fill and
 * ListInWords build sentences from such texts, and ListInWords also draws its separators through
 * Tr so that a translation can change them.
 */
#include "translate.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace verakel {

namespace {

// Atomic, so the translator can be installed while other threads call Tr. Null means English
// sources only.
std::atomic<Translator> installed{nullptr};

std::string English(const char* source, int n) {
    std::string text = source;
    if (n < 0) {
        return text;
    }
    // "%n question(s)": the number, and the plural's "s" where it is not one.
    for (std::size_t at; (at = text.find("%n")) != std::string::npos;) {
        text.replace(at, 2, std::to_string(n));
    }
    for (std::size_t at; (at = text.find("(s)")) != std::string::npos;) {
        text.replace(at, 3, n == 1 ? "" : "s");
    }
    return text;
}

}  // namespace

void InstallTranslator(Translator translator) {
    installed.store(translator);
}

std::string Tr(const char* context, const char* source, const char* disambiguation, int n) {
    if (const Translator translator = installed.load()) {
        std::string translated = translator(context, source, disambiguation, n);
        // An empty result counts as no translation, so the English source is used.
        if (!translated.empty()) {
            return translated;
        }
    }
    return English(source, n);
}

std::string Fill(std::string text, std::initializer_list<std::string> values) {
    // One pass, so that a value holding "%2" stays as it is.
    std::vector<std::string> given(values);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only %1 to %9 are read, one digit each. A placeholder with no value, such as %3 when two
        // are given, is copied as it stands: Fill("%2 of %1", {"5", "8"}) gives "8 of 5".
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < given.size()) {
                out += given[index];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string ListInWords(const std::vector<std::string>& items, std::size_t most) {
    std::string list;
    const std::size_t listed = std::min(items.size(), most);
    for (std::size_t i = 0; i < listed; ++i) {
        // The last separator is " and " only when every item is listed. Otherwise all separators
        // are ", " and " and %n more" closes the list: twelve items with most 10 end "9, 10 and 2
        // more".
        list += i == 0                                      ? std::string()
                : i + 1 == listed && listed == items.size() ? Tr("Lists", " and ")
                                                            : Tr("Lists", ", ");
        list += items[i];
    }
    if (listed < items.size()) {
        list += Tr("Lists", " and %n more", nullptr, Count(items.size() - listed));
    }
    return list;
}

}  // namespace verakel
