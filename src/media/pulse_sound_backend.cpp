// The sound module for desktops: cues through the sound server's own client
// library. Each cue is written whole into a playback stream with a short
// target latency, so nothing the game does can starve it; a new cue flushes
// the stream first, which cuts the old one at once. Nothing here waits for
// the server but the opening: a server that is slow or stopped makes a cue
// wait (busy), one that went away fails the output.
#include <pulse/pulseaudio.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <new>

#include "cue_decoder.h"
#include "sound_backend.h"

namespace {

// The server starts a cue this soon after it is written.
constexpr pa_usec_t kTargetLatency = 10 * PA_USEC_PER_MSEC;

struct Output {
    pa_threaded_mainloop* loop = nullptr;
    bool looping = false;
    pa_context* context = nullptr;
    pa_stream* stream = nullptr;
    pa_sample_spec streamFormat{};
    // The last cue's start: until the server has answered it, the server
    // takes no new cue, so that nothing piles up in front of a stopped one.
    pa_operation* lastStart = nullptr;
};

void Wake(Output* output) {
    pa_threaded_mainloop_signal(output->loop, 0);
}
void ContextChanged(pa_context*, void* data) {
    Wake(static_cast<Output*>(data));
}

void Unref(pa_operation* operation) {
    if (operation != nullptr) {
        pa_operation_unref(operation);
    }
}

// The next three run with the main loop locked.
void ForgetLastStart(Output& output) {
    Unref(output.lastStart);
    output.lastStart = nullptr;
}

void DropStream(Output& output) {
    ForgetLastStart(output);
    if (output.stream != nullptr) {
        pa_stream_disconnect(output.stream);
        pa_stream_unref(output.stream);
        output.stream = nullptr;
    }
}

// Whether a stream in the cue's format is ready for it: the current one when
// it fits, else a new one, asked for now (busy until the server has made it).
VerakelPlayResult StreamFor(Output& output, const pa_sample_spec& format) {
    if (output.stream != nullptr && pa_sample_spec_equal(&format, &output.streamFormat)) {
        const pa_stream_state_t state = pa_stream_get_state(output.stream);
        if (state == PA_STREAM_READY) {
            return VERAKEL_PLAYED;
        }
        if (state == PA_STREAM_CREATING || state == PA_STREAM_UNCONNECTED) {
            return VERAKEL_BUSY;
        }
    }
    DropStream(output);
    pa_channel_map map;
    pa_channel_map_init_extend(&map, format.channels, PA_CHANNEL_MAP_DEFAULT);
    output.stream = pa_stream_new(output.context, "cue", &format, &map);
    if (output.stream == nullptr) {
        return VERAKEL_FAILED;
    }
    output.streamFormat = format;
    pa_buffer_attr attributes;
    attributes.maxlength = static_cast<std::uint32_t>(-1);  // the server's most: whole cues fit
    attributes.tlength = static_cast<std::uint32_t>(pa_usec_to_bytes(kTargetLatency, &format));
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = static_cast<std::uint32_t>(-1);
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    if (pa_stream_connect_playback(output.stream, nullptr, &attributes, PA_STREAM_ADJUST_LATENCY,
                                   nullptr, nullptr) < 0) {
        DropStream(output);
        return VERAKEL_FAILED;
    }
    return VERAKEL_BUSY;
}

void Shut(Output* output) {
    if (output->looping) {
        pa_threaded_mainloop_stop(output->loop);
        output->looping = false;
    }
    Unref(output->lastStart);
    if (output->stream != nullptr) {
        pa_stream_unref(output->stream);
    }
    if (output->context != nullptr) {
        pa_context_disconnect(output->context);
        pa_context_unref(output->context);
    }
    if (output->loop != nullptr) {
        pa_threaded_mainloop_free(output->loop);
    }
    delete output;
}

void* Open(char* why, std::size_t whySize) noexcept {
    auto* output = new (std::nothrow) Output;
    if (output == nullptr || (output->loop = pa_threaded_mainloop_new()) == nullptr) {
        std::snprintf(why, whySize, "the sound server's client library could not start");
        delete output;
        return nullptr;
    }
    pa_proplist* properties = pa_proplist_new();
    pa_proplist_sets(properties, PA_PROP_MEDIA_ROLE, "game");
    pa_proplist_sets(properties, PA_PROP_APPLICATION_ICON_NAME, "net.tolvane.Verakel");
    output->context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(output->loop),
                                                   "Verakel Game", properties);
    pa_proplist_free(properties);
    if (output->context == nullptr) {
        std::snprintf(why, whySize, "the sound server's client library could not start");
        Shut(output);
        return nullptr;
    }
    pa_context_set_state_callback(output->context, ContextChanged, output);
    // No autospawn: without a running server the ALSA module takes over.
    if (pa_context_connect(output->context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0) {
        std::snprintf(why, whySize, "no sound server (%s)",
                      pa_strerror(pa_context_errno(output->context)));
        Shut(output);
        return nullptr;
    }
    pa_threaded_mainloop_lock(output->loop);
    output->looping = pa_threaded_mainloop_start(output->loop) == 0;
    pa_context_state_t state = pa_context_get_state(output->context);
    while (output->looping && PA_CONTEXT_IS_GOOD(state) && state != PA_CONTEXT_READY) {
        pa_threaded_mainloop_wait(output->loop);
        state = pa_context_get_state(output->context);
    }
    const int error = pa_context_errno(output->context);
    pa_threaded_mainloop_unlock(output->loop);
    if (state != PA_CONTEXT_READY) {
        std::snprintf(why, whySize, "no sound server (%s)", pa_strerror(error));
        Shut(output);
        return nullptr;
    }
    return output;
}

int Play(void* handle, void* cue, char* why, std::size_t whySize) noexcept {
    auto& output = *static_cast<Output*>(handle);
    const auto& decoded = *static_cast<const verakel::DecodedCue*>(cue);
    const pa_sample_spec format{PA_SAMPLE_FLOAT32NE, static_cast<std::uint32_t>(decoded.rate),
                                static_cast<std::uint8_t>(decoded.channels)};
    pa_threaded_mainloop_lock(output.loop);
    VerakelPlayResult result = VERAKEL_FAILED;
    if (pa_context_get_state(output.context) != PA_CONTEXT_READY) {
        std::snprintf(why, whySize, "the sound server went away (%s)",
                      pa_strerror(pa_context_errno(output.context)));
    } else if (output.lastStart != nullptr &&
               pa_operation_get_state(output.lastStart) == PA_OPERATION_RUNNING) {
        result = VERAKEL_BUSY;
    } else if (!pa_sample_spec_valid(&format)) {
        // Nothing the server can play: dropped, as if it had played.
        result = VERAKEL_PLAYED;
        verakel::ReleaseCueHandle(cue);
    } else if ((result = StreamFor(output, format)) == VERAKEL_PLAYED) {
        // Flush, write and trigger go out in this order: the old cue stops,
        // the new one starts at once, however short it is.
        ForgetLastStart(output);
        Unref(pa_stream_flush(output.stream, nullptr, nullptr));
        const std::size_t most = pa_stream_get_buffer_attr(output.stream)->maxlength;
        const std::size_t bytes = std::min(decoded.samples.size() * sizeof(float), most);
        // The stream frees the cue once it has gone to the server.
        if (pa_stream_write_ext_free(output.stream, decoded.samples.data(), bytes,
                                     verakel::ReleaseCueHandle, cue, 0, PA_SEEK_RELATIVE) < 0) {
            verakel::ReleaseCueHandle(cue);
        }
        output.lastStart = pa_stream_trigger(output.stream, nullptr, nullptr);
    } else if (result == VERAKEL_FAILED) {
        std::snprintf(why, whySize, "the sound server refused a stream (%s)",
                      pa_strerror(pa_context_errno(output.context)));
    }
    pa_threaded_mainloop_unlock(output.loop);
    return result;
}

void Halt(void* handle) noexcept {
    auto& output = *static_cast<Output*>(handle);
    pa_threaded_mainloop_lock(output.loop);
    if (output.stream != nullptr && pa_context_get_state(output.context) == PA_CONTEXT_READY) {
        Unref(pa_stream_flush(output.stream, nullptr, nullptr));
    }
    pa_threaded_mainloop_unlock(output.loop);
}

void Close(void* handle) noexcept {
    auto* output = static_cast<Output*>(handle);
    pa_threaded_mainloop_lock(output->loop);
    DropStream(*output);
    pa_threaded_mainloop_unlock(output->loop);
    Shut(output);
}

}  // namespace

VERAKEL_EXPORT_SOUND_BACKEND(Open, Play, Halt, Close)
