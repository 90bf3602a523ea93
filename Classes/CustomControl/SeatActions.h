// The gift, kick and add-friend buttons that appear around another player's seat for a few seconds.
#pragma once

#include "Screen/Ui.h"

namespace tovin {

// It lies exactly over the seat's avatar.
class SeatActions : public Node {
public:
    struct Offer {
        bool gift = false;
        bool kick = false;
        bool addFriend = false;
    };

    explicit SeatActions(Size seatSize);

    // Moves the buttons to where there is room at that side of the screen.
    void layOut(int side);
    bool areShown() const { return shown_; }
    void show(Offer offer);
    void hide();

    const Ref<Button> gift;
    const Ref<Button> kick;
    const Ref<Button> addFriend;
    // Never shown.
    const Ref<Button> detail;

private:
    bool shown_ = false;
};

}  // namespace tovin
