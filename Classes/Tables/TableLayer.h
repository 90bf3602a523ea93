// The frame of every table: seats, chat, emoticons, buzz, the big start/ready button, the owner's stake, KEN, gifts,
// kicks, leaving, and the replies that all room games share. A table adds its game area and its game's replies.
#pragma once

#include "CustomControl/KVControlProgressBar.h"
#include "CustomControl/QNChatBox.h"
#include "CustomControl/QNControlSlider.h"
#include "CustomControl/QNEmoticon.h"
#include "CustomControl/QNPlayerProfileIngamePanel.h"
#include "Engine/Controls/EditBox.h"
#include "Network/MiniGames/TLMN/TLMNGameBoard.h"
#include "Network/Model/GameModel/GamePlayerKick.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/Room/RoomState.h"
#include "Screen/MainLayer.h"

namespace tovin {

class TableLayer : public MainLayer,
                   public QNPlayerProfileIngamePanelCallback,
                   public EditBoxDelegate,
                   public EmoticonDelegate {
public:
    ~TableLayer() override;

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

    // Seats, by user id; -1 when the player is not shown.
    virtual int getSeatWithUserID(int userId) const;
    virtual void addPlayer(int userId, int seatNumber);
    bool existUser(int userId);
    virtual void removePlayer(int userId);
    void updatePlayer(int userId);
    // Reloads every occupied seat, so that a new owner's mark shows.
    void updateAllPlayer();
    void ready(int userId);
    void setKen(int userId);
    virtual void reloadPlayerList();
    void chatPlayer(int userId, const std::string& text);
    void setReadyBtn();

    void startGame(bool synced);
    void stopGame();
    void newGame();
    virtual void syncBoard();
    void setBet(int stake);
    void setBetTool();
    void showAnimKen(const TLMNKenResult* result);

    // The close button and the back key.
    void leaveTable(bool askEvenWhenFree);

    // From the seats.
    void showDetail(int /*userId*/) override {}
    void sendGift(int userId) override;
    void kickPlayer(int userId) override;
    void addFriend(int userId) override;
    void playerReady(int userId) override;
    void addKen(int userId) override;
    void startGame(int userId) override;
    void finishTurn(int /*userId*/) override {}

    void editBoxEditingDidBegin(EditBox& /*box*/) override {}
    void editBoxEditingDidEnd(EditBox& box) override { box.setVisible(false); }
    void editBoxTextChanged(EditBox& /*box*/, const std::string& /*text*/) override {}
    void editBoxReturn(EditBox& box) override;
    void onEmoticonTouch(const std::string& code) override;

protected:
    using Seat = QNPlayerProfileIngamePanel;

    TableLayer(RoomState& room, int seats, std::string layerName, std::string namePicture);

    RoomState& room() const { return room_; }
    Ref<GamePlayerProfile> me() const;
    Seat* seatOf(int userId) const;
    Seat& seat(int drawn) const { return *seats_[drawn]; }
    int stake() const;
    bool isPlaying() const;
    int ownKen() const { return ownKen_; }
    Node& toolbar() const { return *toolbar_; }
    void setFreeLeave(bool freeLeave) { freeLeave_ = freeLeave; }
    // While the own player holds cards the toolbar shows and the own seat makes way.
    virtual void holdCards(bool holding);
    // Where a player who has that seat at the server is drawn; -1 for nowhere.
    virtual int drawnSeatFor(int userId, int seatNumber) const;
    std::vector<Ref<Seat>>& seatList() { return seats_; }
    const std::vector<Ref<Seat>>& seatList() const { return seats_; }
    virtual void addBackground();
    virtual void addSeats();
    virtual void addStakeTool();
    virtual void addBuzz();

    // Where the frame's own controls stand; a table with more seats moves them out of its way.
    struct ControlPlaces {
        Point emoticonButton{10, ui::kHeight - 15};
        Point chatButton{80, ui::kHeight - 20};
        Point emoticonPicker{150, ui::kHeight - 350};
        Point friendChat{10, ui::kHeight - 100};
        Point bigButton{650, 10};
        int bigButtonZ = 2;
        // Where the one-time arrow stands from the big button, and its turn from pointing down.
        Point hintArrow{45, 30};
        float hintArrowTurn = 0;
        int closeZ = 1;
        Point buzzButton{30, -15};
        int buzzZ = 4;
    };
    struct BuzzPlace {
        Point anchor;
        Point at;
        bool mirrored;
    };
    virtual ControlPlaces controlPlaces() const { return {}; }
    // One buzz per drawn seat, in seat order.
    virtual std::vector<BuzzPlace> buzzPlaces() const;
    // Own chat and emoticons, shown at once rather than echoed by the server.
    virtual void showOwnChat(const std::string& text);
    // A watcher's answer to the big button's "join".
    virtual void joinFromWatching(const GameRoom& room);
    virtual void backToRoomList();

    virtual void addGameArea() = 0;
    virtual void clearGameArea() = 0;
    // Deals the own hand from the room's board; false when there is none to deal.
    virtual bool dealFromBoard(bool animate) = 0;
    // False for an event that the game does not know.
    virtual bool onGameEvent(const SceneEvent& event) = 0;
    virtual void onStopGame() {}
    virtual void onNewGame() {}
    virtual void requestKen() = 0;
    virtual void showBetKEN(bool /*shown*/) {}
    // While it holds the button, setReadyBtn leaves it as it is.
    virtual bool holdsBigButton() const { return false; }
    virtual bool showsRanks() const { return true; }
    // Whether the tutorial's arrow points at the big button.
    virtual bool pointsAtBigButton() const { return true; }
    // The race has a warning of its own; a table says what leaving costs at cards.
    virtual std::string leaveWarningKey() const { return "warningexitcards"; }
    // After the own player has come to watch, or to play.
    virtual void onWatching(bool /*watching*/) {}
    // The own KEN on the toolbar, and the button that adds to it.
    void showOwnKen(bool shown);
    void placeOwnKen(Point button, Point label);

    // The game's buttons on the toolbar, hidden, and the bar that counts a turn down.
    struct GameButton {
        const char* key;
        float x;
        std::function<void()> action;
    };
    std::vector<Ref<Button>> addGameButtons(std::initializer_list<GameButton> buttons);
    Ref<KVControlProgressBar> addTimerBar();
    void onKenUpdate(int userId);

private:
    // Building: TableLayer.cpp.
    void addChat();
    void addToolbar();
    void addTuto();
    void seatThoseInTheRoom();
    void enterRunningGame();
    void showWhetherWatching();
    void renewOwnKen();
    void labelBigButton(const std::string& key, float size);
    void bigButtonTouchUpInsideAction();
    void closeTouchUpInsideAction() { leaveTable(false); }
    void buzzTouchUpInsideAction();
    void stakeTouchUpInsideAction();
    void stakeOkTouchUpInsideAction();
    int stakeOnSlider() const;
    void say(const std::string& text);
    void sendLeave();

    // Replies: TableLayerEvents.cpp.
    void onRoomEvent(const SceneEvent& event);
    void onPlayersAdded(const ResultList& players);
    void onKicked(const GamePlayerKick& kick, const std::string& key);

    RoomState& room_;
    std::string layerName_;
    std::string namePicture_;
    std::vector<Ref<Seat>> seats_;
    std::vector<Ref<QNAnimationBase>> buzzes_;
    Ref<Button> bigButton_;
    Ref<Button> emoticonButton_;
    Ref<Button> chatButton_;
    Ref<Button> buzzButton_;
    Ref<QNEmoticon> emoticons_;
    Ref<EditBox> chatField_;
    Ref<QNChatBox> ownBubble_;
    Ref<Label> stakeLabel_;
    Ref<Label> roomNumber_;
    Ref<Node> stakePanel_;
    Ref<Label> stakeValue_;
    Ref<QNControlSlider> stakeSlider_;
    Ref<Node> toolbar_;
    Ref<Label> ownKenLabel_;
    Ref<Button> addKenButton_;
    Ref<QNAnimationBase> arrow_;

    int ownKen_ = 0;
    bool tutorial_ = false;
    bool gameOver_ = false;
    bool joinAllowed_ = false;
    bool freeLeave_ = true;
    bool buzzReady_ = true;
};

}  // namespace tovin
