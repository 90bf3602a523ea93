// A menu item that also reports being pressed and let go.
#pragma once

#include "Engine/Controls/Menu.h"

namespace tovin {

// Lets the base class handle a press or a release first and then calls the matching handler.
class QNMenuItemSprite : public MenuItemSprite {
public:
    using Handler = std::function<void()>;

    using MenuItemSprite::MenuItemSprite;

    // The inherited constructors take only the activate handler, so the other two are set once the
    // item exists. Either may be empty and is then skipped.
    static Ref<QNMenuItemSprite> create(Ref<Node> normal, Ref<Node> selected, Handler onActivate, Handler onSelected,
                                        Handler onUnselected) {
        auto item = makeRef<QNMenuItemSprite>(std::move(normal), std::move(selected), std::move(onActivate));
        item->onSelected_ = std::move(onSelected);
        item->onUnselected_ = std::move(onUnselected);
        return item;
    }

    void selected() override {
        MenuItemSprite::selected();
        if (onSelected_) onSelected_();
    }
    void unselected() override {
        MenuItemSprite::unselected();
        if (onUnselected_) onUnselected_();
    }

private:
    Handler onSelected_;
    Handler onUnselected_;
};

}  // namespace tovin
