#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "tools/sample_maker/usage.h"

namespace tonarik::maker {
namespace {

// The help file is the user's only manual: every option the maker accepts
// is described there.
TEST(HelpFile, DescribesEveryOptionOfTheSampleSetMaker) {
    std::ifstream in(TONARIK_HELP_FILE, std::ios::binary);
    ASSERT_TRUE(in) << TONARIK_HELP_FILE;
    const std::string help(std::istreambuf_iterator<char>(in), {});
    const std::string usage(tools::Usage.text);
    const std::regex option("--[a-z]+");
    int options = 0;
    for (auto it = std::sregex_iterator(usage.begin(), usage.end(), option);
         it != std::sregex_iterator(); ++it, ++options) {
        EXPECT_NE(help.find("<code>" + it->str()), std::string::npos) << it->str();
    }
    EXPECT_GT(options, 0);
}

}  // namespace
}  // namespace tonarik::maker
