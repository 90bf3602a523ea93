// The dialogs that ask for a new room's name, password, seats and stake. The server checks what they send.
#pragma once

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
    struct SeatOption {
        int players;
        float x;
    };

    // The boxes, in the order in which a ticked one is read; with none ticked the room has the most seats.
    virtual std::vector<SeatOption> seatOptions() const { return {{4, 480}, {3, 540}, {2, 600}}; }
    virtual int mostPlayers() const { return 4; }
    virtual void addStakeLabels() = 0;
    virtual void showStake() = 0;
    // The stake as the server counts it.
    virtual int roomStake() const = 0;
    // The most a new room may ask, from what the room list allows.
    virtual int stakeCapOf(int listHighest) const { return listHighest; }

    int stake_ = 0;

private:
    struct SeatChoice {
        int players = 0;
        Ref<KVControlCheckBox> box;
    };

    void addSeatChoices();
    void addButtons();
    void addSeatChoice(int players, float x);
    void choosePlayers(int players);
    int playerCount() const;

    void kenSliderValueChangedAction();
    void createTouchUpInsideAction();
    void closeTouchUpInsideAction();

    Ref<EditBox> name_;
    Ref<EditBox> password_;
    std::vector<SeatChoice> seatChoices_;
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
