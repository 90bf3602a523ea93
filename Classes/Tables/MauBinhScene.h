// The Mau Binh table and the scene that holds it.
#pragma once

#include "Tables/MBBoardCards.h"
#include "Tables/MBMyCards.h"
#include "Tables/TableLayer.h"
#include "Tables/TableScene.h"

namespace tovin {

class MauBinhLayer final : public TableLayer {
public:
    MauBinhLayer();

    // Only for tests: what was last saved.
    const List<MBCard>& savedArrangement() const { return saved_; }

private:
    void addGameArea() override;
    void clearGameArea() override { board_->removeCards(); }
    bool dealFromBoard(bool animate) override;
    bool onGameEvent(const SceneEvent& event) override;
    void onNewGame() override;
    void holdCards(bool holding) override;
    void requestKen() override;
    bool holdsBigButton() const override { return finished_; }
    bool showsRanks() const override { return false; }

    void showRows(const ResultList& rows, std::size_t first);
    void onSaved(const ResultList& rows);
    void onFinished(int userId);
    void onCompare(const ResultList& comparison);
    void onHandChanged();
    void onReplayEnded();
    void onStopped();
    void showButtons(bool undo, bool save, bool done);

    void saveTouchUpInsideAction();
    void undoTouchUpInsideAction();
    void doneTouchUpInsideAction();

    Ref<MBBoardCards> board_;
    Ref<MBMyCards> hand_;
    std::vector<Ref<Button>> buttons_;
    Ref<KVControlProgressBar> timerBar_;
    List<MBCard> saved_;
    bool finished_ = false;
    bool replaying_ = false;
    // The replay has ended, and the server's word that the game is over is on its way.
    bool replayed_ = false;
};

class MauBinhScene final : public TableScene<MauBinhLayer> {};

}  // namespace tovin
