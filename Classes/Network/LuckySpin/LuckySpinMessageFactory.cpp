/*
 * Builds the spin requests, each made of the command, a subcommand and the spin id, followed by a
 * further number where the request needs one.
 */
#include "Network/LuckySpin/LuckySpinMessageFactory.h"

#include "Network/LuckySpin/LuckySpinSubcommand.h"

namespace tovin {

MessagePtr LuckySpinMessageFactory::getLuckySpinMessage(int spinId) {
    return makeMessage(MessageCommand::LuckySpin, LuckySpinSubcommand::Definition, spinId);
}

MessagePtr LuckySpinMessageFactory::useLuckySpinMessage(int spinId) {
    return makeMessage(MessageCommand::LuckySpin, LuckySpinSubcommand::UseSpin, spinId, 2);
}

// The reply to this subcommand brings a free spin count that replaces the cached one.
MessagePtr LuckySpinMessageFactory::addFreeLuckySpinMessage(int spinId, int count) {
    return makeMessage(MessageCommand::LuckySpin, LuckySpinSubcommand::FreeSpins, spinId, count);
}

}  // namespace tovin
