// The room list of the card games and Loto, its rows and its create dialog.
#pragma once

#include "Rooms/CreateRoom.h"
#include "Rooms/RoomListLayer.h"
#include "Rooms/RoomRow.h"
#include "Rooms/SelectRoomScene.h"

namespace tovin {

// A card or Loto room: its game's picture, name, stake, seats and lock.
class QNTLMNSelectRoomItem final : public RoomRow {
public:
    QNTLMNSelectRoomItem();

    void setRoom(const GameRoom* room) override;
};

class CardCreateRoom final : public CreateRoomDialog {
private:
    void addStakeLabels() override;
    void showStake() override;
    int roomStake() const override { return stake_; }
    int stakeCapOf(int ownKen) const override;

    Ref<Label> stakeLabel_;
};

class CardSelectRoomLayer final : public RoomListLayer {
public:
    CardSelectRoomLayer() : RoomListLayer("CardSelectRoomLayer") {}

    void onEnter() override;

private:
    void scrollSideways();
    int gameId() const override;
    std::string titleKey() const override;
    int firstHighestStake() const override;
    int highestStake() const override { return firstHighestStake(); }
    void addStakeLabels() override;
    void showStake() override;
    bool reachesStake(const GameRoom& room) const override { return room.betMoney >= stake_; }
    Ken priceOfEntry(const GameRoom& room) const override;
    Ref<CreateRoomDialog> makeCreateDialog() const override { return makeRef<CardCreateRoom>(); }
    Ref<RoomRow> makeRoomRow() const override { return makeRef<QNTLMNSelectRoomItem>(); }

    Ref<Label> stakeLabel_;
};

class CardSelectRoomScene final : public RoomListScene<CardSelectRoomLayer> {};

}  // namespace tovin
