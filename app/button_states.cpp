#include "app/button_states.h"

namespace tonarik::app {

Situation SituationOf(Screen screen, session::TrialPhase phase) {
    switch (screen) {
        case Screen::Settings:
            return Situation::Settings;
        case Screen::Results:
            return Situation::Results;
        case Screen::MakingSet:
            return Situation::MakingSet;
        case Screen::Trial:
            break;
    }
    switch (phase) {
        case session::TrialPhase::Replaying:
            return Situation::ReplayPlaying;
        case session::TrialPhase::AwaitingAnswer:
        case session::TrialPhase::Comparing:  // a free trial: answered while it sounds
            return Situation::AwaitingAnswer;
        case session::TrialPhase::Stalled:
            return Situation::Stalled;
        case session::TrialPhase::Idle:  // being drawn: nothing can be pressed yet
        case session::TrialPhase::Playing:
            break;
    }
    return Situation::TrialPlaying;
}

ButtonStates ButtonsFor(Situation situation) {
    const bool playing =
        situation == Situation::TrialPlaying || situation == Situation::ReplayPlaying;
    ButtonStates states;
    states.start = situation == Situation::Settings;
    states.back = situation == Situation::AwaitingAnswer || situation == Situation::Stalled ||
                  situation == Situation::Results;
    // Closing while a set is made gives the set up.
    states.close = !playing;
    states.about = states.close && situation != Situation::MakingSet;
    // Showing an earlier test leaves the page; never in the middle of one.
    states.history = situation == Situation::Settings || situation == Situation::Results;
    states.add = situation == Situation::Settings;
    states.answers = situation == Situation::AwaitingAnswer;
    return states;
}

}  // namespace tonarik::app
