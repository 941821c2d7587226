#include "session/in_progress_lock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <chrono>

#include "platform/process_start.h"

namespace tonarik::session {

using namespace Qt::StringLiterals;

namespace {

QString LockPath(const QString& path) {
    return path + u".lock"_s;
}

QString HolderPath(const QString& path) {
    return path + u".lock.holder"_s;
}

std::unique_ptr<QLockFile> NewLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(LockPath(path));
    // Held for the whole test, which may last hours: only a lock whose
    // program no longer runs is stale, never one that is merely old.
    lock->setStaleLockTime(std::chrono::milliseconds(0));
    return lock;
}

// What the holder note says: "pid start".
struct Holder {
    qint64 pid = 0;
    quint64 started = 0;
};

// Whether a lock's host is this computer: Qt names it by the host name, on
// Windows by the COMPUTERNAME (in capitals, without the domain).
bool ThisComputer(const QString& host) {
    const auto same = [&host](const QString& name) {
        return !name.isEmpty() && host.compare(name, Qt::CaseInsensitive) == 0;
    };
    return same(QSysInfo::machineHostName()) || same(qEnvironmentVariable("COMPUTERNAME"));
}

std::optional<Holder> ReadHolder(const QString& path) {
    QFile file(HolderPath(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QList<QByteArray> fields = file.read(64).trimmed().split(' ');
    bool pidRead = false;
    bool startRead = false;
    Holder holder;
    if (fields.size() == 2) {
        holder.pid = fields[0].toLongLong(&pidRead);
        holder.started = fields[1].toULongLong(&startRead);
    }
    return pidRead && startRead ? std::optional(holder) : std::nullopt;
}

}  // namespace

TestLock::~TestLock() {
    if (lock_) {
        QFile::remove(holderPath_);
        lock_->unlock();
    }
}

std::unique_ptr<TestLock> TestLock::Held(std::unique_ptr<QLockFile> lock, const QString& path) {
    std::unique_ptr<TestLock> held(new TestLock);
    held->lock_ = std::move(lock);
    held->holderPath_ = HolderPath(path);
    const qint64 pid = QCoreApplication::applicationPid();
    if (const std::optional<std::uint64_t> started = platform::ProcessStartTime(pid)) {
        QFile note(held->holderPath_);
        if (note.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            note.write(QByteArray::number(pid) + ' ' + QByteArray::number(*started) + '\n');
        }
    }
    return held;
}

TestLock::Attempt TestLock::Take(const QString& path) {
    std::unique_ptr<QLockFile> lock = NewLock(path);
    if (lock->tryLock(0)) {
        return {Held(std::move(lock), path), Outcome::Taken};
    }
    if (lock->error() != QLockFile::LockFailedError) {
        return {nullptr, Outcome::Unwritable};
    }
    // Held, by Qt's account: a process of this program's name runs under
    // the pid the lock names, on this computer. Confirmed only when it is
    // the process that took the lock.
    qint64 pid = 0;
    QString host;
    QString application;
    if (!lock->getLockInfo(&pid, &host, &application) || !ThisComputer(host)) {
        return {nullptr, Outcome::Unconfirmed};
    }
    const std::optional<Holder> holder = ReadHolder(path);
    if (!holder || holder->pid != pid) {
        return {nullptr, Outcome::Unconfirmed};
    }
    if (platform::ProcessStartTime(pid) == holder->started) {
        return {nullptr, Outcome::Held};
    }
    // Its holder is gone and another process has its pid.
    if (lock->removeStaleLockFile()) {
        return lock->tryLock(0) ? Attempt{Held(std::move(lock), path), Outcome::Taken}
                                : Attempt{nullptr, Outcome::Held};  // taken meanwhile
    }
    // Not removed: a folder that cannot take the lock's removal takes no new
    // lock either, and the test waits there as it would with no lock at all.
    // Anywhere else the system's lock on the file is still held.
    if (!QFileInfo(QFileInfo(LockPath(path)).absolutePath()).isWritable()) {
        return {nullptr, Outcome::Unwritable};
    }
    return {nullptr, Outcome::Held};
}

std::unique_ptr<TestLock> TestLock::TakeOver(const QString& path) {
    std::unique_ptr<QLockFile> lock = NewLock(path);
    if (lock->tryLock(0)) {
        return Held(std::move(lock), path);
    }
    // Removed only when no process holds the system's lock on it: a lock
    // file that reads as nothing may still be a running program's.
    // An empty directory in the lock's place holds nothing.
    if (!lock->removeStaleLockFile() &&
        !(QFileInfo(LockPath(path)).isDir() && QDir().rmdir(LockPath(path)))) {
        return nullptr;
    }
    return lock->tryLock(0) ? Held(std::move(lock), path) : nullptr;
}

}  // namespace tonarik::session
