/*
 * Sets up the lobby scene and asks for the data it needs. onEnter adds MainMenuLayer, whose own
 * onEnter requests the channel list, and then sends the market, farm and store requests and starts
 * the music. When the channels arrive, onProcessReceive answers with a room request for each of
 * them.
 */
#include "Shell/MainMenuScene.h"

#include "Network/Farm/QNFarmManager.h"
#include "Network/Manager/QNGameHallManager.h"
#include "Network/Market/QNMarketMessageFactory.h"
#include "Network/QNSystemManager.h"
#include "Network/Request/GameHallMessageFactory.h"
#include "Network/Subcommands.h"
#include "Shell/Login.h"
#include "Shell/MainMenuLayer.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNSetting.h"

namespace tovin {

void MainMenuScene::onEnter() {
    MainScene::onEnter();
    QNSetting* settings = QNSetting::getInstance();
    settings->setDowloadAll(false);
    QNFileCacheManager::getInstance()->loadListSoundName();
    addChild(makeRef<MainMenuLayer>());

    sendRequest(QNMarketMessageFactory::listHorseAsGift());
    QNFarmManager::getInstance()->syncTime();
    QNFarmManager::getInstance()->syncTimeKenRate();
    start_up::askForStore();

    // The ID is the one that applyMaps stored from the configuration file.
    settings->playMusicMain(settings->getSoundMainID());
    if (getShowEvent()) showPopupEvent(settings->getUrlEvent());
}

void MainMenuScene::onProcessReceive(const SceneEvent& event) {
    MainScene::onProcessReceive(event);
    if (!event.is(MessageCommand::GameHall, HallSubcommand::Channels)) return;
    const List<GameChannel>& channels = QNGameHallManager::getInstance()->getChannelList();
    channelCount_ = static_cast<int>(channels.size());
    // Runs from the last channel to the first, so three channels are asked for in the order 2, 1,
    // 0. An empty list sends nothing.
    for (int index = channelCount_ - 1; index >= 0; --index) {
        sendRequest(
            GameHallMessageFactory::getAllRoomListMessage(channels[index]->groupId, channels[index]->channelId));
    }
}

}  // namespace tovin
