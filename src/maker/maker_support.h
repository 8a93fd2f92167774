#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QString>
#include <string>

#include "utf8_text.h"

namespace verakel {

// Small conversions the maker's pieces share.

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
        "verakel::MakerWindow",
        "Pictures (*.jpg *.jpeg *.png *.bmp *.webp *.gif *.JPG *.JPEG *.PNG *.BMP *.WEBP *.GIF)");
}

// The file dialogs' filter for quiz files.
inline QString QuizFileFilter() {
    return QCoreApplication::translate("verakel::MakerWindow", "Quiz files (*.verakel *.VERAKEL)");
}

}  // namespace verakel
