#pragma once

#include <QLineEdit>

#include "control_table.h"

namespace verakel {

// A text box of the window as designed: read-only, but focusable so that a
// screen reader can reach it. It shows a text from its beginning, cut off at
// its right edge; a text that is cut off shows whole as a tooltip.
class DesignTextBox : public QLineEdit {
  public:
    DesignTextBox(const ControlSpec& design, const QPalette& base, QWidget* parent);

    // Replaces the whole text.
    void SetWholeText(const QString& text);

    // The width in pixels that text has in the box.
    int TextRoom() const;
    bool Fits(const QString& text) const;
    // How many UTF-16 units at the start of text show whole.
    qsizetype VisibleLength(const QString& text) const;
};

}  // namespace verakel
