#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "quiz_folder.h"

struct VerakelSoundBackend;

namespace verakel {

// An open sound output: the module's table and the output's handle.
struct SoundOutput {
    const VerakelSoundBackend* backend = nullptr;
    void* handle = nullptr;

    explicit operator bool() const { return handle != nullptr; }
};

// How the cue player finds a sound output: returns one that is open, or an
// empty one after adding why to `why`. Called on the audio thread, at
// start and again when an output it gave has gone away.
using BackendLoader = std::function<SoundOutput(std::string& why)>;

// Opens a backend's output, or an empty one after adding why to `why`. A
// backend of another version of the module table opens nothing.
SoundOutput OpenBackend(const VerakelSoundBackend* backend, std::string& why);

// Loads the first of these sound modules whose output opens (the sound
// server's, then ALSA's). A module that fails to load or to open is
// unloaded again; one that opened stays loaded to the end of the process,
// as sound libraries' own threads may outlive their use.
BackendLoader LoadSoundModules(std::vector<std::string> modulePaths);

// The sound modules that lie in a folder (the game's own), in the order
// they are tried.
std::vector<std::string> SoundModulesIn(const std::string& folder);

// Plays the game's short sound cues, one at a time: a new cue cuts the one
// still playing. Audio is opened on a thread of its own, which also finds,
// reads and decodes every cue and does every call into the sound library
// that could wait, so neither start-up, a large cue file nor a stalled
// sound server ever holds up the window. A cue file is read at the moment
// it plays, so a file replaced during a game is heard.
//
// Only the latest cue ever waits: while the output is busy (a slow or
// stopped server) a new cue replaces the waiting one, as it cuts a playing
// one. When the output goes away (the server ended), the player says so in
// one line and opens an output again on a later cue, at most once a
// second; when one opens, one line says that sound is back.
//
// The audio thread shares only state that it owns jointly with the player:
// when it does not finish in time, the player can be destroyed and the
// thread goes on safely until it ends.
class CuePlayer {
  public:
    // bell is rung (on the audio thread) for a cue that cannot be found or
    // decoded; report gets one line when sound cannot start, stops or comes
    // back (on the audio thread too).
    CuePlayer(BackendLoader loader, QuizFolder folder, std::function<void()> bell,
              std::function<void(const std::string&)> report);
    // Stops audio, waiting at most kShutdownWait.
    ~CuePlayer();
    CuePlayer(const CuePlayer&) = delete;
    CuePlayer& operator=(const CuePlayer&) = delete;

    static constexpr std::chrono::milliseconds kShutdownWait{500};
    // While the output is busy, the waiting cue is offered again this often.
    static constexpr std::chrono::milliseconds kBusyRetry{10};
    // An output that went away is opened again at most this often.
    static constexpr std::chrono::milliseconds kReopenInterval{1000};

    // Opens audio in the background.
    void Start();
    // Asks for a cue by bare name and returns at once, touching no file.
    // Before audio is ready, or without any sound output, nothing sounds and
    // no bell rings.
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
    QuizFolder folder_;
    std::function<void()> bell_;
    std::function<void(const std::string&)> report_;
    std::thread worker_;
};

}  // namespace verakel
