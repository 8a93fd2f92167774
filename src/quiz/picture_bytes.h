#pragma once

#include <string_view>

namespace verakel {

// Whether a picture file ends as its format says a whole picture ends: a
// GIF with its trailer, a PNG with its IEND chunk, a JPEG with its end
// marker. A file cut short in a copy or a download still decodes, with
// part of the picture missing or garbled; this tells. Files of other
// formats count as whole.
bool PictureEndsWhole(std::string_view bytes);

}  // namespace verakel
