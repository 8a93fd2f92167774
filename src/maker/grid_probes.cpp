/*
 * Lets the checker look at the quiz as the next save would write it. The bank is written from the
 * document's records, and pictures and cues come from the grid's state. Every other file comes
 * from the plain folder probes. What a picture holds is kept in pictures_, keyed by the address of
 * its shared bytes. A picture not yet known goes into pending_ and asked_ and is reported as left
 * aside. After CheckQuiz returns, JudgeAsked sends the whole batch to a QtConcurrent worker. Take
 * files the answers on context_'s thread and calls judged_, so the caller can check again.
 */
#include "grid_probes.h"

#include <QFutureWatcher>
#include <QtConcurrent>
#include <filesystem>

#include "bank_writer.h"
#include "cue_decoder.h"
#include "folder_probes.h"
#include "picture_file.h"
#include "quiz_error.h"

namespace verakel {

namespace {

// Only the file name counts, so a path in any folder is matched by its name alone.
std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// The grid's question with a file's number, when there is one.
const MakerQuestion* QuestionNamed(const QuizState& state, const std::string& name) {
    // PictureQuestion gives a 1-based number, so number 3 picks questions[2]; a missing number, 0,
    // or one past the last question gives null.
    const std::optional<int> number = PictureQuestion(name);
    return number && *number >= 1 && static_cast<std::size_t>(*number) <= state.questions.size()
               ? &state.questions[static_cast<std::size_t>(*number - 1)]
               : nullptr;
}

}  // namespace

// Pictures are keyed by the address of the shared string, not by its content, so equal bytes in
// another string are decoded again. The shared pointer kept beside the answer holds the string
// alive, so its address cannot be reused for other bytes.
PictureInfo GridChecker::PictureOf(const Bytes& bytes, const std::string& name) {
    const auto known = pictures_.find(bytes.get());
    if (known != pictures_.end()) {
        return known->second.second;
    }
    // emplace adds only on first sight, so a picture asked for twice before its answer comes is
    // queued once. This holds within one check and across checks while a worker runs.
    if (pending_.emplace(bytes.get(), std::pair(bytes, name)).second) {
        asked_.push_back(bytes.get());
    }
    return PictureLeftAside();
}

void GridChecker::JudgeAsked() {
    if (asked_.empty()) {
        return;
    }
    std::vector<std::pair<Bytes, std::string>> batch;
    // asked_ is emptied so a later check queues only newer pictures; pending_ keeps these until
    // Take, so Judging stays true while the worker runs.
    for (const std::string* asked : std::exchange(asked_, {})) {
        batch.push_back(pending_.at(asked));
    }
    // The worker holds the bytes it decodes and nothing of the window's;
    // its answer is taken only while the window is there to take it.
    auto* watcher = new QFutureWatcher<Judged>(context_);
    // context_ is the receiver, so the lambda runs on its thread and is dropped if the context
    // goes first; the watcher, a child of context_, goes with it.
    QObject::connect(watcher, &QFutureWatcher<Judged>::finished, context_, [this, watcher] {
        watcher->deleteLater();
        Take(watcher->result());
    });
    // The batch is moved into the worker, and its shared pointers keep the bytes alive however the
    // grid changes meanwhile.
    watcher->setFuture(QtConcurrent::run([batch = std::move(batch)] {
        Judged judged;
        for (const auto& [bytes, name] : batch) {
            PictureInfo info;
            try {
                // PictureFromBytes clears complete for a picture that is cut short; the info's
                // last field holds the opposite.
                bool complete = true;
                const QImage image = PictureFromBytes(*bytes, name, &complete);
                info = {FileState::Fine, image.width(), image.height(), !complete};
            } catch (const QuizError&) {
                info = {FileState::Unreadable};
            }
            judged.emplace_back(bytes, info);
        }
        return judged;
    }));
}

void GridChecker::Take(const Judged& judged) {
    for (const auto& [bytes, info] : judged) {
        // Leaving pending_ before the answer is filed lets Judging turn false once every batch is
        // back.
        pending_.erase(bytes.get());
        pictures_[bytes.get()] = {bytes, info};
    }
    // judged_ may be empty; then the answers are only filed.
    if (judged_) {
        judged_();
    }
}

QuizReport GridChecker::Check(const QuizDocument& document) {
    const QuizFolder& folder = document.Folder();
    const QuizState& state = document.State();
    QuizProbes probes = GameProbes(folder);
    // The plain disk probes are copied so that the replaced lambdas below can fall back on them
    // without calling themselves.
    const QuizProbes onDisk = probes;
    // The bank is written once per check and shared by every copy of the readFile lambda.
    auto bank = std::make_shared<std::string>(WriteQuestionBank(document.Records()).bytes);
    probes.readFile = [onDisk, bank](const std::string& path) {
        return RoleOf(NameOf(path)) == QuizFileRole::Bank ? QuizFile{path, *bank, false}
                                                          : onDisk.readFile(path);
    };
    // state is captured by reference, so these probes hold only during this call to CheckQuiz.
    probes.picture = [this, &state, onDisk](const std::string& path) {
        const std::string name = NameOf(path);
        // A replaced file in the state wins over the disk; null bytes there mean it was removed,
        // reported Missing.
        if (const auto fixed = state.fixedFiles.find(name); fixed != state.fixedFiles.end()) {
            return fixed->second ? PictureOf(fixed->second, name) : PictureInfo{FileState::Missing};
        }
        if (RoleOf(name) != QuizFileRole::QuestionPicture) {
            return onDisk.picture(path);
        }
        const MakerQuestion* question = QuestionNamed(state, name);
        // A question without a picture is Missing; one with a picture but no bytes is Unreadable.
        if (question == nullptr || question->picture.Empty()) {
            return PictureInfo{FileState::Missing};
        }
        return question->picture.bytes ? PictureOf(question->picture.bytes, name)
                                       : PictureInfo{FileState::Unreadable};
    };
    probes.cue = [&state, onDisk](std::string_view name) {
        const auto fixed = state.fixedFiles.find(std::string(name));
        if (fixed == state.fixedFiles.end()) {
            return onDisk.cue(name);
        }
        // A cue that fails to decode gives null and so Unreadable; null bytes in the state give
        // Missing.
        const std::unique_ptr<DecodedCue> cue =
            fixed->second ? DecodeCueBytes(*fixed->second) : nullptr;
        return cue ? CueInfo{FileState::Fine, cue->Capped(), cue->cutShort}
                   : CueInfo{fixed->second ? FileState::Unreadable : FileState::Missing};
    };
    // The files a save leaves: data.txt, a numbered picture for each
    // question that has one, and the rest of the folder as it is.
    probes.fileNames = [&state, onDisk] {
        std::vector<std::string> names;
        // Question pictures and the bank on disk are left out, since a save writes them anew from
        // the grid.
        for (std::string& name : onDisk.fileNames()) {
            if (RoleOf(name) != QuizFileRole::QuestionPicture &&
                RoleOf(name) != QuizFileRole::Bank) {
                names.push_back(std::move(name));
            }
        }
        names.emplace_back(kBankFile);
        // For example, with pictures only on questions 1 and 3, the names for 1 and 3 are added,
        // by 1-based number.
        for (std::size_t i = 0; i < state.questions.size(); ++i) {
            if (!state.questions[i].picture.Empty()) {
                names.push_back(QuestionPictureName(static_cast<Int16>(i + 1)));
            }
        }
        return names;
    };
    QuizReport report = CheckQuiz(folder, probes);
    // Decoding starts only after the check has asked for every picture, so one worker gets them
    // all.
    JudgeAsked();
    return report;
}

}  // namespace verakel
