/*
 * Turns the result of merging the teacher's edits with the quiz on disk into sentences for the
 * teacher, and shortens a long list of such sentences for a message box. Of writes one line for
 * each kind of question a side kept; FewLines takes any list of lines, such as those of Of.
 */
#include "merge_notes.h"

#include "translate.h"
#include "utf8_text.h"

namespace verakel {

namespace {

// The most lines of notes a box shows; the rest are counted.
constexpr qsizetype kMostNotesShown = 8;

// Each number is written in decimal digits, and the list is joined into words by ListInWords.
QString Numbers(const std::vector<int>& questions) {
    std::vector<std::string> words;
    words.reserve(questions.size());
    for (const int question : questions) {
        words.push_back(std::to_string(question));
    }
    return Q(ListInWords(words));
}

// The count chooses the singular or plural form of each sentence through tr's %n.
int Count(const std::vector<int>& questions) {
    return static_cast<int>(questions.size());
}

}  // namespace

QStringList MergeNotes::Of(const ReloadResult& merged) {
    QStringList said;
    // A kind with no questions gives no line, so a merge that kept nothing of either side gives an
    // empty list.
    if (!merged.clashes.empty()) {
        said << tr("Both here and on disk, question(s) %1 were changed: your version is kept.",
                   nullptr, Count(merged.clashes))
                    .arg(Numbers(merged.clashes));
    }
    if (!merged.keptHere.empty()) {
        said << tr("Question(s) %1, which you changed, were deleted on disk: your version is "
                   "kept.",
                   nullptr, Count(merged.keptHere))
                    .arg(Numbers(merged.keptHere));
    }
    if (!merged.keptThere.empty()) {
        said << tr("Question(s) %1, which you deleted, were changed on disk: they are back, as "
                   "changed there.",
                   nullptr, Count(merged.keptThere))
                    .arg(Numbers(merged.keptThere));
    }
    return said;
}

QString MergeNotes::FewLines(const QStringList& lines) {
    if (lines.size() <= kMostNotesShown) {
        return lines.join(u'\n');
    }
    // One line is given up for the count, so the box never shows more than kMostNotesShown lines:
    // with 12 lines, the first 7 are shown and then "… and 5 more like these."
    const int more = static_cast<int>(lines.size() - (kMostNotesShown - 1));
    return lines.first(kMostNotesShown - 1).join(u'\n') + u'\n' +
           tr("… and %n more like these.", nullptr, more);
}

}  // namespace verakel
