/*
 * Keeps handlers in a list of event and function pairs and calls those that match an event, and
 * passes drags on to ScrollView.
 */
#include "Engine/Controls/Control.h"

#include "Engine/Controls/ScrollView.h"

namespace tovin {

Control::Control() {
    setPlacedByCorner(true);
    setTouchEnabled(true);
}

void Control::addHandler(ControlEvent event, std::function<void()> handler) {
    // An empty function is dropped here, as calling it later would throw.
    if (handler) handlers_.emplace_back(event, std::move(handler));
}

void Control::sendEvent(ControlEvent event) {
    // A handler may change the handlers, or let go of the control.
    const Ref<Control> self = this;
    // The loop runs over a copy, so a handler added during an event is first called at the next
    // one, and one removed meanwhile is still called.
    for (const auto& [wanted, handler] : std::vector(handlers_)) {
        if (wanted == event) handler();
    }
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
}

bool Control::isTouchInside(const Touch& touch) const {
    return containsWorldPoint(touch.getLocation());
}

void Control::onTouchMoved(Touch& touch) {
    ScrollView::offerDrag(*this, touch);
}

}  // namespace tovin
