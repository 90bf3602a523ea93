// The replies that every scene answers in the same way.
#include "Dialog/Popup.h"
#include "Engine/Services/UserDefault.h"
#include "Network/Auction/AuctionSubcommand.h"
#include "Network/Auction/QNAuctionManager.h"
#include "Network/Farm/FarmMessageCode.h"
#include "Network/Model/GameModel/GamePlayerProfile.h"
#include "Network/Model/GameModel/QNAnnoucement.h"
#include "Network/Model/GameModel/QNErrorMessage.h"
#include "Network/Model/GameModel/QNGiftEvent.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/SystemMessageFactory.h"
#include "Network/RoomRoster.h"
#include "Network/RoomSubcommand.h"
#include "Network/Subcommands.h"
#include "Network/TopUp/TopUpSubcommands.h"
#include "Screen/MainScene.h"
#include "Screen/Routes.h"
#include "Screen/Ui.h"
#include "Support/PlatformHelper.h"
#include "Support/QNLanguageManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {
namespace {

// The numbers are the meta types that a gift message carries, so they must not be renumbered.
// There is none for 4, and showGift opens nothing for a gift of that type.
enum class GiftType { Ken = 1, Picture = 2, Horse = 3, Item = 5 };

void showFarmNotice(Node& scene, const ResultList& notice) {
    // The list is ordered differently from the route's parameters: entry 4 is the kind, 1 the
    // type, 2 the meta id and 3 the text. Entry 0 is not read.
    routes::openFarmNotice(scene, notice.valueAt<QNInteger>(4), notice.valueAt<QNInteger>(1),
                           notice.valueAt<QNInteger>(2), notice.valueAt<QNString>(3));
}

}  // namespace

// The first branch that matches takes the event. Room and system events match on the command alone
// and are sorted by subcommand in their own methods, while the other branches need the subcommand
// as well. Where a branch reads a payload and getObject gives null, the event is dropped without a
// message to the player.
void MainScene::onProcessReceive(const SceneEvent& event) {
    if (event.is(MessageCommand::GameRoom)) {
        onRoomEvent(event);
    } else if (event.is(MessageCommand::System)) {
        onSystemEvent(event);
    } else if (event.is(MessageCommand::GameHall, FarmMessageCode::NOTIFY_FARM)) {
        if (const auto* notice = event.getObject<ResultList>()) showFarmNotice(*this, *notice);
    } else if (event.is(MessageCommand::Profile, ProfileSubcommand::Profile)) {
        QNLog::writeLog("Did Get Profile");
        if (const auto* profile = event.getObject<QNPlayerProfile>()) {
            QNLog::writeLog("%s", profile->getUsername().c_str());
        }
    } else if (event.is(MessageCommand::Event, EventSubcommand::Gift)) {
        if (const auto* gift = event.getObject<QNGiftEvent>()) showGift(*gift);
    } else if (event.is(MessageCommand::Admin, AdminSubcommand::Announcement)) {
        if (const auto* notice = event.getObject<QNAnnoucement>()) showAnnouncement(*notice);
    } else if (event.is(MessageCommand::Auction, AuctionSubcommand::MyNewPrizes)) {
        // The event serves only as a signal here: the prizes come from the auction manager, and
        // with none in its list no dialog opens.
        if (!QNAuctionManager::getInstance()->getMyPrizes().empty()) routes::openAuctionPrizes(*this);
    } else if (event.is(MessageCommand::AndroidIAB, StoreSubcommand::Consume)) {
        // The product id comes from the settings and not from the event, so it must still be the
        // one of the purchase when this reply is handled.
        PlatformHelper::getInstance()->consumeProduct(QNSetting::getInstance()->getPID());
    }
}

void MainScene::showAnnouncement(const QNAnnoucement& notice) {
    // The notice gives its time in thousandths of what showPush expects. Casting before the
    // division keeps the fraction: 2500 becomes 2.5 seconds, where an integer division would give
    // 2.
    showPush(static_cast<float>(notice.getTime()) / 1000, notice.getUrl(),
             langeString(notice.getContentVi(), notice.getContent()));
}

void MainScene::onRoomEvent(const SceneEvent& event) {
    switch (static_cast<RoomSubcommand>(event.getSubcommand())) {
        case RoomSubcommand::JOIN_ROOM:
        case RoomSubcommand::JOIN_ROOM_OBSERVER:
            if (const auto* accepted = event.getObject<QNBool>()) onJoinResult(accepted->getValue());
            break;
        case RoomSubcommand::INVITED_GAME_WITH_USERNAME:
            // Ids 1 to 4 (loading, login, ranking, shopping) drop the invitation. Ordinary scenes,
            // with id 0, let it through, and so does a scene with an id above Shopping, such as 5.
            if (sceneId_ != SceneId::Ordinary && sceneId_ <= SceneId::Shopping) break;
            QNLog::writeLog("handle INVITED_GAME_WITH_USERNAME");
            if (const auto* inviter = event.getObject<GamePlayerProfile>()) routes::openPlayInvitation(*this, *inviter);
            break;
        default: break;
    }
}

void MainScene::onSystemEvent(const SceneEvent& event) {
    switch (static_cast<SystemSubcommand>(event.getSubcommand())) {
        case SystemSubcommand::Error:
            if (const auto* error = event.getObject<QNErrorMessage>()) {
                showToast(langeString(error->getMessageVi(), error->getMessageEn()));
            }
            break;
        case SystemSubcommand::Logout:
            // A logout that this client asked for has cleared the flag, and goes its own way.
            if (!QNSetting::getInstance()->getLogout() || isStartUpScene()) break;
            routes::showLogin();
            UserDefault::setInt("sharelogin", 0);
            break;
        case SystemSubcommand::Disconnected:
            if (isStartUpScene()) break;
            dismissWaiting();
            // showLogin returns the new scene, and the toast goes to that one because this scene
            // is being replaced.
            routes::showLogin()->showToast(ui::text("disconnect"));
            break;
        case SystemSubcommand::Reconnect:
            if (const auto* asObserver = event.getObject<QNBool>()) offerReconnect(asObserver->getValue());
            break;
        default: break;
    }
}

// A refusal only closes the waiting dialog, so the player can try again from this scene. An
// acceptance leads on to the table of the game that the settings name.
void MainScene::onJoinResult(bool accepted) {
    if (!accepted) {
        dismissWaiting();
        return;
    }
    QNLog::writeLog("did join");
    // The exchange sets the flag and yields its old value: the first acceptance reads false and
    // goes on, a second reads true and stops here. Refusals return earlier and leave the flag
    // alone.
    if (std::exchange(joined_, true)) return;

    // The table takes over this queue, and would open itself again for a second answer in it.
    removeMessages(MessageCommand::GameRoom, RoomSubcommand::JOIN_ROOM);
    removeMessages(MessageCommand::GameRoom, RoomSubcommand::JOIN_ROOM_OBSERVER);
    const int gameId = QNSetting::getInstance()->getGameID();
    // The table opens only if the game has a roster and that roster already holds a room.
    if (const RoomRoster* roster = rosterOfGame(gameId); roster && roster->getGameRoom()) routes::showTable(gameId);
}

// Both answers are sent as a request, true for yes and false for no. Only yes puts up the waiting
// dialog, and it does so before sending.
void MainScene::offerReconnect(bool asObserver) {
    Popup::createMessage(*this, TAG_POPUP_RECONNECT, ui::text(asObserver ? "reconnectobserver" : "reconnect"))
        ->addButtonYesAndNo(
            [this] {
                showWaiting();
                sendRequest(SystemMessageFactory::reconnectMesage(true));
            },
            [] { sendRequest(SystemMessageFactory::reconnectMesage(false)); });
}

void MainScene::showGift(const QNGiftEvent& gift) {
    // The shared frame of the gift popups. addGift runs between the title and the closing steps,
    // and is called before this lambda returns, so the cases below may capture their locals by
    // reference.
    const auto congratulate = [this](const std::function<void(Popup&)>& addGift) {
        const auto popup = Popup::create(*this);
        popup->addTitle(ui::text("congrats"));
        addGift(*popup);
        popup->Congrats();
        popup->addButonClose();
    };
    // One field with two meanings: the amount for Ken, and the id of the thing won for a horse or
    // an item. A picture ignores it and uses the URL.
    const int amountOrId = gift.getMetaIdOrAmount();
    switch (static_cast<GiftType>(gift.getMetaType())) {
        case GiftType::Ken: congratulate([&](Popup& popup) { popup.showWinKen(amountOrId); }); break;
        case GiftType::Picture: congratulate([&](Popup& popup) { popup.showImageURL(gift.getUrl()); }); break;
        case GiftType::Horse: congratulate([&](Popup& popup) { popup.showHorseShop(amountOrId); }); break;
        case GiftType::Item: congratulate([&](Popup& popup) { popup.showItemShop(amountOrId); }); break;
    }
}

}  // namespace tovin
