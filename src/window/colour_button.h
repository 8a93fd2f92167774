#pragma once

#include <QColor>
#include <QPushButton>

namespace verakel {

// A push button filled with its own colour, as designed, whatever the
// desktop's style: a thin dark border, a darker fill while pressed, a heavy
// border while it has the focus, and a grey caption while disabled. Painted
// here rather than by a style sheet, which cost several milliseconds of
// start-up for six buttons.
class ColourButton : public QPushButton {
  public:
    ColourButton(const QString& caption, const QColor& fill, const QColor& captionColour,
                 QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_;
    QColor caption_;
};

}  // namespace verakel
