/*
 * Checks ButtonsFor by table: a row names a situation and the flags expected for seven buttons,
 * which are compared one by one after a single call. Both playing rows expect all seven false, and
 * only the settings row expects start and add. The expectations do not stop the run, so later rows
 * are still checked after a wrong one, and the row's name tells which failed.
 */
#include "app/button_states.h"

#include <gtest/gtest.h>

namespace tonarik::app {
namespace {

TEST(ButtonsFor, FollowsTheTableOfSituations) {
    struct Case {
        const char* name;
        Situation situation;
        // The rows fill these by position, so two swapped values would still compile.
        bool start, back, close, about, answers, history, add;
    };
    const Case cases[] = {
        {"settings", Situation::Settings, true, false, true, true, false, true, true},
        {"trial playing", Situation::TrialPlaying, false, false, false, false, false, false, false},
        {"replay playing", Situation::ReplayPlaying, false, false, false, false, false, false,
         false},
        {"waiting for an answer", Situation::AwaitingAnswer, false, true, true, true, true, false,
         false},
        {"stalled", Situation::Stalled, false, true, true, true, false, false, false},
        {"results", Situation::Results, false, true, true, true, false, true, false},
        {"making a set", Situation::MakingSet, false, false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        const ButtonStates states = ButtonsFor(c.situation);
        EXPECT_EQ(states.start, c.start) << c.name;
        EXPECT_EQ(states.back, c.back) << c.name;
        EXPECT_EQ(states.close, c.close) << c.name;
        EXPECT_EQ(states.about, c.about) << c.name;
        EXPECT_EQ(states.history, c.history) << c.name;
        EXPECT_EQ(states.add, c.add) << c.name;
        EXPECT_EQ(states.answers, c.answers) << c.name;
    }
}

}  // namespace
}  // namespace tonarik::app
