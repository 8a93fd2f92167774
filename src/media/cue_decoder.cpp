#include "cue_decoder.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "program_files.h"
#include "quiz_error.h"

namespace verakel {

namespace {

// The most channels and the highest rate a cue may have.
constexpr int kMostChannels = 8;
constexpr int kHighestRate = 384000;
// Cues are short: anything past this is not played.
constexpr std::size_t kLongestCueSeconds = 60;
constexpr sf_count_t kChunkFrames = 4096;

// libsndfile reading from a file already in memory.
struct Memory {
    const std::string& bytes;
    sf_count_t position = 0;
};

sf_count_t Length(void* data) {
    return static_cast<sf_count_t>(static_cast<Memory*>(data)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* data) {
    auto* memory = static_cast<Memory*>(data);
    const sf_count_t size = Length(data);
    sf_count_t target = offset;
    if (whence == SEEK_CUR) {
        target += memory->position;
    } else if (whence == SEEK_END) {
        target += size;
    }
    memory->position = std::clamp<sf_count_t>(target, 0, size);
    return memory->position;
}

sf_count_t Read(void* destination, sf_count_t count, void* data) {
    auto* memory = static_cast<Memory*>(data);
    const sf_count_t available = std::max<sf_count_t>(0, Length(data) - memory->position);
    const sf_count_t taken = std::clamp<sf_count_t>(count, 0, available);
    std::memcpy(destination, memory->bytes.data() + memory->position,
                static_cast<std::size_t>(taken));
    memory->position += taken;
    return taken;
}

sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* data) {
    return static_cast<Memory*>(data)->position;
}

}  // namespace

std::unique_ptr<DecodedCue> DecodeCue(const std::string& path) {
    // The game's one way of reading a file: never a device or a pipe that
    // could block.
    ProgramFile file;
    try {
        file = ReadProgramFile(path);
    } catch (const QuizError&) {
        return nullptr;
    }
    Memory memory{file.bytes};
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (sound == nullptr) {
        return nullptr;
    }
    auto cue = std::make_unique<DecodedCue>();
    cue->rate = info.samplerate;
    cue->channels = info.channels;
    if (info.channels >= 1 && info.channels <= kMostChannels && info.samplerate >= 1 &&
        info.samplerate <= kHighestRate) {
        // Chunk by chunk, whatever the header claims: a file cut short holds
        // fewer frames than it says, a broken one may claim billions.
        const auto channels = static_cast<std::size_t>(info.channels);
        const std::size_t most = static_cast<std::size_t>(info.samplerate) * kLongestCueSeconds;
        std::vector<float> chunk(kChunkFrames * channels);
        for (std::size_t frames = 0; frames < most;) {
            const sf_count_t read = sf_readf_float(sound, chunk.data(), kChunkFrames);
            if (read <= 0) {
                break;
            }
            cue->samples.insert(cue->samples.end(), chunk.begin(),
                                chunk.begin() + static_cast<long>(read) * info.channels);
            frames += static_cast<std::size_t>(read);
        }
    }
    sf_close(sound);
    if (cue->samples.empty()) {
        return nullptr;
    }
    return cue;
}

void* DecodeCueHandle(const char* path) {
    return DecodeCue(path).release();
}

void ReleaseCueHandle(void* cue) {
    delete static_cast<DecodedCue*>(cue);
}

}  // namespace verakel
