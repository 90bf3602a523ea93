// How a screen receives scene events: a queue of its own, and a tick that works it off.
#pragma once

#include <deque>
#include <optional>

#include "Engine/Scene/Node.h"
#include "Network/QNSceneCallback.h"

namespace tovin {

using SceneEvents = std::deque<SceneEvent>;

// The part that MainScene, MainLayer and DialogLayer share. Events are copied in from the moment a screen is made,
// and worked off at its tick, which runs only while it is on the stage.
class SceneEventReceiver {
public:
    static constexpr float kTickSeconds = 0.5F;

    enum class Events { Received, Ignored };

    explicit SceneEventReceiver(Events events = Events::Received);
    virtual ~SceneEventReceiver() = default;

    // Queues a copy. An override may drop events before they are queued.
    virtual void onMessageCallback(const SceneEvent& event);
    virtual void onProcessReceive(const SceneEvent& event) = 0;
    // The tick: handles every queued event.
    virtual void onProcessSchedue(float dt);

    int countMessage(Code command, Code subcommand) const;
    void removeMessages(Code command, Code subcommand);

protected:
    // Does nothing for a screen that ignores events.
    void scheduleTick(Node& screen);
    // False when there was none.
    bool handleOldestEvent();

    SceneEvents queue_;

private:
    std::optional<QNSceneCallback> callback_;
};

}  // namespace tovin
