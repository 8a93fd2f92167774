// The sound library module: the cue player's backend on SDL2_mixer.
#include <SDL.h>
#include <SDL_mixer.h>

#include "sound_backend.h"

namespace {

bool Open() {
    // Leave Ctrl+C and SIGTERM to the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return false;
    }
    // 2048 frames: smaller buffers dropped out on a busy two-core machine.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // One channel: a new cue cuts the one still playing.
    Mix_AllocateChannels(1);
    return true;
}

void* Load(const char* path) {
    return Mix_LoadWAV(path);
}

bool Play(void* cue) {
    return Mix_PlayChannel(0, static_cast<Mix_Chunk*>(cue), 0) >= 0;
}

void Halt() {
    Mix_HaltChannel(-1);
}

void Release(void* cue) {
    Mix_FreeChunk(static_cast<Mix_Chunk*>(cue));
}

void Close() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_Quit();  // also frees what SDL keeps beside its subsystems
}

constexpr VerakelSoundBackend kBackend{Open, Load, Play, Halt, Release, Close};

}  // namespace

extern "C" __attribute__((visibility("default"))) const VerakelSoundBackend*
verakel_sound_backend() {
    return &kBackend;
}
