// A gift announced in a race room.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class GameGift : public Model<GameGift> {
public:
    static Ref<GameGift> parseGift(Message& message);

    int giftId = 0;
    int value = 0;
    std::string textEn;
    std::string textVi;
    std::string text3;
    std::string text4;
};

}  // namespace tovin
