#pragma once

// The interface between the cue player and the sound library module
// (libverakel-sound.so, built on SDL2_mixer). The game loads the module at
// run time on its audio thread: SDL2_mixer brings some forty libraries with
// it (decoders, sound servers), and loading them at start-up delayed the
// window's first frame by several milliseconds.
extern "C" {

struct VerakelSoundBackend {
    // Opens the sound device; false when there is none.
    bool (*open)();
    // Decodes a WAV file; null when it cannot be decoded.
    void* (*load)(const char* path);
    // Plays a decoded cue on the one channel, cutting what plays; false on failure.
    bool (*play)(void* cue);
    // Stops whatever plays.
    void (*halt)();
    void (*release)(void* cue);
    void (*close)();
};

// The module's one exported symbol.
const VerakelSoundBackend* verakel_sound_backend();
}

#define VERAKEL_SOUND_BACKEND_SYMBOL "verakel_sound_backend"
