// The buildings of the farm on show, as its grid has them.
#pragma once

#include "Engine/Scene/Stage.h"
#include "FarmWorld/FarmItem.h"

namespace tovin::test {

// The first building of that type in the running scene, or null.
inline const QNCell* buildingOf(int type, Node* root = Stage::getInstance()->getRunningScene()) {
    if (auto* item = dynamic_cast<FarmItem*>(root); item && item->getCellInfo().type == type)
        return &item->getCellInfo();
    for (const Ref<Node>& child : root->getChildren()) {
        if (const QNCell* cell = buildingOf(type, child.get())) return cell;
    }
    return nullptr;
}

}  // namespace tovin::test
