// The cells of horse combining: a horse with its level and exp (the main horse, or one that may be fed to it, with
// what it would give), and the small slot of a horse chosen to be fed.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "CustomControl/KVControlProgressBar.h"
#include "Engine/Controls/Control.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/ParticleSystem.h"
#include "Network/Model/GameModel/GameHorseProfile.h"
#include "Support/MessageDownload.h"

namespace tovin {

class QNHorseConsume final : public Control, public MessageDownloadListener {
public:
    QNHorseConsume();

    // The main horse: its level, and how far it is through it.
    void setHorse(const GameHorseProfile& horse);
    // A horse that may be fed: what the main horse would gain by it.
    void setHorseConsume(const GameHorseProfile& horse);
    // The level-up effect and its sound.
    void consume();
    void onFinishDownload(MessageDownload* download) override;

    const GameHorseProfile* getHorse() const { return horse_.get(); }

private:
    void showAnimation();

    Ref<GameHorseProfile> horse_;
    callbackMessageDownload downloads_{this};
    Ref<KVControlProgressBar> expBar_;
    Ref<QNAnimationBase> anim_;
    Ref<ParticleSystem> effect_;
    Ref<Sprite> levelBadge_;
    Ref<BitmapLabel> levelLabel_;
    Ref<BitmapLabel> label_;
};

class QNHorseConsumeSelect final : public Control, public MessageDownloadListener {
public:
    QNHorseConsumeSelect();

    // -1 empties the slot.
    void setHorse(int horseId, int metaId);
    int getHorseId() const { return horseId_; }
    void onFinishDownload(MessageDownload* download) override;

private:
    void showThumbnail();

    int horseId_ = -1;
    int metaId_ = 0;
    Ref<Sprite> thumbnail_;
    callbackMessageDownload downloads_{this};
};

}  // namespace tovin
