// The base of widgets that report what the player does to them as control events.
#pragma once

#include "Engine/Scene/Node.h"

namespace tovin {

enum class ControlEvent {
    TouchDown = 1,
    TouchUpInside = 32,
    TouchUpOutside = 64,
    TouchCancel = 128,
    ValueChanged = 256,
};

// Placed by its lower left corner. It claims no touch by itself: a subclass that wants them overrides onTouchBegan.
class Control : public Node {
public:
    Control();

    // Handlers are called in the order they were added.
    void addHandler(ControlEvent event, std::function<void()> handler);
    void sendEvent(ControlEvent event);

    bool isEnabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    bool isSelected() const { return selected_; }
    void setSelected(bool selected) { selected_ = selected; }
    void setTouchEnabled(bool enabled) { setTouchMode(enabled ? TouchMode::Single : TouchMode::None); }

    virtual bool isTouchInside(const Touch& touch) const;
    // Puts the parts in their places.
    virtual void needsLayout() {}

    // Leaves a drag to the list that the control lies in, which cancels the touch for the control.
    void onTouchMoved(Touch& touch) override;

private:
    std::vector<std::pair<ControlEvent, std::function<void()>>> handlers_;
    bool enabled_ = true;
    bool selected_ = false;
};

}  // namespace tovin
