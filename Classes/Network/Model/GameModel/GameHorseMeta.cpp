/*
 * Builds a catalogue entry for a kind of horse in up to seven steps. parseMeta creates the object
 * from the first part, and the numbered parsers add to that same object from later parts. Each of
 * those reads its fields into locals, then gives up if there is no meta or the message was cut
 * off, and only then stores them. An entry therefore has either the whole of a part or none of it.
 */
#include "Network/Model/GameModel/GameHorseMeta.h"

#include "Support/QNLog.h"

namespace tovin {

// Unlike the later parts, this one fills the new object directly and returns it without asking
// whether the message was cut off.
Ref<GameHorseMeta> GameHorseMeta::parseMeta(Message& message) {
    auto meta = makeRef<GameHorseMeta>();
    meta->metaId = message.readInt();
    meta->spareValue1 = message.readInt();
    meta->spareValue2 = message.readInt();
    meta->price = message.readLong();
    meta->dPrice = message.readLong();
    meta->evoLevel_ = message.readInt();
    meta->evoMetaId_ = message.readInt();
    meta->devoLevel_ = message.readInt();
    meta->devoMetaId_ = message.readInt();
    meta->level_ = message.readInt();
    // Texts are grouped by language, name and description in English and then in Vietnamese, not
    // by kind of text.
    meta->nameEn = message.readStringUTF();
    meta->descEn = message.readStringUTF();
    meta->nameVi = message.readStringUTF();
    meta->descVi = message.readStringUTF();
    meta->spareText = message.readStringUTF();
    return meta;
}

void GameHorseMeta::parseMeta2(const Ref<GameHorseMeta>& meta, Message& message) {
    const int kenPerKick = message.readInt();
    const int kenPerLowerKick = message.readInt();
    const int expPerKick = message.readInt();
    // Comes after the reads, so an unknown meta still uses up its three ints, and before the log
    // line, which needs the meta.
    if (!meta || message.isCutOff()) return;
    QNLog::writeLog("meta %d parse 2 --> %d %d %d", meta->metaId, kenPerKick, kenPerLowerKick, expPerKick);
    meta->kenPerKick_ = kenPerKick;
    meta->kenPerLowerKick_ = kenPerLowerKick;
    meta->expPerKick_ = expPerKick;
}

// The hidden form's id travels as a string, unlike the int ids for evolving and devolving in the
// first part.
void GameHorseMeta::parseMeta3(const Ref<GameHorseMeta>& meta, Message& message) {
    const std::string hiddenMetaId = message.readStringUTF();
    const int hiddenMetaTime = message.readInt();
    if (!meta || message.isCutOff()) return;
    QNLog::writeLog("meta %d parse 3 --> %s %d", meta->metaId, hiddenMetaId.c_str(), hiddenMetaTime);
    meta->hiddenMetaId_ = hiddenMetaId;
    meta->hiddenMetaTime_ = hiddenMetaTime;
}

void GameHorseMeta::parseMeta4(const Ref<GameHorseMeta>& meta, Message& message) {
    const int attackSpeed = message.readInt();
    const int moveSpeed = message.readInt();
    const int damage = message.readInt();
    // This value becomes the full HP up to which GameHorseProfile::regainHP heals a horse of this
    // kind.
    const int defHp = message.readInt();
    const int range = message.readInt();
    if (!meta || message.isCutOff()) return;
    QNLog::writeLog("meta %d parse 4 --> %d %d %d %d %d", meta->metaId, attackSpeed, moveSpeed, damage, defHp, range);
    meta->attackSpeed_ = attackSpeed;
    meta->moveSpeed_ = moveSpeed;
    meta->damage_ = damage;
    meta->defHp_ = defHp;
    meta->range_ = range;
}

// The wire order is type, image, atlas, while the log line prints the atlas first.
void GameHorseMeta::parseMeta5(const Ref<GameHorseMeta>& meta, Message& message) {
    const int imageType = message.readInt();
    const std::string image = message.readStringUTF();
    const std::string atlas = message.readStringUTF();
    if (!meta || message.isCutOff()) return;
    QNLog::writeLog("meta %d parse 5 --> %s %s %d", meta->metaId, atlas.c_str(), image.c_str(), imageType);
    meta->imageType_ = imageType;
    meta->image_ = image;
    meta->atlas_ = atlas;
}

void GameHorseMeta::parseMeta6(const Ref<GameHorseMeta>& meta, Message& message) {
    const int skillDmg = message.readInt();
    const int skillCoolDown = message.readInt();
    if (!meta || message.isCutOff()) return;
    QNLog::writeLog("meta %d parse 6 --> %d %d", meta->metaId, skillDmg, skillCoolDown);
    meta->skillDmg_ = skillDmg;
    meta->skillCoolDown_ = skillCoolDown;
}

// An int and then a long; reading the second as an int would leave the rest of the message out of
// step.
void GameHorseMeta::parseMeta7(const Ref<GameHorseMeta>& meta, Message& message) {
    const int consumedExp = message.readInt();
    const long long consumedTime = message.readLong();
    if (!meta || message.isCutOff()) return;
    QNLog::writeLog("meta %d parse 7 --> %d %lld", meta->metaId, consumedExp, consumedTime);
    meta->consumedExp_ = consumedExp;
    // The field is an int, which holds values up to 2,147,483,647.
    meta->consumedTime_ = static_cast<int>(consumedTime);
}

}  // namespace tovin
