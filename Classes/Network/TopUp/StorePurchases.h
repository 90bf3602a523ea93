// The proofs of purchase of the two app stores. They are never logged.
#pragma once

#include "Network/Model/QNBaseModel.h"
#include "Network/Wire/Message.h"

namespace tovin {

// One Android purchase, held as the message gave it. The states and flags are stored without being
// interpreted or compared with each other.
class QNAndroidIABPurchase : public Model<QNAndroidIABPurchase> {
public:
    // Reads two ints, a long, two bools and five strings, in that order. Check isCutOff()
    // afterwards, or go through readList or readOptional, which drop a record that the end of the
    // message cut off.
    static Ref<QNAndroidIABPurchase> parseItem(Message& message);

    int getConsumptionState() const { return consumptionState_; }
    void setConsumptionState(int value) { consumptionState_ = value; }
    int getPurchaseState() const { return purchaseState_; }
    void setPurchaseState(int value) { purchaseState_ = value; }
    std::int64_t getPurchaseTime() const { return purchaseTime_; }
    void setPurchaseTime(std::int64_t value) { purchaseTime_ = value; }
    bool getOldPurchase() const { return oldPurchase_; }
    void setOldPurchase(bool value) { oldPurchase_ = value; }
    bool getSuccess() const { return success_; }
    void setSuccess(bool value) { success_ = value; }
    // The text getters return a reference into this object; copy the text if it must outlive the
    // object or a later set.
    const std::string& getToken() const { return token_; }
    // The text setters take their argument by value and move it in, so passing a temporary copies
    // no characters.
    void setToken(std::string text) { token_ = std::move(text); }
    const std::string& getKind() const { return kind_; }
    void setKind(std::string text) { kind_ = std::move(text); }
    const std::string& getDeveloperPayload() const { return developerPayload_; }
    void setDeveloperPayload(std::string text) { developerPayload_ = std::move(text); }
    const std::string& getProductID() const { return productID_; }
    void setProductID(std::string text) { productID_ = std::move(text); }
    const std::string& getPackageName() const { return packageName_; }
    void setPackageName(std::string text) { packageName_ = std::move(text); }

private:
    // The initial values matter just for an object built without parseItem, which assigns each
    // member.
    int consumptionState_ = 0;
    int purchaseState_ = 0;
    std::int64_t purchaseTime_ = 0;
    // One byte on the wire; any non-zero byte reads as true.
    bool oldPurchase_ = false;
    bool success_ = false;
    std::string token_;
    std::string kind_;
    std::string developerPayload_;
    std::string productID_;
    std::string packageName_;
};

// One iOS purchase. Unlike the Android record it has two times and two transaction IDs, and no
// state numbers.
class QNIOSIAPReceipt : public Model<QNIOSIAPReceipt> {
public:
    // Consumes thirteen wire fields but fills twelve members, since the string after the receipt
    // data is read and dropped. Mind this when comparing the members with the wire layout.
    static Ref<QNIOSIAPReceipt> parseItem(Message& message);

    std::int64_t getPurchaseTime() const { return purchaseTime_; }
    void setPurchaseTime(std::int64_t value) { purchaseTime_ = value; }
    std::int64_t getOriginalPurchaseTime() const { return originalPurchaseTime_; }
    void setOriginalPurchaseTime(std::int64_t value) { originalPurchaseTime_ = value; }
    bool getOldPurchase() const { return oldPurchase_; }
    void setOldPurchase(bool value) { oldPurchase_ = value; }
    bool getSuccess() const { return success_; }
    void setSuccess(bool value) { success_ = value; }
    const std::string& getReceiptData() const { return receiptData_; }
    void setReceiptData(std::string text) { receiptData_ = std::move(text); }
    const std::string& getTransactionID() const { return transactionID_; }
    void setTransactionID(std::string text) { transactionID_ = std::move(text); }
    const std::string& getOriginalTransactionID() const { return originalTransactionID_; }
    void setOriginalTransactionID(std::string text) { originalTransactionID_ = std::move(text); }
    const std::string& getProductID() const { return productID_; }
    void setProductID(std::string text) { productID_ = std::move(text); }
    const std::string& getBID() const { return bid_; }
    void setBID(std::string text) { bid_ = std::move(text); }
    const std::string& getBVRS() const { return bvrs_; }
    void setBVRS(std::string text) { bvrs_ = std::move(text); }
    const std::string& getAppItemID() const { return appItemID_; }
    void setAppItemID(std::string text) { appItemID_ = std::move(text); }
    const std::string& getVersionExternalID() const { return versionExternalID_; }
    void setVersionExternalID(std::string text) { versionExternalID_ = std::move(text); }

private:
    std::int64_t purchaseTime_ = 0;
    std::int64_t originalPurchaseTime_ = 0;
    bool oldPurchase_ = false;
    bool success_ = false;
    // The two-byte count on the wire caps this text at 65535 bytes, and a zero byte ends it
    // sooner.
    std::string receiptData_;
    std::string transactionID_;
    std::string originalTransactionID_;
    std::string productID_;
    std::string bid_;
    std::string bvrs_;
    std::string appItemID_;
    std::string versionExternalID_;
};

}  // namespace tovin
