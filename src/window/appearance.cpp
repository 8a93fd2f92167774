#include "appearance.h"

#include <QFontDatabase>
#include <QWidget>
#include <cmath>
#include <cstring>

namespace verakel {

namespace {

// The design's sizes are points on a 96 dots-per-inch screen.
constexpr double kDotsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;

}  // namespace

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

QFont FontFor(const FontSpec& design) {
    QFont font;
    if (std::strcmp(design.face, "Impact") == 0) {
        static const bool haveRoboto =
            QFontDatabase::families().contains(QStringLiteral("Roboto Condensed"));
        font.setFamilies({haveRoboto ? QStringLiteral("Roboto Condensed")
                                     : QStringLiteral("DejaVu Sans Condensed")});
        font.setBold(true);
    } else {
        font.setFamilies({QStringLiteral("DejaVu Sans")});
        font.setBold(design.bold);
    }
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(static_cast<int>(std::lround(design.points * kDotsPerInch / kPointsPerInch)));
    return font;
}

}  // namespace verakel
