// A mark on the board in a player's colour: the circle under a horse, and the target, dots and star of a legal move.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Network/Race/BoardPieces.h"

namespace tovin {

// With `keep`, an action that is already playing is not restarted.
class QNEventMarkerNode : public QNAnimationBase, public AnimFinishDelegateProtocol {
public:
    QNEventMarkerNode(Ref<SkeletonData> data, std::string color);

    static Ref<QNEventMarkerNode> createWithSkeletonData(Ref<SkeletonData> data, const std::string& color);
    static Ref<QNEventMarkerNode> createWithFile(const std::string& json, const std::string& atlas,
                                                 const std::string& color, float scale = 1);
    static Ref<QNEventMarkerNode> createCircle(const std::string& color);
    static Ref<QNEventMarkerNode> createStar(const std::string& color);

    // The horse, with its step, that a tap on the mark chooses.
    void setHorse(Ref<Horse> horse) { horse_ = std::move(horse); }
    Horse* getHorse() const { return horse_.get(); }

    void setBigCircleActive(bool loop, bool keep);
    void setMiniCircleActive(bool loop, bool keep);
    void setStartActive(bool loop, bool keep);
    // These remove the mark when they end, which they never do while looping.
    void setBigCircleInActive(bool loop, bool keep);
    void setMiniCircleActiveFadeIn(bool loop, bool keep);
    void setStartActiveFadeIn(bool loop, bool keep);
    bool isFading() const { return removeWhenFinished_; }

    static std::string convertColorString(const std::string& color);
    static std::string getCircleAction(const std::string& format, const std::string& color);
    // The touch box, in the parent's space.
    Rect boundingBoxForEvent() const;

    void onFinished(const std::string& name) override;

private:
    void stand(const std::string& action, bool loop, bool keep);
    void fade(const std::string& action, bool loop, bool keep);

    std::string color_;
    Ref<Horse> horse_;
    bool removeWhenFinished_ = false;
};

// A gift on the board looks and behaves like any other mark.
using QNEventGift = QNEventMarkerNode;

}  // namespace tovin
