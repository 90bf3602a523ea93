// Moves the actions, timers and updates of all running nodes on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/Node.h"

namespace tovin {

// What one node has going on. Anything in it may be stopped or added from inside any of its callbacks.
class Schedule {
public:
    void addAction(Node& node, ActionPtr action, int tag);
    bool hasAction(int tag) const;
    void stopAction(int tag);
    void stopActions();

    void addTimer(std::string_view name, float interval, std::function<void(float)> tick);
    void stopTimer(std::string_view name);
    void stopTimers();

    void advance(Node& node, float dt);
    bool isIdle() const { return actions_.empty() && timers_.empty() && !updates; }

    bool updates = false;
    // Whether the scheduler has the node on its list.
    bool listed = false;

private:
    struct RunningAction {
        ActionPtr action;
        int tag = Node::kNoTag;
        bool started = false;
        bool stopped = false;

        void stop() {
            stopped = true;
            action->stop();
        }
    };
    struct Timer {
        std::string name;
        float interval = 0;
        std::function<void(float)> tick;
        float elapsed = 0;
        bool stopped = false;

        void stop() { stopped = true; }
    };

    void advanceActions(Node& node, float dt);
    void advanceTimers(float dt);

    // Shared, so that an entry outlives its own removal until its callback returns.
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

class Scheduler {
public:
    // Nodes advance in the order in which they first had something to do on the stage.
    static void enlist(Node& node);
    static void advance(float dt);
};

// While one exists, nodes that are taken out of the tree are kept alive.
class Reprieve {
public:
    Reprieve();
    Reprieve(const Reprieve&) = delete;
    Reprieve& operator=(const Reprieve&) = delete;
    ~Reprieve();

    static void keep(Ref<Node> node);
};

}  // namespace tovin
