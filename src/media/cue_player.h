#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

struct VerakelSoundBackend;

namespace verakel {

// How the cue player finds its sound backend: returns it with its output
// open, or null after adding why to `why`. Called once, on the audio thread.
using BackendLoader = std::function<const VerakelSoundBackend*(std::string& why)>;

// Opens a backend's output: the backend, or null after adding why to `why`.
const VerakelSoundBackend* OpenBackend(const VerakelSoundBackend* backend, std::string& why);

// Loads the first of these sound modules whose output opens (the sound
// server's, then ALSA's). Modules stay loaded to the end of the process:
// sound libraries' own threads may outlive their use.
BackendLoader LoadSoundModules(std::vector<std::string> modulePaths);

// The file that plays the cue `name` of a quiz: the name in the quiz folder,
// with the letter-case fallback of every file the game reads; empty when
// there is none.
std::string FindCueFile(const std::string& quizFolder, std::string_view name);

// Plays the game's short sound cues, one at a time: a new cue cuts the one
// still playing. Audio is opened on a thread of its own, which also does
// every call into the sound library that could wait, so neither start-up
// nor a stalled sound server ever holds up the window. A cue file is read
// at the moment it plays, so a file replaced during a game is heard.
//
// The audio thread shares only state that it owns jointly with the player:
// when it does not finish in time, the player can be destroyed and the
// thread goes on safely until it ends.
class CuePlayer {
  public:
    // bell is rung (on the caller's thread) for a cue that cannot be found or
    // decoded; report gets one line when sound cannot start at all.
    CuePlayer(BackendLoader loader, std::string quizFolder, std::function<void()> bell,
              std::function<void(const std::string&)> report);
    // Stops audio, waiting at most kShutdownWait.
    ~CuePlayer();
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;

    static constexpr std::chrono::milliseconds kShutdownWait{500};

    // Opens audio in the background.
    void Start();
    // Starts a cue by bare name and returns at once. Before audio is ready,
    // or without any sound output, nothing sounds and no bell rings.
    void Play(std::string_view name);
    // Stops any cue and closes audio, waiting at most `limit`. Returns false
    // when the sound system did not let go in time.
    bool Shutdown(std::chrono::milliseconds limit);

    // True once audio is open (for tests and tools).
    bool Ready() const;
    // Blocks until audio has opened or failed to (for tests and tools).
    void WaitUntilStarted(std::chrono::milliseconds limit);

    // What the player shares with its audio thread (defined with the player).
    struct Shared;

  private:
    std::shared_ptr<Shared> shared_;
    BackendLoader loader_;
    std::string quizFolder_;
    std::function<void()> bell_;
    std::function<void(const std::string&)> report_;
    std::thread worker_;
};

}  // namespace verakel
