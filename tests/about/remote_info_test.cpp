#include "about/remote_info.h"

#include <gtest/gtest.h>

namespace tonarik::about {
namespace {

const QString Home = QStringLiteral("https://fenwaldt.example");

TEST(ReadRemoteInfo, TakesWhatTheFileGivesAndFallsBackForTheRest) {
    struct Case {
        const char* what;
        // std::nullopt stands for no file, as distinct from a file that is there but gives
        // nothing, such as the one with two empty sections.
        std::optional<std::string> file;
        QString homePage;
        QString notice;
        QString version;
        QString url;
        QString note;
    };
    const QString start = QStringLiteral("1.0.0.0");
    const Case cases[] = {
        {"no file", std::nullopt, Home, {}, start, {}, {}},
        {"everything",
         "[dane]\nFenwaldtHomePage=https://nowa.example\nCV_File=http://cv.example/cv\n"
         "[Tonarik]\nversion=1.0.0.11\nurl=https://fenwaldt.example/t.zip\nnew=Poprawki\n",
         QStringLiteral("https://nowa.example"), QStringLiteral("http://cv.example/cv"),
         QStringLiteral("1.0.0.11"), QStringLiteral("https://fenwaldt.example/t.zip"),
         QStringLiteral("Poprawki")},
        {"section names without regard to case",
         "[DANE]\ncv_file=https://cv.example\n",
         Home,
         QStringLiteral("https://cv.example"),
         start,
         {},
         {}},
        {"only the product section",
         "[Tonarik]\nversion=2.0.0.0\n",
         Home,
         {},
         QStringLiteral("2.0.0.0"),
         {},
         {}},
        {"addresses that are not web addresses count as missing",
         "[dane]\nFenwaldtHomePage=javascript:alert(1)\nCV_File=file:///etc/passwd\n"
         "[Tonarik]\nversion=9.0.0.0\nurl=file:///c:/windows/calc.exe\n",
         Home,
         {},
         QStringLiteral("9.0.0.0"),
         {},
         {}},
        {"an empty notice link", "[dane]\nCV_File=\n", Home, {}, start, {}, {}},
        {"an empty section counts as missing", "[dane]\n[Tonarik]\n", Home, {}, start, {}, {}},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a value one file lacks cannot be left over from the case before.
        UpdateValues values;
        ReadRemoteInfo(c.file, Home, values);
        EXPECT_EQ(values.homePage, c.homePage) << c.what;
        EXPECT_EQ(values.noticeLink, c.notice) << c.what;
        EXPECT_EQ(values.remoteVersion, c.version) << c.what;
        EXPECT_EQ(values.updateUrl, c.url) << c.what;
        EXPECT_EQ(values.updateNote, c.note) << c.what;
    }
}

}  // namespace
}  // namespace tonarik::about
