// The cells of the auction's lists: lot cards with their countdown, winners' cards, ranking rows with avatars, and the
// rows of the bid log and the bid result with their headers.
#pragma once

#include <array>

#include "Engine/Controls/Button.h"
#include "Engine/Controls/Control.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/Label.h"
#include "Network/Auction/QNAuctionManager.h"
#include "Social/LuckyBall/PictureSlot.h"

namespace tovin {

// The address of a lot's picture in this screen's size class; empty for one that is not a web address.
std::string productPictureURL(const std::string& imagePro);
// What a card counts down to at `now`: the end once the lot has begun, else the beginning. Empty once it is past.
std::string productCountdown(const QNAuctionProduct& product, std::int64_t now);
// " 2026-12-29 01:53", in UTC.
std::string auctionDate(std::int64_t seconds);

class KVProduct : public Node {
public:
    static constexpr Size kSize{240, 200};
    KVProduct();

    void setProduct(const QNAuctionProduct* product);
    const std::string& getCountdown() const { return countdown_->getString(); }

private:
    Ref<Label> name_;
    Ref<Label> countdown_;
    PictureSlot picture_;
    int productId_ = 0;
};

// The cards of finished lots: everybody's with the winner's badge, and the player's own.
class KVWinner : public Node {
public:
    static constexpr Size kSize{240, 200};
    KVWinner();

    void setWinnerInfo(const QNAuctionPrize* prize);

private:
    Ref<Label> name_;
    Ref<Node> badge_;
    PictureSlot picture_;
};

class KVMyWinner : public Node {
public:
    static constexpr Size kSize{240, 200};
    KVMyWinner();

    void setWinnerInfo(const QNMyAuctionPrize* prize);

private:
    Ref<Label> name_;
    PictureSlot picture_;
};

// A row with a rank, an avatar and a name. It takes no touch: the list does.
class RankedRow : public Control {
protected:
    RankedRow(Size size, float nameSize, float nameX, float nameY);
    void show(int rank, int avatar, const std::string& name);

private:
    Ref<BitmapLabel> rank_;
    Ref<Label> name_;
    Ref<Node> avatar_;
    int avatarId_ = -1;
};

class KVRankingAuction : public RankedRow {
public:
    static constexpr Size kSize{350, 70};
    KVRankingAuction() : RankedRow(kSize, 30, 150, 35) {}

    void setAuctionAction(const QNAuctionAction* action, int position);
};

class KVRankingPrize : public RankedRow {
public:
    static constexpr Size kSize{350, 70};
    KVRankingPrize();

    void setPrize(const QNAuctionSecondaryPrize* prize, int position);

private:
    Ref<Label> amount_;
    Ref<Label> ken_;
    int position_ = 0;
};

class BidLogItem : public Control {
public:
    static constexpr Size kSize{600, 70};
    BidLogItem();

    void setAuctionAction(const QNUserAuctionAction* bid);
    void rankTouchUpInsideAction();
    bool isAskingForRank() const { return rankButton_->isVisible(); }

private:
    Ref<Label> price_;
    Ref<Label> date_;
    Ref<Label> same_;
    Ref<BitmapLabel> rank_;
    Ref<Button> rankButton_;
    double amount_ = 0;
    std::int64_t createDate_ = 0;
    std::int64_t productid_ = 0;
};

class KVPlaceResultItem : public Control {
public:
    static constexpr Size kSize{600, 70};
    KVPlaceResultItem();

    void setAuctionAction(const QNAuctionActionDetail* bid);

private:
    Ref<Label> price_;
    Ref<Label> same_;
    Ref<BitmapLabel> rank_;
    std::array<Ref<Sprite>, 3> medals_;
};

// The header rows of the two lists: language keys over their columns.
class TitleRow : public Control {
public:
    struct Column {
        const char* key;
        float size;
        float x;
    };

    void setTitle();

protected:
    explicit TitleRow(std::initializer_list<Column> columns);

private:
    std::vector<std::pair<Ref<Label>, std::string>> keys_;
};

class BidLogTitle : public TitleRow {
public:
    BidLogTitle() : TitleRow({{"price", 30, 30}, {"date", 25, 180}, {"same", 25, 330}, {"rank", 25, 480}}) {}
};

class KVPlaceResultTitle : public TitleRow {
public:
    KVPlaceResultTitle() : TitleRow({{"price", 30, 30}, {"rank", 30, 230}, {"same", 30, 430}}) {}
};

}  // namespace tovin
