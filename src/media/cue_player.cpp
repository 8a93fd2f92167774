#include "cue_player.h"

#include <dlfcn.h>

#include <filesystem>

#include "program_files.h"
#include "sound_backend.h"

namespace verakel {

CuePlayer::CuePlayer(std::string modulePath, std::string programDirectory,
                     std::vector<std::string> cueNames, std::function<void()> bell)
    : modulePath_(std::move(modulePath)),
      programDirectory_(std::move(programDirectory)),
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
    // The module stays loaded to the end: unloading sound libraries while
    // their threads may still wind down is not safe.
    module_ = dlopen(modulePath_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module_ != nullptr) {
        using Entry = const VerakelSoundBackend* (*)();
        if (auto entry = reinterpret_cast<Entry>(dlsym(module_, VERAKEL_SOUND_BACKEND_SYMBOL))) {
            backend_ = entry();
        }
    }
    const bool open = backend_ != nullptr && backend_->open();
    if (open) {
        for (const std::string& name : cueNames_) {
            const std::string path = FindCue(name);
            cues_[name] = path.empty() ? nullptr : backend_->load(path.c_str());
        }
        ready_.store(true, std::memory_order_release);
    }
    std::unique_lock lock(mutex_);
    started_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return stopRequested_; });
    lock.unlock();

    ready_.store(false, std::memory_order_release);
    if (open) {
        backend_->halt();
        for (auto& [name, cue] : cues_) {
            if (cue != nullptr) {
                backend_->release(cue);
                cue = nullptr;
            }
        }
        backend_->close();
    }

    lock.lock();
    stopped_ = true;
    changed_.notify_all();
}

void CuePlayer::Play(std::string_view name) {
    if (!ready_.load(std::memory_order_acquire)) {
        return;
    }
    const auto found = cues_.find(name);
    void* cue = found == cues_.end() ? nullptr : found->second;
    if (cue == nullptr || !backend_->play(cue)) {
        // What the desktop plays for a sound it cannot find.
        backend_->halt();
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
