// Platform code: one of the places with calls of one system only.

#include "platform/termination_signals.h"

#include <QSocketNotifier>

#ifndef _WIN32
#include <sys/socket.h>
#include <unistd.h>
#include <csignal>
#endif

namespace tonarik::platform {

#ifndef _WIN32
namespace {

// The handler may only write to a descriptor; the other end is watched by
// the event loop.
int wakePipe[2] = {-1, -1};
constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};

void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(wakePipe[0], &byte, 1);
}

}  // namespace
#endif

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent) {
#ifndef _WIN32
    if (wakePipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, wakePipe) != 0) {
        return;
    }
    notifier_ = new QSocketNotifier(static_cast<qintptr>(wakePipe[1]), QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char byte = 0;
        [[maybe_unused]] const auto read = ::read(wakePipe[1], &byte, 1);
        Q_EMIT terminationRequested();
    });
    struct sigaction action {};
    action.sa_handler = &OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Signals) {
        sigaction(signal, &action, nullptr);
    }
#endif
}

TerminationSignals::~TerminationSignals() {
#ifndef _WIN32
    if (notifier_ == nullptr) {
        return;
    }
    for (const int signal : Signals) {
        std::signal(signal, SIG_DFL);
    }
    delete notifier_;
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
    wakePipe[0] = wakePipe[1] = -1;
#endif
}

}  // namespace tonarik::platform
