// A node that takes part in depth sorting: it is drawn by where it stands on the ground, not by how high it is lifted.
#pragma once

#include "Engine/Scene/Node.h"

namespace tovin {

class IArrange {
public:
    virtual ~IArrange() = default;

    // The sort key: larger keys are drawn first.
    virtual float getYForArrangement() const = 0;
    virtual float getZForArrangement() const = 0;
    virtual void setYForArrangement(float y) = 0;
    // The rank among nodes on the same ground y. Like the delta, it counts from the next placing.
    virtual void setzOrderForArrangement(int order) = 0;
    virtual void setPositionWithZ(Point ground, float z) = 0;
    virtual void setDeltaForTheSameYArrange(float delta) = 0;
};

// Adds IArrange to any kind of node.
template <class Base>
class Arranged : public Base, public IArrange {
public:
    using Base::Base;

    float getYForArrangement() const override { return arrangementY_; }
    float getZForArrangement() const override { return arrangementZ_; }
    void setYForArrangement(float y) override { arrangementY_ = y - rankOffset(); }
    void setzOrderForArrangement(int order) override { order_ = order; }
    void setDeltaForTheSameYArrange(float delta) override { delta_ = delta; }
    void setPositionWithZ(Point ground, float z) override {
        arrangementZ_ = z;
        setYForArrangement(ground.y);
        this->setPosition({ground.x, ground.y + z});
    }

protected:
    float rankOffset() const { return static_cast<float>(order_) * delta_; }

private:
    float arrangementZ_ = 0;
    float arrangementY_ = 0;
    int order_ = 0;
    float delta_ = 0;
};

}  // namespace tovin
