// The scene of a race room. Its layer answers every event, so nothing from outside the room interrupts a race.
#pragma once

#include "Screen/MainScene.h"

namespace tovin {

class GameLayerScene : public MainScene {
public:
    GameLayerScene();
    ~GameLayerScene() override;

    void onEnter() override;
    void onExit() override;
    void onMessageCallback(const SceneEvent& /*event*/) override {}
    void onProcessReceive(const SceneEvent& /*event*/) override {}
    void keyBackClicked() override;
};

}  // namespace tovin
