// A layer of items of which a touch selects and activates one.
#pragma once

#include "Engine/Scene/Layer.h"

namespace tovin {

// Anchored at its centre.
class MenuItem : public Node {
public:
    explicit MenuItem(std::function<void()> onActivate = {});

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isSelected() const { return selected_; }

    virtual void selected();
    virtual void unselected();
    // Calls the handler, if the item is enabled.
    virtual void activate();

private:
    std::function<void()> onActivate_;
    bool enabled_ = true;
    bool selected_ = false;
};

// As large as its normal look. The selected look may be null.
class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite(Ref<Node> normal, Ref<Node> selected, std::function<void()> onActivate);

    void selected() override;
    void unselected() override;

private:
    void showLook();

    Ref<Node> normalLook_;
    Ref<Node> selectedLook_;
};

// Its items are its MenuItem children. It starts at the origin.
class Menu : public Layer {
public:
    Menu();

    void onExit() override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

private:
    MenuItem* itemAt(Point world) const;
    void select(MenuItem* item);

    Ref<MenuItem> selected_;
};

}  // namespace tovin
