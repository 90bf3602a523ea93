// The room list of the two dice tables and its create dialog, which offers up to six seats.
#pragma once

#include "Rooms/CreateRoom.h"
#include "Rooms/RoomListLayer.h"
#include "Rooms/RoomRow.h"
#include "Rooms/SelectRoomScene.h"

namespace tovin {

class NRCreateRoom final : public CreateRoomDialog {
private:
    std::vector<SeatOption> seatOptions() const override;
    int mostPlayers() const override;
    void addStakeLabels() override;
    void showStake() override;
    int roomStake() const override { return stake_; }

    Ref<Label> stakeLabel_;
};

class NRSelectRoomLayer final : public RoomListLayer {
public:
    NRSelectRoomLayer() : RoomListLayer("NRSelectRoomLayer") {}

    void onEnter() override;

private:
    int gameId() const override;
    std::string titleKey() const override;
    float titleSize() const override { return 30; }
    int firstHighestStake() const override;
    void addStakeLabels() override;
    void showStake() override;
    bool reachesStake(const GameRoom& room) const override { return room.betMoney >= stake_; }
    // The stake may be all that a player holds.
    Ken priceOfEntry(const GameRoom& room) const override { return room.betMoney; }
    Ref<CreateRoomDialog> makeCreateDialog() const override { return makeRef<NRCreateRoom>(); }
    Ref<RoomRow> makeRoomRow() const override { return makeRef<KVNRSelectRoomItem>(); }

    Ref<Label> stakeLabel_;
};

class NRSelectRoomScene final : public RoomListScene<NRSelectRoomLayer> {};

}  // namespace tovin
