#pragma once

#include <cstddef>
#include <string>

namespace verakel {

// Words that the tools' reports about a quiz share.

// A field of a record as a teacher names it: 0 "the question", 1 to 4
// "choice A" to "choice D", 5 "the right answer"; "a field" for any other.
const char* FieldName(int field);

// A count with its noun: "1 question", "3 questions".
std::string Counted(std::size_t count, const char* one, const char* many);

}  // namespace verakel
