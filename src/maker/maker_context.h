#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QUndoStack;
class QWidget;

namespace verakel {

class QuestionModel;
class QuestionTable;
class QuizDocument;

// What the parts of the maker's window share, through the window that
// composes them: the quiz in hand (none while the start page shows), the
// ways to speak to the teacher, and the few things one part asks of the
// whole. Each part owns its own state; none knows another but through
// this.
class MakerContext {
  public:
    virtual ~MakerContext() = default;

    virtual QuizDocument* Document() const = 0;
    virtual QuestionModel* Model() const = 0;
    virtual QuestionTable* Table() const = 0;
    virtual QUndoStack& Undo() = 0;
    // The window, as the parent of dialogs.
    virtual QWidget* Window() = 0;

    virtual void Say(const QString& message) = 0;
    virtual void SayFailure(const QString& message) = 0;
    // A question in a box; the answer Enter gives is the first, or safe.
    // -1 for none (and always once the maker is told to end).
    virtual int Ask(const QString& question, const QStringList& answers, int safe = 0) = 0;
    // A word in the status bar.
    virtual void Status(const QString& message) = 0;
    // Whether the maker has been told to end (a logout): nothing more is
    // asked or said.
    virtual bool Ending() const = 0;
    // Runs a command so that no failure leaves the event loop: the open
    // cell editor committed first, any error said in a box.
    virtual void Guard(const std::function<void()>& command) = 0;

    // Takes up an opened quiz, and the quiz the other parts work on with
    // it.
    virtual void Adopt(std::unique_ptr<QuizDocument> document) = 0;
    // The quiz on disk is watched again, where it is now.
    virtual void WatchDisk() = 0;
    // The quiz on disk was opened, saved or taken in anew: watched again,
    // its file's findings read again, its title shown.
    virtual void QuizOnDiskChanged() = 0;
    // The edits are to be kept aside against a crash now; wait: until they
    // are on disk.
    virtual void KeepAside(bool wait) = 0;
    // The teacher chose to discard the unsaved edits.
    virtual void DiscardKeptEdits() = 0;
};

// A command for a signal, run guarded by the context.
template <typename Command>
auto Guarded(MakerContext& context, Command command) {
    return [&context, command]() { context.Guard(command); };
}

}  // namespace verakel
