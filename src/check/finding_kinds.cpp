#include "finding_kinds.h"

namespace verakel {

// A linear scan over the 33 rows, returning the first row whose kind matches.
const FindingKindRow& RowOf(FindingKind kind) {
    for (const FindingKindRow& row : kFindingKinds) {
        if (row.kind == kind) {
            return row;
        }
    }
    // Reached only for a kind without a row; it falls back to the first row, cannot-load.
    return kFindingKinds.front();  // every kind has its row: a test checks it
}

const char* SeverityName(Severity severity) {
    switch (severity) {
        case Severity::Note:
            return "note";
        case Severity::Warning:
            return "warning";
        case Severity::Fault:
            return "fault";
        case Severity::Error:
            return "error";
    }
    // Reached only by a value outside the four enumerators.
    return "";
}

// Error leaves the switch and falls through to the last return, as does any value not listed, so
// both read "error".
std::string SeverityWord(Severity severity) {
    switch (severity) {
        case Severity::Note:
            return Tr("Checker", "note");
        case Severity::Warning:
            return Tr("Checker", "warning");
        case Severity::Fault:
            return Tr("Checker", "fault");
        case Severity::Error:
            break;
    }
    return Tr("Checker", "error");
}

}  // namespace verakel
