// The cue player against a fake sound backend: what it hands the backend,
// when it rings the bell, and that it never outlives or dangles from its
// owner, whatever the backend does.
#include "cue_player.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>

#include "sound_backend.h"
#include "temp_dir.h"

namespace verakel {
namespace {

using namespace std::chrono_literals;

// The fake records every call. A "cue" is the file's content; a file whose
// content is "broken" cannot be decoded.
struct Fake {
    std::mutex mutex;
    std::vector<std::string> calls;
    bool opens = true;
    std::chrono::milliseconds openTime{0};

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

const VerakelSoundBackend kFakeBackend{
    [](char* why, std::size_t size) {
        std::this_thread::sleep_for(fake->openTime);
        fake->Note("open");
        if (!fake->opens) {
            std::snprintf(why, size, "no sound device");
        }
        return fake->opens;
    },
    [](const char* path) -> void* {
        std::ifstream in(path);
        std::string content;
        std::getline(in, content);
        return content == "broken" ? nullptr : new std::string(content);
    },
    [](void* cue) {
        fake->Note("play " + *static_cast<std::string*>(cue));
        delete static_cast<std::string*>(cue);
    },
    [] { fake->Note("halt"); },
    [](void* cue) { delete static_cast<std::string*>(cue); },
    [] { fake->Note("close"); },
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

    std::unique_ptr<CuePlayer> Player() {
        return std::make_unique<CuePlayer>(
            [](std::string& why) { return OpenBackend(&kFakeBackend, why); }, quiz_.Path(),
            [this] { ++bells_; }, [this](const std::string& why) { reports_.push_back(why); });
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
    std::vector<std::string> reports_;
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
    EXPECT_EQ(reports_, std::vector<std::string>{"no sound device"});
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

TEST_F(CuePlayerTest, ANeverStartedPlayerEndsAtOnce) {
    auto player = Player();
    player->Play("LASER.WAV");
    EXPECT_TRUE(player->Shutdown(0ms));
    EXPECT_TRUE(fake->Calls().empty());
}

}  // namespace
}  // namespace verakel
