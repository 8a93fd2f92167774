#include "quiz_error.h"

namespace verakel {

const char* StandardMessage(ErrorCode code) {
    switch (code) {
        case ErrorCode::Overflow:
            return "Overflow";
        case ErrorCode::SubscriptOutOfRange:
            return "Subscript out of range";
        case ErrorCode::DivisionByZero:
            return "Division by zero";
        case ErrorCode::FileNotFound:
            return "File not found";
        case ErrorCode::InputPastEndOfFile:
            return "Input past end of file";
        case ErrorCode::PathFileAccessError:
            return "Path/File access error";
        case ErrorCode::InvalidPicture:
            return "Invalid picture";
    }
    return "Unknown error";
}

namespace {

std::string ComposeMessage(ErrorCode code, const std::string& file, int line,
                           const std::string& detail) {
    std::string text = StandardMessage(code);
    if (!file.empty()) {
        text += ": " + file;
    }
    if (line > 0) {
        text += (file.empty() ? ": line " : ", line ") + std::to_string(line);
    }
    if (!detail.empty()) {
        text += ": " + detail;
    }
    return text;
}

}  // namespace

QuizError::QuizError(ErrorCode code, std::string file, int line, std::string detail)
    : std::runtime_error(ComposeMessage(code, file, line, detail)),
      code_(code),
      file_(std::move(file)),
      line_(line) {}

}  // namespace verakel
