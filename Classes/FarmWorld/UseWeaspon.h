// A weapon that the attacker throws: it flies to the aimed point, plays its blast there, and then tells the battle
// where it landed.
#pragma once

#include "Animation/QNAnimationBase.h"
#include "Engine/Scene/Node.h"
#include "FarmWorld/FarmListeners.h"
#include "Support/MessageDownload.h"

namespace tovin {

class UseWeaspon final : public Node, public AnimFinishDelegateProtocol, public MessageDownloadListener {
public:
    UseWeaspon(int recipeId, int kind, Point point);
    static Ref<UseWeaspon> create(int recipeId, int kind, Point point) {
        return makeRef<UseWeaspon>(recipeId, kind, point);
    }

    void setListener(UseWeasponListener* listener) { listener_ = listener; }
    int getRecipeId() const { return recipeId_; }
    int getKind() const { return kind_; }

    void onFinished(const std::string& name) override;
    void onFinishDownload(MessageDownload* download) override;
    void onProcess(float /*received*/, float /*total*/, MessageDownload* /*download*/) override {}

private:
    std::string stem() const;
    bool hasPicture() const;
    void addPicture();
    void callback();

    int recipeId_;
    int kind_;
    Point point_;
    std::string image_;
    UseWeasponListener* listener_ = nullptr;
    bool landed_ = false;
    bool told_ = false;
    callbackMessageDownload downloads_{this};
};

}  // namespace tovin
