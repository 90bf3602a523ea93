// One finger, from going down to lifting. The mouse is one finger.
#pragma once

#include <vector>

#include "Engine/Base/Geometry.h"
#include "Engine/Base/Ref.h"

namespace tovin {

// Locations are in the design space. The same object is handed out for the whole of one touch.
class Touch : public RefCounted {
public:
    Touch(int id, Point location) : id_(id), start_(location), previous_(location), location_(location) {}

    int getId() const { return id_; }
    Point getStartLocation() const { return start_; }
    Point getPreviousLocation() const { return previous_; }
    Point getLocation() const { return location_; }
    Point getDelta() const { return location_ - previous_; }

    void moveTo(Point location) { previous_ = std::exchange(location_, location); }
    void startOver() { start_ = previous_ = location_; }

private:
    int id_;
    Point start_;
    Point previous_;
    Point location_;
};

using Touches = std::vector<Ref<Touch>>;

enum class TouchMode {
    None,
    // Asked through onTouchBegan, topmost first. A touch that it claims goes to nobody else.
    Single,
    // Told through onTouchesBegan of every touch that nobody claimed.
    Multi,
};

}  // namespace tovin
