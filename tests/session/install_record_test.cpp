/*
 * Checks that RegisterInstall fills an empty record, leaves it alone while the file at its
 * recorded path exists, and rewrites it once that file is gone. One test takes a single record
 * through three calls in order, each relying on what the one before left in it.
 */
#include "session/install_record.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "samples/utf8_path.h"
#include "tests/support/temp_folder.h"

namespace tonarik::session {
namespace {

class InstallRecordTest : public ::testing::Test {
  protected:
    QString Path(const char* name) const {
        return QString::fromStdString(tonarik::PathToUtf8(folder_.Path() / name));
    }
    // Declared before record_, whose initializer calls Path() and so reads this folder; destroyed
    // after it, so the settings object is gone first.
    tonarik::testing::TempFolder folder_;
    QSettings record_{Path("record.ini"), QSettings::IniFormat};
};

TEST_F(InstallRecordTest, IsWrittenOnceAndAgainOnlyWhenTheRecordedProgramIsGone) {
    // A real file, since its being there is what makes the second call below change nothing.
    folder_.WriteFile("tonarik", "program");
    const QString program = Path("tonarik");
    const QString title = QStringLiteral("Tonarik - Test słuchu");

    RegisterInstall(record_, program, QStringLiteral("1.0.0.11"), title);
    EXPECT_EQ(record_.value(QStringLiteral("Path")).toString(), program);
    EXPECT_EQ(record_.value(QStringLiteral("Version")).toString(), QStringLiteral("1.0.0.11"));
    EXPECT_EQ(record_.value(QStringLiteral("Name")).toString(), title);

    // A newer build, or a copy elsewhere, while the recorded file exists.
    RegisterInstall(record_, Path("elsewhere"), QStringLiteral("2.0.0.0"), title);
    EXPECT_EQ(record_.value(QStringLiteral("Path")).toString(), program);
    EXPECT_EQ(record_.value(QStringLiteral("Version")).toString(), QStringLiteral("1.0.0.11"));

    std::filesystem::remove(folder_.Path() / "tonarik");  // the program was moved
    // No file "moved" is ever created: the old path's missing file alone lets the new path and
    // version in.
    RegisterInstall(record_, Path("moved"), QStringLiteral("1.0.0.12"), title);
    EXPECT_EQ(record_.value(QStringLiteral("Path")).toString(), Path("moved"));
    EXPECT_EQ(record_.value(QStringLiteral("Version")).toString(), QStringLiteral("1.0.0.12"));
}

}  // namespace
}  // namespace tonarik::session
