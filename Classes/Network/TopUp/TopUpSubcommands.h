// The subcommands of the payment channels, each of which has a command of its own.
#pragma once

#include "Network/MessageCommand.h"

namespace tovin {

// Android billing and iOS purchases.
enum class StoreSubcommand { ItemList = 10000, Verify = 10001, Consume = 10002 };
// Scratch cards and SMS, through BaoKim or MW.
enum class CardSubcommand { VerifyCard = 10000, SmsTarget = 10001 };
enum class AppotaSubcommand { Callback = 10000 };

}  // namespace tovin
