/*
 * Checks a picture's last bytes for the ending that its leading signature calls for.
 */
#include "picture_bytes.h"

namespace verakel {

bool PictureEndsWhole(std::string_view bytes) {
    if (bytes.substr(0, 4) == "GIF8") {
        // The trailer byte, perhaps followed by padding.
        const std::size_t last = bytes.find_last_not_of('\0');
        return last != std::string_view::npos && bytes[last] == '\x3B';
    }
    if (bytes.substr(0, 8) == "\x89PNG\r\n\x1A\n") {
        // IEND lies 8 bytes from the end, before the 4-byte checksum; requiring at least 12 bytes
        // keeps that offset in range.
        return bytes.size() >= 12 && bytes.substr(bytes.size() - 8, 4) == "IEND";
    }
    if (bytes.substr(0, 2) == "\xFF\xD8") {
        return bytes.find("\xFF\xD9", bytes.size() < 16 ? 0 : bytes.size() - 16) !=
               std::string_view::npos;
    }
    return true;
}

}  // namespace verakel
