/*
 * Shows horses, ladder bricks and effects in a bare scene, and lets touches move a sprite or
 * trigger what the horses do. Nodes are found by tag alone: horses share one tag, so an action or
 * effect reaches them together, and each effect has tags of its own by which it is removed. A
 * touch that ends on a button tag becomes a button number, which pressButton turns into an action
 * or an effect. Two flags remember which effects are on show, and update resets the level-up one
 * when its animation has finished.
 */
#include "GameLayer/GetPointLayer.h"

#include <array>

#include "GameLayer/Controls/HorseAnimationNode.h"
#include "Support/QNLog.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kBrickTag = 10;
constexpr int kHorseTag = 333;
constexpr int kLevelUpParticlesTag = 1000;
constexpr int kLevelUpAnimationTag = 1001;
constexpr int kThauMaParticlesTag = 2000;
constexpr int kThauMaAnimationTag = 2001;

// The order is that of the button tags from kFirstButtonTag on: tag 903 is index 3, "hit". The two
// effect buttons follow directly, at 7 and 8, so a new action here moves them up by one.
constexpr std::array kButtonActions{"idle", "move", "kick", "hit", "bombed", "Lose", "cheers"};
constexpr int kLevelUpButton = kButtonActions.size();
constexpr int kThauMaButton = kLevelUpButton + 1;
constexpr float kRungs = 6;

}  // namespace

Ref<Scene> GetPointLayer::scene() {
    auto scene = makeRef<Scene>();
    scene->addChild(makeRef<GetPointLayer>());
    return scene;
}

// The horse tag makes the figure answer to the buttons; the caption hangs below the same point and
// has no tag.
void GetPointLayer::createAndAdd(const std::string& json, const std::string& atlas, Point position,
                                 const std::string& text) {
    add(ui::place(QNAnimationNode::createWithFile(json, atlas)).looping("idle").at(position).tag(kHorseTag));
    add(ui::make<Label>(text, "Marker Felt", 20.0F).anchor(0.5, 1).at(position));
}

// Bricks are spaced by sixths of the way, whatever the count. From height 0 to 60 without lifts
// they stand at 0, 10, 20 and so on, so six bricks end at 50, one step short of the end point.
void GetPointLayer::generateBrick(Point from, Point to, float fromLift, float toLift, int count,
                                  const std::string& format, float rotation, float scaleFactor) {
    for (int index = 0; index < count; ++index) {
        const Point position =
            lerp(from + Point{0, fromLift}, to + Point{0, toLift}, static_cast<float>(index) / kRungs);
        add(ui::picture(formatText(format, index + 1)).at(position).rotation(rotation).tag(kBrickTag).z(-1))
            ->setScaleX(scaleFactor);
    }
}

void GetPointLayer::changeAnimationState(const std::string& action) {
    for (const auto& child : childrenTagged(kHorseTag)) {
        if (const auto horse = refCast<QNAnimationBase>(child)) horse->setAction(action, true);
    }
}

// The effects are placed where the horses stand now, and don't follow a horse that is moved later.
void GetPointLayer::levelUp(bool on) {
    if (!on) {
        removeAllLevelUpAnimation();
        return;
    }
    for (const auto& horse : childrenTagged(kHorseTag)) {
        add(ui::particles("GameAnimation/Particles/lvlup.plist").at(horse->getPosition()).tag(kLevelUpParticlesTag));
        add(ui::animation("GameAnimation/lvlup.json", "GameAnimation/lvlup.atlas")
                .playing("cheers")
                .at(horse->getPosition())
                .tag(kLevelUpAnimationTag));
    }
}

void GetPointLayer::thauma(bool on) {
    if (!on) {
        removeAllThauMaAnimation();
        return;
    }
    for (const auto& horse : childrenTagged(kHorseTag)) {
        const Point above = horse->getPosition() + Point{0, 120};
        add(ui::animation("GameAnimation/thauma.json", "GameAnimation/thauma.atlas")
                .playing("root")
                .at(above)
                .tag(kThauMaAnimationTag)
                .z(-1));
        add(ui::particles("GameAnimation/Particles/thauma.plist").at(above).tag(kThauMaParticlesTag));
    }
}

void GetPointLayer::removeAllLevelUpAnimation() {
    removeChildrenTagged({kLevelUpParticlesTag, kLevelUpAnimationTag});
}

void GetPointLayer::removeAllThauMaAnimation() {
    removeChildrenTagged({kThauMaParticlesTag, kThauMaAnimationTag});
}

void GetPointLayer::update(float /*dt*/) {
    // The animations of one level-up start together, so the first one found stands for them all.
    const auto* cheer = getChildByTag<QNAnimationBase>(kLevelUpAnimationTag);
    if (!cheer || !cheer->isFinished()) return;
    levelUp(false);
    levelUpShown_ = false;
}

void GetPointLayer::onTouchesMoved(const Touches& touches) {
    if (Node* sprite = getChildByTag(kDraggableTag)) sprite->setPosition(convertToNodeSpace(touches[0]->getLocation()));
}

void GetPointLayer::onTouchesEnded(const Touches& touches) {
    if (const Node* sprite = getChildByTag(kDraggableTag)) {
        QNLog::writeLog("ccp(%ff,%ff),", sprite->getPosition().x, sprite->getPosition().y);
    }
    // The touch is brought into this layer's coordinates, in which the children's boxes are
    // measured.
    const Point point = convertToNodeSpace(touches[0]->getLocation());
    for (const auto& child : getChildren()) {
        if (child->getTag() < kFirstButtonTag || !child->getBoundingBox().contains(point)) continue;
        // A press can add or remove children, so the loop must end with it.
        pressButton(child->getTag() - kFirstButtonTag);
        return;
    }
}

void GetPointLayer::pressButton(int button) {
    if (button < kLevelUpButton) {
        changeAnimationState(kButtonActions[button]);
    } else if (button == kLevelUpButton && !std::exchange(levelUpShown_, true)) {
        levelUp(true);
    } else if (button == kThauMaButton) {
        thauMaShown_ = !thauMaShown_;
        thauma(thauMaShown_);
    }
}

// Returns a filtered copy, so callers may add or remove children while they walk through it.
List<Node> GetPointLayer::childrenTagged(int tag) const {
    List<Node> children = getChildren();
    std::erase_if(children, [tag](const Ref<Node>& child) { return child->getTag() != tag; });
    return children;
}

void GetPointLayer::removeChildrenTagged(std::initializer_list<int> tags) {
    for (const int tag : tags) {
        for (const auto& child : childrenTagged(tag)) child->removeFromParent();
    }
}

}  // namespace tovin
