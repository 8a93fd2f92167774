/*
 * Looks up a file name's extension in the kQuizFormats table, ignoring letter case, and tells
 * Markdown names by their media type.
 */
#include "quiz_formats.h"

#include "ascii_case.h"

namespace verakel {

const QuizFormat* QuizFormatOf(std::string_view fileName) {
    for (const QuizFormat& format : kQuizFormats) {
        const std::size_t length = format.extension.size();
        // The name must be longer than the extension, so ".csv" alone matches nothing; the first
        // entry in table order wins.
        if (fileName.size() > length &&
            EqualIgnoringAsciiCase(fileName.substr(fileName.size() - length), format.extension)) {
            return &format;
        }
    }
    return nullptr;
}

bool IsMarkdownName(std::string_view fileName) {
    const QuizFormat* format = QuizFormatOf(fileName);
    return format != nullptr && format->mediaType == "text/markdown";
}

}  // namespace verakel
