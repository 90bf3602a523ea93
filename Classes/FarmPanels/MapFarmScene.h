// The farm's scene. It enters the player's own farm, and loads another one over the farm shown: a friend's to visit,
// or a target's to attack. Of the scene events only those common to every screen are its own: the farm map and the
// loader hear the farm's.
#pragma once

#include "Screen/MainScene.h"

namespace tovin {

class MapFarmScene final : public MainScene {
public:
    MapFarmScene() = default;
    // Enters that player's farm rather than the own.
    explicit MapFarmScene(int visitedUserId) : visitedUserId_(visitedUserId) {}

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void keyBackClicked() override;

    void goFriend(int userId);
    void goBattle(int userId);
    // A revenge for that battle.
    void goBattle(int userId, int battleId);
    void exitTouchUpInsideAction();

private:
    int visitedUserId_ = 0;
};

}  // namespace tovin
