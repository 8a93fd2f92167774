/*
 * CheckQuiz runs a Checker over one folder, and the Checker fills a QuizReport whose bank it loads
 * in place. Run first loads data.txt, where encoding, separator and layout findings come in. It
 * stops if the bank cannot load or is read as the wrong format. Otherwise it checks the whole file
 * (no questions, no penalty, header row, answer column), then each question's texts and how they
 * fit, then the pictures, then the cues. CheckHeaderRow and CheckAnswerColumn set state that the
 * per-question loop reads, so they must run first. Finally the findings are stably sorted by line,
 * with folder-wide ones last.
 */
#include "quiz_check.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

#include "answer_rule.h"
#include "ascii_case.h"
#include "bank_layout.h"
#include "cue_findings.h"
#include "file_kind.h"
#include "game_rules.h"
#include "quiz_error.h"
#include "quiz_formats.h"
#include "report_words.h"
#include "table_source.h"
#include "translate.h"

namespace verakel {

namespace {

// Index 0 to 3 maps to a letter in the same order that Choice uses.
constexpr std::array<char, 4> kLetters = {'A', 'B', 'C', 'D'};

// Kinds of file a data.txt may be by mistake (a workbook or a document
// saved under its name); text, and markup a question may begin with, is
// read as the game reads it.
bool NotABank(FileKind kind) {
    // Text, OtherXml and Html pass; every other kind leads to a BankNotText error.
    return kind != FileKind::Text && kind != FileKind::OtherXml && kind != FileKind::Html;
}

template <typename T, typename Show>
std::string List(const std::vector<T>& items, Show show) {
    std::vector<std::string> shown;
    for (const T& item : items) {
        shown.push_back(show(item));
    }
    return ListInWords(shown);
}

std::string ErrorNumber(ErrorCode code) {
    // The error number shown is the enumerator's numeric value.
    return std::to_string(static_cast<int>(code));
}

std::string Letters(const std::vector<int>& indices) {
    // Every index must be 0 to 3.
    return List(indices,
                [](int i) { return std::string(1, kLetters[static_cast<std::size_t>(i)]); });
}

class Checker {
  public:
    // bank_ is bound to *report.bank, so report.bank must already point to a bank that this
    // checker fills.
    Checker(const QuizFolder& folder, const QuizProbes& probes, QuizReport& report)
        : folder_(folder), probes_(probes), report_(report), bank_(*report.bank) {}

    void Run() {
        // Set before loading because LoadBank reads it; LoadBank then replaces it with the path
        // actually read.
        report_.bankPath = folder_.BankPath();
        // WrongFileFormat is tested only after a successful load: a separator or
        // UTF-16-without-mark finding makes every question finding follow from it, so none are
        // made.
        if (!LoadBank() || WrongFileFormat()) {
            return;
        }
        if (bank_.QuestionCount == 0) {
            Add(FindingKind::NoQuestions, 0, 0,
                Tr("Checker",
                   "data.txt holds no questions: the game shows its welcome picture and "
                   "\"Question 0 / 0\", and NEXT does nothing"));
        } else if (WrongAnswerPenalty(bank_.QuestionCount) == 0) {
            // WrongAnswerPenalty gives 0 when the question count is large enough that the penalty
            // share rounds away.
            Add(FindingKind::NoPenalty, 0, 0,
                Fill(Tr("Checker",
                        "with %1 questions a wrong answer costs nothing (%2 / %1 rounds to 0), so "
                        "the score stays at %3: split it into quizzes of fewer than %4 questions"),
                     {std::to_string(bank_.QuestionCount),
                      std::to_string(static_cast<int>(kPenaltyPool)), std::to_string(kFullScore),
                      std::to_string(FewestQuestionsWithoutPenalty())}));
        }
        // Must come before CheckAnswerColumn, which skips record 1 when headerFirst_ is set.
        CheckHeaderRow();
        // It always sizes answerColumn_, even when it returns early, so CheckTexts can index it.
        CheckAnswerColumn();
        // A header row is one finding; what else it breaks follows from it.
        for (int n = headerFirst_ ? 2 : 1; n <= bank_.QuestionCount; ++n) {
            // With a header row, the loop starts at 2, so record 1 gets no text or fit findings.
            CheckTexts(n);
            CheckFits(n);
        }
        CheckPictures();
        Add(CheckCues(probes_));
    }

  private:
    // Every finding goes through here or the other two Add overloads, in the order it is found;
    // CheckQuiz sorts them afterwards.
    void Add(FindingKind kind, int line, int question, std::string message) {
        report_.findings.push_back(Finding(kind, line, question, std::move(message)));
    }
    // Forces the Error severity whatever the kind's row says; PictureUnreadable's row says Fault,
    // but a fixed picture that cannot be read stops the game.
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
        // The finding is located at the record's line in data.txt and at question n.
        Add(kind, bank_.RecordLine(n), n, std::move(message));
    }
    // Quote decodes with the bank's encoding and cuts after 60 characters.
    std::string Quoted(std::string_view text) const { return Quote(text, bank_.Encoding); }
    std::string Path(std::string_view name) const { return folder_.PathOf(name); }

    // A file the game reads as something else than it is: every finding
    // about its questions would follow from that one.
    bool WrongFileFormat() const {
        // Reads the findings already added, so it only means something after CheckEncoding and
        // CheckSeparators have run.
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
            // BankInOtherFormat runs only when the file is not found; if it finds a quiz in
            // another format, it adds its own finding instead of CannotLoad.
            if (error.Code() != ErrorCode::FileNotFound || !BankInOtherFormat()) {
                Add(FindingKind::CannotLoad, 0, 0, CannotStart(error));
            }
            return false;
        }
        report_.bankPath = file.path;
        // The kind is sniffed from the bytes, whatever the file's name says.
        if (const FileKindFound kind = KindOfBytes(file.bytes); NotABank(kind.kind)) {
            Add(FindingKind::BankNotText, 0, 0,
                Fill(Tr("Checker",
                        "data.txt is %1, not the quiz's text: the game would show its bytes as "
                        "questions; convert it into a quiz with verakel-convert (verakel-convert "
                        "data.txt NEW-FOLDER)"),
                     {KindName(kind)}));
            return false;
        }
        // The encoding is checked on the raw bytes; the separators are checked on the text decoded
        // with the chosen encoding.
        Add(CheckEncoding(file.bytes));
        const BankEncoding decided = DecideBankEncoding(file.bytes);
        Add(CheckSeparators(decided.Text(file.bytes)));
        // Set before parsing so that Quote and Shorten decode the bank's texts with the same
        // encoding.
        bank_.Encoding = decided.encoding;
        ParseTrace trace;
        try {
            // If parsing throws, loaded stays false, but the trace gathered so far still feeds the
            // typographic-quote check.
            ParseQuestionBank(file.bytes, file.path, bank_, &trace);
            report_.loaded = true;
        } catch (const QuizError& error) {
            // error.Line() places the finding at the line where parsing failed.
            Add(FindingKind::CannotLoad, error.Line(), 0, CannotStart(error));
        }
        Add(CheckTypographicQuotes(trace, bank_));
        // Layout and ignored-text findings would only follow from a wrong separator or encoding,
        // so they are skipped then.
        if (!WrongFileFormat()) {
            Add(CheckRecordLayout(trace));
            Add(CheckIgnoredText(trace, bank_));
        }
        return report_.loaded;
    }

    // Why the game cannot start, plainly; its error number in parentheses.
    std::string CannotStart(const QuizError& error) const {
        std::string why;
        // For example, FileNotFound gives "the game cannot start: there is no data.txt in the quiz
        // folder (error N)", with N its code.
        switch (error.Code()) {
            case ErrorCode::FileNotFound:
                why = Tr("Checker", "there is no data.txt in the quiz folder");
                break;
            case ErrorCode::PathFileAccessError:
                why = error.Detail().empty()
                          ? Tr("Checker", "data.txt cannot be read")
                          : Fill(Tr("Checker", "data.txt cannot be read (%1)"), {error.Detail()});
                break;
            default:
                // Other codes use the error's detail when there is one, and otherwise the standard
                // message for the code.
                why = error.Detail().empty() ? StandardMessage(error.Code()) : error.Detail();
                break;
        }
        return Fill(Tr("Checker", "the game cannot start: %1 (error %2)"),
                    {why, ErrorNumber(error.Code())});
    }

    // No data.txt, but a quiz in another format beside it.
    bool BankInOtherFormat() {
        std::vector<std::string> others;
        for (const std::string& name : probes_.fileNames()) {
            // Only names whose format has a reader count, since the message advises converting
            // them.
            if (const QuizFormat* format = QuizFormatOf(name); format && format->read) {
                others.push_back(name);
            }
        }
        if (others.empty()) {
            return false;
        }
        // Sorted so the message lists the names in a fixed order and the example command uses the
        // first name alphabetically.
        std::sort(others.begin(), others.end());
        Add(FindingKind::BankInOtherFormat, 0, 0,
            Fill(Tr("Checker",
                    "there is no data.txt, but there is %1: convert it into a quiz with "
                    "verakel-convert (verakel-convert %2 NEW-FOLDER), then check that folder "
                    "(error %3)"),
                 {List(others, [](const std::string& name) { return name; }), others.front(),
                  ErrorNumber(ErrorCode::FileNotFound)}));
        // True tells LoadBank that this finding replaces the CannotLoad one.
        return true;
    }

    // The first record names the columns, as a spreadsheet's first row does.
    void CheckHeaderRow() {
        // Guards Record(1) on an empty bank.
        if (bank_.QuestionCount < 1) {
            return;
        }
        const QuestionRecord& first = bank_.Record(1);
        // All six fields of the first record are weighed together.
        headerFirst_ = LooksLikeHeader({first.Question, first.ChoiceA, first.ChoiceB, first.ChoiceC,
                                        first.ChoiceD, first.CorrectAnswer});
        if (headerFirst_) {
            AddForQuestion(1, FindingKind::HeaderRow,
                           Fill(Tr("Checker",
                                   "this line names the columns (%1, %2 ...), and the "
                                   "game asks it as question 1: delete the line"),
                                {Quoted(first.Question), Quoted(first.ChoiceA)}));
        }
    }

    // Answers written as letters or numbers, decided for the whole file: in
    // a quiz whose answers are mostly letters, a letter that happens to be
    // a choice's text is one too.
    void CheckAnswerColumn() {
        int letters = 0;
        int numbers = 0;
        int asked = 0;
        // Sized QuestionCount + 1 so it can be indexed by question number from 1; it is assigned
        // before the early return so it always has that size.
        answerColumn_.assign(static_cast<std::size_t>(bank_.QuestionCount) + 1, false);
        for (int n = 1; n <= bank_.QuestionCount; ++n) {
            // The header row is not counted in asked, so it does not weaken the majority.
            if (n == 1 && headerFirst_) {
                continue;
            }
            ++asked;
            const std::string& answer = bank_.CorrectAnswer(n);
            const bool matches = MatchesAChoice(n);
            // Only a key that matches no choice's text counts as written in the letter or number
            // style.
            letters += AnswerKey(answer, AnswerKeyKind::Letter) && !matches ? 1 : 0;
            numbers += AnswerKey(answer, AnswerKeyKind::Number) && !matches ? 1 : 0;
        }
        // Letters need at least half of the asked questions and at least as many as numbers;
        // numbers are tried only when letters fail. For example, with 10 asked, 6 letters give
        // byLetter; 4 letters and 5 numbers give byNumber, since 2 x 5 >= 10.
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
            // An answer "A" whose choice A reads "A" is already right, so it is not flagged.
            if (IsRightAnswer(meant, answer)) {
                continue;  // the letter or number is that very choice's text
            }
            // Marks the question so that CheckTexts adds no second answer finding for it.
            answerColumn_[static_cast<std::size_t>(n)] = true;
            const std::string key =
                byLetter ? Fill(Tr("Checker", "the right answer is written as the letter %1"),
                                {Quoted(answer)})
                         : Fill(Tr("Checker", "the right answer is written as the number %1"),
                                {Quoted(answer)});
            // Two outcomes: if the key matches some other choice's text, that wrong choice counts
            // as right; if it matches none, no choice is right.
            const std::string message =
                MatchesAChoice(n)
                    ? Fill(Tr("Checker",
                              "%1, as the other answers of this quiz are, but the game takes it "
                              "as the text of another choice, so the wrong choice counts as "
                              "right: write the text of the choice it means instead, %2"),
                           {key, Quoted(meant)})
                    : Fill(Tr("Checker",
                              "%1, as the other answers of this quiz are: the game compares it "
                              "with the choices' texts, so no choice is right and pupils see "
                              "\"Wrong! The answer is %2.\": write the text of the choice it "
                              "means instead, %3"),
                           {key, Shorten(answer, bank_.Encoding), Quoted(meant)});
            AddForQuestion(n, byLetter ? FindingKind::AnswerAsLetter : FindingKind::AnswerAsNumber,
                           message);
        }
    }

    // Any index other than 0 to 2 returns D.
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
            // Uses the same rule, IsRightAnswer, that CheckTexts uses.
            if (IsRightAnswer(Choice(n, i), bank_.CorrectAnswer(n))) {
                return true;
            }
        }
        return false;
    }

    void CheckTexts(int n) {
        const std::array<const std::string*, 4> choices = {&bank_.ChoiceA(n), &bank_.ChoiceB(n),
                                                           &bank_.ChoiceC(n), &bank_.ChoiceD(n)};
        // Empty fields are reported one by one: the question, then each empty choice.
        if (bank_.Question(n).empty()) {
            AddForQuestion(n, FindingKind::EmptyText, Tr("Checker", "the question is empty"));
        }
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (choices[i]->empty()) {
                AddForQuestion(
                    n, FindingKind::EmptyText,
                    Fill(Tr("Checker", "choice %1 is empty"), {std::string(1, kLetters[i])}));
            }
            for (std::size_t j = i + 1; j < choices.size(); ++j) {
                // Two empty choices are not also reported as the same, since each is already
                // reported as empty.
                if (!choices[i]->empty() && *choices[i] == *choices[j]) {
                    AddForQuestion(n, FindingKind::SameChoices,
                                   Fill(Tr("Checker", "choices %1 and %2 are the same, %3"),
                                        {std::string(1, kLetters[i]), std::string(1, kLetters[j]),
                                         Quoted(*choices[i])}));
                }
            }
        }
        const std::string& answer = bank_.CorrectAnswer(n);
        std::vector<int> matches;
        std::vector<int> slips;
        // A match follows the game's rule, IsRightAnswer. A slip is a choice that is not a match
        // but is equal under LooseAnswerText.
        for (int i = 0; i < 4; ++i) {
            const std::string& choice = *choices[static_cast<std::size_t>(i)];
            if (IsRightAnswer(choice, answer)) {
                matches.push_back(i);
            } else if (LooseAnswerText(choice) == LooseAnswerText(answer)) {
                slips.push_back(i);
            }
        }
        // Exactly one match reaches no branch and gives no finding.
        if (answerColumn_[static_cast<std::size_t>(n)]) {
            // Said already, for the whole answer column.
        } else if (matches.size() > 1) {
            AddForQuestion(n, FindingKind::AnswerMatchesSeveral,
                           Fill(Tr("Checker",
                                   "the right answer matches choices %1: each of them "
                                   "counts as right"),
                                {Letters(matches)}));
        } else if (matches.empty() && !slips.empty()) {
            // Only the first slip is named, even when several choices are equal under the loose
            // rule.
            const auto i = static_cast<std::size_t>(slips.front());
            AddForQuestion(
                n, FindingKind::AnswerSlip,
                Fill(Tr("Checker",
                        "the right answer %1 differs from choice %2 %3 only in letter "
                        "case, blanks or how an accent is written, so as it stands no "
                        "answer is right: the answer must match its choice exactly"),
                     {Quoted(answer), std::string(1, kLetters[i]), Quoted(*choices[i])}));
        } else if (matches.empty()) {
            AddForQuestion(n, FindingKind::AnswerMatchesNone,
                           Fill(Tr("Checker",
                                   "the right answer %1 matches no choice: this "
                                   "question can never be answered right"),
                                {Quoted(answer)}));
        }
    }

    // The six fields are measured in their boxes; the result line is measured in Text2, as built
    // by RightAnswerLine.
    void CheckFits(int n) {
        const struct {
            TextBox box;
            std::string name;  // as a teacher names the box
            std::string text;
        } shown[] = {
            {TextBox::Text1, FieldName(0), bank_.Display(bank_.Question(n))},
            {TextBox::Text10, FieldName(1), bank_.Display(bank_.ChoiceA(n))},
            {TextBox::Text11, FieldName(2), bank_.Display(bank_.ChoiceB(n))},
            {TextBox::Text12, FieldName(3), bank_.Display(bank_.ChoiceC(n))},
            {TextBox::Text13, FieldName(4), bank_.Display(bank_.ChoiceD(n))},
            // The longer of the two result lines.
            {TextBox::Text2, Tr("Checker", "the result line"),
             RightAnswerLine(bank_.Display(bank_.CorrectAnswer(n)))},
        };
        for (const auto& [box, name, text] : shown) {
            // The probe's answer is clamped to the text's size before comparing.
            std::size_t visible = std::min(probes_.visibleBytes(box, text), text.size());
            if (visible < text.size()) {
                // Steps back past UTF-8 continuation bytes (10xxxxxx) so the cut falls before a
                // lead byte; for "Café", the bytes are C a f C3 A9, and visible 4 points at A9, so
                // it steps back to 3 and shows "Caf".
                while (visible > 0 && (static_cast<unsigned char>(text[visible]) & 0xC0) == 0x80) {
                    --visible;  // never inside a character
                }
                // Can reach 0, in which case the message quotes an empty text.
                while (visible > 0 && text[visible - 1] == ' ') {
                    --visible;  // "The duck-billed", not "The duck-billed "
                }
                // The texts were already decoded by Display, so they are quoted as UTF-8 and not
                // in the bank's encoding.
                AddForQuestion(n, FindingKind::TooLong,
                               Fill(Tr("Checker",
                                       "%1 %2 is too long for its box: only %3 shows (the whole "
                                       "text shows when the mouse rests on it)"),
                                    {name, Quote(text, TextEncoding::Utf8),
                                     Quote(text.substr(0, visible), TextEncoding::Utf8)}));
            }
        }
    }

    // Size and completeness of a picture that the game can show.
    void CheckShownPicture(const PictureInfo& info, const std::string& name, int n) {
        const int line = n > 0 ? bank_.RecordLine(n) : 0;
        // For example, a 500 x 300 picture in a 400 x 400 panel is too large in width, and only
        // 400 x 300 shows.
        if (info.width > probes_.panelWidth || info.height > probes_.panelHeight) {
            Add(FindingKind::PictureTooLarge, line, n,
                Fill(Tr("Checker",
                        "%1 is %2 x %3 pixels: only its top-left %4 x %5 shows in the "
                        "picture panel; make it %6 x %7 pixels or smaller"),
                     {name, std::to_string(info.width), std::to_string(info.height),
                      std::to_string(std::min(info.width, probes_.panelWidth)),
                      std::to_string(std::min(info.height, probes_.panelHeight)),
                      std::to_string(probes_.panelWidth), std::to_string(probes_.panelHeight)}));
        }
        constexpr int kTiniest = 16;  // pixels; a picture no larger is hardly one
        // Both sides must be 16 or less: 16 x 16 is tiny, 16 x 17 is not.
        if (info.width <= kTiniest && info.height <= kTiniest) {
            Add(FindingKind::PictureTiny, line, n,
                Fill(Tr("Checker", "%1 is %2 x %3 pixels: pupils will see a dot"),
                     {name, std::to_string(info.width), std::to_string(info.height)}));
        }
        if (info.truncated) {
            Add(FindingKind::PictureTruncated, line, n,
                Fill(Tr("Checker",
                        "%1 ends before its picture does (a copy cut short?): part of "
                        "it may be missing or garbled"),
                     {name}));
        }
    }

    void CheckPictures() {
        // Question pictures come first, because the questions without one decide the not-GIF and
        // fallback checks.
        const std::vector<int> withoutPicture = CheckQuestionPictures();
        CheckPicturesNotGif(withoutPicture);
        // Probed even when unused; its size is checked only when some question shows it, and only
        // after the welcome and end pictures.
        const PictureInfo fallback = probes_.picture(Path(kNoPicture));
        if (!withoutPicture.empty()) {
            CheckFallback(fallback, withoutPicture);
        }
        CheckWelcomeAndEnd();
        if (fallback.state == FileState::Fine && !withoutPicture.empty()) {
            CheckShownPicture(fallback, std::string(kNoPicture), 0);
        }
        CheckUnusedPictures();
    }

    // Each question's own picture; the questions that have none.
    std::vector<int> CheckQuestionPictures() {
        std::vector<int> withoutPicture;
        for (int n = 1; n <= bank_.QuestionCount; ++n) {
            // Missing adds the question to the returned list, Unreadable adds a fault, and Fine
            // goes on to the size checks.
            const std::string name = QuestionPictureName(static_cast<Int16>(n));
            const PictureInfo info = probes_.picture(Path(name));
            switch (info.state) {
                case FileState::Missing:
                    withoutPicture.push_back(n);
                    break;
                case FileState::Unreadable:
                    AddForQuestion(n, FindingKind::PictureUnreadable,
                                   Fill(Tr("Checker",
                                           "%1 is not a picture the game can read: "
                                           "the picture shown before it stays on "
                                           "screen"),
                                        {name}));
                    break;
                case FileState::Fine:
                    CheckShownPicture(info, name, n);
                    break;
            }
        }
        return withoutPicture;
    }

    // The fallback picture, which questions without a picture show.
    void CheckFallback(const PictureInfo& fallback, const std::vector<int>& withoutPicture) {
        const std::string noPicture(kNoPicture);
        // The first question without a picture is where the game stops if the fallback cannot be
        // shown.
        const int first = withoutPicture.front();
        if (fallback.state == FileState::Fine) {
            // A usable fallback gives one note that lists every question showing it.
            Add(FindingKind::PictureFallback, 0, 0,
                Fill(Tr("Checker", "no picture of its own for question(s) %1: %2 shows instead",
                        nullptr, Count(withoutPicture.size())),
                     {List(withoutPicture, [](int n) { return std::to_string(n); }), noPicture}));
            return;
        }
        const bool missing = fallback.state == FileState::Missing;
        // A missing fallback reports FileNotFound's number, an unreadable one InvalidPicture's;
        // either way it is a single finding at the first such question.
        AddForQuestion(
            first, FindingKind::PictureMissing,
            Fill(missing ? Tr("Checker",
                              "question %1 has no picture %2 and %3 is missing: the "
                              "game stops there (error %4)")
                         : Tr("Checker",
                              "question %1 has no picture %2 and %3 is not a "
                              "picture the game can read: the game stops there "
                              "(error %4)"),
                 {std::to_string(first), QuestionPictureName(static_cast<Int16>(first)), noPicture,
                  ErrorNumber(missing ? ErrorCode::FileNotFound : ErrorCode::InvalidPicture)}));
    }

    // The welcome and closing pictures, without which the game stops.
    void CheckWelcomeAndEnd() {
        // The messages are only marked with TrNoop here and translated when used, through Tr.
        const struct {
            std::string_view name;
            const char* missing;
            const char* unreadable;
        } fixed[] = {
            {kWelcomePicture,
             TrNoop("Checker", "%1 is missing: the game stops at start (error %2)"),
             TrNoop("Checker",
                    "%1 is not a picture the game can read: the game "
                    "stops at start (error %2)")},
            {kEndPicture,
             TrNoop("Checker", "%1 is missing: the game stops after the last answer (error %2)"),
             TrNoop("Checker",
                    "%1 is not a picture the game can read: the game "
                    "stops after the last answer (error %2)")},
        };
        for (const auto& picture : fixed) {
            const std::string name(picture.name);
            const PictureInfo info = probes_.picture(Path(name));
            if (info.state == FileState::Fine) {
                CheckShownPicture(info, name, 0);
                continue;
            }
            // Unreadable or missing, it stops the game: an error either way.
            const bool missing = info.state == FileState::Missing;
            // AddStopping makes both cases errors, since the game stops at either picture.
            AddStopping(missing ? FindingKind::PictureMissing : FindingKind::PictureUnreadable,
                        Fill(Tr("Checker", missing ? picture.missing : picture.unreadable),
                             {name, ErrorNumber(missing ? ErrorCode::FileNotFound
                                                        : ErrorCode::InvalidPicture)}));
        }
    }

    // A question's picture saved as a photo or another format beside no GIF.
    void CheckPicturesNotGif(const std::vector<int>& withoutPicture) {
        // Keyed by question number; emplace keeps the first name found for a number, in the order
        // of fileNames and then of kPhotoExtensions.
        std::map<int, std::string> others;
        for (const std::string& name : probes_.fileNames()) {
            for (const std::string_view extension : kPhotoExtensions) {
                if (const std::optional<int> n = PictureQuestion(name, extension)) {
                    others.emplace(*n, name);
                }
            }
        }
        // Only questions with no GIF of their own are reported; a photo beside a GIF is left
        // alone.
        for (const int n : withoutPicture) {
            if (const auto found = others.find(n); found != others.end()) {
                AddForQuestion(n, FindingKind::PictureNotGif,
                               Fill(Tr("Checker",
                                       "%1 is not shown: the game shows pictures as "
                                       "GIF only, so the fallback picture shows "
                                       "instead: save it as %2, at most %3 x %4 "
                                       "pixels"),
                                    {found->second, QuestionPictureName(static_cast<Int16>(n)),
                                     std::to_string(probes_.panelWidth),
                                     std::to_string(probes_.panelHeight)}));
            }
        }
    }

    // Numbered pictures whose question is not in the bank: left over from
    // another quiz, perhaps along with the pictures that are in use.
    void CheckUnusedPictures() {
        std::vector<std::string> unused;
        for (const std::string& name : probes_.fileNames()) {
            const std::optional<int> question = PictureQuestion(name);
            // Only numbers above the question count are unused; a number inside the range is a
            // question's own picture.
            if (question && *question > bank_.QuestionCount) {
                unused.push_back(name);
            }
        }
        if (unused.empty()) {
            return;
        }
        std::sort(unused.begin(), unused.end());
        // The template puts %2, the question count, before %1, the list.
        Add(FindingKind::PictureUnused, 0, 0,
            Fill(Tr("Checker",
                    "picture(s) for no question (the quiz has %2): %1; if they come from "
                    "another quiz, the pictures of this quiz's questions may too",
                    nullptr, Count(unused.size())),
                 {List(unused, [](const std::string& name) { return name; }),
                  std::to_string(bank_.QuestionCount)}));
    }

    // Set by CheckHeaderRow; read by CheckAnswerColumn and by Run's per-question loop.
    bool headerFirst_ = false;        // the first record names the columns
    // Indexed by question number, 1 to QuestionCount; index 0 is unused.
    std::vector<bool> answerColumn_;  // by question: its answer is a letter or number
    const QuizFolder& folder_;
    const QuizProbes& probes_;
    QuizReport& report_;
    QuestionBank& bank_;
};

}  // namespace

int QuizReport::Count(Severity severity) const {
    // Counts findings of exactly this severity, not this severity or worse.
    return static_cast<int>(std::count_if(
        findings.begin(), findings.end(),
        [severity](const QuizFinding& finding) { return finding.severity == severity; }));
}

int QuizReport::Status() const {
    // 2 if there is any error, 1 if there is any fault, else 0; warnings and notes alone give 0.
    return Count(Severity::Error) > 0 ? 2 : Count(Severity::Fault) > 0 ? 1 : 0;
}

QuizReport CheckQuiz(const QuizFolder& folder, const QuizProbes& probes) {
    QuizReport report;
    // The report must hold a bank for the Checker to fill.
    Checker(folder, probes, report).Run();
    // Question by question in file order; those of the whole folder last.
    std::stable_sort(report.findings.begin(), report.findings.end(),
                     [](const QuizFinding& a, const QuizFinding& b) {
                         return std::pair(a.line == 0, a.line) < std::pair(b.line == 0, b.line);
                     });
    return report;
}

}  // namespace verakel
