// The teacher's edits on top of the quiz another program saved. Each state
// is its questions' texts: in ours, a base text is that very question, a
// text with a ' is that question changed, any other a new one; theirs is
// read anew from disk, so only its texts count.
#include "quiz_merge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <sstream>

namespace verakel {
namespace {

MakerQuestion Question(const std::string& text) {
    MakerQuestion made;
    made.text = text;
    made.choices = {"a", "b", "c", "d"};
    return made;
}

// Splits on whitespace with operator>>, so each word is one question's text and runs of spaces are
// skipped. That is why a reworded text such as "Bravo'whollyotherwords" is written as one word,
// and why an empty string gives no questions.
std::vector<std::string> Texts(const std::string& texts) {
    std::istringstream in(texts);
    std::vector<std::string> out;
    for (std::string text; in >> text;) {
        out.push_back(text);
    }
    return out;
}

// Ours: the base's questions by identity, changed where a ' follows.
QuizState Ours(const QuizState& base, const std::string& texts) {
    // The stem is the text up to its first '. When there is none, find gives npos and substr(0,
    // npos) keeps the whole text. So "Bravo''" has stem "Bravo" and pairs with base Bravo, while
    // "Xray" matches no base text and becomes a fresh question.
    QuizState ours;
    for (const std::string& text : Texts(texts)) {
        const std::string stem = text.substr(0, text.find('\''));
        const auto from = std::find_if(base.questions.begin(), base.questions.end(),
                                       [&stem](const MakerQuestion& q) { return q.text == stem; });
        // Copying the matched base question keeps all its fields, identity included, so the merge
        // sees ours as that very question. Only the text is overwritten on the next line.
        MakerQuestion made = from != base.questions.end() ? *from : Question(text);
        made.text = text;
        ours.questions.push_back(made);
    }
    return ours;
}

// Every question is made fresh from its text, so nothing but the text ties it to the base. This is
// how a quiz read anew from disk looks, and the base and theirs are built this way.
QuizState Read(const std::string& texts) {
    QuizState state;
    for (const std::string& text : Texts(texts)) {
        state.questions.push_back(Question(text));
    }
    return state;
}

// Each row gives four states as word lists, and the merged texts and named questions it expects.
// Only ours shares identities with the base, so the merge must pair theirs by content.
TEST(QuizMerge, EditsGoOnTopOfTheQuizOnDisk) {
    const struct {
        const char* name;
        const char* base;
        const char* ours;
        const char* theirs;
        const char* merged;
        // Expected named questions. In these rows they count from 1, as {2} for Bravo in "Alpha
        // Bravo' Charlie".
        std::vector<int> clashes;
        // Defaults to empty, so rows with nothing kept can stop after clashes.
        std::vector<int> kept = {};  // one side removed, the other changed
    } rows[] = {
        {"theirs changed one",
         "Alpha Bravo Charlie",
         "Alpha Bravo Charlie",
         "Alpha Bravo' Charlie",
         "Alpha Bravo' Charlie",
         {}},
        {"ours changed one",
         "Alpha Bravo Charlie",
         "Alpha Bravo' Charlie",
         "Alpha Bravo Charlie",
         "Alpha Bravo' Charlie",
         {}},
        {"each changed another",
         "Alpha Bravo Charlie",
         "Alpha' Bravo Charlie",
         "Alpha Bravo Charlie'",
         "Alpha' Bravo Charlie'",
         {}},
        {"both changed one",
         "Alpha Bravo Charlie",
         "Alpha Bravo' Charlie",
         "Alpha Bravo'' Charlie",
         "Alpha Bravo' Charlie",
         {2}},
        {"both changed one alike",
         "Alpha Bravo Charlie",
         "Alpha Bravo' Charlie",
         "Alpha Bravo' Charlie",
         "Alpha Bravo' Charlie",
         {}},
        {"both reworded one alike, past likeness",
         "Alpha Bravo Charlie",
         "Alpha Bravo'whollyotherwords Charlie",
         "Alpha Bravo'whollyotherwords Charlie",
         "Alpha Bravo'whollyotherwords Charlie",
         {}},
        {"theirs added one",
         "Alpha Bravo Charlie",
         "Alpha Bravo Charlie",
         "Alpha Bravo Xray Charlie",
         "Alpha Bravo Xray Charlie",
         {}},
        {"both added",
         "Alpha Bravo Charlie",
         "Alpha November Bravo Charlie",
         "Alpha Bravo Charlie Xray",
         "Alpha November Bravo Charlie Xray",
         {}},
        {"theirs removed one",
         "Alpha Bravo Charlie",
         "Alpha Bravo Charlie",
         "Alpha Charlie",
         "Alpha Charlie",
         {}},
        {"theirs removed what ours changed",
         "Alpha Bravo Charlie",
         "Alpha Bravo' Charlie",
         "Alpha Charlie",
         "Alpha Bravo' Charlie",
         {},
         {2}},
        {"ours removed what theirs changed",
         "Alpha Bravo Charlie",
         "Alpha Charlie",
         "Alpha Bravo' Charlie",
         "Alpha Bravo' Charlie",
         {},
         {2}},
        // Two makers: theirs removed the first and reworded the next, ours
        // changed the first.
        {"theirs removed one and reworded the next",
         "Alpha Bravo Charlie",
         "Alpha' Bravo Charlie",
         "Bravo' Charlie",
         "Alpha' Bravo' Charlie",
         {},
         {1}},
        {"theirs moved one",
         "Alpha Bravo Charlie Delta",
         "Alpha Bravo Charlie' Delta",
         "Delta Alpha Bravo Charlie",
         "Delta Alpha Bravo Charlie'",
         {}},
        {"both moved apart",
         "Alpha Bravo Charlie Delta Echo Foxtrot",
         "Bravo Alpha Charlie Delta Echo Foxtrot",
         "Alpha Bravo Charlie Delta Foxtrot Echo",
         "Bravo Alpha Charlie Delta Foxtrot Echo",
         {}},
        {"ours removed what theirs added after",
         "Alpha Bravo Charlie",
         "Alpha Charlie",
         "Alpha Bravo Xray Charlie",
         "Alpha Xray Charlie",
         {}},
        {"ours moved, theirs changed",
         "Alpha Bravo Charlie",
         "Charlie Alpha Bravo",
         "Alpha' Bravo Charlie",
         "Charlie Alpha' Bravo",
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The base is read once and passed both to Ours and to the merge. Ours copies its
        // questions, so both see the same identities.
        const QuizState base = Read(row.base);
        const ReloadResult result = MergeQuizStates(base, Ours(base, row.ours), Read(row.theirs));
        // Joins the merged texts with single spaces so the result compares directly with the row's
        // string.
        std::string merged;
        for (const MakerQuestion& q : result.merged.questions) {
            merged += (merged.empty() ? "" : " ") + q.text;
        }
        EXPECT_EQ(merged, row.merged);
        EXPECT_EQ(result.clashes, row.clashes);
        // keptHere and keptThere are joined, here first, so a row's kept list does not say which
        // side removed the question.
        std::vector<int> kept = result.keptHere;
        kept.insert(kept.end(), result.keptThere.begin(), result.keptThere.end());
        EXPECT_EQ(kept, row.kept);
    }
}

// A question both sides changed in different parts takes both: the
// teacher's new wording, the colleague's new picture and choice; where
// both changed one part, the teacher's stays and the question is named.
TEST(QuizMerge, BothSidesChangesOfAQuestionMeetPartByPart) {
    // One question, with its text changed on our side and its picture and third choice changed on
    // theirs.
    QuizState base;
    base.questions = {Question("Which river flows through it?")};
    QuizState ours = base;
    ours.questions[0].text = "Which river flows through Paris?";
    QuizState theirs = base;
    // A new identity makes their copy look read anew from disk. The merge can then only pair it
    // with the base by its parts, and the changed text must not stop that.
    theirs.questions[0].id = NewQuestionId();
    // The picture's bytes sit behind a shared pointer. The asserts below check that the merged
    // question carries their bytes.
    theirs.questions[0].picture.bytes = std::make_shared<const std::string>("GIF89a seine");
    theirs.questions[0].choices[2] = "Seine";
    const ReloadResult merged = MergeQuizStates(base, ours, theirs);
    ASSERT_EQ(merged.merged.questions.size(), 1u);
    const MakerQuestion& question = merged.merged.questions[0];
    EXPECT_EQ(question.text, "Which river flows through Paris?");
    EXPECT_EQ(question.choices[2], "Seine");
    ASSERT_TRUE(question.picture.bytes);
    EXPECT_EQ(*question.picture.bytes, "GIF89a seine");
    // Each part was changed by one side only, so nothing is named.
    EXPECT_TRUE(merged.clashes.empty());

    // Now both sides changed the text. Our wording must win, their choice must still come through,
    // and the one question is named as 1.
    theirs.questions[0].text = "Which river flows through Lyon?";
    const ReloadResult clashed = MergeQuizStates(base, ours, theirs);
    ASSERT_EQ(clashed.merged.questions.size(), 1u);
    EXPECT_EQ(clashed.merged.questions[0].text, "Which river flows through Paris?");
    EXPECT_EQ(clashed.merged.questions[0].choices[2], "Seine");
    EXPECT_EQ(clashed.clashes, std::vector<int>{1});
}

// Random edits on both sides: every edit of the teacher's is in the
// result; every edit on disk is in it too, or its question is named as
// one both sides changed; what neither side touched stays, and what one
// side removed and the other left alone goes.
TEST(QuizMerge, NoEditIsEverDropped) {
    // A fixed seed makes the 300 rounds the same on every run. The standard fixes mt19937's
    // sequence, so a failing round can be found again by its trace number.
    std::mt19937 random(20261208);
    const std::vector<std::string> words = {"rot",    "blau", "Haus",  "Baum",  "Fluss",  "Berg",
                                            "Stadt",  "Meer", "Wald",  "Feld",  "Insel",  "Dorf",
                                            "Brücke", "Turm", "Hafen", "Markt", "Schule", "Kirche"};
    // Uniform in 0..n-1. Every call below passes at least 1: sizes are used only when the list is
    // not empty, or with one added.
    auto pick = [&](std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    // Five random words and a number below 100000. This makes two questions in a round very
    // unlikely to share a text.
    auto sentence = [&] {
        std::string text;
        for (int w = 0; w < 5; ++w) {
            text += (w == 0 ? "" : " ") + words[pick(words.size())];
        }
        return text + " " + std::to_string(random() % 100000) + "?";
    };
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        QuizState base;
        // One to twelve base questions.
        const std::size_t size = 1 + pick(12);
        for (std::size_t i = 0; i < size; ++i) {
            MakerQuestion q = Question(sentence());
            // The third choice carries the base position, so no two base questions have all their
            // parts alike.
            q.choices = {words[pick(words.size())], words[pick(words.size())] + "1",
                         "x" + std::to_string(i), "y"};
            base.questions.push_back(q);
        }
        // Edits as a side makes them; what each side changed or added, by identity.
        auto edit = [&](QuizState state, std::set<std::uint64_t>& changed) {
            // pick(5) is drawn once when the loop starts, so each side makes zero to four edits.
            for (std::size_t e = 0, edits = pick(5); e < edits; ++e) {
                auto& qs = state.questions;
                // Five outcomes; default takes the fifth, a changed choice.
                switch (pick(5)) {
                    case 0:  // remove
                        if (!qs.empty()) {
                            qs.erase(qs.begin() + static_cast<std::ptrdiff_t>(pick(qs.size())));
                        }
                        break;
                    case 1: {  // add
                        MakerQuestion q = Question(sentence());
                        // An added question counts as changed, so the checks below require it in
                        // the result.
                        changed.insert(q.id);
                        qs.insert(qs.begin() + static_cast<std::ptrdiff_t>(pick(qs.size() + 1)), q);
                        break;
                    }
                    case 2:  // move
                        if (qs.size() > 1) {
                            const std::size_t from = pick(qs.size());
                            // The question is copied out before erase, because erase would leave a
                            // reference to it dangling. The insert position may be one past the
                            // end.
                            MakerQuestion q = qs[from];
                            qs.erase(qs.begin() + static_cast<std::ptrdiff_t>(from));
                            qs.insert(qs.begin() + static_cast<std::ptrdiff_t>(pick(qs.size() + 1)),
                                      q);
                        }
                        break;
                    case 3:  // reword the question's end
                        if (!qs.empty()) {
                            MakerQuestion& q = qs[pick(qs.size())];
                            // Appending a word keeps the start of the text, so the question still
                            // resembles its base version.
                            q.text += " " + words[pick(words.size())];
                            changed.insert(q.id);
                        }
                        break;
                    default:  // another choice
                        if (!qs.empty()) {
                            MakerQuestion& q = qs[pick(qs.size())];
                            q.choices[pick(4)] += "!";
                            changed.insert(q.id);
                        }
                        break;
                }
            }
            return state;
        };
        std::set<std::uint64_t> oursChanged, theirsChanged;
        const QuizState ours = edit(base, oursChanged);
        // theirs still carries base identities here, which the checks below rely on before the
        // disk copy renews them.
        QuizState theirs = edit(base, theirsChanged);
        // Read anew from disk: no identities.
        std::map<std::uint64_t, const MakerQuestion*> theirVersion;
        for (MakerQuestion& q : theirs.questions) {
            theirVersion[q.id] = &q;
        }
        // The merge sees only this copy, where every question has a new identity, as if read from
        // disk.
        QuizState disk = theirs;
        for (MakerQuestion& q : disk.questions) {
            q.id = NewQuestionId();
        }
        const ReloadResult result = MergeQuizStates(base, ours, disk);
        // Counts the merged questions for which SameAs holds with the given version.
        auto inMerged = [&](const MakerQuestion& version) {
            return std::count_if(result.merged.questions.begin(), result.merged.questions.end(),
                                 [&](const MakerQuestion& q) { return q.SameAs(version); });
        };
        // Each side's version of a question by identity, and its parts.
        const auto byId = [](const std::vector<MakerQuestion>& questions, std::uint64_t id) {
            // Gives the question with that identity, or nullptr when the list has none.
            const auto at = std::find_if(questions.begin(), questions.end(),
                                         [id](const MakerQuestion& q) { return q.id == id; });
            return at == questions.end() ? nullptr : &*at;
        };
        // Six comparable parts: the text, the four choices, and `right` joined with `answer`. The
        // picture is not among them.
        const auto parts = [](const MakerQuestion& q) {
            std::vector<std::string> all = {q.text,       q.choices[0],
                                            q.choices[1], q.choices[2],
                                            q.choices[3], std::to_string(q.right) + q.answer};
            return all;
        };
        std::set<std::uint64_t> inOurs;
        for (const MakerQuestion& q : ours.questions) {
            inOurs.insert(q.id);
            const MakerQuestion* was = byId(base.questions, q.id);
            const MakerQuestion* now = byId(result.merged.questions, q.id);
            // Questions our side only moved or left alone are checked by the base loop below.
            if (oursChanged.count(q.id) == 0) {
                continue;
            }
            // A question ours added has no base version, and one the merge did not keep under our
            // identity cannot be compared part by part. Either must still appear in the result as
            // a whole.
            if (was == nullptr || now == nullptr) {
                EXPECT_GE(inMerged(q), 1) << "ours: " << q.text;
                continue;
            }
            // Every part the teacher changed is in the merged question.
            for (std::size_t i = 0; i < parts(q).size(); ++i) {
                // Compared with the base, each part ours changed must have that value in the
                // merged question found by our identity.
                if (parts(q)[i] != parts(*was)[i]) {
                    EXPECT_EQ(parts(*now)[i], parts(q)[i]) << "ours: " << q.text;
                }
            }
        }
        // Only the number of named questions is checked below, not which ones.
        const std::size_t named = result.clashes.size();
        for (const MakerQuestion& q : theirs.questions) {
            const MakerQuestion* was = byId(base.questions, q.id);
            const MakerQuestion* now = byId(result.merged.questions, q.id);
            const MakerQuestion* our = byId(ours.questions, q.id);
            // Their edits count as kept when their whole version is in the result. Only the rest
            // is checked part by part.
            if (theirsChanged.count(q.id) == 0 || inMerged(q) > 0) {
                continue;
            }
            // A part of theirs is missing only where the teacher changed
            // that part too, and then the question is named.
            ASSERT_TRUE(was != nullptr && now != nullptr && our != nullptr) << "theirs: " << q.text;
            for (std::size_t i = 0; i < parts(q).size(); ++i) {
                // A part theirs changed may differ in the result only if ours changed that same
                // part too, and then some question must be named.
                if (parts(q)[i] != parts(*was)[i] && parts(*now)[i] != parts(q)[i]) {
                    EXPECT_NE(parts(*our)[i], parts(*was)[i]) << "theirs: " << q.text;
                    EXPECT_GT(named, 0u);
                }
            }
        }
        for (const MakerQuestion& q : base.questions) {
            // Here and there tell whether each side still holds the base question, by its original
            // identity.
            const bool here = inOurs.count(q.id) > 0;
            const bool there = theirVersion.count(q.id) > 0;
            const bool touched = oursChanged.count(q.id) > 0 || theirsChanged.count(q.id) > 0;
            // Kept by both and touched by neither, it must appear exactly once.
            if (here && there && !touched) {
                EXPECT_EQ(inMerged(q), 1) << "untouched: " << q.text;
            }
            // Untouched and removed by exactly one side, it must be gone. Questions removed by
            // both are not checked.
            if (!touched && here != there) {
                EXPECT_EQ(inMerged(q), 0) << "removed: " << q.text;
            }
        }
    }
}

}  // namespace
}  // namespace verakel
