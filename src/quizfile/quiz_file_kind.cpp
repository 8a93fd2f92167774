/*
 * Tells quiz files apart from other paths: IsQuizFile rules out folders first, then accepts the
 * quiz extension in any letter case, and otherwise reads up to 256 bytes of a regular file and
 * lets StartsAsQuizFile look for a zip whose first member is a stored "mimetype" holding
 * kQuizFileType.
 */
#include "quiz_file_kind.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "ascii_case.h"

namespace verakel {

namespace fs = std::filesystem;

bool StartsAsQuizFile(std::string_view head) {
    // A zip's local header: the name's length at 26, the extra field's at
    // 28, the name at 30, then the stored member's bytes.
    constexpr std::size_t kName = 30;
    const std::string expected = "PK\x03\x04";
    // The name-length field at 26 and 27 is little-endian and must equal the eight letters of
    // "mimetype".
    if (head.size() < kName + kMimetypeMember.size() + kQuizFileType.size() ||
        head.substr(0, 4) != expected ||
        head.substr(kName, kMimetypeMember.size()) != kMimetypeMember ||
        static_cast<unsigned char>(head[26]) != kMimetypeMember.size() || head[27] != 0) {
        return false;
    }
    // Little-endian extra-field length; with none, the type starts at 30 + 8 = 38 and the 26-byte
    // type needs 64 bytes in all.
    const std::size_t extra = static_cast<unsigned char>(head[28]) |
                              static_cast<std::size_t>(static_cast<unsigned char>(head[29])) << 8;
    const std::size_t data = kName + kMimetypeMember.size() + extra;
    return head.size() >= data + kQuizFileType.size() &&
           head.substr(data, kQuizFileType.size()) == kQuizFileType;
}

bool IsQuizFile(std::string_view path) {
    std::error_code error;
    if (fs::is_directory(fs::path(path), error)) {
        return false;
    }
    // A matching extension wins without opening the file.
    if (path.size() > kQuizFileExtension.size() &&
        EqualIgnoringAsciiCase(path.substr(path.size() - kQuizFileExtension.size()),
                               kQuizFileExtension)) {
        return true;
    }
    if (!fs::is_regular_file(fs::path(path), error)) {
        return false;
    }
    // Only 256 bytes are read, so an extra field that pushes the type past them gives false; a
    // shorter file gives gcount below 256.
    std::array<char, 256> head{};
    std::ifstream file{std::string(path), std::ios::binary};
    file.read(head.data(), head.size());
    return StartsAsQuizFile(std::string_view(head.data(), static_cast<std::size_t>(file.gcount())));
}

}  // namespace verakel
