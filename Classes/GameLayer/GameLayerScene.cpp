#include "GameLayer/GameLayerScene.h"

#include "GameLayer/GameLayer.h"
#include "Support/PlatformHelper.h"
#include "Support/QNSetting.h"

namespace tovin {

GameLayerScene::GameLayerScene() {
    PlatformHelper::getInstance()->wakelock(true);
}

GameLayerScene::~GameLayerScene() {
    PlatformHelper::getInstance()->wakelock(false);
}

void GameLayerScene::onEnter() {
    MainScene::onEnter();
    addChild(makeRef<GameLayer>());
}

void GameLayerScene::onExit() {
    MainScene::onExit();
    // Now rather than on destruction, when the next scene may have started its own music.
    QNSetting::getInstance()->stopMusic();
    QNSetting::getInstance()->stopEffectDice();
}

void GameLayerScene::keyBackClicked() {
    GameLayer::askToLeave(*this);
}

}  // namespace tovin
