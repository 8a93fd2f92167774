// verakel-convert on hostile and damaged files, as a teacher's machine
// would meet them: huge exports, a million rows, one endless line, archive
// bombs, a file cut off, documents made to hang a reader; and quiz files, hostile ones read as the
// game reads them (through verakel-check) and a full one packed and read. Prints the time to the
// verdict, the peak resident memory and the exit status of each.
//   convert_bench [SCALE]      (default 1: the full sizes; 0.1 for a tenth)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

// A file of `bytes` bytes made of one piece over and over, written in
// large blocks.
void Fill(const std::string& path, const std::string& head, const std::string& piece,
          std::uintmax_t bytes, const std::string& tail = {}) {
    // The head counts towards `bytes` but the tail does not, so the file is `bytes` long plus the
    // tail; for the 200 MB GIFT line that is 200 MB of "x", the six-byte head included, then the
    // closing choices.
    std::ofstream out(path, std::ios::binary);
    out << head;
    std::string block;
    // The block is whole pieces and at least 1 MiB long, so full writes keep the pieces intact.
    // Only the last write, cut to what remains, may end inside a piece.
    while (block.size() < (1u << 20)) {
        block += piece;
    }
    std::uintmax_t written = head.size();
    while (written < bytes) {
        // For data.txt, `bytes` is 500 CSV rows of 39 bytes, 19,500 bytes, so one write shorter
        // than the block gives exactly 500 whole rows.
        const auto size =
            static_cast<std::size_t>(std::min<std::uintmax_t>(block.size(), bytes - written));
        out.write(block.data(), static_cast<std::streamsize>(size));
        written += size;
    }
    out << tail;
}

// A zip archive of empty members of these names.
void Zip(const std::string& path, const std::vector<std::string>& names) {
    // Every member is empty, so such an archive is costly only through its count of entries.
    // libzip writes it to disk when zip_close runs.
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    for (const std::string& name : names) {
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, "", 0, 0), 0);
    }
    zip_close(archive);
}

// `status` stays -1 for a child that did not exit normally, such as one killed by a signal.
// `peakKb` is ru_maxrss, which Linux gives in kilobytes.
struct Run {
    double seconds = 0;
    long peakKb = 0;
    int status = -1;
};

// Runs one of the programs beside the game on its arguments.
Run Convert(const char* program, const std::string& source, const std::string& destination) {
    // Flushed before the fork: otherwise the child's freopen would flush a copy of the table lines
    // still in the buffer, and they would be printed twice.
    std::fflush(stdout);
    // The clock starts before the fork, so the time includes starting the program.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The program's own output goes to /dev/null to keep the table readable. If that fails,
        // the child exits with 127.
        if (!freopen("/dev/null", "w", stdout) || !freopen("/dev/null", "w", stderr)) {
            _exit(127);
        }
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // VERAKEL_GAME_DIR is a string literal joined at compile time, so the programs are looked
        // for where the game was built.
        const std::string path = std::string(VERAKEL_GAME_DIR "/") + program;
        // An empty destination means a one-argument run, as verakel-check takes.
        if (destination.empty()) {
            execl(path.c_str(), program, source.c_str(), static_cast<char*>(nullptr));
        } else {
            execl(path.c_str(), program, source.c_str(), destination.c_str(),
                  static_cast<char*>(nullptr));
        }
        // Reached only when execl fails. The 127 then shows in the exit column.
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    // wait4 reports the usage of this child alone, so the peak is not mixed with this benchmark's
    // own memory.
    wait4(child, &status, 0, &usage);
    Run run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKb = usage.ru_maxrss;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The scale multiplies every generated size. For example, 0.1 turns mb(100) into 10,485,760
    // bytes. The copied hostile files keep their size.
    const double scale = argc > 1 ? std::atof(argv[1]) : 1.0;
    const auto mb = [scale](double megabytes) {
        return static_cast<std::uintmax_t>(megabytes * scale * 1024 * 1024);
    };
    verakel::testing::TempDir folder;
    // These single records are the pieces that Fill repeats for each format.
    const std::string gift = "::Q:: What is 2 + 2? {=4 ~3 ~5 ~22}\n\n";
    const std::string aiken = "What is 2 + 2?\nA. 4\nB. 3\nC. 5\nD. 22\nANSWER: A\n\n";
    const std::string csv = "\"What is 2 + 2?\",\"4\",\"3\",\"5\",\"22\",\"4\"\r\n";
    const std::string hostile = VERAKEL_SOURCE_DIR "/tests/convert/hostile/";
    const std::string documents = VERAKEL_SOURCE_DIR "/tests/sources/documents/hostile/";
    // The sample quiz grown to 500 questions, each with a picture.
    const std::string big = folder.File("big quiz");
    // The big quiz is a plain folder. The pack case turns it into a .verakel file.
    fs::create_directory(big);
    for (const char* name :
         {"beg.gif", "not.gif", "end.gif", "LASER.WAV", "HORN1.WAV", "CHIMES.WAV", "EXPLODE.WAV"}) {
        fs::copy_file(VERAKEL_SOURCE_DIR "/assets/" + std::string(name), big + "/" + name);
    }
    Fill(big + "/data.txt", "", csv, csv.size() * 500);
    // Pictures 101.gif to 600.gif are copies of the assets 101.gif to 120.gif, chosen by n % 20: n
    // = 101 takes 102.gif, n = 120 takes 101.gif.
    for (int n = 101; n <= 600; ++n) {
        fs::copy_file(VERAKEL_SOURCE_DIR "/assets/" + std::to_string(101 + n % 20) + ".gif",
                      big + "/" + std::to_string(n) + ".gif");
    }
    const char* convert = "verakel-convert";
    const char* check = "verakel-check";  // reads a quiz file as the game does
    // `program` defaults to verakel-convert. Only the quiz-file cases name another program or
    // repeat it.
    const struct {
        std::string name;
        const char* extension;
        std::function<void(const std::string&)> make;
        const char* program = "verakel-convert";
    } cases[] = {
        {"a 100 MB GIFT file", ".gift", [&](auto p) { Fill(p, "", gift, mb(100)); }},
        {"a 100 MB Aiken file", ".aiken", [&](auto p) { Fill(p, "", aiken, mb(100)); }},
        {"a 100 MB CSV file", ".csv", [&](auto p) { Fill(p, "", csv, mb(100)); }},
        {"a 300 MB CSV file", ".csv", [&](auto p) { Fill(p, "", csv, mb(300)); }},
        {"a 1 GB GIFT file", ".gift", [&](auto p) { Fill(p, "", gift, mb(1024)); }},
        {"a 2 GB CSV file", ".csv", [&](auto p) { Fill(p, "", csv, mb(2048)); }},
        {"a CSV file of a million rows", ".csv",
         [&](auto p) { Fill(p, "", "Q,a,b,c,d,a\n", static_cast<std::uintmax_t>(12e6 * scale)); }},
        {"a GIFT file of one 200 MB line", ".gift",
         [&](auto p) { Fill(p, "::Q:: ", "x", mb(200), " {=a ~b ~c ~d}\n"); }},
        {"an Aiken file of one 200 MB line", ".aiken",
         [&](auto p) { Fill(p, "", "x", mb(200), "\nA. a\nB. b\nC. c\nD. d\nANSWER: A\n"); }},
        {"an unquoted CSV cell of 1 MB", ".csv",
         [&](auto p) { Fill(p, "Q,", "y", 1 << 20, ",b,c,d,b\n"); }},
        {"a quoted CSV cell of 1 MB", ".csv",
         [&](auto p) { Fill(p, "Q,\"", "y", 1 << 20, "\",b,c,d,b\n"); }},
        {"an .ods repeat bomb (505 bytes)", ".ods",
         [&](auto p) { fs::copy_file(hostile + "repeat-bomb.ods", p); }},
        {"an .xlsx of one shared text in every cell (9 KB)", ".xlsx",
         [&](auto p) { fs::copy_file(hostile + "shared-bomb.xlsx", p); }},
        {"a Moodle XML file cut off", ".xml",
         [&](auto p) { fs::copy_file(hostile + "cut-off.xml", p); }},
        {"a .docx of styles based on each other", ".docx",
         [&](auto p) { fs::copy_file(documents + "style-cycles.docx", p); }},
        {"a PDF of a 10^6 x 10^6 image (2 KB)", ".pdf",
         [&](auto p) { fs::copy_file(documents + "huge-image.pdf", p); }},
        {"a PDF of a 10^6 x 10^6 inline image", ".pdf",
         [&](auto p) { fs::copy_file(documents + "huge-inline-image.pdf", p); }},
        {"a PDF page of 20,000 lines", ".pdf",
         [&](auto p) { fs::copy_file(documents + "lines-20000.pdf", p); }},
        {"a PDF page of 100,000 lines", ".pdf",
         [&](auto p) { fs::copy_file(documents + "lines-100000.pdf", p); }},
        {"a PDF of 50 pages of 200 x 200 inches", ".pdf",
         [&](auto p) { fs::copy_file(documents + "huge-pages.pdf", p); }},
        {"a PDF page tiled by a 0.01 pt pattern", ".pdf",
         [&](auto p) { fs::copy_file(documents + "tiny-tile.pdf", p); }},
        {"quiz file: 300 MB compression bomb (306 KB)", ".verakel",
         [&](auto p) {
             fs::copy_file(VERAKEL_SOURCE_DIR "/tests/quizfile/hostile/bomb.verakel", p);
         },
         check},
        {"quiz file: 20,000 members", ".verakel",
         [&](auto p) {
             // Member names run from f0 to f19999.
             std::vector<std::string> names;
             for (int i = 0; i < 20000; ++i) {
                 names.push_back("f" + std::to_string(i));
             }
             Zip(p, names);
         },
         check},
        {"quiz file: 500 questions, 500 pictures (pack)", ".verakel",
         [&](auto p) { fs::copy(big, p); }, convert},
        {"quiz file: 500 questions, 500 pictures (check)", ".verakel",
         [&](auto p) { Convert(convert, big, p); }, check},
    };
    // Rows follow the widths of this header: name, time to the verdict, peak memory, exit status.
    std::printf("%-50s %10s %12s %6s\n", "source", "verdict", "peak RSS", "exit");
    for (const auto& each : cases) {
        // Each case writes a fresh source under the same name, with the extension of its format.
        const std::string source = folder.File("source" + std::string(each.extension));
        each.make(source);
        // A case marked "(pack)" writes a packed quiz file. verakel-check runs, those given the
        // `check` pointer itself, get no destination. All other runs write to the folder "quiz".
        const bool packs = each.name.find("(pack)") != std::string::npos;
        const Run run =
            packs ? Convert(each.program, source, folder.File("packed.verakel"))
                  : Convert(each.program, source, each.program == check ? "" : folder.File("quiz"));
        // The peak is converted from KB to MB by dividing by 1024.
        std::printf("%-50s %8.0f ms %9.0f MB %6d\n", each.name.c_str(), run.seconds * 1000,
                    static_cast<double>(run.peakKb) / 1024, run.status);
        std::fflush(stdout);
        // remove_all also takes away sources that are folders, such as the copied big quiz.
        // Clearing the outputs keeps the next case from meeting the last one's files and stops
        // gigabytes of output from piling up on disk.
        fs::remove_all(source);
        fs::remove_all(folder.File("quiz"));
        fs::remove(folder.File("packed.verakel"));
    }
    return 0;
}
