#pragma once

#include <QObject>
#include <functional>

class QWidget;

namespace verakel {

// Runs an action once, as soon as the widget has painted its first frame.
class AfterFirstPaint : public QObject {
  public:
    AfterFirstPaint(QWidget* widget, std::function<void()> action);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void()> action_;
};

}  // namespace verakel
