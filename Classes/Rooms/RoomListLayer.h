// A list of horse-race rooms: kept fresh by polling, filtered by a stake, with every way of getting into a room.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Network/Model/GameModel/GamePlayerProfile.h"
#include "Network/Model/GameModel/GameRoom.h"
#include "Rooms/RoomWidgets.h"
#include "Screen/MainLayer.h"

namespace tovin {

class CreateRoomDialog;
class RoomRow;

class RoomListLayer : public MainLayer, public TableViewDataSource, public TableViewDelegate {
public:
    ~RoomListLayer() override;

    void reloadRooms(bool reloadGrid);
    // One step of the polling. Only the reply to its latest request is shown: the lobby's and other lists' requests
    // are answered on the same connection.
    void autoLoadroom() { awaited_ = rooms::requestRoomLists(gameId()); }
    void notEnoughKenPopup();
    // The global chat's button pulses while there are unread lines.
    void newChat() { ui::startPulse(*chatButton_); }
    void stopNewChat() { ui::stopPulse(*chatButton_); }
    void addTuto() { hint_.showIfPending(*this, {100, 40}, 4); }

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;
    void onOpen() override;
    void onClose() override;

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    void tableCellTouched(TableView& table, TableViewCell& cell) override;

protected:
    explicit RoomListLayer(std::string hintKey) : hint_(std::move(hintKey)) {}

    virtual int gameId() const = 0;
    virtual std::string titleKey() const = 0;
    virtual float titleSize() const { return 40; }
    // The highest stake until the balance first changes, and after each change.
    virtual int firstHighestStake() const;
    virtual int highestStake() const;
    virtual void addStakeLabels() = 0;
    virtual void showStake() = 0;
    virtual bool reachesStake(const GameRoom& room) const = 0;
    virtual Ken priceOfEntry(const GameRoom& room) const = 0;
    virtual Ref<CreateRoomDialog> makeCreateDialog() const = 0;
    virtual Ref<RoomRow> makeRoomRow() const;
    // The rules that the help button opens.

    // As chosen on the slider.
    int stake_ = 0;

private:
    static constexpr int kGridTag = 2;

    void addBackdrop();
    void addHeader();
    void addPlayer(const GamePlayerProfile& me);
    void addListButtons();
    void addBottomButtons();
    void addGrid();
    void addSlider();
    void addChats();

    void awaitList();
    void showList();
    void takeOffer();
    void pollEvery(float seconds);
    void onKenChanged();
    void showKen();
    void refreshGlobalChat();
    int newestChatLine() const;
    void enterRoom(const Ref<GameRoom>& room);

    void kenSliderValueChangedAction();
    void sliderTouchUpInsideAction() { reloadRooms(true); }
    void joinTouchUpInsideAction();
    void createRoomTouchUpInsideAction();
    void refreshTouchUpInsideAction();
    void inviteTouchUpInsideAction();
    void inventTouchUpInsideAction();
    void kenTouchUpInsideAction();
    void helpTouchUpInsideAction();
    void closeTouchUpInsideAction();
    void chatboxTouchUpInsideAction();
    void notEnoughKenYesTouchUpInsideAction();

    // The rooms of the reply shown last, and those of them that the stake lets in.
    List<GameRoom> offered_;
    List<GameRoom> rooms_;
    int awaited_ = 0;
    int highestStake_ = 0;
    int lastChatSeen_ = 0;
    rooms::OneTimeHint hint_;

    Ref<Node> header_;
    Ref<Button> helpFlag_;
    Ref<KVGridView> grid_;
    Ref<Label> emptyWarning_;
    Ref<QNControlSlider> slider_;
    Ref<Label> kenLabel_;
    Ref<Button> quickJoinButton_;
    Ref<Button> refreshButton_;
    Ref<Node> waitAnimation_;
    Ref<Button> chatButton_;
    Ref<ChatPanel> globalChat_;
};

}  // namespace tovin
