// A node that draws its nearer children, those lower on the screen, over the farther ones.
#pragma once

#include "Engine/Scene/Node.h"

namespace tovin {

// Children with these tags are sorted by their arrangement key; all others by their position.
struct ContentTag {
    static constexpr int PathDot = 4;
    static constexpr int TargetCircle = 5;
    static constexpr int CircleBelow = 7;
    // Plus the seat.
    static constexpr int Marble = 100;
    static constexpr int Horse = 1000;
};

class QNContentNode : public Node {
public:
    // Sorts after drawing, for the next frame.
    void visit(DrawList& list, const DrawState& parentState) override;
};

}  // namespace tovin
