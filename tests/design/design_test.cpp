// The window's design as data: every control inside the client area at
// whole pixels, the picture panel's size, and how much of a text each box
// shows, as the window, the checker and the maker measure it.
#include <gtest/gtest.h>

#include <QString>

#include "control_table.h"
#include "text_fit.h"

namespace verakel {
namespace {

TEST(ControlTable, EveryControlLiesInTheClientAreaAtWholePixels) {
    for (const ControlSpec& control : kControls) {
        SCOPED_TRACE(control.name);
        EXPECT_GE(control.left, 0);
        EXPECT_GE(control.top, 0);
        EXPECT_LE(control.left + control.width, kClientWidthTwips);
        EXPECT_LE(control.top + control.height, kClientHeightTwips);
        EXPECT_EQ(control.left % kTwipsPerPixel, 0);
        EXPECT_EQ(control.width % kTwipsPerPixel, 0);
        EXPECT_EQ(&ControlNamed(control.name), &control);
    }
    const ControlSpec& panel = ControlNamed("Picture1");
    EXPECT_EQ(PicturePanelSize().width, panel.width / kTwipsPerPixel);
    EXPECT_EQ(PicturePanelSize().height, panel.height / kTwipsPerPixel);
}

// A text that is longer than its box shows up to a whole character, and
// one that fits shows whole, in every box the checker measures.
TEST(TextFit, ABoxShowsWholeCharactersOnly) {
    const std::string longText =
        "Welches Tier lebt in der Antarktis und kann nicht fliegen, obwohl es Fl\xC3\xBC"
        "gel hat, und warum schwimmt es so gut? \xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC";
    for (const char* name : {"Text1", "Text2", "Text10", "Text11", "Text12", "Text13"}) {
        SCOPED_TRACE(name);
        const TextFit fit(ControlNamed(name));
        EXPECT_GT(fit.Room(), 0);
        EXPECT_TRUE(fit.Fits(QStringLiteral("Ja")));
        EXPECT_EQ(fit.VisibleBytes("Ja"), 2u);
        EXPECT_FALSE(fit.Fits(QString::fromStdString(longText)));
        const std::size_t visible = fit.VisibleBytes(longText);
        ASSERT_LT(visible, longText.size());
        EXPECT_GT(visible, 0u);
        // Never inside a character: the next byte starts one.
        EXPECT_NE(static_cast<unsigned char>(longText[visible]) & 0xC0, 0x80);
    }
    // The captions on the window's blue have no frame; the boxes do.
    EXPECT_FALSE(HasFrame(ControlNamed("Text5")));
    EXPECT_TRUE(HasFrame(ControlNamed("Text1")));
}

}  // namespace
}  // namespace verakel
