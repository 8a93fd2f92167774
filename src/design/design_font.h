#pragma once

#include <QFont>

#include "control_table.h"

namespace verakel {

// The font that stands in for a design font. Verdana and Impact are not on
// Linux desktops, and fontconfig's own guess for Impact can be a symbol
// font, so the substitutes are chosen here: DejaVu Sans for Verdana (and
// MS Sans Serif), a condensed bold face for Impact. Sizes are set in pixels
// at 96 dots per inch so that text keeps its place in the twip layout.
// Needs a QGuiApplication.
QFont FontFor(const FontSpec& design);

// Twips to Qt logical pixels.
constexpr int ToPixels(int twips) {
    return twips / kTwipsPerPixel;
}

}  // namespace verakel
