#include "audio/engine_events.h"

#include <QMetaObject>

namespace tonarik::audio {

EngineEvents::EngineEvents(AudioEngine& engine, QObject* parent)
    : QObject(parent), engine_(engine) {
    // Called on the engine's thread: only asks this thread to deliver.
    engine_.SetWakeUp(
        [this] { QMetaObject::invokeMethod(this, &EngineEvents::Deliver, Qt::QueuedConnection); });
}

EngineEvents::~EngineEvents() {
    engine_.SetWakeUp({});
}

void EngineEvents::Deliver() {
    const std::vector<TimelineEvent> events = engine_.TakeEvents();
    if (!events.empty()) {
        Q_EMIT Arrived(events);
    }
}

}  // namespace tonarik::audio
