// What a player can see on the stage, and how a widget is looked for among that.
#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Node.h"

namespace tovin {

// The whole text or file name is preferred, but a part of one will do. A class name must be whole.
struct Target {
    enum class Kind { Text, Picture, Class };

    static Target text(std::string text) { return {Kind::Text, std::move(text)}; }
    static Target picture(std::string file) { return {Kind::Picture, std::move(file)}; }
    static Target node(std::string className) { return {Kind::Class, std::move(className)}; }

    std::string describe() const;

    Kind kind = Kind::Text;
    std::string value;
};

// Without namespaces.
std::string classNameOf(const Node& node);

// The nodes that are shown, not faded out, and neither off the screen nor clipped away, at one moment.
class Sight {
public:
    struct Entry {
        Ref<Node> node;
        // The part of its box that is in sight.
        Rect box;
    };

    Sight();

    // The topmost first; only the whole matches, if there are any.
    std::vector<Entry> find(const Target& target) const;
    bool isDrawnAbove(const Node& upper, const Node& lower) const;
    // One line for each node, indented by its depth: class, box, text, picture.
    static std::string dump();

private:
    void collect(Node& node, Rect clip);

    // In drawing order.
    std::vector<Entry> entries_;
};

}  // namespace tovin
