/*
 * Holds four buttons around a seat. layOut() places them by the seat's side of the screen, show()
 * picks the visible ones and starts a timed fade, and hide() ends the showing early or at the end
 * of that fade.
 */
#include "CustomControl/SeatActions.h"

namespace tovin {

SeatActions::SeatActions(Size seatSize)
    : gift(add(ui::button("UI/gift.png").hidden())),
      kick(add(ui::button("UI/kick.png").hidden())),
      addFriend(add(ui::button("UI/add.png").hidden())),
      detail(add(ui::button("UI/profile.png").hidden())) {
    setContentSize(seatSize);
}

// A side other than 1, 2 or 3 leaves the buttons where they are.
void SeatActions::layOut(int side) {
    const auto [width, height] = getContentSize();
    if (side == 1 || side == 3) {
        const float inwardAnchor = side == 1 ? 1 : 0;
        const float inward = side == 1 ? -30 : width + 30;
        ui::place(kick).anchor(0.5, 1).at(width / 2, -30);
        ui::place(gift).anchor(0.5, 0).at(width / 2, height + 30);
        // These two meet at half height, detail above and addFriend below, to the left of the seat
        // for side 1 and to its right for side 3.
        ui::place(detail).anchor(inwardAnchor, 0).at(inward, height / 2);
        ui::place(addFriend).anchor(inwardAnchor, 1).at(inward, height / 2);
    } else if (side == 2) {
        ui::place(kick).anchor(0, 0.5).at(width + 20, height / 2);
        ui::place(gift).anchor(1, 0.5).at(-30, height / 2);
        ui::place(detail).anchor(1, 1).at(width / 2, -30);
        ui::place(addFriend).anchor(0, 1).at(width / 2, -30);
    }
}

void SeatActions::show(Offer offer) {
    shown_ = true;
    gift->setVisible(offer.gift);
    kick->setVisible(offer.kick);
    addFriend->setVisible(offer.addFriend);
    // An earlier showing still has its hide() queued, which would cut this one short.
    stopAllActions();
    // Faded buttons would still take taps, so they are hidden at the end.
    runAction(act::sequence(act::fadeIn(0.1F), act::delay(3), act::fadeOut(0.5F), act::call([this] { hide(); })));
}

void SeatActions::hide() {
    shown_ = false;
    stopAllActions();
    // The buttons are hidden one by one and the node itself stays visible, so show() need only set
    // the buttons.
    for (const Ref<Node>& button : getChildren()) button->setVisible(false);
}

}  // namespace tovin
