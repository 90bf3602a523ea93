/*
 * Flattens the running scene and the overlay into a list of the nodes in sight, in drawing order.
 * collect() walks down each tree with a clip rectangle that clipping nodes narrow, and find() and
 * isDrawnAbove() then read the stacking from places in the list. A Sight is a snapshot: it keeps
 * its nodes referenced, but its boxes go stale once a frame passes. dump() does not use the list
 * and walks the trees itself.
 */
#include "tools/driver/Sight.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "Engine/Scene/Stage.h"

namespace tovin {
namespace {

std::string plainName(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    std::string name = full ? full.get() : type.name();
    // Template arguments go first, or the last colon might lie inside them:
    // tovin::List<tovin::Item> becomes tovin::List and then List. Without a colon, npos + 1 is 0
    // and the whole name stays.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

std::string valueOf(const Node& node, Target::Kind kind) {
    if (kind == Target::Kind::Class) return classNameOf(node);
    return kind == Target::Kind::Text ? node.shownText() : node.shownPicture();
}

std::vector<Node*> roots() {
    Stage* stage = Stage::getInstance();
    // The overlay comes second, so its nodes count as drawn above the scene's. The scene may be
    // null, and is then dropped.
    std::vector<Node*> nodes{stage->getRunningScene(), &stage->getOverlay()};
    std::erase(nodes, nullptr);
    return nodes;
}

bool isApparent(const Node& node) {
    return node.isVisible() && node.getOpacity() > 0 && node.getScaleX() != 0 && node.getScaleY() != 0;
}

void dumpNode(const Node& node, int depth, std::string& out) {
    // A hidden node takes its whole subtree with it, as in collect(). Clipping is not checked
    // here, so the dump can list nodes that find() does not return.
    if (!isApparent(node)) return;
    const Rect box = node.getWorldBox();
    out += fmt::format("{:{}}{} [{:.0f},{:.0f} {:.0f}x{:.0f}]", "", 2 * depth, classNameOf(node), box.x, box.y,
                       box.width, box.height);
    if (const std::string text = node.shownText(); !text.empty()) out += fmt::format(" {:?}", text);
    if (const std::string picture = node.shownPicture(); !picture.empty()) out += " " + picture;
    out += '\n';
    for (const Ref<Node>& child : node.getChildren()) dumpNode(*child, depth + 1, out);
}

}  // namespace

std::string Target::describe() const {
    return fmt::format("{} {:?}", kind == Kind::Text ? "text" : kind == Kind::Picture ? "picture" : "node", value);
}

std::string classNameOf(const Node& node) {
    static std::unordered_map<std::type_index, std::string> known;
    const auto [entry, isNew] = known.try_emplace(typeid(node));
    if (isNew) entry->second = plainName(typeid(node));
    return entry->second;
}

Sight::Sight() {
    for (Node* root : roots()) collect(*root, Rect::of({}, Stage::getInstance()->getDesignSize()));
}

std::vector<Sight::Entry> Sight::find(const Target& target) const {
    std::vector<Entry> whole;
    std::vector<Entry> partial;
    // Backwards through the drawing order, which puts the topmost match first.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        const std::string value = valueOf(*entry->node, target.kind);
        if (value.empty()) continue;
        if (value == target.value) {
            whole.push_back(*entry);
        } else if (target.kind != Target::Kind::Class && value.find(target.value) != std::string::npos) {
            partial.push_back(*entry);
        }
    }
    return whole.empty() ? partial : whole;
}

bool Sight::isDrawnAbove(const Node& upper, const Node& lower) const {
    const auto placeOf = [this](const Node& node) {
        // A node that is not in the list gets the end as its place, and so counts as above every
        // listed one.
        return std::ranges::find_if(entries_, [&node](const Entry& entry) { return entry.node == &node; });
    };
    return placeOf(upper) > placeOf(lower);
}

std::string Sight::dump() {
    std::string out;
    for (const Node* root : roots()) dumpNode(*root, 0, out);
    return out;
}

void Sight::collect(Node& node, Rect clip) {
    if (!isApparent(node)) return;
    const Rect box = node.getWorldBox();
    const Rect visible = box.intersected(clip);
    const bool hasArea = visible.width > 0 && visible.height > 0;
    // A skeleton has no size, and counts as a point.
    const bool isPointInSight = (box.width == 0 || box.height == 0) && clip.contains(box.center());
    if (node.isClipping()) {
        // Nothing inside a clipping node can show outside it, so the subtree is skipped. Without
        // clipping the children are still visited, as they may reach beyond their parent's box.
        if (!hasArea) return;
        clip = visible;
    }

    const auto& children = node.getChildren();
    auto child = children.begin();
    // Children with a negative z-order are drawn before their parent, and the others after it. The
    // loop stops at the first that is not negative, so it relies on the children being sorted.
    for (; child != children.end() && (*child)->getZOrder() < 0; ++child) collect(**child, clip);
    // Keeping the visible part puts its centre where a tap can land: on a stage 960 wide, a box
    // from 930 to 1030 gives 945, not 980.
    if (hasArea || isPointInSight) entries_.push_back({&node, hasArea ? visible : box});
    for (; child != children.end(); ++child) collect(**child, clip);
}

}  // namespace tovin
