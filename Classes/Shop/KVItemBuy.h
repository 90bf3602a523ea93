// One offer in a top-up list: a circle with a pile of KEN, a name above it and a price below it, or a payment icon.
#pragma once

#include "Engine/Controls/Control.h"
#include "Engine/Services/HttpClient.h"
#include "Screen/Ui.h"

namespace tovin {

class KVItemBuy final : public Control {
public:
    static constexpr int kIconTag = 100;

    KVItemBuy();

    // The price is in dollars.
    void setItem(const std::string& name, float price, const std::string& productID);
    void setItem(const std::string& name, const std::string& priceText);
    // Piles 1 to 5 for 0 to 4; any other index shows a bare cell, without pile, price or circle.
    void setIndex(int index);
    // The KEN that the offer brings, written across the foot of the circle; 0 writes nothing.
    void setKen(std::int64_t ken);
    // The icon of a card network or operator, fetched from the resource server unless it is cached. A code that is
    // not a plain name is ignored, since it comes from the server.
    void setType(const std::string& code);
    void setIcon(const std::string& path);

    const std::string& getProductID() const { return productID_; }
    const std::string& getIconURL() const { return iconURL_; }

private:
    void onIconDownloaded(const HttpResponse& response);

    Ref<Sprite> circle_;
    std::vector<Ref<Sprite>> piles_;
    Ref<Label> name_;
    Ref<Label> price_;
    Ref<Label> ken_;
    std::string iconURL_;
    std::string productID_;
};

}  // namespace tovin
