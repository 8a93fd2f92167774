#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "import_review.h"
#include "maker_context.h"
#include "quiz_files.h"

namespace verakel {

// The part of the maker that reaches other programs: plays the quiz in the
// game, imports a quiz of another format or a written test (shown in a
// review first, into the open quiz, in its place, or a new quiz), and
// exports one.
class QuizTransfers {
    Q_DECLARE_TR_FUNCTIONS(verakel::MakerWindow)

  public:
    // game: the game's program; review: decides on an import's review
    // instead of the teacher when set (tests).
    QuizTransfers(MakerContext& context, QuizFiles& files, std::string templateFolder,
                  std::string game, const std::function<bool(ImportReview&)>& review)
        : context_(context),
          files_(files),
          templateFolder_(std::move(templateFolder)),
          game_(std::move(game)),
          review_(review) {}

    // A spreadsheet, Moodle, GIFT or Aiken file or a written test, which
    // is imported rather than opened.
    static bool Importable(const QString& path);
    // Imports such a file (the teacher names the new quiz's folder when
    // none is open); opens any other as a quiz.
    void OpenOrImport(const QString& path);
    // Asks for a file to import, then imports it.
    void ImportFile();
    // Reads a quiz of another format or a written test, shows what it
    // found, and takes what the teacher ticks. False when nothing came in.
    bool Import(const QString& source, const QString& newFolder);
    void ExportFile();
    void Play();

  private:
    void ImportGiven(const QString& source);
    // The questions an import review took, into the open quiz, in place of
    // its questions, or into a new quiz (in newFolder when none is open).
    bool TakeImported(const QString& source, std::vector<MakerQuestion> taken,
                      ImportReview::Destination where, QString newFolder);

    MakerContext& context_;
    QuizFiles& files_;
    std::string templateFolder_;
    std::string game_;
    const std::function<bool(ImportReview&)>& review_;
};

}  // namespace verakel
