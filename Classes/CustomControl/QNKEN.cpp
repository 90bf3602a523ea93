/*
 * Plays one payment: the paying seat shows its balance as the coins leave, and after the "out"
 * action they move for one second. callbackToPlayer then plays "in", updates the receiving seat
 * and has the node removed.
 */
#include "CustomControl/QNKEN.h"

namespace tovin {
namespace {

void showNewBalance(QNPlayerProfileIngamePanel* seat, std::optional<Ken> balance) {
    if (!seat) return;
    if (balance) {
        seat->showBalance(*balance);
    } else {
        seat->setUpdateKen();
        seat->reload();
    }
    seat->setAnimationKEN(0.3F, 0);
}

}  // namespace

void QNKEN::setAnimationKEN(Node& parent, QNPlayerProfileIngamePanel* receiving, QNPlayerProfileIngamePanel* paying,
                            Point target, Point start, Balances after) {
    receiving_ = receiving;
    receivingAfter_ = after.receiving;
    parent.add(ui::place(Ref<QNKEN>(this)).at(start).z(5).playing(getActionStr(false)));
    showNewBalance(paying, after.paying);
    runAction(
        act::sequence(act::delay(getDuration()), act::moveTo(1, target), act::call([this] { callbackToPlayer(); })));
}

void QNKEN::callbackToPlayer() {
    setAction(getActionStr(true), false);
    // The seat is held weakly because it may go during the flight; showNewBalance then gets null
    // and does nothing.
    showNewBalance(receiving_.get(), receivingAfter_);
    runAction(act::after(getDuration(), [this] { callbackFinish(); }));
}

}  // namespace tovin
