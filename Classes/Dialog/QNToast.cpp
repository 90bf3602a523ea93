#include "Dialog/QNToast.h"

namespace tovin {

Ref<QNToast> QNToast::addTo(Node& screen) {
    return screen.add(ui::place(create()).at(480, 50).z(10).hidden());
}

QNToast::QNToast()
    : background_(add(ui::ninePatch("UI/chatbox.png"))), label_(add(ui::label("", 25).centeredIn(500, 80))) {}

void QNToast::show(const std::string& text) {
    label_->setString(text);
    const Size size = label_->getContentSize();
    background_->setContentSize({size.width + 5, size.height + 5});
    stopAllActions();
    setVisible(true);
    runAction(act::after(4, [this] { hide(); }));
}

void QNToast::hide() {
    if (remove_) {
        removeFromParent();
    } else {
        setVisible(false);
    }
}

}  // namespace tovin
