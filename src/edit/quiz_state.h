#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace verakel {

// A quiz as the teachers' tools edit it: its questions with their pictures,
// and the fixed files replaced. Plain values: undo keeps whole states.

// A picture file the maker could not open (no permission, a link to a
// share that is not mounted, a file larger than any picture): kept as it
// is, moved with its question, never opened.
struct KeptPicture {
    std::string why;
};

// A question's picture: the bytes of its GIF file, shared and never
// changed (a new picture is new bytes), a file kept as it is, or none.
// States of the quiz hold pictures by identity, so that undoing past a
// save brings back the picture itself, whatever file it was saved in
// meanwhile.
struct PictureSource {
    std::shared_ptr<const std::string> bytes;
    std::shared_ptr<const KeptPicture> kept;

    bool Empty() const { return !bytes && !kept; }
    friend bool operator==(const PictureSource&, const PictureSource&) = default;
};

// A number of its own for every question the maker makes or reads, kept
// through edits: it tells one question from another when the quiz on disk
// changed meanwhile.
std::uint64_t NewQuestionId();

// One question as the maker edits it: UTF-8 texts, and the right answer as
// the choice it is, so that it always matches one.
struct MakerQuestion {
    std::string text;
    std::array<std::string, 4> choices;
    int right = 0;       // 0 to 3, or -1 while the file's answer matches no choice
    std::string answer;  // the file's answer, kept while right is -1
    PictureSource picture;
    std::uint64_t id = NewQuestionId();

    // The right answer's text, as the bank holds it.
    const std::string& Answer() const {
        return right >= 0 ? choices[static_cast<std::size_t>(right)] : answer;
    }
    // The same question, whatever its identity: texts, answer and picture.
    bool SameAs(const MakerQuestion& other) const;
    friend bool operator==(const MakerQuestion&, const MakerQuestion&) = default;
};

// The parts of a quiz that the maker edits, as one value: undo and redo
// swap whole states.
struct QuizState {
    std::vector<MakerQuestion> questions;
    // Fixed files (pictures, cues) replaced in the maker: file name -> bytes.
    std::map<std::string, std::shared_ptr<const std::string>> fixedFiles;

    friend bool operator==(const QuizState&, const QuizState&) = default;
};

}  // namespace verakel
