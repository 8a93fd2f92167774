#include "quiz_check.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "answer_keys.h"
#include "ascii_case.h"
#include "bank_layout.h"
#include "game_rules.h"
#include "quiz_error.h"
#include "quiz_formats.h"
#include "table_source.h"

namespace verakel {

namespace {

constexpr std::array<char, 4> kLetters = {'A', 'B', 'C', 'D'};
constexpr std::size_t kNumbersListed = 10;  // question numbers or file names in one message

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

std::string ErrorNumber(ErrorCode code) {
    return std::to_string(static_cast<int>(code));
}

std::string Letters(const std::vector<int>& indices) {
    return List(indices,
                [](int i) { return std::string(1, kLetters[static_cast<std::size_t>(i)]); });
}

class Checker {
  public:
    Checker(const QuizFolder& folder, const QuizProbes& probes, QuizReport& report)
        : folder_(folder), probes_(probes), report_(report), bank_(*report.bank) {}

    void Run() {
        report_.bankPath = folder_.BankPath();
        if (!LoadBank() || WrongFileFormat()) {
            return;
        }
        if (bank_.QuestionCount == 0) {
            Add(FindingKind::NoQuestions, 0, 0,
                "data.txt holds no questions: the game shows its welcome picture and "
                "\"Question 0 / 0\", and NEXT does nothing");
        } else if (WrongAnswerPenalty(bank_.QuestionCount) == 0) {
            Add(FindingKind::NoPenalty, 0, 0,
                "with " + std::to_string(bank_.QuestionCount) +
                    " questions a wrong answer costs nothing (" +
                    std::to_string(static_cast<int>(kPenaltyPool)) + " / " +
                    std::to_string(bank_.QuestionCount) + " rounds to 0), so the score stays at " +
                    std::to_string(kFullScore) + ": split it into quizzes of fewer than " +
                    std::to_string(FewestQuestionsWithoutPenalty()) + " questions");
        }
        CheckHeaderRow();
        CheckAnswerColumn();
        // A header row is one finding; what else it breaks follows from it.
        for (int n = headerFirst_ ? 2 : 1; n <= bank_.QuestionCount; ++n) {
            CheckTexts(n);
            CheckFits(n);
        }
        CheckPictures();
        CheckCues();
    }

  private:
    void Add(FindingKind kind, int line, int question, std::string message) {
        report_.findings.push_back(Finding(kind, line, question, std::move(message)));
    }
    void AddStopping(FindingKind kind, std::string message) {
        QuizFinding finding = Finding(kind, 0, 0, std::move(message));
        finding.severity = Severity::Error;
        report_.findings.push_back(std::move(finding));
    }
    void Add(std::vector<QuizFinding> findings) {
        for (QuizFinding& finding : findings) {
            report_.findings.push_back(std::move(finding));
        }
    }
    void AddForQuestion(int n, FindingKind kind, std::string message) {
        Add(kind, bank_.RecordLine(n), n, std::move(message));
    }
    std::string Quoted(std::string_view text) const { return Quote(text, bank_.Encoding); }
    std::string Path(std::string_view name) const { return folder_.PathOf(name); }

    // A file the game reads as something else than it is: every finding
    // about its questions would follow from that one.
    bool WrongFileFormat() const {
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
            if (error.Code() != ErrorCode::FileNotFound || !BankInOtherFormat()) {
                Add(FindingKind::CannotLoad, 0, 0, CannotStart(error));
            }
            return false;
        }
        report_.bankPath = file.path;
        Add(CheckEncoding(file.bytes));
        const BankEncoding decided = DecideBankEncoding(file.bytes);
        Add(CheckSeparators(decided.Text(file.bytes)));
        bank_.Encoding = decided.encoding;
        ParseTrace trace;
        try {
            ParseQuestionBank(file.bytes, file.path, bank_, &trace);
            report_.loaded = true;
        } catch (const QuizError& error) {
            Add(FindingKind::CannotLoad, error.Line(), 0, CannotStart(error));
        }
        Add(CheckTypographicQuotes(trace, bank_));
        if (!WrongFileFormat()) {
            Add(CheckRecordLayout(trace));
            Add(CheckIgnoredText(trace, bank_));
        }
        return report_.loaded;
    }

    // Why the game cannot start, plainly; its error number in parentheses.
    std::string CannotStart(const QuizError& error) const {
        std::string why;
        switch (error.Code()) {
            case ErrorCode::FileNotFound:
                why = "there is no " + std::string(kBankFile) + " in the quiz folder";
                break;
            case ErrorCode::PathFileAccessError:
                why = std::string(kBankFile) + " cannot be read" +
                      (error.Detail().empty() ? "" : " (" + error.Detail() + ")");
                break;
            default:
                why = error.Detail().empty() ? StandardMessage(error.Code()) : error.Detail();
                break;
        }
        return "the game cannot start: " + why + " (error " + ErrorNumber(error.Code()) + ")";
    }

    // No data.txt, but a quiz in another format beside it.
    bool BankInOtherFormat() {
        std::vector<std::string> others;
        for (const std::string& name : probes_.fileNames()) {
            if (const QuizFormat* format = QuizFormatOf(name); format && format->read) {
                others.push_back(name);
            }
        }
        if (others.empty()) {
            return false;
        }
        std::sort(others.begin(), others.end());
        Add(FindingKind::BankInOtherFormat, 0, 0,
            "there is no " + std::string(kBankFile) + ", but there is " +
                List(others, [](const std::string& name) { return name; }) +
                ": convert it into a quiz with verakel-convert (verakel-convert " + others.front() +
                " NEW-FOLDER), then check that folder (error " +
                ErrorNumber(ErrorCode::FileNotFound) + ")");
        return true;
    }

    // The first record names the columns, as a spreadsheet's first row does.
    void CheckHeaderRow() {
        if (bank_.QuestionCount < 1) {
            return;
        }
        const QuestionRecord& first = bank_.Record(1);
        headerFirst_ = LooksLikeHeader({first.Question, first.ChoiceA, first.ChoiceB, first.ChoiceC,
                                        first.ChoiceD, first.CorrectAnswer});
        if (headerFirst_) {
            AddForQuestion(1, FindingKind::HeaderRow,
                           "this line names the columns (" + Quoted(first.Question) + ", " +
                               Quoted(first.ChoiceA) +
                               " ...), and the game asks it as question 1: delete the line");
        }
    }

    // Answers written as letters or numbers, decided for the whole file: in
    // a quiz whose answers are mostly letters, a letter that happens to be
    // a choice's text is one too.
    void CheckAnswerColumn() {
        int letters = 0;
        int numbers = 0;
        int asked = 0;
        answerColumn_.assign(static_cast<std::size_t>(bank_.QuestionCount) + 1, false);
        for (int n = 1; n <= bank_.QuestionCount; ++n) {
            if (n == 1 && headerFirst_) {
                continue;
            }
            ++asked;
            const std::string& answer = bank_.CorrectAnswer(n);
            const bool matches = MatchesAChoice(n);
            letters += AnswerKey(answer, AnswerKeyKind::Letter) && !matches ? 1 : 0;
            numbers += AnswerKey(answer, AnswerKeyKind::Number) && !matches ? 1 : 0;
        }
        const bool byLetter = letters > 0 && 2 * letters >= asked && letters >= numbers;
        const bool byNumber = !byLetter && numbers > 0 && 2 * numbers >= asked;
        if (!byLetter && !byNumber) {
            return;
        }
        for (int n = 1; n <= bank_.QuestionCount; ++n) {
            const std::string& answer = bank_.CorrectAnswer(n);
            const std::optional<int> named =
                AnswerKey(answer, byLetter ? AnswerKeyKind::Letter : AnswerKeyKind::Number);
            if (!named) {
                continue;
            }
            const std::string& meant = Choice(n, *named);
            if (IsRightAnswer(meant, answer)) {
                continue;  // the letter or number is that very choice's text
            }
            answerColumn_[static_cast<std::size_t>(n)] = true;
            const char* as = byLetter ? "letter" : "number";
            std::string message = "the right answer is written as the " + std::string(as) + " " +
                                  Quoted(answer) + ", as the other answers of this quiz are";
            message += MatchesAChoice(n)
                           ? ", but the game takes it as the text of another choice, so the "
                             "wrong choice counts as right"
                           : ": the game compares it with the choices' texts, so no choice is "
                             "right and pupils see \"Wrong! The answer is " +
                                 Shorten(answer, bank_.Encoding) + ".\"";
            message += ": write the text of the choice it means instead, " + Quoted(meant);
            AddForQuestion(n, byLetter ? FindingKind::AnswerAsLetter : FindingKind::AnswerAsNumber,
                           message);
        }
    }

    const std::string& Choice(int n, int index) const {
        switch (index) {
            case 0:
                return bank_.ChoiceA(n);
            case 1:
                return bank_.ChoiceB(n);
            case 2:
                return bank_.ChoiceC(n);
            default:
                return bank_.ChoiceD(n);
        }
    }

    bool MatchesAChoice(int n) const {
        for (int i = 0; i < 4; ++i) {
            if (IsRightAnswer(Choice(n, i), bank_.CorrectAnswer(n))) {
                return true;
            }
        }
        return false;
    }

    void CheckTexts(int n) {
        const std::array<const std::string*, 4> choices = {&bank_.ChoiceA(n), &bank_.ChoiceB(n),
                                                           &bank_.ChoiceC(n), &bank_.ChoiceD(n)};
        if (bank_.Question(n).empty()) {
            AddForQuestion(n, FindingKind::EmptyText, "the question is empty");
        }
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (choices[i]->empty()) {
                AddForQuestion(n, FindingKind::EmptyText,
                               std::string("choice ") + kLetters[i] + " is empty");
            }
            for (std::size_t j = i + 1; j < choices.size(); ++j) {
                if (!choices[i]->empty() && *choices[i] == *choices[j]) {
                    AddForQuestion(n, FindingKind::SameChoices,
                                   std::string("choices ") + kLetters[i] + " and " + kLetters[j] +
                                       " are the same, " + Quoted(*choices[i]));
                }
            }
        }
        const std::string& answer = bank_.CorrectAnswer(n);
        std::vector<int> matches;
        std::vector<int> slips;
        for (int i = 0; i < 4; ++i) {
            const std::string& choice = *choices[static_cast<std::size_t>(i)];
            if (IsRightAnswer(choice, answer)) {
                matches.push_back(i);
            } else if (LooseAnswerText(choice) == LooseAnswerText(answer)) {
                slips.push_back(i);
            }
        }
        if (answerColumn_[static_cast<std::size_t>(n)]) {
            // Said already, for the whole answer column.
        } else if (matches.size() > 1) {
            AddForQuestion(n, FindingKind::AnswerMatchesSeveral,
                           "the right answer matches choices " + Letters(matches) +
                               ": each of them counts as right");
        } else if (matches.empty() && !slips.empty()) {
            const auto i = static_cast<std::size_t>(slips.front());
            AddForQuestion(n, FindingKind::AnswerSlip,
                           "the right answer " + Quoted(answer) + " differs from choice " +
                               kLetters[i] + " " + Quoted(*choices[i]) +
                               " only in letter case, blanks or how an accent is written, so as it "
                               "stands no answer is "
                               "right: the answer must match its choice exactly");
        } else if (matches.empty()) {
            AddForQuestion(n, FindingKind::AnswerMatchesNone,
                           "the right answer " + Quoted(answer) +
                               " matches no choice: this question can never be answered right");
        }
    }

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
                while (visible > 0 && (static_cast<unsigned char>(text[visible]) & 0xC0) == 0x80) {
                    --visible;  // never inside a character
                }
                while (visible > 0 && text[visible - 1] == ' ') {
                    --visible;  // "The duck-billed", not "The duck-billed "
                }
                AddForQuestion(n, FindingKind::TooLong,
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
            Add(FindingKind::PictureTooLarge, line, n,
                name + " is " + std::to_string(info.width) + " x " + std::to_string(info.height) +
                    " pixels: only its top-left " +
                    std::to_string(std::min(info.width, probes_.panelWidth)) + " x " +
                    std::to_string(std::min(info.height, probes_.panelHeight)) +
                    " shows in the picture panel; make it " + std::to_string(probes_.panelWidth) +
                    " x " + std::to_string(probes_.panelHeight) + " pixels or smaller");
        }
        constexpr int kTiniest = 16;  // pixels; a picture no larger is hardly one
        if (info.width <= kTiniest && info.height <= kTiniest) {
            Add(FindingKind::PictureTiny, line, n,
                name + " is " + std::to_string(info.width) + " x " + std::to_string(info.height) +
                    " pixels: pupils will see a dot");
        }
        if (info.truncated) {
            Add(FindingKind::PictureTruncated, line, n,
                name +
                    " ends before its picture does (a copy cut short?): part of it may be "
                    "missing or garbled");
        }
    }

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
                    AddForQuestion(n, FindingKind::PictureUnreadable,
                                   name +
                                       " is not a picture the game can read: the picture "
                                       "shown before it stays on screen");
                    break;
                case FileState::Fine:
                    CheckShownPicture(info, name, n);
                    break;
            }
        }
        CheckPicturesNotGif(withoutPicture);
        const PictureInfo fallback = probes_.picture(Path(kNoPicture));
        const std::string noPicture(kNoPicture);
        if (!withoutPicture.empty()) {
            const int first = withoutPicture.front();
            if (fallback.state != FileState::Fine) {
                AddForQuestion(first, FindingKind::PictureMissing,
                               "question " + std::to_string(first) + " has no picture " +
                                   QuestionPictureName(static_cast<Int16>(first)) + " and " +
                                   noPicture +
                                   (fallback.state == FileState::Missing
                                        ? " is missing: the game stops there (error " +
                                              ErrorNumber(ErrorCode::FileNotFound) + ")"
                                        : " is not a picture the game can read: the game stops "
                                          "there (error " +
                                              ErrorNumber(ErrorCode::InvalidPicture) + ")"));
            } else {
                Add(FindingKind::PictureFallback, 0, 0,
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
        for (const auto& [name, when] : fixed) {
            const PictureInfo info = probes_.picture(Path(name));
            if (info.state == FileState::Fine) {
                CheckShownPicture(info, std::string(name), 0);
            } else {
                // Unreadable or missing, it stops the game: an error either way.
                AddStopping(info.state == FileState::Missing ? FindingKind::PictureMissing
                                                             : FindingKind::PictureUnreadable,
                            std::string(name) +
                                (info.state == FileState::Missing
                                     ? " is missing: the game stops " + std::string(when) +
                                           " (error " + ErrorNumber(ErrorCode::FileNotFound) + ")"
                                     : " is not a picture the game can read: the game stops " +
                                           std::string(when) + " (error " +
                                           ErrorNumber(ErrorCode::InvalidPicture) + ")"));
            }
        }
        if (fallback.state == FileState::Fine && !withoutPicture.empty()) {
            CheckShownPicture(fallback, noPicture, 0);
        }
        CheckUnusedPictures();
    }

    // A question's picture saved as a photo or another format beside no GIF.
    void CheckPicturesNotGif(const std::vector<int>& withoutPicture) {
        std::map<int, std::string> others;
        for (const std::string& name : probes_.fileNames()) {
            for (const std::string_view extension : kPhotoExtensions) {
                if (const std::optional<int> n = PictureQuestion(name, extension)) {
                    others.emplace(*n, name);
                }
            }
        }
        for (const int n : withoutPicture) {
            if (const auto found = others.find(n); found != others.end()) {
                AddForQuestion(n, FindingKind::PictureNotGif,
                               found->second +
                                   " is not shown: the game shows pictures as GIF only, so the "
                                   "fallback picture shows instead: save it as " +
                                   QuestionPictureName(static_cast<Int16>(n)) + ", at most " +
                                   std::to_string(probes_.panelWidth) + " x " +
                                   std::to_string(probes_.panelHeight) + " pixels");
            }
        }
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
        std::sort(unused.begin(), unused.end());
        Add(FindingKind::PictureUnused, 0, 0,
            List(unused, [](const std::string& name) { return name; }) +
                (unused.size() == 1 ? " belongs" : " belong") + " to no question (the quiz has " +
                std::to_string(bank_.QuestionCount) +
                "): if they come from another quiz, the pictures of this quiz's questions may "
                "too");
    }

    void CheckCues() {
        for (const CueEvent& cue : kCues) {
            const CueInfo info = probes_.cue(cue.name);
            const std::string name(cue.name);
            if (info.state != FileState::Fine) {
                Add(info.state == FileState::Missing ? FindingKind::CueMissing
                                                     : FindingKind::CueUnplayable,
                    0, 0,
                    name +
                        (info.state == FileState::Missing ? " is missing" : " cannot be played") +
                        ": the desktop's bell sounds instead on " + std::string(cue.event));
            }
            if (info.tooLong) {
                Add(FindingKind::CueTooLong, 0, 0,
                    name + " lasts longer than the game plays of a cue: only its first " +
                        std::to_string(kLongestCueSeconds) + " seconds sound on " +
                        std::string(cue.event));
            }
            if (info.cutShort) {
                Add(FindingKind::CueCutShort, 0, 0,
                    name +
                        " holds less sound than its header claims (a copy cut short?): the cue "
                        "ends early on " +
                        std::string(cue.event));
            }
        }
    }

    bool headerFirst_ = false;        // the first record names the columns
    std::vector<bool> answerColumn_;  // by question: its answer is a letter or number
    const QuizFolder& folder_;
    const QuizProbes& probes_;
    QuizReport& report_;
    QuestionBank& bank_;
};

}  // namespace

int QuizReport::Count(Severity severity) const {
    return static_cast<int>(std::count_if(
        findings.begin(), findings.end(),
        [severity](const QuizFinding& finding) { return finding.severity == severity; }));
}

int QuizReport::Status() const {
    return Count(Severity::Error) > 0 ? 2 : Count(Severity::Fault) > 0 ? 1 : 0;
}

QuizReport CheckQuiz(const QuizFolder& folder, const QuizProbes& probes) {
    QuizReport report;
    Checker(folder, probes, report).Run();
    // Question by question in file order; those of the whole folder last.
    std::stable_sort(report.findings.begin(), report.findings.end(),
                     [](const QuizFinding& a, const QuizFinding& b) {
                         return std::pair(a.line == 0, a.line) < std::pair(b.line == 0, b.line);
                     });
    return report;
}

}  // namespace verakel
