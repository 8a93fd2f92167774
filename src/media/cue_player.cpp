#include "cue_player.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>

#include "program_files.h"

namespace verakel {

CuePlayer::CuePlayer(std::string programDirectory, std::vector<std::string> cueNames,
                     std::function<void()> bell)
    : programDirectory_(std::move(programDirectory)),
      cueNames_(std::move(cueNames)),
      bell_(std::move(bell)) {}

CuePlayer::~CuePlayer() {
    if (worker_.joinable() && !Shutdown(std::chrono::milliseconds(1000))) {
        worker_.detach();
    }
}

void CuePlayer::Start() {
    if (!worker_.joinable()) {
        worker_ = std::thread(&CuePlayer::Run, this);
    }
}

std::string CuePlayer::FindCue(const std::string& name) const {
    if (auto found = FindFileIgnoringCase(JoinProgramPath(programDirectory_, name))) {
        return *found;
    }
    std::error_code ignored;
    if (auto found =
            FindFileIgnoringCase((std::filesystem::current_path(ignored) / name).string())) {
        return *found;
    }
    return {};
}

void CuePlayer::Run() {
    // Leave Ctrl+C and SIGTERM to the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    bool open = false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        // 2048 frames: smaller buffers dropped out on a busy two-core machine.
        open = Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) == 0;
        if (open) {
            Mix_AllocateChannels(1);
            for (const std::string& name : cueNames_) {
                const std::string path = FindCue(name);
                chunks_[name] = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
            }
            ready_.store(true, std::memory_order_release);
        }
    }
    std::unique_lock lock(mutex_);
    started_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return stopRequested_; });
    lock.unlock();

    ready_.store(false, std::memory_order_release);
    if (open) {
        Mix_HaltChannel(-1);
        for (auto& [name, chunk] : chunks_) {
            Mix_FreeChunk(chunk);
            chunk = nullptr;
        }
        Mix_CloseAudio();
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_Quit();  // also frees what SDL keeps beside its subsystems

    lock.lock();
    stopped_ = true;
    changed_.notify_all();
}

void CuePlayer::Play(std::string_view name) {
    if (!ready_.load(std::memory_order_acquire)) {
        return;
    }
    const auto found = chunks_.find(name);
    Mix_Chunk* chunk = found == chunks_.end() ? nullptr : found->second;
    if (chunk == nullptr || Mix_PlayChannel(0, chunk, 0) < 0) {
        // What the desktop plays for a sound it cannot find.
        Mix_HaltChannel(-1);
        if (bell_) {
            bell_();
        }
    }
}

void CuePlayer::WaitUntilStarted(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, limit, [this] { return started_; });
}

bool CuePlayer::Shutdown(std::chrono::milliseconds limit) {
    if (!worker_.joinable()) {
        return true;
    }
    std::unique_lock lock(mutex_);
    stopRequested_ = true;
    changed_.notify_all();
    if (!changed_.wait_for(lock, limit, [this] { return stopped_; })) {
        return false;
    }
    lock.unlock();
    worker_.join();
    return true;
}

}  // namespace verakel
