#pragma once

#include <QImage>
#include <QLabel>
#include <map>
#include <optional>

#include "folder_save.h"
#include "form1.h"
#include "outlets.h"
#include "quiz_document.h"

namespace verakel {

// A question as a pupil will see it: the game's own flow runs on the quiz
// as it is being edited (its texts as the file will hold them, its
// pictures as they are in the maker) and writes into a Form1 that is a
// picture of the game, not a game. What the flow does with a missing or
// unreadable picture, the preview does too. Also the points a wrong answer
// costs.
class QuizPreview : public Outlets {
  public:
    QuizPreview(Form1& form, QLabel& penalty) : form_(form), penalty_(penalty) {}

    // The quiz at question row (0-based) as NEXT shows it, or as it starts
    // when row names no question.
    void Show(const QuizDocument& document, int row);

    void SetText(TextBox box, const std::string& text) override { form_.SetText(box, text); }
    void SetAnswerBoxStyle(const AnswerBoxStyle& style) override { form_.SetAnswerBoxStyle(style); }
    void SetNextEnabled(bool enabled) override { form_.SetNextEnabled(enabled); }
    void ShowPicture(const std::string& path) override;
    void PlayCue(std::string_view) override {}

  private:
    Form1& form_;
    QLabel& penalty_;
    const QuizDocument* document_ = nullptr;
    struct FixedPicture {
        std::optional<FileStamp> stamp;
        QImage image;
    };
    std::map<std::string, FixedPicture> fixedPictures_;
};

}  // namespace verakel
