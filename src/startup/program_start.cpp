#include "program_start.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

#include "command_line.h"
#include "display_check.h"
#include "quiz_error.h"
#include "translate.h"
#include "translations.h"

namespace verakel {

namespace {

QtMessageHandler qtHandler = nullptr;

// Qt's word that XDG_RUNTIME_DIR is not set (a command run over ssh, from
// cron, or in a container) means nothing to the reader of a report: it
// stays out of the programs' output. Every other message goes on.
void WithoutRuntimeFolderWarning(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
    if (message.startsWith(QStringLiteral("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        return;
    }
    if (qtHandler != nullptr) {
        qtHandler(type, context, message);
    }
}

}  // namespace

void NameProgram(const char* name) {
    qtHandler = qInstallMessageHandler(WithoutRuntimeFolderWarning);
    QCoreApplication::setOrganizationName(QStringLiteral("Tolvane"));
    QCoreApplication::setApplicationName(QString::fromLatin1(name));
    QCoreApplication::setApplicationVersion(QStringLiteral(VERAKEL_VERSION));
    LoadTranslations(ExecutableDirectory());
}

bool HasScreen(const char* program) {
    if (const std::optional<std::string> why = MissingDisplay()) {
        std::fprintf(stderr, "%s: %s\n", program,
                     Fill(Tr("Startup",
                             "%1. Without a desktop, run it on a virtual screen: "
                             "xvfb-run -a %2"),
                          {*why, program})
                         .c_str());
        return false;
    }
    return true;
}

std::unique_ptr<QGuiApplication> StartWithoutScreen(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    InstallTranslationsInApplication();
    return app;
}

namespace {

int terminationPipe[2] = {-1, -1};
// How often the loops are told again to end, once the program must.
constexpr int kEndAgainMs = 50;

void OnTermination(int) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[1], &byte, 1);
}

}  // namespace

void QuitOnTermination(std::function<void()> beforeEnd) {
    if (terminationPipe[0] >= 0 ||
        ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, terminationPipe) != 0) {
        return;
    }
    auto* notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [beforeEnd] {
        char byte = 0;
        [[maybe_unused]] const ssize_t got = ::read(terminationPipe[0], &byte, 1);
        static bool ending = false;
        if (ending) {
            return;
        }
        ending = true;
        if (beforeEnd) {
            beforeEnd();
        }
        // Every loop ends: a box's or a dialog's as well as the main one,
        // which no window is asked about first; and so does any loop begun
        // after, as the code a box returned to goes on, or before the main
        // loop began.
        QCoreApplication::exit(0);
        auto* again = new QTimer(qApp);
        QObject::connect(again, &QTimer::timeout, qApp, [] { QCoreApplication::exit(0); });
        again->start(kEndAgainMs);
    });
    struct sigaction action {};
    action.sa_handler = OnTermination;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        ::sigaction(signal, &action, nullptr);
    }
}

void ReportLastFailure(const char* program, std::exception_ptr failure) {
    const QuizError error = QuizError::From(failure);
    std::fprintf(stderr, "%s: Error %d: %s\n", program, error.Number(), error.what());
}

}  // namespace verakel
