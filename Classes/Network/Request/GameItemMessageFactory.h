// Requests about the item catalogue, the player's items and their effects.
#pragma once

#include "Network/Subcommands.h"
#include "Network/Wire/Message.h"

namespace tovin {

class GameItemMessageFactory {
public:
    static MessagePtr getItemInShopListMesage();
    static MessagePtr buyItemInShopListMessage(int metaId);
    static MessagePtr getMyItemListMessage();
    static MessagePtr equipItemMessage(std::int64_t itemId);
    static MessagePtr unequipItemMessage(std::int64_t itemId);
    static MessagePtr useItemInHallMessage(std::int64_t itemId, std::int64_t targetId);
    static MessagePtr getUserItemEffectListMessage(int userId);
    static MessagePtr getHorseItemEffectListMessage(int userId);
};

}  // namespace tovin
