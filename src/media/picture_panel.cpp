/*
 * Shows a picture drawn unscaled from the top-left over the window colour. Show reads and converts
 * before assigning, so a read that throws leaves the old picture.
 */
#include "picture_panel.h"

#include <QPainter>

#include "picture_file.h"

namespace verakel {

PicturePanel::PicturePanel(QWidget* parent) : QWidget(parent) {
    // Safe to skip Qt's erase: paintEvent fills the whole rect itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PicturePanel::Show(const QuizFolder& quiz, const std::string& path) {
    picture_ = QPixmap::fromImage(ReadPicture(quiz, path));
    update();
}

void PicturePanel::ShowImage(const QImage& image) {
    picture_ = QPixmap::fromImage(image);
    update();
}

void PicturePanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));  // where no picture covers it
    // A null pixmap draws nothing, leaving only the fill.
    painter.drawPixmap(0, 0, picture_);
}

}  // namespace verakel
