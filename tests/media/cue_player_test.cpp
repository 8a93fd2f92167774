// The cue player against a fake sound backend: what it hands the backend,
// when it rings the bell, and that it never outlives or dangles from its
// owner, whatever the backend does.
#include "cue_player.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <thread>

#include "quiz_file.h"
#include "sound_backend.h"
#include "temp_dir.h"

namespace verakel {
namespace {

using namespace std::chrono_literals;

// The fake records every call. A "cue" is the file's content; a file whose
// content is "broken" cannot be decoded. The output can be made busy (it
// takes no cue) or gone (it fails every cue).
struct Fake {
    std::mutex mutex;
    std::vector<std::string> calls;
    bool opens = true;
    std::chrono::milliseconds openTime{0};
    std::atomic<bool> busy{false};
    std::atomic<bool> gone{false};
    std::atomic<int> cuesAlive{0};

    void Note(std::string call) {
        const std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
    }
    std::vector<std::string> Calls() {
        const std::lock_guard lock(mutex);
        return calls;
    }
};
Fake* fake = nullptr;
int output = 0;  // the address the fake hands out as its output

void FreeCue(void* cue) noexcept {
    delete static_cast<std::string*>(cue);
    --fake->cuesAlive;
}

const VerakelSoundBackend kFakeBackend{
    VERAKEL_SOUND_BACKEND_VERSION,
    [](char* why, std::size_t size) noexcept -> void* {
        std::this_thread::sleep_for(fake->openTime);
        fake->Note("open");
        if (!fake->opens) {
            std::snprintf(why, size, "no sound device");
            return nullptr;
        }
        return &output;
    },
    [](const char* path) noexcept -> void* {
        std::ifstream in(path);
        std::string content;
        std::getline(in, content);
        if (content == "broken") {
            return nullptr;
        }
        ++fake->cuesAlive;
        return new std::string(content);
    },
    [](const char* bytes, std::size_t size) noexcept -> void* {
        std::string content(bytes, size);
        if (content == "broken") {
            return nullptr;
        }
        ++fake->cuesAlive;
        return new std::string(content);
    },
    [](void*, void* cue, char* why, std::size_t size) noexcept -> int {
        if (fake->gone) {
            std::snprintf(why, size, "the server went away");
            return VERAKEL_FAILED;
        }
        if (fake->busy) {
            return VERAKEL_BUSY;
        }
        fake->Note("play " + *static_cast<std::string*>(cue));
        FreeCue(cue);
        return VERAKEL_PLAYED;
    },
    [](void*) noexcept { fake->Note("halt"); },
    FreeCue,
    [](void*) noexcept { fake->Note("close"); },
};

class CuePlayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fake that a thread left running by an earlier test still uses
        // is never freed.
        fake = new Fake;
        quiz_.Write("LASER.WAV", "laser");
        quiz_.Write("CHIMES.WAV", "chimes");
        quiz_.Write("EXPLODE.WAV", "broken");
    }

    std::unique_ptr<CuePlayer> Player(std::optional<QuizFolder> quiz = std::nullopt) {
        return std::make_unique<CuePlayer>(
            [](std::string& why) { return OpenBackend(&kFakeBackend, why); },
            quiz.value_or(QuizFolder(quiz_.Path())), [this] { ++bells_; },
            [this](const std::string& why) { reports_.push_back(why); });
    }

    // Waits until the fake has seen `count` calls.
    std::vector<std::string> CallsAfter(std::size_t count) {
        for (int i = 0; i < 300 && fake->Calls().size() < count; ++i) {
            std::this_thread::sleep_for(10ms);
        }
        return fake->Calls();
    }

    testing::TempDir quiz_;
    std::atomic<int> bells_{0};
    std::vector<std::string> reports_;  // written by the audio thread; read after Shutdown
};

TEST_F(CuePlayerTest, HandsEachCueOverAsItsFileReadsNow) {
    auto player = Player();
    player->Start();
    player->WaitUntilStarted(2s);
    ASSERT_TRUE(player->Ready());
    player->Play("LASER.WAV");
    CallsAfter(2);
    quiz_.Write("laser.wav", "new laser");  // replaced, in another letter case
    std::filesystem::remove(quiz_.File("LASER.WAV"));
    player->Play("LASER.WAV");
    CallsAfter(3);
    player->Play("CHIMES.WAV");
    EXPECT_EQ(CallsAfter(4),
              (std::vector<std::string>{"open", "play laser", "play new laser", "play chimes"}));
    EXPECT_TRUE(player->Shutdown(1s));
    EXPECT_EQ(fake->Calls().back(), "close");
    EXPECT_EQ(bells_, 0);
}

TEST_F(CuePlayerTest, AMissingOrBrokenCueStopsWhatPlaysAndRingsTheBellOnce) {
    auto player = Player();
    player->Start();
    player->WaitUntilStarted(2s);
    for (const char* name : {"HORN1.WAV", "EXPLODE.WAV"}) {
        player->Play(name);
        EXPECT_EQ(CallsAfter(2).back(), "halt") << name;
        fake->calls.resize(1);
    }
    EXPECT_EQ(bells_, 2);
}

TEST_F(CuePlayerTest, AQuizFilesCuesPlayFromWhereTheyLie) {
    quiz_.Write("data.txt", "\"Q1?\",\"a\",\"b\",\"c\",\"d\",\"a\"\r\n");
    testing::TempDir out;
    const std::string file = out.File("cues.verakel");
    PackQuizFile(quiz_.Path(), file);
    auto player = Player(QuizFolder(file, OpenQuizFile(file)));
    player->Start();
    player->WaitUntilStarted(2s);
    player->Play("laser.wav");
    CallsAfter(2);
    for (const char* name : {"HORN1.WAV", "EXPLODE.WAV"}) {  // missing, broken
        player->Play(name);
        EXPECT_EQ(CallsAfter(3).back(), "halt") << name;
        fake->calls.resize(2);
    }
    EXPECT_EQ(fake->Calls(), (std::vector<std::string>{"open", "play laser"}));
    EXPECT_EQ(bells_, 2);
}

TEST_F(CuePlayerTest, WithoutOutputNothingSoundsAndOneLineSaysWhy) {
    fake->opens = false;
    auto player = Player();
    player->Start();
    player->WaitUntilStarted(2s);
    EXPECT_FALSE(player->Ready());
    player->Play("LASER.WAV");
    player->Play("HORN1.WAV");
    EXPECT_TRUE(player->Shutdown(1s));
    EXPECT_EQ(fake->Calls(), std::vector<std::string>{"open"});
    EXPECT_EQ(reports_, std::vector<std::string>{"no sound: no sound device"});
    EXPECT_EQ(bells_, 0);
}

// The audio thread goes on after its owner is gone; it must touch nothing of
// the owner's (the sanitizer build catches any use after free).
TEST_F(CuePlayerTest, AnOutputThatOpensTooLateNeverHoldsUpOrOutlivesItsOwner) {
    fake->openTime = 300ms;
    const auto began = std::chrono::steady_clock::now();
    {
        auto player = Player();
        player->Start();
        EXPECT_FALSE(player->Shutdown(20ms));
        player->Play("LASER.WAV");
    }
    EXPECT_LT(std::chrono::steady_clock::now() - began, 1s);
    EXPECT_EQ(CallsAfter(3), (std::vector<std::string>{"open", "halt", "close"}));
}

// A stopped sound server takes no cue: however many are asked for, only the
// latest waits, and it plays once the server takes cues again.
TEST_F(CuePlayerTest, WhileTheOutputIsBusyOnlyTheLatestCueWaits) {
    auto player = Player();
    player->Start();
    player->WaitUntilStarted(2s);
    fake->busy = true;
    for (int i = 0; i < 50; ++i) {
        player->Play(i % 2 ? "LASER.WAV" : "CHIMES.WAV");
        std::this_thread::sleep_for(1ms);
        EXPECT_LE(fake->cuesAlive, 1) << i;
    }
    fake->busy = false;
    EXPECT_EQ(CallsAfter(2), (std::vector<std::string>{"open", "play laser"}));
    EXPECT_TRUE(player->Shutdown(1s));
    EXPECT_EQ(fake->cuesAlive, 0);
}

// The server goes away: one line says so, and a cue a second later opens
// an output again, which one more line announces.
TEST_F(CuePlayerTest, AnOutputThatGoesAwayIsOpenedAgainOnALaterCue) {
    auto player = Player();
    player->Start();
    player->WaitUntilStarted(2s);
    fake->gone = true;
    player->Play("LASER.WAV");
    EXPECT_EQ(CallsAfter(2), (std::vector<std::string>{"open", "close"}));
    fake->gone = false;
    player->Play("LASER.WAV");  // too soon: nothing is tried
    std::this_thread::sleep_for(CuePlayer::kReopenInterval);
    player->Play("CHIMES.WAV");
    EXPECT_EQ(CallsAfter(4), (std::vector<std::string>{"open", "close", "open", "play chimes"}));
    EXPECT_TRUE(player->Shutdown(1s));
    ASSERT_EQ(reports_.size(), 2u);
    EXPECT_EQ(reports_[0].rfind("sound stopped: the server went away", 0), 0u) << reports_[0];
    EXPECT_EQ(reports_[1], "sound is back");
    EXPECT_EQ(fake->cuesAlive, 0);
}

TEST_F(CuePlayerTest, ANeverStartedPlayerEndsAtOnce) {
    auto player = Player();
    player->Play("LASER.WAV");
    EXPECT_TRUE(player->Shutdown(0ms));
    EXPECT_TRUE(fake->Calls().empty());
}

}  // namespace
}  // namespace verakel
