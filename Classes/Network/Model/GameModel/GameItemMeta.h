// One kind of item in the catalogue.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

class GameItemMeta : public Model<GameItemMeta> {
public:
    static Ref<GameItemMeta> parseMeta(Message& message);

    int metaId = 0;
    int spareValue1 = 0;
    int spareValue2 = 0;
    Ken price = 0;
    // The price asked now, which a discount puts below the list price.
    Ken dPrice = 0;
    int spareValue3 = 0;
    int spareValue4 = 0;
    std::int64_t spareLong1 = 0;
    std::string nameEn;
    std::string descEn;
    std::string nameVi;
    std::string descVi;
    std::string spareText;
};

}  // namespace tovin
