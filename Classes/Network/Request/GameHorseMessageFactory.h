// Requests about the horse catalogue and the player's horses.
#pragma once

#include "Network/Model/GameModel/GameHorseProfile.h"
#include "Network/Subcommands.h"
#include "Network/Wire/Message.h"

namespace tovin {

// Declares no fields, so its static builders are called without an instance.
class GameHorseMessageFactory {
public:
    static MessagePtr getHorseInShopListMesage();
    // Takes an int metaId from the catalogue, while the requests further down take a 64-bit
    // horseId. An int converts to std::int64_t silently, so mixing the two up still compiles.
    static MessagePtr buyHorseInShopListMessage(int metaId);
    static MessagePtr getMyHorseListMessage();
    static MessagePtr getTopHorseListMessage(int first, int count);
    static MessagePtr equipHorseMessage(std::int64_t horseId);
    static MessagePtr unequipHorseMessage(std::int64_t horseId);
    static MessagePtr toggleHiddenHorseMessage(std::int64_t horseId);
    static MessagePtr combineHorseMessage(std::int64_t mainHorseId, const List<GameHorseProfile>& consumed);
    static MessagePtr updateHorseMessage(std::int64_t horseId, const std::string& name);
};

}  // namespace tovin
