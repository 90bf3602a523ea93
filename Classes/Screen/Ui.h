// The vocabulary that screens are written in:
//
//     add(ui::button("UI/lan.png").at(305, 255).onTap(this, &Setting::languageTouchUpInsideAction));
//     title_ = add(ui::label(ui::text("setting"), 40).color(ui::kTitleBrown).anchor(0.5, 1).at(500, 530));
#pragma once

#include "Engine/Controls/Button.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/NinePatch.h"
#include "Engine/Graphics/Sprite.h"

namespace tovin::ui {

inline constexpr const char* kFont = "fonts/myriadproboldcond.ttf";
inline constexpr Color kTitleBrown{81, 25, 8};
inline constexpr Color kBodyNavy{18, 67, 103};

inline constexpr float kWidth = 960;
inline constexpr float kHeight = 640;
inline constexpr Point kCenter{kWidth / 2, kHeight / 2};

// Dialogs lie above everything else that a screen holds.
inline constexpr int kDialogZ = 10;

// The text of a language key in the current language.
std::string text(const std::string& key);
void playButtonSound();
// Scales to `first`, then to `second`, for ever.
ActionPtr pulse(float first, float second, float seconds);
// A button that asks for attention, and calms down again.
void startPulse(Node& button);
void stopPulse(Node& button);

// Sets a node up in one expression. Each step exists for the kinds of node it makes sense for.
template <class T>
class Builder {
public:
    explicit Builder(Ref<T> node) : node_(std::move(node)) {}

    const Ref<T>& node() const { return node_; }

    Builder& at(Point position) { return set(&Node::setPosition, position); }
    Builder& at(float x, float y) { return at({x, y}); }
    Builder& anchor(float x, float y) { return set(&Node::setAnchorPoint, Point{x, y}); }
    Builder& size(Size size) { return set(&Node::setContentSize, size); }
    Builder& scale(float scale) { return set(&Node::setScale, scale); }
    Builder& rotation(float degrees) { return set(&Node::setRotation, degrees); }
    Builder& tint(Color tint) { return set(&Node::setTint, tint); }
    Builder& opacity(int opacity) { return set(&Node::setOpacity, opacity); }
    Builder& z(int z) { return set(&Node::setZOrder, z); }
    Builder& tag(int tag) { return set(&Node::setTag, tag); }
    Builder& visible(bool visible) { return set(&Node::setVisible, visible); }
    Builder& hidden() { return visible(false); }
    template <class Child>
    Builder& with(const Builder<Child>& child) {
        node_->add(child);
        return *this;
    }

    // Labels.
    Builder& color(Color color) { return set(&T::setTextColor, color); }
    Builder& outline(Color color, float width) { return set(&T::setOutline, color, width); }
    Builder& box(float width, float height, HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top) {
        return set(&T::setDimensions, Size{width, height}).set(&T::setAlignment, horizontal, vertical);
    }
    Builder& centeredIn(float width, float height) { return box(width, height, HAlign::Center, VAlign::Center); }
    Builder& evenLines() { return set(&T::setEvenLines, true); }

    // Buttons.
    Builder& pressed(const std::string& picture) { return set(&T::setBackground, ButtonState::Highlighted, picture); }
    Builder& title(const Builder<Label>& label) { return set(&T::setTitleLabel, label.node()); }
    Builder& titleAnchor(float x, float y) { return set(&T::setTitleAnchor, Point{x, y}); }
    Builder& noZoom() { return set(&T::setZoomOnTouch, false); }

    // Controls. The target must be the control's ancestor, or outlive it in some other way.
    Builder& onTap(std::function<void()> handler) {
        return set(&T::addHandler, ControlEvent::TouchUpInside, std::move(handler));
    }
    template <class Target, class Base>
    Builder& onTap(Target* target, void (Base::*action)()) {
        return onTap([target, action] { (target->*action)(); });
    }

    // Skeletal animations.
    Builder& looping(const std::string& action) { return set(&T::setAction, action, true, false); }
    Builder& playing(const std::string& action) { return set(&T::setAction, action, false, false); }

private:
    template <class Setter, class... Values>
    Builder& set(Setter setter, Values&&... values) {
        (node_.get()->*setter)(std::forward<Values>(values)...);
        return *this;
    }

    Ref<T> node_;
};

template <class T>
Builder<T> place(Ref<T> node) {
    return Builder<T>(std::move(node));
}

template <class T, class... Args>
Builder<T> make(Args&&... args) {
    return place(makeRef<T>(std::forward<Args>(args)...));
}

// A picture that cannot be loaded is reported and gives a node that shows nothing, never null.
Builder<Sprite> picture(const std::string& file);
Builder<NinePatch> ninePatch(const std::string& file);
Builder<Button> button(const std::string& file);
Builder<Button> closeButton();

// White, unless given a colour.
Builder<Label> label(const std::string& text, float size);
Builder<BitmapLabel> bitmapLabel(const std::string& text, const std::string& font, float wrapWidth = 300);
// The body of a popup.
Builder<Label> message(const std::string& text);

}  // namespace tovin::ui
