#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "quiz_folder.h"

namespace verakel {

// A sound cue decoded for playing: interleaved float samples in [-1, 1].
struct DecodedCue {
    std::vector<float> samples;
    int rate = 0;
    int channels = 0;
    // The frames the file holds as libsndfile reads it, and whether its
    // header claims more than that (a copy cut short, or a header that
    // lies): what is there plays.
    std::int64_t claimedFrames = 0;
    bool cutShort = false;

    // Whether the header claims more than the cap: only the cap plays.
    bool Capped() const;
};

// No more of a cue plays than kLongestCueSeconds (quiz_folder.h), nor more samples than this,
// whatever the rate and channels (a minute of CD-quality stereo): a cue's memory stays bounded.
inline constexpr std::size_t kMostCueSamples = 44100 * 2 * kLongestCueSeconds;

// Decodes a cue file with libsndfile: WAV in any of its common encodings
// (8, 16, 24 and 32-bit PCM, 32 and 64-bit float, IMA and MS ADPCM, u-law,
// A-law) at any rate, and the other formats libsndfile reads. Only the
// frames up to the cap are ever read, however large the file or whatever
// its header claims. The path is taken as it is (no letter-case lookup).
// Null when the file is missing, is not a regular file, cannot be decoded,
// or holds no sound; never throws.
std::unique_ptr<DecodedCue> DecodeCue(const std::string& path);

// The same for a cue's bytes in memory (from a quiz file, or one the maker
// holds), through libsndfile's virtual I/O.
std::unique_ptr<DecodedCue> DecodeCueBytes(std::string_view bytes);

// The same for a sound module's backend, which hands cues over as opaque
// handles: a DecodedCue to free with ReleaseCueHandle, or null.
void* DecodeCueHandle(const char* path) noexcept;
void* DecodeCueBytesHandle(const char* bytes, std::size_t size) noexcept;
void ReleaseCueHandle(void* cue) noexcept;

}  // namespace verakel
