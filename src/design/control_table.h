#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace verakel {

// What kind of control a row of the table is.
enum class ControlKind { Picture, Button, TextBox };

enum class TextAlign { Left, Centre };

// Colours are 0x00BBGGRR. Values with the high bit set name a colour of the
// desktop's palette instead.
using ColourValue = std::uint32_t;
inline constexpr ColourValue kSystemWindowText = 0x80000008;        // palette Text
inline constexpr ColourValue kSystemWindowBackground = 0x80000005;  // palette Base
inline constexpr ColourValue kSystemButtonText = 0x80000012;        // palette ButtonText
inline constexpr ColourValue kSystemButtonFace = 0x8000000F;        // palette Button

struct FontSpec {
    const char* face;  // as designed; see FontFor() for the faces used here
    double points;
    bool bold;
};

// One control of the window, with its design values. Positions and sizes
// are in twips (15 to a pixel), from the top-left of the client area.
struct ControlSpec {
    const char* name;
    ControlKind kind;
    const char* accessibleName;
    int left, top, width, height;
    const char* text;
    FontSpec font;
    ColourValue background;
    ColourValue foreground;
    TextAlign align;
};

inline constexpr int kTwipsPerPixel = 15;
inline constexpr int kClientWidthTwips = 5760;
inline constexpr int kClientHeightTwips = 4800;
inline constexpr ColourValue kWindowBackground = 0xFF0000;  // blue
inline constexpr const char* kWindowTitle = "Verakel Game - Tolvane";

// The window's twenty controls, in tab order.
extern const std::array<ControlSpec, 20> kControls;

// The row of the control with this design name; the name must be in the table.
const ControlSpec& ControlNamed(std::string_view name);

// The picture panel's size in pixels: what every picture of a quiz is made
// to fit, and what the checker measures pictures against.
struct PanelSize {
    int width;
    int height;
};
PanelSize PicturePanelSize();

}  // namespace verakel
