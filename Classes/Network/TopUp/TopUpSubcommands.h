// The payment channels, each of which is a command of its own, and their subcommands.
#pragma once

#include "Network/MessageCommand.h"

namespace tovin {

enum class TopUpChannel {
    AndroidIAB = static_cast<int>(MessageCommand::AndroidIAB),
    IOSIAP = static_cast<int>(MessageCommand::IOSIAP),
    Appota = static_cast<int>(MessageCommand::Appota),
    BaoKim = static_cast<int>(MessageCommand::BaoKim),
    MW = static_cast<int>(MessageCommand::MW),
};

// Android billing and iOS purchases.
enum class StoreSubcommand { ItemList = 10000, Verify = 10001, Consume = 10002 };
// Scratch cards and SMS, through BaoKim or MW.
enum class CardSubcommand { VerifyCard = 10000, SmsTarget = 10001 };
enum class AppotaSubcommand { Callback = 10000 };

}  // namespace tovin
