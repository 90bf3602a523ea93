// The storehouse's badge on the farm's display: how full it is, shown for a moment whenever something goes in.
#pragma once

#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Node.h"

namespace tovin {

class ActionInvent final : public Node {
public:
    // An empty image stands for a horse leaving the farm, which has no count.
    explicit ActionInvent(const std::string& image);

    void show(int used, int capacity);

private:
    // The storehouse's picture, once its thumbnail is cached.
    void showPicture();

    Ref<Sprite> background_;
    Ref<Sprite> picture_;
    std::string image_;
    Ref<BitmapLabel> label_;
};

}  // namespace tovin
