// The farm's news bubble over the main screens: a ripe crop, a hungry horse or a finished building floats up across
// the screen with its picture, one notice after another, and a touch on it opens the farm.
#pragma once

#include "Engine/Graphics/BitmapLabel.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Node.h"
#include "Support/MessageDownload.h"

namespace tovin {

// One queued notice. The text travels with it and is not shown.
struct QNItemNotify {
    int kind = 0;
    int type = 0;
    int metaId = 0;
    std::string text;

    bool sameAs(const QNItemNotify& other) const {
        return kind == other.kind && type == other.type && metaId == other.metaId;
    }
};

class QNNotifyFarm final : public Node, public MessageDownloadListener {
public:
    static constexpr int kTag = 250;

    QNNotifyFarm();

    // Queues a notice, unless it is already waiting or on show, and shows the next one.
    void setNotifyItem(int kind, int type, int metaId, const std::string& text);
    void shownotify();
    void callback();
    void goTouchUpInsideAction();

    const std::vector<QNItemNotify>& getNotices() const { return notices_; }
    bool isShowing() const { return showing_; }
    const std::string& getCount() const;
    // The picture file of the bubble on show, empty while none is.
    std::string getBubblePicture() const;

    bool onTouchBegan(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onFinishDownload(MessageDownload* download) override;

private:
    bool contains(const Touch& touch) const;
    static std::string thumbnailName(const QNItemNotify& notice);

    std::vector<QNItemNotify> notices_;
    QNItemNotify current_;
    Ref<BitmapLabel> countLabel_;
    Ref<Sprite> thumbnail_;
    Ref<Sprite> bubble_;
    std::string thumbnailUrl_;
    bool showing_ = false;
    callbackMessageDownload downloads_{this};
};

}  // namespace tovin
