// The icon that flies over the farm after a tool or goods were used there: down onto the object, or, for the
// experience earned, up from it. It removes itself when it has landed.
#pragma once

#include "Engine/Scene/Node.h"
#include "FarmWorld/QNItemObject.h"

namespace tovin {

class ActionItem final : public Node {
public:
    ActionItem(const QNItemObject& icon, float x, float y, int count);
    static Ref<ActionItem> create(const QNItemObject& icon, float x, float y, int count) {
        return makeRef<ActionItem>(icon, x, y, count);
    }

    // The picture of an icon of that kind; empty when its thumbnail is not in the cache.
    static std::string pictureOf(const QNItemObject& icon);
};

}  // namespace tovin
