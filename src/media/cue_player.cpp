#include "cue_player.h"

#include <dlfcn.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <system_error>
#include <utility>

#include "program_files.h"
#include "quiz_error.h"
#include "sound_backend.h"

namespace verakel {

namespace {

constexpr std::size_t kWhySize = 200;

}  // namespace

namespace {

void AddReason(std::string& why, const std::string& reason) {
    why += (why.empty() ? "" : "; ") + reason;
}

}  // namespace

const VerakelSoundBackend* OpenBackend(const VerakelSoundBackend* backend, std::string& why) {
    std::array<char, kWhySize> reason{};
    if (backend->open(reason.data(), reason.size())) {
        return backend;
    }
    AddReason(why, reason.data());
    return nullptr;
}

BackendLoader LoadSoundModules(std::vector<std::string> modulePaths) {
    return [modulePaths = std::move(modulePaths)](std::string& why) -> const VerakelSoundBackend* {
        for (const std::string& path : modulePaths) {
            void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            using Entry = const VerakelSoundBackend* (*)();
            const auto entry =
                module == nullptr
                    ? nullptr
                    : reinterpret_cast<Entry>(dlsym(module, VERAKEL_SOUND_BACKEND_SYMBOL));
            if (entry == nullptr) {
                const char* error = dlerror();
                AddReason(why, error != nullptr ? error : path);
            } else if (const VerakelSoundBackend* backend = OpenBackend(entry(), why)) {
                return backend;
            }
        }
        return nullptr;
    };
}

std::string FindCueFile(const std::string& quizFolder, std::string_view name) {
    try {
        return FindFileIgnoringCase(JoinProgramPath(quizFolder, std::string(name))).value_or("");
    } catch (const QuizError&) {
        return "";  // a folder that cannot be listed holds no cue to play
    }
}

// What the player and its audio thread share. Whichever of the two ends
// last frees it.
struct CuePlayer::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::atomic<const VerakelSoundBackend*> backend{nullptr};  // set once audio is open
    void* pending = nullptr;  // a decoded cue waiting for the audio thread
    bool halt = false;
    bool started = false;
    bool stopRequested = false;
    bool stopped = false;

    ~Shared() {
        if (pending != nullptr) {
            backend.load()->release(pending);
        }
    }
};

namespace {

// The audio thread: opens audio, then plays what the player hands it until
// it is told to stop.
void RunAudio(const std::shared_ptr<CuePlayer::Shared>& shared, const BackendLoader& loader,
              const std::function<void(const std::string&)>& report) {
    std::string why;
    const VerakelSoundBackend* backend = loader(why);
    if (backend == nullptr && report) {
        report(why);
    }
    std::unique_lock lock(shared->mutex);
    shared->backend.store(backend, std::memory_order_release);
    shared->started = true;
    shared->changed.notify_all();
    while (backend != nullptr) {
        shared->changed.wait(lock, [&] {
            return shared->pending != nullptr || shared->halt || shared->stopRequested;
        });
        if (shared->stopRequested) {
            break;
        }
        void* cue = std::exchange(shared->pending, nullptr);
        shared->halt = false;
        lock.unlock();
        if (cue != nullptr) {
            backend->play(cue);
        } else {
            backend->halt();
        }
        lock.lock();
    }
    if (backend != nullptr) {
        lock.unlock();
        backend->halt();
        backend->close();
        lock.lock();
    }
    shared->stopped = true;
    shared->changed.notify_all();
}

}  // namespace

CuePlayer::CuePlayer(BackendLoader loader, std::string quizFolder, std::function<void()> bell,
                     std::function<void(const std::string&)> report)
    : shared_(std::make_shared<Shared>()),
      loader_(std::move(loader)),
      quizFolder_(std::move(quizFolder)),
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
        worker_ = std::thread(RunAudio, shared_, loader_, report_);
    } catch (const std::system_error& error) {
        if (report_) {
            report_(std::string("the audio thread could not start (") + error.what() + ")");
        }
    }
}

void CuePlayer::Play(std::string_view name) {
    const VerakelSoundBackend* backend = shared_->backend.load(std::memory_order_acquire);
    if (backend == nullptr) {
        return;
    }
    const std::string path = FindCueFile(quizFolder_, name);
    void* cue = path.empty() ? nullptr : backend->decode(path.c_str());
    {
        const std::lock_guard lock(shared_->mutex);
        if (shared_->stopRequested) {
            if (cue != nullptr) {
                backend->release(cue);
            }
            return;
        }
        if (shared_->pending != nullptr) {
            backend->release(shared_->pending);
        }
        shared_->pending = cue;
        shared_->halt = cue == nullptr;
        shared_->changed.notify_all();
    }
    if (cue == nullptr && bell_) {
        // What the desktop plays for a sound it cannot find.
        bell_();
    }
}

bool CuePlayer::Ready() const {
    return shared_->backend.load(std::memory_order_acquire) != nullptr;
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
