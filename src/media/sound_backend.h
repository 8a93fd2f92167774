#pragma once

#include <array>
#include <cstddef>

// The interface between the cue player and a sound module: a shared
// library the game loads at run time, on its audio thread, so that neither
// the sound libraries' loading nor a slow sound server ever holds up the
// window. The first module plays through the desktop's sound server
// (libpulse, which PipeWire desktops serve too); the second, loaded only
// when no server answers, plays on ALSA's default device. Both decode cues
// with libsndfile.
//
// Every call is noexcept: a module's own failures end at its edge and come
// back as a result. A module keeps all its state in the outputs it opens,
// so that an output can be closed and another opened, and nothing of it
// outlives the process's exit.
extern "C" {

// The version of this table; the loader takes a module of no other.
#define VERAKEL_SOUND_BACKEND_VERSION 3u

enum VerakelPlayResult {
    VERAKEL_PLAYED = 0,  // the cue plays; the output took it over
    VERAKEL_BUSY = 1,    // the output cannot take a cue yet (a slow or stopped server):
                         // the cue is still the caller's, to offer again
    VERAKEL_FAILED = 2,  // the output is gone (its server went away); the cue is still
                         // the caller's; close the output
};

struct VerakelSoundBackend {
    unsigned version;  // VERAKEL_SOUND_BACKEND_VERSION
    // Opens an output: its handle, or null after writing why (one short
    // phrase) into why. Audio thread only.
    void* (*open)(char* why, std::size_t whySize) noexcept;
    // Decodes a cue file; null when it cannot be played. Safe on any thread
    // at any time, also before open.
    void* (*decode)(const char* path) noexcept;
    // The same for a cue's bytes in memory (a quiz file's member), which
    // the caller keeps only for the call.
    void* (*decodeBytes)(const char* bytes, std::size_t size) noexcept;
    // Stops what plays and starts the cue at once (a VerakelPlayResult);
    // on failure writes why into why. Audio thread only.
    int (*play)(void* output, void* cue, char* why, std::size_t whySize) noexcept;
    // Stops what plays. Audio thread only.
    void (*halt)(void* output) noexcept;
    // Frees a cue that was never played. Safe on any thread.
    void (*release)(void* cue) noexcept;
    // Closes an output and frees it. Audio thread only, once for each open.
    void (*close)(void* output) noexcept;
};

// Each module exports this one symbol.
const VerakelSoundBackend* verakel_sound_backend();
}

#define VERAKEL_SOUND_BACKEND_SYMBOL "verakel_sound_backend"

namespace verakel {

// The sound modules' file names, beside the game, in the order they are
// tried.
inline constexpr std::array<const char*, 2> kSoundModuleFiles = {"libverakel-sound.so",
                                                                 "libverakel-sound-alsa.so"};

}  // namespace verakel

// A module's export: its own open, play, halt and close, with the cue
// decoder's handles that every module shares (cue_decoder.h).
#define VERAKEL_EXPORT_SOUND_BACKEND(open, play, halt, close)                    \
    extern "C" __attribute__((visibility("default"))) const VerakelSoundBackend* \
    verakel_sound_backend() {                                                    \
        static constexpr VerakelSoundBackend kBackend{                           \
            VERAKEL_SOUND_BACKEND_VERSION, open, verakel::DecodeCueHandle,       \
            verakel::DecodeCueBytesHandle, play, halt,                           \
            verakel::ReleaseCueHandle,     close};                               \
        return &kBackend;                                                        \
    }
