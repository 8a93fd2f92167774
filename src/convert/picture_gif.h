#pragma once

#include <string>
#include <string_view>

namespace verakel {

// Any picture that Qt reads (JPEG, PNG, BMP, WebP, GIF, ...) as the GIF a
// quiz shows: a photo's EXIF orientation applied, scaled down to fit the
// picture panel (PicturePanelSize) keeping its aspect (a smaller picture keeps its size), its
// colours reduced to a 256-colour palette by giflib. Needs a
// QGuiApplication only for formats that Qt's plugins read.
struct GifResult {
    std::string gif;    // the GIF file's bytes; empty on failure
    std::string error;  // why, on failure
    int width = 0;
    int height = 0;
    bool partial = false;  // the file ends before its picture: only its top part shows
};

GifResult PictureAsGif(std::string_view pictureBytes);

}  // namespace verakel
