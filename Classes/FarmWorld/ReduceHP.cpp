#include "FarmWorld/ReduceHP.h"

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
    add(ui::bitmapLabel(textOf(amount), "fonts/bluefont.fnt", 100).scale(1.2F));
    setZOrder(kDepth);
    runAction(act::sequence(act::delay(0.3F), act::moveBy(1, {0, 400}), act::removeSelf()));
}

}  // namespace tovin
