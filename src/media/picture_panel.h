#pragma once

#include <QPixmap>
#include <QWidget>
#include <string>

namespace verakel {

// The picture panel: draws its picture at the picture's own size from the
// top-left corner, cut off at the panel's edges. Pictures are read anew on
// every Show; the first frame of an animated GIF is shown.
class PicturePanel : public QWidget {
  public:
    explicit PicturePanel(QWidget* parent = nullptr);

    // Replaces the picture with the file at path, read by ReadPicture, whose
    // errors it raises. On any error the old picture stays.
    void Show(const std::string& path);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
};

}  // namespace verakel
