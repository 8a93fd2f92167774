#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

namespace verakel {

class ColourButton;
class DesignTextBox;
class PicturePanel;

// The window's controls, one typed pointer each under its design name.
struct Form1Controls {
    PicturePanel* Picture1 = nullptr;
    ColourButton* Command1 = nullptr;  // answer A
    ColourButton* Command2 = nullptr;  // answer B
    ColourButton* Command3 = nullptr;  // answer C
    ColourButton* Command4 = nullptr;  // answer D
    ColourButton* Command5 = nullptr;  // NEXT
    ColourButton* Command6 = nullptr;  // RESTART
    DesignTextBox* Text1 = nullptr;    // question
    DesignTextBox* Text2 = nullptr;    // answer box
    DesignTextBox* Text3 = nullptr;    // score line
    DesignTextBox* Text4 = nullptr;    // counter line
    DesignTextBox* Text5 = nullptr;    // letters A to D
    DesignTextBox* Text6 = nullptr;
    DesignTextBox* Text7 = nullptr;
    DesignTextBox* Text8 = nullptr;
    DesignTextBox* Text9 = nullptr;   // banner
    DesignTextBox* Text10 = nullptr;  // choices A to D
    DesignTextBox* Text11 = nullptr;
    DesignTextBox* Text12 = nullptr;
    DesignTextBox* Text13 = nullptr;
};

// Where the window keeps a control; the pointer's type is the control's kind.
using ControlSlot = std::variant<PicturePanel * Form1Controls::*, ColourButton * Form1Controls::*,
                                 DesignTextBox * Form1Controls::*>;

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
    ControlSlot slot;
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
