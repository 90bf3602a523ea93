/*
 * Builds the horse requests, which travel under the hall command and are answered through the hall
 * handler. Nothing is changed locally; the horses a player owns are touched only when replies come
 * in.
 */
#include "Network/Request/GameHorseMessageFactory.h"

namespace tovin {

MessagePtr GameHorseMessageFactory::getHorseInShopListMesage() {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::ShopHorses);
}

// Buying names a kind in the shop by an int, whereas owned horses have 64-bit ids; the two must
// not be mixed.
MessagePtr GameHorseMessageFactory::buyHorseInShopListMessage(int metaId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::BuyHorse, metaId);
}

MessagePtr GameHorseMessageFactory::getMyHorseListMessage() {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::MyHorses);
}

MessagePtr GameHorseMessageFactory::getTopHorseListMessage(int first, int count) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::TopHorses, first, count);
}

MessagePtr GameHorseMessageFactory::equipHorseMessage(std::int64_t horseId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::EquipHorse, horseId);
}

MessagePtr GameHorseMessageFactory::unequipHorseMessage(std::int64_t horseId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::UnequipHorse, horseId);
}

MessagePtr GameHorseMessageFactory::toggleHiddenHorseMessage(std::int64_t horseId) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::ToggleHiddenHorse, horseId);
}

// Writes the main horse, the number of consumed ones and their ids: horse 7 with 3 and 5 goes out
// as 7, 2, 3, 5. An empty list still gives a message, with count 0. The entries must not be null,
// as each is dereferenced.
MessagePtr GameHorseMessageFactory::combineHorseMessage(std::int64_t mainHorseId,
                                                        const List<GameHorseProfile>& consumed) {
    auto message = makeMessage(MessageCommand::GameHall, HallSubcommand::CombineHorse, mainHorseId,
                               static_cast<int>(consumed.size()));
    for (const auto& horse : consumed) message->writeLong(horse->horseId);
    return message;
}

MessagePtr GameHorseMessageFactory::updateHorseMessage(std::int64_t horseId, const std::string& name) {
    return makeMessage(MessageCommand::GameHall, HallSubcommand::UpdateHorse, horseId, name);
}

}  // namespace tovin
