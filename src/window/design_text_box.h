#pragma once

#include <QLineEdit>

#include "control_table.h"
#include "text_fit.h"

namespace verakel {

// A text box of the window as designed: read-only, but focusable so that a
// screen reader can reach it. It shows a text from its beginning, cut off at
// its right edge; a text that is cut off shows whole as a tooltip.
class DesignTextBox : public QLineEdit {
  public:
    DesignTextBox(const ControlSpec& design, const QPalette& base, QWidget* parent);

    // Replaces the whole text.
    void SetWholeText(const QString& text);

    // The width in pixels that text has in the box, as the style lays it
    // out (the measure below computes the same from the design).
    int TextRoom() const;
    // How much of a text the box shows.
    const TextFit& Measure() const { return fit_; }

  private:
    TextFit fit_;
};

}  // namespace verakel
