// The KEN packages that the two app stores sell.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// The price is the displayed one times 10000.
class StoreItem {
public:
    const std::string& getProductID() const { return productID_; }
    void setProductID(std::string text) { productID_ = std::move(text); }
    int getPrice() const { return price_; }
    void setPrice(int value) { price_ = value; }
    const std::string& getNameEn() const { return nameEn_; }
    void setNameEn(std::string text) { nameEn_ = std::move(text); }
    const std::string& getNameVi() const { return nameVi_; }
    void setNameVi(std::string text) { nameVi_ = std::move(text); }
    const std::string& getDescEn() const { return descEn_; }
    void setDescEn(std::string text) { descEn_ = std::move(text); }
    const std::string& getDescVi() const { return descVi_; }
    void setDescVi(std::string text) { descVi_ = std::move(text); }
    std::int64_t getValue() const { return value_; }
    void setValue(std::int64_t value) { value_ = value; }

protected:
    std::string productID_;
    // The scaled integer keeps fractions without a floating type: a displayed 1.99 is held as
    // 19900.
    int price_ = 0;
    std::string nameEn_;
    std::string nameVi_;
    std::string descEn_;
    std::string descVi_;
    // Not read by readDescription, because the Android record has its package name before this
    // number; both parsers read it themselves.
    std::int64_t value_ = 0;

    // Moves the message past the six shared fields, so it has to run before a store's own fields
    // are read.
    void readDescription(Message& message);
};

class QNAndroidIABItem : public Model<QNAndroidIABItem>, public StoreItem {
public:
    // Returns an item even when the message ends early, with zero or empty fields past the end;
    // readList drops such an item.
    static Ref<QNAndroidIABItem> parseItem(Message& message);

    const std::string& getPackageName() const { return packageName_; }
    void setPackageName(std::string text) { packageName_ = std::move(text); }

private:
    std::string packageName_;
};

class QNIOSIAPItem : public Model<QNIOSIAPItem>, public StoreItem {
public:
    // Has the same name and shape as the Android parser, so one list-filling template serves both
    // item types.
    static Ref<QNIOSIAPItem> parseItem(Message& message);
};

}  // namespace tovin
