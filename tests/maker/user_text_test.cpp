/*
 * Checks that Say puts numbered values into a text, and that it speaks through whichever
 * translator is set when it is called.
 */
#include "maker/user_text.h"

#include <gtest/gtest.h>

#include <string>

namespace tonarik::maker {
namespace {

TEST(Say, FillsEachValueOnceWhereItsNumberStands) {
    struct Case {
        const char* text;
        std::string_view first;
        std::string_view second;
        const char* said;
    };
    const Case cases[] = {
        {"Plik %1 ma %2 kanałów.", "a.wav", "6", "Plik a.wav ma 6 kanałów."},
        {"%2 po %1", "jeden", "dwa", "dwa po jeden"},
        // A file name holding a mark is said as it is, not filled again.
        {"Plik %1 w %2", "100%2.wav", "Sample", "Plik 100%2.wav w Sample"},
        {"bez %3 i 50%", "x", "", "bez %3 i 50%"},
    };
    // In the last case only two values are given, so %3 has none to take, and the closing % has no
    // number; both stay as written.
    for (const Case& c : cases) {
        EXPECT_EQ(Say(TONARIK_TEXT("Test", c.text), {c.first, c.second}), c.said) << c.text;
    }
}

TEST(Say, SpeaksThroughTheInstalledTranslator) {
    SetTranslator([](const char*, const char* text) {
        return std::string(text) == "Plik %1" ? std::string("File %1") : std::string(text);
    });
    EXPECT_EQ(Say(TONARIK_TEXT("Test", "Plik %1"), {"a.wav"}), "File a.wav");
    // The translator outlives the call that sets it, so it is taken out here, which also keeps it
    // from later tests.
    SetTranslator(nullptr);
    EXPECT_EQ(Say(TONARIK_TEXT("Test", "Plik %1"), {"a.wav"}), "Plik a.wav");
}

}  // namespace
}  // namespace tonarik::maker
