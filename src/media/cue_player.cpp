#include "cue_player.h"

#include <dlfcn.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <utility>

#include "sound_backend.h"

namespace verakel {

namespace {

constexpr std::size_t kWhySize = 200;

void AddReason(std::string& why, const std::string& reason) {
    why += (why.empty() ? "" : "; ") + reason;
}

}  // namespace

SoundOutput OpenBackend(const VerakelSoundBackend* backend, std::string& why) {
    if (backend->version != VERAKEL_SOUND_BACKEND_VERSION) {
        AddReason(why, "a sound module of another version (" + std::to_string(backend->version) +
                           ", not " + std::to_string(VERAKEL_SOUND_BACKEND_VERSION) + ")");
        return {};
    }
    std::array<char, kWhySize> reason{};
    if (void* handle = backend->open(reason.data(), reason.size())) {
        return {backend, handle};
    }
    AddReason(why, reason.data());
    return {};
}

BackendLoader LoadSoundModules(std::vector<std::string> modulePaths) {
    return [modulePaths = std::move(modulePaths)](std::string& why) -> SoundOutput {
        for (const std::string& path : modulePaths) {
            void* module = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
            using Entry = const VerakelSoundBackend* (*)();
            const auto entry =
                module == nullptr
                    ? nullptr
                    : reinterpret_cast<Entry>(dlsym(module, VERAKEL_SOUND_BACKEND_SYMBOL));
            if (entry == nullptr) {
                const char* error = dlerror();
                AddReason(why, error != nullptr ? error : path);
            } else if (const SoundOutput output = OpenBackend(entry(), why)) {
                return output;
            }
            if (module != nullptr) {
                dlclose(module);
            }
        }
        return {};
    };
}

std::vector<std::string> SoundModulesIn(const std::string& folder) {
    std::vector<std::string> paths;
    for (const char* file : kSoundModuleFiles) {
        paths.push_back(QuizFolder(folder).PathOf(file));
    }
    return paths;
}

// What the player and its audio thread share. Whichever of the two ends
// last frees it.
struct CuePlayer::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<bool> ready{false};     // an output opened at start
    std::optional<std::string> wanted;  // the latest cue asked for, not yet taken
    bool started = false;
    bool stopRequested = false;
    bool stopped = false;
};

namespace {

using Clock = std::chrono::steady_clock;

// The audio thread's own state: the output, and the cue that waits for it.
class AudioThread {
  public:
    AudioThread(std::shared_ptr<CuePlayer::Shared> shared, BackendLoader loader, QuizFolder folder,
                std::function<void()> bell, std::function<void(const std::string&)> report)
        : shared_(std::move(shared)),
          loader_(std::move(loader)),
          folder_(std::move(folder)),
          bell_(std::move(bell)),
          report_(std::move(report)) {}

    void Run() {
        std::string why;
        output_ = loader_(why);
        if (!output_) {
            Report("no sound: " + why);
        }
        std::unique_lock lock(shared_->mutex);
        shared_->ready.store(static_cast<bool>(output_), std::memory_order_release);
        shared_->started = true;
        shared_->changed.notify_all();
        if (output_) {
            Serve(lock);
        }
        lock.unlock();
        Release();
        if (output_) {
            output_.backend->halt(output_.handle);
            output_.backend->close(output_.handle);
        }
        lock.lock();
        shared_->stopped = true;
        shared_->changed.notify_all();
    }

  private:
    // Plays what is asked for until told to stop. Holds the lock except
    // while it reads a cue or talks to the output.
    void Serve(std::unique_lock<std::mutex>& lock) {
        for (;;) {
            const auto asked = [this] { return shared_->wanted || shared_->stopRequested; };
            if (waiting_ != nullptr) {
                shared_->changed.wait_for(lock, CuePlayer::kBusyRetry, asked);
            } else {
                shared_->changed.wait(lock, asked);
            }
            if (shared_->stopRequested) {
                return;
            }
            std::optional<std::string> name = std::exchange(shared_->wanted, std::nullopt);
            lock.unlock();
            if (name) {
                Take(*name);
            }
            if (waiting_ != nullptr) {
                Offer();
            }
            lock.lock();
        }
    }

    // A new cue: it replaces any cue still waiting.
    void Take(const std::string& name) {
        Release();
        if (!output_ && !Reopen()) {
            return;
        }
        waiting_ = Decode(name);
        if (waiting_ == nullptr) {
            // A missing or broken cue stops what plays, and the desktop's
            // bell sounds as for a sound it cannot find.
            output_.backend->halt(output_.handle);
            if (bell_) {
                bell_();
            }
        }
    }

    // The cue decoded for the output: a folder's file by its path, a quiz
    // file's member from its bytes. Null when there is none or it cannot
    // be read.
    void* Decode(const std::string& name) const {
        const std::string path = folder_.CuePath(name);
        if (path.empty()) {
            return nullptr;
        }
        if (!folder_.InQuizFile()) {
            return output_.backend->decode(path.c_str());
        }
        try {
            const QuizFile cue = folder_.ReadPath(path);
            return output_.backend->decodeBytes(cue.bytes.data(), cue.bytes.size());
        } catch (const std::exception&) {
            return nullptr;  // a member that cannot be read is a cue that cannot play
        }
    }

    void Offer() {
        std::array<char, kWhySize> why{};
        switch (output_.backend->play(output_.handle, waiting_, why.data(), why.size())) {
            case VERAKEL_PLAYED:
                waiting_ = nullptr;
                break;
            case VERAKEL_BUSY:
                break;  // offered again soon, unless a newer cue replaces it
            default:
                Release();
                output_.backend->close(output_.handle);
                output_ = {};
                lastOpen_ = Clock::now();
                Report(std::string("sound stopped: ") + why.data() +
                       "; trying again on a later cue");
                break;
        }
    }

    // After the output went away: at most once a second, on a cue.
    bool Reopen() {
        const Clock::time_point now = Clock::now();
        if (now - lastOpen_ < CuePlayer::kReopenInterval) {
            return false;
        }
        lastOpen_ = now;
        std::string why;
        output_ = loader_(why);
        if (output_) {
            Report("sound is back");
        }
        return static_cast<bool>(output_);
    }

    void Release() {
        if (waiting_ != nullptr) {
            output_.backend->release(waiting_);
            waiting_ = nullptr;
        }
    }

    void Report(const std::string& line) {
        if (report_) {
            report_(line);
        }
    }

    std::shared_ptr<CuePlayer::Shared> shared_;
    BackendLoader loader_;
    QuizFolder folder_;
    std::function<void()> bell_;
    std::function<void(const std::string&)> report_;
    SoundOutput output_;
    void* waiting_ = nullptr;  // a decoded cue the output has not taken yet
    Clock::time_point lastOpen_;
};

}  // namespace

CuePlayer::CuePlayer(BackendLoader loader, QuizFolder folder, std::function<void()> bell,
                     std::function<void(const std::string&)> report)
    : shared_(std::make_shared<Shared>()),
      loader_(std::move(loader)),
      folder_(std::move(folder)),
      bell_(std::move(bell)),
      report_(std::move(report)) {}

CuePlayer::~CuePlayer() {
    if (worker_.joinable() && !Shutdown(kShutdownWait)) {
        // The thread holds its own share of the state and nothing of this
        // object: it may finish after us.
        worker_.detach();
    }
}

void CuePlayer::Start() {
    if (worker_.joinable()) {
        return;
    }
    try {
        worker_ = std::thread([thread = std::make_shared<AudioThread>(
                                   shared_, loader_, folder_, bell_, report_)] { thread->Run(); });
    } catch (const std::system_error& error) {
        if (report_) {
            report_(std::string("no sound: the audio thread could not start (") + error.what() +
                    ")");
        }
    }
}

void CuePlayer::Play(std::string_view name) {
    if (!Ready()) {
        return;
    }
    const std::lock_guard lock(shared_->mutex);
    shared_->wanted = std::string(name);
    shared_->changed.notify_all();
}

bool CuePlayer::Ready() const {
    return shared_->ready.load(std::memory_order_acquire);
}

void CuePlayer::WaitUntilStarted(std::chrono::milliseconds limit) {
    std::unique_lock lock(shared_->mutex);
    shared_->changed.wait_for(lock, limit, [this] { return shared_->started; });
}

bool CuePlayer::Shutdown(std::chrono::milliseconds limit) {
    if (!worker_.joinable()) {
        return true;
    }
    std::unique_lock lock(shared_->mutex);
    shared_->stopRequested = true;
    shared_->changed.notify_all();
    if (!shared_->changed.wait_for(lock, limit, [this] { return shared_->stopped; })) {
        return false;
    }
    lock.unlock();
    worker_.join();
    return true;
}

}  // namespace verakel
