// Feeds arbitrary bytes to the Moodle XML reader and admits what it reads.
// Nothing may throw or crash; XML that is broken fails the whole file and
// gives no question; every admitted question must be one the game can ask.
#include <QGuiApplication>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "admission_check.h"
#include "moodle_xml.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Its HTML texts go through Qt's text document, which needs fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const verakel::SourceQuiz read = verakel::ReadMoodleXml(bytes);
    if (!read.failure.empty() && read.failure.find("line ") != 0) {
        std::abort();  // a failure names its line
    }
    if (read.failure.empty()) {
        verakel::fuzzing::CheckAdmission(verakel::Admit(read));
    }
    return 0;
}
