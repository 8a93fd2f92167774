#include "design_text_box.h"

#include <QStyle>
#include <QStyleOptionFrame>

#include "appearance.h"
#include "question_bank.h"

namespace verakel {

namespace {

// The most of a text that the box and its tooltip are given: what the flow
// hands over, and its "…".
constexpr qsizetype kLongestText = QuestionBank::kMostShownCharacters + 1;

}  // namespace

DesignTextBox::DesignTextBox(const ControlSpec& design, const QPalette& base, QWidget* parent)
    : QLineEdit(QString::fromUtf8(design.text), parent), fit_(design) {
    setReadOnly(true);
    setFocusPolicy(Qt::StrongFocus);
    // Boxes on the window's own blue are captions: no frame.
    setFrame(HasFrame(design));
    setTextMargins(0, 0, 0, 0);
    setAlignment((design.align == TextAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft) |
                 Qt::AlignVCenter);
    SetColours(this, ToQColor(design.background, base), ToQColor(design.foreground, base));
    setCursorPosition(0);
}

void DesignTextBox::SetWholeText(const QString& text) {
    // No box shows a thousand characters: a longer text is cut there, for
    // the box and its tooltip alike, so that no text costs more than that
    // to lay out. (The flow already hands over no more.)
    const QString shown =
        text.size() <= kLongestText ? text : text.left(kLongestText) + QChar(0x2026);
    setText(shown);
    setCursorPosition(0);  // long texts show their beginning
    setToolTip(fit_.Fits(shown) ? QString() : shown);
}

int DesignTextBox::TextRoom() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
    // A letter that loses less than a pixel at the edge still reads whole.
    return contents.width() - TextFit::kLineEditMargin + 1;
}

}  // namespace verakel
