#pragma once

#include <QCoreApplication>
#include <QStringList>

#include "quiz_document.h"

namespace verakel {

// The words the maker says of a merge of the teacher's edits with changes
// on disk, taken in or recovered.
class MergeNotes {
    Q_DECLARE_TR_FUNCTIONS(verakel::MakerWindow)

  public:
    // What the merge kept of either side: a line each for the questions
    // both sides changed, and those one side deleted and the other changed.
    static QStringList Of(const ReloadResult& merged);
    // Lines for a box: the first few, the rest counted.
    static QString FewLines(const QStringList& lines);
};

}  // namespace verakel
