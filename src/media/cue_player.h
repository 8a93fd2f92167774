#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct VerakelSoundBackend;

namespace verakel {

// Plays the game's short sound cues on one channel, so a new cue cuts the
// one still playing. The sound library module is loaded, audio opened and
// the cues decoded once, on a worker thread, so that neither start-up nor a
// stalled sound server ever holds up the window. Play never blocks.
class CuePlayer {
  public:
    // modulePath is the sound library module (libverakel-sound.so); without
    // it the game is silent. bell is rung instead of a cue that cannot be
    // found or decoded.
    CuePlayer(std::string modulePath, std::string programDirectory,
              std::vector<std::string> cueNames, std::function<void()> bell);
    ~CuePlayer();
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;

    // Opens audio and loads the cues in the background.
    void Start();
    // Starts a cue by bare name and returns at once. Before audio is ready,
    // or without a sound device, nothing sounds.
    void Play(std::string_view name);
    // Stops any cue and closes audio, waiting at most `limit`. Returns false
    // when the sound system did not let go in time (the caller should then
    // end the process without further clean-up).
    bool Shutdown(std::chrono::milliseconds limit);

    // True once audio is open and the cues are loaded (for tests).
    bool Ready() const { return ready_.load(std::memory_order_acquire); }
    // Blocks until the worker has finished starting up (for tests and tools).
    void WaitUntilStarted(std::chrono::milliseconds limit);

  private:
    void Run();
    std::string FindCue(const std::string& name) const;

    std::string modulePath_;
    std::string programDirectory_;
    std::vector<std::string> cueNames_;
    std::function<void()> bell_;
    void* module_ = nullptr;  // the loaded sound library module, kept to the end
    const VerakelSoundBackend* backend_ = nullptr;
    std::map<std::string, void*, std::less<>> cues_;  // null: cue unusable
    std::thread worker_;
    std::atomic<bool> ready_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    bool started_ = false;
    bool stopRequested_ = false;
    bool stopped_ = false;
};

}  // namespace verakel
