// One owned item.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class GameItem : public Model<GameItem> {
public:
    static Ref<GameItem> parseItem(Message& message);

    std::int64_t itemId = 0;
    int metaId = 0;
    std::int64_t spareLong1 = 0;
    std::int64_t spareLong2 = 0;
    // -1 when not equipped.
    int equipIndex = -1;
};

}  // namespace tovin
