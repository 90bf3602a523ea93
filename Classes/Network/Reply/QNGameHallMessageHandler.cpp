/*
 * Sorts the replies of the hall command. Farm and market subcommands go to their own handlers, and
 * the rest are dispatched here, to the functions below or to those for rankings, items and horses.
 * Room and channel lists and the own game profile are written into the managers and yield a null
 * model. Whatever model comes back, even null, is then posted as one scene event under the
 * original subcommand, so the managers are already up to date when it goes out.
 */
#include "Network/Reply/QNGameHallMessageHandler.h"

#include "Network/Farm/QNFarmMessageHandler.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Market/QNMarketMessageHandler.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"
#include "Network/Reply/HallReplies.h"
#include "Network/Subcommands.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

Ref<QNBaseModel> processGetListRoomMessage(Message& message) {
    auto* hall = QNGameHallManager::getInstance();
    // The list is emptied before reading, so a reply without rooms leaves it empty. The five room
    // queries share this list, and each reply replaces the result of the one before, whichever
    // query that was.
    hall->clearRoomList();
    readEach(message, GameRoom::parseRoom, [&](const Ref<GameRoom>& room) {
        QNLog::writeLog("room %d, %d, %d, stake %d, %s", room->groupId, room->channelId, room->roomId, room->betMoney,
                        room->name.c_str());
        hall->addRoom(room);
    });
    return nullptr;
}

Ref<QNBaseModel> processGetListGameChannelMessage(Message& message) {
    auto* hall = QNGameHallManager::getInstance();
    // Cleared first for the same reason as the rooms: otherwise repeated replies would pile up the
    // same channels.
    hall->clearChannelList();
    readEach(message, GameChannel::parseChannel, [&](const Ref<GameChannel>& channel) {
        QNLog::writeLog("channel %d, %d, %d, %d, %s", channel->groupId, channel->channelId, channel->spareValue1,
                        channel->spareValue2, channel->name.c_str());
        hall->addChannel(channel);
    });
    return nullptr;
}

Ref<QNBaseModel> processGetGamePlayerProfileMessage(Message& message) {
    const auto stored = QNProfileManager::getInstance()->getMyProfile();
    // The fields are read into a copy, and the stored profile is overwritten only once the whole
    // message has been read. A message that ends early thus cannot leave it half new and half old.
    const auto me = copyOf(stored);
    // The leading int is skipped, but it must be read for the experience to start at the right
    // place.
    message.readInt();
    me->exp = message.readLong();
    me->level = message.readInt();
    me->winCount = message.readLong();
    me->loseCount = message.readLong();
    me->expLevelStart = message.readLong();
    me->expNextLevel = message.readLong();
    me->setFamePoint(message.readInt());
    if (message.isCutOff()) return nullptr;
    *stored = *me;
    // The casts make the arguments fit %lld, as a 64-bit integer type is plain long on some
    // platforms.
    QNLog::writeLog("game profile %d, %d, %lld, %lld, %lld fame_point %d", me->getUserId(), me->level,
                    static_cast<long long>(me->exp), static_cast<long long>(me->winCount),
                    static_cast<long long>(me->loseCount), me->getFamePoint());
    return nullptr;
}

Ref<QNBaseModel> processFamePointMessage(Message& message) {
    const int userId = message.readInt();
    const int famePoint = message.readInt();
    auto* profiles = QNProfileManager::getInstance();
    // The reply may concern another player. Only the own points are stored, but the value goes to
    // the scene in either case.
    if (profiles->isMe(userId) && !message.isCutOff()) profiles->getMyProfile()->setFamePoint(famePoint);
    return makeRef<QNInteger>(famePoint);
}

Ref<QNBaseModel> process(Message& message) {
    // Farm is asked before market, and both before the switch, so a subcommand that either of them
    // claims never reaches a case below.
    if (QNFarmMessageHandler::handles(message.getSubcommand())) return QNFarmMessageHandler::handleMessage(message);
    if (QNMarketMessageHandler::handles(message.getSubcommand())) return QNMarketMessageHandler::handleMessage(message);

    using enum HallSubcommand;
    switch (static_cast<HallSubcommand>(message.getSubcommand())) {
        // Only this query is counted, before its rooms are read. With three requests asked and one
        // answered, the count moves to two, which tells a screen whose request this list belongs
        // to. The other room queries must stay below this line, or their replies would be taken
        // for answers to it.
        case AllRooms: QNGameHallManager::getInstance()->roomListOrder().answered(); [[fallthrough]];
        case FriendRooms:
        case RoomByUserName:
        case RoomByUserId:
        case RoomByRoomId: return processGetListRoomMessage(message);
        case Channels: return processGetListGameChannelMessage(message);
        case GameProfile: return processGetGamePlayerProfileMessage(message);
        case FamePoint: return processFamePointMessage(message);

        case TopKen: return processGetTopKenListMessage(message);
        case TopPlayersOfWeek:
        case TopPlayersOfMonth:
        case TopPlayers: return processGetTopPlayerListMessage(message);
        case TopFamePoints: return processGetTopFamePointPlayerListMessage(message);
        case TopHorses: return processGetTopHorseListMessage(message);

        case ShopItems: return processGetItemInShopListMessage(message);
        case BuyItem: return processBuyItemInShopListMessage(message);
        case MyItems: return processGetMyItemListMessage(message);
        case EquipItem: return processEquipItemMessage(message);
        case UnequipItem: return processUnequipItemMessage(message);
        case UserEffects: return processGetUserEffectListMessage(message);
        case HorseEffects: return processGetHorseEffectListMessage(message);

        case ShopHorses: return processGetHorseInShopListMessage(message);
        case BuyHorse: return processBuyHorseInShopListMessage(message);
        case MyHorses: return processGetMyHorseListMessage(message);
        case EquipHorse: return processEquipHorseMessage(message);
        case UnequipHorse: return processUnequipHorseMessage(message);
        case CombineHorse: return processCombineHorseMessage(message);
        case ToggleHiddenHorse: return processToggleHiddenHorseMessage(message);
        case UpdateHorse: return processUpdateHorseMessage(message);

        default: return nullptr;
    }
}

}  // namespace

void QNGameHallMessageHandler::handleMessage(Message& message) {
    postSceneEvent(MessageCommand::GameHall, message.getSubcommand(), process(message));
}

}  // namespace tovin
