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

constexpr int kPaletteSize = 256;
constexpr int kBitsPerPixel = 8;
// Pictures larger than this are not decoded at all.
constexpr int kMostPixels = 40'000'000;

int Append(GifFileType* file, const GifByteType* bytes, int length) {
    static_cast<std::string*>(file->UserData)
        ->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    return length;
}

}  // namespace

GifResult PictureAsGif(std::string_view pictureBytes) {
    const auto [panelWidth, panelHeight] = PicturePanelSize();
    QByteArray bytes(pictureBytes.data(), static_cast<qsizetype>(pictureBytes.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);  // a phone photo stands as it was taken
    const QSize size = reader.size();
    if (size.isValid() && static_cast<long long>(size.width()) * size.height() > kMostPixels) {
        return {{}, Tr("Converter", "the picture is too large to convert"), 0, 0};
    }
    QImage image = reader.read();
    if (image.isNull()) {
        return {{},
                Fill(Tr("Converter", "it is not a picture that can be read (%1)"),
                     {reader.errorString().toStdString()}),
                0,
                0};
    }
    if (image.width() > panelWidth || image.height() > panelHeight) {
        image =
            image.scaled(panelWidth, panelHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // Transparent parts on white, as the panel's own background may differ.
    QImage flat(image.size(), QImage::Format_RGB888);
    flat.fill(Qt::white);
    {
        QImage source = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < source.height(); ++y) {
            const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
            uchar* out = flat.scanLine(y);
            for (int x = 0; x < source.width(); ++x) {
                const int alpha = qAlpha(in[x]);
                out[3 * x] = static_cast<uchar>((qRed(in[x]) * alpha + 255 * (255 - alpha)) / 255);
                out[3 * x + 1] =
                    static_cast<uchar>((qGreen(in[x]) * alpha + 255 * (255 - alpha)) / 255);
                out[3 * x + 2] =
                    static_cast<uchar>((qBlue(in[x]) * alpha + 255 * (255 - alpha)) / 255);
            }
        }
    }
    const auto width = static_cast<unsigned>(flat.width());
    const auto height = static_cast<unsigned>(flat.height());
    const std::size_t pixels = static_cast<std::size_t>(width) * height;
    std::vector<GifByteType> red(pixels), green(pixels), blue(pixels), indexed(pixels);
    for (unsigned y = 0; y < height; ++y) {
        const uchar* line = flat.constScanLine(static_cast<int>(y));
        for (unsigned x = 0; x < width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * width + x;
            red[at] = line[3 * x];
            green[at] = line[3 * x + 1];
            blue[at] = line[3 * x + 2];
        }
    }
    int colours = kPaletteSize;
    const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject*)> palette(
        GifMakeMapObject(kPaletteSize, nullptr), GifFreeMapObject);
    if (!palette || GifQuantizeBuffer(width, height, &colours, red.data(), green.data(),
                                      blue.data(), indexed.data(), palette->Colors) != GIF_OK) {
        return {{}, Tr("Converter", "its colours could not be reduced to a palette"), 0, 0};
    }
    GifResult result;
    int error = 0;
    GifFileType* file = EGifOpen(&result.gif, Append, &error);
    if (file == nullptr) {
        return {{},
                Fill(Tr("Converter", "the GIF could not be written (%1)"), {GifErrorString(error)}),
                0,
                0};
    }
    bool written = EGifPutScreenDesc(file, static_cast<int>(width), static_cast<int>(height),
                                     kBitsPerPixel, 0, palette.get()) == GIF_OK &&
                   EGifPutImageDesc(file, 0, 0, static_cast<int>(width), static_cast<int>(height),
                                    false, nullptr) == GIF_OK;
    for (unsigned y = 0; written && y < height; ++y) {
        written = EGifPutLine(file, indexed.data() + static_cast<std::size_t>(y) * width,
                              static_cast<int>(width)) == GIF_OK;
    }
    written = EGifCloseFile(file, &error) == GIF_OK && written;
    if (!written) {
        return {{},
                Fill(Tr("Converter", "the GIF could not be written (%1)"), {GifErrorString(error)}),
                0,
                0};
    }
    result.width = static_cast<int>(width);
    result.height = static_cast<int>(height);
    result.partial = !PictureEndsWhole(pictureBytes);
    return result;
}

}  // namespace verakel
