// The dialogs that ask for a new room's name, password, seats and stake. The server checks what they send.
#pragma once

#include <array>

#include "CustomControl/KVControlCheckBox.h"
#include "Rooms/RoomWidgets.h"
#include "Screen/DialogLayer.h"

namespace tovin {

class CreateRoomDialog : public DialogLayer {
public:
    // Starts the slider where the room list's stands. The dialog must have been added.
    void setKen(int sliderStep, int sliderMaximum, int highestStake);

    void onEnter() override;

protected:
    virtual void addStakeLabels() = 0;
    virtual void showStake() = 0;
    // The stake as the server counts it.
    virtual int roomStake() const = 0;

    int stake_ = 0;

private:
    struct SeatChoice {
        int players = 0;
        Ref<KVControlCheckBox> box;
    };

    void addSeatChoices();
    void addButtons();
    int playerCount() const;

    void kenSliderValueChangedAction();
    void playersTouchUpInsideAction(int players);
    void createTouchUpInsideAction();
    void closeTouchUpInsideAction();

    Ref<EditBox> name_;
    Ref<EditBox> password_;
    std::array<SeatChoice, 3> seatChoices_{{{4, nullptr}, {3, nullptr}, {2, nullptr}}};
    Ref<QNControlSlider> slider_;
    int highestStake_ = 0;
};

// Classic and crazy: the slider chooses what a win pays, and the room's stake is what a kick pays.
class CreateRoom final : public CreateRoomDialog {
private:
    void addStakeLabels() override;
    void showStake() override;
    int roomStake() const override { return stake_ / rooms::kKicksPerWin; }

    Ref<Label> winLabel_;
    Ref<Label> kickLabel_;
};

class CreateRoomVIP final : public CreateRoomDialog {
private:
    void addStakeLabels() override;
    void showStake() override;
    int roomStake() const override { return stake_; }

    Ref<Label> stakeLabel_;
};

}  // namespace tovin
