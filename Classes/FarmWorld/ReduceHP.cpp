#include "FarmWorld/ReduceHP.h"

#include <cmath>

#include "Engine/Scene/Action.h"
#include "Screen/Ui.h"

namespace tovin {
namespace {

constexpr int kDepth = 3000;

}  // namespace

std::string ReduceHP::textOf(int amount) {
    return (amount > 0 ? "+" : "") + std::to_string(amount);
}

ReduceHP::ReduceHP(int amount) {
    label_ = add(ui::bitmapLabel(textOf(amount), "fonts/bluefont.fnt", 100).scale(1.2F));
    setZOrder(kDepth);
    runAction(act::sequence(act::delay(0.3F), act::moveBy(1, {0, 400}), act::removeSelf()));
}

void ReduceHP::onEnter() {
    Node::onEnter();
    standClear();
}

// Two hits at one place at once would rise as one smudge: each later number rises a line below the one it meets.
void ReduceHP::standClear() {
    const Node* parent = getParent();
    if (!parent) return;
    const Size size = label_->getBoundingBox().size();
    for (const auto& sibling : parent->getChildren()) {
        const auto* other = dynamic_cast<const ReduceHP*>(sibling.get());
        if (other == this) break;
        if (!other) continue;
        const Point there = other->getPosition();
        const Point here = getPosition();
        if (std::abs(there.x - here.x) < size.width && std::abs(there.y - here.y) < size.height) {
            setPosition({here.x, there.y - size.height});
        }
    }
}

}  // namespace tovin
