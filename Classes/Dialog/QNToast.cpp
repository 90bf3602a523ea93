#include "Dialog/QNToast.h"

#include "Engine/Controls/EditBox.h"
#include "Engine/Graphics/BitmapLabel.h"

namespace tovin {
namespace {

// Wide enough that the usual message takes one line, and so a low bubble, yet clear of the corners' buttons.
constexpr float kWidest = 700;
// Room around the text inside the bubble.
constexpr Size kPadding{28, 8};
// From the toast's position to the bubble's lower edge when nothing stands under it: the bottom of the screen.
constexpr float kDrop = 46;
// After the panels that slide aside as a screen opens have gone.
constexpr float kSecondLook = 0.6F;
// Between the bubble and what it rises above.
constexpr float kGap = 4;
// The bubble rises no higher than this, so that it stays a notice at the bottom of the screen.
constexpr float kHighest = ui::kCenter.y;

struct InSight {
    Rect box;
    bool pressed;
};

// What the player presses or reads, as far as it is in sight. The rows of a list scroll by, so they are only read.
void collect(const Node& node, Rect clip, bool inList, const Node& skipped, std::vector<InSight>& found) {
    if (&node == &skipped || !node.isVisible() || node.getOpacity() == 0) return;
    const Rect visible = node.getWorldBox().intersected(clip);
    const bool hasArea = visible.width > 0 && visible.height > 0;
    if (node.isClipping()) {
        if (!hasArea) return;
        clip = visible;
        inList = true;
    }
    const bool pressed = dynamic_cast<const Button*>(&node) || dynamic_cast<const EditBox*>(&node);
    const bool read = dynamic_cast<const Label*>(&node) || dynamic_cast<const BitmapLabel*>(&node);
    if (hasArea && (pressed || read)) found.push_back({visible, pressed && !inList});
    for (const Ref<Node>& child : node.getChildren()) collect(*child, clip, inList, skipped, found);
}

const Node& rootOf(const Node& node) {
    const Node* root = &node;
    while (root->getParent()) root = root->getParent();
    return *root;
}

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
    if (label_->getContentSize().width > kWidest) label_->setDimensions({kWidest, 0});
    const Size size = label_->getContentSize();
    background_->setContentSize({size.width + kPadding.width, size.height + kPadding.height});
    setVisible(true);
    restAboveTheBottomRow();
    stopAllActions();
    // A toast shown on a screen that has yet to build its widgets looks again once they are there.
    runAction(act::after(kSecondLook, [this] { restAboveTheBottomRow(); }));
    runAction(act::after(4, [this] { hide(); }));
}

// The bubble stands on the bottom of the screen, and rises above the buttons there and what stands on them, such as
// a seat's name over its avatar. What lies wholly above its lower edge it may cover for a moment.
void QNToast::restAboveTheBottomRow() {
    const Size size = background_->getContentSize();
    const auto placeAt = [&](float lift) {
        const Point middle{0, size.height / 2 - kDrop + lift};
        background_->setPosition(middle);
        label_->setPosition(middle);
    };
    placeAt(0);
    std::vector<InSight> found;
    const Node& root = rootOf(*this);
    collect(root, root.getWorldBox(), false, *this, found);

    float lift = 0;
    for (bool moved = true; moved;) {
        moved = false;
        const Rect bubble = background_->getWorldBox();
        for (const InSight& each : found) {
            const Rect both = each.box.intersected(bubble);
            const bool covers = both.width > 0 && both.height > 0 && (each.pressed || each.box.y < bubble.y);
            const float raised = lift + each.box.y + each.box.height + kGap - bubble.y;
            if (!covers || bubble.y + (raised - lift) + size.height > kHighest) continue;
            lift = raised;
            placeAt(lift);
            moved = true;
            break;
        }
    }
}

void QNToast::hide() {
    if (remove_) {
        removeFromParent();
    } else {
        setVisible(false);
    }
}

}  // namespace tovin
