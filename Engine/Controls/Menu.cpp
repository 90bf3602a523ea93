#include "Engine/Controls/Menu.h"

#include "Engine/Controls/ScrollView.h"

namespace tovin {

MenuItem::MenuItem(std::function<void()> onActivate) : onActivate_(std::move(onActivate)) {
    setAnchorPoint({0.5f, 0.5f});
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::activate() {
    const Ref<MenuItem> self = this;
    if (enabled_ && onActivate_) onActivate_();
}

MenuItemSprite::MenuItemSprite(Ref<Node> normal, Ref<Node> selected, std::function<void()> onActivate)
    : MenuItem(std::move(onActivate)), normalLook_(addChild(std::move(normal))) {
    if (selected != normalLook_) selectedLook_ = addChild(std::move(selected));
    for (const Ref<Node>& look : getChildren()) look->setAnchorPoint({});
    if (normalLook_) Node::setContentSize(normalLook_->getContentSize());
    showLook();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    showLook();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showLook();
}

void MenuItemSprite::showLook() {
    if (!selectedLook_) return;
    selectedLook_->setVisible(isSelected());
    if (normalLook_) normalLook_->setVisible(!isSelected());
}

Menu::Menu() {
    setTouchMode(TouchMode::Single);
}

void Menu::onExit() {
    Layer::onExit();
    select(nullptr);
}

bool Menu::onTouchBegan(Touch& touch) {
    if (selected_) return false;
    select(itemAt(touch.getLocation()));
    return static_cast<bool>(selected_);
}

void Menu::onTouchMoved(Touch& touch) {
    select(itemAt(touch.getLocation()));
    ScrollView::offerDrag(*this, touch);
}

void Menu::onTouchEnded(Touch& /*touch*/) {
    const Ref<MenuItem> item = selected_;
    select(nullptr);
    if (item) item->activate();
}

void Menu::onTouchCancelled(Touch& /*touch*/) {
    select(nullptr);
}

MenuItem* Menu::itemAt(Point world) const {
    MenuItem* topmost = nullptr;
    for (const Ref<Node>& child : getChildren()) {
        auto* item = dynamic_cast<MenuItem*>(child.get());
        if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(world)) topmost = item;
    }
    return topmost;
}

void Menu::select(MenuItem* item) {
    if (selected_ == item) return;
    if (selected_) selected_->unselected();
    selected_ = item;
    if (item) item->selected();
}

}  // namespace tovin
