/*
 * Reads a battle record from a message. Each read takes the next value, so the order of the
 * assignments is the order on the wire, not that of the members.
 */
#include "Network/Farm/Model/QNFarmBattle.h"

namespace tovin {

Ref<QNFarmBattle> QNFarmBattle::parseMessage(Message& message) {
    auto battle = makeRef<QNFarmBattle>();
    battle->battleId_ = message.readLong();
    battle->attackerId_ = message.readInt();
    battle->defenderId_ = message.readInt();
    battle->battleTime_ = message.readLong();
    battle->replay_ = message.readStringUTF();
    battle->attackerLost_ = message.readStringUTF();
    battle->defenderLost_ = message.readStringUTF();
    battle->reward_ = message.readStringUTF();
    battle->win_ = message.readInt();
    battle->revenge_ = message.readLong();
    battle->avatar_ = message.readInt();
    battle->username_ = message.readStringUTF();
    battle->userLevel_ = message.readInt();
    return battle;
}

// Fills in a record that exists already, the attacker's text first. parseMessage leaves both texts
// empty.
void QNFarmBattle::parseMessage2(Message& message) {
    attackerWeaponLost_ = message.readStringUTF();
    defenderWeaponLost_ = message.readStringUTF();
}

}  // namespace tovin
