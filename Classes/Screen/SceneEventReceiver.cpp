/*
 * Collects scene events in a queue and hands them to the screen later, oldest first. The callback
 * made in the constructor appends to the queue, and the tick set up by scheduleTick empties it
 * through onProcessReceive.
 */
#include "Screen/SceneEventReceiver.h"

#include <algorithm>

namespace tovin {

SceneEventReceiver::SceneEventReceiver(Events events) {
    // For Ignored the callback stays empty, which is also what scheduleTick tests.
    if (events == Events::Received) callback_.emplace([this](const SceneEvent& event) { onMessageCallback(event); });
}

void SceneEventReceiver::onMessageCallback(const SceneEvent& event) {
    queue_.push_back(event);
}

void SceneEventReceiver::onProcessSchedue(float /*dt*/) {
    // Events that a handler queues while this loop runs are handled in the same tick.
    while (handleOldestEvent()) {
    }
}

int SceneEventReceiver::countMessage(Code command, Code subcommand) const {
    return static_cast<int>(
        std::ranges::count_if(queue_, [&](const SceneEvent& event) { return event.is(command, subcommand); }));
}

void SceneEventReceiver::removeMessages(Code command, Code subcommand) {
    std::erase_if(queue_, [&](const SceneEvent& event) { return event.is(command, subcommand); });
}

void SceneEventReceiver::scheduleTick(Node& screen) {
    if (callback_) screen.schedule("events", kTickSeconds, [this](float dt) { onProcessSchedue(dt); });
}

bool SceneEventReceiver::handleOldestEvent() {
    if (queue_.empty()) return false;
    // The event leaves the queue before its handler runs, so the handler may call removeMessages
    // without destroying the event it is working on.
    const SceneEvent event = std::move(queue_.front());
    queue_.pop_front();
    onProcessReceive(event);
    return true;
}

}  // namespace tovin
