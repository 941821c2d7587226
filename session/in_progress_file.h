#pragma once

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/test_record.h"

class QFile;
class QLockFile;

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

// The in-progress file of one test: a line of JSON written down the moment
// anything happens (the test's settings first, then each answer, each set set
// aside, each continuation), each line flushed to the disk before the test
// goes on. A line cut short by a crash is passed over when the file is read.
//
// The file is held with a lock beside it for as long as this object lives,
// so two running programs never continue the same test; a lock left by a
// program that no longer runs is taken over.
class InProgressFile final {
  public:
    ~InProgressFile();
    InProgressFile(const InProgressFile&) = delete;
    InProgressFile& operator=(const InProgressFile&) = delete;

    // Starts a file for `test` (its record's trials and sets set aside, if
    // any, are written too)
    // in `folder`, named by the test's start. Nothing when it cannot be
    // written.
    [[nodiscard]] static std::unique_ptr<InProgressFile> Create(const QString& folder,
                                                                const InProgressTest& test);

    // The in-progress files in `folder` that no running program holds, oldest
    // first, each read and held. Files that are not in-progress files, or
    // hold no answer, are passed over (and left alone).
    [[nodiscard]] static std::vector<std::pair<std::unique_ptr<InProgressFile>, InProgressTest>>
    TakeUnheld(const QString& folder);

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

    QString path_;
    std::unique_ptr<QLockFile> lock_;
    std::unique_ptr<QFile> file_;
};

// Reads an in-progress file's text: nothing when its first line is not the
// settings of a test. Lines after the last one that reads whole and in order
// are passed over.
[[nodiscard]] std::optional<InProgressTest> ReadInProgress(const QByteArray& bytes);

// The sets the tests in progress in `folder` have played or are kept to,
// whether a running program holds them or they wait to be taken up: renaming
// or removing one would leave such a test unable to go on as it began.
[[nodiscard]] std::vector<std::string> SetsInProgress(const QString& folder);

}  // namespace tonarik::session
