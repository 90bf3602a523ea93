// The small pieces that the room lists and their dialogs have in common.
#pragma once

#include "CustomControl/QNControlSlider.h"
#include "Engine/Controls/EditBox.h"
#include "Screen/Ui.h"

namespace tovin::rooms {

inline constexpr Color kStakeOrange{238, 103, 13};

// Every room lies in this one channel.
inline constexpr int kGroupId = 1;
inline constexpr int kChannelId = 0;

// In the classic and crazy modes a win pays this many times what a kick does.
inline constexpr int kKicksPerWin = 10;

// Tells the server which game is meant, and asks for its channels and rooms. Returns the number of the request for the
// rooms, by which its reply is known.
int requestRoomLists(int gameId);

// Adds an icon centred at that place and returns the amount to its right.
Ref<Label> addStake(Node& parent, const std::string& icon, Point place, float gap, int amount);
// Anchored at its top centre.
ui::Builder<QNControlSlider> stakeSlider();
// What the slider stands at, but no more than the player can afford.
int stakeOf(const QNControlSlider& slider, int highestStake);

// Anchored at their top centre.
ui::Builder<EditBox> roomNameBox(Size size);
ui::Builder<EditBox> passwordBox(Size size);

ui::Builder<Label> dialogTitle(const std::string& key);
// The spinner that stands in for a list which has not arrived.
ui::Builder<Node> waitAnimation();

// The arrow that leads a new player to an action, until it has been done once.
class OneTimeHint {
public:
    explicit OneTimeHint(std::string key) : key_(std::move(key)) {}

    void showIfPending(Node& parent, Point place, int z);
    void moveTo(Point place);
    void finish();

private:
    std::string key_;
    Ref<Node> arrow_;
};

}  // namespace tovin::rooms
