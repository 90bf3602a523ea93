/*
 * Plays music, sound effects and vibration, each subject to the player's switch for it. Music goes
 * through playMusic, which remembers the track so that setMusic can start it when the switch turns
 * on. Effects go through playEffect, which keeps the last id for stopEffect; the dice loop keeps
 * an id of its own.
 */
#include "Engine/Services/Audio.h"
#include "Support/PlatformHelper.h"
#include "Support/QNFileCacheManager.h"
#include "Support/QNLog.h"
#include "Support/QNSetting.h"

namespace tovin {

void QNSetting::setMusic(bool on) {
    music_ = on;
    if (!on) {
        // Goes to Audio directly, since the member stopMusic would also forget the track that
        // switching on has to start again.
        Audio::stopMusic();
    } else if (!currentMusic_.empty()) {
        Audio::playMusic(currentMusic_, musicLoop_);
    }
}

void QNSetting::playMusic(const std::string& path, bool loop) {
    if (music_ && path != currentMusic_) {
        stopMusic();
        Audio::playMusic(path, loop);
    }
    // Stored after stopMusic, which clears it, and also while music is off.
    currentMusic_ = path;
    musicLoop_ = loop;
}

void QNSetting::stopMusic() {
    Audio::stopMusic();
    currentMusic_.clear();
}

void QNSetting::playMusicMain(const std::string& id) {
    playMusic(QNFileCacheManager::getInstance()->getPathSoundMainFromID(id), true);
}

void QNSetting::playMusicMap(const std::string& id) {
    playMusic(QNFileCacheManager::getInstance()->getPathSoundMapFromID(id), true);
}

int QNSetting::playEffect(const std::string& path, bool loop) {
    if (sound_) {
        QNLog::writeLog("playEffect %s", path.c_str());
        lastEffectId_ = Audio::playEffect(path, loop);
    }
    return lastEffectId_;
}

void QNSetting::stopEffect() {
    stopEffect(lastEffectId_);
}

void QNSetting::stopEffect(int id) {
    if (id != kNoEffect) Audio::stopEffect(id);
}

void QNSetting::playEffectButton() {
    playEffect("sound/ting.ogg");
}

void QNSetting::playEffectKEN() {
    playEffect("sound/ken.ogg");
}

void QNSetting::playEffectHorseKick(int horse) {
    playEffect(QNFileCacheManager::getInstance()->getPathSoundHorseKickFromID(horse));
}

void QNSetting::playEffectHorseMove(int horse) {
    playEffect(QNFileCacheManager::getInstance()->getPathSoundHorseMoveFromID(horse));
}

void QNSetting::playEffectDice() {
    if (!sound_) return;
    // Ends a running loop first, because the new id overwrites the only one that could stop it.
    stopEffectDice();
    diceEffectId_ = Audio::playEffect("sound/dice.ogg", true);
}

void QNSetting::stopEffectDice() {
    stopEffect(diceEffectId_);
}

void QNSetting::vibration() {
    if (vib_) PlatformHelper::getInstance()->vibration();
}

}  // namespace tovin
