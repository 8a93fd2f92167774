// A three-way merge of quizzes by the identity of their questions. The
// teacher's questions keep the identity they were loaded with; the quiz
// read from disk has none, so each of its questions is first matched to
// the one it was in the base: the same question (the same texts, answer
// and picture) wherever it stands, else the most alike (its text much the
// same, more of its fields equal). Then the orders of the three are
// merged as diff3 merges lines, and each question takes the version of
// the side that changed it.
#include "quiz_merge.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

namespace verakel {

namespace {

using Id = std::uint64_t;

// How alike two texts are: the share of their letter pairs in common
// (Dice's coefficient), 1 for equal texts.
double Alike(std::string_view a, std::string_view b) {
    if (a == b) {
        return 1;
    }
    if (a.size() < 2 || b.size() < 2) {
        return 0;
    }
    auto pairs = [](std::string_view text) {
        std::vector<std::uint16_t> out;
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            out.push_back(static_cast<std::uint16_t>(static_cast<unsigned char>(text[i]) << 8 |
                                                     static_cast<unsigned char>(text[i + 1])));
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::vector<std::uint16_t> x = pairs(a);
    const std::vector<std::uint16_t> y = pairs(b);
    std::vector<std::uint16_t> common;
    std::set_intersection(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(common));
    return 2.0 * static_cast<double>(common.size()) / static_cast<double>(x.size() + y.size());
}

// How alike a question on disk is to one of the base: nothing for two
// different questions; more fields alike score more.
std::optional<double> Likeness(const MakerQuestion& base, const MakerQuestion& other) {
    constexpr double kSameText = 0.5;
    const double text = Alike(base.text, other.text);
    int fields = 0;
    for (std::size_t i = 0; i < base.choices.size(); ++i) {
        fields += base.choices[i] == other.choices[i] ? 1 : 0;
    }
    fields += base.Answer() == other.Answer() ? 1 : 0;
    const bool samePicture = base.picture.bytes && other.picture.bytes
                                 ? *base.picture.bytes == *other.picture.bytes
                                 : base.picture.Empty() == other.picture.Empty();
    fields += samePicture ? 1 : 0;
    // A reworded question, or the same text with other choices or picture;
    // one reworded past that is taken as removed and another added, which
    // loses nothing either.
    if (text < kSameText) {
        return std::nullopt;
    }
    return 3 * text + fields;
}

// A question of theirs matched to none of the base, that is the same as one
// of ours whose base question is matched to none of theirs: both sides
// changed that question alike, past what the likeness sees (a rewording).
void MatchSameChange(const std::vector<MakerQuestion>& base, std::vector<bool>& taken,
                     const std::vector<MakerQuestion>& ours,
                     const std::vector<MakerQuestion>& theirs, std::vector<Id>& ids) {
    std::map<Id, std::size_t> free;
    for (std::size_t i = 0; i < base.size(); ++i) {
        if (!taken[i]) {
            free[base[i].id] = i;
        }
    }
    for (std::size_t j = 0; j < theirs.size() && !free.empty(); ++j) {
        for (const MakerQuestion& our : ours) {
            const auto at = free.find(our.id);
            if (ids[j] == 0 && at != free.end() && our.SameAs(theirs[j])) {
                taken[at->second] = true;
                ids[j] = our.id;
                free.erase(at);
            }
        }
    }
}

// The identity each question on disk had in the base, or a new one.
std::vector<Id> MatchTheirs(const std::vector<MakerQuestion>& base,
                            const std::vector<MakerQuestion>& theirs,
                            const std::vector<MakerQuestion>& ours) {
    std::vector<Id> ids(theirs.size(), 0);
    std::vector<bool> taken(base.size(), false);
    // The same question wherever it stands: in order, the first unmatched.
    for (std::size_t j = 0; j < theirs.size(); ++j) {
        for (std::size_t i = 0; i < base.size(); ++i) {
            if (!taken[i] && base[i].SameAs(theirs[j])) {
                taken[i] = true;
                ids[j] = base[i].id;
                break;
            }
        }
    }
    // Then the most alike pairs first.
    struct Candidate {
        double score;
        std::size_t base;
        std::size_t theirs;
    };
    std::vector<Candidate> candidates;
    constexpr std::size_t kMostCompared = 1'000'000;
    if (base.size() * theirs.size() <= kMostCompared) {
        for (std::size_t j = 0; j < theirs.size(); ++j) {
            for (std::size_t i = 0; i < base.size() && ids[j] == 0; ++i) {
                if (const auto score = taken[i] ? std::nullopt : Likeness(base[i], theirs[j])) {
                    candidates.push_back({*score, i, j});
                }
            }
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.score > b.score; });
    for (const Candidate& candidate : candidates) {
        if (!taken[candidate.base] && ids[candidate.theirs] == 0) {
            taken[candidate.base] = true;
            ids[candidate.theirs] = base[candidate.base].id;
        }
    }
    MatchSameChange(base, taken, ours, theirs, ids);
    for (Id& id : ids) {
        id = id != 0 ? id : NewQuestionId();
    }
    return ids;
}

// A question both sides changed, part by part: ours holds the teacher's
// version, and takes each part (the text, a choice, the right answer, the
// picture) that only theirs changed. False when both changed one part
// differently: the teacher's stays.
bool MergeFields(const MakerQuestion& base, const MakerQuestion& theirs, MakerQuestion& ours) {
    bool merged = true;
    const auto part = [&merged](const auto& was, const auto& their, auto& our, auto same) {
        if (same(our, was)) {
            our = their;
        } else if (!same(their, was) && !same(our, their)) {
            merged = false;
        }
    };
    const auto equal = [](const auto& a, const auto& b) { return a == b; };
    part(base.text, theirs.text, ours.text, equal);
    for (std::size_t i = 0; i < ours.choices.size(); ++i) {
        part(base.choices[i], theirs.choices[i], ours.choices[i], equal);
    }
    const auto answer = [](const MakerQuestion& q) { return std::pair(q.right, q.answer); };
    std::pair<int, std::string> right = answer(ours);
    part(answer(base), answer(theirs), right, equal);
    std::tie(ours.right, ours.answer) = right;
    part(base.picture, theirs.picture, ours.picture,
         [](const PictureSource& a, const PictureSource& b) {
             return a.bytes && b.bytes ? *a.bytes == *b.bytes : a == b;
         });
    return merged;
}

// For each place of base, the place of the same identity in side, or -1:
// their longest common subsequence, so that the matches keep their order.
std::vector<int> Aligned(const std::vector<Id>& base, const std::vector<Id>& side) {
    const std::size_t n = base.size();
    const std::size_t m = side.size();
    std::vector<std::vector<int>> length(n + 1, std::vector<int>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            length[i][j] = base[i] == side[j] ? length[i + 1][j + 1] + 1
                                              : std::max(length[i + 1][j], length[i][j + 1]);
        }
    }
    std::vector<int> at(n, -1);
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (base[i] == side[j]) {
            at[i++] = static_cast<int>(j++);
        } else if (length[i + 1][j] >= length[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return at;
}

std::vector<Id> Slice(const std::vector<Id>& ids, int from, int to) {
    return {ids.begin() + from, ids.begin() + to};
}

// One stretch between two questions all three hold in place: a side that
// left it as it was takes the other's; where both changed it, the
// teacher's, with what the other side added.
void MergeStretch(const std::vector<Id>& base, const std::vector<Id>& ours,
                  const std::vector<Id>& theirs, const std::set<Id>& baseIds,
                  std::vector<Id>& order) {
    const std::vector<Id>& taken = ours == base ? theirs : ours;
    order.insert(order.end(), taken.begin(), taken.end());
    if (ours != base && theirs != base && ours != theirs) {
        for (const Id id : theirs) {
            if (baseIds.count(id) == 0) {
                order.push_back(id);
            }
        }
    }
}

// The merged order of identities, diff3's way.
std::vector<Id> MergedOrder(const std::vector<Id>& base, const std::vector<Id>& ours,
                            const std::vector<Id>& theirs) {
    const std::vector<int> inOurs = Aligned(base, ours);
    const std::vector<int> inTheirs = Aligned(base, theirs);
    const std::set<Id> baseIds(base.begin(), base.end());
    std::vector<Id> order;
    int b = 0;
    int o = 0;
    int t = 0;
    for (int i = 0; i <= static_cast<int>(base.size()); ++i) {
        const bool end = i == static_cast<int>(base.size());
        if (!end && (inOurs[static_cast<std::size_t>(i)] < 0 ||
                     inTheirs[static_cast<std::size_t>(i)] < 0)) {
            continue;  // not held in place by both
        }
        const int oNext = end ? static_cast<int>(ours.size()) : inOurs[static_cast<std::size_t>(i)];
        const int tNext =
            end ? static_cast<int>(theirs.size()) : inTheirs[static_cast<std::size_t>(i)];
        MergeStretch(Slice(base, b, i), Slice(ours, o, oNext), Slice(theirs, t, tNext), baseIds,
                     order);
        if (!end) {
            order.push_back(base[static_cast<std::size_t>(i)]);
        }
        b = i + 1;
        o = oNext + 1;
        t = tNext + 1;
    }
    return order;
}

// Puts id after the nearest of those before it in its side's order that
// the merged order holds; first when none.
void InsertAfterItsPredecessor(Id id, const std::vector<Id>& side, std::vector<Id>& order) {
    const auto at = std::find(side.begin(), side.end(), id);
    for (auto before = at; before != side.begin();) {
        --before;
        const auto there = std::find(order.begin(), order.end(), *before);
        if (there != order.end()) {
            order.insert(there + 1, id);
            return;
        }
    }
    order.insert(order.begin(), id);
}

}  // namespace

std::vector<std::uint64_t> MatchToBase(const std::vector<MakerQuestion>& base,
                                       const std::vector<MakerQuestion>& theirs,
                                       const std::vector<MakerQuestion>& ours) {
    return MatchTheirs(base, theirs, ours);
}

ReloadResult MergeQuizStates(const QuizState& base, const QuizState& ours,
                             const QuizState& theirs) {
    std::map<Id, const MakerQuestion*> inBase, inOurs, inTheirs;
    std::vector<Id> baseOrder, ourOrder, theirOrder;
    for (const MakerQuestion& q : base.questions) {
        inBase[q.id] = &q;
        baseOrder.push_back(q.id);
    }
    for (const MakerQuestion& q : ours.questions) {
        inOurs[q.id] = &q;
        ourOrder.push_back(q.id);
    }
    theirOrder = MatchTheirs(base.questions, theirs.questions, ours.questions);
    for (std::size_t j = 0; j < theirs.questions.size(); ++j) {
        inTheirs[theirOrder[j]] = &theirs.questions[j];
    }
    std::vector<Id> order = MergedOrder(baseOrder, ourOrder, theirOrder);
    // Nothing twice; and every question of the teacher's, and every one the
    // other side added, somewhere.
    std::set<Id> seen;
    order.erase(std::remove_if(order.begin(), order.end(),
                               [&seen](Id id) { return !seen.insert(id).second; }),
                order.end());
    for (const Id id : ourOrder) {
        if (seen.insert(id).second) {
            InsertAfterItsPredecessor(id, ourOrder, order);
        }
    }
    const auto changed = [&inBase](Id id, const MakerQuestion* version) {
        const auto base = inBase.find(id);
        return base == inBase.end() || !version->SameAs(*base->second);
    };
    // A question one side removed stays when the other changed it.
    for (const Id id : theirOrder) {
        const MakerQuestion* theirVersion = inTheirs[id];
        if (seen.count(id) == 0 && changed(id, theirVersion)) {
            seen.insert(id);
            InsertAfterItsPredecessor(id, theirOrder, order);
        }
    }
    ReloadResult result;
    for (const Id id : order) {
        const auto our = inOurs.find(id);
        const auto their = inTheirs.find(id);
        const bool here = our != inOurs.end();
        const bool there = their != inTheirs.end();
        const bool oursChanged = here && changed(id, our->second);
        const bool theirsChanged = there && changed(id, their->second);
        const int number = static_cast<int>(result.merged.questions.size()) + 1;
        if (here && there) {
            MakerQuestion version = *(oursChanged || !theirsChanged ? our->second : their->second);
            if (oursChanged && theirsChanged && inBase.count(id) > 0 &&
                !our->second->SameAs(*their->second) &&
                !MergeFields(*inBase.at(id), *their->second, version)) {
                result.clashes.push_back(number);
            }
            version.id = id;
            result.merged.questions.push_back(std::move(version));
        } else if (here && (oursChanged || inBase.count(id) == 0)) {
            if (inBase.count(id) > 0) {
                result.keptHere.push_back(number);  // changed here, removed on disk
            }
            result.merged.questions.push_back(*our->second);
        } else if (there && theirsChanged) {
            MakerQuestion version = *their->second;
            version.id = id;
            if (inBase.count(id) > 0) {
                result.keptThere.push_back(number);  // removed here, changed on disk
            }
            result.merged.questions.push_back(std::move(version));
        }
    }
    result.merged.fixedFiles = ours.fixedFiles;
    return result;
}

}  // namespace verakel
