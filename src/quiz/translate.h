#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace verakel {

// Texts for people in their language. The programs install a translator
// (Qt's, from the language files beside them); without one, a text is its
// English source. Sources are whole sentences with %1, %2 ... where their
// values go, and %n where a number counts something ("%n question(s)"), so
// that a translation can order and inflect them as its language needs.
// lupdate finds every Tr() as it finds QCoreApplication::translate().

// A translator gives the text in the reader's language, or nothing when it
// has none (the English source is taken then).
using Translator = std::string (*)(const char* context, const char* source,
                                   const char* disambiguation, int n);
void InstallTranslator(Translator translator);

// The text in the reader's language; with n >= 0, its %n is the number.
std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr,
               int n = -1);

// Marks a text in a table for lupdate, to be translated where it is shown
// with Tr(context, text).
#define TrNoop(context, text) text
// The same for a text with %n, which counts something.
#define TrNNoop(context, text) text

// A count as Tr() takes it. (lupdate cannot read a cast among Tr()'s
// arguments.)
template <typename Number>
int Count(Number n) {
    return static_cast<int>(n);
}

// A text with its %1, %2 ... (up to %9) replaced by the values, in order.
std::string Fill(std::string text, std::initializer_list<std::string> values);

// Items as a sentence lists them in the reader's language: "3, 5 and 8";
// past the first `most`, "1, 2, 3 and 4 more".
std::string ListInWords(const std::vector<std::string>& items, std::size_t most = 10);

}  // namespace verakel
