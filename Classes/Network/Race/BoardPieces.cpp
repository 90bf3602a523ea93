/*
 * Sets up each player's horses in their stable slots and builds the picture paths from the
 * player's color.
 */
#include "Network/Race/BoardPieces.h"

#include <fmt/format.h>

namespace tovin {

Horse::Horse(const Horse& other)
    : Model(other),
      side_(other.side_),
      player_(other.player_),
      startPlace_(other.startPlace_),
      step_(other.step_),
      drawNode_(other.drawNode_) {
    // currentPlace_ is left out of the list above because setIndex() derives it: index 2 gives 57
    // + 2 = 59, wherever the original stands.
    setIndex(other.index_);
}

void Horse::setIndex(int index) {
    index_ = index;
    currentPlace_ = kFirstStablePlace + index;
}

Player::Player(int horseCount) {
    for (int index = 0; index < horseCount; ++index) {
        horses_.push_back(makeRef<Horse>());
        horses_.back()->setIndex(index);
    }
}

Ref<Horse> Player::getHorse(int index) const {
    return index >= 0 && index < std::ssize(horses_) ? horses_[index] : nullptr;
}

std::string Player::getCircleResource() const {
    return fmt::format("Gamebackground/temp_{}.png", color_);
}

std::string Player::getMarbleResource() const {
    return fmt::format("Gamebackground/{}_marble.png", color_);
}

}  // namespace tovin
