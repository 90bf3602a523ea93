// What a table draws where: the boxes that tests compare, so that nothing lies over what must stay in sight.
#pragma once

#include "Engine/Scene/Node.h"

namespace tovin::test {

// The box of a node and of everything shown beneath it that has a size; empty for a hidden node.
inline Rect drawnBox(const Node& node) {
    if (!node.isShown()) return {};
    Rect box = node.getWorldBox();
    bool any = box.width > 0 && box.height > 0;
    for (const Ref<Node>& child : node.getChildren()) {
        const Rect inner = drawnBox(*child);
        if (inner.width <= 0 || inner.height <= 0) continue;
        box = any ? box.united(inner) : inner;
        any = true;
    }
    return any ? box : Rect{};
}

// More than a sliver in common: a shadow or an outline's pixel does not count.
inline bool overlaps(const Rect& a, const Rect& b, float margin = 2) {
    const Rect common = a.intersected(b);
    return common.width > margin && common.height > margin;
}

// Every node of that class under the root, hidden or not.
template <class T>
void collect(Node& root, std::vector<T*>& found) {
    if (auto* match = dynamic_cast<T*>(&root)) found.push_back(match);
    for (const Ref<Node>& child : root.getChildren()) collect(*child, found);
}
template <class T>
std::vector<T*> allOf(Node& root) {
    std::vector<T*> found;
    collect(root, found);
    return found;
}

// Turns the wheel over a list until the target has come into sight, as a player scrolls to a row.
template <class Driver, class Target>
void scrollTo(Driver& driver, const Target& target, Point over = {480, 320}) {
    for (int notch = 0; notch < 20 && !driver.find(target); ++notch) {
        driver.wheel(over, -1);
        driver.sleep(0.2F);
    }
    driver.waitFor(target);
}

}  // namespace tovin::test
