#include "appearance.h"

#include <QWidget>

namespace verakel {

QColor ToQColor(ColourValue value, const QPalette& palette) {
    switch (value) {
        case kSystemWindowText:
            return palette.color(QPalette::Text);
        case kSystemWindowBackground:
            return palette.color(QPalette::Base);
        case kSystemButtonText:
            return palette.color(QPalette::ButtonText);
        case kSystemButtonFace:
            return palette.color(QPalette::Button);
        default:
            return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                          static_cast<int>((value >> 16) & 0xFF));
    }
}

void SetColours(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette palette = widget->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, background);
        palette.setColor(group, QPalette::Window, background);
        palette.setColor(group, QPalette::Text, text);
    }
    widget->setPalette(palette);
}

}  // namespace verakel
