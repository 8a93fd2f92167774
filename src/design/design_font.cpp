/*
 * Maps a design font to a substitute face and converts its point size to a pixel size.
 */
#include "design_font.h"

#include <QFontDatabase>
#include <QStringList>
#include <cmath>
#include <cstring>

namespace verakel {

namespace {

// The design's sizes are points on a 96 dots-per-inch screen.
constexpr double kDotsPerInch = 96.0;
constexpr double kPointsPerInch = 72.0;

}  // namespace

QFont FontFor(const FontSpec& design) {
    QFont font;
    if (std::strcmp(design.face, "Impact") == 0) {
        // Being static, the family check runs once, on the first Impact request.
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
    // At 96 dpi, 8.25 points gives 11 pixels, 9.75 gives 13 and 12 gives 16.
    font.setPixelSize(static_cast<int>(std::lround(design.points * kDotsPerInch / kPointsPerInch)));
    return font;
}

}  // namespace verakel
