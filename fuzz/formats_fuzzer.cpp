// Feeds arbitrary bytes to the readers of the text quiz formats (the first
// byte picks CSV or TSV, Aiken or GIFT) and admits what they read. Nothing
// may throw or crash, and every admitted question must be one the game can
// ask (admission_check.h).
#include <QGuiApplication>
#include <cstdint>
#include <string_view>

#include "admission_check.h"
#include "table_source.h"
#include "text_formats.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Markdown texts go through Qt's text document, which needs fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    verakel::SourceQuiz read;
    switch (data[0] % 3) {
        case 0:
            read = verakel::QuestionsOfTable(verakel::ReadDelimited(bytes));
            break;
        case 1:
            read = verakel::ReadAiken(bytes);
            break;
        default:
            read = verakel::ReadGift(bytes);
            break;
    }
    verakel::fuzzing::CheckAdmission(verakel::Admit(read));
    return 0;
}
