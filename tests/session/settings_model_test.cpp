// The next test's settings: their defaults, their limits, and each way of
// testing starting at its own figure while the listener's own stays.

#include "session/settings_model.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace tonarik::session::testing {
namespace {

// Each case applies its steps in order to a fresh model and then compares the two settings they
// can move. The figure of 5 becomes 20 when the search is switched on, but a figure the listener
// chose survives the switch in both directions.
TEST(SettingsModel, KeepsEachValueWithinItsLimitsAndEachWayAtItsOwnFigure) {
    using Step = std::function<void(SettingsModel&)>;
    const auto trials = [](int n) {
        // `n` is captured by value because the step runs long after this call has returned.
        return Step([n](SettingsModel& m) { m.SetTrialsPerClass(n); });
    };
    const auto search = [](bool on) {
        return Step([on](SettingsModel& m) { m.SetThresholdSearch(on); });
    };
    const struct {
        const char* name;
        std::vector<Step> steps;
        int trialsPerClass;
        bool thresholdSearch;
    } cases[] = {
        {"the defaults", {}, 5, false},
        {"the search from the default", {search(true)}, 20, true},
        {"and back", {search(true), search(false)}, 5, false},
        {"the search from the listener's figure", {trials(7), search(true)}, 7, true},
        {"and back, the figure kept", {trials(7), search(true), search(false)}, 7, false},
        {"the listener's figure in the search",
         {search(true), trials(30), search(false)},
         30,
         false},
        {"too few", {trials(1)}, 3, false},
        {"too many", {trials(500)}, 100, false},
        {"a test taken up again, a search of 20",
         {[](SettingsModel& m) {
              // Taking up a search at 20, the search's own starting figure, does not make 20 the
              // listener's choice: leaving the search gives 5. The 30 set by hand in the case
              // above stays.
              TestSettings taken;
              taken.thresholdSearch = true;
              taken.trialsPerClass = 20;
              m.Replace(taken);
          },
          search(false)},
         5,
         false},
        {"a fixed test of 12 taken up in a search",
         {search(true),
          [](SettingsModel& m) {
              // `thresholdSearch` is left at its default, so the replacement also ends the search
              // that the first step switched on, and 12 stands instead of 20.
              TestSettings taken;
              taken.trialsPerClass = 12;
              m.Replace(taken);
          }},
         12,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsModel model;
        for (const Step& step : c.steps) {
            step(model);
        }
        EXPECT_EQ(model.Values().trialsPerClass, c.trialsPerClass);
        EXPECT_EQ(model.Values().thresholdSearch, c.thresholdSearch);
        // Checked after every case, so a figure that arrives through Replace is held to the limits
        // as well.
        EXPECT_TRUE(WithinLimits(model.Values()));
    }

    SettingsModel model;
    int changes = 0;
    // Connected without a receiver object, the lambda runs inside the setter that emits, so the
    // count is current without an event loop.
    QObject::connect(&model, &SettingsModel::Changed, [&] { ++changes; });
    EXPECT_EQ(model.Values().playSeconds, 5);
    // Values out of range move to the nearest limit: 0 becomes 1, and 99 becomes 20.
    model.SetPlaySeconds(0);
    EXPECT_EQ(model.Values().playSeconds, 1);
    model.SetPlaySeconds(99);
    EXPECT_EQ(model.Values().playSeconds, 20);
    // Already 20 after the clamp, so this call must not be announced.
    model.SetPlaySeconds(20);
    model.SetRecording("Pop");
    EXPECT_EQ(model.Values().recording, "Pop");
    model.SetRecording("");
    EXPECT_EQ(model.Values().recording, std::nullopt) << "an empty name: every recording";
    // The four are 5 to 1, 1 to 20, no recording to "Pop", and "Pop" back to none.
    EXPECT_EQ(changes, 4) << "said once for each change, never for a value that stays";
}

}  // namespace
}  // namespace tonarik::session::testing
