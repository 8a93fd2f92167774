#pragma once

#include <QFont>
#include <QString>
#include <string_view>

#include "control_table.h"

namespace verakel {

// How much of a text a box of the window shows, from the box's row of the
// control table alone: its design font, and the room its design width
// leaves for text as the window's style draws a read-only line edit. The
// window, the checker and the quiz maker all measure with it; it needs Qt
// Gui (a QGuiApplication for the fonts), never a widget.
class TextFit {
  public:
    // The line edit starts its text this many pixels inside its contents,
    // and clips it at the contents' right edge.
    static constexpr int kLineEditMargin = 2;

    explicit TextFit(const ControlSpec& box);

    // The width in pixels that text has in the box.
    int Room() const { return room_; }
    bool Fits(const QString& text) const;
    // How many UTF-16 units at the start of text show whole.
    qsizetype VisibleLength(const QString& text) const;
    // How many leading bytes of a UTF-8 text show whole, never ending inside
    // a character (all of them when it fits).
    std::size_t VisibleBytes(std::string_view utf8) const;

  private:
    QFont font_;
    int room_;
};

// Whether a box is drawn with a frame: all but the captions on the
// window's own blue.
bool HasFrame(const ControlSpec& box);

}  // namespace verakel
