// The lock of a test in progress: held by exactly one running program; a
// lock whose holder is gone is taken over; one whose holder cannot be
// confirmed waits for the listener; a running holder's never goes.

#include "session/in_progress_lock.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <functional>

#include "platform/process_start.h"
#include "samples/utf8_path.h"
#include "tests/support/temp_folder.h"

namespace tonarik::session {
namespace {

using namespace Qt::StringLiterals;
using Outcome = TestLock::Outcome;

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
}

// What a lock taken by this process says, left behind with no process
// holding it (as a crash leaves it): it names this running process.
QByteArray LockNamingThisProcess(const QString& path) {
    QLockFile lock(path + u".lock"_s);
    EXPECT_TRUE(lock.tryLock(0));
    QFile file(path + u".lock"_s);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    lock.unlock();
    return bytes;
}

QByteArray HolderNote(qint64 pid, std::uint64_t started) {
    return QByteArray::number(pid) + ' ' + QByteArray::number(started) + '\n';
}

TEST(TestLock, TakesOverWhatNoRunningHolderHoldsAndAsksWhereItCannotTell) {
    const qint64 self = QCoreApplication::applicationPid();
    const std::uint64_t started = platform::ProcessStartTime(self).value_or(0);
    ASSERT_GT(started, 0u);
    struct Case {
        const char* what;
        std::function<void(const QString& path)> leave;
        Outcome outcome;
    };
    const Case cases[] = {
        {"no lock", [](const QString&) {}, Outcome::Taken},
        {"an empty lock file", [](const QString& p) { WriteFile(p + u".lock"_s, {}); },
         Outcome::Unconfirmed},
        {"a garbled lock file", [](const QString& p) { WriteFile(p + u".lock"_s, "x\ny\n"); },
         Outcome::Unconfirmed},
#ifndef _WIN32  // Windows refuses a folder as the lock: none can be taken there
        {"a folder in the lock's place", [](const QString& p) { QDir().mkpath(p + u".lock"_s); },
         Outcome::Unconfirmed},
#endif
        {"another computer's lock",
         [](const QString& p) { WriteFile(p + u".lock"_s, "4242\ntonarik\ninny-komputer\n"); },
         Outcome::Unconfirmed},
        {"a running process's pid, with no note of its holder",
         [](const QString& p) { WriteFile(p + u".lock"_s, LockNamingThisProcess(p)); },
         Outcome::Unconfirmed},
        // The holder is gone and a process started later has its pid (as
        // after a reboot, or in a new PID namespace).
        {"its pid now another process's",
         [=](const QString& p) {
             WriteFile(p + u".lock"_s, LockNamingThisProcess(p));
             WriteFile(p + u".lock.holder"_s, HolderNote(self, started - 1));
         },
         Outcome::Taken},
    };
    for (const Case& c : cases) {
        tonarik::testing::TempFolder folder;
        const QString path =
            QString::fromStdString(PathToUtf8(folder.Path() / "tonarik-20261217-230000.jsonl"));
        c.leave(path);
        TestLock::Attempt attempt = TestLock::Take(path);
        EXPECT_EQ(attempt.outcome, c.outcome) << c.what;
        EXPECT_EQ(attempt.lock != nullptr, c.outcome == Outcome::Taken) << c.what;
        if (c.outcome == Outcome::Unconfirmed) {
            // Asked, the listener takes it over.
            EXPECT_NE(TestLock::TakeOver(path), nullptr) << c.what;
        }
    }
}

TEST(TestLock, NeverTakesARunningHoldersLockEvenWhenAsked) {
    tonarik::testing::TempFolder folder;
    const QString path =
        QString::fromStdString(PathToUtf8(folder.Path() / "tonarik-20261217-230000.jsonl"));
    TestLock::Attempt holder = TestLock::Take(path);
    ASSERT_EQ(holder.outcome, Outcome::Taken);
    EXPECT_EQ(TestLock::Take(path).outcome, Outcome::Held) << "its holder confirmed";
    EXPECT_EQ(TestLock::TakeOver(path), nullptr);
#ifndef _WIN32  // Windows lets nobody else write a held lock file
    // Whatever its file says, the system's own lock on it stays the holder's.
    WriteFile(path + u".lock"_s, "garbled\n");
    EXPECT_EQ(TestLock::Take(path).outcome, Outcome::Unconfirmed);
    EXPECT_EQ(TestLock::TakeOver(path), nullptr);
#endif
    holder.lock.reset();
    EXPECT_EQ(TestLock::Take(path).outcome, Outcome::Taken) << "let go";
}

// A read-only folder (a disk mounted so, a folder without the right to
// write) with a stale lock in it waits there as the same folder without a
// lock does: neither can hold a test.
TEST(TestLock, SaysAStaleLockItCannotRemoveIsInAFolderThatTakesNone) {
    tonarik::testing::TempFolder folder;
    const QString path =
        QString::fromStdString(PathToUtf8(folder.Path() / "tonarik-20261217-230000.jsonl"));
    WriteFile(path + u".lock"_s, LockNamingThisProcess(path));
    const std::uint64_t started =
        platform::ProcessStartTime(QCoreApplication::applicationPid()).value_or(0);
    WriteFile(path + u".lock.holder"_s,
              HolderNote(QCoreApplication::applicationPid(), started - 1));
    const QString folderPath = QString::fromStdString(PathToUtf8(folder.Path()));
    QFile::setPermissions(folderPath, QFile::ReadOwner | QFile::ExeOwner);
    const bool stillWritable = QFileInfo(folderPath).isWritable();
    const TestLock::Attempt attempt = TestLock::Take(path);
    QFile::setPermissions(folderPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (stillWritable) {
        GTEST_SKIP() << "this user writes into a folder without the right to write (root): "
                        "the test runs as another user from CTest";
    }
    EXPECT_EQ(attempt.outcome, Outcome::Unwritable);
    EXPECT_EQ(attempt.lock, nullptr);
}

}  // namespace
}  // namespace tonarik::session
