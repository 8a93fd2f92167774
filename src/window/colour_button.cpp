/*
 * Paints a push button entirely by hand: its fill, darkened while pressed; a border one pixel
 * wide, or two while it has the focus; and its caption centred, in grey when disabled. The fill
 * and caption colours are fixed at construction.
 */
#include "colour_button.h"

#include <QPainter>

namespace verakel {

namespace {

const QColor kBorder(0x3c, 0x3c, 0x3c);
const QColor kDisabled(0x8a, 0x8a, 0x8a);
// A pressed button's fill, as QColor::darker's percentage.
constexpr int kPressedShade = 120;

}  // namespace

ColourButton::ColourButton(const QString& caption, const QColor& fill, const QColor& captionColour,
                           QWidget* parent)
    : QPushButton(caption, parent), fill_(fill), caption_(captionColour) {
    // Kept out of Qt's default-button handling, which would otherwise let Enter press it.
    setAutoDefault(false);
    setDefault(false);
    // paintEvent covers every pixel, so Qt need not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ColourButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    painter.fillRect(area, isDown() ? fill_.darker(kPressedShade) : fill_);
    const bool enabled = isEnabled();
    const int border = hasFocus() ? 2 : 1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(enabled ? kBorder : kDisabled);
    // The frame as four strips, so that it is exactly `border` pixels wide.
    painter.drawRect(0, 0, area.width(), border);
    painter.drawRect(0, area.height() - border, area.width(), border);
    painter.drawRect(0, 0, border, area.height());
    painter.drawRect(area.width() - border, 0, border, area.height());
    painter.setPen(enabled ? caption_ : kDisabled);
    painter.setFont(font());
    // TextShowMnemonic draws "&" before a letter as an underline on that letter, and "&&" as a
    // single "&".
    painter.drawText(area, Qt::AlignCenter | Qt::TextShowMnemonic, text());
}

}  // namespace verakel
