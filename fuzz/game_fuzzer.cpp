// Plays whole games driven by bytes: the first part of the input is the
// bank, the rest is a sequence of presses (load, A to D, NEXT, RESTART) and
// of what the picture panel answers. Checks the game's invariants after
// every press; an error the game should never raise aborts.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "outlets.h"
#include "quiz_error.h"
#include "quiz_flow.h"
#include "temp_dir.h"

namespace {

class Input {
  public:
    Input(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Empty() const { return pos_ >= size_; }
    std::uint8_t Byte() { return Empty() ? 0 : data_[pos_++]; }
    std::string Bytes(std::size_t count) {
        count = std::min(count, size_ - pos_);
        std::string out(reinterpret_cast<const char*>(data_ + pos_), count);
        pos_ += count;
        return out;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Pictures succeed, are missing or are unreadable as the input says.
class FuzzOutlets : public verakel::Outlets {
  public:
    explicit FuzzOutlets(Input& input) : input_(input) {}
    void SetText(verakel::TextBox, const std::string&) override {}
    void SetAnswerBoxStyle(const verakel::AnswerBoxStyle&) override {}
    void SetNextEnabled(bool enabled) override { nextEnabled = enabled; }
    void ShowPicture(const std::string& path) override {
        switch (input_.Byte() % 4) {
            case 1:
                throw verakel::QuizError(verakel::ErrorCode::FileNotFound, path);
            case 2:
                throw verakel::QuizError(verakel::ErrorCode::InvalidPicture, path);
            default:
                break;
        }
    }
    void PlayCue(std::string_view) override {}

    bool nextEnabled = true;

  private:
    Input& input_;
};

const verakel::testing::TempDir& Folder() {
    static const verakel::testing::TempDir folder;
    return folder;
}

void WriteBank(const std::string& bytes) {
    Folder().Write("data.txt", bytes);
}

void CheckInvariants(const verakel::QuizFlow& flow) {
    const verakel::GameState& state = flow.State();
    const int count = flow.Bank().QuestionCount;
    if (state.CurrentQuestion < 0 || state.CurrentQuestion > count || state.Score > 100 ||
        state.Score < -100 || (state.CurrentQuestion == 0 && !state.Answered)) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Input input(data, size);
    const std::size_t bankSize = input.Byte() | (static_cast<std::size_t>(input.Byte()) << 8);
    WriteBank(input.Bytes(bankSize));
    FuzzOutlets outlets(input);
    verakel::QuizFlow flow(verakel::QuizFolder(Folder().Path()), outlets,
                           [](const std::string&) {});
    void (verakel::QuizFlow::*const presses[])() = {
        &verakel::QuizFlow::Form_Load,      &verakel::QuizFlow::Command1_Click,
        &verakel::QuizFlow::Command2_Click, &verakel::QuizFlow::Command3_Click,
        &verakel::QuizFlow::Command4_Click, &verakel::QuizFlow::Command5_Click,
        &verakel::QuizFlow::Command6_Click};
    try {
        flow.Form_Load();
        while (!input.Empty()) {
            const std::uint8_t press = input.Byte() % 7;
            if (press == 5 && !outlets.nextEnabled) {
                continue;  // a disabled NEXT delivers no click
            }
            if (press == 6 && (input.Byte() & 1)) {
                WriteBank(input.Bytes(input.Byte()));  // the teacher edits the file between games
            }
            (flow.*presses[press])();
            CheckInvariants(flow);
        }
    } catch (const verakel::QuizError& error) {
        // Fatal for the game, but only these may ever happen: a broken bank
        // (with its file named) or a fixed picture that cannot be shown.
        const bool fromBank = !error.File().empty() && error.File().ends_with("data.txt");
        const bool fromPicture = error.Code() == verakel::ErrorCode::FileNotFound ||
                                 error.Code() == verakel::ErrorCode::InvalidPicture;
        if (!fromBank && !fromPicture) {
            std::abort();
        }
    }
    return 0;
}
