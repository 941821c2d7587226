#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "tools/sample_maker/usage.h"

namespace tonarik::maker {
namespace {

// The help files are the user's only manual: each, Polish and English,
// describes every option the maker accepts.
TEST(HelpFile, DescribesEveryOptionOfTheSampleSetMaker) {
    const std::string usage(tools::Usage.text);
    const std::regex option("--[a-z]+");
    for (const char* name : {"tonarik.html", "tonarik_en.html"}) {
        const std::string path = std::string(TONARIK_HELP_FOLDER) + name;
        std::ifstream in(path, std::ios::binary);
        ASSERT_TRUE(in) << path;
        const std::string help(std::istreambuf_iterator<char>(in), {});
        int options = 0;
        for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option);
             it != std::sregex_iterator(); ++it, ++options) {
            EXPECT_NE(help.find("<code>" + it->str()), std::string::npos)
                << name << ": " << it->str();
        }
        EXPECT_GT(options, 0);
    }
}

}  // namespace
}  // namespace tonarik::maker
