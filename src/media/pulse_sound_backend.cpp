// The sound module for desktops: cues through the sound server's own client
// library. Each cue is written whole into a playback stream with a short
// target latency, so nothing the game does can starve it; a new cue flushes
// the stream first, which cuts the old one at once.
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "cue_decoder.h"
#include "sound_backend.h"

namespace {

// The server starts a cue this soon after it is written.
constexpr pa_usec_t kTargetLatency = 10 * PA_USEC_PER_MSEC;

pa_threaded_mainloop* loop = nullptr;
bool looping = false;
pa_context* context = nullptr;
pa_stream* stream = nullptr;
pa_sample_spec streamFormat{};

void Wake(void*) {
    pa_threaded_mainloop_signal(loop, 0);
}
void ContextChanged(pa_context*, void* data) {
    Wake(data);
}
void StreamChanged(pa_stream*, void* data) {
    Wake(data);
}

void Unref(pa_operation* operation) {
    if (operation != nullptr) {
        pa_operation_unref(operation);
    }
}

// The next two run with the main loop locked.
void DropStream() {
    if (stream != nullptr) {
        pa_stream_set_state_callback(stream, nullptr, nullptr);
        pa_stream_disconnect(stream);
        pa_stream_unref(stream);
        stream = nullptr;
    }
}

// A ready stream in the cue's format, the current one when it fits.
bool StreamFor(const pa_sample_spec& format) {
    if (stream != nullptr && pa_sample_spec_equal(&format, &streamFormat) &&
        pa_stream_get_state(stream) == PA_STREAM_READY) {
        return true;
    }
    DropStream();
    pa_channel_map map;
    pa_channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_DEFAULT);
    stream = pa_stream_new(context, "cue", &format, &map);
    if (stream == nullptr) {
        return false;
    }
    streamFormat = format;
    pa_stream_set_state_callback(stream, StreamChanged, nullptr);
    pa_buffer_attr attributes;
    attributes.maxlength = static_cast<std::uint32_t>(-1);  // the server's most: whole cues fit
    attributes.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kTargetLatency, &format));
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = static_cast<std::uint32_t>(-1);
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(stream, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY, nullptr,
                                   nullptr) < 0) {
        DropStream();
        return false;
    }
    for (;;) {
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_READY) {
            return true;
        }
        if (!PA_STREAM_IS_GOOD(state)) {
            DropStream();
            return false;
        }
        pa_threaded_mainloop_wait(loop);
    }
}

void Shut() {
    if (looping) {
        pa_threaded_mainloop_stop(loop);
        looping = false;
    }
    if (context != nullptr) {
        pa_context_disconnect(context);
        pa_context_unref(context);
        context = nullptr;
    }
    if (loop != nullptr) {
        pa_threaded_mainloop_free(loop);
        loop = nullptr;
    }
}

bool Open(char* why, std::size_t whySize) {
    loop = pa_threaded_mainloop_new();
    if (loop == nullptr) {
        std::snprintf(why, whySize, "the sound server's client library could not start");
        return false;
    }
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "net.tolvane.Verakel");
    context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop), "Verakel Game",
                                           properties);
    pa_proplist_free(properties);
    if (context == nullptr) {
        Shut();
        std::snprintf(why, whySize, "the sound server's client library could not start");
        return false;
    }
    pa_context_set_state_callback(context, ContextChanged, nullptr);
    // No autospawn: without a running server the ALSA module takes over.
    if (pa_context_connect(context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        std::snprintf(why, whySize, "no sound server (%s)", pa_strerror(pa_context_errno(context)));
        Shut();
        return false;
    }
    pa_threaded_mainloop_lock(loop);
    looping = pa_threaded_mainloop_start(loop) == 0;
    pa_context_state_t state = pa_context_get_state(context);
    while (looping && PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_READY) {
        pa_threaded_mainloop_wait(loop);
        state = pa_context_get_state(context);
    }
    const int error = pa_context_errno(context);
    pa_threaded_mainloop_unlock(loop);
    if (state != PA_CONTEXT_READY) {
        std::snprintf(why, whySize, "no sound server (%s)", pa_strerror(error));
        Shut();
        return false;
    }
    return true;
}

void Play(void* cue) {
    const std::unique_ptr<verakel::DecodedCue> decoded(static_cast<verakel::DecodedCue*>(cue));
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(decoded->rate),
                                static_cast<std::uint8_t>(decoded->channels)};
    pa_threaded_mainloop_lock(loop);
    if (pa_sample_spec_valid(&format) && StreamFor(format)) {
        // Flush, write and trigger go out in this order: the old cue stops,
        // the new one starts at once, however short it is.
        Unref(pa_stream_flush(stream, nullptr, nullptr));
        const std::size_t most = pa_stream_get_buffer_attr(stream)->maxlength;
        const std::size_t bytes = std::min(decoded->samples.size() * sizeof(float), most);
        pa_stream_write(stream, decoded->samples.data(), bytes, nullptr, 0, PA_SEEK_RELATIVE);
        Unref(pa_stream_trigger(stream, nullptr, nullptr));
    }
    pa_threaded_mainloop_unlock(loop);
}

void Halt() {
    pa_threaded_mainloop_lock(loop);
    if (stream != nullptr) {
        Unref(pa_stream_flush(stream, nullptr, nullptr));
    }
    pa_threaded_mainloop_unlock(loop);
}

void Close() {
    pa_threaded_mainloop_lock(loop);
    DropStream();
    pa_threaded_mainloop_unlock(loop);
    Shut();
}

}  // namespace

VERAKEL_EXPORT_SOUND_BACKEND(Open, Play, Halt, Close)
