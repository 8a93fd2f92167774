#include "command_line.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <utility>

#include "quiz_file.h"
#include "quiz_folder.h"
#include "translate.h"

namespace verakel {

CommandLine::CommandLine(const std::string& description, const std::string& folderHelp) {
    parser_.setApplicationDescription(QString::fromStdString(description));
    // Not addHelpOption(): its --help-all would list Qt's own options, which
    // are not taken here.
    parser_.addOption(
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                           QString::fromStdString(Tr("Startup", "Shows this help."))));
    parser_.addOption(
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                           QString::fromStdString(Tr("Startup", "Shows the version."))));
    parser_.addPositionalArgument(QStringLiteral("FOLDER"), QString::fromStdString(folderHelp),
                                  QStringLiteral("[FOLDER]"));
}

CommandLine::CommandLine(const std::string& description,
                         const std::vector<std::pair<const char*, std::string>>& arguments)
    : CommandLine(description, "") {
    parser_.clearPositionalArguments();
    for (const auto& [name, help] : arguments) {
        parser_.addPositionalArgument(QString::fromLatin1(name), QString::fromStdString(help));
    }
    most_ = arguments.size();
}

void CommandLine::AddFlag(const char* name, const std::string& help) {
    parser_.addOption(QCommandLineOption(QString::fromLatin1(name), QString::fromStdString(help)));
}

void CommandLine::AddValue(const char* name, const char* valueName, const std::string& help) {
    valueOptions_.emplace_back(name);
    parser_.addOption(QCommandLineOption(QString::fromLatin1(name), QString::fromStdString(help),
                                         QString::fromLatin1(valueName)));
}

std::optional<int> CommandLine::Parse(int argc, char* argv[]) {
    QStringList arguments;
    bool optionsEnded = false;
    bool valueNext = false;  // the argument is an option's value
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
        const std::string_view argument(argv[i]);
        if (std::exchange(valueNext, false)) {
            continue;
        }
        if (!optionsEnded && i > 0 && argument.size() > 2 && argument.substr(0, 2) == "--") {
            valueNext = std::find(valueOptions_.begin(), valueOptions_.end(),
                                  std::string(argument.substr(2))) != valueOptions_.end();
        }
        // The folder is kept as bytes; the parser sees only a lossy copy.
        if (i > 0 && (optionsEnded || argument.empty() || argument[0] != '-')) {
            if (arguments_.size() == most_) {
                std::fprintf(stderr, "%s: %s\n",
                             QCoreApplication::applicationName().toLocal8Bit().constData(),
                             (most_ == 1 ? Tr("Startup", "one folder at most; see --help")
                                         : Tr("Startup", "too many arguments; see --help"))
                                 .c_str());
                return 2;
            }
            arguments_.emplace_back(argument);
        }
        optionsEnded = optionsEnded || (i > 0 && argument == "--");
    }
    const QByteArray name = QCoreApplication::applicationName().toLocal8Bit();
    if (!parser_.parse(arguments)) {
        QString error = parser_.errorText();
        if (error.endsWith(u'.')) {
            error.chop(1);
        }
        std::fprintf(stderr, "%s: %s\n", name.constData(),
                     Fill(Tr("Startup", "%1; see --help"), {error.toStdString()}).c_str());
        return 2;
    }
    if (parser_.isSet(QStringLiteral("help"))) {
        QString help = parser_.helpText();
        help.replace(QStringLiteral("<executable_name>"), QString::fromLocal8Bit(name));
        std::fputs(help.toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (parser_.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", name.constData(),
                    QCoreApplication::applicationVersion().toLocal8Bit().constData());
        return 0;
    }
    return std::nullopt;
}

std::string ExecutableDirectory() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : executable.parent_path().string();
}

std::optional<std::string> ChosenQuizFolder(const CommandLine& commandLine,
                                            const std::string& fallback) {
    const QByteArray name = QCoreApplication::applicationName().toLocal8Bit();
    if (!commandLine.Folder()) {
        std::optional<std::string> folder = QuizFolderOf(fallback);
        if (!folder) {
            std::fprintf(stderr, "%s: %s\n", name.constData(),
                         (fallback == "." ? Tr("Startup",
                                               "the folder you are in cannot be read (has it been "
                                               "deleted?)")
                                          : Fill(Tr("Startup",
                                                    "the folder %1 cannot be read (has it been "
                                                    "deleted?)"),
                                                 {fallback}))
                             .c_str());
        }
        return folder;
    }
    std::error_code error;
    const std::string given = *commandLine.Folder();
    if (IsQuizFile(given) && std::filesystem::is_regular_file(given, error)) {
        return std::filesystem::absolute(given, error).string();  // a quiz file, as it is
    }
    std::optional<std::string> folder = QuizFolderOf(given);
    if (!folder) {
        std::fprintf(
            stderr, "%s: %s\n", name.constData(),
            Fill(Tr("Startup", "no such folder or file: %1"), {*commandLine.Folder()}).c_str());
    }
    return folder;
}

}  // namespace verakel
