/*
 * Rebuilds purchase records by reading a message in the sender's order straight into a new object.
 * Each read moves the message on, so adding, dropping or swapping one shifts what the later fields
 * receive. An early end gives zero, false or empty fields, and the message's cut-off mark tells
 * the caller.
 */
#include "Network/TopUp/StorePurchases.h"

namespace tovin {

Ref<QNAndroidIABPurchase> QNAndroidIABPurchase::parseItem(Message& message) {
    auto purchase = makeRef<QNAndroidIABPurchase>();
    purchase->consumptionState_ = message.readInt();
    purchase->purchaseState_ = message.readInt();
    purchase->purchaseTime_ = message.readLong();
    purchase->oldPurchase_ = message.readBool();
    purchase->success_ = message.readBool();
    purchase->token_ = message.readStringUTF();
    purchase->kind_ = message.readStringUTF();
    purchase->developerPayload_ = message.readStringUTF();
    purchase->productID_ = message.readStringUTF();
    purchase->packageName_ = message.readStringUTF();
    return purchase;
}

Ref<QNIOSIAPReceipt> QNIOSIAPReceipt::parseItem(Message& message) {
    auto receipt = makeRef<QNIOSIAPReceipt>();
    receipt->purchaseTime_ = message.readLong();
    receipt->originalPurchaseTime_ = message.readLong();
    receipt->oldPurchase_ = message.readBool();
    receipt->success_ = message.readBool();
    receipt->receiptData_ = message.readStringUTF();
    // Steps over a string that isn't kept; without this call it would land in transactionID_ and
    // each later string would be one place off.
    message.readStringUTF();
    receipt->transactionID_ = message.readStringUTF();
    receipt->originalTransactionID_ = message.readStringUTF();
    receipt->productID_ = message.readStringUTF();
    receipt->bid_ = message.readStringUTF();
    receipt->bvrs_ = message.readStringUTF();
    receipt->appItemID_ = message.readStringUTF();
    receipt->versionExternalID_ = message.readStringUTF();
    return receipt;
}

}  // namespace tovin
