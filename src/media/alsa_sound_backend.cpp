// The sound module for machines without a sound server: cues on ALSA's
// default device. Each output has a feeder thread that writes the cue in
// short chunks and looks for a new cue between them, so a new cue cuts the
// old one within a chunk. A device that fails for good fails the output.
#include <alsa/asoundlib.h>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

#include "cue_decoder.h"
#include "sound_backend.h"

namespace {

constexpr unsigned kLatencyMicroseconds = 30000;
constexpr snd_pcm_uframes_t kChunkFrames = 256;

struct Output {
    snd_pcm_t* device = nullptr;
    std::thread feeder;
    std::mutex mutex;
    std::condition_variable changed;
    std::unique_ptr<verakel::DecodedCue> next;  // a cue to start, or null
    bool cut = false;                           // stop what plays (and start next, if any)
    bool closing = false;
    bool failed = false;  // the device cannot play any more

    // Plays one cue to its end or until it is cut. Returns with the lock held.
    void Feed(std::unique_lock<std::mutex>& lock, const verakel::DecodedCue& cue) {
        lock.unlock();
        snd_pcm_drop(device);
        if (snd_pcm_set_params(device, SND_PCM_FORMAT_FLOAT, SND_PCM_ACCESS_RW_INTERLEAVED,
                               static_cast<unsigned>(cue.channels), static_cast<unsigned>(cue.rate),
                               1, kLatencyMicroseconds) < 0) {
            lock.lock();
            return;
        }
        const auto channels = static_cast<std::size_t>(cue.channels);
        const std::size_t frames = cue.samples.size() / channels;
        bool broken = false;
        for (std::size_t done = 0; done < frames;) {
            {
                const std::lock_guard guard(mutex);
                if (cut || closing) {
                    break;
                }
            }
            const snd_pcm_uframes_t chunk =
                std::min<snd_pcm_uframes_t>(kChunkFrames, frames - done);
            const snd_pcm_sframes_t written =
                snd_pcm_writei(device, cue.samples.data() + done * channels, chunk);
            if (written < 0) {
                if (snd_pcm_recover(device, static_cast<int>(written), 1) < 0) {
                    broken = written == -ENODEV;
                    break;
                }
                continue;
            }
            done += static_cast<std::size_t>(written);
        }
        lock.lock();
        failed = failed || broken;
    }

    void Run() {
        std::unique_lock lock(mutex);
        for (;;) {
            changed.wait(lock, [this] { return cut || closing; });
            if (closing) {
                break;
            }
            cut = false;
            std::unique_ptr<verakel::DecodedCue> cue = std::move(next);
            if (cue) {
                Feed(lock, *cue);
            } else {
                lock.unlock();
                snd_pcm_drop(device);
                lock.lock();
            }
        }
    }
};

// ALSA writes its own complaints to standard error; the game says why
// there is no sound in one line of its own.
void Quiet(const char*, int, const char*, int, const char*, ...) {}

void* Open(char* why, std::size_t whySize) noexcept {
    snd_lib_error_set_handler(Quiet);
    auto output = std::unique_ptr<Output>(new (std::nothrow) Output);
    if (!output) {
        std::snprintf(why, whySize, "out of memory");
        return nullptr;
    }
    const int error = snd_pcm_open(&output->device, "default", SND_PCM_STREAM_PLAYBACK, 0);
    if (error < 0) {
        std::snprintf(why, whySize, "no sound device (%s)", snd_strerror(error));
        // The module is unloaded now: the configuration libasound read
        // and keeps would be lost memory.
        snd_config_update_free_global();
        return nullptr;
    }
    try {
        output->feeder = std::thread([raw = output.get()] { raw->Run(); });
    } catch (const std::system_error& failure) {
        std::snprintf(why, whySize, "no thread to feed the sound device (%s)", failure.what());
        snd_pcm_close(output->device);
        snd_config_update_free_global();
        return nullptr;
    }
    return output.release();
}

int Play(void* handle, void* cue, char* why, std::size_t whySize) noexcept {
    auto& output = *static_cast<Output*>(handle);
    const std::lock_guard guard(output.mutex);
    if (output.failed) {
        std::snprintf(why, whySize, "the sound device went away");
        return VERAKEL_FAILED;
    }
    output.next.reset(static_cast<verakel::DecodedCue*>(cue));
    output.cut = true;
    output.changed.notify_all();
    return VERAKEL_PLAYED;
}

void Halt(void* handle) noexcept {
    auto& output = *static_cast<Output*>(handle);
    const std::lock_guard guard(output.mutex);
    output.next.reset();
    output.cut = true;
    output.changed.notify_all();
}

void Close(void* handle) noexcept {
    const std::unique_ptr<Output> output(static_cast<Output*>(handle));
    {
        const std::lock_guard guard(output->mutex);
        output->closing = true;
        output->next.reset();
        output->changed.notify_all();
    }
    output->feeder.join();
    snd_pcm_drop(output->device);
    snd_pcm_close(output->device);
    snd_config_update_free_global();
}

}  // namespace

VERAKEL_EXPORT_SOUND_BACKEND(Open, Play, Halt, Close)
