/*
 * Reads effects on players and on horses. Each parser reads the effect id and its own target, then
 * leaves the shared tail to readDetails, which must therefore come last.
 */
#include "Network/Model/GameModel/ItemEffect.h"

namespace tovin {

void ItemEffect::readDetails(Message& message) {
    spareLong1 = message.readLong();
    spareLong2 = message.readLong();
    spareLong3 = message.readLong();
    spareValue1 = message.readInt();
    text = message.readStringUTF();
}

Ref<UserEffect> UserEffect::parseEffect(Message& message) {
    auto effect = makeRef<UserEffect>();
    effect->effectId = message.readLong();
    // An int, where a horse's id is a long, so neither parser can read the other's record.
    effect->userId = message.readInt();
    effect->readDetails(message);
    return effect;
}

Ref<HorseEffect> HorseEffect::parseEffect(Message& message) {
    auto effect = makeRef<HorseEffect>();
    effect->effectId = message.readLong();
    effect->horseId = message.readLong();
    effect->readDetails(message);
    return effect;
}

}  // namespace tovin
