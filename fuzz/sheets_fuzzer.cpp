// Feeds arbitrary bytes to the reader of a file's kind and to the
// spreadsheet reader as an .ods or .xlsx file (libzip from memory), and
// admits what it reads. Nothing may throw, crash
// or outgrow the caps; a sheet that cannot be read says why and gives no
// rows; every admitted question must be one the game can ask.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "admission_check.h"
#include "file_kind.h"
#include "spreadsheet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const verakel::FileKindFound kind = verakel::KindOfBytes(bytes);
    if (verakel::KindName(kind).empty()) {
        std::abort();
    }
    const verakel::SheetResult sheet = verakel::ReadSpreadsheet(bytes);
    if (!sheet.error.empty() && !sheet.table.rows.empty()) {
        std::abort();
    }
    if (sheet.table.rows.size() > static_cast<std::size_t>(verakel::kMostSourceQuestions) + 1) {
        std::abort();
    }
    verakel::fuzzing::CheckAdmission(verakel::Admit(verakel::QuestionsOfTable(sheet.table)));
    return 0;
}
