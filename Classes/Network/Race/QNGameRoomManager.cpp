/*
 * Holds the state that race replies change and the scenes read: profiles, horses, items, gifts,
 * offered moves and the last move made. Most incoming models are copied, and known profiles and
 * horses are updated in place, so Refs handed out earlier stay current. Profile changes also reach
 * the board, where the seat table follows who is playing and who only watches.
 */
#include "Network/Race/QNGameRoomManager.h"

#include <algorithm>

#include "Support/QNLog.h"

namespace tovin {
namespace {

// The equipIndex of a horse that has no match index yet; real ones start at 1.
constexpr int kNoMatchIndex = -1;

// The test for an item lets callers read usage.item without checking it again.
bool isFiledUnder(const GameItemUsage& usage, int key1, int key2) {
    return usage.spareValue1 == key1 && usage.spareValue2 == key2 && usage.item;
}

// True if each match index from 1 to kMostHorses is taken by some horse.
bool fillEverySlot(const List<GameHorseProfile>& horses) {
    for (int slot = 1; slot <= BoardLimits::kMostHorses; ++slot) {
        if (std::ranges::none_of(horses, [slot](const auto& horse) { return horse->equipIndex == slot; })) return false;
    }
    return true;
}

}  // namespace

QNGameRoomManager::QNGameRoomManager() {
    setBackground(kNoBackground);
    setObserverGame(true);
}

void QNGameRoomManager::setGameRoom(const Ref<GameRoom>& room) {
    if (room) RoomState::setGameRoom(copyOf(room));
}

void QNGameRoomManager::resetRoom() {
    playerProfiles_.clear();
    userItems_.clear();
    userHorses_.clear();
    gifts_.clear();
    itemUsages_.clear();
    previews_.clear();
    setBackground(kNoBackground);
}

void QNGameRoomManager::setPlayerProfile(const Ref<GamePlayerProfile>& profile) {
    if (!profile) return;
    const int userId = profile->getUserId();
    if (!playerProfiles_.contains(userId)) playerProfiles_.set(userId, profile);
    const auto entry = getPlayerProfile(userId);
    // The two are the same object when the profile was just stored, or when applyPlayerRecord
    // passes the entry itself; then there is nothing to copy.
    if (entry != profile) entry->copyData(profile);

    logAddedPlayer(*entry);
    // Observers have no place on the board, so their seat number must not overwrite a player's.
    if (!entry->observer) getGameBoard()->setGamePlayerIdAtIndex(userId, entry->getSeatNumber());
}

// Copies just the fields that this form of record carries into a known entry, then passes that
// entry through setPlayerProfile for the log and the seat. A newcomer is stored as a copy, so the
// caller's record stays separate. The record must not be null.
void QNGameRoomManager::applyPlayerRecord(const Ref<GamePlayerProfile>& record, PlayerRecord form) {
    const auto entry = getPlayerProfile(record->getUserId());
    if (entry) copyRecordFields(*record, form, *entry);
    setPlayerProfile(entry ? entry : copyOf(record));
}

void QNGameRoomManager::removePlayerProfile(int userId) {
    const auto entry = getPlayerProfile(userId);
    if (!entry) return;
    QNLog::writeLog("remove player profile\n");
    // Done while the entry still tells the seat; user id 0 empties it on the board.
    if (!entry->observer) getGameBoard()->setGamePlayerIdAtIndex(0, entry->getSeatNumber());
    playerProfiles_.erase(userId);
    userItems_.erase(userId);
    userHorses_.erase(userId);
}

void QNGameRoomManager::setUserHorse(int userId, const Ref<GameHorseProfile>& horse) {
    if (!horse) return;
    const auto loggedId = static_cast<long long>(horse->horseId);
    QNLog::writeLog("set horse %lld key %lld", loggedId, loggedId);
    if (const auto known = getUserHorse(userId, horse->horseId)) {
        known->copyData(horse);
        return;
    }
    if (!userHorses_.contains(userId)) {
        auto stable = makeRef<QNUserHorses>();
        stable->setUserId(userId);
        userHorses_.set(userId, stable);
    }
    userHorses_.find(userId)->getHorses().push_back(copyOf(horse));
}

List<GameHorseProfile> QNGameRoomManager::getUserHorses(int userId) const {
    const auto stable = userHorses_.find(userId);
    return stable ? stable->getHorses() : List<GameHorseProfile>();
}

// The type of the second argument picks the overload: a 64-bit value is a horse id, a plain int a
// board index. If an id occurs twice, the last horse is returned.
Ref<GameHorseProfile> QNGameRoomManager::getUserHorse(int userId, std::int64_t horseId) const {
    Ref<GameHorseProfile> found;
    for (const auto& horse : getUserHorses(userId)) {
        if (horse->horseId == horseId) found = horse;
    }
    return found;
}

Ref<GameHorseProfile> QNGameRoomManager::getUserHorse(int userId, int index) const {
    const auto horses = getUserHorses(userId);
    for (const auto& horse : horses) {
        QNLog::writeLog("horse %lld meta %d equip %d find index %d count %d", static_cast<long long>(horse->horseId),
                        horse->metaId, horse->equipIndex, index, static_cast<int>(horses.size()));
        // Board index 0 matches equipIndex 1. Widening to 64 bits keeps the addition from
        // overflowing at the largest int.
        if (horse->equipIndex == std::int64_t{index} + 1) return horse;
    }
    return nullptr;
}

// Does nothing until at least kMostHorses horses are here, or if all slots are filled. Otherwise a
// horse without an index gets its place in the list plus one: 1, -1, 3, -1 becomes 1, 2, 3, 4. The
// list is a copy, but its Refs point to the stored horses, so the change lasts.
void QNGameRoomManager::fixHorses(int userId) {
    const auto horses = getUserHorses(userId);
    if (std::ssize(horses) < BoardLimits::kMostHorses || fillEverySlot(horses)) return;
    for (int place = 0; place < std::ssize(horses); ++place) {
        if (horses[place]->equipIndex == kNoMatchIndex) horses[place]->equipIndex = place + 1;
    }
}

void QNGameRoomManager::setUserItem(int userId, const Ref<GameItem>& item) {
    if (item) getUserItems(userId).set(item->itemId, copyOf(item));
}

void QNGameRoomManager::setGift(int /*userId*/, const Ref<GameGift>& gift) {
    if (gift) gifts_.set(gift->giftId, copyOf(gift));
}

void QNGameRoomManager::addItemUsage(const Ref<GameItemUsage>& usage) {
    if (!usage || !usage->item) return;
    // Copied before the removal, because the argument may refer to the very list element that is
    // about to be erased.
    auto copy = copyOf(usage);
    removeItemUsage(copy->spareValue1, copy->spareValue2, copy->item->itemId);
    itemUsages_.push_back(std::move(copy));
}

void QNGameRoomManager::removeItemUsage(int key1, int key2, std::int64_t itemId) {
    // Without a match the lookup gives null, which erases nothing, since addItemUsage stores no
    // null.
    std::erase(itemUsages_, getItemUsage(key1, key2, itemId));
}

Ref<GameItemUsage> QNGameRoomManager::getItemUsage(int key1, int key2, std::int64_t itemId) const {
    for (const auto& usage : itemUsages_) {
        if (isFiledUnder(*usage, key1, key2) && usage->item->itemId == itemId) return usage;
    }
    return nullptr;
}

List<GameItemUsage> QNGameRoomManager::getItemUsage(int key1, int key2, int metaId) const {
    List<GameItemUsage> usages;
    for (const auto& usage : itemUsages_) {
        if (isFiledUnder(*usage, key1, key2) && usage->item->metaId == metaId) usages.push_back(usage);
    }
    return usages;
}

Ref<GameBoard> QNGameRoomManager::getGameBoard() {
    if (!gameBoard_) gameBoard_ = makeRef<GameBoard>();
    return gameBoard_;
}

void QNGameRoomManager::resetGameBoard() {
    // The old board is emptied before it is replaced, so that holders of a Ref to it do not go on
    // seeing the former game.
    if (gameBoard_) gameBoard_->resetGameBoard();
    gameBoard_ = makeRef<GameBoard>();
}

bool QNGameRoomManager::startGameBoard() {
    // Tests the member directly, as getGameBoard would create a board and the answer could never
    // be false.
    if (!gameBoard_) return false;
    gameBoard_->startGameBoard();
    return true;
}

bool QNGameRoomManager::endGameBoard() {
    if (!gameBoard_) return false;
    gameBoard_->endGameBoard();
    return true;
}

void QNGameRoomManager::parsePreviews(Message& message) {
    clearPreviews();
    // The player stands once ahead of the list and applies to every path in it, so it must be read
    // first.
    const int player = message.readInt();
    previews_ = readList(message, [player](Message& from) { return GameActionPath::parseActionPath(player, from); });
}

void QNGameRoomManager::clearPreviews() {
    // Empties each path as well as the list, as others may still hold a Ref to one.
    for (const auto& preview : previews_) preview->clearActionPath();
    previews_.clear();
}

void QNGameRoomManager::parseActionPath(Message& message) {
    const int player = message.readInt();
    actionPath_ = GameActionPath::parseActionPath(player, message);
    for (const auto& action : actionPath_->getActions()) {
        if (const auto transfer = refCast<GameKenAction>(action)) settleKen(*transfer);
    }
}

// Stores the final balances from the action instead of adding or subtracting, so applying it twice
// does no harm. A user who is not in the room is skipped.
void QNGameRoomManager::settleKen(const GameKenAction& transfer) {
    if (const auto winner = getPlayerProfile(transfer.getWinner())) winner->setKen(transfer.getWEnd());
    if (const auto loser = getPlayerProfile(transfer.getLoser())) loser->setKen(transfer.getLEnd());
}

void QNGameRoomManager::clearActionPath() {
    // Only the actions go; the path itself stays, with its player, horse and move.
    if (actionPath_) actionPath_->clearActionPath();
}

}  // namespace tovin
