#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "quiz_recovery.h"

namespace verakel {

// Writes recovery files on a thread of its own, so that a slow disk (a USB
// stick) never holds up the teacher's typing. Only the latest snapshot
// waiting is written: one given while a write is under way replaces any
// other that waits. Finish waits until all given is on disk; the writer
// finishes before it goes.
class RecoveryWriter {
  public:
    // done is called on the writer's thread after each write: with why it
    // failed, or nothing.
    explicit RecoveryWriter(std::function<void(std::optional<std::string> failure)> done);
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    void Write(RecoverySnapshot snapshot);
    void Finish();

  private:
    void Run();

    std::function<void(std::optional<std::string>)> done_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<RecoverySnapshot> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace verakel
