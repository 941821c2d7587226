#pragma once

#include "session/listening_session.h"

namespace tonarik::app {

// Where the main window stands; which buttons can be used follows from this
// alone.
enum class Situation {
    Settings,        // the settings page, after start-up or Back
    TrialPlaying,    // a trial's two slots are playing (or it is being drawn)
    ReplayPlaying,   // a slot is played again on request
    AwaitingAnswer,  // the trial has played; the answer buttons wait
    Stalled,         // a trial could not start; only Back and Close lead on
    Results,         // the results page
    MakingSet,       // a sample set is being made from a recording
};

// What the window itself shows: a page, or a set being made. On the trial
// page the trial's phase (the session's) says the rest.
enum class Screen { Settings, Trial, Results, MakingSet };

// The situation of a window showing `screen` while the trial is in `phase`.
[[nodiscard]] Situation SituationOf(Screen screen, session::TrialPhase phase);

struct ButtonStates {
    bool start = false;
    bool back = false;
    bool close = false;
    bool about = false;    // as Close, except while a set is being made
    bool history = false;  // the earlier tests: only outside a test
    bool add = false;      // a new sample set: on the settings page, one at a time
    bool answers = false;  // "A", "=" and "B" together
};

// The enabled state of every button of the main window in `situation`.
// While a replay plays the answers wait too: the window does not block, so
// an answer given then would cut the replay short.
[[nodiscard]] ButtonStates ButtonsFor(Situation situation);

}  // namespace tonarik::app
