#include "text_fit.h"

#include <QFontMetricsF>
#include <algorithm>

#include "design_font.h"

namespace verakel {

namespace {

// The line edit's frame in the window's style, where a box has one.
constexpr int kFrameWidth = 1;

// Where the ink of a text ends: its advance less the last letter's room to
// its right (a full stop's ink ends well before its advance does).
qreal InkWidth(const QFontMetricsF& metrics, const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    return metrics.horizontalAdvance(text) - std::max<qreal>(0, metrics.rightBearing(text.back()));
}

}  // namespace

bool HasFrame(const ControlSpec& box) {
    return box.background != kWindowBackground;
}

TextFit::TextFit(const ControlSpec& box)
    : font_(FontFor(box.font)),
      // A letter that loses less than a pixel at the edge still reads whole.
      room_(ToPixels(box.width) - (HasFrame(box) ? 2 * kFrameWidth : 0) - kLineEditMargin + 1) {}

bool TextFit::Fits(const QString& text) const {
    return InkWidth(QFontMetricsF(font_), text) <= room_;
}

qsizetype TextFit::VisibleLength(const QString& text) const {
    const QFontMetricsF metrics(font_);
    if (InkWidth(metrics, text) <= room_) {
        return text.size();
    }
    // The longest beginning that fits, never ending inside a surrogate pair.
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        qsizetype middle = fits + (tooLong - fits) / 2;
        if (text.at(middle - 1).isHighSurrogate()) {
            --middle;
            if (middle <= fits) {
                break;
            }
        }
        if (InkWidth(metrics, text.left(middle)) <= room_) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    return fits;
}

std::size_t TextFit::VisibleBytes(std::string_view utf8) const {
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    const qsizetype visible = VisibleLength(text);
    if (visible == text.size()) {
        return utf8.size();
    }
    return std::min(static_cast<std::size_t>(text.left(visible).toUtf8().size()), utf8.size());
}

}  // namespace verakel
