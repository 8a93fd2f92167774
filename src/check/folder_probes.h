#pragma once

#include "quiz_check.h"
#include "quiz_folder.h"

namespace verakel {

// The probes that read a quiz folder's files as the game does: the picture
// panel's reader, the cue player's lookup and decoder, and the text measure
// of each box of the window. Needs a QGuiApplication (fonts and pictures).
// The folder must outlive the probes.
QuizProbes GameProbes(const QuizFolder& folder);

// What a look that leaves a picture aside takes it for: one that fills the
// panel exactly, of which the checker says nothing.
PictureInfo PictureLeftAside();

// Checks a quiz folder with those probes, as verakel-check does.
QuizReport CheckQuizFolder(const QuizFolder& folder);

}  // namespace verakel
