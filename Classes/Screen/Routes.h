// How one feature opens another's screens without depending on it. App/Routes.cpp holds the other end.
//
// `show...` replaces the scene and `open...` adds a dialog to `parent`. A route whose screen does not exist logs a
// line.
#pragma once

#include "Screen/Delegates.h"

namespace tovin {

class GamePlayerProfile;
class MainScene;

namespace routes {

// The shell.
Ref<MainScene> showLogin();
Ref<MainScene> showMainMenu();
void openTutorial(Node& parent, int z);

// Rooms and tables.
void openRaceModePicker(Node& parent);
void openTableGamePicker(Node& parent);
void showRoomList(int gameId);
void showTable(int gameId);
// The rules of a game, as its room list's help shows them.
void openRules(Node& parent, int gameId, int z);
void openInvitePlay(Node& parent);

// Shop and top-up.
void showShop();
void openShopPopup(Node& parent);
void openInventory(Node& parent);
void openTopUp(Node& parent);
void openGift(Node& parent, int userId, const std::string& name, int maxKen);
// The player market, showing the shop of `ownerId` when that is a friend and the player's own otherwise.
void openMarket(Node& parent, int ownerId = 0);

// The farm.
void showFarm();
// Another player's farm.
void goFriend(int userId);
// The farm's rankings.
void openFarmRankings(Node& parent);
// A panel of the farm, by its class name.
void openFarmPanel(Node& parent, const char* panel);
// The farm news bubble of the scene: kind, then the type and meta id of the thing concerned.
void openFarmNotice(Node& parent, int kind, int type, int metaId, const std::string& text);

// Friends, rankings and side games.
void showSocial();
void showRanking();
void showLuckyBall();
void showLuckyBallMatches(int tournamentKey);
// Returns whether the wheel opened.
bool openLuckyWheel(Node& parent, const WeakRef<LuckySpinDelegateProtocol>& delegate);
void openDailyInviteTask(Node& parent);
void openAuctionPrizes(Node& parent);
void openPlayInvitation(Node& parent, const GamePlayerProfile& inviter);
// Null when there is no such panel.
Ref<ChatPanel> makePrivateChatPanel();

}  // namespace routes
}  // namespace tovin
