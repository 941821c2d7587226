/*
 * Runs a test session in a second process that can be killed or terminated while the test is under
 * way. StartChild launches the current executable again with its orders in an environment
 * variable; RunChildSession unpacks them, answers, and prints a line the parent waits for before
 * it goes on.
 */
#include "tests/session/child_session.h"

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QThread>

#include <cstdio>

#include "platform/termination_signals.h"
#include "samples/utf8_path.h"
#include "tests/session/session_fixture.h"

namespace tonarik::session::testing {

int RunChildSession() {
    const QStringList parts = qEnvironmentVariable(ChildVariable).split(u'|');
    // There must be exactly five fields, so the folder's path may not contain the separator.
    if (parts.size() != 5) {
        return 2;
    }
    const std::filesystem::path folder = PathFromUtf8(parts[0].toStdString());
    SessionOver over(folder, Output::Capture, parts[2].toUInt());
    over.session.Begin(parts[4] == QStringLiteral("search") ? SmallSearch : SmallTest, "test",
                       Started);
    AnswerRight(over.session, parts[1].toInt());
    platform::TerminationSignals termination;
    QObject::connect(&termination, &platform::TerminationSignals::terminationRequested,
                     QCoreApplication::instance(), [&over] {
                         over.session.Suspend();
                         QCoreApplication::quit();
                     });
    std::printf("ready\n");
    // Output to a pipe is buffered; unflushed, the line would stay here while the parent waits.
    std::fflush(stdout);
    if (parts[3] == QStringLiteral("signals")) {
        return QCoreApplication::exec();
    }
    for (;;) {
        QThread::sleep(1);  // until killed
    }
}

bool StartChild(QProcess& child, const std::filesystem::path& folder, int answers,
                std::uint32_t seed, const char* mode, bool search) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ChildVariable),
                       QString::fromStdString(PathToUtf8(folder)) + u'|' +
                           QString::number(answers) + u'|' + QString::number(seed) + u'|' +
                           QString::fromLatin1(mode) +
                           (search ? QStringLiteral("|search") : QStringLiteral("|fixed")));
    child.setProcessEnvironment(environment);
    // The child's errors go to the parent's own error stream and stay out of the output searched
    // below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    // The minute is allowed for each wait, not in total. The wait also fails when the child ends.
    while (child.waitForReadyRead(60000)) {
        if (child.readAll().contains("ready")) {
            return true;
        }
    }
    return false;
}

}  // namespace tonarik::session::testing
