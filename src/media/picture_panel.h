#pragma once

#include <QPixmap>
#include <QWidget>
#include <string>

namespace verakel {

class QuizFolder;

// The picture panel: draws its picture at the picture's own size from the
// top-left corner, cut off at the panel's edges. Pictures are read anew on
// every Show; the first frame of an animated GIF is shown.
class PicturePanel : public QWidget {
  public:
    explicit PicturePanel(QWidget* parent = nullptr);

    // Replaces the picture with the quiz's file at path, read by
    // ReadPicture, whose errors it raises. On any error the old picture
    // stays.
    void Show(const QuizFolder& quiz, const std::string& path);
    // Shows a picture already read (the quiz maker's preview of a picture
    // not yet saved), or none.
    void ShowImage(const QImage& image);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

}  // namespace verakel
