#include "picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "program_files.h"
#include "quiz_error.h"

namespace verakel {

QImage ReadPicture(const std::string& path) {
    const ProgramFile file = ReadProgramFile(path);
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
