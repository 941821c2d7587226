#include "audio/engine_events.h"

#include <QMetaObject>

namespace tonarik::audio {

EngineEvents::EngineEvents(AudioEngine& engine, QObject* parent)
    : QObject(parent), engine_(engine) {
    // Called on the engine's thread: only asks this thread to deliver.
    engine_.SetWakeUp([this] {
        if (!deliveryQueued_.exchange(true)) {
            QMetaObject::invokeMethod(this, &EngineEvents::Deliver, Qt::QueuedConnection);
        }
    });
}

EngineEvents::~EngineEvents() {
    engine_.SetWakeUp({});
}

void EngineEvents::Deliver() {
    deliveryQueued_ = false;  // what comes from here on asks again
    const std::vector<TimelineEvent> events = engine_.TakeEvents();
    if (!events.empty()) {
        Q_EMIT Arrived(events);
    }
    const ComparisonState state = engine_.ComparisonNow();
    if (state.started && state != lastShown_) {
        lastShown_ = state;
        Q_EMIT ComparisonMoved(state);
    }
}

}  // namespace tonarik::audio
