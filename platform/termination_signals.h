#pragma once

#include <QObject>

class QSocketNotifier;

namespace tonarik::platform {

// Turns the system's request to end the program (SIGTERM, SIGHUP and SIGINT
// on POSIX systems: logging out, a shutdown, a terminal closing) into a signal
// on the thread that made this object, so the program can end the way it
// ends when its window closes. One at a time. On Windows the desktop
// session's end reaches Qt as a message of its own, so this does nothing
// there.
class TerminationSignals final : public QObject {
    Q_OBJECT

  public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

  Q_SIGNALS:
    void terminationRequested();

  private:
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace tonarik::platform
