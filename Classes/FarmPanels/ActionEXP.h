// What flies across the farm's display when the farm pays out: a badge of KEN or experience flying to its counter,
// and an item flying into the storehouse or back to the shop. Each removes itself when it lands.
#pragma once

#include "Engine/Scene/Node.h"
#include "Support/MessageDownload.h"

namespace tovin {

class ActionEXP final : public Node {
public:
    static constexpr int kKen = 46;
    static constexpr int kExperience = 45;

    ActionEXP(long long amount, float x, float y, int kind);
};

class ActionItemAnim final : public Node {
public:
    // Where the storehouse's badge stands, at which the items land.
    static constexpr Point kStorehouse{820, 450};

    ActionItemAnim(float count, float x, float y, const std::string& image, int type);

    // The picture of an item of that type: a packaged tool, or a thumbnail of the farm's cache.
    static std::string pictureOf(const std::string& image, int type);
};

// Fetches a farm thumbnail that is not cached yet, for the next time; true when it is there now.
bool fetchFarmThumb(const std::string& path);

}  // namespace tovin
