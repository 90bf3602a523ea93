// The controller of the race screen: it carries the room's events to the board and the HUD, and the player's throws
// and choices to the server.
#pragma once

#include "GameLayer/GameLayerUI.h"
#include "GameLayer/MapLayerBase.h"
#include "Screen/MainLayer.h"

namespace tovin {

class GameLayer : public MainLayer, public GameLayerUICallback, public GameLayerMapCallback {
public:
    ~GameLayer() override;

    void onEnter() override;
    // Drops the room, system and profile events that the race has no use for.
    void onMessageCallback(const SceneEvent& event) override;
    void onProcessReceive(const SceneEvent& event) override;

    void Exit() override { askToLeave(*this); }
    void Settings() override {}
    void Shop() override;
    void Inventory() override;
    void ZoomIn() override { map_->zoomIn(); }
    void ZoomOut() override { map_->zoomOut(); }
    void dice() override;
    void horseMove(int horse, int move) override;

    // A player in a running race is first warned, by a popup on `parent`. Anybody else stays until the server agrees.
    static void askToLeave(Node& parent);
    // Leaves without waiting for the server.
    static void exitTouchUpInsideAction();
    static void goSelectRoom();

private:
    using Handler = void (GameLayer::*)(const SceneEvent&);

    // Null for a room event that is dropped.
    static Handler roomHandler(int subcommand);

    void addBoardAndHud();
    void takeOwnSeat();
    void seat(const GamePlayerProfile& profile);
    void showTutorialOnce();
    void keepAlive();
    void onSystemEvent(const SceneEvent& event);
    static void leaveWithNotice(const SceneEvent& kick, const std::string& textKey);

    // The turn.
    void handle_ADVANCE_TURN(const SceneEvent& event);
    void handle_WAIT_TO_THROW_DICE(const SceneEvent& event);
    void handle_GET_DICE_RESULT(const SceneEvent& event);
    void handle_PREVIEW(const SceneEvent& event);
    void handle_ACTION(const SceneEvent& event);
    void handle_SYNC_BOARD(const SceneEvent& event);
    void handle_START_GAME(const SceneEvent& event);
    void handle_STOP_GAME(const SceneEvent& event);
    void advanceTurn(int uid);
    void waitForThrow(int uid);
    // When the screen has fallen turns behind, skips to the present and returns true.
    bool skipBacklog(Code subcommand);
    void redrawBoard();
    void redrawHorses(int uid);

    // KEN and the side bet.
    void handle_UPDATE_KEN(const SceneEvent& event);
    void handle_NOT_ENOUGH_KEN(const SceneEvent& event);
    void handle_MINI_READY(const SceneEvent& event);
    void handle_MINI_START(const SceneEvent& event);
    void handle_MINI_END(const SceneEvent& event);
    void handle_MINI_RESULT(const SceneEvent& event);
    void handle_MINI_BET(const SceneEvent& event);
    void handle_MINI_KEN(const SceneEvent& event);

    // Who is in the room.
    void handle_JOIN_ROOM(const SceneEvent& event);
    void handle_JOIN_ROOM_OBSERVER(const SceneEvent& event);
    void handle_LEAVE_ROOM(const SceneEvent& event);
    void handle_LEAVE_ROOM_OBSERVER(const SceneEvent& event);
    void handle_PLAYER_KICK(const SceneEvent& event);
    void handle_PLAYER_KICK_IDLE(const SceneEvent& event);
    void handle_PLAYER_READY(const SceneEvent& event);
    void handle_CHAT_ROOM(const SceneEvent& event);
    void handle_ADD_PLAYERS_IN_ROOM(const SceneEvent& event);
    void handle_UPDATE_PLAYER_IN_ROOM(const SceneEvent& event);
    void handle_DELETE_PLAYER_IN_ROOM(const SceneEvent& event);
    void handle_ROOM_READY(const SceneEvent& event);
    void handle_CHANGE_ROOM_OWNER(const SceneEvent& event);
    void handle_CHANGE_SEAT_NUMBER(const SceneEvent& event);
    void handle_CANCEL_ALLOW_JOIN_ROOM_FOR_OBSERVER(const SceneEvent& event);
    void handle_ALLOW_JOIN_ROOM_FOR_OBSERVER(const SceneEvent& event);
    // These change nothing on the screen, but count as signs of life.
    void handle_SET_ROOM_PASSWORD(const SceneEvent& /*event*/) {}
    void handle_SET_ROOM_NAME(const SceneEvent& /*event*/) {}
    void handle_ASK_CHANGE_ROOM_OWNER(const SceneEvent& /*event*/) {}

    // When the keep-alive was last due or the board last redrawn, in milliseconds; 0 between races.
    std::int64_t keepAliveStamp_ = 0;
    Ref<GameLayerUI> hud_;
    Ref<MapLayerBase> map_;
    Ref<GameManager> gameManager_;
};

}  // namespace tovin
