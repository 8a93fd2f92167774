#include "control_table.h"

#include <stdexcept>
#include <string>

namespace verakel {

namespace {

constexpr FontSpec kButtonFont{"Verdana", 8.25, true};
constexpr FontSpec kBoxFont{"Verdana", 9.75, false};
constexpr FontSpec kCaptionFont{"Verdana", 12, true};
constexpr auto Left = TextAlign::Left;
constexpr auto Centre = TextAlign::Centre;

}  // namespace

// A control's design name and the member that holds it, spelled once.
#define CONTROL(member) #member, &Form1Controls::member

// clang-format off
const std::array<ControlSpec, 20> kControls = {{
    // name and slot      accessible name    left   top  width height text         font            background                foreground               align
    {CONTROL(Picture1),   "Picture",          120,  120, 3615, 2775, "",           {"MS Sans Serif", 8.25, false}, kSystemButtonFace, kSystemButtonText,   Left},
    {CONTROL(Command1),   "A",                120, 4320, 1215,  375, "A",          kButtonFont,    0xFFFFFF,                 kSystemButtonText,       Centre},
    {CONTROL(Command2),   "B",               1560, 4320, 1215,  375, "B",          kButtonFont,    0xC0C0FF,                 kSystemButtonText,       Centre},
    {CONTROL(Command3),   "C",               3000, 4320, 1215,  375, "C",          kButtonFont,    0x8080FF,                 kSystemButtonText,       Centre},
    {CONTROL(Command4),   "D",               4440, 4320, 1215,  375, "D",          kButtonFont,    0x0000FF,                 kSystemButtonText,       Centre},
    {CONTROL(Text1),      "Question",         120, 3000, 5535,  375, "Question...", kBoxFont,      0xFFFF00,                 0xC000C0,                Left},
    {CONTROL(Text2),      "Answer",           120, 3480, 4095,  375, "Answer...",  kBoxFont,       0x00FFFF,                 kSystemWindowText,       Left},
    {CONTROL(Command5),   "NEXT",            4320, 3480, 1335,  375, "NEXT",       kButtonFont,    0x00FF00,                 kSystemButtonText,       Centre},
    {CONTROL(Text3),      "Score",           3840,  120, 1815,  375, "Score = 100", {"Verdana", 9.75, true}, 0x80C0FF,       kSystemWindowText,       Centre},
    {CONTROL(Text4),      "Question number", 3840, 2040, 1815,  375, "Question 1/100", {"Impact", 9.75, false}, 0xFF00FF,    kSystemWindowBackground, Centre},
    {CONTROL(Text5),      "Letter A",        3840,  600,  255,  375, "A",          kCaptionFont,   kWindowBackground,        0xFFFFFF,                Centre},
    {CONTROL(Text6),      "Letter B",        3840,  960,  255,  375, "B",          kCaptionFont,   kWindowBackground,        0xFFFFFF,                Centre},
    {CONTROL(Text7),      "Letter C",        3840, 1320,  255,  375, "C",          kCaptionFont,   kWindowBackground,        0xFFFFFF,                Centre},
    {CONTROL(Text8),      "Letter D",        3840, 1680,  255,  375, "D",          kCaptionFont,   kWindowBackground,        0xFFFFFF,                Centre},
    {CONTROL(Text9),      "Banner",           120, 3960, 5535,  270, "---------- Make Your Selection ----------", kCaptionFont, kWindowBackground, 0xFFFFFF, Centre},
    {CONTROL(Command6),   "RESTART",         3960, 2520, 1575,  375, "RESTART",    kButtonFont,    0x00FFFF,                 kSystemButtonText,       Centre},
    {CONTROL(Text10),     "Choice A",        4080,  495, 1575,  360, "",           kBoxFont,       0xFFFFFF,                 0x004000,                Left},
    {CONTROL(Text11),     "Choice B",        4080,  840, 1575,  360, "",           kBoxFont,       0xC0C0FF,                 0x004000,                Left},
    {CONTROL(Text12),     "Choice C",        4080, 1200, 1575,  360, "",           kBoxFont,       0x8080FF,                 0x00FF00,                Left},
    {CONTROL(Text13),     "Choice D",        4080, 1560, 1575,  360, "",           kBoxFont,       0x0000FF,                 0x00FF00,                Left},
}};
// clang-format on

#undef CONTROL

const ControlSpec& ControlNamed(std::string_view name) {
    for (const ControlSpec& control : kControls) {
        if (name == control.name) {
            return control;
        }
    }
    throw std::out_of_range("no control named " + std::string(name));
}

PanelSize PicturePanelSize() {
    const ControlSpec& panel = ControlNamed("Picture1");
    return {panel.width / kTwipsPerPixel, panel.height / kTwipsPerPixel};
}

}  // namespace verakel
