// The number that floats up from whatever just lost or regained HP in a farm battle.
#pragma once

#include "Engine/Scene/Node.h"

namespace tovin {

class ReduceHP final : public Node {
public:
    explicit ReduceHP(int amount);
    static Ref<ReduceHP> create(int amount) { return makeRef<ReduceHP>(amount); }

    // "+40" for a gain, "-25" for a loss.
    static std::string textOf(int amount);

    void onEnter() override;

private:
    void standClear();

    Ref<Node> label_;
};

}  // namespace tovin
