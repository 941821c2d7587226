#include "app/button_states.h"

namespace tonarik::app {

ButtonStates ButtonsFor(Situation situation) {
    const bool playing =
        situation == Situation::TrialPlaying || situation == Situation::ReplayPlaying;
    ButtonStates states;
    states.start = situation == Situation::Settings;
    states.back = situation == Situation::AwaitingAnswer || situation == Situation::Stalled ||
                  situation == Situation::Results;
    states.close = !playing;
    states.about = states.close;
    states.answers = situation == Situation::AwaitingAnswer;
    return states;
}

}  // namespace tonarik::app
