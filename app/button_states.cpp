#include "app/button_states.h"

namespace tonarik::app {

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
