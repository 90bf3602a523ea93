// The client's copy of the race room, or of the dice side-game room: its players' horses, the board and the moves.
#pragma once

#include <map>

#include "Network/Manager/Manager.h"
#include "Network/Model/GameModel/GameGift.h"
#include "Network/Model/GameModel/GameItemUsage.h"
#include "Network/Model/GameModel/QNUserHorses.h"
#include "Network/Race/GameBoard.h"
#include "Network/Room/PlayerRecord.h"
#include "Network/Room/RoomState.h"

namespace tovin {

class QNGameRoomManager : public RoomState, public Manager<QNGameRoomManager> {
public:
    static constexpr int kNoBackground = -1;

    using Items = OrderedMap<std::int64_t, GameItem>;

    QNGameRoomManager();

    // Keeps a copy. Null is ignored.
    void setGameRoom(const Ref<GameRoom>& room) override;
    // The chat, the board, the resolved path and the flags stay.
    void resetRoom() override;

    // A user who is here already keeps the same object, with the new values; otherwise the profile itself is stored.
    void setPlayerProfile(const Ref<GamePlayerProfile>& profile) override;
    // Stores no more than the record carries: the own entry is the own profile, which knows far more than a record.
    void applyPlayerRecord(const Ref<GamePlayerProfile>& record, PlayerRecord form);
    void removePlayerProfile(int userId) override;

    // Keeps a copy.
    void setUserHorse(int userId, const Ref<GameHorseProfile>& horse);
    // Empty when that user has none.
    List<GameHorseProfile> getUserHorses(int userId) const;
    List<GameHorseProfile> getHorsesFormUserid(int userId) const { return getUserHorses(userId); }
    Ref<GameHorseProfile> getUserHorse(int userId, std::int64_t horseId) const;
    // By its index on the board, which is one less than its match index.
    Ref<GameHorseProfile> getUserHorse(int userId, int index) const;
    // Gives match indexes to the horses that came without one.
    void fixHorses(int userId);

    // Keeps a copy.
    void setUserItem(int userId, const Ref<GameItem>& item);
    Ref<GameItem> getUserItem(int userId, std::int64_t itemId) { return getUserItems(userId).find(itemId); }
    Items& getUserItems(int userId) { return userItems_[userId]; }

    // Keeps a copy under the gift's own id, whoever it is for.
    void setGift(int userId, const Ref<GameGift>& gift);
    Ref<GameGift> getGift(int giftId) const { return gifts_.find(giftId); }
    const OrderedMap<int, GameGift>& getGifts() const { return gifts_; }

    // Keeps a copy, in place of the usage of the same item under the same two keys if there is one.
    void addItemUsage(const Ref<GameItemUsage>& usage);
    void removeItemUsage(int key1, int key2, std::int64_t itemId);
    Ref<GameItemUsage> getItemUsage(int key1, int key2, std::int64_t itemId) const;
    List<GameItemUsage> getItemUsage(int key1, int key2, int metaId) const;
    const List<GameItemUsage>& getItemUsages() const { return itemUsages_; }

    // Made on first use.
    Ref<GameBoard> getGameBoard();
    void resetGameBoard();
    // False when there is no board.
    bool startGameBoard();
    bool endGameBoard();

    // The legal moves on offer.
    void parsePreviews(Message& message);
    const List<GameActionPath>& getPreviews() const { return previews_; }
    void clearPreviews();

    // The move that was made. Its KEN changes hands at once.
    void parseActionPath(Message& message);
    Ref<GameActionPath> getActionPath() const { return actionPath_; }
    void clearActionPath();

    // How long the player in turn has to throw.
    int getTimeOut() const { return timeOut_; }
    void setTimeOut(int timeOut) { timeOut_ = timeOut; }

private:
    void settleKen(const GameKenAction& transfer);

    std::map<int, Items> userItems_;
    OrderedMap<int, QNUserHorses> userHorses_;
    OrderedMap<int, GameGift> gifts_;
    List<GameItemUsage> itemUsages_;
    List<GameActionPath> previews_;
    Ref<GameBoard> gameBoard_;
    Ref<GameActionPath> actionPath_;
    int timeOut_ = 0;
};

}  // namespace tovin
