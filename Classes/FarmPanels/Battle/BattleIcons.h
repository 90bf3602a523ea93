// The small icons of battles: a reward or item with its count, which can fly across the screen; a horse's head with
// the hit points it kept; and a horse's head with the exp it earns during a battle.
#pragma once

#include "CustomControl/KVControlProgressBar.h"
#include "Engine/Controls/Control.h"
#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/Sprite.h"
#include "Support/MessageDownload.h"

namespace tovin {

// The cached picture of a horse kind's head, or "" once its download has been asked for.
std::string horseThumbnailOrFetch(int metaId);
// Puts the top of a horse kind's thumbnail, its height divided by `cut`, in place of `head`; nothing while it is
// fetched.
void showHorseHead(Node& parent, Ref<Sprite>& head, int metaId, float cut, Point anchor, Point position,
                   float scale = 1);

class QNFarmRewardItem final : public Control, public MessageDownloadListener {
public:
    // The picture of a reward or item, and whether it comes from the farm's thumbnails.
    struct Picture {
        std::string name;
        bool downloaded;
    };
    static Picture pictureOf(int type, int itemId);

    QNFarmRewardItem();

    void setItem(int itemId, int type, int count);
    void setNum(int count);
    void fly(Point from, Point to, bool removeAtEnd);
    void onFinishDownload(MessageDownload* download) override;

    int getType() const { return type_; }
    int getItemId() const { return itemId_; }
    int getCount() const { return count_; }

private:
    void load();

    int type_ = 0;
    int itemId_ = 0;
    int count_ = 0;
    callbackMessageDownload downloads_{this};
    Ref<BitmapLabel> countLabel_;
    Ref<Sprite> picture_;
    std::string url_;
    std::string path_;
};

class QNFarmBattleHorsesItem final : public Control, public MessageDownloadListener {
public:
    QNFarmBattleHorsesItem();

    void setItem(int metaId, float hpRatio, bool showBar);
    void onFinishDownload(MessageDownload* download) override;

private:
    void showThumbnail();

    callbackMessageDownload downloads_{this};
    Ref<Sprite> thumbnail_;
    Ref<KVControlProgressBar> bar_;
    int metaId_ = 0;
};

class QNBattle_Horse_EXP final : public Control, public MessageDownloadListener {
public:
    QNBattle_Horse_EXP(int horseId, int metaId, int exp, bool rightSide);

    // Only for its own horse; the badge bounces when the exp changed.
    void updateExp(int horseId, int exp);
    int getHorseId() const { return horseId_; }
    void onFinishDownload(MessageDownload* download) override;

private:
    void showThumbnail();

    int horseId_;
    int metaId_;
    int exp_;
    Ref<Sprite> badge_;
    Ref<BitmapLabel> counter_;
    Ref<Sprite> thumbnail_;
    callbackMessageDownload downloads_{this};
};

}  // namespace tovin
