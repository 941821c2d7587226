#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/listening_record.h"
#include "session/in_progress_lock.h"

class QFile;

namespace tonarik::session {

// A set the test stopped drawing because one of its files would not decode.
struct SetAside {
    std::string set;
    std::string file;
};

// What a test in progress has written down: enough to take it up again
// where it stopped. Nothing in it tells what the next trials will be: they
// are drawn afresh when the test goes on.
struct InProgressTest {
    TestRecord record;  // settings, start, output, answers and continuations
    std::vector<SetAside> setAside;
};

class InProgressFile;

// A test left by a program that no longer runs, taken up at start-up.
struct WaitingTest {
    std::unique_ptr<InProgressFile> file;  // held; written on from here
    InProgressTest test;                   // what could be read
    // Lines of the file that could not be read (damaged, cut short, out of
    // order): the file as it was is then kept aside, at `keptAside`, and
    // the test goes on in a new file of what could be read.
    int unreadLines = 0;
    QString keptAside;
};

// What start-up finds among the tests in progress.
struct TakenTests {
    std::vector<WaitingTest> tests;  // oldest first
    // In-progress files of this program from which no test could be read
    // (a damaged first line, or no answer that reads), each kept aside:
    // where each now is.
    std::vector<QString> keptAside;
    // The same for files far larger than any test of this program writes
    // (over 16 MiB), which are not read at all.
    std::vector<QString> tooLargeKeptAside;
    // Tests a newer version of the program wrote (a later format, or a way
    // of presenting this one does not know): left where they are, untouched,
    // for that version to continue.
    std::vector<QString> newer;
    // Tests that wait but cannot be taken up now: the folder refuses the
    // lock or the writing (a read-only disk).
    std::vector<QString> unwritable;
    // Tests whose lock no running program can be confirmed to hold (a lock
    // file that does not read, another computer's, or one with no note of
    // its holder): taken up only when the listener asks (TakeOver).
    std::vector<QString> locked;
};

// The in-progress file of one test: a line of JSON written down the moment
// anything happens (the test's settings first, then each answer, each set set
// aside, each continuation), each line flushed to the disk before the test
// goes on. Nothing in it is ever cut or deleted unasked: a file that does
// not read whole is kept aside as it was.
//
// The file is held with a lock beside it for as long as this object lives,
// so two running programs never continue the same test; a lock left by a
// program that no longer runs is taken over.
class InProgressFile final {
  public:
    ~InProgressFile();
    InProgressFile(const InProgressFile&) = delete;
    InProgressFile& operator=(const InProgressFile&) = delete;

    // Starts a file for `test` (its record's trials, sets set aside and
    // continuations, if any, are written too) in `folder`, named by the
    // test's start. Nothing when it cannot be written.
    [[nodiscard]] static std::unique_ptr<InProgressFile> Create(const QString& folder,
                                                                const InProgressTest& test);

    // The in-progress files in `folder` that no running program holds, oldest
    // first, each read and held. A test begun but never answered is let go
    // (its file removed: it holds nothing of the listener's); files that
    // are not this program's are left alone.
    [[nodiscard]] static TakenTests TakeUnheld(const QString& folder);
    // Takes up the test at `path` whose lock could not be confirmed, as the
    // listener asked, as TakeUnheld would; nothing in it when a running
    // program still holds the lock.
    [[nodiscard]] static TakenTests TakeOver(const QString& path);

    // Each writes one line and puts it on the disk; false when that failed.
    bool AppendTrial(const TrialRecord& trial);
    bool AppendSetAside(const SetAside& setAside);
    bool AppendResumed(const std::string& when);
    bool AppendNoOutput();

    // Deletes the file (the test is kept, or given up) and lets the lock go.
    void Remove();

    [[nodiscard]] const QString& Path() const { return path_; }

  private:
    InProgressFile() = default;
    bool AppendLine(const QByteArray& line);
    // Writes `test`'s lines into a new file at `path_`.
    bool WriteNew(const InProgressTest& test);
    // Reads the file at `path`, held by `lock`, into `taken`.
    static void TakeHeld(const QString& path, std::unique_ptr<TestLock> lock, TakenTests& taken);

    QString path_;
    std::unique_ptr<TestLock> lock_;
    std::unique_ptr<QFile> file_;
};

// Reads an in-progress file's text: nothing when its first line is not the
// settings of a test. The answers are read up to the first line that does
// not read whole and in order; a line written twice is read once.
[[nodiscard]] std::optional<InProgressTest> ReadInProgress(const QByteArray& bytes);

// The sets the tests in progress in `folder` have played or are kept to,
// whether a running program holds them or they wait to be taken up: renaming
// or removing one would leave such a test unable to go on as it began.
[[nodiscard]] std::vector<std::string> SetsInProgress(const QString& folder);

}  // namespace tonarik::session
