#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "quiz_check.h"
#include "quiz_document.h"

namespace verakel {

// The checker's look at the quiz as the grid holds it, not as it was last
// saved: data.txt as the next save writes it, each question's picture and
// each replaced picture or cue from the grid, every other file from the
// folder. What pictures hold is remembered by their bytes, which never
// change, so that a recheck after an edit decodes only new ones. New
// pictures are decoded off the window's thread: until they are, the look
// says nothing of them, and once they are, `judged` is called on the
// thread of `context` (the window), to look again. Needs a
// QGuiApplication.
class GridChecker {
  public:
    GridChecker(QObject* context, std::function<void()> judged)
        : context_(context), judged_(std::move(judged)) {}

    QuizReport Check(const QuizDocument& document);
    // Whether pictures are being decoded for the next look.
    bool Judging() const { return !pending_.empty(); }

  private:
    using Bytes = std::shared_ptr<const std::string>;
    using Judged = std::vector<std::pair<Bytes, PictureInfo>>;

    PictureInfo PictureOf(const Bytes& bytes, const std::string& name);
    // Decodes the pictures asked for since the last time, on a worker.
    void JudgeAsked();
    void Take(const Judged& judged);

    QObject* context_;
    std::function<void()> judged_;
    std::map<const std::string*, std::pair<Bytes, PictureInfo>> pictures_;
    std::map<const std::string*, std::pair<Bytes, std::string>> pending_;  // with their names
    std::vector<const std::string*> asked_;  // pending, not yet handed to a worker
};

}  // namespace verakel
