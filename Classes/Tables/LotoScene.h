// The Loto table, its result dialog, and the scene that holds it.
#pragma once

#include "CustomControl/KVGridView.h"
#include "Screen/DialogLayer.h"
#include "Tables/LotoTickets.h"
#include "Tables/TableLayer.h"
#include "Tables/TableScene.h"

namespace tovin {

// The winning ticket, with its line lit and the winner beside it.
class ResultLoto : public DialogLayer {
public:
    void onEnter() override;
    bool onTouchBegan(Touch& touch) override;

    void setNums(const std::vector<int>& numbers);
    void setNumsWin(const std::vector<int>& places);
    void setUserIdWin(int userId);

private:
    void build();

    Ref<QNPlayerProfileIngamePanel> winner_;
    Ref<Ticket> ticket_;
    Ref<QNAnimationBase> bingo_;
};

// The layer is the data source and the delegate of a TableView at once, so row count, cell size,
// cell content and touches are all answered here. TableLayer drives the rest through the private
// overrides below.
class LotoLayer final : public TableLayer, public TableViewDataSource, public TableViewDelegate {
public:
    // Sets the first dimension of minis_, so an index into it has to stay within 0 to 6.
    static constexpr int kSeats = 7;

    LotoLayer();

    void onEnter() override;

    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;
    // The delegate interface asks for this, but touching a row has no effect.
    void tableCellTouched(TableView& /*table*/, TableViewCell& /*cell*/) override {}

    const std::array<Ref<Ticket>, 2>& tickets() const { return tickets_; }
    // The last called numbers on the toolbar.
    const std::array<Ref<Bi>, 6>& strip() const { return strip_; }

private:
    void addBackground() override;
    void addSeats() override;
    void addStakeTool() override;
    void addBuzz() override {}
    // The argument is ignored: the toolbar is made visible whether cards are being held or let go.
    void holdCards(bool /*holding*/) override { toolbar().setVisible(true); }
    int drawnSeatFor(int userId, int seatNumber) const override;
    int getSeatWithUserID(int userId) const override;

    void addGameArea() override;
    // Does nothing, so a call to clear the game area leaves tickets, strip and small views as they
    // are.
    void clearGameArea() override {}
    bool dealFromBoard(bool animate) override;
    bool onGameEvent(const SceneEvent& event) override;
    void onNewGame() override;
    void onStopGame() override;
    void requestKen() override;
    bool showsRanks() const override { return false; }
    bool pointsAtBigButton() const override { return false; }
    void onWatching(bool watching) override;
    // Beside the called numbers, above the bag.
    ControlPlaces controlPlaces() const override { return {.bigButton = {700, 10}, .bigButtonZ = 11}; }
    std::string leaveWarningKey() const override { return "exitbingo"; }

    void addStrip();
    void addHistory();
    void showTicket(const std::vector<int>& numbers);
    void onTicketsBought(const ResultList& result);
    void onCall();
    void showStrip();
    void rotateStrip();
    void onMark(const ResultList& mark);
    void onClaim(const ResultList& result);
    void onStart();
    void resetTickets(bool keepNew);
    void addTicketTouchUpInsideAction();
    void historyTouchUpInsideAction();

    // The array always has two slots; tickets() hands it out by const reference, so callers can
    // use the tickets but not replace them.
    std::array<Ref<Ticket>, 2> tickets_;
    Ref<Button> addTicket_;
    Ref<Sprite> addTicketPanel_;
    Ref<Label> price_;
    Ref<Label> pot_;
    std::array<Ref<Bi>, 6> strip_;
    Ref<Node> historyPanel_;
    Ref<KVGridView> history_;
    Ref<QNAnimationBase> bag_;
    Ref<ResultLoto> result_;
    // Two small views for each of the kSeats entries, 14 in all, reached as minis_[entry][0 or 1].
    std::array<std::array<Ref<YourTicket>, 2>, kSeats> minis_;
    Ref<QNAnimationBase> arrow_;
};

// Adds nothing of its own; the template argument alone makes this the scene of LotoLayer.
class LotoScene final : public TableScene<LotoLayer> {};

}  // namespace tovin
