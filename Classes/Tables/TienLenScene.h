// The Tien Len table, plain or counting the cards left, and the scene that holds it.
#pragma once

#include "Tables/BoardCards.h"
#include "Tables/MyCards.h"
#include "Tables/TableLayer.h"
#include "Tables/TableScene.h"

namespace tovin {

// As the hand's delegate, it receives the cards to play in onFireCards; the private overrides fill
// in what TableLayer leaves to each game.
class TienLenLayer final : public TableLayer, public FireCardsDelegateProtocol {
public:
    TienLenLayer();

    // Read only when results arrive and when the game stops, so it changes nothing already on the
    // table.
    void setDemLa(bool counting) { counting_ = counting; }

    void onFireCards(const List<TLMNCard>& cards) override;
    void yourFireCards(const ResultList& result);

    // Only for tests.
    const Node& turnBell() const { return *turnBell_; }
    const Node& tableCentre() const { return *board_; }

private:
    void addGameArea() override;
    // Needs board_, which addGameArea makes.
    void clearGameArea() override { board_->removeCards(); }
    bool dealFromBoard(bool animate) override;
    bool onGameEvent(const SceneEvent& event) override;
    void onStopGame() override;
    void onNewGame() override;
    void requestKen() override;

    void addTurnButtons();
    void onTurn(int userId, int seconds);
    void onTurnOver();
    void onRank(int userId, int rank);
    void onResult(const ResultList& result);
    void clearOwnHand();
    void skipTouchUpInsideAction();
    void autoSelectTouchUpInsideAction();

    bool counting_ = false;
    // The cards left in the hands of this game, as a positive sum; it grows only while counting_
    // is true.
    int countedTotal_ = 0;
    // Plays since the round began; at 0 the next one clears the table centre.
    int fireCounter_ = 0;
    Ref<BoardCards> board_;
    Ref<MyCards> hand_;
    // Empty until the first deal, and timerBar_ is null just as long.
    std::vector<Ref<Button>> turnButtons_;
    Ref<KVControlProgressBar> timerBar_;
    Ref<QNAnimationBase> turnBell_;
};

class TienLenScene final : public TableScene<TienLenLayer> {
public:
    // Whether the cards left are counted; before the scene is shown.
    void setDemLa(bool counting) { counting_ = counting; }

private:
    // TableScene calls this before addChild, so the layer has its mode before it enters the scene.
    void prepare(TienLenLayer& layer) override { layer.setDemLa(counting_); }

    bool counting_ = false;
};

}  // namespace tovin
