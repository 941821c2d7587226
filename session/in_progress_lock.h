#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace tonarik::session {

// The lock that keeps a test in progress to one program: a lock file beside
// the test's file (held, while the program runs, under the system's own
// lock on it as well) and a note of the holder's process and its start
// time, so a later process given the same pid is not taken for it.
class TestLock final {
  public:
    enum class Outcome {
        Taken,        // this program holds it now
        Held,         // a running program holds it
        Unconfirmed,  // a lock file whose holder cannot be confirmed
        Unwritable,   // the folder takes no lock (a full or read-only disk)
    };
    struct Attempt {
        std::unique_ptr<TestLock> lock;  // when Taken
        Outcome outcome = Outcome::Unwritable;
    };

    // Takes the lock of the test file at `path`. A lock left by a process
    // that no longer runs is taken over: one whose program is gone, or whose
    // pid now belongs to a process started later than its holder.
    [[nodiscard]] static Attempt Take(const QString& path);
    // Takes a lock whose holder could not be confirmed, as the listener
    // asked; nothing when a running program still holds it (the system's
    // lock on the file says so, whatever the file holds).
    [[nodiscard]] static std::unique_ptr<TestLock> TakeOver(const QString& path);

    ~TestLock();
    TestLock(const TestLock&) = delete;
    TestLock& operator=(const TestLock&) = delete;

  private:
    TestLock() = default;
    // Holds `lock` and notes this process as its holder.
    static std::unique_ptr<TestLock> Held(std::unique_ptr<QLockFile> lock, const QString& path);

    std::unique_ptr<QLockFile> lock_;
    QString holderPath_;
};

}  // namespace tonarik::session
