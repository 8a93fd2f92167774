#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>

class QWidget;

#include "control_table.h"

namespace verakel {

// A design colour as a Qt colour; desktop colours come from the palette.
QColor ToQColor(ColourValue value, const QPalette& palette);

// The font that stands in for a design font. Verdana and Impact are not on
// Linux desktops, and fontconfig's own guess for Impact can be a symbol
// font, so the substitutes are chosen here: DejaVu Sans for Verdana (and
// MS Sans Serif), a condensed bold face for Impact. Sizes are set in pixels
// at 96 dots per inch so that text keeps its place in the twip layout.
QFont FontFor(const FontSpec& design);

// Gives a widget its background and text colour in every state.
void SetColours(QWidget* widget, const QColor& background, const QColor& text);

// The widget style the window is drawn and measured in, whatever the desktop's.
inline constexpr const char* kStyleName = "Fusion";

// Twips to Qt logical pixels.
constexpr int ToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

}  // namespace verakel
