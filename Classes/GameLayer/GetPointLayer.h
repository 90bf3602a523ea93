// A developer's workbench: drag a sprite to learn its position, and tap to try the horses' actions and effects.
#pragma once

#include <string>

#include "Engine/Scene/Layer.h"
#include "Network/Model/QNBaseModel.h"

namespace tovin {

// The files of one skeletal animation.
class QNResourceInfo : public RefCounted {
public:
    QNResourceInfo(std::string jsonPath, std::string atlasPath, std::string name)
        : jsonPath_(std::move(jsonPath)), atlasPath_(std::move(atlasPath)), name_(std::move(name)) {}

    std::string getJsonPath() const { return jsonPath_; }
    std::string getAtlasPath() const { return atlasPath_; }
    std::string getName() const { return name_; }

private:
    std::string jsonPath_;
    std::string atlasPath_;
    std::string name_;
};

// It starts empty. Add horses and bricks with the functions below, and any nodes with the two public tags.
class GetPointLayer : public Layer {
public:
    static constexpr int kDraggableTag = 99;
    // Nine in a row: idle, move, kick, hit, bombed, lose, cheers, level up, best goal.
    static constexpr int kFirstButtonTag = 900;

    static Ref<Scene> scene();
    GetPointLayer() { setTouchMode(TouchMode::Multi); }

    // A test horse with a caption.
    void createAndAdd(const std::string& json, const std::string& atlas, Point position, const std::string& text);
    // The rungs of a ladder, whose pictures are the format filled with 1 to count.
    void generateBrick(Point from, Point to, float fromLift, float toLift, int count, const std::string& format,
                       float rotation, float scaleFactor);

    void changeAnimationState(const std::string& action);
    void levelUp(bool on);
    void thauma(bool on);
    void removeAllLevelUpAnimation();
    void removeAllThauMaAnimation();

    // Once scheduled, clears the level-up effects when they have played.
    void update(float dt) override;
    void onTouchesMoved(const Touches& touches) override;
    void onTouchesEnded(const Touches& touches) override;

private:
    List<Node> childrenTagged(int tag) const;
    void removeChildrenTagged(std::initializer_list<int> tags);
    void pressButton(int button);

    bool levelUpShown_ = false;
    bool thauMaShown_ = false;
};

}  // namespace tovin
