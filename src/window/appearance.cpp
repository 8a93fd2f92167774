/*
 * Converts design colours to Qt colours and builds the palettes the window paints with. ToQColor
 * maps four system colour values onto palette roles and decodes any other value as red, green and
 * blue bytes. DesignedPalette builds one complete palette from the named style, once. SetColours
 * overrides a widget's background and text roles in the active, inactive and disabled groups.
 */
#include "appearance.h"

#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <memory>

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
            // The low byte is red, the next green, the next blue: 0x0000FF gives QColor(255, 0,
            // 0), and 0xFF0000 gives QColor(0, 0, 255).
            return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                          static_cast<int>((value >> 16) & 0xFF));
    }
}

QPalette DesignedPalette() {
    // Built on the first call and kept; every later call returns this same palette.
    static const QPalette designed = [] {
        const std::unique_ptr<QStyle> style(QStyleFactory::create(QString::fromLatin1(kStyleName)));
        // If the style cannot be created, a default-constructed QPalette stands in as the source.
        const QPalette standard = style != nullptr ? style->standardPalette() : QPalette();
        // Set one by one, each role counts as the window's own and is
        // never taken from the application's palette.
        QPalette palette;
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            for (int role = 0; role < QPalette::NColorRoles; ++role) {
                const auto g = static_cast<QPalette::ColorGroup>(group);
                const auto r = static_cast<QPalette::ColorRole>(role);
                palette.setBrush(g, r, standard.brush(g, r));
            }
        }
        return palette;
    }();
    return designed;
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
