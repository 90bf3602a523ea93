// The client's copy of the Loto room, with the numbers called so far.
#pragma once

#include <algorithm>

#include "Network/MiniGames/Bingo/BingoGameBoard.h"
#include "Network/MiniGames/TableRoomManager.h"

namespace tovin {

class BingoGameRoomManager : public TableRoomManager<BingoGameBoard>, public Manager<BingoGameRoomManager> {
public:
    // The called numbers stay until the next board arrives.
    void resetRoom() override {
        TableRoomManager::resetRoom();
        firstValue_ = 0;
        secondValue_ = 0;
    }

    void addNumList(int number) { numList_.push_back(number); }
    bool hasNum(int number) const { return std::ranges::find(numList_, number) != numList_.end(); }
    void resetNumList() { numList_.clear(); }
    const std::vector<int>& getNumList() const { return numList_; }

    // The two numbers of the last VALUES reply; the table shows the second beside the stake.
    int getFirstValue() const { return firstValue_; }
    void setFirstValue(int firstValue) { firstValue_ = firstValue; }
    int getSecondValue() const { return secondValue_; }
    void setSecondValue(int secondValue) { secondValue_ = secondValue; }

private:
    std::vector<int> numList_;
    int firstValue_ = 0;
    int secondValue_ = 0;
};

}  // namespace tovin
