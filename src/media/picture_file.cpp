#include "picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "quiz_error.h"
#include "quiz_folder.h"

namespace verakel {

namespace {

// Whether the file ends as its format says a whole picture ends.
bool EndsWhole(std::string_view bytes) {
    if (bytes.substr(0, 4) == "GIF8") {
        // The trailer byte, perhaps followed by padding.
        const std::size_t last = bytes.find_last_not_of('\0');
        return last != std::string_view::npos && bytes[last] == '\x3B';
    }
    if (bytes.substr(0, 8) == "\x89PNG\r\n\x1A\n") {
        return bytes.size() >= 12 && bytes.substr(bytes.size() - 8, 4) == "IEND";
    }
    if (bytes.substr(0, 2) == "\xFF\xD8") {
        return bytes.find("\xFF\xD9", bytes.size() < 16 ? 0 : bytes.size() - 16) !=
               std::string_view::npos;
    }
    return true;
}

}  // namespace

QImage ReadPicture(const std::string& path, bool* complete) {
    const QuizFile file = ReadQuizFile(path);
    if (complete != nullptr) {
        *complete = EndsWhole(file.bytes);
    }
    QByteArray bytes =
        QByteArray::fromRawData(file.bytes.data(), static_cast<qsizetype>(file.bytes.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The content decides the format, not the name: a PNG named .gif shows.
    // Naming GIF when the bytes say so spares loading every image plugin to
    // ask each whether it can read them.
    QImageReader reader(&buffer,
                        bytes.startsWith("GIF8") ? QByteArrayLiteral("gif") : QByteArray());
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull()) {
        throw QuizError(ErrorCode::InvalidPicture, file.path, 0,
                        reader.errorString().toStdString());
    }
    return image;
}

}  // namespace verakel
