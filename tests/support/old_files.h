#pragma once

// Files as version 1.0.0.11 of the program wrote them (the folder
// files-1.0.0.11 beside this header, named by TONARIK_OLD_FILES, which each
// test target reading them defines): later versions must read them, and
// write them back the same.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tonarik::testing {

inline QByteArray OldFile(const char* name) {
    QFile file(QString::fromUtf8(TONARIK_OLD_FILES) + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

}  // namespace tonarik::testing
