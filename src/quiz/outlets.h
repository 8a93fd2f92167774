#pragma once

#include <string>
#include <string_view>

#include "game_rules.h"

namespace verakel {

// The text boxes the game writes into.
enum class TextBox {
    Text1,   // question
    Text2,   // answer box: placeholder or result line
    Text3,   // score line
    Text4,   // counter line
    Text10,  // choice A
    Text11,  // choice B
    Text12,  // choice C
    Text13,  // choice D
};

// The design name of a box ("Text1" ...).
const char* TextBoxName(TextBox box);

// Everything the game needs of the window, the picture panel and the
// speaker. The window and media implement it; tests record it.
class Outlets {
  public:
    virtual ~Outlets() = default;

    // Replaces the whole text of a box; the text is UTF-8.
    virtual void SetText(TextBox box, const std::string& text) = 0;
    // Recolours the answer box (Text2).
    virtual void SetAnswerBoxStyle(const AnswerBoxStyle& style) = 0;
    // Enables or disables NEXT (Command5).
    virtual void SetNextEnabled(bool enabled) = 0;
    // Loads the picture file at path into the panel. Raises FileNotFound (53)
    // when there is no such file and InvalidPicture (481) or
    // PathFileAccessError (75) when it cannot be shown; on any error the
    // panel keeps the picture it showed.
    virtual void ShowPicture(const std::string& path) = 0;
    // Starts a cue by bare file name and returns at once. Never raises: a
    // cue that cannot play is not an error.
    virtual void PlayCue(std::string_view name) = 0;
};

}  // namespace verakel
