// Feeds arbitrary bytes to the PDF reader (poppler, from memory) and
// admits what the recogniser finds in its lines. Nothing may crash or
// hang; a PDF that cannot be read, or a scan, says why and gives no
// blocks; every admitted question must be one the game can ask.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "admission_check.h"
#include "document_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const verakel::Document document = verakel::ReadPdf(bytes);
    if (!document.failure.empty() && !document.blocks.empty()) {
        std::abort();
    }
    verakel::fuzzing::CheckAdmission(verakel::Admit(verakel::QuestionsOfDocument(document)));
    return 0;
}
