#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <string>

namespace verakel {

// Small conversions the maker's pieces share.

inline QString Q(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A path as the file system takes it.
inline std::string Local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Where new quizzes go: the Documents folder, or home without one.
inline QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// The file dialogs' filter for pictures a question can take.
inline QString PictureFilter() {
    return QCoreApplication::translate(
        "MakerWindow",
        "Pictures (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.JPG *.JPEG *.PNG *.BMP *.WEBP *.GIF)");
}

}  // namespace verakel
