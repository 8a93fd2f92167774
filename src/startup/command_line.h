#pragma once

#include <QCommandLineParser>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace verakel {

// The command line of every program: a few flags and options, and the
// positional arguments each names (a quiz folder for most). Parsed before
// any window or display is needed, so that --help, --version and mistakes
// never open one.
class CommandLine {
  public:
    // folderHelp describes the one positional argument.
    CommandLine(const std::string& description, const std::string& folderHelp);
    // With these positional arguments instead, by name and help.
    CommandLine(const std::string& description,
                const std::vector<std::pair<const char*, std::string>>& arguments);

    void AddFlag(const char* name, const std::string& help);
    void AddValue(const char* name, const char* valueName, const std::string& help);

    // Parses the arguments. Returns the exit status when the program is to
    // end here: 0 after printing the help or version, 2 after a one-line
    // message about a mistake (an unknown option, more than one folder).
    std::optional<int> Parse(int argc, char* argv[]);

    bool IsSet(const char* name) const { return parser_.isSet(QString::fromLatin1(name)); }
    // An option's value, as local 8-bit bytes.
    std::string Value(const char* name) const {
        return parser_.value(QString::fromLatin1(name)).toLocal8Bit().toStdString();
    }
    // The folder argument as given, byte for byte (names need not be UTF-8).
    std::optional<std::string> Folder() const {
        return arguments_.empty() ? std::nullopt : std::optional(arguments_.front());
    }
    // The positional arguments as given, byte for byte.
    const std::vector<std::string>& Arguments() const { return arguments_; }

  private:
    // --help, with every word in the reader's language.
    std::string HelpText(const std::string& program) const;

    QCommandLineParser parser_;
    std::string description_;
    std::vector<std::pair<std::string, std::string>> shown_;       // option and help
    std::vector<std::pair<std::string, std::string>> positional_;  // argument and help
    std::string syntax_;                                           // "[FOLDER]"
    std::vector<std::string> arguments_;
    std::size_t most_ = 1;
    std::vector<std::string> valueOptions_;
};

// The folder of the running executable, links resolved.
std::string ExecutableDirectory();

// The quiz named on the command line, or the folder `fallback` without
// one, as an absolute path: a quiz file as it is, else the folder a folder
// or file names. Nothing, after a one-line message on standard error,
// when the argument names neither a folder nor a file, or when the fallback
// cannot be read (a current folder that has been deleted).
std::optional<std::string> ChosenQuizFolder(const CommandLine& commandLine,
                                            const std::string& fallback);

}  // namespace verakel
