// Feeds arbitrary bytes to the readers of word processors' documents
// (.docx and .odt, libzip from memory) and of written tests in text and
// Markdown, and admits what the recogniser finds. Nothing may throw, crash
// or outgrow the caps; a document that cannot be read says why and gives
// no blocks; every admitted question must be one the game can ask.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "admission_check.h"
#include "document_readers.h"

namespace {

void Check(const verakel::Document& document) {
    if (!document.failure.empty() && !document.blocks.empty()) {
        std::abort();
    }
    verakel::fuzzing::CheckAdmission(verakel::Admit(verakel::QuestionsOfDocument(document)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check(verakel::ReadDocx(bytes));
    Check(verakel::ReadOdt(bytes));
    Check(verakel::ReadTextDocument(bytes, true));
    return 0;
}
