// In-progress files written by version 1.0.0.11 (the test files beside the
// tests) are read whole, and a test taken from them writes its lines as
// they were, less the seed those files hold: nothing is drawn from it. The
// header holds the same members and values, now in the results file's order.

#include <gtest/gtest.h>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include "samples/utf8_path.h"
#include "session/in_progress_file.h"
#include "tests/support/old_files.h"
#include "tests/support/temp_folder.h"

namespace tonarik::session::testing {
namespace {

using namespace Qt::StringLiterals;
using tonarik::testing::OldFile;

TEST(InProgressBytes, ReadsTodaysFilesWholeAndWritesTheirLinesTheSame) {
    const struct {
        const char* name;
        std::size_t trials;
        std::size_t setAside;
    } cases[] = {
        {"fixed.jsonl", 30, 0},
        {"lines.jsonl", 0, 2},
        {"search.jsonl", 0, 0},
    };
    for (const auto& c : cases) {
        const QByteArray bytes = OldFile(c.name);
        const std::optional<InProgressTest> read = ReadInProgress(bytes);
        ASSERT_TRUE(read.has_value()) << c.name;
        if (c.trials > 0) {
            EXPECT_EQ(read->record.trials.size(), c.trials) << c.name;
        }
        EXPECT_EQ(read->setAside.size(), c.setAside) << c.name;

        // A new file of the same test holds the header, the sets set aside,
        // the trials and the continuations.
        tonarik::testing::TempFolder folder;
        const auto created =
            InProgressFile::Create(QString::fromStdString(PathToUtf8(folder.Path())), *read);
        ASSERT_NE(created, nullptr) << c.name;
        QFile file(created->Path());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The continuations follow the trials; the no-output line is the
        // header's "output" now.
        QList<QByteArray> expected;
        QList<QByteArray> continuations;
        for (const QByteArray& line : bytes.split('\n')) {
            if (line.startsWith("{\"resumed\"")) {
                continuations.push_back(line);
            } else if (!line.startsWith("{\"output\"") && !line.isEmpty()) {
                expected.push_back(line);
            }
        }
        expected += continuations;
        expected.push_back({});  // after the last line's end
        const QString header = QString::fromUtf8(expected[0]);
        ASSERT_TRUE(header.contains(u"\"seed\":"_s)) << c.name;
        expected[0] = QString(header).remove(QRegularExpression(u"\"seed\":\\d+,"_s)).toUtf8();
        QList<QByteArray> written = file.readAll().split('\n');
        ASSERT_EQ(written.size(), expected.size()) << c.name;
        EXPECT_EQ(QJsonDocument::fromJson(written.takeFirst()).object(),
                  QJsonDocument::fromJson(expected.takeFirst()).object())
            << c.name;
        EXPECT_EQ(written, expected) << c.name;
    }
}

}  // namespace
}  // namespace tonarik::session::testing
