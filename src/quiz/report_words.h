#pragma once

#include <cstddef>
#include <string>

namespace verakel {

// Words that the tools' reports about a quiz share.

// A field of a record as a teacher names it, in the teacher's language: 0
// "the question", 1 to 4 "choice A" to "choice D", 5 "the right answer";
// "a field" for any other.
std::string FieldName(int field);

}  // namespace verakel
