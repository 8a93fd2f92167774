/*
 * Checks a quiz folder for things that will go wrong in play and collects them as findings in a
 * QuizReport. CheckQuiz builds a Checker, whose Run loads the bank file through the probes, checks
 * encoding, separators and record layout, then checks each question's texts and whether they fit
 * their boxes, then the pictures and cues. Every check appends to the one findings list through
 * Add. CheckQuiz then sorts that list so findings tied to a file line come first, in line order,
 * and folder-wide ones come last. Status reduces the list to its highest severity.
 */
#include "quiz_check.h"

#include <algorithm>
#include <array>

#include "ascii_case.h"
#include "bank_layout.h"
#include "game_rules.h"
#include "quiz_error.h"

namespace verakel {

namespace {

// Maps a choice index 0 to 3 to its letter, for messages and for Letters.
constexpr std::array<char, 4> kLetters = {'A', 'B', 'C', 'D'};
constexpr std::size_t kNumbersListed = 10;  // question numbers or file names in one message

// Letter case and blanks aside, for spotting typing slips.
std::string Folded(const std::string& text) {
    std::string folded;
    // Drops only spaces and tabs and lowers every other character with AsciiLower, so "New York"
    // and "newyork" fold alike, while a newline or other blank still counts.
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            continue;
        }
        folded += AsciiLower(c);
    }
    return folded;
}

// Joins at most kNumbersListed items, with " and " before the last only when all of them fit;
// otherwise every join is ", " and " and K more" closes the list. Three items give "1, 2 and 3",
// twelve give "1, 2, ..., 10 and 2 more", and none give "".
template <typename T, typename Show>
std::string List(const std::vector<T>& items, Show show) {
    std::string list;
    const std::size_t listed = std::min(items.size(), kNumbersListed);
    for (std::size_t i = 0; i < listed; ++i) {
        list += (i == 0 ? "" : i + 1 == listed && listed == items.size() ? " and " : ", ");
        list += show(items[i]);
    }
    if (listed < items.size()) {
        list += " and " + std::to_string(items.size() - listed) + " more";
    }
    return list;
}

// Gives the error code's numeric value as text, the number the game reports.
std::string ErrorNumber(ErrorCode code) {
    return std::to_string(static_cast<int>(code));
}

// Expects choice indices 0 to 3, since each one indexes kLetters.
std::string Letters(const std::vector<int>& indices) {
    return List(indices,
                [](int i) { return std::string(1, kLetters[static_cast<std::size_t>(i)]); });
}

// Runs all checks against one report; bank_ is bound to *report.bank, so parsing fills the
// report's own bank, and report.bank must point to a bank when the Checker is built.
class Checker {
  public:
    Checker(const QuizFolder& folder, const QuizProbes& probes, QuizReport& report)
        : folder_(folder), probes_(probes), report_(report), bank_(*report.bank) {}

    // bankPath is set first because LoadBank reads from it. Nothing after the load runs when the
    // bank cannot be loaded or is read as another format, since every later finding would follow
    // from that.
    void Run() {
        report_.bankPath = folder_.BankPath();
        if (!LoadBank() || WrongFileFormat()) {
            return;
        }
        if (bank_.QuestionCount == 0) {
            Add(FindingKind::NoQuestions, Severity::Stop, 0, 0,
                "data.txt holds no questions: the game shows its welcome picture and "
                "\"Question 0 / 0\", and NEXT does nothing");
        } else if (WrongAnswerPenalty(bank_.QuestionCount) == 0) {
            Add(FindingKind::NoPenalty, Severity::Problem, 0, 0,
                "with " + std::to_string(bank_.QuestionCount) +
                    " questions a wrong answer costs nothing (" +
                    std::to_string(static_cast<int>(kPenaltyPool)) + " / " +
                    std::to_string(bank_.QuestionCount) + " rounds to 0), so the score stays at " +
                    std::to_string(kFullScore) + ": split it into quizzes of fewer than " +
                    std::to_string(FewestQuestionsWithoutPenalty()) + " questions");
        }
        // Question numbers are 1-based, as the bank's accessors and RecordLine take them.
        for (int n = 1; n <= bank_.QuestionCount; ++n) {
            CheckTexts(n);
            CheckFits(n);
        }
        // Still runs with 0 questions: the question-picture loop then does nothing, but the
        // welcome and end pictures and the cues are checked.
        CheckPictures();
        CheckCues();
    }

  private:
    // line and question are 0 for findings about the whole folder; CheckQuiz sorts those last.
    void Add(FindingKind kind, Severity severity, int line, int question, std::string message) {
        report_.findings.push_back({kind, severity, line, question, std::move(message)});
    }
    // Appends findings from the shared check functions in their own order, moving each message.
    void Add(std::vector<QuizFinding> findings) {
        for (QuizFinding& finding : findings) {
            report_.findings.push_back(std::move(finding));
        }
    }
    // Ties the finding to the line where question n's record starts, so the final sort places it
    // in file order.
    void AddForQuestion(int n, FindingKind kind, Severity severity, std::string message) {
        Add(kind, severity, bank_.RecordLine(n), n, std::move(message));
    }
    // Quotes in the encoding LoadBank decided, so a quoted text reads as it does in the file.
    std::string Quoted(std::string_view text) const { return Quote(text, bank_.Encoding); }
    std::string Path(std::string_view name) const { return folder_.PathOf(name); }

    // A file the game reads as something else than it is: every finding
    // about its questions would follow from that one.
    bool WrongFileFormat() const {
        // Looks at every finding so far, so it is only meaningful after LoadBank has added the
        // encoding and separator findings.
        return std::any_of(report_.findings.begin(), report_.findings.end(), [](const auto& f) {
            return f.kind == FindingKind::Separator || f.kind == FindingKind::Utf16WithoutMark;
        });
    }

    // Loads data.txt as the game does; false when the game cannot.
    bool LoadBank() {
        QuizFile file;
        try {
            file = probes_.readFile(report_.bankPath);
        } catch (const QuizError& error) {
            Add(FindingKind::CannotLoad, Severity::Stop, 0, 0,
                "the game cannot start: error " + std::to_string(error.Number()) + ": " +
                    error.what());
            return false;
        }
        // Uses the path the read reports, which later messages show.
        report_.bankPath = file.path;
        // The encoding check works on the raw bytes; the separator check works on the text decoded
        // in the encoding the game would choose.
        Add(CheckEncoding(file.bytes));
        const BankEncoding decided = DecideBankEncoding(file.bytes);
        Add(CheckSeparators(decided.Text(file.bytes)));
        bank_.Encoding = decided.encoding;
        ParseTrace trace;
        try {
            ParseQuestionBank(file.bytes, file.path, bank_, &trace);
            report_.loaded = true;
        } catch (const QuizError& error) {
            Add(FindingKind::CannotLoad, Severity::Stop, error.Line(), 0,
                "the game cannot start: error " + std::to_string(error.Number()) + ": " +
                    error.what());
        }
        // The layout and leftover-text checks read the parse trace even when parsing failed, but
        // are skipped when the file is read as the wrong format.
        if (!WrongFileFormat()) {
            Add(CheckRecordLayout(trace));
            Add(CheckIgnoredText(trace, bank_));
        }
        return report_.loaded;
    }

    void CheckTexts(int n) {
        // Pointers to the four choices let the loops below compare them without copying.
        const std::array<const std::string*, 4> choices = {&bank_.ChoiceA(n), &bank_.ChoiceB(n),
                                                           &bank_.ChoiceC(n), &bank_.ChoiceD(n)};
        if (bank_.Question(n).empty()) {
            AddForQuestion(n, FindingKind::EmptyText, Severity::Problem, "the question is empty");
        }
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (choices[i]->empty()) {
                AddForQuestion(n, FindingKind::EmptyText, Severity::Problem,
                               std::string("choice ") + kLetters[i] + " is empty");
            }
            // Each pair is compared once (i < j); an empty first choice is skipped, so two empty
            // choices give only two EmptyText findings. With A and C both "Paris", the message is
            // "choices A and C are the same".
            for (std::size_t j = i + 1; j < choices.size(); ++j) {
                if (!choices[i]->empty() && *choices[i] == *choices[j]) {
                    AddForQuestion(n, FindingKind::SameChoices, Severity::Problem,
                                   std::string("choices ") + kLetters[i] + " and " + kLetters[j] +
                                       " are the same, " + Quoted(*choices[i]));
                }
            }
        }
        const std::string& answer = bank_.CorrectAnswer(n);
        std::vector<int> matches;
        std::vector<int> slips;
        // A choice counts as a slip only when IsRightAnswer rejects it but its folded form equals
        // the folded answer.
        for (int i = 0; i < 4; ++i) {
            const std::string& choice = *choices[static_cast<std::size_t>(i)];
            if (IsRightAnswer(choice, answer)) {
                matches.push_back(i);
            } else if (Folded(choice) == Folded(answer)) {
                slips.push_back(i);
            }
        }
        // Several matches outrank slips, and a slip outranks no match; with exactly one match no
        // finding is added, even if other choices are slips.
        if (matches.size() > 1) {
            AddForQuestion(n, FindingKind::AnswerMatchesSeveral, Severity::Problem,
                           "the right answer matches choices " + Letters(matches) +
                               ": each of them counts as right");
        } else if (matches.empty() && !slips.empty()) {
            // Only the first slip is named, though others may exist.
            const auto i = static_cast<std::size_t>(slips.front());
            AddForQuestion(n, FindingKind::AnswerSlip, Severity::Problem,
                           "the right answer " + Quoted(answer) + " differs from choice " +
                               kLetters[i] + " " + Quoted(*choices[i]) +
                               " only in letter case or blanks, so as it stands no answer is "
                               "right: the answer must match its choice exactly");
        } else if (matches.empty()) {
            AddForQuestion(n, FindingKind::AnswerMatchesNone, Severity::Problem,
                           "the right answer " + Quoted(answer) +
                               " matches no choice: this question can never be answered right");
        }
    }

    // Checks the question, the four choices and the result line built by RightAnswerLine. Each
    // text is checked against the byte count the probe says its box shows, clamped to the text's
    // length.
    void CheckFits(int n) {
        const struct {
            TextBox box;
            const char* what;
            std::string text;
        } shown[] = {
            {TextBox::Text1, "the question", bank_.Display(bank_.Question(n))},
            {TextBox::Text10, "choice A", bank_.Display(bank_.ChoiceA(n))},
            {TextBox::Text11, "choice B", bank_.Display(bank_.ChoiceB(n))},
            {TextBox::Text12, "choice C", bank_.Display(bank_.ChoiceC(n))},
            {TextBox::Text13, "choice D", bank_.Display(bank_.ChoiceD(n))},
            // The longer of the two result lines.
            {TextBox::Text2, "the result line",
             RightAnswerLine(bank_.Display(bank_.CorrectAnswer(n)))},
        };
        for (const auto& [box, what, text] : shown) {
            std::size_t visible = std::min(probes_.visibleBytes(box, text), text.size());
            if (visible < text.size()) {
                // Steps back over UTF-8 continuation bytes (10xxxxxx) so the shown part ends on a
                // character start. In "Zürich", ü is C3 BC; a cut at 2 lands on BC and moves back
                // to 1, showing "Z".
                while (visible > 0 && (static_cast<unsigned char>(text[visible]) & 0xC0) == 0x80) {
                    --visible;  // never inside a character
                }
                // Trailing blanks are trimmed from the shown part; text[visible - 1] is in range
                // because visible is above 0.
                while (visible > 0 && text[visible - 1] == ' ') {
                    --visible;  // "The duck-billed", not "The duck-billed "
                }
                // These texts are quoted as UTF-8 rather than in the bank's encoding.
                AddForQuestion(n, FindingKind::TooLong, Severity::Problem,
                               std::string(what) + " " + Quote(text, TextEncoding::Utf8) +
                                   " is too long for its box: only " +
                                   Quote(text.substr(0, visible), TextEncoding::Utf8) +
                                   " shows (the whole text shows when the mouse rests on it)");
            }
        }
    }

    // Size and completeness of a picture that the game can show.
    void CheckShownPicture(const PictureInfo& info, const std::string& name, int n) {
        const int line = n > 0 ? bank_.RecordLine(n) : 0;
        if (info.width > probes_.panelWidth || info.height > probes_.panelHeight) {
            Add(FindingKind::PictureTooLarge, Severity::Problem, line, n,
                name + " is " + std::to_string(info.width) + " x " + std::to_string(info.height) +
                    " pixels: only its top-left " +
                    std::to_string(std::min(info.width, probes_.panelWidth)) + " x " +
                    std::to_string(std::min(info.height, probes_.panelHeight)) +
                    " shows in the picture panel; make it " + std::to_string(probes_.panelWidth) +
                    " x " + std::to_string(probes_.panelHeight) + " pixels or smaller");
        }
        if (info.truncated) {
            Add(FindingKind::PictureTruncated, Severity::Problem, line, n,
                name +
                    " ends before its picture does (a copy cut short?): part of it may be "
                    "missing or garbled");
        }
    }

    // Question pictures that are missing are only collected at first, since what happens depends
    // on the fallback picture. Unreadable ones are reported against their own question at once.
    void CheckPictures() {
        std::vector<int> withoutPicture;
        for (int n = 1; n <= bank_.QuestionCount; ++n) {
            const std::string name = QuestionPictureName(static_cast<Int16>(n));
            const PictureInfo info = probes_.picture(Path(name));
            switch (info.state) {
                case FileState::Missing:
                    withoutPicture.push_back(n);
                    break;
                case FileState::Unreadable:
                    AddForQuestion(n, FindingKind::PictureUnreadable, Severity::Problem,
                                   name +
                                       " is not a picture the game can read: the picture "
                                       "shown before it stays on screen");
                    break;
                case FileState::Fine:
                    CheckShownPicture(info, name, n);
                    break;
            }
        }
        const PictureInfo fallback = probes_.picture(Path(kNoPicture));
        const std::string noPicture(kNoPicture);
        // With an unusable fallback, only the first question without a picture gets a Stop, at its
        // record line, because the game stops there. With a usable fallback, one Info lists them
        // all.
        if (!withoutPicture.empty()) {
            const int first = withoutPicture.front();
            if (fallback.state != FileState::Fine) {
                AddForQuestion(first, FindingKind::PictureMissing, Severity::Stop,
                               "question " + std::to_string(first) + " has no picture " +
                                   QuestionPictureName(static_cast<Int16>(first)) + " and " +
                                   noPicture +
                                   (fallback.state == FileState::Missing
                                        ? " is missing: the game stops with error " +
                                              ErrorNumber(ErrorCode::FileNotFound) + " there"
                                        : " is not a picture the game can read: the game stops "
                                          "with error " +
                                              ErrorNumber(ErrorCode::InvalidPicture) + " there"));
            } else {
                Add(FindingKind::PictureFallback, Severity::Info, 0, 0,
                    (withoutPicture.size() == 1 ? "question " : "questions ") +
                        List(withoutPicture, [](int n) { return std::to_string(n); }) +
                        (withoutPicture.size() == 1 ? " has no picture of its own: "
                                                    : " have no picture of their own: ") +
                        noPicture + " shows instead");
            }
        }
        const struct {
            std::string_view name;
            const char* when;
        } fixed[] = {{kWelcomePicture, "at start"}, {kEndPicture, "after the last answer"}};
        // The welcome and end pictures have no fallback, so either one missing or unreadable is a
        // Stop.
        for (const auto& [name, when] : fixed) {
            const PictureInfo info = probes_.picture(Path(name));
            if (info.state == FileState::Fine) {
                CheckShownPicture(info, std::string(name), 0);
            } else {
                Add(info.state == FileState::Missing ? FindingKind::PictureMissing
                                                     : FindingKind::PictureUnreadable,
                    Severity::Stop, 0, 0,
                    std::string(name) +
                        (info.state == FileState::Missing
                             ? " is missing: the game stops with error " +
                                   ErrorNumber(ErrorCode::FileNotFound) + " "
                             : " is not a picture the game can read: the game stops with error " +
                                   ErrorNumber(ErrorCode::InvalidPicture) + " ") +
                        when);
            }
        }
        // The fallback's size is checked only when some question shows it. Its finding is added
        // after those of the welcome and end pictures, and the stable sort keeps that order among
        // line-0 findings.
        if (fallback.state == FileState::Fine && !withoutPicture.empty()) {
            CheckShownPicture(fallback, noPicture, 0);
        }
        CheckUnusedPictures();
    }

    // Numbered pictures whose question is not in the bank: left over from
    // another quiz, perhaps along with the pictures that are in use.
    void CheckUnusedPictures() {
        std::vector<std::string> unused;
        for (const std::string& name : probes_.fileNames()) {
            const std::optional<int> question = PictureQuestion(name);
            if (question && *question > bank_.QuestionCount) {
                unused.push_back(name);
            }
        }
        if (unused.empty()) {
            return;
        }
        // Sorted so the listed names come out in a fixed order whatever order fileNames gives.
        std::sort(unused.begin(), unused.end());
        Add(FindingKind::PictureUnused, Severity::Problem, 0, 0,
            List(unused, [](const std::string& name) { return name; }) +
                (unused.size() == 1 ? " belongs" : " belong") + " to no question (the quiz has " +
                std::to_string(bank_.QuestionCount) +
                "): if they come from another quiz, the pictures of this quiz's questions may "
                "too");
    }

    // Each cue in kCues is probed once. Its state, length and completeness are tested
    // independently, so one file can give several findings.
    void CheckCues() {
        for (const CueEvent& cue : kCues) {
            const CueInfo info = probes_.cue(cue.name);
            const std::string name(cue.name);
            if (info.state != FileState::Fine) {
                Add(info.state == FileState::Missing ? FindingKind::CueMissing
                                                     : FindingKind::CueUnplayable,
                    Severity::Problem, 0, 0,
                    name +
                        (info.state == FileState::Missing ? " is missing" : " cannot be played") +
                        ": the desktop's bell sounds instead on " + std::string(cue.event));
            }
            if (info.tooLong) {
                Add(FindingKind::CueTooLong, Severity::Problem, 0, 0,
                    name + " lasts longer than the game plays of a cue: only its first " +
                        std::to_string(kLongestCueSeconds) + " seconds sound on " +
                        std::string(cue.event));
            }
            if (info.cutShort) {
                Add(FindingKind::CueCutShort, Severity::Problem, 0, 0,
                    name +
                        " holds less sound than its header claims (a copy cut short?): the cue "
                        "ends early on " +
                        std::string(cue.event));
            }
        }
    }

    const QuizFolder& folder_;
    const QuizProbes& probes_;
    QuizReport& report_;
    QuestionBank& bank_;
};

}  // namespace

// Gives each finding kind a fixed hyphenated name, and "unknown" for any value no case lists.
const char* FindingKindName(FindingKind kind) {
    switch (kind) {
        case FindingKind::CannotLoad:
            return "cannot-load";
        case FindingKind::NoQuestions:
            return "no-questions";
        case FindingKind::Utf16WithoutMark:
            return "utf16-without-mark";
        case FindingKind::MixedEncoding:
            return "mixed-encoding";
        case FindingKind::Separator:
            return "separator";
        case FindingKind::FieldCount:
            return "field-count";
        case FindingKind::TrailingComma:
            return "trailing-comma";
        case FindingKind::TextAfterQuote:
            return "text-after-quote";
        case FindingKind::EmptyText:
            return "empty-text";
        case FindingKind::SameChoices:
            return "same-choices";
        case FindingKind::AnswerMatchesNone:
            return "answer-matches-none";
        case FindingKind::AnswerMatchesSeveral:
            return "answer-matches-several";
        case FindingKind::AnswerSlip:
            return "answer-slip";
        case FindingKind::TooLong:
            return "too-long";
        case FindingKind::NoPenalty:
            return "no-penalty";
        case FindingKind::PictureMissing:
            return "picture-missing";
        case FindingKind::PictureUnreadable:
            return "picture-unreadable";
        case FindingKind::PictureTooLarge:
            return "picture-too-large";
        case FindingKind::PictureTruncated:
            return "picture-truncated";
        case FindingKind::PictureFallback:
            return "picture-fallback";
        case FindingKind::PictureUnused:
            return "picture-unused";
        case FindingKind::CueMissing:
            return "cue-missing";
        case FindingKind::CueUnplayable:
            return "cue-unplayable";
        case FindingKind::CueTooLong:
            return "cue-too-long";
        case FindingKind::CueCutShort:
            return "cue-cut-short";
    }
    return "unknown";
}

// Takes the highest numeric severity among the findings, and 0 when there are none. A report with
// one Info and one Stop returns Stop's value.
int QuizReport::Status() const {
    int status = 0;
    for (const QuizFinding& finding : findings) {
        status = std::max(status, static_cast<int>(finding.severity));
    }
    return status;
}

QuizReport CheckQuiz(const QuizFolder& folder, const QuizProbes& probes) {
    QuizReport report;
    // report.bank must already point to a bank, since Checker binds to *report.bank.
    Checker(folder, probes, report).Run();
    // Question by question in file order; those of the whole folder last.
    std::stable_sort(report.findings.begin(), report.findings.end(),
                     [](const QuizFinding& a, const QuizFinding& b) {
                         return std::pair(a.line == 0, a.line) < std::pair(b.line == 0, b.line);
                     });
    return report;
}

}  // namespace verakel
