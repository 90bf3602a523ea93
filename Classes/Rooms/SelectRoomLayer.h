// The two horse-race room lists, which differ in what a stake means.
#pragma once

#include "Rooms/RoomListLayer.h"

namespace tovin {

// Classic and crazy. The slider chooses what a win pays; a room's own stake is what a kick pays.
class SelectRoomLayer final : public RoomListLayer {
public:
    SelectRoomLayer() : RoomListLayer("SelectRoomLayer") {}

private:
    int gameId() const override;
    std::string titleKey() const override;
    void addStakeLabels() override;
    void showStake() override;
    bool reachesStake(const GameRoom& room) const override;
    Ken priceOfEntry(const GameRoom& room) const override;
    Ref<CreateRoomDialog> makeCreateDialog() const override;

    int kickThreshold() const { return stake_ / rooms::kKicksPerWin; }

    Ref<Label> winLabel_;
    Ref<Label> kickLabel_;
};

// VIP. There is one stake, which is held against a room's match money.
class SelectRoomVIPLayer final : public RoomListLayer {
public:
    SelectRoomVIPLayer() : RoomListLayer("SelectRoomVIPLayer") {}

    void onEnter() override;

private:
    int gameId() const override;
    std::string titleKey() const override { return "degree"; }
    int firstHighestStake() const override { return RoomListLayer::firstHighestStake() / 2; }
    void addStakeLabels() override;
    void showStake() override;
    bool reachesStake(const GameRoom& room) const override;
    Ken priceOfEntry(const GameRoom& room) const override;
    Ref<CreateRoomDialog> makeCreateDialog() const override;

    Ref<Label> stakeLabel_;
};

}  // namespace tovin
