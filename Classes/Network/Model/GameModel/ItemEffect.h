// An item in force on a player or on a horse.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class ItemEffect : public QNBaseModel {
public:
    std::int64_t effectId = 0;
    std::string text;
    std::int64_t spareLong1 = 0;
    std::int64_t spareLong2 = 0;
    std::int64_t spareLong3 = 0;
    int spareValue1 = 0;

protected:
    // The fields that follow the effect's target.
    void readDetails(Message& message);
};

class UserEffect : public Model<UserEffect, ItemEffect> {
public:
    static Ref<UserEffect> parseEffect(Message& message);

    int userId = 0;
};

class HorseEffect : public Model<HorseEffect, ItemEffect> {
public:
    static Ref<HorseEffect> parseEffect(Message& message);

    std::int64_t horseId = 0;
};

}  // namespace tovin
