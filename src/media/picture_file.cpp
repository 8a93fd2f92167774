#include "picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "picture_bytes.h"
#include "quiz_error.h"
#include "quiz_folder.h"

namespace verakel {

QImage ReadPicture(const std::string& path, bool* complete) {
    const QuizFile file = ReadQuizFile(path);
    return PictureFromBytes(file.bytes, file.path, complete);
}

QImage ReadPicture(const QuizFolder& quiz, const std::string& path, bool* complete) {
    const QuizFile file = quiz.ReadPath(path);
    return PictureFromBytes(file.bytes, file.path, complete);
}

QImage PictureFromBytes(std::string_view pictureBytes, const std::string& name, bool* complete) {
    if (complete != nullptr) {
        *complete = PictureEndsWhole(pictureBytes);
    }
    QByteArray bytes =
        QByteArray::fromRawData(pictureBytes.data(), static_cast<qsizetype>(pictureBytes.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The content decides the format, not the name: a PNG named .gif shows.
    // Naming GIF when the bytes say so spares loading every image plugin to
    // ask each whether it can read them.
    const bool gif = bytes.startsWith("GIF8");
    QImageReader reader(&buffer, gif ? QByteArrayLiteral("gif") : QByteArray());
    reader.setAutoDetectImageFormat(!gif);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (image.isNull()) {
        throw QuizError(ErrorCode::InvalidPicture, name, 0, reader.errorString().toStdString());
    }
    return image;
}

}  // namespace verakel
