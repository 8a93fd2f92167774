/*
 * Turns picture bytes into a GIF for the quiz. DecodedToFit decodes with Qt, applies the stored
 * orientation, refuses oversized pictures and scales larger ones down to the panel.
 * ChannelsOnWhite flattens transparency onto white into three byte planes. GifQuantizeBuffer
 * derives a 256-colour palette and one index per pixel. WriteGif streams these through giflib into
 * a string via Append. Each failing step returns a GifResult with an empty gif and a reason.
 */
#include "picture_gif.h"

#include <gif_lib.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <memory>
#include <vector>

#include "control_table.h"
#include "picture_bytes.h"
#include "translate.h"

namespace verakel {

namespace {

// 256 colours need exactly 8 bits per pixel, so these two constants must change together.
constexpr int kPaletteSize = 256;
constexpr int kBitsPerPixel = 8;
// Pictures larger than this are not decoded at all.
constexpr int kMostPixels = 40'000'000;

// giflib's output callback. UserData is the std::string passed to EGifOpen, and returning length
// reports every byte as taken.
int Append(GifFileType* file, const GifByteType* bytes, int length) {
    static_cast<std::string*>(file->UserData)
        ->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    return length;
}

// A picture's pixels on white (the panel's own background may differ), as
// the three channels the GIF library reduces to a palette.
struct Channels {
    unsigned width = 0;
    unsigned height = 0;
    std::vector<GifByteType> red, green, blue;
};

// Blends a channel onto white by its alpha. Alpha 255 keeps the value and alpha 0 gives 255. Value
// 0 at alpha 128 gives (0 + 255·127) / 255 = 127.
GifByteType OnWhite(int value, int alpha) {
    return static_cast<GifByteType>((value * alpha + 255 * (255 - alpha)) / 255);
}

Channels ChannelsOnWhite(const QImage& image) {
    // ARGB32 is not premultiplied, so qRed and the other channel functions give the straight
    // colour that OnWhite expects.
    const QImage source = image.convertToFormat(QImage::Format_ARGB32);
    Channels channels;
    channels.width = static_cast<unsigned>(source.width());
    channels.height = static_cast<unsigned>(source.height());
    // The product is computed in size_t. The three planes share this row-major size, indexed as
    // y·width + x.
    const std::size_t pixels = static_cast<std::size_t>(channels.width) * channels.height;
    channels.red.resize(pixels);
    channels.green.resize(pixels);
    channels.blue.resize(pixels);
    for (unsigned y = 0; y < channels.height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(static_cast<int>(y)));
        for (unsigned x = 0; x < channels.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * channels.width + x;
            const int alpha = qAlpha(in[x]);
            channels.red[at] = OnWhite(qRed(in[x]), alpha);
            channels.green[at] = OnWhite(qGreen(in[x]), alpha);
            channels.blue[at] = OnWhite(qBlue(in[x]), alpha);
        }
    }
    return channels;
}

// Carries no GIF and a zero size, so callers test gif.empty().
GifResult Failure(std::string why) {
    return {{}, std::move(why), 0, 0};
}

// The picture's bytes decoded, turned as it was taken and scaled to fit the
// panel; a null image, with why, when it cannot be.
QImage DecodedToFit(std::string_view pictureBytes, std::string& why) {
    const auto [panelWidth, panelHeight] = PicturePanelSize();
    QByteArray bytes(pictureBytes.data(), static_cast<qsizetype>(pictureBytes.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);  // a phone photo stands as it was taken
    // size() reads only the header, so the pixel limit is checked before decoding. When the size
    // is unknown (invalid), the check is passed over. For example, 8000×6000 = 48,000,000 pixels
    // is refused.
    const QSize size = reader.size();
    if (size.isValid() && static_cast<long long>(size.width()) * size.height() > kMostPixels) {
        why = Tr("Converter", "the picture is too large to convert");
        return {};
    }
    QImage image = reader.read();
    if (image.isNull()) {
        why = Fill(Tr("Converter", "it is not a picture that can be read (%1)"),
                   {reader.errorString().toStdString()});
        return {};
    }
    // Only a picture larger than the panel is scaled. A 4000×3000 photo fitted into a 400×400
    // panel becomes 400×300.
    if (image.width() > panelWidth || image.height() > panelHeight) {
        image =
            image.scaled(panelWidth, panelHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image;
}

// The GIF's bytes of a picture reduced to a palette; false, with why, when
// giflib cannot write them.
bool WriteGif(const Channels& channels, std::vector<GifByteType>& indexed,
              const ColorMapObject* palette, std::string& gif, std::string& why) {
    const auto width = static_cast<int>(channels.width);
    const auto height = static_cast<int>(channels.height);
    int error = 0;
    // &gif becomes UserData, so every byte giflib emits is appended to the caller's string.
    GifFileType* file = EGifOpen(&gif, Append, &error);
    if (file == nullptr) {
        why = Fill(Tr("Converter", "the GIF could not be written (%1)"), {GifErrorString(error)});
        return false;
    }
    // The screen descriptor carries the global palette. The image descriptor covers the whole
    // screen with no local palette.
    bool written = EGifPutScreenDesc(file, width, height, kBitsPerPixel, 0, palette) == GIF_OK &&
                   EGifPutImageDesc(file, 0, 0, width, height, false, nullptr) == GIF_OK;
    // One EGifPutLine call per row of indexed pixels; the loop stops at the first failure.
    for (int y = 0; written && y < height; ++y) {
        written = EGifPutLine(file, indexed.data() + static_cast<std::size_t>(y) * channels.width,
                              width) == GIF_OK;
    }
    // EGifCloseFile runs even after a failed write, so the file is always released. Its own result
    // is folded into written, and its error code feeds the message.
    written = EGifCloseFile(file, &error) == GIF_OK && written;
    if (!written) {
        why = Fill(Tr("Converter", "the GIF could not be written (%1)"), {GifErrorString(error)});
    }
    return written;
}

}  // namespace

GifResult PictureAsGif(std::string_view pictureBytes) {
    std::string why;
    const QImage image = DecodedToFit(pictureBytes, why);
    if (image.isNull()) {
        return Failure(why);
    }
    Channels channels = ChannelsOnWhite(image);
    std::vector<GifByteType> indexed(channels.red.size());
    // Passed in as the palette size; giflib sets it to the number of colours it used.
    int colours = kPaletteSize;
    // The unique_ptr frees the palette on every return path, including the failures below.
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> palette(
        GifMakeMapObject(kPaletteSize, nullptr), GifFreeMapObject);
    if (!palette ||
        GifQuantizeBuffer(channels.width, channels.height, &colours, channels.red.data(),
                          channels.green.data(), channels.blue.data(), indexed.data(),
                          palette->Colors) != GIF_OK) {
        return Failure(Tr("Converter", "its colours could not be reduced to a palette"));
    }
    GifResult result;
    if (!WriteGif(channels, indexed, palette.get(), result.gif, why)) {
        return Failure(why);
    }
    result.width = static_cast<int>(channels.width);
    result.height = static_cast<int>(channels.height);
    // Judged from the source bytes: a truncated source still yields a GIF, flagged as partial.
    result.partial = !PictureEndsWhole(pictureBytes);
    return result;
}

}  // namespace verakel
