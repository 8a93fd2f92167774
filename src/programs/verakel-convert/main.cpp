// Converts quizzes in and out of the game's quiz folders:
//   verakel-convert [--force] [--template DIR] [--sheet NAME|N] [--locale LL_CC] SOURCE DEST
// A SOURCE file (CSV, TSV, .ods, .xlsx, Moodle XML, GIFT, Aiken) becomes a
// new quiz folder DEST; a quiz folder SOURCE (or its data.txt) becomes the
// file DEST in the format its extension names. One line a fact on standard
// output. Exit status: 0 everything came over, 1 some of it did not, 2
// nothing did.
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "command_line.h"
#include "convert_command.h"
#include "document.h"
#include "import_export.h"
#include "program_start.h"
#include "quiz_error.h"
#include "quiz_folder.h"

namespace {

// What the converter does, in words, and its two arguments.
std::string Description() {
    return verakel::Tr(
        "verakel-convert",
        "Converts a quiz from a spreadsheet (CSV, TSV, .ods, .xlsx, .xls), Moodle XML, GIFT, "
        "Aiken, or a written test (a Word or OpenDocument text, a PDF, plain text or "
        "Markdown) into a new quiz folder or quiz file (.verakel) for the Verakel game, a "
        "quiz out to a spreadsheet, Moodle XML, GIFT or Aiken, and a quiz folder into a quiz "
        "file and back.\n"
        "Exit status: 0 every question came over; 1 some did not (each is named); 2 none did.");
}

std::vector<std::pair<const char*, std::string>> Arguments() {
    return {
        {"SOURCE",
         verakel::Tr(
             "verakel-convert",
             "The file to convert, or a quiz to write out: a quiz folder (or its data.txt) or a "
             "quiz file.")},
        {"DEST",
         verakel::Tr(
             "verakel-convert",
             "The new quiz folder, or the file to write (.verakel, .xml, .gift, .aiken, .txt, "
             ".csv, .tsv).")}};
}

// The converter's options, in words.
void AddOptions(verakel::CommandLine& commandLine) {
    commandLine.AddFlag(
        "force", verakel::Tr("verakel-convert",
                             "Replace DEST when it exists: a quiz as a whole, once the new one is "
                             "complete (its data.txt kept as data.txt.bak), or a file."));
    commandLine.AddValue(
        "template", "DIR",
        verakel::Tr("verakel-convert",
                    "The quiz a new one starts from (default: the installed template)."));
    commandLine.AddValue(
        "sheet", "NAME|N",
        verakel::Tr("verakel-convert",
                    "The sheet of a workbook that holds the questions, by its name or "
                    "number (default: the one that holds the most questions)."));
    commandLine.AddValue(
        "locale", "LL_CC",
        verakel::Tr("verakel-convert",
                    "Read an .xlsx workbook's numbers, dates and truth values as a desktop "
                    "in this language shows them, e.g. de_DE (default: this desktop's)."));
    commandLine.AddValue(
        "marked-by", "WAY",
        verakel::Tr("verakel-convert",
                    "How a written test marks its right answers, when the document leaves two "
                    "ways open: bold, italic, underline, highlight, colour, sign (a star, tick "
                    "or ticked box), line (an answer line under the choices), key (a key of "
                    "answers), letter (a letter after the question). Default: the way most of "
                    "its questions are marked."));
}

// The report's lines on standard output, and, for a written test that
// marks its answers in two ways, how to say which.
void PrintReport(const verakel::ConvertReport& report) {
    for (const std::string& line : report.lines) {
        std::printf("%s\n", line.c_str());
    }
    if (report.markWay.empty() && report.markWays.size() >= 2) {
        std::string ways;
        for (const auto& [way, count] : report.markWays) {
            ways += (ways.empty() ? "" : ", ") + ("--marked-by " + way);
        }
        std::printf("%s\n", verakel::Fill(verakel::Tr("verakel-convert",
                                                      "say how the right answers are marked: %1"),
                                          {ways})
                                .c_str());
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    verakel::NameProgram("verakel-convert");
    verakel::CommandLine commandLine(Description(), Arguments());
    AddOptions(commandLine);
    if (const auto status = commandLine.Parse(argc, argv)) {
        return *status;
    }
    if (commandLine.Arguments().size() != 2) {
        std::fprintf(stderr, "verakel-convert: %s\n",
                     verakel::Tr("verakel-convert", "give SOURCE and DEST; see --help").c_str());
        return 2;
    }
    const std::string markedBy = commandLine.Value("marked-by");
    if (!markedBy.empty() && verakel::MarkWayNamed(markedBy) == verakel::MarkWay::Unknown) {
        std::fprintf(stderr, "verakel-convert: %s\n",
                     verakel::Fill(verakel::Tr("verakel-convert",
                                               "--marked-by takes bold, italic, underline, "
                                               "highlight, colour, sign, line, key or letter, "
                                               "not %1"),
                                   {markedBy})
                         .c_str());
        return 2;
    }
    const std::string& source = commandLine.Arguments()[0];
    const std::string& destination = commandLine.Arguments()[1];
    // Pictures and HTML need Qt Gui's readers, not a display.
    const auto app = verakel::StartWithoutScreen(argc, argv);
    verakel::ConvertReport report;
    try {
        verakel::ImportOptions options;
        const std::string given = commandLine.Value("template");
        options.templateFolder =
            given.empty() ? verakel::TemplateFolderBeside(verakel::ExecutableDirectory()) : given;
        options.force = commandLine.IsSet("force");
        options.sheet = commandLine.Value("sheet");
        options.locale = commandLine.Value("locale");
        options.markedBy = markedBy;
        report = verakel::ConvertQuiz(source, destination, options);
    } catch (...) {
        // Out of memory, or a fault of the converter's own: one sentence,
        // never an abort. A quiz is written as a whole or not at all.
        const verakel::QuizError error = verakel::QuizError::From(std::current_exception());
        report.lines.push_back(verakel::Fill(
            verakel::Tr("verakel-convert", "the conversion could not finish: %1; %2 is as it was"),
            {error.what(), destination}));
        report.status = 2;
    }
    PrintReport(report);
    return report.status;
}
