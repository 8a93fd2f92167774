#pragma once

#include <QImage>
#include <string>
#include <string_view>

namespace verakel {

class QuizFolder;

// Reads a picture file as the game shows it (letter case of the name aside;
// the first frame of an animated GIF). Raises QuizError: FileNotFound (53)
// when there is no such file, PathFileAccessError (75) when it cannot be
// read, InvalidPicture (481) when it is not a picture.
// When complete is given, it tells whether the file holds the whole picture:
// a GIF, PNG or JPEG file cut short can still give an image, with part of it
// missing or garbled.
QImage ReadPicture(const std::string& path, bool* complete = nullptr);
// The same for a path within a quiz (QuizFolder::PathOf), read where it
// lies, a quiz file's member too.
QImage ReadPicture(const QuizFolder& quiz, const std::string& path, bool* complete = nullptr);

// The same for a picture's bytes in memory (from a quiz file, or the
// maker's grid); the name is the one an error names.
QImage PictureFromBytes(std::string_view bytes, const std::string& name, bool* complete = nullptr);

}  // namespace verakel
