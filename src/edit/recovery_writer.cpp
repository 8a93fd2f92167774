/*
 * Runs one worker thread that writes the recovery snapshots handed over by Write, holding at most
 * one waiting snapshot, so a newer one replaces an older one not yet written. Finish blocks until
 * nothing waits or is being written. The destructor sets stopping, and the thread still writes
 * whatever waits before it exits.
 */
#include "recovery_writer.h"

#include "quiz_error.h"

namespace verakel {

RecoveryWriter::RecoveryWriter(std::function<void(std::optional<std::string>)> done)
    : done_(std::move(done)), thread_([this] { Run(); }) {}

RecoveryWriter::~RecoveryWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void RecoveryWriter::Write(RecoverySnapshot snapshot) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(snapshot);
    }
    changed_.notify_all();
}

void RecoveryWriter::Finish() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

void RecoveryWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) {
            return;  // stopping, with nothing left to write
        }
        RecoverySnapshot snapshot = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        // Unlocked during the write so that Write can queue a newer snapshot meanwhile.
        lock.unlock();
        std::optional<std::string> failure;
        try {
            WriteRecovery(snapshot);
        } catch (const QuizError& error) {
            failure = error.what();
        } catch (const std::exception& error) {
            failure = error.what();  // out of memory, say: said, and tried again
        }
        if (done_) {
            done_(std::move(failure));
        }
        lock.lock();
        // Cleared only after done_ has run, so Finish also waits for the callback.
        writing_ = false;
        changed_.notify_all();
    }
}

}  // namespace verakel
