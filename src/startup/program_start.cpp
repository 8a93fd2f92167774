#include "program_start.h"

#include <QCoreApplication>
#include <cstdio>
#include <optional>
#include <string>

#include "display_check.h"
#include "quiz_error.h"

namespace verakel {

void NameProgram(const char* name) {
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvane"));
    QCoreApplication::setApplicationName(QString::fromLatin1(name));
    QCoreApplication::setApplicationVersion(QStringLiteral(VERAKEL_VERSION));
}

bool HasScreen(const char* program) {
    if (const std::optional<std::string> why = MissingDisplay()) {
        std::fprintf(stderr,
                     "%s: %s. Without a desktop, run it on a virtual screen: xvfb-run -a %s\n",
                     program, why->c_str(), program);
        return false;
    }
    return true;
}

std::unique_ptr<QGuiApplication> StartWithoutScreen(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

void ReportLastFailure(const char* program, std::exception_ptr failure) {
    const QuizError error = QuizError::From(failure);
    std::fprintf(stderr, "%s: Error %d: %s\n", program, error.Number(), error.what());
}

}  // namespace verakel
