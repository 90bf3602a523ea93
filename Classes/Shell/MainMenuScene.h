// The lobby, from which every game and feature is entered.
#pragma once

#include "Screen/MainScene.h"

namespace tovin {

class MainMenuScene : public MainScene {
public:
    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void keyBackClicked() override { exitgame(); }

private:
    int channelCount_ = 0;
};

}  // namespace tovin
