// The first screen of every launch: the logo plays once, and the loading screen follows.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Screen/MainLayer.h"
#include "Screen/MainScene.h"

namespace tovin {

class LogoScene : public MainScene {
public:
    // With askSize the player picks the picture size before the loading begins.
    explicit LogoScene(bool askSize) : askSize_(askSize) {}

    void onEnter() override;
    void keyBackClicked() override {}

private:
    bool askSize_;
};

class LogoLayer : public MainLayer, public AnimFinishDelegateProtocol, public LangDelegateProtocol {
public:
    LogoLayer();

    void showSelectSize();

    void onEnter() override;
    void onProcessReceive(const SceneEvent& /*event*/) override {}
    void onFinished(const std::string& name) override;
    // The size was picked.
    void onChangeLang() override { callback(); }

private:
    static void callback();

    bool finishedOnce_ = false;
    bool askSize_ = false;
};

}  // namespace tovin
