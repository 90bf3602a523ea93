#include "Dialog/QNToast.h"

namespace tovin {
namespace {

constexpr float kWidest = 500;
constexpr float kTallest = 80;
constexpr float kMargin = 5;
// From the toast's position to the bubble's lower edge: it rests on the bottom of the screen, below the buttons that
// screens keep along it.
constexpr float kDrop = 46;

}  // namespace

Ref<QNToast> QNToast::addTo(Node& screen) {
    return screen.add(ui::place(create()).at(480, 50).z(10).hidden());
}

QNToast::QNToast()
    : background_(add(ui::ninePatch("UI/chatbox.png"))), label_(add(ui::label("", 25).centeredIn(0, 0))) {}

// The bubble fits the text, which wraps only when it is wider than a toast may be.
void QNToast::show(const std::string& text) {
    label_->setDimensions({});
    label_->setString(text);
    if (label_->getContentSize().width > kWidest) label_->setDimensions({kWidest, kTallest});
    const Size size = label_->getContentSize();
    const Point middle{0, size.height / 2 + kMargin / 2 - kDrop};
    background_->setContentSize({size.width + kMargin, size.height + kMargin});
    background_->setPosition(middle);
    label_->setPosition(middle);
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
