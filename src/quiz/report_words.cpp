/*
 * Turns a record's field index into the name a teacher would use, translated, with a generic word
 * for any index outside 0 to 5.
 */
#include "report_words.h"

#include <array>

#include "translate.h"

namespace verakel {

std::string FieldName(int field) {
    constexpr std::array<const char*, 6> kNames = {
        TrNoop("Report", "the question"), TrNoop("Report", "choice A"),
        TrNoop("Report", "choice B"),     TrNoop("Report", "choice C"),
        TrNoop("Report", "choice D"),     TrNoop("Report", "the right answer")};
    // TrNoop only marks the six labels for translation; Tr translates the chosen label at each
    // call.
    return field >= 0 && field < static_cast<int>(kNames.size())
               ? Tr("Report", kNames[static_cast<std::size_t>(field)])
               : Tr("Report", "a field");
}

}  // namespace verakel
