#include "report_words.h"

#include <array>

namespace verakel {

const char* FieldName(int field) {
    constexpr std::array<const char*, 6> kNames = {"the question", "choice A", "choice B",
                                                   "choice C",     "choice D", "the right answer"};
    return field >= 0 && field < static_cast<int>(kNames.size())
               ? kNames[static_cast<std::size_t>(field)]
               : "a field";
}

std::string Counted(std::size_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace verakel
