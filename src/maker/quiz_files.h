#pragma once

#include <QCoreApplication>
#include <QString>
#include <string>

#include "maker_context.h"

namespace verakel {

// The part of the maker that keeps the quiz on disk: opening a quiz
// folder, its data.txt or a quiz file, making one from the template,
// saving (never over what another program changed meanwhile), saving a
// copy elsewhere, taking in what changed on disk, and sharing the quiz
// with pupils as a quiz file once the checker has looked at it.
class QuizFiles {
    Q_DECLARE_TR_FUNCTIONS(verakel::MakerWindow)

  public:
    QuizFiles(MakerContext& context, std::string templateFolder)
        : context_(context), templateFolder_(std::move(templateFolder)) {}

    // Opens a quiz folder (or its data.txt), or a quiz file; false, after
    // saying why, when it cannot.
    bool OpenQuiz(const QString& given);
    // Makes a new quiz from the template in folder and opens it.
    bool NewQuiz(const QString& folder);
    bool Save();
    bool SaveCopy(const QString& folder);
    // Asks for the copy's place, then saves it there.
    bool ChooseCopyFolder();
    bool ShareWithPupils(const QString& file = {});
    bool TakeInDiskChanges();
    // Whether what is unsaved may go: saved first, discarded, or not
    // (cancel), as the teacher says.
    bool AskToSave();

  private:
    QuizDocument* Document() const { return context_.Document(); }
    // What to do about a quiz changed on disk, asked when a save finds it.
    bool DecideAboutDiskChanges(const QString& why);

    MakerContext& context_;
    std::string templateFolder_;
    // The most findings a message lists.
    static constexpr int kMostListed = 8;
};

}  // namespace verakel
