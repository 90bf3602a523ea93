// The figure that a freezing weapon leaves on a horse, attacker or guard, with the seconds it has left.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Network/Farm/Model/QNFarmItemRecipe.h"

namespace tovin::freeze_effect {

// True when the recipe's package is in the cache; otherwise it is fetched, and its download names the recipe.
bool isReady(const QNFarmItemRecipe& recipe);
// The figure on the horse, playing "show", with its empty countdown label; null when the package cannot be read.
Ref<QNAnimationBase> build(Node& horse, const std::string& image, WeakRef<AnimFinishDelegateProtocol> delegate,
                           bool loop, Ref<BitmapLabel>& label);
// Shows the whole seconds left, down to 0, and nothing once they are over.
void countDown(BitmapLabel* label, float& secondsLeft, float dt);

}  // namespace tovin::freeze_effect
