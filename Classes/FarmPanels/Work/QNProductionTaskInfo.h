// The card that a pressed recipe shows above itself: its name, what it takes against what the storehouse holds, and
// what the weapon does.
#pragma once

#include "Engine/Controls/Control.h"
#include "Network/Farm/Model/QNFarmItemRecipe.h"

namespace tovin {

class QNProductionTaskInfo final : public Control {
public:
    QNProductionTaskInfo();

    void setInfo(const List<QNFarmItemIngredient>& ingredients, const std::string& description,
                 const std::string& name);
};

}  // namespace tovin
