#pragma once

#include <exception>
#include <stdexcept>
#include <string>

namespace verakel {

// The run-time error codes the game raises. Only FileNotFound is ever tested
// by the game itself (NEXT falls back to the "no picture" picture on it).
enum class ErrorCode : int {
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    InternalError = 51,
    FileNotFound = 53,
    InputPastEndOfFile = 62,
    PathFileAccessError = 75,
    InvalidPicture = 481,
};

// The fixed message of a code, e.g. "File not found" for 53.
const char* StandardMessage(ErrorCode code);

// The one error type of the game. what() reads
//   "<standard message>: <file>, line <n>: <detail>"
// with the file, line and detail parts present only when known, so that a
// teacher can go straight to the place in the file.
class QuizError : public std::runtime_error {
  public:
    // Any exception as the game reports it: its own errors as they are, out
    // of memory as 7, a file or folder that cannot be read or listed as 75
    // (53 when it is missing), anything else as 51 with what is known.
    static QuizError From(std::exception_ptr exception);

  public:
    explicit QuizError(ErrorCode code, std::string file = {}, int line = 0,
                       std::string detail = {});

    ErrorCode Code() const { return code_; }
    int Number() const { return static_cast<int>(code_); }
    const std::string& File() const { return file_; }
    int Line() const { return line_; }
    // What went wrong, in words of the program's own (may be empty).
    const std::string& Detail() const { return detail_; }

  private:
    ErrorCode code_;
    std::string file_;
    int line_;
    std::string detail_;
};

}  // namespace verakel
