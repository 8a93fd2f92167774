#include "quiz_merge.h"

#include <algorithm>
#include <map>
#include <utility>

namespace verakel {

namespace {

// What the other program did to each question of the base.
enum class Fate { Kept, Changed, Removed };

struct TheirChanges {
    std::vector<Fate> fate;        // by base question
    std::vector<int> version;      // by base question: its place in theirs (Kept or Changed)
    std::vector<int> followsBase;  // by theirs question it added: the base question it
                                   // follows (-1 at the start); -2 for the others
};

// Pairs of equal questions, base and theirs, in order: a longest common
// subsequence. Past a size where that costs too much, none: every question
// then pairs by its place.
std::vector<std::pair<int, int>> SameQuestions(const std::vector<MakerQuestion>& base,
                                               const std::vector<MakerQuestion>& theirs) {
    const std::size_t n = base.size();
    const std::size_t m = theirs.size();
    std::vector<std::pair<int, int>> pairs;
    constexpr std::size_t kMostCells = 4'000'000;
    if (n == 0 || m == 0 || (n + 1) * (m + 1) > kMostCells) {
        return pairs;
    }
    std::vector<std::vector<int>> length(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            length[i][j] = base[i].SameAs(theirs[j]) ? length[i + 1][j + 1] + 1
                                                     : std::max(length[i + 1][j], length[i][j + 1]);
        }
    }
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (base[i].SameAs(theirs[j])) {
            pairs.emplace_back(static_cast<int>(i++), static_cast<int>(j++));
        } else if (length[i + 1][j] >= length[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return pairs;
}

TheirChanges Compare(const std::vector<MakerQuestion>& base,
                     const std::vector<MakerQuestion>& theirs) {
    TheirChanges changes{std::vector<Fate>(base.size(), Fate::Removed),
                         std::vector<int>(base.size(), -1), std::vector<int>(theirs.size(), -2)};
    std::vector<std::pair<int, int>> same = SameQuestions(base, theirs);
    same.emplace_back(static_cast<int>(base.size()), static_cast<int>(theirs.size()));
    int i = 0;
    int j = 0;
    for (const auto& [nextBase, nextTheirs] : same) {
        // Between two equal questions: changed ones pair by their place.
        int last = i - 1;
        for (; i < nextBase && j < nextTheirs; ++i, ++j) {
            changes.fate[static_cast<std::size_t>(i)] = Fate::Changed;
            changes.version[static_cast<std::size_t>(i)] = j;
            last = i;
        }
        i = nextBase;
        for (; j < nextTheirs; ++j) {
            changes.followsBase[static_cast<std::size_t>(j)] = last;
        }
        if (nextBase < static_cast<int>(base.size())) {
            changes.fate[static_cast<std::size_t>(nextBase)] = Fate::Kept;
            changes.version[static_cast<std::size_t>(nextBase)] = nextTheirs;
        }
        i = nextBase + 1;
        j = nextTheirs + 1;
    }
    return changes;
}

}  // namespace

ReloadResult MergeQuizStates(const QuizState& base, const QuizState& ours,
                             const QuizState& theirs) {
    const TheirChanges changes = Compare(base.questions, theirs.questions);
    std::map<std::uint64_t, int> baseIndex;
    for (std::size_t i = 0; i < base.questions.size(); ++i) {
        baseIndex[base.questions[i].id] = static_cast<int>(i);
    }
    std::vector<bool> inOurs(base.questions.size(), false);
    for (const MakerQuestion& question : ours.questions) {
        if (const auto found = baseIndex.find(question.id); found != baseIndex.end()) {
            inOurs[static_cast<std::size_t>(found->second)] = true;
        }
    }
    // The questions the other program added, after the nearest question
    // before them that the teacher still has.
    std::map<int, std::vector<int>> added;
    for (std::size_t j = 0; j < theirs.questions.size(); ++j) {
        int anchor = changes.followsBase[j];
        if (anchor == -2) {
            continue;
        }
        while (anchor >= 0 && !inOurs[static_cast<std::size_t>(anchor)]) {
            --anchor;
        }
        added[anchor].push_back(static_cast<int>(j));
    }
    ReloadResult result;
    std::vector<MakerQuestion>& merged = result.merged.questions;
    auto addTheirs = [&](int anchor) {
        for (const int j : added[anchor]) {
            merged.push_back(theirs.questions[static_cast<std::size_t>(j)]);
        }
    };
    auto clash = [&](const MakerQuestion& question) {
        merged.push_back(question);
        result.clashes.push_back(static_cast<int>(merged.size()));
    };
    addTheirs(-1);
    for (const MakerQuestion& question : ours.questions) {
        const auto found = baseIndex.find(question.id);
        if (found == baseIndex.end()) {
            merged.push_back(question);  // the teacher's own new question
            continue;
        }
        const auto b = static_cast<std::size_t>(found->second);
        const bool oursChanged = !question.SameAs(base.questions[b]);
        switch (changes.fate[b]) {
            case Fate::Kept:
                merged.push_back(question);
                break;
            case Fate::Changed:
                if (oursChanged) {
                    clash(question);
                } else {
                    MakerQuestion version =
                        theirs.questions[static_cast<std::size_t>(changes.version[b])];
                    version.id = question.id;
                    merged.push_back(std::move(version));
                }
                break;
            case Fate::Removed:
                if (oursChanged) {
                    clash(question);
                }
                break;
        }
        addTheirs(found->second);
    }
    result.merged.fixedFiles = ours.fixedFiles;
    return result;
}

}  // namespace verakel
