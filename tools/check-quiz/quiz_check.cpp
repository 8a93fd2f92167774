#include "quiz_check.h"

#include <array>

#include "game_rules.h"
#include "program_files.h"

namespace verakel {

namespace {

constexpr std::array<char, 4> kLetters = {'A', 'B', 'C', 'D'};

std::string Quoted(const QuestionBank& bank, const std::string& text) {
    return "\"" + bank.Display(text) + "\"";
}

// Letter case and blanks aside, for spotting typing slips.
std::string Folded(const std::string& text) {
    std::string folded;
    for (const char c : text) {
        if (c == ' ' || c == '\t') {
            continue;
        }
        folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return folded;
}

std::string LetterList(const std::vector<int>& indices) {
    std::string list;
    for (std::size_t i = 0; i < indices.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == indices.size() ? " and " : ", ");
        list += kLetters[static_cast<std::size_t>(indices[i])];
    }
    return list;
}

void CheckAnswer(const QuestionBank& bank, int n, const std::array<const std::string*, 4>& choices,
                 std::vector<std::string>& found) {
    const std::string& answer = bank.CorrectAnswer(n);
    std::vector<int> matches;
    std::vector<int> slips;
    for (int i = 0; i < 4; ++i) {
        if (IsRightAnswer(*choices[static_cast<std::size_t>(i)], answer)) {
            matches.push_back(i);
        } else if (Folded(*choices[static_cast<std::size_t>(i)]) == Folded(answer)) {
            slips.push_back(i);
        }
    }
    if (matches.size() > 1) {
        found.push_back("the right answer matches choices " + LetterList(matches) +
                        ": each of them counts as right");
    }
    if (matches.empty() && !slips.empty()) {
        const int i = slips.front();
        found.push_back("the right answer " + Quoted(bank, answer) + " differs from choice " +
                        kLetters[static_cast<std::size_t>(i)] + " " +
                        Quoted(bank, *choices[static_cast<std::size_t>(i)]) +
                        " only in letter case or blanks, which is almost certainly a typing slip:"
                        " as it stands, no answer is right");
    } else if (matches.empty()) {
        found.push_back("the right answer " + Quoted(bank, answer) +
                        " matches no choice: this question can never be answered right");
    }
}

}  // namespace

std::vector<QuizProblem> CheckBankTexts(const QuestionBank& bank) {
    std::vector<QuizProblem> problems;
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        const std::array<const std::string*, 4> choices = {&bank.ChoiceA(n), &bank.ChoiceB(n),
                                                           &bank.ChoiceC(n), &bank.ChoiceD(n)};
        std::vector<std::string> found;
        if (bank.Question(n).empty()) {
            found.push_back("the question is empty");
        }
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (choices[i]->empty()) {
                found.push_back(std::string("choice ") + kLetters[i] + " is empty");
            }
        }
        for (std::size_t i = 0; i < choices.size(); ++i) {
            for (std::size_t j = i + 1; j < choices.size(); ++j) {
                if (!choices[i]->empty() && *choices[i] == *choices[j]) {
                    found.push_back(std::string("choices ") + kLetters[i] + " and " + kLetters[j] +
                                    " are the same, " + Quoted(bank, *choices[i]));
                }
            }
        }
        CheckAnswer(bank, n, choices, found);
        for (std::string& message : found) {
            problems.push_back({bank.RecordLine(n), n, std::move(message)});
        }
    }
    return problems;
}

std::vector<QuizProblem> CheckQuizFiles(const QuestionBank& bank, const std::string& directory,
                                        const FileProbe& picture, const FileProbe& cue) {
    std::vector<QuizProblem> problems;
    auto path = [&directory](std::string_view name) {
        return JoinProgramPath(directory, std::string(name));
    };
    for (int n = 1; n <= bank.QuestionCount; ++n) {
        const std::string name = QuestionPictureName(static_cast<Int16>(n));
        switch (picture(path(name))) {
            case FileState::Missing:
                problems.push_back({bank.RecordLine(n), n,
                                    "no picture " + name + ": the fallback picture " +
                                        std::string(kNoPicture) + " will show"});
                break;
            case FileState::Unreadable:
                problems.push_back({bank.RecordLine(n), n,
                                    name + " is not a readable picture: the picture" +
                                        " shown before it stays on screen"});
                break;
            case FileState::Fine:
                break;
        }
    }
    const struct {
        std::string_view name;
        const char* when;
    } fixedPictures[] = {{kWelcomePicture, "at start"},
                         {kNoPicture, "when a question has no picture of its own"},
                         {kEndPicture, "after the last answer"}};
    for (const auto& [name, when] : fixedPictures) {
        const FileState state = picture(path(name));
        if (state != FileState::Fine) {
            problems.push_back(
                {0, 0,
                 std::string(name) +
                     (state == FileState::Missing ? " is missing: the game stops with error 53 "
                                                  : " is not a readable picture: the game stops"
                                                    " with error 481 ") +
                     when});
        }
    }
    const struct {
        std::string_view name;
        const char* event;
    } cues[] = {{kNextCue, "NEXT"},
                {kRestartCue, "RESTART"},
                {kRightCue, "a right answer"},
                {kWrongCue, "a wrong answer"}};
    for (const auto& [name, event] : cues) {
        const FileState state = cue(path(name));
        if (state != FileState::Fine) {
            problems.push_back(
                {0, 0,
                 std::string(name) +
                     (state == FileState::Missing ? " is missing" : " cannot be played") +
                     ": the desktop's default sound plays instead on " + event});
        }
    }
    return problems;
}

}  // namespace verakel
