// GoogleTest main for the session's tests. Started with TONARIK_SESSION_CHILD
// set, the executable is instead the program taking a test that the
// interruption tests kill or end from outside (see child_session.h).

#include <gtest/gtest.h>

#include <QCoreApplication>

#include "tests/session/child_session.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    if (qEnvironmentVariableIsSet(tonarik::session::testing::ChildVariable)) {
        return tonarik::session::testing::RunChildSession();
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
