// A push button: a nine-patch background and a title, with a picture and a title colour for each state.
#pragma once

#include <map>

#include "Engine/Controls/Control.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/NinePatch.h"

namespace tovin {

enum class ButtonState { Normal, Highlighted, Disabled };

// Placed by its anchor, at first its centre, and as large as its picture unless it is given another content size.
// Children added to it lie above the background and the title, unless their z is negative.
class Button : public Control {
public:
    explicit Button(const std::string& picture);

    // A state without a picture or a colour of its own shows the normal one.
    void setBackground(ButtonState state, const std::string& picture);
    void setTitleColor(ButtonState state, Color color);

    // The title's anchor lies at the button's centre, so an anchor beyond 0..1 moves the title aside.
    void setTitleLabel(Ref<Label> label);
    Label* getTitleLabel() const { return title_.get(); }
    void setTitle(const std::string& text);
    void setTitleAnchor(Point anchor);

    // Whether the button swells a little while it is held; it does at first. Its own scale is not touched by that.
    void setZoomOnTouch(bool zoom) { zoomOnTouch_ = zoom; }

    void setEnabled(bool enabled) override;
    void setContentSize(Size size) override;
    // The normal picture.
    std::string shownPicture() const override;

    void needsLayout() override;
    void onExit() override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;
    void visit(DrawList& list, const DrawState& parentState) override;

protected:
    void draw(DrawList& list, const DrawState& state) override;

private:
    ButtonState getState() const;
    void setHighlighted(bool highlighted);
    void colorTitle();

    std::map<ButtonState, Ref<NinePatch>> backgrounds_;
    std::map<ButtonState, Color> titleColors_;
    Ref<Label> title_;
    Point titleAnchor_{0.5f, 0.5f};
    bool zoomOnTouch_ = true;
    bool highlighted_ = false;
};

}  // namespace tovin
