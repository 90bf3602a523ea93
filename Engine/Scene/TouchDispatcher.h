// Finds who gets a touch, a turn of the wheel or the back key, and follows each touch to its end.
#pragma once

#include <map>

#include "Engine/Scene/Node.h"

namespace tovin {

class TouchDispatcher {
public:
    // The trees to search, topmost first. Null entries are skipped.
    using Roots = std::vector<Node*>;

    void begin(const Roots& roots, int id, Point location);
    void move(int id, Point location);
    void end(int id, Point location);
    void cancel(int id);
    void cancelAll();
    void restart(const Roots& roots, Touch& touch);
    void handOver(int id, Node& taker);
    Node* getHolder(int id) const;

    void turnWheel(const Roots& roots, Point location, float notches) const;
    static void pressBackKey(const Roots& roots);

private:
    struct LiveTouch {
        Ref<Touch> touch;
        WeakRef<Node> holder;
        // The multi-touch nodes that follow it when nobody has claimed it.
        std::vector<WeakRef<Node>> followers;
        // Tells one offer of the touch from the next.
        int offer = 0;

        void tell(void (Node::*single)(Touch&), void (Node::*multi)(const Touches&)) const;
    };

    void offer(const Roots& roots, const Ref<Touch>& touch);

    std::map<int, LiveTouch> live_;
    int offers_ = 0;
};

}  // namespace tovin
