/*
 * Numbers questions from one atomic counter, starting at 1, and compares questions by content, not
 * by number.
 */
#include "quiz_state.h"

#include <atomic>

namespace verakel {

std::uint64_t NewQuestionId() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

bool MakerQuestion::SameAs(const MakerQuestion& other) const {
    const auto samePicture = [](const PictureSource& a, const PictureSource& b) {
        if (a.bytes && b.bytes) {
            return *a.bytes == *b.bytes;
        }
        // Otherwise both must lack bytes and agree on having a kept file; its reason is not
        // compared.
        return !a.bytes && !b.bytes && !a.kept == !b.kept;
    };
    return text == other.text && choices == other.choices && right == other.right &&
           Answer() == other.Answer() && samePicture(picture, other.picture);
}

}  // namespace verakel
