#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "cue_player.h"
#include "maker_context.h"
#include "picture_gif.h"

namespace verakel {

// The part of the maker that takes pictures and sounds in: a question's
// picture, the fixed pictures and the cues, each judged at the door (a
// picture that cannot be read refused, one cut short or tiny asked about)
// and a chosen cue played through the game's own cue player.
class QuizPictures {
    Q_DECLARE_TR_FUNCTIONS(verakel::MakerWindow)

  public:
    // game: the game's program, beside which its sound modules lie.
    QuizPictures(MakerContext& context, std::string game)
        : context_(context), game_(std::move(game)) {}

    // Makes the picture file the question's picture at that row.
    bool SetPictureFromFile(int row, const QString& file);
    // Replaces a fixed picture (beg.gif, not.gif, end.gif) or a cue.
    bool ReplaceFixedFile(const std::string& name, const QString& file);
    void PlayCue(const std::string& name, const std::string& bytes);

  private:
    bool AcceptPicture(const GifResult& gif, const QString& file);

    MakerContext& context_;
    std::string game_;
    // A chosen cue plays through the game's own cue player, from a folder
    // of its own.
    std::unique_ptr<QTemporaryDir> cueFolder_;
    std::unique_ptr<CuePlayer> cues_;
};

}  // namespace verakel
