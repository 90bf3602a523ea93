// The display over the race board: seats, dice, the one big button, menu, chat and the side bet.
#pragma once

#include "CustomControl/QNEmoticon.h"
#include "CustomControl/QNKEN.h"
#include "CustomControl/QNPlayerProfileInformationPanel.h"
#include "CustomControl/QNPlayerProfileIngamePanel.h"
#include "Engine/Controls/EditBox.h"
#include "GameLayer/Controls/QNDice.h"
#include "GameLayer/Controls/QNTaiCiuIngamePanel.h"
#include "GameLayer/RaceDelegates.h"
#include "Network/Race/GameActionPath.h"
#include "Network/Race/GameManager.h"
#include "Screen/MainLayer.h"

namespace tovin {

// It takes no scene events: everything reaches it through the race's layer, once it is on the stage.
class GameLayerUI : public MainLayer,
                    public QNPlayerProfileIngamePanelCallback,
                    public QNPlayerProfileInformationPanelCallback,
                    public QNTaiCiuIngamePanelCallback,
                    public GameLayerUIDelegateProtocol,
                    public EmoticonDelegate,
                    public EditBoxDelegate,
                    public SettingDelegateProtocol {
public:
    GameLayerUI() : MainLayer(Events::Ignored) {}
    ~GameLayerUI() override;

    void setGameManager(Ref<GameManager> manager) { gameManager_ = std::move(manager); }
    void setCallback(WeakRef<GameLayerUICallback> callback) { callback_ = std::move(callback); }
    void setMapDelegate(WeakRef<MapLayerDelegateProtocol> map) { map_ = std::move(map); }

    // Seats. A user who is not in the room is ignored.
    void addPlayer(int userId);
    void deletePlayer(int userId);
    void updatePlayer(int userId);
    void updateKen(int userId);
    // The seats that a move pays between show each payment as its coins fly, until the balances are settled.
    void expectPayments(const GameActionPath& path);
    void settleBalances();
    void updateAllPlayer();
    void allowJoinRoomFromObserver(bool allowed);

    // The game.
    void roomReady(bool /*ready*/) { setReadyBtn(); }
    void startGameCallBack();
    void stopGameCallBack();
    // From the end of a game until the player asks for a new one.
    bool isReload() const { return afterGame_; }
    void changeDiceState(bool ownTurn, float seconds);
    void setDiceResult(int first, int second) { dice_->showDice(first, second); }
    void notEnoughKenPopup(int unused);

    // Chat.
    void chatRoom(int userId, const std::string& name, const std::string& text);
    void updateChatList();

    // The side bet.
    void miniReady(int value) { sideBet_->miniReady(value); }
    void miniStart(int value) { sideBet_->miniStart(value); }
    void miniBet(bool accepted) { sideBet_->miniBet(accepted); }
    void miniEnd(int value) { sideBet_->miniEnd(value); }
    void miniKen(int limit) { sideBet_->setKenSliderMaxValue(static_cast<float>(limit)); }
    void miniResult(int time, int dice1, int dice2, int dice3, int big, bool win, int money);

    void onEnter() override;
    void update(float dt) override;
    bool onTouchBegan(Touch& touch) override;
    void onProcessReceive(const SceneEvent& /*event*/) override {}

    // From the seats and the profile card.
    void showDetail(int /*userId*/) override {}
    void sendGift(int userId) override;
    void kickPlayer(int userId) override;
    void addFriend(int userId) override;
    void playerReady(int userId) override;
    void addKen(int userId) override;
    void startGame(int userId) override;
    void finishTurn(int /*userId*/) override {}
    void sendMsg(int /*userId*/) override {}
    void showInfo(int /*userId*/) override {}
    void showAchievement(int /*userId*/) override {}
    void closeInformationPanel() override { card_->setVisible(false); }

    // From the board.
    void onfinishKick(int combo) override;
    void onKEN(const GameKenAction* action) override;
    void onLoseAll(int delay, int userId) override;
    void onFollowUser(int delay, int userId) override;

    // From the other widgets.
    void setBet(bool big, int stake) override;
    void onSettingTaiCiu(bool off) override;
    void onEmoticonTouch(const std::string& code) override { say(code); }
    void editBoxEditingDidEnd(EditBox& box) override { box.setVisible(false); }
    void editBoxTextChanged(EditBox& box, const std::string& text) override;
    void editBoxReturn(EditBox& box) override;

private:
    using Seat = QNPlayerProfileIngamePanel;

    // Layout and buttons: GameLayerUI.cpp.
    void addMenuButtons();
    void addSeats();
    void addEffects();
    void addChat();
    void addTuto();
    // Between games the shop and the inventory take the bottom left corner, and the chat buttons make way.
    void arrangeFor(bool playing);
    void showWhetherWatching();
    void pressMenuButton(void (GameLayerUICallback::*operation)());
    void settingTouchUpInsideAction();
    void emoticonTouchUpInsideAction();
    void privateChatTouchUpInsideAction();
    void shareTouchUpInsideAction();
    void say(const std::string& text);

    // Seats and KEN: GameLayerUISeats.cpp.
    static int mySeat();
    Seat& seatAt(int seatNumber) const;
    // Where that member belongs, and where they are shown now; either may be null.
    Seat* seatFor(int userId) const;
    Seat* seatHolding(int userId) const;
    void reloadPlayerList();
    void flyCoins(Seat& receiving, Seat* paying, Point start, int animIndex, QNKEN::Balances after = {});

    // The course of a game: GameLayerUIGame.cpp.
    void setReadyBtn();
    void labelBigButton(const std::string& key, float size);
    void bigButtonTouchUpInsideAction();
    void prepareNewGame();
    void diceTouchUpInsideAction();
    void dingdong();
    void pointAt(Point place);

    Ref<GameManager> gameManager_;
    WeakRef<GameLayerUICallback> callback_;
    WeakRef<MapLayerDelegateProtocol> map_;

    // By side of the screen: bottom, right, top, left.
    std::array<Ref<Seat>, 4> seats_;
    Ref<QNDice> dice_;
    Ref<QNTaiCiuIngamePanel> sideBet_;
    Ref<QNPlayerProfileInformationPanel> card_;
    Ref<Button> shopButton_;
    Ref<Button> inventoryButton_;
    Ref<Button> emoticonButton_;
    Ref<Button> chatButton_;
    Ref<Button> privateChatButton_;
    Ref<Button> bigButton_;
    Ref<QNEmoticon> emoticons_;
    Ref<EditBox> chatField_;
    Ref<ChatPanel> privateChat_;
    Ref<QNAnimationBase> bell_;
    Ref<QNAnimationBase> combo_;
    Ref<QNAnimationBase> watcherMark_;
    // Exists only until the player has thrown the dice once.
    Ref<QNAnimationBase> arrow_;
    bool afterGame_ = false;
    bool sideBetOff_ = false;
};

}  // namespace tovin
