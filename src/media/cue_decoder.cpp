#include "cue_decoder.h"

#include <fcntl.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string_view>

namespace verakel {

namespace {

// The most channels and the highest rate a cue may have.
constexpr int kMostChannels = 8;
constexpr int kHighestRate = 384000;
constexpr sf_count_t kChunkFrames = 4096;

// The most frames of a cue that are read: the cap in the file's own frames.
std::size_t MostFrames(int rate, int channels) {
    return std::min(static_cast<std::size_t>(rate) * kLongestCueSeconds,
                    kMostCueSamples / static_cast<std::size_t>(channels));
}

// Whether the header claims more sound than the file holds. libsndfile
// plays what is there, and says so in its log: "data : 30870 (should be
// 2956)".
bool HeaderClaimsMore(SNDFILE* sound) {
    std::array<char, 4096> log{};
    sf_command(sound, SFC_GET_LOG_INFO, log.data(), static_cast<int>(log.size() - 1));
    const std::string_view text(log.data());
    for (std::size_t line = 0; line < text.size();) {
        const std::size_t end = std::min(text.find('\n', line), text.size());
        const std::string_view entry = text.substr(line, end - line);
        if (entry.rfind("data", 0) == 0 && entry.find("(should be") != std::string_view::npos) {
            return true;
        }
        line = end + 1;
    }
    return false;
}

}  // namespace

bool DecodedCue::Capped() const {
    return channels > 0 && claimedFrames > 0 &&
           static_cast<std::size_t>(claimedFrames) > MostFrames(rate, channels);
}

namespace {

// Decodes an open sound up to the cap, then closes it; size bounds what is
// reserved for a header that claims more than the file holds.
std::unique_ptr<DecodedCue> DecodeOpened(SNDFILE* sound, const SF_INFO& info, std::size_t size) {
    auto cue = std::make_unique<DecodedCue>();
    cue->rate = info.samplerate;
    cue->channels = info.channels;
    cue->claimedFrames = info.frames;
    if (info.channels >= 1 && info.channels <= kMostChannels && info.samplerate >= 1 &&
        info.samplerate <= kHighestRate) {
        // Chunk by chunk up to the cap, whatever the header claims: a file
        // cut short holds fewer frames than it says, a broken one may claim
        // billions.
        const auto channels = static_cast<std::size_t>(info.channels);
        const std::size_t most = MostFrames(info.samplerate, info.channels);
        const std::size_t expected =
            std::min(most, static_cast<std::size_t>(std::max<sf_count_t>(info.frames, 0)));
        cue->samples.reserve(std::min(expected * channels, size * 2));
        std::vector<float> chunk(static_cast<std::size_t>(kChunkFrames) * channels);
        std::size_t frames = 0;
        while (frames < most) {
            const auto wanted = static_cast<sf_count_t>(
                std::min<std::size_t>(static_cast<std::size_t>(kChunkFrames), most - frames));
            const sf_count_t read = sf_readf_float(sound, chunk.data(), wanted);
            if (read <= 0) {
                break;
            }
            cue->samples.insert(cue->samples.end(), chunk.begin(),
                                chunk.begin() + static_cast<long>(read) * info.channels);
            frames += static_cast<std::size_t>(read);
        }
        cue->cutShort = frames < expected || HeaderClaimsMore(sound);
    }
    sf_close(sound);
    if (cue->samples.empty()) {
        return nullptr;
    }
    return cue;
}

// A sound's bytes in memory as libsndfile's virtual file.
struct MemoryFile {
    std::string_view bytes;
    sf_count_t at = 0;
};

sf_count_t Length(void* user) {
    return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size());
}

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(file->bytes.size());
    const sf_count_t base = whence == SEEK_CUR ? file->at : whence == SEEK_END ? size : 0;
    file->at = std::clamp<sf_count_t>(base + offset, 0, size);
    return file->at;
}

sf_count_t Read(void* into, sf_count_t count, void* user) {
    auto* file = static_cast<MemoryFile*>(user);
    const sf_count_t left = static_cast<sf_count_t>(file->bytes.size()) - file->at;
    const sf_count_t read = std::clamp<sf_count_t>(count, 0, left);
    std::copy_n(file->bytes.data() + file->at, read, static_cast<char*>(into));
    file->at += read;
    return read;
}

sf_count_t Write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t Tell(void* user) {
    return static_cast<MemoryFile*>(user)->at;
}

}  // namespace

std::unique_ptr<DecodedCue> DecodeCue(const std::string& path) {
    // Never a device or a pipe that could block.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        return nullptr;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    SF_INFO info{};
    // libsndfile reads from the descriptor as it decodes, and closes it.
    SNDFILE* sound = sf_open_fd(fd, SFM_READ, &info, SF_TRUE);
    if (sound == nullptr) {
        return nullptr;
    }
    return DecodeOpened(sound, info, static_cast<std::size_t>(status.st_size));
}

std::unique_ptr<DecodedCue> DecodeCueBytes(std::string_view bytes) {
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    MemoryFile file{bytes};
    SF_INFO info{};
    SNDFILE* sound = sf_open_virtual(&io, SFM_READ, &info, &file);
    if (sound == nullptr) {
        return nullptr;
    }
    return DecodeOpened(sound, info, bytes.size());
}

void* DecodeCueHandle(const char* path) noexcept {
    try {
        return DecodeCue(path).release();
    } catch (...) {
        return nullptr;  // out of memory: a cue that cannot play
    }
}

void* DecodeCueBytesHandle(const char* bytes, std::size_t size) noexcept {
    try {
        return DecodeCueBytes(std::string_view(bytes, size)).release();
    } catch (...) {
        return nullptr;
    }
}

void ReleaseCueHandle(void* cue) noexcept {
    delete static_cast<DecodedCue*>(cue);
}

}  // namespace verakel
