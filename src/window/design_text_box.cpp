#include "design_text_box.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "appearance.h"

namespace verakel {

namespace {

// QLineEdit starts its text this many pixels inside its contents, and
// clips it at the contents' right edge.
constexpr int kLineEditMargin = 2;

// Where the ink of a text ends: its advance less the last letter's room to
// its right (a full stop's ink ends well before its advance does).
qreal InkWidth(const QFontMetricsF& metrics, const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    return metrics.horizontalAdvance(text) - std::max<qreal>(0, metrics.rightBearing(text.back()));
}

}  // namespace

DesignTextBox::DesignTextBox(const ControlSpec& design, const QPalette& base, QWidget* parent)
    : QLineEdit(QString::fromUtf8(design.text), parent) {
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    // Boxes on the window's own blue are captions: no frame.
    setFrame(design.background != kWindowBackground);
    setTextMargins(0, 0, 0, 0);
    setAlignment((design.align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                 Qt::AlignVCenter);
    SetColours(this, ToQColor(design.background, base), ToQColor(design.foreground, base));
    setCursorPosition(0);
}

void DesignTextBox::SetWholeText(const QString& text) {
    setText(text);
    setCursorPosition(0);  // long texts show their beginning
    setToolTip(Fits(text) ? QString() : text);
}

int DesignTextBox::TextRoom() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    // A letter that loses less than a pixel at the edge still reads whole.
    return contents.width() - kLineEditMargin + 1;
}

bool DesignTextBox::Fits(const QString& text) const {
    return InkWidth(QFontMetricsF(font()), text) <= TextRoom();
}

qsizetype DesignTextBox::VisibleLength(const QString& text) const {
    const QFontMetricsF metrics(font());
    const qreal room = TextRoom();
    if (InkWidth(metrics, text) <= room) {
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
        if (InkWidth(metrics, text.left(middle)) <= room) {
            fits = middle;
        } else {
            tooLong = middle;
        }
    }
    return fits;
}

}  // namespace verakel
