// The middle of the Mau Binh table once every hand is in: all hands face up, and the comparisons replayed pair by
// pair and row by row with their points, then the totals and the new KEN. The server has counted everything.
#pragma once

#include "Engine/Controls/Control.h"
#include "Network/MiniGames/MauBinh/MBGameBoard.h"
#include "Network/Model/ValueBoxes.h"
#include "Tables/Card.h"
#include "Tables/QNLabelBG.h"

namespace tovin {

class MBBoardCards : public Control {
public:
    static Ref<MBBoardCards> create();

    // The players are lists of an MBPlayer, whose seat is its drawn seat, and its three rows; the results name drawn
    // seats instead of users. Sends the value-changed event once the KEN is written.
    void compare(const List<ResultList>& players, const List<MBCardComboResult>& results);
    // Stops a replay that is running.
    void removeCards();
    static std::string getTxtCombo(int type, int score);

    bool onTouchBegan(Touch& /*touch*/) override { return false; }

    // Whether the hands of the last comparison still lie on the table.
    bool showsHands() const { return !cards_->getChildren().empty(); }

private:
    void addCards(int position, const std::vector<CardId>& cards);
    void compareChi(const MBCardComboResult& result);
    void callbackChi();
    void endReplay();
    void totalResult();
    MBPlayer* getPlayer(int position) const;
    MBCardCombo* getCombo(int position, int row) const;
    void highlight(int position, int from, int to, bool greyAfter, bool acesOnly);

    Ref<Node> cards_;
    std::array<std::array<Ref<Sprite>, 13>, 4> sprites_{};
    std::array<Ref<QNLabelBG>, 4> labels_;
    List<ResultList> players_;
    List<MBCardComboResult> results_;
    std::size_t current_ = 0;
    int step_ = 0;
};

}  // namespace tovin
