/*
 * Holds the window's design as a fixed table of twenty controls: each row gives a control's name,
 * kind, accessible name, twip position and size, initial text, font, colours and alignment.
 * Colours follow the header's 0x00BBGGRR order, so 0x0000FF is red and 0xFF0000 is blue.
 * ControlNamed finds a row by design name, and PicturePanelSize turns the Picture1 row into the
 * pixel size the quiz pictures are fitted to.
 */
#include "control_table.h"

#include <stdexcept>
#include <string>

namespace verakel {

namespace {

// Fonts shared by several rows. Single rows spell their own font inline.
constexpr FontSpec kButtonFont{"Verdana", 8.25, true};
constexpr FontSpec kBoxFont{"Verdana", 9.75, false};
constexpr FontSpec kCaptionFont{"Verdana", 12, true};
// Short names so that each row of the table below fits on one line.
constexpr auto Left = TextAlign::Left;
constexpr auto Centre = TextAlign::Centre;

}  // namespace

constexpr auto Picture = ControlKind::Picture;
constexpr auto Button = ControlKind::Button;
constexpr auto Box = ControlKind::TextBox;

// clang-format off
const std::array<ControlSpec, 20> kControls = {{
    // name and kind      accessible name    left   top  width height text         font            background                foreground               align
    {"Picture1",  Picture, "Picture",          120,  120, 3615, 2775, "",           {"MS Sans Serif", 8.25, false}, kSystemButtonFace, kSystemButtonText,   Left},
    {"Command1",  Button,  "A",                120, 4320, 1215,  375, "A",          kButtonFont,    0xFFFFFF,                 kSystemButtonText,       Centre},
    {"Command2",  Button,  "B",               1560, 4320, 1215,  375, "B",          kButtonFont,    0xC0C0FF,                 kSystemButtonText,       Centre},
    {"Command3",  Button,  "C",               3000, 4320, 1215,  375, "C",          kButtonFont,    0x8080FF,                 kSystemButtonText,       Centre},
    {"Command4",  Button,  "D",               4440, 4320, 1215,  375, "D",          kButtonFont,    0x0000FF,                 kSystemButtonText,       Centre},
    {"Text1",     Box,     "Question",         120, 3000, 5535,  375, "Question...", kBoxFont,      0xFFFF00,                 0xC000C0,                Left},
    {"Text2",     Box,     "Answer",           120, 3480, 4095,  375, "Answer...",  kBoxFont,       0x00FFFF,                 kSystemWindowText,       Left},
    {"Command5",  Button,  "NEXT",            4320, 3480, 1335,  375, "NEXT",       kButtonFont,    0x00FF00,                 kSystemButtonText,       Centre},
    {"Text3",     Box,     "Score",           3840,  120, 1815,  375, "Score = 100", {"Verdana", 9.75, true}, 0x80C0FF,       kSystemWindowText,       Centre},
    {"Text4",     Box,     "Question number", 3840, 2040, 1815,  375, "Question 1/100", {"Impact", 9.75, false}, 0xFF00FF,    kSystemWindowBackground, Centre},
    {"Text5",     Box,     "Letter A",        3840,  600,  255,  375, "A",          kCaptionFont,   kWindowBackground,        0xFFFFFF,                Centre},
    {"Text6",     Box,     "Letter B",        3840,  960,  255,  375, "B",          kCaptionFont,   kWindowBackground,        0xFFFFFF,                Centre},
    {"Text7",     Box,     "Letter C",        3840, 1320,  255,  375, "C",          kCaptionFont,   kWindowBackground,        0xFFFFFF,                Centre},
    {"Text8",     Box,     "Letter D",        3840, 1680,  255,  375, "D",          kCaptionFont,   kWindowBackground,        0xFFFFFF,                Centre},
    {"Text9",     Box,     "Banner",           120, 3960, 5535,  270, "---------- Make Your Selection ----------", kCaptionFont, kWindowBackground, 0xFFFFFF, Centre},
    {"Command6",  Button,  "RESTART",         3960, 2520, 1575,  375, "RESTART",    kButtonFont,    0x00FFFF,                 kSystemButtonText,       Centre},
    {"Text10",    Box,     "Choice A",        4080,  495, 1575,  360, "",           kBoxFont,       0xFFFFFF,                 0x004000,                Left},
    {"Text11",    Box,     "Choice B",        4080,  840, 1575,  360, "",           kBoxFont,       0xC0C0FF,                 0x004000,                Left},
    {"Text12",    Box,     "Choice C",        4080, 1200, 1575,  360, "",           kBoxFont,       0x8080FF,                 0x00FF00,                Left},
    {"Text13",    Box,     "Choice D",        4080, 1560, 1575,  360, "",           kBoxFont,       0x0000FF,                 0x00FF00,                Left},
}};
// clang-format on

const ControlSpec& ControlNamed(std::string_view name) {
    // A linear scan over the twenty rows. The design names in the table are all distinct, so the
    // first match is the only one.
    for (const ControlSpec& control : kControls) {
        if (name == control.name) {
            return control;
        }
    }
    // An unknown name throws, not returning an empty row, because callers get a reference.
    throw std::out_of_range("no control named " + std::string(name));
}

PanelSize PicturePanelSize() {
    const ControlSpec& panel = ControlNamed("Picture1");
    // Integer division truncates, though both sizes are whole pixels here: 3615 / 15 = 241 and
    // 2775 / 15 = 185.
    return {panel.width / kTwipsPerPixel, panel.height / kTwipsPerPixel};
}

}  // namespace verakel
