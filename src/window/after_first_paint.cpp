#include "after_first_paint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace verakel {

AfterFirstPaint::AfterFirstPaint(QWidget* widget, std::function<void()> action)
    : action_(std::move(action)) {
    widget->installEventFilter(this);
}

bool AfterFirstPaint::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // After the paint has reached the screen, not in the middle of it.
        QTimer::singleShot(0, this, [this] { action_(); });
    }
    return false;
}

}  // namespace verakel
