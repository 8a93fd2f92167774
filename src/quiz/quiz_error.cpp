/*
 * Builds the game's error messages and turns any caught exception into a QuizError. The
 * constructor composes what() from the code's fixed message plus whichever of file, line and
 * detail are known. It also keeps each part for reading separately. From rethrows a stored
 * exception to sort it by type.
 */
#include "quiz_error.h"

#include <filesystem>
#include <new>

namespace verakel {

const char* StandardMessage(ErrorCode code) {
    switch (code) {
        case ErrorCode::Overflow:
            return "Overflow";
        case ErrorCode::SubscriptOutOfRange:
            return "Subscript out of range";
        case ErrorCode::OutOfMemory:
            return "Out of memory";
        case ErrorCode::DivisionByZero:
            return "Division by zero";
        case ErrorCode::InternalError:
            return "Internal error";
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

QuizError QuizError::From(std::exception_ptr exception) {
    try {
        // Rethrowing is how the stored exception's type is recovered. The general std::exception
        // clause must follow the QuizError and filesystem_error clauses, since both derive from
        // it.
        std::rethrow_exception(std::move(exception));
    } catch (const QuizError& error) {
        return error;
    } catch (const std::bad_alloc&) {
        return QuizError(ErrorCode::OutOfMemory, {}, 0,
                         "the files are too large for the memory at hand");
    } catch (const std::filesystem::filesystem_error& error) {
        // Only a missing file or folder counts as FileNotFound; any other filesystem failure
        // becomes PathFileAccessError, with the system's message as detail.
        const bool missing = error.code() == std::errc::no_such_file_or_directory;
        return QuizError(missing ? ErrorCode::FileNotFound : ErrorCode::PathFileAccessError,
                         error.path1().string(), 0, error.code().message());
    } catch (const std::exception& error) {
        return QuizError(ErrorCode::InternalError, {}, 0, error.what());
    } catch (...) {
        return QuizError(ErrorCode::InternalError, {}, 0, "an unknown failure");
    }
}

// The base class is built before the members, so ComposeMessage reads file and detail before they
// are moved away.
QuizError::QuizError(ErrorCode code, std::string file, int line, std::string detail)
    : std::runtime_error(ComposeMessage(code, file, line, detail)),
      code_(code),
      file_(std::move(file)),
      line_(line),
      detail_(std::move(detail)) {}

}  // namespace verakel
