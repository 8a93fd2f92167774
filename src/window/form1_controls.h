#pragma once

#include <string_view>
#include <variant>

namespace verakel {

class ColourButton;
class DesignTextBox;
class PicturePanel;

// The window's controls, one typed pointer each under its design name: a
// widget for each row of the design table (control_table.h), of its kind.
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

// The slot of the control with this design name; the name must be one of
// the table's.
ControlSlot SlotNamed(std::string_view name);

}  // namespace verakel
