#pragma once

#include <cstddef>

// The interface between the cue player and a sound module: a shared
// library the game loads at run time, on its audio thread, so that neither
// the sound libraries' loading nor a slow sound server ever holds up the
// window. libverakel-sound.so plays through the desktop's sound server
// (libpulse, which PipeWire desktops serve too); libverakel-sound-alsa.so,
// loaded only when no server answers, plays on ALSA's default device. Both
// decode cues with libsndfile.
extern "C" {

struct VerakelSoundBackend {
    // Opens the output. On failure writes why (one short phrase) into why
    // and returns false. Called once, on the audio thread.
    bool (*open)(char* why, std::size_t whySize);
    // Decodes a cue file; null when it cannot be played. Safe on any thread
    // at any time, also before open.
    void* (*decode)(const char* path);
    // Stops what plays and starts the cue at once; takes the cue over.
    // Audio thread only, after a successful open.
    void (*play)(void* cue);
    // Stops what plays. Audio thread only.
    void (*halt)();
    // Frees a cue that was never played. Safe on any thread.
    void (*release)(void* cue);
    // Closes the output. Audio thread only, once, after a successful open.
    void (*close)();
};

// Each module exports this one symbol.
const VerakelSoundBackend* verakel_sound_backend();
}

#define VERAKEL_SOUND_BACKEND_SYMBOL "verakel_sound_backend"

// A module's export: its own open, play, halt and close, with the cue
// decoder's handles that every module shares (cue_decoder.h).
#define VERAKEL_EXPORT_SOUND_BACKEND(open, play, halt, close)                                  \
    extern "C" __attribute__((visibility("default"))) const VerakelSoundBackend*               \
    verakel_sound_backend() {                                                                  \
        static constexpr VerakelSoundBackend kBackend{open, verakel::DecodeCueHandle,  play,   \
                                                      halt, verakel::ReleaseCueHandle, close}; \
        return &kBackend;                                                                      \
    }
