#pragma once

#include <QColor>
#include <QPalette>

#include "control_table.h"
#include "design_font.h"

class QWidget;

namespace verakel {

// A design colour as a Qt colour; desktop colours come from the palette.
QColor ToQColor(ColourValue value, const QPalette& palette);

// The colours the window was designed in, every role of every group set, so
// that no desktop palette, dark or high-contrast, shows through: the
// window's style's own palette.
QPalette DesignedPalette();

// Gives a widget its background and text colour in every state.
void SetColours(QWidget* widget, const QColor& background, const QColor& text);

// The widget style the window is drawn and measured in, whatever the desktop's.
inline constexpr const char* kStyleName = "Fusion";

}  // namespace verakel
