// The requests of the payment channels. A store's proof of purchase is passed on as the host gave it.
#pragma once

#include "Network/Wire/Message.h"

namespace tovin {

// Holds no state, like the other factories here: each call returns a new message that the caller
// owns.
class AndroidIABMessageFactory {
public:
    static MessagePtr getIABItemListMessage(int platform);
    // The texts are copied into the message before the call returns, so the views need not stay
    // valid afterwards.
    static MessagePtr verifyIABPurchaseMessage(std::string_view first, std::string_view second, std::string_view third,
                                               std::string_view fourth);
};

class IOSIAPMessageFactory {
public:
    static MessagePtr getIAPItemListMessage(int platform);
    static MessagePtr verifyIAPReceiptMessage(std::string_view first, std::string_view second, std::string_view third);
};

class AppotaMessageFactory {
public:
    // Both ints follow the command and subcommand, four bytes each, which makes a body of 16
    // bytes.
    static MessagePtr getAppotaCallbackMessage(int first, int second);
};

class BaoKimMessageFactory {
public:
    static MessagePtr verifyBaoKimCard(std::string_view network, std::string_view serial, std::string_view code,
                                       std::string_view refcode);
    static MessagePtr getBaoKimSMSTarget(std::string_view refcode);
};

class MWMessageFactory {
public:
    // Writes the same fields in the same order as verifyBaoKimCard, under another command.
    static MessagePtr verifyMWCard(std::string_view network, std::string_view serial, std::string_view code,
                                   std::string_view refcode);
    static MessagePtr getMWSMSTarget();
};

}  // namespace tovin
