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

namespace verakel {

CommandLine::CommandLine(const char* description, const char* folderHelp) {
    parser_.setApplicationDescription(QString::fromUtf8(description));
    // Not addHelpOption(): its --help-all would list Qt's own options, which
    // are not taken here.
    parser_.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                         QStringLiteral("Shows this help.")));
    parser_.addOption(QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                                         QStringLiteral("Shows the version.")));
    parser_.addPositionalArgument(QStringLiteral("FOLDER"), QString::fromUtf8(folderHelp),
                                  QStringLiteral("[FOLDER]"));
}

CommandLine::CommandLine(const char* description,
                         const std::vector<std::pair<const char*, const char*>>& arguments)
    : CommandLine(description, "") {
    parser_.clearPositionalArguments();
    for (const auto& [name, help] : arguments) {
        parser_.addPositionalArgument(QString::fromLatin1(name), QString::fromUtf8(help));
    }
    most_ = arguments.size();
}

void CommandLine::AddFlag(const char* name, const char* help) {
    parser_.addOption(QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(help)));
}

void CommandLine::AddValue(const char* name, const char* valueName, const char* help) {
    valueOptions_.emplace_back(name);
    parser_.addOption(QCommandLineOption(QString::fromLatin1(name), QString::fromUtf8(help),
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
                std::fprintf(stderr, "%s: %s; see --help\n",
                             QCoreApplication::applicationName().toLocal8Bit().constData(),
                             most_ == 1 ? "one folder at most" : "too many arguments");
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
        std::fprintf(stderr, "%s: %s; see --help\n", name.constData(),
                     error.toLocal8Bit().constData());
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
            std::fprintf(stderr, "%s: the folder %s cannot be read (has it been deleted?)\n",
                         name.constData(), fallback == "." ? "you are in" : fallback.c_str());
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
        std::fprintf(stderr, "%s: no such folder or file: %s\n", name.constData(),
                     commandLine.Folder()->c_str());
    }
    return folder;
}

}  // namespace verakel
