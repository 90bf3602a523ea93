/*
 * Turns item requests into GameHall messages, where the HallSubcommand tells one request from
 * another and the arguments follow in the order given to makeMessage. The builders keep no state
 * and only return the message, so sending it is up to the caller.
 */
#include "Network/Request/GameItemMessageFactory.h"

namespace tovin {

MessagePtr GameItemMessageFactory::getItemInShopListMesage() {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::ShopItems);
}

MessagePtr GameItemMessageFactory::buyItemInShopListMessage(int metaId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::BuyItem, metaId);
}

MessagePtr GameItemMessageFactory::getMyItemListMessage() {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::MyItems);
}

MessagePtr GameItemMessageFactory::equipItemMessage(std::int64_t itemId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::EquipItem, itemId);
}

MessagePtr GameItemMessageFactory::unequipItemMessage(std::int64_t itemId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::UnequipItem, itemId);
}

// Both ids are std::int64_t, so swapping them would still compile: the item goes first, its target
// second.
MessagePtr GameItemMessageFactory::useItemInHallMessage(std::int64_t itemId, std::int64_t targetId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::UseItem, itemId, targetId);
}

MessagePtr GameItemMessageFactory::getUserItemEffectListMessage(int userId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::UserEffects, userId);
}

// The argument is a user id, not a horse id; only the subcommand sets this apart from
// getUserItemEffectListMessage.
MessagePtr GameItemMessageFactory::getHorseItemEffectListMessage(int userId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::HorseEffects, userId);
}

}  // namespace tovin
