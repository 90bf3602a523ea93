// The screens between the choice of a horse-race mode and the race.
#pragma once

#include "Rooms/SelectRoomLayer.h"
#include "Screen/MainScene.h"
#include "Screen/Routes.h"

namespace tovin {

template <class ListLayer>
class RoomListScene : public MainScene {
public:
    void onEnter() override {
        MainScene::onEnter();
        addChild(makeRef<ListLayer>());
    }
    void keyBackClicked() override { routes::showMainMenu(); }
};

class SelectRoomScene final : public RoomListScene<SelectRoomLayer> {};
class SelectRoomVIPScene final : public RoomListScene<SelectRoomVIPLayer> {};

}  // namespace tovin
