/*
 * Builds the command line shared by the programs. The constructors, AddFlag and AddValue register
 * each option with a QCommandLineParser and also add a name and help line to shown_ for the help
 * text. Parse walks argv itself, gathering positional arguments as raw bytes and skipping the
 * values of options added with AddValue. It then hands a converted copy to the parser, which
 * rejects unknown options and answers --help and --version. Folder and Arguments are filled only
 * by Parse, and ChosenQuizFolder turns the first positional argument, or a fallback, into a quiz
 * path.
 */
#include "command_line.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <utility>

#include "quiz_file_kind.h"
#include "quiz_folder.h"
#include "translate.h"

namespace verakel {

CommandLine::CommandLine(const std::string& description, const std::string& folderHelp)
    : description_(description) {
    // Not addHelpOption(): its --help-all would list Qt's own options, which
    // are not taken here.
    parser_.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QString()));
    parser_.addOption(
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")}, QString()));
    // shown_ holds what HelpText prints, in this order; the parser's own descriptions stay empty
    // because its help text is never printed.
    shown_.push_back({"-h, --help", Tr("Startup", "Shows this help.")});
    shown_.push_back({"-v, --version", Tr("Startup", "Shows the version.")});
    // A quiz folder, its data.txt, or a quiz file.
    const std::string quiz = Tr("Startup", "QUIZ");
    positional_ = {{quiz, folderHelp}};
    syntax_ = "[" + quiz + "]";
}

CommandLine::CommandLine(const std::string& description,
                         const std::vector<std::pair<const char*, std::string>>& arguments)
    : CommandLine(description, "") {
    // The delegated constructor's QUIZ argument is replaced, and most_ becomes the number of
    // names, so Parse refuses one argument more than there are names; the syntax joins the names
    // with single spaces, without brackets.
    positional_.clear();
    syntax_.clear();
    for (const auto& [name, help] : arguments) {
        positional_.emplace_back(name, help);
        syntax_ += (syntax_.empty() ? "" : " ") + std::string(name);
    }
    most_ = arguments.size();
}

void CommandLine::AddFlag(const char* name, const std::string& help) {
    parser_.addOption(QCommandLineOption(QString::fromLatin1(name), QString()));
    shown_.push_back({"--" + std::string(name), help});
}

void CommandLine::AddValue(const char* name, const char* valueName, const std::string& help) {
    // Recorded so that Parse treats the argument after `--name` as this option's value, not as a
    // positional argument.
    valueOptions_.emplace_back(name);
    parser_.addOption(
        QCommandLineOption(QString::fromLatin1(name), QString(), QString::fromLatin1(valueName)));
    shown_.push_back({"--" + std::string(name) + " <" + valueName + ">", help});
}

std::string CommandLine::HelpText(const std::string& program) const {
    // Every word in the reader's language, Qt's own headings included.
    std::size_t width = 0;
    for (const auto& [names, help] : shown_) {
        width = std::max(width, names.size());
    }
    for (const auto& [name, help] : positional_) {
        width = std::max(width, name.size());
    }
    // Pads each name to the widest name plus two spaces so the help texts line up: when 13 (`-v,
    // --version`) is the widest, `-h, --help` gets five spaces before its help.
    auto line = [width](const std::string& names, const std::string& help) {
        return "  " + names + std::string(width - names.size() + 2, ' ') + help + "\n";
    };
    std::string text = Fill(Tr("Startup", "Usage: %1 [options] %2"), {program, syntax_}) + "\n" +
                       description_ + "\n\n" + Tr("Startup", "Options:") + "\n";
    for (const auto& [names, help] : shown_) {
        text += line(names, help);
    }
    text += "\n" + Tr("Startup", "Arguments:") + "\n";
    for (const auto& [name, help] : positional_) {
        text += line(name, help);
    }
    return text;
}

std::optional<int> CommandLine::Parse(int argc, char* argv[]) {
    QStringList arguments;
    bool optionsEnded = false;
    bool valueNext = false;  // the argument is an option's value
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
        const std::string_view argument(argv[i]);
        // The argument after a value option is skipped whatever it looks like, so `--name -x`
        // takes -x as the value.
        if (std::exchange(valueNext, false)) {
            continue;
        }
        // Only the `--name` form sets valueNext: with `--name=value` the looked-up text includes
        // `=value`, matches nothing, and no argument is skipped.
        if (!optionsEnded && i > 0 && argument.size() > 2 && argument.substr(0, 2) == "--") {
            valueNext = std::find(valueOptions_.begin(), valueOptions_.end(),
                                  std::string(argument.substr(2))) != valueOptions_.end();
        }
        // The folder is kept as bytes; the parser sees only a lossy copy.
        if (i > 0 && (optionsEnded || argument.empty() || argument[0] != '-')) {
            // After `--`, every argument is positional, and so is an empty one; a lone `-`, or the
            // `--` itself, is not. One argument more than most_ ends the program with status 2
            // before the parser sees anything.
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
    // The parser gets every argument, argv[0] and option values included, so it checks options
    // apart from the walk above.
    if (!parser_.parse(arguments)) {
        QString error = parser_.errorText();
        // The parser's trailing period is dropped so that the message reads as one line ending in
        // `; see --help`.
        if (error.endsWith(u'.')) {
            error.chop(1);
        }
        std::fprintf(stderr, "%s: %s\n", name.constData(),
                     Fill(Tr("Startup", "%1; see --help"), {error.toStdString()}).c_str());
        return 2;
    }
    // Help is tested before version, so when both are given only the help is printed.
    if (parser_.isSet(QStringLiteral("help"))) {
        std::fputs(QString::fromStdString(HelpText(name.toStdString())).toLocal8Bit().constData(),
                   stdout);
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
    // Resolves /proc/self/exe; when that cannot be read, `.` is returned.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string(".") : executable.parent_path().string();
}

std::optional<std::string> ChosenQuizFolder(const CommandLine& commandLine,
                                            const std::string& fallback) {
    const QByteArray name = QCoreApplication::applicationName().toLocal8Bit();
    if (!commandLine.Folder()) {
        // Without an argument the fallback is used, and when the fallback is `.` the message
        // speaks of the current folder in words.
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
    const std::filesystem::file_status status = std::filesystem::status(given, error);
    // symlink_status does not follow links, so a quiz file name that is a dangling link still
    // passes here and is returned as it is.
    if (IsQuizFile(given) &&
        std::filesystem::exists(std::filesystem::symlink_status(given, error))) {
        // A quiz file, as it is: what reads it says what is wrong with it
        // (a pipe or a device named .verakel, say).
        return std::filesystem::absolute(given, error).string();
    }
    // status follows links; an existing entry that is neither a folder nor a regular file, such as
    // a pipe, is refused here, while a missing one goes on to QuizFolderOf.
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status) &&
        !std::filesystem::is_regular_file(status)) {
        std::fprintf(
            stderr, "%s: %s\n", name.constData(),
            Fill(Tr("Startup", "%1 is neither a quiz folder nor a file"), {given}).c_str());
        return std::nullopt;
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
