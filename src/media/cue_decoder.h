#pragma once

#include <memory>
#include <string>
#include <vector>

namespace verakel {

// A sound cue decoded for playing: interleaved float samples in [-1, 1].
struct DecodedCue {
    std::vector<float> samples;
    int rate = 0;
    int channels = 0;
};

// Decodes a cue file with libsndfile: WAV in any of its common encodings
// (8, 16, 24 and 32-bit PCM, 32 and 64-bit float, IMA and MS ADPCM, u-law,
// A-law) at any rate, and the other formats libsndfile reads. The path is
// taken as it is (no letter-case lookup). Null when the file is missing,
// is not a regular file, cannot be decoded, or holds no sound; never throws.
std::unique_ptr<DecodedCue> DecodeCue(const std::string& path);

// The same for a sound module's backend, which hands cues over as opaque
// handles: a DecodedCue to free with ReleaseCueHandle, or null.
void* DecodeCueHandle(const char* path);
void ReleaseCueHandle(void* cue);

}  // namespace verakel
