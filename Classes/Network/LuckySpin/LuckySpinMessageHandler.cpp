/*
 * Picks a reader by the subcommand, updates the cached wheel and the player's balance, and hands
 * the outcome to the scene as an event. A reply that is cut off before its numbers are complete
 * changes nothing and gives a null result.
 */
#include "Network/LuckySpin/LuckySpinMessageHandler.h"

#include "Network/LuckySpin/LSSpin.h"
#include "Network/LuckySpin/LuckySpinSubcommand.h"
#include "Network/Manager/QNProfileManager.h"
#include "Network/Model/ValueBoxes.h"
#include "Network/QNSceneCallback.h"
#include "Support/QNLog.h"

namespace tovin {
namespace {

using Result = Ref<QNBaseModel>;

LSSpin& spin() {
    return *LSSpin::getInstance();
}

Result processDefinition(Message& message) {
    const int spinId = message.readInt();
    // The id is tested first, so with 0 or less the definition is not even read.
    if (spinId <= 0 || !spin().readDefinition(spinId, message)) return nullptr;
    QNLog::writeLog("free spin = %d\n", spin().getFreeSpin());
    return makeRef<QNInteger>(spin().getNewFreeSpin());
}

// The gift code follows the reward here but not in a wheel's reward list, so reading it in
// LSReward::parseMessage would shift all that comes after the first reward there.
Ref<LSReward> parseWonReward(Message& message) {
    auto reward = LSReward::parseMessage(message);
    reward->setGiftCode(message.readStringUTF());
    return reward;
}

Result processUsedSpin(Message& message) {
    // The one reply in which the balance has only 32 bits.
    const int ken = message.readInt();
    // Skips a value that is not used; without this call freeSpin would take the wrong number.
    message.readInt();
    const int freeSpin = message.readInt();
    if (message.isCutOff()) return nullptr;
    QNProfileManager::getInstance()->getMyProfile()->setKen(ken);
    spin().setFreeSpin(freeSpin);
    QNLog::writeLog("free spin = %d\n", freeSpin);

    // Balance and free spins are stored by now, so they stay updated even when no reward follows.
    return readOptional(message, parseWonReward);
}

Result processFreeSpins(Message& message) {
    const int freeSpin = message.readInt();
    if (message.isCutOff()) return nullptr;
    spin().setFreeSpin(freeSpin);
    return makeRef<QNInteger>(freeSpin);
}

Result process(Message& message) {
    switch (static_cast<LuckySpinSubcommand>(message.getSubcommand())) {
        case LuckySpinSubcommand::Definition: return processDefinition(message);
        case LuckySpinSubcommand::UseSpin: return processUsedSpin(message);
        case LuckySpinSubcommand::FreeSpins: return processFreeSpins(message);
    }
    return nullptr;
}

}  // namespace

void LuckySpinMessageHandler::handleMessage(Message& message) {
    postSceneEvent(MessageCommand::LuckySpin, message.getSubcommand(), process(message));
}

}  // namespace tovin
